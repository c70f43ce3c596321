#pragma once

#include "native/GamePlayer.h"
#include "native/GoogleUMPHelper.h"
#include "native/NativeContext.h"
#include "native/NativeSdk.h"

#include <memory>

namespace engine {
class Engine;
}

namespace native {

// The substitute native side of the publisher's SDK on the desktop: registers the publisher's bridge
// class, its consent class and the engine's player class with the engine's static calls, answers by
// messages to "NativeInternalObject" from its own thread and shows its full-screen ads in an overlay.
// An engine service: it stops its thread and leaves the static calls when the engine is torn down.
class NativeSide {
public:
    static constexpr const char* bridgeClassName = "com.kovalinth.sdk.KovalinthSDKBridge";
    static constexpr const char* consentClassName = "com.kovalinth.sdk.ump.GoogleUMPHelper";
    static constexpr const char* playerClassName = "com.coinmerge.engine.GamePlayer";
    static constexpr const char* receiverObjectName = "NativeInternalObject";

    // The native side of `engine`, added as a service the first time.
    static NativeSide& Install(engine::Engine& engine);

    explicit NativeSide(engine::Engine& engine);
    ~NativeSide();
    NativeSide(const NativeSide&) = delete;
    NativeSide& operator=(const NativeSide&) = delete;

private:
    engine::Engine& engine;
    NativeContext context;
    std::shared_ptr<NativeSdk> sdk;
    std::shared_ptr<GoogleUMPHelper> consent;
    std::shared_ptr<GamePlayer> player;
};

} // namespace native
