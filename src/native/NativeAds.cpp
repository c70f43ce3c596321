/*
 * Simulates loading and playing five kinds of ad, each with a slot that moves from idle through
 * loading to loaded or failed, and for full-screen kinds on to showing. Register ties the bridge's
 * methods to these slots, and Start begins the loads, which need an initialized context. From
 * there timed callbacks drive everything: OnLoaded settles a load, and Show plays an ad and then
 * loads the next. Results leave as named messages with a payload, and playback also sends overlay
 * commands. Callbacks compare a generation or request number to notice that they are out of date.
 */
#include "native/NativeAds.h"

#include "engine/core/Error.h"
#include "engine/json/JsonUtility.h"

namespace native {

namespace {

using engine::InteropKind;
using engine::InteropValue;

// Texts and message names that set one kind of ad apart, so that the load and show code can be
// shared.
struct KindInfo {
    const char* name;   // in the loading-status summary
    const char* unitId; // when a request names none
    const char* title;  // of the overlay (full-screen kinds)
    double revenue;     // of one impression
    const char* loaded;
    const char* loadFailed;
    const char* playStart;
    const char* playFail;
    std::array<const char*, 2> finished; // sent when the ad ends, in order; null when unused
};

// Indexed by the value of Kind, so the order has to match that enum and the slots, which the
// summary pairs with it by index. Static lifetime lets delayed callbacks keep references to
// entries. The banner can have a null `playFail` because it never goes through RequestShow.
constexpr std::array<KindInfo, 5> kinds{{
    {"rewarded",
     "rewarded_video",
     "Rewarded video",
     0.012,
     "onRewardedVideoAdLoaded",
     "onRewardedVideoAdLoadFailed",
     "onRewardedVideoAdPlayStart",
     "onRewardedVideoAdPlayFail",
     {"onReward", "onRewardedVideoAdPlayClosed"}},
    {"interstitial",
     "interstitial",
     "Advertisement",
     0.008,
     "onInterstitialAdLoaded",
     "onInterstitialAdLoadFailed",
     "onInterstitialAdShow",
     "onInterstitialAdPlayFail",
     {"onInterstitialAdClose", nullptr}},
    {"appOpen",
     "app_open",
     "Advertisement",
     0.006,
     "onAppOpenAdLoaded",
     "onAppOpenAdLoadFailed",
     "onAppOpenAdShow",
     "onAppOpenAdPlayFail",
     {"onAppOpenAdClose", nullptr}},
    {"banner",
     "banner",
     "Banner",
     0.0005,
     "onAdLoaded",
     "onAdLoadFailed",
     "onAdImpress",
     nullptr,
     {nullptr, nullptr}},
    {"web",
     "web",
     "Web offer",
     0.01,
     "onWebAdLoaded",
     "onWebAdLoadFailed",
     "onWebAdPlayStart",
     "onWebAdPlayFailed",
     {"onWebAdReward", "onWebAdClose"}},
}};

constexpr std::int32_t noFillCode = 3;

std::string Dump(const nlohmann::ordered_json& value) {
    return engine::JsonUtility::detail::Dump(value);
}

// The unit id appears twice, at the top and as placementId; the source is built from the kind's
// name, as in "substitute-rewarded".
std::string CallbackPayload(const KindInfo& info, const std::string& unitId) {
    nlohmann::ordered_json callbackInfo = {{"revenue", info.revenue},
                                           {"network", "Substitute"},
                                           {"placementId", unitId},
                                           {"adsourceId", std::string("substitute-") + info.name}};
    return Dump({{"unitId", unitId}, {"callbackInfo", std::move(callbackInfo)}});
}

std::string FailedPayload(const std::string& unitId, std::int32_t code, const std::string& message) {
    return Dump({{"unitId", unitId}, {"errorCode", code}, {"errorMsg", message}});
}

// Takes the number of a Failure, so these cases and that enum have to change together; other
// values read as no ad loaded.
const char* FailureText(int failure) {
    switch (failure) {
    case 1:
        return "simulated play failure";
    case 2:
        return "another ad is showing";
    default:
        return "no ad is loaded";
    }
}

// The index is not checked: the state must lie in 0 to 4, and the names must keep the order of
// State.
const char* StateName(int state) {
    constexpr std::array<const char*, 5> names{"idle", "loading", "loaded", "failed", "showing"};
    return names[static_cast<size_t>(state)];
}

// Null and empty text both give the kind's default, so a null id for a rewarded ad becomes
// "rewarded_video".
std::string UnitOr(const InteropValue& argument, const KindInfo& info) {
    std::optional<std::string> unitId = argument.AsOptionalText();
    return unitId && !unitId->empty() ? *unitId : std::string(info.unitId);
}

} // namespace

void NativeAds::Register(NativeClass& bridge) {
    using Args = NativeClass::Args;
    // Refers to the static table, so the handlers can still use it after Register has returned.
    const auto& rewarded = kinds[static_cast<size_t>(Kind::Rewarded)];
    const auto& interstitial = kinds[static_cast<size_t>(Kind::Interstitial)];
    // The unit id plays no part in the answer, since there is one slot for the whole kind.
    bridge.Method("hasReward", {InteropKind::Text},
                  [this](Args) { return InteropValue(SlotOf(Kind::Rewarded).state == State::Loaded); });
    bridge.Method("showReward", {InteropKind::Text}, [this, &rewarded](Args args) {
        RequestShow(Kind::Rewarded, "showReward", UnitOr(args[0], rewarded));
        return InteropValue();
    });
    bridge.Method("hasInterstitial", {InteropKind::Text},
                  [this](Args) { return InteropValue(SlotOf(Kind::Interstitial).state == State::Loaded); });
    bridge.Method("showInterstitial", {InteropKind::Text}, [this, &interstitial](Args args) {
        RequestShow(Kind::Interstitial, "showInterstitial", UnitOr(args[0], interstitial));
        return InteropValue();
    });
    bridge.Method("showAppOpenWithTimeout", {InteropKind::Float}, [this](Args args) {
        ShowAppOpen(args[0].AsFloat());
        return InteropValue();
    });
    bridge.Method("showOrReShowBanner", {InteropKind::Int}, [this](Args args) {
        // Throws before anything changes: 3 is accepted, 4 is not.
        if (args[0].AsInt() < 0 || args[0].AsInt() > 3)
            throw engine::Error("showOrReShowBanner: position " + std::to_string(args[0].AsInt()) +
                                " is none of TOP 0, BOTTOM 1, SAFE_TOP 2, SAFE_BOTTOM 3");
        bannerVisible = true;
        ShowBanner();
        return InteropValue();
    });
    // The slot is left alone, so a loaded banner can be shown again without a new load;
    // "removeBanner" empties it.
    bridge.Method("hideBanner", {}, [this](Args) {
        bannerVisible = false;
        return InteropValue();
    });
    bridge.Method("removeBanner", {}, [this](Args) {
        bannerVisible = false;
        Slot& banner = SlotOf(Kind::Banner);
        banner.state = State::Idle;
        // Makes a pending load or retry out of date: a callback that carries 1 finds 2 here and
        // returns.
        ++banner.generation;
        return InteropValue();
    });
    bridge.Method("setBannerBackgroundColor",
                  {InteropKind::Float, InteropKind::Float, InteropKind::Float, InteropKind::Float},
                  [](Args) { return InteropValue(); });
    bridge.Method("setWebAdListener", {}, [this](Args) {
        // The flag is kept even if the load can't begin before init; Start then picks it up.
        webListening = true;
        Load(Kind::Web);
        return InteropValue();
    });
    bridge.Method("isWebAdReady", {},
                  [this](Args) { return InteropValue(SlotOf(Kind::Web).state == State::Loaded); });
    bridge.Method("showUrl", {}, [this](Args) {
        RequestShow(Kind::Web, "showUrl", kinds[static_cast<size_t>(Kind::Web)].unitId);
        return InteropValue();
    });
    bridge.Method("getLoadingStatusSummary", {},
                  [this](Args) { return InteropValue(LoadingStatusSummary()); });
}

// Banner and web ads load only if they were asked for earlier. Calling this again does no harm,
// since Load skips slots that are loading, loaded or showing.
void NativeAds::Start() {
    Load(Kind::Rewarded);
    Load(Kind::Interstitial);
    Load(Kind::AppOpen);
    if (bannerVisible)
        Load(Kind::Banner);
    if (webListening)
        Load(Kind::Web);
}

// A banner never enters Showing, so it doesn't keep full-screen ads from playing.
bool NativeAds::AnyShowing() const {
    for (const Slot& slot : slots)
        if (slot.state == State::Showing)
            return true;
    return false;
}

// Begins a load only from idle or failed. The new generation also cancels a retry still waiting
// from an earlier failure.
void NativeAds::Load(Kind kind) {
    Slot& slot = SlotOf(kind);
    if (!context.initialized || slot.state == State::Loading || slot.state == State::Loaded ||
        slot.state == State::Showing)
        return;
    slot.state = State::Loading;
    const std::uint64_t generation = ++slot.generation;
    context.After(context.settings.loadDelay, [this, kind, generation] { OnLoaded(kind, generation); });
}

void NativeAds::OnLoaded(Kind kind, std::uint64_t generation) {
    Slot& slot = SlotOf(kind);
    if (slot.generation != generation || slot.state != State::Loading)
        return;
    const KindInfo& info = kinds[static_cast<size_t>(kind)];
    // A fill rate of 1 or more skips the random draw. At 0.25 a draw of 0.2 fills and 0.3 does
    // not.
    const bool fills = context.settings.fillRate >= 1.0 || context.Draw() < context.settings.fillRate;
    if (!fills) {
        slot.state = State::Failed;
        // Web messages carry plain text where the other kinds send JSON.
        context.Send(info.loadFailed, kind == Kind::Web ? std::string("no fill")
                                                        : FailedPayload(info.unitId, noFillCode, "no fill"));
        const bool wanted = (kind != Kind::Banner || bannerVisible) && (kind != Kind::Web || webListening);
        if (wanted)
            context.After(context.settings.retryDelay, [this, kind, generation] {
                // Checked again when the retry is due, as another call may have started a load or
                // removed the banner in the meantime.
                if (SlotOf(kind).generation == generation && SlotOf(kind).state == State::Failed)
                    Load(kind);
            });
        return;
    }
    slot.state = State::Loaded;
    context.Send(info.loaded, kind == Kind::Web ? std::string() : CallbackPayload(info, info.unitId));
    // A waiting app-open request is served as soon as its ad arrives. Clearing the number first
    // makes the pending timeout callback return without a message.
    if (kind == Kind::AppOpen && appOpenWaiting != 0) {
        appOpenWaiting = 0;
        Show(Kind::AppOpen, info.unitId);
    }
    if (kind == Kind::Banner && bannerVisible)
        context.Send(info.playStart, CallbackPayload(info, info.unitId));
}

// Shows the ad or answers with the reason it can't. A simulated failure comes before a busy
// screen, and NotReady remains when neither applies and nothing is loaded.
void NativeAds::RequestShow(Kind kind, const std::string& method, std::string unitId) {
    const KindInfo& info = kinds[static_cast<size_t>(kind)];
    Failure failure = Failure::NotReady;
    if (context.settings.Fails(method))
        failure = Failure::Simulated;
    else if (AnyShowing())
        failure = Failure::Busy;
    else if (SlotOf(kind).state == State::Loaded)
        return Show(kind, std::move(unitId));
    const int code = static_cast<int>(failure);
    const std::string reason = FailureText(code);
    // The shape depends on the kind: rewarded sends its code as text, interstitial as a number
    // under errorCode, and the others send the reason alone.
    std::string payload;
    if (kind == Kind::Rewarded)
        payload = Dump({{"unitId", unitId}, {"code", std::to_string(code)}, {"message", reason}});
    else if (kind == Kind::Interstitial)
        payload = FailedPayload(unitId, code, reason);
    else
        payload = reason;
    context.Reply(0.0, info.playFail, std::move(payload));
}

void NativeAds::Show(Kind kind, std::string unitId) {
    const KindInfo& info = kinds[static_cast<size_t>(kind)];
    Slot& slot = SlotOf(kind);
    // Set during the call, ahead of the delayed start message, so a second request made right
    // after this one already finds the screen busy.
    slot.state = State::Showing;
    const double seconds = context.settings.adSeconds;
    const bool web = kind == Kind::Web;
    const std::string payload = web ? std::string() : CallbackPayload(info, unitId);
    context.After(0.0, [this, &info, payload, seconds] {
        context.Send(info.playStart, payload);
        context.Overlay({true, info.title, seconds});
    });
    // Ends the ad: a rewarded one sends onReward and then the closed message. For a web ad the
    // first message carries the amount and the second is empty. The comparison is between
    // pointers, which works because `method` is copied from the same array.
    context.After(seconds, [this, kind, &info, payload, web] {
        for (const char* method : info.finished)
            if (method)
                context.Send(method,
                             web && method == info.finished[0] ? std::string("{\"amount\":1}") : payload);
        context.Overlay({false, {}, 0.0});
        // Must come before Load, which ignores a slot that is still showing.
        SlotOf(kind).state = State::Idle;
        Load(kind);
    });
}

// Goes straight to RequestShow if the outcome is already known; otherwise it loads and waits until
// either OnLoaded or the timeout clears `appOpenWaiting`, where 0 means that nobody waits.
void NativeAds::ShowAppOpen(float timeoutSeconds) {
    const KindInfo& info = kinds[static_cast<size_t>(Kind::AppOpen)];
    if (context.settings.Fails("showAppOpenWithTimeout") || AnyShowing() || !context.initialized ||
        SlotOf(Kind::AppOpen).state == State::Loaded)
        return RequestShow(Kind::AppOpen, "showAppOpenWithTimeout", info.unitId);
    // A newer request takes over from an older one: when the timer of request 1 finds 2 waiting,
    // it sends nothing.
    const std::uint64_t request = ++appOpenRequests;
    appOpenWaiting = request;
    Load(Kind::AppOpen);
    context.After(timeoutSeconds, [this, request, &info] {
        if (appOpenWaiting != request)
            return;
        appOpenWaiting = 0;
        // Only the waiting ends here; the load goes on, and its ad stays available for a later
        // request.
        context.Send("onAppOpenAdTimeout", CallbackPayload(info, info.unitId));
    });
}

// Callers set `bannerVisible` first: if the banner still has to load, OnLoaded sends the
// impression only when that flag is set.
void NativeAds::ShowBanner() {
    const KindInfo& info = kinds[static_cast<size_t>(Kind::Banner)];
    if (SlotOf(Kind::Banner).state == State::Loaded)
        context.Reply(0.0, info.playStart, CallbackPayload(info, info.unitId));
    else
        Load(Kind::Banner);
}

std::string NativeAds::LoadingStatusSummary() const {
    // Keys follow the order of the table, so the text starts like
    // {"rewarded":"loaded","interstitial":"loading".
    nlohmann::ordered_json summary = nlohmann::ordered_json::object();
    for (size_t i = 0; i < slots.size(); ++i)
        summary[kinds[i].name] = StateName(static_cast<int>(slots[i].state));
    return Dump(summary);
}

} // namespace native
