/*
 * Ties the SDK's parts to the life of one component. Awake claims the single slot and opens the
 * shared bridge and attribution helper, Start puts up the callback receiver and hands the
 * configuration to the bridge, and OnDestroy closes the shared parts again. Requests go out
 * through the shared bridge; results come back through methods such as initSuccess and
 * fetchComplete, which keep them or pass them to stored listeners. Listeners are copied before
 * most of these calls, because a listener may register a new one and so replace the function that
 * is still running.
 */
#include "sdk/base/KovalinthSDK.h"

#include "sdk/base/AttributionHelper.h"
#include "sdk/base/KovalinthSDKAd.h"
#include "sdk/base/KovalinthSDKCallback.h"
#include "sdk/base/KovalinthSDKConfig.h"
#include "sdk/base/KovalinthSDKUserPayment.h"
#include "sdk/bridge/KovalinthSDKBridgeFactory.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Strings.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/store/KeyValueStore.h"

namespace sdk {

namespace {

// Returns a reference to the pointer, so Awake and OnDestroy can set and clear it through this
// call.
KovalinthSDK*& Single() {
    static KovalinthSDK* facade = nullptr;
    return facade;
}

KovalinthSDKBridge& Bridge() {
    return KovalinthSDKBridgeFactory::instance();
}

// Maps an absent text and a blank one such as "  " to the empty text; any other text is returned
// as it is, with outer spaces kept.
std::string TextOrEmpty(const std::optional<std::string>& text) {
    return text && !engine::IsBlank(*text) ? *text : std::string();
}

} // namespace

KovalinthSDK* KovalinthSDK::instance() {
    return Single();
}

void KovalinthSDK::AddKovalinthSDKCallback(engine::GameObject& nativeObject) {
    nativeObject.AddComponent<KovalinthSDKCallback>();
}

void KovalinthSDK::Inject(engine::DiContainer& container) {
    // A store given to the constructor wins; the container is asked only when there is none. This
    // has to happen before Awake, which passes the store to the attribution helper.
    if (!store)
        store = container.TryResolve<engine::KeyValueStore>();
}

void KovalinthSDK::Awake() {
    if (Single()) {
        // The engine cannot free an object while one of its components is being set up; an inactive
        // duplicate runs nothing and is gone at the end of the frame.
        gameObject().SetActive(false);
        gameObject().world().Destroy(gameObject());
        // Leaves before the slot is touched, so the duplicate never opens anything and the first
        // facade stays the single one.
        return;
    }
    Single() = this;
    // Only a root object is marked to survive scene loads; a facade under a parent still works,
    // but ends with its scene.
    if (transform().Parent() == nullptr)
        gameObject().world().DontDestroyOnLoad(gameObject());
    else
        engine::Log::Warning("[KovalinthSDK]: \"{}\" is not a root object and will not survive scene loads",
                             gameObject().Name());
    // Opened here rather than in Start, so the bridge and the helper exist as soon as instance()
    // returns a facade that has finished waking.
    KovalinthSDKBridgeFactory::Open(engine().Interop());
    AttributionHelper::Open(store);
}

void KovalinthSDK::OnDestroy() {
    // A destroyed duplicate stops here; otherwise it would close the bridge and helper that the
    // live facade still uses.
    if (Single() != this)
        return;
    // The ads manager goes before the bridge because it holds a plain pointer to it, which would
    // dangle if the bridge were closed first.
    KovalinthSDKAd::Close();
    KovalinthSDKUserPayment::Close();
    AttributionHelper::Close();
    KovalinthSDKBridgeFactory::Close();
    Single() = nullptr;
}

void KovalinthSDK::Start() {
    try {
        Init();
    } catch (const engine::Error& error) {
        // Start is called by the frame loop, which must not stop for a missing native side.
        engine::Log::Error("[KovalinthSDK]: start-up failed: {}", error.what());
    }
}

void KovalinthSDK::Init() {
    // The receiver is put up first, so it is in place when the native side answers the start made
    // by OnConfigLoaded.
    AddCallbackReceiver();
    // Tests whether a text is set, not whether it has content: "" is passed on as the
    // configuration and the file is not read.
    if (configText) {
        OnConfigLoaded(configText);
        return;
    }
    // The text may arrive after this component is gone, so the callback holds a lifetime token and
    // drops the text once that has expired, before touching `this`.
    KovalinthSDKConfig::Load(*this, [this, alive = Lifetime()](const std::string& text) {
        if (!alive.expired())
            OnConfigLoaded(text);
    });
}

// Looks at direct children only and takes the first with the name, so an object prepared in the
// scene is reused. If none matches, a new child is created under the owner.
engine::GameObject& KovalinthSDK::FindOrCreateNativeObject(engine::GameObject& owner) {
    for (engine::Transform* child : owner.transform().Children()) {
        if (child->gameObject().Name() == nativeObjectName) {
            engine::Log::Info("find NativeInternalObject");
            return child->gameObject();
        }
    }
    engine::Log::Info("add NativeInternalObject");
    return owner.world().CreateObject(nativeObjectName, &owner.transform());
}

void KovalinthSDK::AddCallbackReceiver() {
    engine::GameObject& nativeObject = FindOrCreateNativeObject(gameObject());
    if (addCallbackComponent)
        addCallbackComponent(nativeObject);
    else
        engine::Log::Warning("[KovalinthSDK]: no callback receiver to put on \"{}\"", nativeObjectName);
}

// Init always passes a text, so the absent case arises only when other code calls this directly.
void KovalinthSDK::OnConfigLoaded(const std::optional<std::string>& text) {
    if (!text) {
        engine::Log::Info("KovalinthSDK fail to get any config from file or code");
        return;
    }
    // Escaping applies to the log line alone; the bridge gets the text unchanged.
    engine::Log::Info("config: {}", engine::EscapedForLog(*text));
    Bridge().Init(*text);
}

void KovalinthSDK::setInitSuccessDelegate(InitListener listener) {
    initSuccessDelegate = std::move(listener);
    // Needs the result as well as the flag: after an answer without a result the listener is only
    // kept, and hears of a later answer that carries one.
    if (initialized && initSuccessDelegate && initResult) {
        const InitListener call = initSuccessDelegate;
        call(*initResult);
    }
}

void KovalinthSDK::initSuccess(const std::optional<KovalinthSDKNS::InitSuccessResult>& result) {
    engine::Log::Info("SDK init success");
    // Set before the result is looked at, so pause and resume are forwarded even after an answer
    // without one.
    initialized = true;
    if (!result) {
        engine::Log::Warning(
            "KovalinthSDK: the init answer carries no result; the SDK counts as started and its "
            "init listener hears nothing");
        return;
    }
    // Kept before the listener runs, so a listener that registers another one from inside its call
    // has that one called at once. The delegate is not cleared, and a further answer with a result
    // calls it again.
    initResult = result;
    if (initSuccessDelegate) {
        const InitListener listener = initSuccessDelegate;
        listener(*result);
    }
}

void KovalinthSDK::Log(const std::string& eventName, const std::optional<TextDictionary>& params) {
    Bridge().Log(eventName, params);
}
// Passes an absent dictionary, which is not the same as an empty one.
void KovalinthSDK::Log(const std::string& eventName) {
    Log(eventName, std::nullopt);
}
void KovalinthSDK::logThirdEvent(const std::string& eventName, const std::optional<TextDictionary>& params) {
    Bridge().LogThirdEvent(eventName, params);
}
void KovalinthSDK::logThirdLevel(std::int32_t level) {
    Bridge().LogThirdLevel(level);
}
void KovalinthSDK::logThirdEventWithCustomEvent(const std::optional<KovalinthSDKNS::CustomEvent>& event) {
    Bridge().LogThirdEventWithCustomEvent(event);
}

// All four keys are sent whatever is missing. With serverId "7", no serverName, roleId "12" and a
// blank roleName, the event carries "7", "", "12" and "".
void KovalinthSDK::UploadIntoGame(const std::optional<std::string>& serverId,
                                  const std::optional<std::string>& serverName,
                                  const std::optional<std::string>& roleId,
                                  const std::optional<std::string>& roleName) {
    const TextDictionary params{{"server_id", TextOrEmpty(serverId)},
                                {"server_name", TextOrEmpty(serverName)},
                                {"role_id", TextOrEmpty(roleId)},
                                {"role_name", TextOrEmpty(roleName)}};
    Log("CLIENT_INTO_GAME", params);
}

void KovalinthSDK::UploadRoleLogin(const std::optional<std::string>& serverId,
                                   const std::optional<std::string>& serverName,
                                   const std::optional<std::string>& roleId,
                                   const std::optional<std::string>& roleName) {
    // Unlike UploadIntoGame, this leaves absent and blank values as they are and lets the bridge
    // deal with them.
    Bridge().UploadRoleLogin(serverId, serverName, roleId, roleName);
}

std::optional<KovalinthSDKNS::StaticInfo> KovalinthSDK::GetStaticInfo() {
    return Bridge().GetStaticInfo();
}
std::optional<std::string> KovalinthSDK::GetUMPParameters() {
    return Bridge().GetUMPParameters();
}
bool KovalinthSDK::IsPrivacyOptionsRequired() {
    return Bridge().IsPrivacyOptionsRequired();
}

void KovalinthSDK::ShowPrivacyOptionsForm(StateListener listener) {
    // Stored before the request, so a result that comes back during the call already finds it.
    // There is one slot: a second request replaces the listener of the first.
    showPrivacyOptionsFormDelegate = std::move(listener);
    Bridge().ShowPrivacyOptionsForm();
}

void KovalinthSDK::OnPrivacyOptionsFormResult(const KovalinthSDKNS::State& state) {
    if (showPrivacyOptionsFormDelegate) {
        const StateListener listener = showPrivacyOptionsFormDelegate;
        listener(state);
    }
}

void KovalinthSDK::SetDebugGeography(std::int32_t geography) {
    Bridge().SetDebugGeography(geography);
}

std::optional<KovalinthSDKNS::AttributionInfo> KovalinthSDK::GetAttributionInfo() {
    // Goes through the shared helper, so it needs a facade that has woken and has not been
    // destroyed.
    return AttributionHelper::instance().GetInfo();
}

void KovalinthSDK::SetAttributionInfoListener(
    std::function<void(const std::optional<KovalinthSDKNS::AttributionInfo>&)> listener) {
    AttributionHelper::instance().SetListener(std::move(listener));
}

void KovalinthSDK::getRemoteConfigAsync(OnlineConfigListener listener) {
    // Any kept result counts, a failed one too. A listener answered here is not queued, so it gets
    // this one call and no later results; an empty listener is ignored.
    if (onlineConfig) {
        if (listener)
            listener(*onlineConfig);
        return;
    }
    // Entries are never removed: a listener queued before the first result is called again for
    // each later one.
    onlineConfigWaiters.push_back(std::move(listener));
}

std::optional<std::vector<OnlineParamPair>> KovalinthSDK::getRemoteConfigSync() const {
    if (onlineConfig && onlineConfig->isSuccess)
        return onlineConfig->data;
    return std::nullopt;
}

void KovalinthSDK::fetchComplete(const OnlineConfigResult& result) {
    // Kept before the waiters run, so one that calls getRemoteConfigAsync again is answered at
    // once from this value and the list does not grow during the loop.
    onlineConfig = result;
    // by index and on a copy of the result: a waiter may ask again or a new result may arrive meanwhile
    const OnlineConfigResult delivered = result;
    for (size_t i = 0; i < onlineConfigWaiters.size(); ++i) {
        const OnlineConfigListener waiter = onlineConfigWaiters[i];
        // An empty function can be in the list, since queueing does not check for it, and calling
        // one would throw std::bad_function_call.
        if (waiter)
            waiter(delivered);
    }
}

void KovalinthSDK::shareFacebook(const std::optional<std::string>& link,
                                 const std::optional<std::vector<std::uint8_t>>& image,
                                 std::function<void(const std::string&)> onSuccess, StateListener onFail) {
    // Both slots are overwritten by each share, even with empty functions, so a listener from an
    // earlier share cannot receive this one's outcome.
    shareSuccessDelegate = std::move(onSuccess);
    shareFailDelegate = std::move(onFail);
    Bridge().ShareFacebookAsync(link, image);
}

void KovalinthSDK::shareFacebookAsyncSuccess() {
    if (shareSuccessDelegate) {
        const auto listener = shareSuccessDelegate;
        listener("success");
    }
}

void KovalinthSDK::shareFacebookAsyncFail(const KovalinthSDKNS::State& state) {
    if (shareFailDelegate) {
        const StateListener listener = shareFailDelegate;
        listener(state);
    }
}

// Before the init answer both signals are dropped, not saved up. If the app is paused before the
// answer and resumed after it, the bridge gets OnResume alone.
void KovalinthSDK::OnApplicationPause(bool paused) {
    if (!initialized)
        return;
    if (paused)
        Bridge().OnPause();
    else
        Bridge().OnResume();
}

} // namespace sdk
