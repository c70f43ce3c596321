/*
 * Answers consent calls made through interop: setters store a switch and return at once, while the
 * consent start and the privacy form report to a listener passed as second argument. The outcome
 * is settled during the call from the arguments, the settings and the stored switches; only its
 * delivery waits for the response delay. The constructor registers the handlers with the context's
 * shared mutex, and Notify has the context call the listener outside that lock.
 */
#include "native/GoogleUMPHelper.h"

#include "engine/json/JsonUtility.h"

#include <array>
#include <memory>

namespace native {

namespace {

using engine::InteropKind;
using engine::InteropObject;
using engine::InteropValue;

// Calls `method` of `listener` from the native thread after `steps` response delays, outside the lock; a
// listener that fails is reported by the thread.
void Notify(NativeContext& context, std::shared_ptr<InteropObject> listener, const char* method,
            std::vector<InteropValue> args = {}, int steps = 1) {
    if (!listener)
        return;
    // The closure owns the listener and the arguments, so they outlive the interop call. `method`
    // stays a bare pointer and needs static lifetime, as the class constants have.
    context.AfterUnlocked(
        context.settings.responseDelay * steps,
        [listener = std::move(listener), method, args = std::move(args)] { listener->Invoke(method, args); });
}

constexpr std::int32_t simulatedFailureCode = 9;

// A null argument becomes an empty pointer, which Notify skips, so calls without a listener still
// run.
std::shared_ptr<InteropObject> ListenerOf(const InteropValue& value) {
    return value.IsNull() ? nullptr : value.AsObject();
}

} // namespace

GoogleUMPHelper::GoogleUMPHelper(std::string className, NativeContext& sharedContext)
    : NativeClass(std::move(className), sharedContext.mutex), context(sharedContext) {
    Method("setForceTesting", {InteropKind::Bool}, [this](Args args) {
        forceTesting = args[0].AsBool();
        return InteropValue();
    });
    Method("setDebugGeography", {InteropKind::Bool}, [this](Args args) {
        debugGeography = args[0].AsBool();
        return InteropValue();
    });
    Method("setEuropean", {InteropKind::Bool}, [this](Args args) {
        european = args[0].AsBool();
        return InteropValue();
    });
    Method("addTestDeviceHashedId", {InteropKind::Text}, [this](Args args) {
        // A null id is ignored; a repeated one is stored again.
        if (std::optional<std::string> id = args[0].AsOptionalText())
            testDevices.push_back(*id);
        return InteropValue();
    });
    Method("getUMPParameters", {}, [this](Args) { return InteropValue(Parameters()); });
    Method("isPrivacyOptionsRequired", {}, [this](Args) { return InteropValue(european); });
    Method("doInit", {InteropKind::Object, InteropKind::Object}, [this](Args args) {
        std::shared_ptr<InteropObject> listener = ListenerOf(args[1]);
        // A missing activity is tested first, so it gives code 1 even when the settings make this
        // call fail.
        if (args[0].IsNull()) {
            Notify(context, listener, initFailure, {std::int32_t{1}, "no activity"});
        } else if (context.settings.Fails("doInit")) {
            Notify(context, listener, initFailure, {simulatedFailureCode, "simulated failure"});
        } else {
            // The second notification waits twice as long, which sets their order: with a delay of
            // 0.5 they are due at 0.5 and 1.0.
            Notify(context, listener, initFirst);
            Notify(context, listener, initSecond, {}, 2);
        }
        return InteropValue();
    });
    // The European switch is read during the call, so changing it before the answer arrives makes
    // no difference to that answer.
    Method("showPrivacyOptionsForm", {InteropKind::Object, InteropKind::Object}, [this](Args args) {
        std::shared_ptr<InteropObject> listener = ListenerOf(args[1]);
        if (args[0].IsNull())
            Notify(context, listener, privacyFailure, {std::int32_t{1}, "no activity"});
        else if (context.settings.Fails("showPrivacyOptionsForm"))
            Notify(context, listener, privacyFailure, {simulatedFailureCode, "simulated failure"});
        else if (!european)
            Notify(context, listener, privacyFailure, {std::int32_t{2}, "privacy options are not required"});
        else
            Notify(context, listener, privacyDismissed);
        return InteropValue();
    });
}

std::string GoogleUMPHelper::Parameters() const {
    // The list is copied into a JSON array, which is [] when no device was added.
    nlohmann::ordered_json devices = testDevices;
    return engine::JsonUtility::detail::Dump({{"european", european},
                                              {"debugGeography", debugGeography},
                                              {"forceTesting", forceTesting},
                                              {"testDevices", std::move(devices)}});
}

} // namespace native
