/*
 * Declares the bridge that reaches the native side through engine::StaticCalls. The overrides go
 * through three private templates, which differ in the reply they read: none, an optional text or
 * a bool. The templates add the bridge class's name, so an override supplies just the method name
 * and the arguments. Init also makes one call past them, because the activity is read from the
 * player class.
 */
#pragma once

#include "sdk/bridge/KovalinthSDKBridge.h"

#include "engine/interop/StaticCalls.h"

#include <string>
#include <utility>

namespace sdk {

// The bridge that turns each operation into a static call of the publisher's bridge class on the native
// side, boxing the arguments and reading the reply back. Nothing is cached, caught or logged.
class KovalinthSDKBridgeAndroid : public KovalinthSDKBridge {
public:
    // The publisher's bridge class on the native side.
    static constexpr const char* defaultClassName = "com.kovalinth.sdk.KovalinthSDKBridge";
    // The engine's player class on the native side; its static field "currentActivity" holds the activity
    // (a static field is read as a call of its name without arguments).
    static constexpr const char* defaultPlayerClassName = "com.coinmerge.engine.GamePlayer";
    // Has to match the field's name in the player class to the letter, since Init passes it on as
    // plain text.
    static constexpr const char* currentActivityField = "currentActivity";

    // `calls` must outlive the bridge.
    explicit KovalinthSDKBridgeAndroid(engine::StaticCalls& calls, std::string className = defaultClassName,
                                       std::string playerClassName = defaultPlayerClassName);

    // The reference is valid as long as the bridge lives.
    const std::string& ClassName() const { return className; }

    // Reads the activity first, then sends setActivity and init in that order.
    void Init(const std::string& config) override;
    void OnResume() override;
    void OnPause() override;
    void Log(const std::string& eventName, const std::optional<TextDictionary>& params) override;
    void LogThirdLevel(std::int32_t level) override;
    void LogThirdEvent(const std::string& eventName, const std::optional<TextDictionary>& params) override;
    void LogThirdEventWithCustomEvent(const std::optional<KovalinthSDKNS::CustomEvent>& event) override;
    std::optional<KovalinthSDKNS::StaticInfo> GetStaticInfo() override;
    std::optional<std::string> GetUMPParameters() override;
    bool IsPrivacyOptionsRequired() override;
    void ShowPrivacyOptionsForm() override;
    void SetDebugGeography(std::int32_t geography) override;
    void SetWebAdListener() override;
    bool IsWebAdReady() override;
    void ShowUrl() override;
    void ShowAppOpenWithTimeout(float seconds) override;
    bool HasInterstitial(const std::string& unitId) override;
    void ShowInterstitial(const std::string& unitId) override;
    bool HasReward(const std::string& unitId) override;
    void ShowReward(const std::string& unitId) override;
    void ShowOrReShowBanner(std::int32_t position) override;
    void HideBanner() override;
    void RemoveBanner() override;
    void SetBannerBackgroundColor(float red, float green, float blue, float alpha) override;
    // Raises engine::Error when a single member is of the wrong kind, so the caller does not get a
    // partial summary.
    TextDictionary GetLoadingStatusSummary() override;
    bool IsLogin() override;
    // The native reply is a text that is parsed here; it must fit a signed 64-bit integer.
    std::int64_t GetGameAccountId() override;
    std::optional<std::string> GetSessionToken() override;
    void Logout() override;
    void SignOut() override;
    void UploadRoleLogin(const std::optional<std::string>& serverId,
                         const std::optional<std::string>& serverName,
                         const std::optional<std::string>& roleId,
                         const std::optional<std::string>& roleName) override;
    void AutoLoginAsync(bool flag) override;
    void CheckLoginAsync() override;
    void LoginWithTypeAsync(KovalinthSDKNS::LoginType type) override;
    void BindWithTypeAsync(KovalinthSDKNS::LoginType type) override;
    void UnbindWithTypeAsync(KovalinthSDKNS::LoginType type) override;
    void GetUserInfoAsync() override;
    void GetBindTransferCode() override;
    void GenerateTransferCode() override;
    void BindTransferCode(const std::optional<std::string>& code) override;
    void ShareFacebookAsync(const std::optional<std::string>& link,
                            const std::optional<std::vector<std::uint8_t>>& image) override;

private:
    // Forwards the arguments as they came, so a temporary such as the event JSON can be moved on
    // instead of copied.
    template <typename... Args> void CallStatic(const char* method, Args&&... args) {
        calls.CallStatic(className, method, std::forward<Args>(args)...);
    }
    // An empty optional means an absent reply, which is not the same as an empty text; each
    // override decides what to make of the two.
    template <typename... Args>
    std::optional<std::string> CallStaticString(const char* method, Args&&... args) {
        return calls.CallStaticString(className, method, std::forward<Args>(args)...);
    }
    template <typename... Args> bool CallStaticBool(const char* method, Args&&... args) {
        return calls.CallStaticBool(className, method, std::forward<Args>(args)...);
    }

    // Not owned. A reference member cannot be rebound, so a bridge keeps to one StaticCalls for
    // its whole life.
    engine::StaticCalls& calls;
    // The class that the three templates above address.
    std::string className;
    // Used by Init alone, to read the activity.
    std::string playerClassName;
};

} // namespace sdk
