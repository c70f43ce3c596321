/*
 * Dispatches native messages through a static table that maps a method name to a Route: a handler
 * plus a flag for running it at once or from the main-thread queue. Small factories such as
 * AdEvent, FacadeResult and AccountAnswer build the handlers, which as a rule parse the payload
 * with ReadPayload and then look up their target (ads manager, facade or account component) at the
 * moment they run. OnMessage finds the route and runs or queues it. The one piece of mutable state
 * is the pointer to the current receiver, set in Awake and cleared in OnDestroy; a queued message
 * depends on its receiver's lifetime token, not on that pointer.
 */
#include "sdk/base/KovalinthSDKCallback.h"

#include "sdk/base/AttributionHelper.h"
#include "sdk/base/KovalinthSDK.h"
#include "sdk/base/KovalinthSDKAd.h"
#include "sdk/base/KovalinthSDKUserPayment.h"
#include "sdk/bean/AccountResults.h"
#include "sdk/bean/AdCallbackInfo.h"
#include "sdk/bean/AttributionInfo.h"
#include "sdk/bean/InitSuccessResult.h"
#include "sdk/bean/OnlineConfigResult.h"
#include "sdk/bean/State.h"
#include "sdk/bridge/KovalinthSDKBridgeFactory.h"

#include "engine/core/Engine.h"
#include "engine/core/Strings.h"
#include "engine/json/JsonUtility.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/store/KeyValueStore.h"

#include <functional>
#include <optional>
#include <unordered_map>

namespace sdk {

namespace {

using namespace KovalinthSDKNS;

// Returns a reference to the static pointer, so Awake and OnDestroy can assign through it. The
// pointer does not own the component; OnDestroy has to clear it.
KovalinthSDKCallback*& Single() {
    static KovalinthSDKCallback* receiver = nullptr;
    return receiver;
}

// The names of the records in the parse-error line.
template <class Record> constexpr const char* recordName = "record";
// A record type without its own line here still compiles, but its parse errors then call it just
// "record". Add a line for each new type given to ReadPayload.
template <> constexpr const char* recordName<SimpleAdCallbackInfo> = "SimpleAdCallbackInfo";
template <> constexpr const char* recordName<SimpleAdCallbackFailInfo> = "SimpleAdCallbackFailInfo";
template <> constexpr const char* recordName<KovalinthAdFailedInfo> = "KovalinthAdFailedInfo";
template <> constexpr const char* recordName<InitSuccessResult> = "InitSuccessResult";
template <> constexpr const char* recordName<OnlineConfigResult> = "OnlineConfigResult";
template <> constexpr const char* recordName<State> = "State";
template <> constexpr const char* recordName<AttributionInfo> = "AttributionInfo";
template <> constexpr const char* recordName<AutoLoginResult> = "AutoLoginResult";
template <> constexpr const char* recordName<CheckLoginResult> = "CheckLoginResult";
template <> constexpr const char* recordName<LoginResult> = "LoginResult";
template <> constexpr const char* recordName<UserInfoResult> = "UserInfoResult";
template <> constexpr const char* recordName<SignOutResult> = "SignOutResult";
template <> constexpr const char* recordName<GetBindTransferCodeResult> = "GetBindTransferCodeResult";
template <> constexpr const char* recordName<GenerateTransferCodeResult> = "GenerateTransferCodeResult";
template <> constexpr const char* recordName<BindTransferCodeResult> = "BindTransferCodeResult";

// Whether a parse error may show the payload: account answers carry session tokens and ids, so theirs
// shows only the payload's size.
enum class Shown { Payload, SizeOnly };

// Reads the payload into `record`: no record for an empty payload; false, after the parse error is logged,
// for a payload that is not a JSON object.
template <class Record>
bool ReadPayload(const std::string& method, const std::string& payload, std::optional<Record>& record,
                 Shown shown = Shown::Payload) {
    // Clearing first means a blank payload ends as "true, no record" even if the caller passed in
    // a filled optional. Callers therefore have three outcomes to handle: false for unreadable
    // text, true without a record for blank text, and true with a record.
    record.reset();
    if (engine::IsBlank(payload))
        return true;
    record = engine::JsonUtility::FromJson<Record>(payload);
    if (record)
        return true;
    if (shown == Shown::Payload)
        engine::Log::Error("KovalinthSDKCallback {}: couldn't parse {} from \"{}\"; nothing delivered",
                           method, recordName<Record>, payload);
    else
        engine::Log::Error(
            "KovalinthSDKCallback {}: couldn't parse {} from the payload ({} bytes); nothing delivered",
            method, recordName<Record>, payload.size());
    return false;
}

// The ads manager; none without the shared bridge (no facade), and then no listener either.
BridgeAdapterInterface* Ads() {
    return KovalinthSDKBridgeFactory::IsOpen() ? &KovalinthSDKAd::instance() : nullptr;
}

using Handler = std::function<void(const std::string& method, const std::string& payload)>;

// How one message method is handed on: at once, or queued on the main-thread queue.
struct Route {
    // OnMessage reads this flag; the handler itself does not know which way it is run. The choice
    // is made per table row.
    bool queued = false;
    Handler handle;
};

// A pointer to a data member of the ads manager rather than a listener. The table is built once,
// so it must name the place where a listener is kept; the listener itself is read from there at
// each event, and one set or replaced later is still reached.
template <class Listener> using ListenerSlot = std::shared_ptr<Listener> BridgeAdapterInterface::*;

// An ad event: logs, reads the record and calls the listener of `slot` with it when one is set.
template <class Record, class Listener, class Call> Route AdEvent(ListenerSlot<Listener> slot, Call call) {
    // The record type is given explicitly, while the listener type is deduced from the slot. Both
    // captures are copied into the handler because it stays in the static table long after this
    // call returns.
    return {false, [slot, call](const std::string& method, const std::string& payload) {
                // Logged before parsing, so an event leaves a trace even when its payload cannot
                // be read or no listener is set.
                engine::Log::Info("KovalinthSDKCallback {} {}", method, engine::EscapedForLog(payload));
                std::optional<Record> record;
                // ReadPayload returns true for a blank payload, so the second test is needed
                // before the record is dereferenced below. A blank ad payload ends here with no
                // more than the info line above.
                if (!ReadPayload(method, payload, record) || !record)
                    return;
                BridgeAdapterInterface* ads = Ads();
                // a copy keeps the listener alive while it runs, also when it replaces itself
                if (const std::shared_ptr<Listener> listener = ads ? ads->*slot : nullptr)
                    call(*listener, *record);
            }};
}

// Builds the route for events that report a unitId and callbackInfo. Listener is deduced from both
// the slot and the method, so a table row that pairs the banner slot with a rewarded-video method
// does not compile.
template <class Listener>
Route Shown(ListenerSlot<Listener> slot, void (Listener::*event)(const std::string&, const CallbackInfo&)) {
    return AdEvent<SimpleAdCallbackInfo>(slot, [event](Listener& listener, const SimpleAdCallbackInfo& info) {
        (listener.*event)(info.unitId, info.callbackInfo);
    });
}

// The counterpart of the factory above for failures whose record is KovalinthAdFailedInfo: the
// listener gets unitId, errorCode and errorMsg as separate arguments. A failure with another
// record type needs its own AdEvent row, as onRewardedVideoAdPlayFail has.
template <class Listener>
Route Failed(ListenerSlot<Listener> slot,
             void (Listener::*event)(const std::string&, std::int32_t, const std::string&)) {
    return AdEvent<KovalinthAdFailedInfo>(slot,
                                          [event](Listener& listener, const KovalinthAdFailedInfo& info) {
                                              (listener.*event)(info.unitId, info.errorCode, info.errorMsg);
                                          });
}

// A web-ad event; `withPayload` events hand the payload on unparsed, the others carry none.
Route WebEvent(void (KovalinthSDKWebAdListener::*event)()) {
    // The signature of the listener method named in the table row selects between the two
    // overloads. This one ignores whatever payload arrives and does not log it.
    return {false, [event](const std::string& method, const std::string&) {
                engine::Log::Info("KovalinthSDKCallback {} - ", method);
                BridgeAdapterInterface* ads = Ads();
                if (const auto listener = ads ? ads->webAdListener : nullptr)
                    ((*listener).*event)();
            }};
}
Route WebEvent(void (KovalinthSDKWebAdListener::*event)(const std::string&)) {
    // No ReadPayload here: the text reaches the listener exactly as received, so blank or
    // malformed text is delivered too and the listener has to cope with it.
    return {false, [event](const std::string& method, const std::string& payload) {
                engine::Log::Info("KovalinthSDKCallback {} - {}", method, engine::EscapedForLog(payload));
                BridgeAdapterInterface* ads = Ads();
                if (const auto listener = ads ? ads->webAdListener : nullptr)
                    ((*listener).*event)(payload);
            }};
}

// A result for the facade: logs `logPrefix` and the payload when given, reads the record and calls the
// facade with it. A payload without a record delivers nothing: the facade's receivers expect one.
template <class Record>
Route FacadeResult(bool queued, const char* logPrefix, void (KovalinthSDK::*deliver)(const Record&)) {
    // The prefix is captured as a bare pointer, so it must outlive the static table; the rows pass
    // string literals, which do. With nullptr, as for shareFacebookAsyncFail, the payload is not
    // logged on arrival.
    return {queued, [logPrefix, deliver](const std::string& method, const std::string& payload) {
                if (logPrefix)
                    engine::Log::Info("{}{}", logPrefix, engine::EscapedForLog(payload));
                std::optional<Record> record;
                if (!ReadPayload(method, payload, record))
                    return;
                // A blank payload gets here because ReadPayload counts it as success. It must stop
                // here, as `deliver` takes a reference to a real record and dereferencing an empty
                // optional is undefined.
                if (!record) {
                    engine::Log::Warning("KovalinthSDKCallback {}: the payload is empty; nothing delivered",
                                         method);
                    return;
                }
                // Looked up when the handler runs, not when the message arrives: a queued route
                // may run after the facade is gone, and the result is then dropped without a log
                // line.
                if (KovalinthSDK* facade = KovalinthSDK::instance())
                    (facade->*deliver)(*record);
            }};
}

// The init answer: any answer starts the facade, an empty one too; only a record reaches the init listener.
Route InitAnswer() {
    // Kept apart from FacadeResult because initSuccess takes the optional itself and so can be
    // told that there was no record.
    return {true, [](const std::string& method, const std::string& payload) {
                engine::Log::Info("KovalinthSDKCallback sdkInitSuccess {}", payload);
                std::optional<KovalinthSDKNS::InitSuccessResult> record;
                // Text that is present but unreadable stops here and initSuccess is not called. A
                // blank payload passes, and initSuccess gets an empty optional.
                if (!ReadPayload(method, payload, record))
                    return;
                if (KovalinthSDK* facade = KovalinthSDK::instance())
                    facade->initSuccess(record);
            }};
}

// An account answer: reads the record (none for an empty payload) and calls the stored action with it.
template <class Record>
Route AccountAnswer(KovalinthSDKUserPayment::Action<Record> KovalinthSDKUserPayment::*action) {
    // `action` names a member of the account component, so the action called is the one stored
    // when the queue is drained, not the one stored when the answer arrived. SizeOnly keeps the
    // text out of the parse error: an unreadable payload of 40 characters is logged as "(40
    // bytes)".
    return {true, [action](const std::string& method, const std::string& payload) {
                std::optional<Record> record;
                if (!ReadPayload(method, payload, record, Shown::SizeOnly))
                    return;
                KovalinthSDKUserPayment* account = KovalinthSDKUserPayment::Existing();
                // The second test matters because calling an empty std::function throws
                // std::bad_function_call. Without an account component or a stored action the
                // answer is dropped and nothing is logged.
                if (!account || !(account->*action))
                    return;
                // a copy: the action may start the next request of its kind, which replaces it
                const KovalinthSDKUserPayment::Action<Record> call = account->*action;
                // Called for a blank payload as well, so an action must check the optional before
                // using it.
                call(record);
            }};
}

// Writes the raw report to the store (saved at once) and hands the record to the attribution helper. Only a
// report that reads as a record is written, so the stored text always reads back.
void SetAttributionInfo(const std::string& method, const std::string& payload) {
    engine::Log::Info("KovalinthSDKCallback setAttributionInfo {}", engine::EscapedForLog(payload));
    std::optional<AttributionInfo> record;
    // IsOpen is tested before instance() is called. An unreadable report returns here too, leaving
    // both the stored text and the helper's info as they were.
    if (!ReadPayload(method, payload, record) || !AttributionHelper::IsOpen())
        return;
    AttributionHelper& helper = AttributionHelper::instance();
    // A blank report has no record, so an earlier stored report is not overwritten by it. A
    // missing store skips the saving alone; the helper is still informed.
    if (record && helper.Store()) {
        // The original text is stored, not a re-serialized record, so fields that AttributionInfo
        // does not know are kept.
        helper.Store()->SetString(AttributionHelper::attributionKey, payload);
        helper.Store()->Save();
    }
    // Runs for a blank report too, with an empty optional. It comes after the save, so the store
    // already holds the new report when the helper reacts.
    helper.SetInfo(record);
}

// Built on the first call and constant from then on. OnMessage queues references to its routes,
// which works because the map is static and never changed. Keys must equal the native method names
// exactly, including case. The map keeps one route per name, so a second row with a name already
// used adds no second handler.
const std::unordered_map<std::string, Route>& Routes() {
    using Rewarded = KovalinthSDKRewardedVideoListener;
    using Interstitial = KovalinthSDKInterstitialAdListener;
    using Banner = KovalinthSDKBannerAdListener;
    using AppOpen = KovalinthSDKAppOpenAdListener;
    using Web = KovalinthSDKWebAdListener;
    using Account = KovalinthSDKUserPayment;
    constexpr auto rewarded = &BridgeAdapterInterface::rewardedVideoListener;
    constexpr auto interstitial = &BridgeAdapterInterface::interstitialListener;
    constexpr auto banner = &BridgeAdapterInterface::bannerListener;
    constexpr auto appOpen = &BridgeAdapterInterface::appOpenAdListener;

    static const std::unordered_map<std::string, Route> routes{
        {"onRewardedVideoAdPlayStart", Shown(rewarded, &Rewarded::OnRewardedVideoAdPlayStart)},
        {"onRewardedVideoAdPlayFail",
         AdEvent<SimpleAdCallbackFailInfo>(rewarded,
                                           [](Rewarded& listener, const SimpleAdCallbackFailInfo& info) {
                                               // SimpleAdCallbackFailInfo names its fields code and
                                               // message, unlike the record that Failed reads, so
                                               // this event is adapted by hand.
                                               listener.OnRewardedVideoAdPlayFail(info.unitId, info.code,
                                                                                  info.message);
                                           })},
        {"onRewardedVideoAdPlayClosed", Shown(rewarded, &Rewarded::OnRewardedVideoAdPlayClosed)},
        {"onRewardedVideoAdPlayClicked", Shown(rewarded, &Rewarded::OnRewardedVideoAdPlayClicked)},
        {"onRewardedVideoAdLoaded", Shown(rewarded, &Rewarded::OnRewardedVideoAdLoaded)},
        {"onRewardedVideoAdLoadFailed", Failed(rewarded, &Rewarded::OnRewardedVideoAdLoadFailed)},
        {"onReward", Shown(rewarded, &Rewarded::OnReward)},
        {"onInterstitialAdShow", Shown(interstitial, &Interstitial::OnInterstitialAdShow)},
        {"onInterstitialAdClose", Shown(interstitial, &Interstitial::OnInterstitialAdClose)},
        {"onInterstitialAdClick", Shown(interstitial, &Interstitial::OnInterstitialAdClick)},
        {"onInterstitialAdLoaded", Shown(interstitial, &Interstitial::OnInterstitialAdLoaded)},
        {"onInterstitialAdLoadFailed", Failed(interstitial, &Interstitial::OnInterstitialAdLoadFailed)},
        {"onInterstitialAdPlayFail", Failed(interstitial, &Interstitial::OnInterstitialAdPlayFail)},
        {"onAdImpress", Shown(banner, &Banner::OnAdImpress)},
        {"onAdClick", Shown(banner, &Banner::OnAdClick)},
        {"onAdLoaded", Shown(banner, &Banner::OnAdLoaded)},
        {"onAdLoadFailed", Failed(banner, &Banner::OnAdLoadFailed)},
        {"onAppOpenAdTimeout",
         AdEvent<SimpleAdCallbackInfo>(appOpen,
                                       [](AppOpen& listener, const SimpleAdCallbackInfo& info) {
                                           // The timeout method of the listener takes the unit
                                           // alone, so the callbackInfo of the record is not
                                           // passed on.
                                           listener.OnAppOpenAdTimeout(info.unitId);
                                       })},
        {"onAppOpenAdShow", Shown(appOpen, &AppOpen::OnAppOpenAdShow)},
        {"onAppOpenAdClose", Shown(appOpen, &AppOpen::OnAppOpenAdClose)},
        {"onAppOpenAdClick", Shown(appOpen, &AppOpen::OnAppOpenAdClick)},
        {"onAppOpenAdLoaded", Shown(appOpen, &AppOpen::OnAppOpenAdLoaded)},
        {"onAppOpenAdLoadFailed", Failed(appOpen, &AppOpen::OnAppOpenAdLoadFailed)},
        {"onAppOpenAdPlayFail",
         {false,
          [](const std::string& method, const std::string& payload) {
              // This event is logged and goes to no listener. The row still matters: without it
              // OnMessage would return false, as for an unknown method.
              engine::Log::Info("KovalinthSDKCallback {} {}", method, engine::EscapedForLog(payload));
          }}},
        {"onWebAdLoaded", WebEvent(&Web::OnWebAdLoaded)},
        {"onWebAdLoadFailed", WebEvent(&Web::OnWebAdLoadFailed)},
        {"onWebAdClose", WebEvent(&Web::OnWebAdClose)},
        {"onWebAdPlayStart", WebEvent(&Web::OnWebAdPlayStart)},
        {"onWebAdPlayFailed", WebEvent(&Web::OnWebAdPlayFailed)},
        {"onWebAdReward", WebEvent(&Web::OnWebAdReward)},
        {"onAdActive",
         {false,
          [](const std::string&, const std::string& payload) {
              engine::Log::Info("KovalinthSDKCallback onAdActive ----- {};", engine::EscapedForLog(payload));
              BridgeAdapterInterface* ads = Ads();
              if (ads && ads->onAdActive) {
                  // A copy, so the function stays intact while it runs even if it assigns a new
                  // onAdActive. It gets the payload unparsed.
                  const auto handler = ads->onAdActive;
                  handler(payload);
              }
          }}},

        {"sdkInitSuccess", InitAnswer()},
        {"onlineConfigComplete", FacadeResult(false, "debug ", &KovalinthSDK::fetchComplete)},
        {"onShowPrivacyOptionsForm", FacadeResult(true, "KovalinthSDKCallback onShowPrivacyOptionsForm ",
                                                  &KovalinthSDK::OnPrivacyOptionsFormResult)},
        {"setAttributionInfo", {true, SetAttributionInfo}},
        {"shareFacebookAsyncSuccess",
         {true,
          [](const std::string&, const std::string&) {
              // The payload is ignored, so success is reported whatever text came with it.
              if (KovalinthSDK* facade = KovalinthSDK::instance())
                  facade->shareFacebookAsyncSuccess();
          }}},
        {"shareFacebookAsyncFail", FacadeResult(true, nullptr, &KovalinthSDK::shareFacebookAsyncFail)},

        {"autoLoginSuccess", AccountAnswer(&Account::autoLoginAsyncSuccess)},
        {"autoLoginFail", AccountAnswer(&Account::autoLoginAsyncFail)},
        {"checkLoginSuccess", AccountAnswer(&Account::checkLoginAsyncSuccess)},
        {"checkLoginFail", AccountAnswer(&Account::checkLoginAsyncFail)},
        {"loginWithTypeAsyncSuccess", AccountAnswer(&Account::loginWithTypeAsyncSuccess)},
        {"loginWithTypeAsyncFail", AccountAnswer(&Account::loginWithTypeAsyncFail)},
        {"bindWithTypeAsyncSuccess", AccountAnswer(&Account::bindWithTypeAsyncSuccess)},
        {"bindWithTypeAsyncFail", AccountAnswer(&Account::bindWithTypeAsyncFail)},
        {"unbindWithTypeAsyncSuccess", AccountAnswer(&Account::unbindWithTypeAsyncSuccess)},
        {"unbindWithTypeAsyncFail", AccountAnswer(&Account::unbindWithTypeAsyncFail)},
        {"getUserInfoAsyncSuccess", AccountAnswer(&Account::getUserInfoAsyncSuccess)},
        {"getUserInfoAsyncFail", AccountAnswer(&Account::getUserInfoAsyncFail)},
        {"getBindTransferCodeSuccess", AccountAnswer(&Account::getBindTransferCodeSuccess)},
        {"getBindTransferCodeFail", AccountAnswer(&Account::getBindTransferCodeFail)},
        {"generateTransferCodeSuccess", AccountAnswer(&Account::generateTransferCodeSuccess)},
        {"generateTransferCodeFail", AccountAnswer(&Account::generateTransferCodeFail)},
        {"bindTransferCodeSuccess", AccountAnswer(&Account::bindTransferCodeSuccess)},
        {"bindTransferCodeFail", AccountAnswer(&Account::bindTransferCodeFail)},
        {"onSignOutSuccess", AccountAnswer(&Account::signOutSuccess)},
        {"onSignOutFailed", AccountAnswer(&Account::signOutFailed)},
    };
    return routes;
}

} // namespace

// Returns nullptr before the first Awake as well as after the destruction of the current receiver,
// so callers must check the result.
KovalinthSDKCallback* KovalinthSDKCallback::instance() {
    return Single();
}

// The newest receiver takes over without a check for an older one; the older component is not
// destroyed.
void KovalinthSDKCallback::Awake() {
    Single() = this;
}

// Clears the pointer only if it still refers to this component. If A awakes, then B, and then A is
// destroyed, the pointer still refers to B.
void KovalinthSDKCallback::OnDestroy() {
    if (Single() == this)
        Single() = nullptr;
}

// Runs the handler before returning for a direct route such as onAdLoaded, and after the return
// for a queued one such as sdkInitSuccess. The queued closure copies both strings because the
// caller's references may be gone by the time the queue is drained.
bool KovalinthSDKCallback::OnMessage(const std::string& method, const std::string& payload) {
    const auto& routes = Routes();
    const auto found = routes.find(method);
    if (found == routes.end())
        return false;
    const Route& route = found->second;
    if (!route.queued) {
        // Runs on the calling thread, so a listener's work delays the sender of the message.
        route.handle(method, payload);
        return true;
    }
    // parsed and handed on when the queue is drained; dropped when the receiver is gone by then
    engine().MainThread().Enqueue([alive = Lifetime(), &route, method, payload] {
        // Tests the receiver that took the message, not the current one: if that receiver is
        // destroyed before the drain, the message is dropped even when a newer receiver exists.
        if (!alive.expired())
            route.handle(method, payload);
    });
    // True means that the method is known and its handler queued; a payload that later fails to
    // parse does not change this answer.
    return true;
}

} // namespace sdk
