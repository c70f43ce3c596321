// Every message of the native side with any payload: the first byte picks the method, the rest is the
// payload. The receiver sits on a started facade with the game's ad provider and a listener for every
// answer, so each parsed record is also handed on.
#include "game/managers/ads/KovalinthAds.h"
#include "sdk/base/AttributionHelper.h"
#include "sdk/base/KovalinthSDK.h"
#include "sdk/base/KovalinthSDKAd.h"
#include "sdk/base/KovalinthSDKUserPayment.h"
#include "sdk/bridge/KovalinthSDKBridgeAndroid.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"
#include "engine/store/KeyValueStore.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// The position in this table decides which first byte selects a method, so inserting, removing or
// reordering entries changes what existing fuzz inputs exercise. Appending also changes the
// mapping for bytes at or above the old length, because the index is taken modulo the size.
constexpr std::array methods{"onRewardedVideoAdPlayStart",
                             "onRewardedVideoAdPlayFail",
                             "onRewardedVideoAdPlayClosed",
                             "onRewardedVideoAdPlayClicked",
                             "onRewardedVideoAdLoaded",
                             "onRewardedVideoAdLoadFailed",
                             "onReward",
                             "onInterstitialAdShow",
                             "onInterstitialAdClose",
                             "onInterstitialAdClick",
                             "onInterstitialAdLoaded",
                             "onInterstitialAdLoadFailed",
                             "onInterstitialAdPlayFail",
                             "onAdImpress",
                             "onAdClick",
                             "onAdLoaded",
                             "onAdLoadFailed",
                             "onAppOpenAdTimeout",
                             "onAppOpenAdShow",
                             "onAppOpenAdClose",
                             "onAppOpenAdClick",
                             "onAppOpenAdLoaded",
                             "onAppOpenAdLoadFailed",
                             "onAppOpenAdPlayFail",
                             "onWebAdLoaded",
                             "onWebAdLoadFailed",
                             "onWebAdClose",
                             "onWebAdPlayStart",
                             "onWebAdPlayFailed",
                             "onWebAdReward",
                             "onAdActive",
                             "sdkInitSuccess",
                             "onlineConfigComplete",
                             "onShowPrivacyOptionsForm",
                             "setAttributionInfo",
                             "shareFacebookAsyncSuccess",
                             "shareFacebookAsyncFail",
                             "autoLoginSuccess",
                             "autoLoginFail",
                             "checkLoginSuccess",
                             "checkLoginFail",
                             "loginWithTypeAsyncSuccess",
                             "loginWithTypeAsyncFail",
                             "bindWithTypeAsyncSuccess",
                             "bindWithTypeAsyncFail",
                             "unbindWithTypeAsyncSuccess",
                             "unbindWithTypeAsyncFail",
                             "getUserInfoAsyncSuccess",
                             "getUserInfoAsyncFail",
                             "getBindTransferCodeSuccess",
                             "getBindTransferCodeFail",
                             "generateTransferCodeSuccess",
                             "generateTransferCodeFail",
                             "bindTransferCodeSuccess",
                             "bindTransferCodeFail",
                             "onSignOutSuccess",
                             "onSignOutFailed"};

// Answers every static call with null.
class SilentClass : public engine::StaticClass {
public:
    // The method name and arguments are ignored, which lets one object stand behind both class
    // names that the harness registers.
    engine::InteropValue CallStatic(const std::string&, std::span<const engine::InteropValue>) override {
        return {};
    }
};

// Builds a listener that writes the received record back to JSON and drops the text, so the fields
// filled from a fuzzed payload are also read. An empty optional is accepted and does nothing.
template <class Record> sdk::KovalinthSDKUserPayment::Action<Record> Reads() {
    return [](const std::optional<Record>& record) {
        if (record)
            (void)engine::JsonUtility::ToJson(*record);
    };
}

// Holds the running engine and the listeners for the whole process. The constructor's order
// matters: static classes first, then the facade and one frame, then the ad provider and the
// account listeners.
struct Harness {
    Harness() {
        spdlog::set_level(spdlog::level::off);
        auto silent = std::make_shared<SilentClass>();
        // Registered before the facade is created and stepped, so a static call made while it
        // starts already has a class to answer it.
        engine.Interop().Register(sdk::KovalinthSDKBridgeAndroid::defaultClassName, silent);
        engine.Interop().Register(sdk::KovalinthSDKBridgeAndroid::defaultPlayerClassName, silent);
        // The facade gets a plain pointer, while the harness keeps ownership of the store.
        auto& facade =
            engine.world().CreateObject("KovalinthSDK").AddComponent<sdk::KovalinthSDK>(store.get());
        // Set before the first Step, so the text is in place when that frame runs.
        facade.configText = "config";
        engine.Step(frame);
        ads = game::KovalinthAds::Create();
        ads->ShowRewarded([] {}, [] {}, "");
        facade.ShowPrivacyOptionsForm([](const KovalinthSDKNS::State&) {});
        facade.getRemoteConfigAsync([](const sdk::OnlineConfigResult&) {});
        facade.SetAttributionInfoListener([](const std::optional<KovalinthSDKNS::AttributionInfo>&) {});
        sdk::KovalinthSDKAd::instance().SetAdActiveHandler([](const std::string&) {});
        auto& account = sdk::KovalinthSDKUserPayment::instance();
        // These requests are made once, before any input is delivered. Each passes one listener
        // for the success record and another for the failure State, so payloads of both kinds can
        // reach a reader.
        account.SignOut(Reads<KovalinthSDKNS::SignOutResult>(), Reads<KovalinthSDKNS::State>());
        account.AutoLoginAsync(true, Reads<KovalinthSDKNS::AutoLoginResult>(),
                               Reads<KovalinthSDKNS::State>());
        account.CheckLoginAsync(Reads<KovalinthSDKNS::CheckLoginResult>(), Reads<KovalinthSDKNS::State>());
        account.LoginWithTypeAsync(KovalinthSDKNS::LoginType::DEVICE, Reads<KovalinthSDKNS::LoginResult>(),
                                   Reads<KovalinthSDKNS::State>());
        account.GetUserInfoAsync(Reads<KovalinthSDKNS::UserInfoResult>(), Reads<KovalinthSDKNS::State>());
        account.GenerateTransferCode(Reads<KovalinthSDKNS::GenerateTransferCodeResult>(),
                                     Reads<KovalinthSDKNS::State>());
    }

    static constexpr float frame = 1.0f / 60.0f;
    // SQLite's in-memory name keeps the data off the disk. The store is declared before the engine
    // because members are destroyed in reverse order, so it outlives the facade that holds its
    // pointer.
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::Open(":memory:");
    engine::Engine engine;
    std::shared_ptr<game::KovalinthAds> ads;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and kept for all later ones, which spares each input the start-up
    // cost. State left by one input therefore remains for the next, and a failure may depend on
    // the inputs that came before it.
    static Harness harness;
    // The method choice reads data[0], so at least one byte is needed.
    if (size == 0)
        return 0;
    // The remainder makes every byte value a valid index. With the 57 names above, byte 6 and byte
    // 63 both select onReward.
    const char* method = methods[data[0] % methods.size()];
    // Built from a pointer and a length, so zero bytes inside the payload are kept. A one-byte
    // input gives an empty payload.
    const std::string payload(reinterpret_cast<const char*>(data) + 1, size - 1);
    harness.engine.SendMessage("NativeInternalObject", method, payload);
    // delivery, then the queued answers
    harness.engine.Step(Harness::frame);
    // Without this second frame, answers queued during delivery would run only while the next
    // input is processed, and a failure would be blamed on the wrong input.
    harness.engine.Step(Harness::frame);
    // No exception is caught in this function, so one that escapes the engine ends the run as a
    // crash. Returning 0 tells libFuzzer that the input may join the corpus.
    return 0;
}
