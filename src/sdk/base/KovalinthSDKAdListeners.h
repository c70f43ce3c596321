/*
 * Declares the callbacks through which ad events reach the game, one abstract class per kind of
 * ad. An implementation is handed to the ads manager, which shares ownership, and is then called
 * with the ad's unit id and either a callback record or an error. Web ads are the exception: their
 * events carry no unit id. All methods besides the destructors are pure virtual, so a new one
 * breaks every implementation until it is added there.
 */
#pragma once

#include "sdk/bean/AdCallbackInfo.h"

#include <cstdint>
#include <string>

namespace sdk {

// The listeners of each kind of ad. The callback receiver calls them on the main thread when the native
// side reports an event; each method answers the message of the same name with a lower-case first letter.

class KovalinthSDKRewardedVideoListener {
public:
    // Virtual, so deleting an implementation through this type also runs its own destructor. The
    // same holds for the other listeners.
    virtual ~KovalinthSDKRewardedVideoListener() = default;
    // The arguments are borrowed for the call: copy the id or the record if it is needed after
    // returning.
    virtual void OnRewardedVideoAdPlayStart(const std::string& unitId,
                                            const KovalinthSDKNS::CallbackInfo& info) = 0;
    // The code is text here, while OnRewardedVideoAdLoadFailed below gets a 32-bit number, so the
    // two cannot share one handler without a conversion.
    virtual void OnRewardedVideoAdPlayFail(const std::string& unitId, const std::string& code,
                                           const std::string& message) = 0;
    virtual void OnRewardedVideoAdPlayClosed(const std::string& unitId,
                                             const KovalinthSDKNS::CallbackInfo& info) = 0;
    virtual void OnRewardedVideoAdPlayClicked(const std::string& unitId,
                                              const KovalinthSDKNS::CallbackInfo& info) = 0;
    virtual void OnRewardedVideoAdLoaded(const std::string& unitId,
                                         const KovalinthSDKNS::CallbackInfo& info) = 0;
    virtual void OnRewardedVideoAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                                             const std::string& errorMsg) = 0;
    // The reward is an event of its own, apart from OnRewardedVideoAdPlayClosed; this interface
    // promises no order between the two. By the naming rule above, it answers the message
    // "onReward".
    virtual void OnReward(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) = 0;
};

class KovalinthSDKInterstitialAdListener {
public:
    virtual ~KovalinthSDKInterstitialAdListener() = default;
    virtual void OnInterstitialAdShow(const std::string& unitId,
                                      const KovalinthSDKNS::CallbackInfo& info) = 0;
    virtual void OnInterstitialAdClose(const std::string& unitId,
                                       const KovalinthSDKNS::CallbackInfo& info) = 0;
    virtual void OnInterstitialAdClick(const std::string& unitId,
                                       const KovalinthSDKNS::CallbackInfo& info) = 0;
    virtual void OnInterstitialAdLoaded(const std::string& unitId,
                                        const KovalinthSDKNS::CallbackInfo& info) = 0;
    virtual void OnInterstitialAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                                            const std::string& errorMsg) = 0;
    // Takes a numeric code, unlike the rewarded listener's play failure, so it has the same
    // parameters as the load failure above.
    virtual void OnInterstitialAdPlayFail(const std::string& unitId, std::int32_t errorCode,
                                          const std::string& errorMsg) = 0;
};

// Has only impression, click and load events: no report for closing or for a failed display.
class KovalinthSDKBannerAdListener {
public:
    virtual ~KovalinthSDKBannerAdListener() = default;
    virtual void OnAdImpress(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) = 0;
    virtual void OnAdClick(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) = 0;
    virtual void OnAdLoaded(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) = 0;
    virtual void OnAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                                const std::string& errorMsg) = 0;
};

class KovalinthSDKAppOpenAdListener {
public:
    virtual ~KovalinthSDKAppOpenAdListener() = default;
    // Gets the unit id alone, with neither a record nor an error code, and is separate from
    // OnAppOpenAdLoadFailed; handle both to cover an ad that does not appear.
    virtual void OnAppOpenAdTimeout(const std::string& unitId) = 0;
    virtual void OnAppOpenAdShow(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) = 0;
    virtual void OnAppOpenAdClose(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) = 0;
    virtual void OnAppOpenAdClick(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) = 0;
    virtual void OnAppOpenAdLoaded(const std::string& unitId, const KovalinthSDKNS::CallbackInfo& info) = 0;
    virtual void OnAppOpenAdLoadFailed(const std::string& unitId, std::int32_t errorCode,
                                       const std::string& errorMsg) = 0;
};

// Registering this one through the ads manager also sends a request to the native side to report
// web-ad events; the other setters only store their listener.
class KovalinthSDKWebAdListener {
public:
    virtual ~KovalinthSDKWebAdListener() = default;
    virtual void OnWebAdLoaded() = 0;
    // Failures of web ads come as a message without a code, for loading and for playing alike.
    virtual void OnWebAdLoadFailed(const std::string& message) = 0;
    virtual void OnWebAdClose() = 0;
    virtual void OnWebAdPlayStart() = 0;
    virtual void OnWebAdPlayFailed(const std::string& message) = 0;
    // The reward arrives as plain text rather than as a callback record, and is passed with no
    // unit id to tell ads apart.
    virtual void OnWebAdReward(const std::string& message) = 0;
};

} // namespace sdk
