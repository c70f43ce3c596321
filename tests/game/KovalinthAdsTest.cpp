#include "game/managers/ads/KovalinthAds.h"

#include "sdk/base/KovalinthSDK.h"
#include "sdk/base/KovalinthSDKAd.h"
#include "sdk/bridge/KovalinthSDKBridgeAndroid.h"

#include "sdk/SdkTestSupport.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace game {
namespace {

using engine::InteropValue;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The publisher's bridge class: records each call with its text argument and answers from a table.
class BridgeClass : public engine::StaticClass {
public:
    // Notes the method and, if the first argument is text, that text in quotes, so an empty unit
    // still shows as hasReward "". Further arguments are not noted. A method without an entry in
    // `replies` gets a default `InteropValue`.
    InteropValue CallStatic(const std::string& method, std::span<const InteropValue> args) override {
        calls.push_back(method + (!args.empty() && args[0].Kind() == engine::InteropKind::Text
                                      ? " \"" + args[0].AsText() + "\""
                                      : ""));
        auto reply = replies.find(method);
        return reply == replies.end() ? InteropValue() : reply->second;
    }
    std::vector<std::string> calls;
    std::map<std::string, InteropValue> replies;
};

// A started facade on a recording bridge class, and the provider made on it.
class SdkAdProvider : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so calls recorded while the facade
    // started and the provider was made are dropped, and each test sees its own calls.
    SdkAdProvider() { bridge->calls.clear(); }

    // Delivers an event by the same route as a native message, then steps one frame before the
    // test goes on to its checks.
    void Send(const std::string& method, const std::string& payload) {
        engine.SendMessage("NativeInternalObject", method, payload);
        engine.Step(frame);
    }
    // Makes an action that adds its name to `journal`. The name is captured by value, as the
    // action runs long after this call has returned.
    AdAction Note(std::string name) {
        return [this, name] { journal.push_back(name); };
    }

    static constexpr float frame = 1.0f / 60.0f;
    static constexpr const char* reward = R"({"unitId":"any","callbackInfo":{"revenue":0.01}})";
    static constexpr const char* loadFailed = R"({"unitId":"any","errorCode":3,"errorMsg":"no fill"})";
    // The order of these members matters: the facade is started on the engine and the bridge, and
    // the provider is created after the facade. Destruction runs the other way round.
    engine::LogCapture log;
    std::shared_ptr<BridgeClass> bridge = std::make_shared<BridgeClass>();
    engine::Engine engine;
    sdk::KovalinthSDK& facade = sdktest::StartFacade(engine, bridge);
    std::shared_ptr<KovalinthAds> provider = KovalinthAds::Create();
    std::vector<std::string> journal;
};

TEST_F(SdkAdProvider, ItListensToEveryKindOfAdButWebAdsAndMakesNoNativeCallForIt) {
    const sdk::BridgeAdapterInterface& ads = sdk::KovalinthSDKAd::instance();
    EXPECT_EQ(ads.rewardedVideoListener.get(), provider.get());
    EXPECT_EQ(ads.interstitialListener.get(), provider.get());
    EXPECT_EQ(ads.bannerListener.get(), provider.get());
    EXPECT_EQ(ads.appOpenAdListener.get(), provider.get());
    EXPECT_EQ(ads.webAdListener, nullptr);
    EXPECT_THAT(bridge->calls, IsEmpty());
}

TEST_F(SdkAdProvider, AFailedSdkStartIsLoggedAndItStillCountsAsInitialised) {
    Send("sdkInitSuccess", R"({"isSuccess":false,"msg":"no network"})");
    engine.Step(frame);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "init failed no network"));
    EXPECT_TRUE(provider->IsInitialized());
    // Removes the error of the failed start, which would otherwise still be found by the check
    // after the successful one.
    log.Clear();
    facade.initSuccess(KovalinthSDKNS::InitSuccessResult{true, "fine"});
    EXPECT_FALSE(log.ContainsSubstring("init failed"));
}

TEST_F(SdkAdProvider, AnInitResultThatArrivedBeforeTheProviderReachesItToo) {
    provider.reset();
    // The result is delivered before `Create()`, so a provider made late must still learn of it.
    facade.initSuccess(KovalinthSDKNS::InitSuccessResult{false, "early"});
    provider = KovalinthAds::Create();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "init failed early"));
}

TEST_F(SdkAdProvider, ReadinessAsksWithTheEmptyUnitAndARequestShowsTheUnitAnyWhateverThePlacement) {
    // Two different answers show that each question returns the reply to its own bridge method.
    bridge->replies["hasReward"] = true;
    bridge->replies["hasInterstitial"] = false;
    EXPECT_TRUE(provider->IsRewardedReady());
    EXPECT_FALSE(provider->IsInterstitialReady());
    provider->ShowRewarded(nullptr, nullptr, "double income");
    provider->ShowRewarded(nullptr, nullptr, "");
    provider->ShowInterstitial();
    provider->LoadRewarded();
    provider->LoadInterstitial();
    // Neither placement text turns up in a call, and `ShowInterstitial` and both load methods
    // leave no entry at all.
    EXPECT_THAT(bridge->calls, ElementsAre("hasReward \"\"", "hasInterstitial \"\"", "showReward \"any\"",
                                           "showReward \"any\""));
}

TEST_F(SdkAdProvider, ARewardBeforeAnyRequestDoesNothing) {
    // No request has been made, so there are no stored actions; the events must cope with that
    // without throwing.
    EXPECT_NO_THROW(Send("onReward", reward));
    EXPECT_NO_THROW(Send("onRewardedVideoAdLoadFailed", loadFailed));
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SdkAdProvider, OnlyTheLatestRequestsActionsRunAndEachEventRunsThemAgain) {
    provider->ShowRewarded(Note("first reward"), Note("first failure"), "");
    // Replaces both stored actions, so nothing of the first request can run any more.
    provider->ShowRewarded(Note("second reward"), Note("second failure"), "");
    Send("onRewardedVideoAdPlayStart", reward);
    Send("onReward", reward);
    Send("onRewardedVideoAdPlayClosed", reward);
    // Neither the first reward nor the close cleared the action, so it runs a second time. A
    // caller that must grant once has to guard against this itself.
    Send("onReward", reward);
    Send("onRewardedVideoAdLoadFailed", loadFailed);
    EXPECT_THAT(journal, ElementsAre("second reward", "second reward", "second failure"));
}

TEST_F(SdkAdProvider, AFailedPlayOrAnEarlyCloseRunsNoAction) {
    provider->ShowRewarded(Note("reward"), Note("failure"), "");
    // A failed play is a different event from a failed load; the failure action belongs to the
    // load failure alone.
    Send("onRewardedVideoAdPlayFail", R"({"unitId":"any","code":"1","message":"busy"})");
    Send("onRewardedVideoAdPlayClosed", reward);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SdkAdProvider, ARequestWithoutAFailureActionLetsLaterLoadFailuresPass) {
    provider->ShowRewarded(Note("first reward"), Note("first failure"), "");
    // The null action overwrites the earlier one. If it were skipped, the load failure below would
    // run "first failure".
    provider->ShowRewarded(Note("reward"), nullptr, "");
    Send("onRewardedVideoAdLoadFailed", loadFailed);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SdkAdProvider, OtherKindsOfAdEventsAreIgnored) {
    provider->ShowRewarded(Note("reward"), Note("failure"), "");
    // Methods with "Failed" in their name get the error payload and the others the reward payload,
    // so each event carries fields of its own kind.
    for (const char* method : {"onInterstitialAdClose", "onInterstitialAdLoadFailed", "onAppOpenAdClose",
                               "onAppOpenAdTimeout", "onAdImpress", "onAdLoadFailed"})
        Send(method, std::string(method).find("Failed") != std::string::npos ? loadFailed : reward);
    EXPECT_THAT(journal, IsEmpty());
}

} // namespace
} // namespace game
