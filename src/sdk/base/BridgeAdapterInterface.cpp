/*
 * Passes ad requests on to the bridge and stores the listeners that events are reported to.
 * Requests go through Bridge(), which raises when there is none, while the plain listener setters
 * touch only the fields and work without a bridge. Answers to the Has... and status calls come
 * straight back from the bridge; nothing is cached here.
 */
#include "sdk/base/BridgeAdapterInterface.h"

#include "engine/core/Error.h"

namespace sdk {

// Turns the plain pointer into a reference, so a missing bridge raises an engine::Error instead of
// being a null dereference in each forwarding method.
KovalinthSDKBridge& BridgeAdapterInterface::Bridge() const {
    if (!bridge)
        throw engine::Error("BridgeAdapterInterface: no bridge; make the ads manager with the shared bridge");
    return *bridge;
}

// Replaces the previous listener and gives up this manager's share of it; a null pointer leaves
// the slot empty. The other listener setters work the same way.
void BridgeAdapterInterface::SetRewardedVideoListener(
    std::shared_ptr<KovalinthSDKRewardedVideoListener> listener) {
    rewardedVideoListener = std::move(listener);
}
void BridgeAdapterInterface::SetInterstitialListener(
    std::shared_ptr<KovalinthSDKInterstitialAdListener> listener) {
    interstitialListener = std::move(listener);
}
void BridgeAdapterInterface::SetBannerListener(std::shared_ptr<KovalinthSDKBannerAdListener> listener) {
    bannerListener = std::move(listener);
}
void BridgeAdapterInterface::SetAppOpenAdListener(std::shared_ptr<KovalinthSDKAppOpenAdListener> listener) {
    appOpenAdListener = std::move(listener);
}
void BridgeAdapterInterface::SetAdActiveHandler(std::function<void(const std::string&)> handler) {
    onAdActive = std::move(handler);
}
void BridgeAdapterInterface::SetWebAdListener(std::shared_ptr<KovalinthSDKWebAdListener> listener) {
    webAdListener = std::move(listener);
    // Comes after the store, so the listener is in place before the native side can report
    // anything. Without a bridge this raises, with the listener already kept.
    Bridge().SetWebAdListener();
}

// Delegates to the overload below, so both forms reach the bridge by one path.
bool BridgeAdapterInterface::HasRewardedVideo() {
    return HasRewardedVideo("");
}
bool BridgeAdapterInterface::HasRewardedVideo(const std::string& unitId) {
    return Bridge().HasReward(unitId);
}
void BridgeAdapterInterface::ShowRewardedVideo(const std::string& unitId) {
    Bridge().ShowReward(unitId);
}
bool BridgeAdapterInterface::HasInterstitial() {
    return HasInterstitial("");
}
bool BridgeAdapterInterface::HasInterstitial(const std::string& unitId) {
    return Bridge().HasInterstitial(unitId);
}
void BridgeAdapterInterface::ShowInterstitial(const std::string& unitId) {
    Bridge().ShowInterstitial(unitId);
}
// The code goes on as a plain number without a range check: 3, which is SAFE_BOTTOM, reaches the
// bridge as 3.
void BridgeAdapterInterface::ShowOrReShowBanner(std::int32_t position) {
    Bridge().ShowOrReShowBanner(position);
}
void BridgeAdapterInterface::HideBanner() {
    Bridge().HideBanner();
}
void BridgeAdapterInterface::RemoveBanner() {
    Bridge().RemoveBanner();
}
void BridgeAdapterInterface::SetBannerBackgroundColor(float red, float green, float blue, float alpha) {
    Bridge().SetBannerBackgroundColor(red, green, blue, alpha);
}
TextDictionary BridgeAdapterInterface::GetLoadingStatusSummary() {
    return Bridge().GetLoadingStatusSummary();
}
void BridgeAdapterInterface::ShowUrl() {
    Bridge().ShowUrl();
}
void BridgeAdapterInterface::ShowAppOpenWithTimeout(float seconds) {
    // Tests the pointer itself rather than using Bridge(), which would raise; here a missing
    // bridge means the call does nothing.
    if (bridge)
        bridge->ShowAppOpenWithTimeout(seconds);
}
bool BridgeAdapterInterface::IsWebAdReady() {
    return Bridge().IsWebAdReady();
}

} // namespace sdk
