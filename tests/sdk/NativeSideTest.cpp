#include "native/NativeSide.h"
#include "native/AdOverlay.h"
#include "native/GoogleUMPHelper.h"

#include "sdk/bean/AccountResults.h"
#include "sdk/bean/AdCallbackInfo.h"
#include "sdk/bean/AttributionInfo.h"
#include "sdk/bean/InitSuccessResult.h"
#include "sdk/bean/OnlineConfigResult.h"
#include "sdk/bean/State.h"
#include "sdk/bridge/KovalinthSDKBridgeAndroid.h"

#include "SdkTestSupport.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

using namespace KovalinthSDKNS;
using engine::JsonUtility::FromJson;
using sdk::KovalinthSDKBridgeAndroid;
using sdktest::MessageRecorder;
using sdktest::RunUntil;
using ::testing::ElementsAre;

namespace {

constexpr const char* fast = "initDelay=0;onlineConfigDelay=0;attributionDelay=0;loadDelay=0;retryDelay=60;"
                             "responseDelay=0;adSeconds=0";

// The game's view of the substitute: the bridge on the engine's static calls, and what arrives on
// "NativeInternalObject".
class NativeSideTest : public ::testing::Test {
protected:
    NativeSideTest() { native::NativeSide::Install(engine); }

    // Starts the native side and waits for its answer.
    void Start(const std::string& config) {
        bridge.Init(config);
        ASSERT_TRUE(Arrived("sdkInitSuccess"));
    }
    bool Arrived(const std::string& method, size_t count = 1) {
        return RunUntil(engine, [&] { return Count(method) >= count; });
    }
    size_t Count(const std::string& method) const {
        auto methods = recorder.Methods();
        return static_cast<size_t>(std::count(methods.begin(), methods.end(), method));
    }
    // The messages of `methods` in arrival order.
    std::vector<std::string> Only(std::initializer_list<std::string> methods) const {
        std::vector<std::string> picked;
        for (const std::string& method : recorder.Methods())
            if (std::find(methods.begin(), methods.end(), method) != methods.end())
                picked.push_back(method);
        return picked;
    }
    std::string Last(const std::string& method) const {
        for (auto it = recorder.received.rbegin(); it != recorder.received.rend(); ++it)
            if (it->method == method)
                return it->payload;
        return "<none>";
    }
    // Sends a request and waits for one of its two answers; the name of the one that came.
    std::string Ask(const std::function<void()>& request, const std::string& success,
                    const std::string& fail) {
        const size_t before = Count(success) + Count(fail);
        request();
        if (!RunUntil(engine, [&] { return Count(success) + Count(fail) > before; }))
            return "<no answer>";
        engine.RunFrames(3);
        EXPECT_EQ(Count(success) + Count(fail), before + 1) << "exactly one answer";
        return recorder.received.back().method;
    }

    engine::Engine engine;
    MessageRecorder& recorder =
        engine.world().CreateObject("NativeInternalObject").AddComponent<MessageRecorder>();
    KovalinthSDKBridgeAndroid bridge{engine.Interop()};
};

// A consent listener handed to the native side: records its calls and the threads they came on.
class ConsentListener : public engine::InteropObject {
public:
    engine::InteropValue Invoke(const std::string& method,
                                std::span<const engine::InteropValue> args) override {
        std::lock_guard lock(mutex);
        calls.push_back(method + (args.empty() ? "" : " " + std::to_string(args[0].AsInt())));
        threads.push_back(std::this_thread::get_id());
        return {};
    }
    std::vector<std::string> Calls() {
        std::lock_guard lock(mutex);
        return calls;
    }

    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
};

} // namespace

TEST(NativeSideNames, TheGameSideAndTheNativeSideUseTheSameClassNames) {
    EXPECT_STREQ(native::NativeSide::bridgeClassName, KovalinthSDKBridgeAndroid::defaultClassName);
    EXPECT_STREQ(native::NativeSide::playerClassName, KovalinthSDKBridgeAndroid::defaultPlayerClassName);
}

TEST_F(NativeSideTest, AfterInitItAnswersThenSendsTheRemoteConfigurationAndTheAttributionUnasked) {
    Start(std::string(fast) + ";remote.interval=60;remote.mode=fast");
    std::optional<InitSuccessResult> init = InitSuccessResult::FromJson(recorder.PayloadOf("sdkInitSuccess"));
    ASSERT_TRUE(init);
    EXPECT_TRUE(init->isSuccess);

    ASSERT_TRUE(Arrived("onlineConfigComplete"));
    std::optional<sdk::OnlineConfigResult> config =
        FromJson<sdk::OnlineConfigResult>(recorder.PayloadOf("onlineConfigComplete"));
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->isSuccess);
    ASSERT_EQ(config->data.size(), 2u);
    EXPECT_EQ(config->data[0].key, "interval");
    EXPECT_EQ(config->data[1].value, "fast");

    ASSERT_TRUE(Arrived("setAttributionInfo"));
    std::optional<AttributionInfo> attribution =
        AttributionInfo::FromJson(recorder.PayloadOf("setAttributionInfo"));
    ASSERT_TRUE(attribution);
    EXPECT_EQ(attribution->network, "Organic");
    EXPECT_FALSE(attribution->attrid.empty());
}

TEST_F(NativeSideTest, InitWithoutTheActivityFirstIsAFailedStart) {
    engine.Interop().CallStatic(native::NativeSide::bridgeClassName, "init", fast);
    ASSERT_TRUE(Arrived("sdkInitSuccess"));
    EXPECT_FALSE(InitSuccessResult::FromJson(recorder.PayloadOf("sdkInitSuccess"))->isSuccess);
}

TEST_F(NativeSideTest, ASimulatedInitFailureLoadsNoAdsAndReportsAFailedConfiguration) {
    Start(std::string(fast) + ";initSuccess=false");
    EXPECT_FALSE(InitSuccessResult::FromJson(recorder.PayloadOf("sdkInitSuccess"))->isSuccess);
    ASSERT_TRUE(Arrived("onlineConfigComplete"));
    EXPECT_FALSE(FromJson<sdk::OnlineConfigResult>(recorder.PayloadOf("onlineConfigComplete"))->isSuccess);
    engine.RunFrames(5);
    EXPECT_FALSE(bridge.HasReward(""));
    EXPECT_FALSE(recorder.Has("setAttributionInfo"));
    EXPECT_EQ(Ask([&] { bridge.AutoLoginAsync(true); }, "autoLoginSuccess", "autoLoginFail"),
              "autoLoginFail");
    EXPECT_EQ(FromJson<State>(Last("autoLoginFail"))->code, 1);
}

TEST_F(NativeSideTest, WithItsDefaultsARewardedVideoFillsAndGrantsItsRewardBetweenStartAndClose) {
    Start("adSeconds=0.1");
    EXPECT_FALSE(bridge.HasReward("")) << "the load takes a moment";
    ASSERT_TRUE(Arrived("onRewardedVideoAdLoaded"));
    EXPECT_TRUE(bridge.HasReward(""));

    bridge.ShowReward("any");
    ASSERT_TRUE(Arrived("onRewardedVideoAdPlayClosed"));
    EXPECT_THAT(Only({"onRewardedVideoAdPlayStart", "onReward", "onRewardedVideoAdPlayClosed"}),
                ElementsAre("onRewardedVideoAdPlayStart", "onReward", "onRewardedVideoAdPlayClosed"));
    std::optional<SimpleAdCallbackInfo> reward =
        FromJson<SimpleAdCallbackInfo>(recorder.PayloadOf("onReward"));
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->unitId, "any");
    EXPECT_GT(reward->callbackInfo.revenue, 0.0);
}

TEST_F(NativeSideTest, TheOverlayShowsTheAdWithItsCountdownUntilItCloses) {
    Start(std::string(fast) + ";adSeconds=0.6");
    ASSERT_TRUE(Arrived("onRewardedVideoAdLoaded"));
    EXPECT_EQ(native::AdOverlay::Find(engine), nullptr);
    bridge.ShowReward("any");
    ASSERT_TRUE(RunUntil(engine, [&] {
        native::AdOverlay* overlay = native::AdOverlay::Find(engine);
        return overlay && overlay->State().Visible();
    }));
    const native::AdOverlayState& state = native::AdOverlay::Find(engine)->State();
    EXPECT_EQ(state.Title(), "Rewarded video");
    EXPECT_EQ(state.SecondsLeft(), 1);
    EXPECT_FALSE(recorder.Has("onReward"));
    ASSERT_TRUE(RunUntil(engine, [&] { return !state.Visible(); }));
    EXPECT_TRUE(recorder.Has("onReward"));
    ASSERT_TRUE(Arrived("onRewardedVideoAdLoaded", 2)) << "the next video loads after the close";
}

TEST_F(NativeSideTest, AShowWithoutALoadedAdFailsThroughItsKindsCallback) {
    bridge.ShowReward("any");
    bridge.ShowInterstitial("inter");
    bridge.ShowUrl();
    bridge.ShowAppOpenWithTimeout(1.0f);
    ASSERT_TRUE(Arrived("onAppOpenAdPlayFail"));
    std::optional<SimpleAdCallbackFailInfo> rewarded =
        FromJson<SimpleAdCallbackFailInfo>(recorder.PayloadOf("onRewardedVideoAdPlayFail"));
    ASSERT_TRUE(rewarded);
    EXPECT_EQ(rewarded->unitId, "any");
    EXPECT_EQ(rewarded->code, "3");
    std::optional<KovalinthAdFailedInfo> interstitial =
        FromJson<KovalinthAdFailedInfo>(recorder.PayloadOf("onInterstitialAdPlayFail"));
    ASSERT_TRUE(interstitial);
    EXPECT_EQ(interstitial->errorCode, 3);
    EXPECT_EQ(recorder.PayloadOf("onWebAdPlayFailed"), "no ad is loaded");
}

TEST_F(NativeSideTest, ConfiguredFailuresAndAZeroFillRateAreSimulated) {
    Start(std::string(fast) + ";fail=showReward, showInterstitial");
    ASSERT_TRUE(Arrived("onRewardedVideoAdLoaded"));
    bridge.ShowReward("any");
    ASSERT_TRUE(Arrived("onRewardedVideoAdPlayFail"));
    EXPECT_EQ(FromJson<SimpleAdCallbackFailInfo>(recorder.PayloadOf("onRewardedVideoAdPlayFail"))->code, "1");
    EXPECT_TRUE(bridge.HasReward("")) << "the loaded video stays";
    ASSERT_TRUE(Arrived("onInterstitialAdLoaded"));
    bridge.ShowInterstitial("");
    ASSERT_TRUE(Arrived("onInterstitialAdPlayFail"));
}

TEST_F(NativeSideTest, AZeroFillRateFailsEveryLoad) {
    Start(std::string(fast) + ";fillRate=0");
    ASSERT_TRUE(Arrived("onRewardedVideoAdLoadFailed"));
    std::optional<KovalinthAdFailedInfo> failed =
        FromJson<KovalinthAdFailedInfo>(recorder.PayloadOf("onRewardedVideoAdLoadFailed"));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->errorCode, 3);
    EXPECT_FALSE(bridge.HasReward(""));
    EXPECT_FALSE(recorder.Has("onRewardedVideoAdLoaded"));
}

TEST_F(NativeSideTest, InterstitialsShowAndClose) {
    Start(fast);
    ASSERT_TRUE(Arrived("onInterstitialAdLoaded"));
    EXPECT_TRUE(bridge.HasInterstitial(""));
    bridge.ShowInterstitial("");
    ASSERT_TRUE(Arrived("onInterstitialAdClose"));
    EXPECT_THAT(Only({"onInterstitialAdShow", "onInterstitialAdClose"}),
                ElementsAre("onInterstitialAdShow", "onInterstitialAdClose"));
    EXPECT_EQ(FromJson<SimpleAdCallbackInfo>(recorder.PayloadOf("onInterstitialAdShow"))->unitId,
              "interstitial");
}

TEST_F(NativeSideTest, AnAppOpenAdShowsWhenItLoadsInTimeAndTimesOutOtherwise) {
    Start(std::string(fast) + ";loadDelay=0.2");
    bridge.ShowAppOpenWithTimeout(30.0f);
    ASSERT_TRUE(Arrived("onAppOpenAdClose"));
    EXPECT_THAT(Only({"onAppOpenAdLoaded", "onAppOpenAdShow", "onAppOpenAdClose", "onAppOpenAdTimeout"}),
                ElementsAre("onAppOpenAdLoaded", "onAppOpenAdShow", "onAppOpenAdClose"));
}

TEST_F(NativeSideTest, AnAppOpenAdThatCannotLoadInTimeTimesOut) {
    Start(std::string(fast) + ";loadDelay=30");
    bridge.ShowAppOpenWithTimeout(0.0f);
    ASSERT_TRUE(Arrived("onAppOpenAdTimeout"));
    EXPECT_EQ(FromJson<SimpleAdCallbackInfo>(recorder.PayloadOf("onAppOpenAdTimeout"))->unitId, "app_open");
    EXPECT_FALSE(recorder.Has("onAppOpenAdShow"));
}

TEST_F(NativeSideTest, ABannerLoadsWhenAskedForAndMakesAnImpressionEachTimeItIsShown) {
    Start(fast);
    bridge.ShowOrReShowBanner(1);
    ASSERT_TRUE(Arrived("onAdImpress"));
    EXPECT_THAT(Only({"onAdLoaded", "onAdImpress"}), ElementsAre("onAdLoaded", "onAdImpress"));
    bridge.HideBanner();
    bridge.ShowOrReShowBanner(3);
    ASSERT_TRUE(Arrived("onAdImpress", 2));
    EXPECT_EQ(Count("onAdLoaded"), 1u);
    EXPECT_THROW(bridge.ShowOrReShowBanner(7), engine::Error);
}

TEST_F(NativeSideTest, AWebAdLoadsOnceListenedForAndPlaysWithItsReward) {
    Start(fast);
    EXPECT_FALSE(bridge.IsWebAdReady());
    bridge.SetWebAdListener();
    ASSERT_TRUE(Arrived("onWebAdLoaded"));
    EXPECT_EQ(recorder.PayloadOf("onWebAdLoaded"), "");
    EXPECT_TRUE(bridge.IsWebAdReady());
    bridge.ShowUrl();
    ASSERT_TRUE(Arrived("onWebAdClose"));
    EXPECT_THAT(Only({"onWebAdPlayStart", "onWebAdReward", "onWebAdClose"}),
                ElementsAre("onWebAdPlayStart", "onWebAdReward", "onWebAdClose"));
}

TEST_F(NativeSideTest, TheLoadingStatusSummaryIsAnObjectOfTexts) {
    Start(fast);
    ASSERT_TRUE(Arrived("onRewardedVideoAdLoaded"));
    sdk::TextDictionary summary = bridge.GetLoadingStatusSummary();
    ASSERT_EQ(summary.size(), 5u);
    EXPECT_EQ(summary[0], (std::pair<std::string, std::optional<std::string>>{"rewarded", "loaded"}));
    EXPECT_EQ(summary[3].first, "banner");
}

TEST_F(NativeSideTest, EveryAccountRequestIsAnsweredByExactlyOneOfItsCallbacks) {
    Start(fast);
    EXPECT_FALSE(bridge.IsLogin());
    EXPECT_EQ(bridge.GetGameAccountId(), 0);
    EXPECT_EQ(Ask([&] { bridge.CheckLoginAsync(); }, "checkLoginSuccess", "checkLoginFail"),
              "checkLoginFail");
    EXPECT_EQ(FromJson<State>(Last("checkLoginFail"))->code, 2);

    ASSERT_EQ(Ask([&] { bridge.AutoLoginAsync(true); }, "autoLoginSuccess", "autoLoginFail"),
              "autoLoginSuccess");
    std::optional<AutoLoginResult> login = FromJson<AutoLoginResult>(Last("autoLoginSuccess"));
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->isNew);
    EXPECT_EQ(login->loginType, "DEVICE");
    EXPECT_TRUE(bridge.IsLogin());
    EXPECT_EQ(bridge.GetGameAccountId(), login->gameAccountId);
    EXPECT_EQ(bridge.GetSessionToken()->size(), 32u);

    EXPECT_EQ(Ask([&] { bridge.CheckLoginAsync(); }, "checkLoginSuccess", "checkLoginFail"),
              "checkLoginSuccess");
    ASSERT_EQ(Ask([&] { bridge.LoginWithTypeAsync(LoginType::GOOGLE_PLAY); }, "loginWithTypeAsyncSuccess",
                  "loginWithTypeAsyncFail"),
              "loginWithTypeAsyncSuccess");
    EXPECT_EQ(FromJson<LoginResult>(Last("loginWithTypeAsyncSuccess"))->loginType, "GOOGLE_PLAY");

    ASSERT_EQ(Ask([&] { bridge.BindWithTypeAsync(LoginType::FACEBOOK); }, "bindWithTypeAsyncSuccess",
                  "bindWithTypeAsyncFail"),
              "bindWithTypeAsyncSuccess");
    std::optional<UserInfoResult> info = FromJson<UserInfoResult>(Last("bindWithTypeAsyncSuccess"));
    ASSERT_TRUE(info);
    ASSERT_EQ(info->loginInfo.size(), 4u);
    EXPECT_EQ(info->loginInfo[1].platform, "FACEBOOK");
    EXPECT_TRUE(info->loginInfo[1].hasLinked);
    EXPECT_FALSE(info->loginInfo[1].uniqeId.empty());
    EXPECT_FALSE(info->loginInfo[3].hasLinked);

    EXPECT_EQ(Ask([&] { bridge.UnbindWithTypeAsync(LoginType::GAME_CENTER); }, "unbindWithTypeAsyncSuccess",
                  "unbindWithTypeAsyncFail"),
              "unbindWithTypeAsyncFail");
    EXPECT_EQ(Ask([&] { bridge.UnbindWithTypeAsync(LoginType::FACEBOOK); }, "unbindWithTypeAsyncSuccess",
                  "unbindWithTypeAsyncFail"),
              "unbindWithTypeAsyncSuccess");
    EXPECT_EQ(Ask([&] { bridge.GetUserInfoAsync(); }, "getUserInfoAsyncSuccess", "getUserInfoAsyncFail"),
              "getUserInfoAsyncSuccess");
    EXPECT_EQ(
        Ask([&] { bridge.GetBindTransferCode(); }, "getBindTransferCodeSuccess", "getBindTransferCodeFail"),
        "getBindTransferCodeSuccess");

    ASSERT_EQ(Ask([&] { bridge.GenerateTransferCode(); }, "generateTransferCodeSuccess",
                  "generateTransferCodeFail"),
              "generateTransferCodeSuccess");
    const std::string code =
        FromJson<GenerateTransferCodeResult>(Last("generateTransferCodeSuccess"))->transferCode;
    EXPECT_EQ(
        Ask([&] { bridge.BindTransferCode("wrong"); }, "bindTransferCodeSuccess", "bindTransferCodeFail"),
        "bindTransferCodeFail");
    EXPECT_EQ(Ask([&] { bridge.BindTransferCode(code); }, "bindTransferCodeSuccess", "bindTransferCodeFail"),
              "bindTransferCodeSuccess");
    EXPECT_EQ(FromJson<BindTransferCodeResult>(Last("bindTransferCodeSuccess"))->gameAccountId,
              login->gameAccountId);

    EXPECT_EQ(Ask([&] { bridge.SignOut(); }, "onSignOutSuccess", "onSignOutFailed"), "onSignOutSuccess");
    EXPECT_FALSE(bridge.IsLogin());
    EXPECT_EQ(bridge.GetSessionToken(), "");
    EXPECT_EQ(Ask([&] { bridge.SignOut(); }, "onSignOutSuccess", "onSignOutFailed"), "onSignOutFailed");
}

TEST_F(NativeSideTest, ShareAndPrivacyFormRequestsAreAnsweredOnce) {
    Start(std::string(fast) + ";privacyOptionsRequired=true");
    EXPECT_EQ(Ask([&] { bridge.ShareFacebookAsync(std::nullopt, std::nullopt); }, "shareFacebookAsyncSuccess",
                  "shareFacebookAsyncFail"),
              "shareFacebookAsyncFail");
    EXPECT_EQ(FromJson<State>(Last("shareFacebookAsyncFail"))->code, 6);
    EXPECT_EQ(Ask([&] { bridge.ShareFacebookAsync("https://example.org", std::nullopt); },
                  "shareFacebookAsyncSuccess", "shareFacebookAsyncFail"),
              "shareFacebookAsyncSuccess");
    EXPECT_EQ(Ask(
                  [&] {
                      bridge.ShareFacebookAsync(std::nullopt, std::vector<std::uint8_t>{1, 2});
                  },
                  "shareFacebookAsyncSuccess", "shareFacebookAsyncFail"),
              "shareFacebookAsyncSuccess");

    EXPECT_TRUE(bridge.IsPrivacyOptionsRequired());
    bridge.ShowPrivacyOptionsForm();
    ASSERT_TRUE(Arrived("onShowPrivacyOptionsForm"));
    EXPECT_EQ(FromJson<State>(recorder.PayloadOf("onShowPrivacyOptionsForm"))->code, 200);
}

TEST_F(NativeSideTest, SynchronousRepliesAreTexts) {
    Start(std::string(fast) + ";gameName=Test Game");
    std::optional<StaticInfo> info = bridge.GetStaticInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->gameName, "Test Game");
    EXPECT_EQ(info->pn, COINMERGE_PACKAGE_ID);
    EXPECT_EQ(info->isVpn, 0);
    EXPECT_FALSE(info->deviceid.empty());
    bridge.SetDebugGeography(2);
    EXPECT_NE(bridge.GetUMPParameters()->find("\"debugGeography\":2"), std::string::npos);
    EXPECT_NO_THROW(bridge.Log("start", std::nullopt));
    EXPECT_NO_THROW(bridge.UploadRoleLogin(std::nullopt, "s", "r", "n"));
    EXPECT_NO_THROW(bridge.OnPause());
}

TEST_F(NativeSideTest, ACallWithTheWrongArgumentFormsRaisesAsAMissingMethodWould) {
    const char* bridgeClass = native::NativeSide::bridgeClassName;
    EXPECT_THROW(engine.Interop().CallStatic(bridgeClass, "showReward", 5), engine::Error);
    EXPECT_THROW(engine.Interop().CallStatic(bridgeClass, "showReward"), engine::Error);
    EXPECT_THROW(engine.Interop().CallStatic(bridgeClass, "showRewards", "any"), engine::Error);
    EXPECT_NO_THROW(engine.Interop().CallStatic(bridgeClass, "showReward", nullptr));
}

TEST(NativeSideLifetime, TearingDownWithAnswersPendingStopsItsThread) {
    {
        engine::Engine engine;
        native::NativeSide::Install(engine);
        KovalinthSDKBridgeAndroid bridge(engine.Interop());
        bridge.Init("initDelay=3600;onlineConfigDelay=3600");
        engine.Step(1.0f / 60.0f);
    }
    SUCCEED();
}

TEST_F(NativeSideTest, TheConsentClassAnswersItsListenersFromTheNativeThread) {
    const char* consentClass = native::NativeSide::consentClassName;
    engine::StaticCalls& calls = engine.Interop();
    engine::InteropValue activity =
        calls.Call(KovalinthSDKBridgeAndroid::defaultPlayerClassName, "currentActivity", {});
    ASSERT_EQ(activity.Kind(), engine::InteropKind::Object);

    auto init = std::make_shared<ConsentListener>();
    calls.CallStatic(consentClass, "doInit", activity, init);
    ASSERT_TRUE(RunUntil(engine, [&] { return init->Calls().size() == 2; }));
    EXPECT_THAT(init->Calls(),
                ElementsAre(native::GoogleUMPHelper::initFirst, native::GoogleUMPHelper::initSecond));
    EXPECT_NE(init->threads[0], std::this_thread::get_id());

    EXPECT_FALSE(calls.CallStaticBool(consentClass, "isPrivacyOptionsRequired"));
    auto privacy = std::make_shared<ConsentListener>();
    calls.CallStatic(consentClass, "showPrivacyOptionsForm", activity, privacy);
    calls.CallStatic(consentClass, "setEuropean", true);
    calls.CallStatic(consentClass, "showPrivacyOptionsForm", activity, privacy);
    ASSERT_TRUE(RunUntil(engine, [&] { return privacy->Calls().size() == 2; }));
    EXPECT_THAT(privacy->Calls(), ElementsAre(std::string(native::GoogleUMPHelper::privacyFailure) + " 2",
                                              native::GoogleUMPHelper::privacyDismissed));
    EXPECT_TRUE(calls.CallStaticBool(consentClass, "isPrivacyOptionsRequired"));
    EXPECT_NE(calls.CallStaticString(consentClass, "getUMPParameters")->find("\"european\":true"),
              std::string::npos);
}
