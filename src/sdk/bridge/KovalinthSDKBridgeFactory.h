#pragma once

#include "sdk/bridge/KovalinthSDKBridge.h"

#include <memory>

namespace engine {
class StaticCalls;
}

namespace sdk {

// Makes and holds the one bridge that the facade, the ads manager and the account object share. The
// facade opens it on the engine's static calls when it becomes the single facade and closes it when it
// is destroyed, so the shared bridge lives as long as the SDK does.
class KovalinthSDKBridgeFactory {
public:
    // The shared bridge.
    static KovalinthSDKBridge& instance();
    static bool IsOpen();

    // A new bridge to the publisher's bridge class through `calls`, which must outlive it.
    static std::unique_ptr<KovalinthSDKBridge> CreateBridge(engine::StaticCalls& calls);

    // Makes the shared bridge with CreateBridge; a bridge made already stays.
    static void Open(engine::StaticCalls& calls);
    static void Close();
};

} // namespace sdk
