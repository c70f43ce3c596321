#pragma once

#include "sdk/base/KovalinthSDK.h"
#include "sdk/bridge/KovalinthSDKBridgeAndroid.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/interop/StaticCalls.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace sdktest {

// Stands in for a class of the native side: records every call and answers from a table of replies.
class RecordingClass : public engine::StaticClass {
public:
    struct Call {
        std::string method;
        std::vector<engine::InteropValue> args;
    };

    engine::InteropValue CallStatic(const std::string& method,
                                    std::span<const engine::InteropValue> args) override {
        calls.push_back({method, {args.begin(), args.end()}});
        auto reply = replies.find(method);
        return reply == replies.end() ? engine::InteropValue() : reply->second;
    }

    std::vector<std::string> Methods() const {
        std::vector<std::string> names;
        for (const Call& call : calls)
            names.push_back(call.method);
        return names;
    }

    std::vector<Call> calls;
    std::map<std::string, engine::InteropValue> replies;
};

// The app's activity as the engine's player class hands it over: an object without methods.
class NullActivity : public engine::InteropObject {
public:
    engine::InteropValue Invoke(const std::string&, std::span<const engine::InteropValue>) override {
        return {};
    }
};

// Makes `bridgeClass` the publisher's bridge class and a player class with a NullActivity the engine's, puts
// the facade (with `store`, which may be null) on a root "KovalinthSDK" and runs its first frame: the
// receiver is on "NativeInternalObject" and the bridge class was asked to start.
inline sdk::KovalinthSDK& StartFacade(engine::Engine& engine,
                                      std::shared_ptr<engine::StaticClass> bridgeClass,
                                      engine::KeyValueStore* store = nullptr) {
    auto player = std::make_shared<RecordingClass>();
    player->replies["currentActivity"] = engine::InteropValue(std::make_shared<NullActivity>());
    engine.Interop().Register(sdk::KovalinthSDKBridgeAndroid::defaultClassName, std::move(bridgeClass));
    engine.Interop().Register(sdk::KovalinthSDKBridgeAndroid::defaultPlayerClassName, player);
    auto& facade = engine.world().CreateObject("KovalinthSDK").AddComponent<sdk::KovalinthSDK>(store);
    facade.configText = "config";
    engine.Step(1.0f / 60.0f);
    return facade;
}

// One message that reached "NativeInternalObject".
struct Message {
    std::string method;
    std::string payload;
};

// Records every message sent to its object, on the main thread, and hands it to `route` when set.
class MessageRecorder : public engine::Component {
public:
    bool OnMessage(const std::string& method, const std::string& payload) override {
        received.push_back({method, payload});
        if (route)
            route(method, payload);
        return true;
    }

    std::vector<std::string> Methods() const {
        std::vector<std::string> names;
        for (const Message& message : received)
            names.push_back(message.method);
        return names;
    }
    // The payload of the first message of `method`, or "<none>".
    std::string PayloadOf(const std::string& method) const {
        for (const Message& message : received)
            if (message.method == method)
                return message.payload;
        return "<none>";
    }
    bool Has(const std::string& method) const { return PayloadOf(method) != "<none>"; }

    std::vector<Message> received;
    std::function<void(const std::string&, const std::string&)> route;
};

// Steps frames until `done` holds or `seconds` of real time have passed; whether it held. The native side
// answers from its own thread, so a test waits for it.
inline bool RunUntil(engine::Engine& engine, const std::function<bool()>& done, double seconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        engine.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace sdktest
