#pragma once

#include "game/managers/ads/IAdvertising.h"
#include "sdk/base/KovalinthSDKAdListeners.h"
#include "sdk/bean/InitSuccessResult.h"

#include <memory>

namespace game {

// The ad provider of the rewarded-ad service: asks the publisher SDK's ads manager for rewarded videos and
// listens to its rewarded, interstitial, app-open and banner events. A granted reward runs the success
// action of the latest request, a failed rewarded load its failure action; neither is cleared after it
// ran. A failed SDK start is logged. Main thread only.
class KovalinthAds : public IAdvertising,
                     public sdk::KovalinthSDKBannerAdListener,
                     public sdk::KovalinthSDKInterstitialAdListener,
                     public sdk::KovalinthSDKAppOpenAdListener,
                     public sdk::KovalinthSDKRewardedVideoListener {
public:
    static constexpr const char* rewardedUnitId = "any";

    // A provider that is the SDK's init listener and the ads manager's app-open, rewarded, interstitial and
    // banner listener. The SDK facade must exist.
    static std::shared_ptr<KovalinthAds> Create();

    // Keeps both actions (also absent ones) for the events to come and shows the unit "any"; the placement
    // is not used.
    void ShowRewarded(AdAction onRewarded, AdAction onFailed, const std::string& placement) override;
    void ShowInterstitial() override {}
    bool IsRewardedReady() override;
    bool IsInterstitialReady() override;
    // Always true, also after a failed SDK start.
    bool IsInitialized() override { return true; }
    void LoadRewarded() override {}
    void LoadInterstitial() override {}

    void OnSdkInit(const KovalinthSDKNS::InitSuccessResult& result);

    void OnReward(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) override;
    void OnRewardedVideoAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                                     const std::string& errorMsg) override;
    void OnRewardedVideoAdPlayStart(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnRewardedVideoAdPlayFail(const std::string&, const std::string&, const std::string&) override {}
    void OnRewardedVideoAdPlayClosed(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnRewardedVideoAdPlayClicked(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnRewardedVideoAdLoaded(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}

    void OnInterstitialAdShow(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnInterstitialAdClose(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnInterstitialAdClick(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnInterstitialAdLoaded(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnInterstitialAdLoadFailed(const std::string&, std::int32_t, const std::string&) override {}
    void OnInterstitialAdPlayFail(const std::string&, std::int32_t, const std::string&) override {}

    void OnAppOpenAdTimeout(const std::string&) override {}
    void OnAppOpenAdShow(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnAppOpenAdClose(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnAppOpenAdClick(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnAppOpenAdLoaded(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnAppOpenAdLoadFailed(const std::string&, std::int32_t, const std::string&) override {}

    void OnAdImpress(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnAdClick(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnAdLoaded(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnAdLoadFailed(const std::string&, std::int32_t, const std::string&) override {}

private:
    AdAction onRewarded;
    AdAction onFailed;
};

} // namespace game
