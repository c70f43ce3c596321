/*
 * Sends consent requests to a static Android class and brings the answers back to the caller's
 * actions through the main-thread queue. DoInit and ShowPrivacyOptionsForm store the actions
 * first, then pass the current activity and a new listener through CallStatic. The platform
 * answers by calling the listener's Invoke with a method name; Invoke checks the arguments and
 * queues a closure that holds a member pointer, not the component. When drained, the closure finds
 * the component through the shared pointer and calls the action stored at that time.
 */
#include "sdk/base/KovalinthSDKGoogleUMP.h"

#include "sdk/bridge/KovalinthSDKBridgeAndroid.h"

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <exception>
#include <memory>
#include <type_traits>

namespace sdk {

namespace {

using engine::InteropKind;
using engine::InteropValue;

// Does not own the component. It is written by instance, Awake and OnDestroy.
KovalinthSDKGoogleUMP*& Single() {
    static KovalinthSDKGoogleUMP* consent = nullptr;
    return consent;
}

// Runs the action stored in `field` of the shared component, if there is one, when the queue is drained.
void QueueAction(engine::MainThreadQueue& queue,
                 KovalinthSDKGoogleUMP::Action KovalinthSDKGoogleUMP::*field) {
    // Nothing of the component is touched until the drain, so Invoke can be called while the
    // component is being replaced or after it is gone; the answer is then dropped.
    queue.Enqueue([field] {
        KovalinthSDKGoogleUMP* consent = KovalinthSDKGoogleUMP::Existing();
        if (!consent || !(consent->*field))
            return;
        // a copy: the action may start a new request, which replaces it
        const KovalinthSDKGoogleUMP::Action action = consent->*field;
        action();
    });
}

// As QueueAction for a failure: reads (int errorCode, text errorMsg) now, on the caller's thread.
void QueueFailure(engine::MainThreadQueue& queue,
                  KovalinthSDKGoogleUMP::FailAction KovalinthSDKGoogleUMP::*field, const std::string& method,
                  std::span<const InteropValue> args) {
    // The message may be null and then becomes an empty text: (3, null) calls the action with 3
    // and "". A wrong count or type throws before anything is queued.
    const bool valid = args.size() == 2 && args[0].Kind() == InteropKind::Int &&
                       (args[1].Kind() == InteropKind::Text || args[1].IsNull());
    if (!valid)
        throw engine::Error("KovalinthSDKGoogleUMP: " + method + " takes (int errorCode, text errorMsg)");
    // The values are copied out here because the span is only valid during the platform's call,
    // while the closure runs later.
    queue.Enqueue([field, errorCode = args[0].AsInt(), errorMsg = args[1].AsOptionalText().value_or("")] {
        KovalinthSDKGoogleUMP* consent = KovalinthSDKGoogleUMP::Existing();
        if (!consent || !(consent->*field))
            return;
        // Copied for the same reason as in QueueAction: a retry from inside the action overwrites
        // the stored one.
        const KovalinthSDKGoogleUMP::FailAction action = consent->*field;
        action(errorCode, errorMsg);
    });
}

void ExpectNoArguments(const std::string& method, std::span<const InteropValue> args) {
    if (!args.empty())
        throw engine::Error("KovalinthSDKGoogleUMP: " + method + " takes no arguments");
}

[[noreturn]] void NoSuchListenerMethod(const char* listener, const std::string& method) {
    throw engine::Error(std::string("KovalinthSDKGoogleUMP: ") + listener + " has no method \"" + method +
                        "\"");
}

} // namespace

engine::InteropValue
KovalinthSDKGoogleUMP::GoogleUMPInitListener::Invoke(const std::string& method,
                                                     std::span<const InteropValue> args) {
    // The listener only sorts the calls by name; the two success steps go to separate actions and
    // can each be reported.
    if (method == firstMethod) {
        ExpectNoArguments(method, args);
        QueueAction(queue, &KovalinthSDKGoogleUMP::initFirstAction);
    } else if (method == secondMethod) {
        ExpectNoArguments(method, args);
        QueueAction(queue, &KovalinthSDKGoogleUMP::initSecondAction);
    } else if (method == failureMethod) {
        QueueFailure(queue, &KovalinthSDKGoogleUMP::initFailAction, method, args);
    } else {
        // Does not return, so the empty reply below is given only for a known method whose action
        // was queued.
        NoSuchListenerMethod("GoogleUMPInitListener", method);
    }
    return {};
}

engine::InteropValue
KovalinthSDKGoogleUMP::GoogleUMPPrivacyListener::Invoke(const std::string& method,
                                                        std::span<const InteropValue> args) {
    if (method == dismissedMethod) {
        ExpectNoArguments(method, args);
        QueueAction(queue, &KovalinthSDKGoogleUMP::privacySuccessAction);
    } else if (method == failureMethod) {
        QueueFailure(queue, &KovalinthSDKGoogleUMP::privacyFailAction, method, args);
    } else {
        NoSuchListenerMethod("GoogleUMPPrivacyListener", method);
    }
    return {};
}

// Tries the stored pointer, then a component already present in the world, and creates an object
// only as a last resort. The new object is marked to survive scene loads, so the actions stored in
// it do too.
KovalinthSDKGoogleUMP& KovalinthSDKGoogleUMP::instance(engine::Engine& engine) {
    if (Single())
        return *Single();
    for (engine::GameObject* root : engine.world().Roots()) {
        if (auto* found = root->GetComponentInChildren<KovalinthSDKGoogleUMP>()) {
            Single() = found;
            return *found;
        }
    }
    engine::GameObject& object = engine.world().CreateObject(objectName);
    engine.world().DontDestroyOnLoad(object);
    KovalinthSDKGoogleUMP& made = object.AddComponent<KovalinthSDKGoogleUMP>();
    // Awake stores the same pointer, so the result does not depend on whether it ran inside
    // AddComponent.
    Single() = &made;
    return made;
}

KovalinthSDKGoogleUMP* KovalinthSDKGoogleUMP::Existing() {
    return Single();
}

// A second component destroys its whole game object, including other components on it, and leaves
// the shared pointer with the first.
void KovalinthSDKGoogleUMP::Awake() {
    if (Single() && Single() != this) {
        gameObject().world().Destroy(gameObject());
        return;
    }
    Single() = this;
}

// The test keeps a destroyed duplicate from clearing the pointer to the component in use.
void KovalinthSDKGoogleUMP::OnDestroy() {
    if (Single() == this)
        Single() = nullptr;
}

engine::InteropValue KovalinthSDKGoogleUMP::CurrentActivity() {
    return engine().Interop().Call(KovalinthSDKBridgeAndroid::defaultPlayerClassName,
                                   KovalinthSDKBridgeAndroid::currentActivityField, {});
}

// Takes a function that makes the arguments instead of the arguments themselves, so that an
// exception while making them, for example from CurrentActivity, is caught here too. After a
// failure the caller gets T{}: false for bool, no text for an optional string.
template <class T, class MakeArgs>
T KovalinthSDKGoogleUMP::CallStatic(const char* method, MakeArgs makeArgs) {
    engine::Log::Info("call android method {};", method);
    try {
        const std::vector<InteropValue> args = makeArgs();
        const InteropValue reply = engine().Interop().Call(className, method, args);
        if constexpr (std::is_same_v<T, Void>)
            return {};
        else if constexpr (std::is_same_v<T, bool>)
            return reply.AsBool();
        else
            return reply.AsOptionalText();
    } catch (const std::exception& error) {
        engine::Log::Error("KovalinthSDKGoogleUMP: {} failed: {}", method, error.what());
        return T{};
    }
}

void KovalinthSDKGoogleUMP::SetForceTesting(bool on) {
    CallStatic<Void>("setForceTesting", [on] { return std::vector<InteropValue>{on}; });
}

void KovalinthSDKGoogleUMP::SetDebugGeography(bool on) {
    CallStatic<Void>("setDebugGeography", [on] { return std::vector<InteropValue>{on}; });
}

void KovalinthSDKGoogleUMP::SetEuropean(bool on) {
    CallStatic<Void>("setEuropean", [on] { return std::vector<InteropValue>{on}; });
}

void KovalinthSDKGoogleUMP::AddTestDeviceHashedId(const std::optional<std::string>& id) {
    // Capturing by reference is enough, as CallStatic runs the lambda before it returns.
    CallStatic<Void>("addTestDeviceHashedId", [&id] { return std::vector<InteropValue>{id}; });
}

std::optional<std::string> KovalinthSDKGoogleUMP::GetUMPParameters() {
    return CallStatic<std::optional<std::string>>("getUMPParameters",
                                                  [] { return std::vector<InteropValue>{}; });
}

// False is also the answer when the call failed; the error log is what tells the two apart.
bool KovalinthSDKGoogleUMP::isPrivacyOptionsRequired() {
    return CallStatic<bool>("isPrivacyOptionsRequired", [] { return std::vector<InteropValue>{}; });
}

// The actions must be stored before the call, since an answer may be queued while it is still
// running. A second DoInit replaces them, so a late answer to the first request reaches the newer
// actions. If the platform call itself throws, the error is logged and `fail` is not called.
void KovalinthSDKGoogleUMP::DoInit(Action first, Action second, FailAction fail) {
    initFirstAction = std::move(first);
    initSecondAction = std::move(second);
    initFailAction = std::move(fail);
    CallStatic<Void>("doInit", [this] {
        return std::vector<InteropValue>{CurrentActivity(),
                                         std::make_shared<GoogleUMPInitListener>(engine().MainThread())};
    });
}

// Uses its own pair of actions, so an open form and a running DoInit do not overwrite each
// other's.
void KovalinthSDKGoogleUMP::ShowPrivacyOptionsForm(Action success, FailAction fail) {
    privacySuccessAction = std::move(success);
    privacyFailAction = std::move(fail);
    CallStatic<Void>("showPrivacyOptionsForm", [this] {
        return std::vector<InteropValue>{CurrentActivity(),
                                         std::make_shared<GoogleUMPPrivacyListener>(engine().MainThread())};
    });
}

} // namespace sdk
