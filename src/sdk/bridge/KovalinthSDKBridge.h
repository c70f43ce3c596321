#pragma once

#include "sdk/bean/CustomEvent.h"
#include "sdk/bean/LoginType.h"
#include "sdk/bean/StaticInfo.h"
#include "sdk/bean/TextDictionary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// Every request of the game to the publisher's native SDK. Synchronous and one-way: asynchronous
// operations are answered later by messages to "NativeInternalObject", never through this interface.
// Errors of the native side reach the caller as engine::Error.
class KovalinthSDKBridge {
public:
    virtual ~KovalinthSDKBridge() = default;

    // Hands the current activity to the native side, then the configuration text; answered by sdkInitSuccess.
    virtual void Init(const std::string& config) = 0;
    virtual void OnResume() = 0;
    virtual void OnPause() = 0;
    // Absent params are sent as JSON null.
    virtual void Log(const std::string& eventName, const std::optional<TextDictionary>& params) = 0;
    virtual void LogThirdLevel(std::int32_t level) = 0;
    virtual void LogThirdEvent(const std::string& eventName, const std::optional<TextDictionary>& params) = 0;
    // No call at all when the event is absent.
    virtual void LogThirdEventWithCustomEvent(const std::optional<KovalinthSDKNS::CustomEvent>& event) = 0;
    // Nothing for an absent or empty reply.
    virtual std::optional<KovalinthSDKNS::StaticInfo> GetStaticInfo() = 0;
    virtual std::optional<std::string> GetUMPParameters() = 0;
    virtual bool IsPrivacyOptionsRequired() = 0;
    virtual void ShowPrivacyOptionsForm() = 0;
    virtual void SetDebugGeography(std::int32_t geography) = 0;
    virtual void SetWebAdListener() = 0;
    virtual bool IsWebAdReady() = 0;
    virtual void ShowUrl() = 0;
    // `seconds` (real time) the native side may wait for the ad to load.
    virtual void ShowAppOpenWithTimeout(float seconds) = 0;
    virtual bool HasInterstitial(const std::string& unitId) = 0;
    virtual void ShowInterstitial(const std::string& unitId) = 0;
    virtual bool HasReward(const std::string& unitId) = 0;
    virtual void ShowReward(const std::string& unitId) = 0;
    // `position` is a `BannerPosition` code.
    virtual void ShowOrReShowBanner(std::int32_t position) = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual void SetBannerBackgroundColor(float red, float green, float blue, float alpha) = 0;
    // The reply's members in reply order; a reply that is not an object of texts or nulls raises.
    virtual TextDictionary GetLoadingStatusSummary() = 0;
    virtual bool IsLogin() = 0;
    // A reply that is absent or not a decimal integer raises.
    virtual std::int64_t GetGameAccountId() = 0;
    virtual std::optional<std::string> GetSessionToken() = 0;
    virtual void Logout() = 0;
    virtual void SignOut() = 0;
    virtual void UploadRoleLogin(const std::optional<std::string>& serverId,
                                 const std::optional<std::string>& serverName,
                                 const std::optional<std::string>& roleId,
                                 const std::optional<std::string>& roleName) = 0;
    virtual void AutoLoginAsync(bool flag) = 0;
    virtual void CheckLoginAsync() = 0;
    virtual void LoginWithTypeAsync(KovalinthSDKNS::LoginType type) = 0;
    virtual void BindWithTypeAsync(KovalinthSDKNS::LoginType type) = 0;
    virtual void UnbindWithTypeAsync(KovalinthSDKNS::LoginType type) = 0;
    virtual void GetUserInfoAsync() = 0;
    virtual void GetBindTransferCode() = 0;
    virtual void GenerateTransferCode() = 0;
    virtual void BindTransferCode(const std::optional<std::string>& code) = 0;
    // Callers pass a link with no image or an image with no link.
    virtual void ShareFacebookAsync(const std::optional<std::string>& link,
                                    const std::optional<std::vector<std::uint8_t>>& image) = 0;
};

} // namespace sdk
