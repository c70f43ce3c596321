#pragma once

#include "sdk/base/AdapterInterface.h"
#include "sdk/bridge/KovalinthSDKBridge.h"

#include <functional>

namespace sdk {

// The ads manager: forwards ad requests to the native bridge and holds one listener per kind of ad, which
// the callback receiver reads when the native side reports an event. Unit ids pass through unchecked; the
// forms without one send the empty text. Main thread only.
class BridgeAdapterInterface : public AdapterInterface {
public:
    // `bridge` must outlive the manager; without one every request but ShowAppOpenWithTimeout raises.
    explicit BridgeAdapterInterface(KovalinthSDKBridge* bridge) : bridge(bridge) {}

    void SetRewardedVideoListener(std::shared_ptr<KovalinthSDKRewardedVideoListener> listener) override;
    void SetInterstitialListener(std::shared_ptr<KovalinthSDKInterstitialAdListener> listener) override;
    void SetBannerListener(std::shared_ptr<KovalinthSDKBannerAdListener> listener) override;
    void SetAppOpenAdListener(std::shared_ptr<KovalinthSDKAppOpenAdListener> listener);
    void SetAdActiveHandler(std::function<void(const std::string&)> handler);
    // Stores the listener, then asks the native side to report web-ad events.
    void SetWebAdListener(std::shared_ptr<KovalinthSDKWebAdListener> listener);

    bool HasRewardedVideo() override;
    bool HasRewardedVideo(const std::string& unitId) override;
    void ShowRewardedVideo(const std::string& unitId) override;
    bool HasInterstitial() override;
    bool HasInterstitial(const std::string& unitId) override;
    void ShowInterstitial(const std::string& unitId) override;
    void ShowOrReShowBanner(std::int32_t position) override;
    void HideBanner() override;
    void RemoveBanner() override;
    void SetBannerBackgroundColor(float red, float green, float blue, float alpha);
    TextDictionary GetLoadingStatusSummary() override;
    void ShowUrl();
    // Waits up to `seconds` (real time) for an app-open ad to load. Nothing without a bridge.
    void ShowAppOpenWithTimeout(float seconds);
    bool IsWebAdReady();

    KovalinthSDKBridge* bridge;
    std::function<void(const std::string&)> onAdActive;
    std::shared_ptr<KovalinthSDKWebAdListener> webAdListener;
    std::shared_ptr<KovalinthSDKAppOpenAdListener> appOpenAdListener;
    std::shared_ptr<KovalinthSDKBannerAdListener> bannerListener;
    std::shared_ptr<KovalinthSDKInterstitialAdListener> interstitialListener;
    std::shared_ptr<KovalinthSDKRewardedVideoListener> rewardedVideoListener;

private:
    KovalinthSDKBridge& Bridge() const;
};

} // namespace sdk
