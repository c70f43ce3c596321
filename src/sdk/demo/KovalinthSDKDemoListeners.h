/*
 * Declares one listener per kind of ad, each a thin adapter from an SDK listener interface to a
 * shared way of logging. A listener keeps no reference to the panel of its own; it owns a DemoLog,
 * built from the panel in its constructor, and its overrides report through that. DemoLog pairs a
 * plain reference with a weak token taken from the panel, which is what lets a listener outlive
 * it. A listener must be constructed while the panel exists, since the token is fetched then.
 */
#pragma once

#include "sdk/base/KovalinthSDKAdListeners.h"
#include "sdk/demo/KovalinthSDKDemo.h"

#include <memory>

namespace sdk {

// The panel's ears on the ads manager: each event becomes one fixed line of the panel's log.

// Where a listener writes: the panel's log, or the engine's log alone once the panel is gone (the ads
// manager keeps a listener after its panel).
class DemoLog {
public:
    // The names inside the parentheses mean the parameter, not the member. Lifetime() has to give
    // a live token by this point: from an empty one the weak pointer would count as expired at
    // once, and no line would ever reach the panel.
    explicit DemoLog(KovalinthSDKDemo& demo) : demo(demo), alive(demo.Lifetime()) {}
    void operator()(const std::string& line) const;

private:
    // Valid only while alive has not expired. Being a reference, it can't be reseated, so a
    // DemoLog can be copied but not assigned.
    KovalinthSDKDemo& demo;
    // Must stay weak: a shared pointer would keep the token alive as long as the listener, and
    // expired() would never turn true. The type is void because only the expiry is used, not what
    // is pointed to.
    std::weak_ptr<const void> alive;
};

// A member class of the panel, defined outside it, so the panel's header has to be included first.
// DemoLog is not a member and reaches the panel only through what is open to it.
class KovalinthSDKDemo::DemoWebAdListener : public KovalinthSDKWebAdListener {
public:
    explicit DemoWebAdListener(KovalinthSDKDemo& demo) : log(demo) {}
    void OnWebAdLoaded() override;
    void OnWebAdLoadFailed(const std::string& message) override;
    void OnWebAdClose() override;
    void OnWebAdPlayStart() override;
    void OnWebAdPlayFailed(const std::string& message) override;
    void OnWebAdReward(const std::string& message) override;

private:
    DemoLog log;
};

class KovalinthSDKDemo::DemoAppOpenListener : public KovalinthSDKAppOpenAdListener {
public:
    explicit DemoAppOpenListener(KovalinthSDKDemo& demo) : log(demo) {}
    void OnAppOpenAdTimeout(const std::string& unitId) override;
    void OnAppOpenAdShow(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) override;
    void OnAppOpenAdClose(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) override;
    void OnAppOpenAdClick(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) override;
    void OnAppOpenAdLoaded(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) override;
    void OnAppOpenAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                               const std::string& errorMsg) override;

private:
    DemoLog log;
};

class KovalinthSDKDemo::DemoRewardListener : public KovalinthSDKRewardedVideoListener {
public:
    explicit DemoRewardListener(KovalinthSDKDemo& demo) : log(demo) {}
    void OnRewardedVideoAdPlayStart(const std::string& unitId,
                                    const KovalinthSDKNS::CallbackInfo& info) override;
    // The code is text here, while the failed load further down brings an integer.
    void OnRewardedVideoAdPlayFail(const std::string& unitId, const std::string& code,
                                   const std::string& message) override;
    void OnRewardedVideoAdPlayClosed(const std::string& unitId,
                                     const KovalinthSDKNS::CallbackInfo& info) override;
    void OnRewardedVideoAdPlayClicked(const std::string& unitId,
                                      const KovalinthSDKNS::CallbackInfo& info) override;
    void OnRewardedVideoAdLoaded(const std::string& unitId,
                                 const KovalinthSDKNS::CallbackInfo& info) override;
    void OnRewardedVideoAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                                     const std::string& errorMsg) override;
    // Apart from the closed event, so the log shows both and in which order they came.
    void OnReward(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) override;

private:
    DemoLog log;
};

class KovalinthSDKDemo::DemoInterListener : public KovalinthSDKInterstitialAdListener {
public:
    explicit DemoInterListener(KovalinthSDKDemo& demo) : log(demo) {}
    void OnInterstitialAdShow(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) override;
    void OnInterstitialAdClose(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) override;
    void OnInterstitialAdClick(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) override;
    void OnInterstitialAdLoaded(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) override;
    void OnInterstitialAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                                    const std::string& errorMsg) override;
    void OnInterstitialAdPlayFail(const std::string& unitId, std::int32_t errorCode,
                                  const std::string& errorMsg) override;

private:
    DemoLog log;
};

// Its callbacks are named plainly OnAd..., without the kind of ad, which matters when searching
// for a banner event.
class KovalinthSDKDemo::DemoBannerListener : public KovalinthSDKBannerAdListener {
public:
    explicit DemoBannerListener(KovalinthSDKDemo& demo) : log(demo) {}
    void OnAdImpress(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) override;
    void OnAdClick(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) override;
    void OnAdLoaded(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) override;
    void OnAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                        const std::string& errorMsg) override;

private:
    DemoLog log;
};

} // namespace sdk
