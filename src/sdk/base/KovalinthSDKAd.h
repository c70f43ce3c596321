#pragma once

#include "sdk/base/BridgeAdapterInterface.h"

namespace sdk {

// Holds the one ads manager of the SDK, made on first use with the shared bridge. It lives as long as the
// shared bridge: the facade closes both when it is destroyed.
class KovalinthSDKAd {
public:
    // The shared ads manager; the facade must exist.
    static BridgeAdapterInterface& instance();
    static void Close();
};

} // namespace sdk
