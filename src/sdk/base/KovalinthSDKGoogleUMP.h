#pragma once

#include "engine/core/Component.h"
#include "engine/interop/InteropValue.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class MainThreadQueue;
} // namespace engine

namespace sdk {

// The consent flow through the publisher's separate consent class: the consent switches, the consent start
// and the privacy-options form. The native side answers by calling the two listener objects handed over,
// on a thread of its own; they only queue the answer on the main-thread queue, where it reaches the action
// stored by the latest request. A failing native call is logged and gives the default result. One exists:
// a second one is destroyed at the end of the frame. Main thread, but for the listeners.
class KovalinthSDKGoogleUMP : public engine::Component {
public:
    // The publisher's consent class on the native side.
    static constexpr const char* className = "com.kovalinth.sdk.ump.GoogleUMPHelper";
    static constexpr const char* objectName = "KovalinthSDKGoogleUMP";

    using Action = std::function<void()>;
    using FailAction = std::function<void(std::int32_t errorCode, const std::string& errorMsg)>;

    // The result type of a native call that returns nothing.
    struct Void {};

    // The shared component: the stored one, else one found in the world, else a new one on a root object
    // "KovalinthSDKGoogleUMP" that survives scene loads.
    static KovalinthSDKGoogleUMP& instance(engine::Engine& engine);
    // The stored component, or nullptr; never makes one.
    static KovalinthSDKGoogleUMP* Existing();

    void SetForceTesting(bool on);
    void SetDebugGeography(bool on);
    void SetEuropean(bool on);
    void AddTestDeviceHashedId(const std::optional<std::string>& id);
    // Absent when the call fails.
    std::optional<std::string> GetUMPParameters();
    // False when the call fails.
    bool isPrivacyOptionsRequired();
    // Starts the consent flow; the init listener's notifications reach `first` and `second`, its failure
    // `fail`. Replaces the actions of an earlier DoInit.
    void DoInit(Action first, Action second, FailAction fail);
    // Shows the privacy-options form; replaces the actions of an earlier call.
    void ShowPrivacyOptionsForm(Action success, FailAction fail);

    // The native side calls these on its own thread; each queues the matching stored action.
    class GoogleUMPInitListener : public engine::InteropObject {
    public:
        static constexpr const char* firstMethod = "onConsentInfoUpdated";
        static constexpr const char* secondMethod = "onConsentReady";
        static constexpr const char* failureMethod = "onConsentFailure";

        explicit GoogleUMPInitListener(engine::MainThreadQueue& queue) : queue(queue) {}
        engine::InteropValue Invoke(const std::string& method,
                                    std::span<const engine::InteropValue> args) override;

    private:
        engine::MainThreadQueue& queue;
    };
    class GoogleUMPPrivacyListener : public engine::InteropObject {
    public:
        static constexpr const char* dismissedMethod = "onPrivacyOptionsFormDismissed";
        static constexpr const char* failureMethod = "onPrivacyOptionsFormFailure";

        explicit GoogleUMPPrivacyListener(engine::MainThreadQueue& queue) : queue(queue) {}
        engine::InteropValue Invoke(const std::string& method,
                                    std::span<const engine::InteropValue> args) override;

    private:
        engine::MainThreadQueue& queue;
    };

    // The stored actions; none until a request stores them.
    Action initFirstAction;
    Action initSecondAction;
    FailAction initFailAction;
    Action privacySuccessAction;
    FailAction privacyFailAction;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Logs the call, makes the arguments and the call and reads the result; a failure anywhere is logged
    // and gives T's default.
    template <class T, class MakeArgs> T CallStatic(const char* method, MakeArgs makeArgs);
    engine::InteropValue CurrentActivity();
};

} // namespace sdk
