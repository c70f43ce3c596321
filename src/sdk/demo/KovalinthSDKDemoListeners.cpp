/*
 * Turns ad events into log lines, one line per callback, for five kinds of listener. A callback
 * only builds its text and hands it to the listener's DemoLog, which decides at that moment
 * whether the line goes to the panel or to the engine's log. The web ad callbacks that receive a
 * message pass it on; the others write a constant text and leave any arguments unnamed. Since no
 * callback touches the panel itself, an event that arrives after the panel's end needs no handling
 * of its own.
 */
#include "sdk/demo/KovalinthSDKDemoListeners.h"

#include "engine/log/Log.h"

namespace sdk {

using KovalinthSDKNS::CallbackInfo;

// Chooses the target anew on each call, so a listener keeps working after its panel: once the
// token has expired, the reference is left alone.
void DemoLog::operator()(const std::string& line) const {
    // This check has to come before demo is touched, because a reference can't show that its
    // object is gone. The text is passed as an argument to "{}" and not as the format, so braces
    // inside a message are printed as they are.
    if (alive.expired())
        engine::Log::Info("{}", line);
    else
        demo.log(line);
}

void KovalinthSDKDemo::DemoWebAdListener::OnWebAdLoaded() {
    log("onWebAdLoaded - ");
}
void KovalinthSDKDemo::DemoWebAdListener::OnWebAdLoadFailed(const std::string& message) {
    // A message "no fill" gives "onWebAdLoadFailed - no fill"; an empty one leaves the line ending
    // in the dash, like the events that have no message.
    log("onWebAdLoadFailed - " + message);
}
void KovalinthSDKDemo::DemoWebAdListener::OnWebAdClose() {
    log("onWebAdClose - ");
}
void KovalinthSDKDemo::DemoWebAdListener::OnWebAdPlayStart() {
    log("onWebAdPlayStart - ");
}
void KovalinthSDKDemo::DemoWebAdListener::OnWebAdPlayFailed(const std::string& message) {
    log("onWebAdPlayFailed - " + message);
}
void KovalinthSDKDemo::DemoWebAdListener::OnWebAdReward(const std::string& message) {
    log("onWebAdReward - " + message);
}

void KovalinthSDKDemo::DemoAppOpenListener::OnAppOpenAdTimeout(const std::string&) {
    log("appopen ad timeout");
}
void KovalinthSDKDemo::DemoAppOpenListener::OnAppOpenAdShow(const std::string&, const CallbackInfo&) {
    log("appopen ad show");
}
void KovalinthSDKDemo::DemoAppOpenListener::OnAppOpenAdClose(const std::string&, const CallbackInfo&) {
    log("appopen ad close");
}
void KovalinthSDKDemo::DemoAppOpenListener::OnAppOpenAdClick(const std::string&, const CallbackInfo&) {
    log("appopen ad click");
}
void KovalinthSDKDemo::DemoAppOpenListener::OnAppOpenAdLoaded(const std::string&, const CallbackInfo&) {
    log("appopen ad loaded");
}
void KovalinthSDKDemo::DemoAppOpenListener::OnAppOpenAdLoadFailed(const std::string&, std::int32_t,
                                                                  const std::string&) {
    // Neither the error code nor its text reaches the log, only the fact that a load failed.
    log("appopen ad load failed");
}

void KovalinthSDKDemo::DemoRewardListener::OnRewardedVideoAdPlayStart(const std::string&,
                                                                      const CallbackInfo&) {
    log("reward video start");
}
// Its code comes as a string, while the interstitial's play failure brings a 32-bit integer; the
// parameters have to match the base class for the override to compile.
void KovalinthSDKDemo::DemoRewardListener::OnRewardedVideoAdPlayFail(const std::string&, const std::string&,
                                                                     const std::string&) {
    log("reward video play fail");
}
void KovalinthSDKDemo::DemoRewardListener::OnRewardedVideoAdPlayClosed(const std::string&,
                                                                       const CallbackInfo&) {
    log("reward video close");
}
void KovalinthSDKDemo::DemoRewardListener::OnRewardedVideoAdPlayClicked(const std::string&,
                                                                        const CallbackInfo&) {
    log("reward video click");
}
void KovalinthSDKDemo::DemoRewardListener::OnRewardedVideoAdLoaded(const std::string&, const CallbackInfo&) {
    log("reward video loaded");
}
void KovalinthSDKDemo::DemoRewardListener::OnRewardedVideoAdLoadFailed(const std::string&, std::int32_t,
                                                                       const std::string&) {
    log("reward video load failed");
}
void KovalinthSDKDemo::DemoRewardListener::OnReward(const std::string&, const CallbackInfo&) {
    // Only a line is written; no reward is granted here.
    log("give reward in onReward");
}

void KovalinthSDKDemo::DemoInterListener::OnInterstitialAdShow(const std::string&, const CallbackInfo&) {
    log("Interstitial ad show");
}
void KovalinthSDKDemo::DemoInterListener::OnInterstitialAdClose(const std::string&, const CallbackInfo&) {
    // Lacks the word "ad", so a search of the log for "Interstitial ad" skips the close event.
    log("Interstitial close");
}
void KovalinthSDKDemo::DemoInterListener::OnInterstitialAdClick(const std::string&, const CallbackInfo&) {
    log("Interstitial ad click");
}
void KovalinthSDKDemo::DemoInterListener::OnInterstitialAdLoaded(const std::string&, const CallbackInfo&) {
    log("Interstitial ad loaded");
}
void KovalinthSDKDemo::DemoInterListener::OnInterstitialAdLoadFailed(const std::string&, std::int32_t,
                                                                     const std::string&) {
    // Begins with the whole text of the success line, so a search for "Interstitial ad loaded"
    // finds failures too.
    log("Interstitial ad loaded failed");
}
void KovalinthSDKDemo::DemoInterListener::OnInterstitialAdPlayFail(const std::string&, std::int32_t,
                                                                   const std::string&) {
    log("Interstitial ad play failed");
}

void KovalinthSDKDemo::DemoBannerListener::OnAdImpress(const std::string&, const CallbackInfo&) {
    log("banner ad impress");
}
void KovalinthSDKDemo::DemoBannerListener::OnAdClick(const std::string&, const CallbackInfo&) {
    log("banner ad click");
}
void KovalinthSDKDemo::DemoBannerListener::OnAdLoaded(const std::string&, const CallbackInfo&) {
    log("banner ad loaded");
}
void KovalinthSDKDemo::DemoBannerListener::OnAdLoadFailed(const std::string&, std::int32_t,
                                                          const std::string&) {
    log("banner ad load failed");
}

} // namespace sdk
