/*
 * Builds the table of bridge methods in the constructor and implements the SDK's start and its two
 * information reports. Handlers run under the context's mutex; they return at once, and outcomes
 * that take time are posted to the native thread as messages. Init is the centre: it parses the
 * settings, seeds the random source, draws the ids and schedules the start messages. The
 * information reports read that same state, so before init they show default settings and empty
 * ids.
 */
#include "native/NativeSdk.h"

#include "engine/core/Strings.h"
#include "engine/json/JsonUtility.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"

#include <sys/utsname.h>

namespace native {

namespace {

using engine::InteropKind;
using engine::InteropValue;

// Keeps the keys in the order they are written, since the value is an ordered JSON object.
std::string Dump(const nlohmann::ordered_json& value) {
    return engine::JsonUtility::detail::Dump(value);
}

// An analytics event is logged as the native side's own log would; a payload that is not JSON is reported.
NativeClass::Handler EventLogger(const char* method) {
    // The handler keeps only the pointer to the name, so callers pass string literals.
    return [method](NativeClass::Args args) {
        const std::string payload = args[0].AsOptionalText().value_or("");
        // Parsing without exceptions yields a discarded value for bad text. A null argument
        // becomes an empty text, which is not JSON either, so it takes the warning branch.
        if (nlohmann::ordered_json::parse(payload, nullptr, false).is_discarded())
            engine::Log::Warning("[KovalinthNative]: {} got a payload that is not JSON: {}", method,
                                 engine::QuotedForLog(payload));
        else
            engine::Log::Info("[KovalinthNative]: {} {}", method, engine::EscapedForLog(payload));
        return InteropValue();
    };
}

} // namespace

// The base class receives the context's mutex, so the handlers and the delayed actions of After
// exclude each other. The handlers capture this, so the object must outlive its registered methods
// and the actions they post.
NativeSdk::NativeSdk(std::string className, NativeContext& sharedContext)
    : NativeClass(std::move(className), sharedContext.mutex), context(sharedContext), ads(sharedContext),
      account(sharedContext) {
    Method("setActivity", {InteropKind::Object}, [this](Args args) {
        // Passing null clears the flag again, after which init is refused even if it succeeded
        // before.
        context.hasActivity = !args[0].IsNull();
        return InteropValue();
    });
    Method("init", {InteropKind::Text}, [this](Args args) {
        Init(args[0].AsOptionalText());
        return InteropValue();
    });
    Method("onResume", {}, [](Args) {
        engine::Log::Info("[KovalinthNative]: resumed");
        return InteropValue();
    });
    Method("onPause", {}, [](Args) {
        engine::Log::Info("[KovalinthNative]: paused");
        return InteropValue();
    });
    Method("log", {InteropKind::Text}, EventLogger("log"));
    Method("logThirdEvent", {InteropKind::Text}, EventLogger("logThirdEvent"));
    Method("logThirdEventWithCustomEvent", {InteropKind::Text}, EventLogger("logThirdEventWithCustomEvent"));
    Method("logThirdLevel", {InteropKind::Int}, [](Args args) {
        engine::Log::Info("[KovalinthNative]: logThirdLevel {}", args[0].AsInt());
        return InteropValue();
    });
    Method("uploadRoleLogin", {InteropKind::Text, InteropKind::Text, InteropKind::Text, InteropKind::Text},
           [](Args args) {
               engine::Log::Info("[KovalinthNative]: uploadRoleLogin {} {} {} {}",
                                 args[0].AsOptionalText().value_or(""), args[1].AsOptionalText().value_or(""),
                                 args[2].AsOptionalText().value_or(""),
                                 args[3].AsOptionalText().value_or(""));
               return InteropValue();
           });
    Method("getStaticInfo", {}, [this](Args) { return InteropValue(StaticInfo()); });
    Method("getUMPParameters", {}, [this](Args) { return InteropValue(UmpParameters()); });
    Method("isPrivacyOptionsRequired", {},
           [this](Args) { return InteropValue(context.settings.privacyOptionsRequired); });
    Method("setDebugGeography", {InteropKind::Int}, [this](Args args) {
        debugGeography = args[0].AsInt();
        return InteropValue();
    });
    Method("showPrivacyOptionsForm", {}, [this](Args) {
        // Success and failure share one message name, so the receiver tells them apart by the
        // code: 200 for a dismissed form, 2 when no form is required, 9 for a simulated failure
        // and 1 before the SDK is initialized.
        context.AnswerLater("showPrivacyOptionsForm", "onShowPrivacyOptionsForm", "onShowPrivacyOptionsForm",
                            [this](NativeContext::Refusal& refusal) {
                                if (!context.settings.privacyOptionsRequired) {
                                    refusal = {2, "privacy options are not required"};
                                    return std::string();
                                }
                                return Dump({{"code", 200}, {"msg", "dismissed"}});
                            });
        return InteropValue();
    });
    Method("shareFacebookAsync", {InteropKind::Text, InteropKind::Bytes}, [this](Args args) {
        // Both facts are worked out now because args is only a view of the caller's values and may
        // be gone when the delayed answer runs. A blank link or an empty image counts as absent.
        const bool hasLink = !engine::IsBlank(args[0].AsOptionalText().value_or(""));
        const bool hasImage = !args[1].IsNull() && !args[1].AsBytes().empty();
        context.AnswerLater("shareFacebookAsync", "shareFacebookAsyncSuccess", "shareFacebookAsyncFail",
                            [hasLink, hasImage](NativeContext::Refusal& refusal) {
                                if (!hasLink && !hasImage)
                                    refusal = {6, "nothing to share"};
                                // This text is sent only on success; with a refusal set,
                                // AnswerLater sends the code and message instead.
                                return std::string();
                            });
        return InteropValue();
    });
    ads.Register(*this);
    account.Register(*this);
}

// The caller holds the context's mutex, so the scheduled actions cannot run until this method has
// finished, even with delays of zero.
void NativeSdk::Init(const std::optional<std::string>& config) {
    // Leaves started false, so init can be called again with its configuration once an activity is
    // set. The refusal still travels through the native thread, with no delay.
    if (!context.hasActivity) {
        context.Reply(0.0, "sdkInitSuccess",
                      Dump({{"isSuccess", false}, {"msg", "setActivity must come before init"}}));
        return;
    }
    // A repeated init ignores its configuration and only sends the first outcome again. The
    // settings, ids and ad loads stay as they are, and no second remote configuration or
    // attribution is sent.
    if (started) {
        context.Reply(context.settings.initDelay, "sdkInitSuccess",
                      Dump({{"isSuccess", context.settings.initSuccess},
                            {"msg", context.settings.initSuccess ? "success" : "simulated init failure"}}));
        return;
    }
    started = true;
    // A null configuration is read as an empty one, which gives the defaults.
    context.settings = NativeSettings::Parse(config.value_or(""));
    const NativeSettings& settings = context.settings;
    // Seeding must come before the ids are drawn, and the ids in this order: the same seed then
    // gives the same device id and session id on every run.
    context.random.seed(settings.seed);
    deviceId = context.RandomHex(16);
    sessionId = context.RandomHex(16);
    const bool success = settings.initSuccess;
    // The flag is set before the message goes out and before the ads start, so whatever follows
    // from either already finds the SDK initialized. On a simulated failure the flag stays false
    // and no ad is loaded.
    context.After(settings.initDelay, [this, success] {
        context.initialized = success;
        context.Send("sdkInitSuccess",
                     Dump({{"isSuccess", success}, {"msg", success ? "success" : "simulated init failure"}}));
        if (success)
            ads.Start();
    });
    // An array of key and value objects keeps the configured order and any repeated keys:
    // "remote.a=1;remote.a=2" yields two entries.
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const auto& [key, value] : settings.remote)
        data.push_back({{"key", key}, {"value", value}});
    // A failed init makes the remote configuration fail too, whatever its own flag says; the
    // message is still sent, with an empty array.
    const bool configured = success && settings.onlineConfigSuccess;
    // This delay and the attribution delay count from the init call, not from its answer. By
    // default the messages come at 0.5, 1.0 and 1.5 seconds, but a shorter delay here can put this
    // one before sdkInitSuccess.
    context.Reply(settings.onlineConfigDelay, "onlineConfigComplete",
                  Dump({{"isSuccess", configured},
                        {"data", configured ? std::move(data) : nlohmann::ordered_json::array()}}));
    if (success)
        context.Reply(settings.attributionDelay, "setAttributionInfo",
                      Dump({{"attrid", deviceId},
                            {"network", "Organic"},
                            {"campaign", ""},
                            {"adgroup", ""},
                            {"creative", ""}}));
}

std::string NativeSdk::StaticInfo() const {
    // If uname fails, the version falls back to "Linux" and the model to "unknown". Otherwise the
    // version joins system name and release, such as "Linux 6.1.0".
    utsname system{};
    const bool named = uname(&system) == 0;
    const std::string systemVersion = named ? std::string(system.sysname) + " " + system.release : "Linux";
    return Dump({{"gameName", context.settings.gameName},
                 {"pn", COINMERGE_PACKAGE_ID},
                 {"appVersion", context.settings.appVersion},
                 {"deviceid", deviceId},
                 {"platform", "Linux"},
                 {"idfa", ""},
                 {"uid", account.LoggedIn() ? std::to_string(account.AccountId()) : ""},
                 {"sessionId", sessionId},
                 {"idfv", ""},
                 {"android_id", ""},
                 {"band", "Desktop"},
                 {"model", named ? system.machine : "unknown"},
                 {"deviceName", "Desktop"},
                 {"systemVersion", systemVersion},
                 {"network", "unknown"},
                 {"isVpn", 0},
                 {"isProxy", 0}});
}

std::string NativeSdk::UmpParameters() const {
    // One setting drives the four flags that vary. The debug geography is only echoed back and
    // changes none of them.
    const bool required = context.settings.privacyOptionsRequired;
    // A consented user inside the consent region when the privacy options are required, else outside it.
    return Dump({{"isEuropean", required},
                 {"isGDPR", required},
                 {"canRequestAds", true},
                 {"canShowPersonalizedGoogleAds", !required},
                 {"canShowGoogleAds", true},
                 {"canShowLimitedGoogleAds", required},
                 {"debugGeography", debugGeography}});
}

} // namespace native
