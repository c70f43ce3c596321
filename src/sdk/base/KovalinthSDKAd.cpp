/*
 * Creates the shared ads manager on the first instance() call and keeps it until Close.
 */
#include "sdk/base/KovalinthSDKAd.h"

#include "sdk/bridge/KovalinthSDKBridgeFactory.h"

#include <memory>

namespace sdk {

namespace {
std::unique_ptr<BridgeAdapterInterface>& Shared() {
    static std::unique_ptr<BridgeAdapterInterface> manager;
    return manager;
}
} // namespace

BridgeAdapterInterface& KovalinthSDKAd::instance() {
    if (!Shared())
        Shared() = std::make_unique<BridgeAdapterInterface>(&KovalinthSDKBridgeFactory::instance());
    return *Shared();
}

// The facade calls this before it closes the bridge the manager points to. Listeners go with the
// manager; a later instance() starts with none.
void KovalinthSDKAd::Close() {
    Shared().reset();
}

} // namespace sdk
