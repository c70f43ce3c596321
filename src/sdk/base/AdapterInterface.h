#pragma once

#include "sdk/base/KovalinthSDKAdListeners.h"
#include "sdk/bean/TextDictionary.h"

#include <cstdint>
#include <memory>
#include <string>

namespace sdk {

// The position code of a banner; the number travels to the native side unchanged.
enum class BannerPosition : std::int32_t { TOP = 0, BOTTOM = 1, SAFE_TOP = 2, SAFE_BOTTOM = 3 };

// The ads operations every ads manager offers. Listeners are shared with the manager, which keeps each one
// until a later registration replaces it.
class AdapterInterface {
public:
    virtual ~AdapterInterface() = default;

    virtual void SetRewardedVideoListener(std::shared_ptr<KovalinthSDKRewardedVideoListener> listener) = 0;
    virtual void SetInterstitialListener(std::shared_ptr<KovalinthSDKInterstitialAdListener> listener) = 0;
    virtual void SetBannerListener(std::shared_ptr<KovalinthSDKBannerAdListener> listener) = 0;
    virtual bool HasRewardedVideo() = 0;
    virtual bool HasRewardedVideo(const std::string& unitId) = 0;
    virtual void ShowRewardedVideo(const std::string& unitId) = 0;
    virtual bool HasInterstitial() = 0;
    virtual bool HasInterstitial(const std::string& unitId) = 0;
    virtual void ShowInterstitial(const std::string& unitId) = 0;
    // `position` is a `BannerPosition` code.
    virtual void ShowOrReShowBanner(std::int32_t position) = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual TextDictionary GetLoadingStatusSummary() = 0;
};

} // namespace sdk
