#pragma once

#include "sdk/bean/AttributionInfo.h"
#include "sdk/bean/CustomEvent.h"
#include "sdk/bean/InitSuccessResult.h"
#include "sdk/bean/OnlineConfigResult.h"
#include "sdk/bean/State.h"
#include "sdk/bean/StaticInfo.h"
#include "sdk/bean/TextDictionary.h"

#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace sdk {

// The publisher SDK's entry point: a component that lives for the whole run. When its scene starts it puts
// the callback receiver on its child "NativeInternalObject" and starts the native side with the
// configuration text; afterwards it forwards events, consent, share, pause and resume to the native side
// and keeps what comes back. Only one exists: a second one is deactivated at once and destroyed. Main
// thread only.
class KovalinthSDK : public engine::Component {
public:
    static constexpr const char* SDK_VERSION = "V0.0.59";
    static constexpr const char* nativeObjectName = "NativeInternalObject";

    using InitListener = std::function<void(const KovalinthSDKNS::InitSuccessResult&)>;
    using StateListener = std::function<void(const KovalinthSDKNS::State&)>;
    using OnlineConfigListener = std::function<void(const OnlineConfigResult&)>;

    // The single live facade, or nullptr before the first one is made and after it is destroyed.
    static KovalinthSDK* instance();
    // The receiver hook's default: adds a KovalinthSDKCallback to the object.
    static void AddKovalinthSDKCallback(engine::GameObject& nativeObject);

    // `store` is the game's key-value store, kept for the attribution fallback; it may also arrive by
    // injection (a bound engine::KeyValueStore) before the object is first active.
    explicit KovalinthSDK(engine::KeyValueStore* store = nullptr) : store(store) {}

    // Used instead of the streaming-assets file when set, even when empty. Read when the scene starts.
    std::optional<std::string> configText;
    // Puts the callback receiver on the "NativeInternalObject" child at start-up; adds a
    // KovalinthSDKCallback unless replaced.
    std::function<void(engine::GameObject& nativeObject)> addCallbackComponent = AddKovalinthSDKCallback;

    void Inject(engine::DiContainer& container) override;

    // Start-up: the receiver, then the configuration, then the native side's start. Run when the scene
    // starts.
    void Init();
    engine::GameObject& FindOrCreateNativeObject(engine::GameObject& owner);
    void AddCallbackReceiver();
    // Starts the native side with the text; an absent text is logged and nothing starts.
    void OnConfigLoaded(const std::optional<std::string>& text);

    // The one init listener; called at once when the init result has arrived already.
    void setInitSuccessDelegate(InitListener listener);
    // From the receiver: keeps the result, counts the SDK as started whatever it says, tells the listener.
    void initSuccess(const std::optional<KovalinthSDKNS::InitSuccessResult>& result);
    bool IsInitialized() const { return initialized; }

    void Log(const std::string& eventName, const std::optional<TextDictionary>& params);
    // Sends the params as JSON null.
    void Log(const std::string& eventName);
    void logThirdEvent(const std::string& eventName, const std::optional<TextDictionary>& params);
    void logThirdLevel(std::int32_t level);
    void logThirdEventWithCustomEvent(const std::optional<KovalinthSDKNS::CustomEvent>& event);
    // "CLIENT_INTO_GAME" with "server_id", "server_name", "role_id", "role_name"; a blank value is sent
    // empty.
    void UploadIntoGame(const std::optional<std::string>& serverId,
                        const std::optional<std::string>& serverName,
                        const std::optional<std::string>& roleId, const std::optional<std::string>& roleName);
    void UploadRoleLogin(const std::optional<std::string>& serverId,
                         const std::optional<std::string>& serverName,
                         const std::optional<std::string>& roleId,
                         const std::optional<std::string>& roleName);
    std::optional<KovalinthSDKNS::StaticInfo> GetStaticInfo();
    std::optional<std::string> GetUMPParameters();
    bool IsPrivacyOptionsRequired();
    // Keeps the listener, then asks for the form; the result comes back through OnPrivacyOptionsFormResult.
    void ShowPrivacyOptionsForm(StateListener listener);
    void OnPrivacyOptionsFormResult(const KovalinthSDKNS::State& state);
    void SetDebugGeography(std::int32_t geography);
    std::optional<KovalinthSDKNS::AttributionInfo> GetAttributionInfo();
    void SetAttributionInfoListener(
        std::function<void(const std::optional<KovalinthSDKNS::AttributionInfo>&)> listener);

    // Called at once with the last remote configuration, or with each one to come when none arrived yet.
    void getRemoteConfigAsync(OnlineConfigListener listener);
    // The pairs of the last remote configuration when it succeeded; nothing otherwise.
    std::optional<std::vector<OnlineParamPair>> getRemoteConfigSync() const;
    // From the receiver: keeps the result and calls every waiter with it, in the order they asked.
    void fetchComplete(const OnlineConfigResult& result);

    // Keeps both listeners, then asks the native side to share the link or the image.
    void shareFacebook(const std::optional<std::string>& link,
                       const std::optional<std::vector<std::uint8_t>>& image,
                       std::function<void(const std::string&)> onSuccess, StateListener onFail);
    // From the receiver: the success listener gets "success".
    void shareFacebookAsyncSuccess();
    void shareFacebookAsyncFail(const KovalinthSDKNS::State& state);

    // The engine calls this when the app is paused or resumed; forwarded only once the SDK has started.
    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::KeyValueStore* store;
    bool initialized = false;
    InitListener initSuccessDelegate;
    std::optional<KovalinthSDKNS::InitSuccessResult> initResult;
    StateListener showPrivacyOptionsFormDelegate;
    std::optional<OnlineConfigResult> onlineConfig;
    std::vector<OnlineConfigListener> onlineConfigWaiters;
    std::function<void(const std::string&)> shareSuccessDelegate;
    StateListener shareFailDelegate;
};

} // namespace sdk
