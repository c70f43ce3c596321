/*
 * Keeps one slot for the shared bridge: Open fills it, instance hands it out and Close empties it.
 */
#include "sdk/bridge/KovalinthSDKBridgeFactory.h"

#include "sdk/bridge/KovalinthSDKBridgeAndroid.h"

#include <cassert>

namespace sdk {

namespace {
std::unique_ptr<KovalinthSDKBridge>& Shared() {
    // A local static, so the slot exists from its first use, whatever the order of static
    // initialisation.
    static std::unique_ptr<KovalinthSDKBridge> bridge;
    return bridge;
}
} // namespace

KovalinthSDKBridge& KovalinthSDKBridgeFactory::instance() {
    assert(Shared() && "KovalinthSDKBridgeFactory: no shared bridge; create the KovalinthSDK facade first");
    return *Shared();
}

bool KovalinthSDKBridgeFactory::IsOpen() {
    return Shared() != nullptr;
}

std::unique_ptr<KovalinthSDKBridge> KovalinthSDKBridgeFactory::CreateBridge(engine::StaticCalls& calls) {
    return std::make_unique<KovalinthSDKBridgeAndroid>(calls);
}

void KovalinthSDKBridgeFactory::Open(engine::StaticCalls& calls) {
    if (!Shared())
        Shared() = CreateBridge(calls);
}

void KovalinthSDKBridgeFactory::Close() {
    // References obtained from instance end here; a later Open makes a new bridge.
    Shared().reset();
}

} // namespace sdk
