/*
 * Connects the callbacks of the ads SDK with the two actions of the latest rewarded request.
 * Create registers one shared object for the start result and the ad events; ShowRewarded stores
 * the actions and asks for the video, and a later event runs the matching one.
 */
#include "game/managers/ads/KovalinthAds.h"

#include "sdk/base/KovalinthSDK.h"
#include "sdk/base/KovalinthSDKAd.h"

#include "engine/log/Log.h"

#include <cassert>

namespace game {

namespace {
// Runs a copy: the action may start the next request, which replaces it.
void Run(const AdAction& action) {
    if (action) {
        const AdAction call = action;
        call();
    }
}
} // namespace

std::shared_ptr<KovalinthAds> KovalinthAds::Create() {
    sdk::KovalinthSDK* facade = sdk::KovalinthSDK::instance();
    assert(facade && "KovalinthAds: create the KovalinthSDK facade before the rewarded-ad service starts");
    auto provider = std::make_shared<KovalinthAds>();
    // The delegate holds the provider weakly, so it does not keep it alive, and a start result
    // that comes after the provider is gone is dropped.
    facade->setInitSuccessDelegate(
        [weak = std::weak_ptr<KovalinthAds>(provider)](const KovalinthSDKNS::InitSuccessResult& result) {
            if (const std::shared_ptr<KovalinthAds> alive = weak.lock())
                alive->OnSdkInit(result);
        });
    sdk::BridgeAdapterInterface& ads = sdk::KovalinthSDKAd::instance();
    ads.appOpenAdListener = provider;
    ads.rewardedVideoListener = provider;
    ads.interstitialListener = provider;
    ads.bannerListener = provider;
    return provider;
}

void KovalinthAds::ShowRewarded(AdAction rewarded, AdAction failed, const std::string&) {
    // Stored before the SDK is called, so an event raised during that call already finds the new
    // actions. A second request replaces both actions of the first.
    onRewarded = std::move(rewarded);
    onFailed = std::move(failed);
    sdk::KovalinthSDKAd::instance().ShowRewardedVideo(rewardedUnitId);
}

bool KovalinthAds::IsRewardedReady() {
    return sdk::KovalinthSDKAd::instance().HasRewardedVideo();
}

bool KovalinthAds::IsInterstitialReady() {
    return sdk::KovalinthSDKAd::instance().HasInterstitial();
}

void KovalinthAds::OnSdkInit(const KovalinthSDKNS::InitSuccessResult& result) {
    if (!result.isSuccess)
        engine::Log::Error("init failed {}", result.msg);
}

void KovalinthAds::OnReward(const std::string&, const KovalinthSDKNS::CallbackInfo&) {
    Run(onRewarded);
}

// Before the first request, or when the caller gave no failure action, Run finds an empty function
// and does nothing.
void KovalinthAds::OnRewardedVideoAdLoadFailed(const std::string&, std::int32_t, const std::string&) {
    Run(onFailed);
}

} // namespace game
