/*
 * Drives the ads manager against a bridge whose native class only records its calls. A request
 * goes from the manager through the bridge to the class registered as "test.Bridge", and the tests
 * compare the recorded method names and arguments. Listeners are kept on the manager itself, so
 * setting one is checked through its fields, and only the web listener also causes a native call.
 */
#include "sdk/base/BridgeAdapterInterface.h"
#include "sdk/bridge/KovalinthSDKBridgeAndroid.h"

#include "SdkTestSupport.h"

#include "engine/core/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace sdk;
using engine::InteropValue;
using ::testing::ElementsAre;

namespace {

// The callbacks are empty because these tests only look at which listener object the manager
// holds, not at what it hears.
class RewardListener : public KovalinthSDKRewardedVideoListener {
public:
    void OnRewardedVideoAdPlayStart(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnRewardedVideoAdPlayFail(const std::string&, const std::string&, const std::string&) override {}
    void OnRewardedVideoAdPlayClosed(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnRewardedVideoAdPlayClicked(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnRewardedVideoAdLoaded(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
    void OnRewardedVideoAdLoadFailed(const std::string&, std::int32_t, const std::string&) override {}
    void OnReward(const std::string&, const KovalinthSDKNS::CallbackInfo&) override {}
};

class WebListener : public KovalinthSDKWebAdListener {
public:
    void OnWebAdLoaded() override {}
    void OnWebAdLoadFailed(const std::string&) override {}
    void OnWebAdClose() override {}
    void OnWebAdPlayStart() override {}
    void OnWebAdPlayFailed(const std::string&) override {}
    void OnWebAdReward(const std::string&) override {}
};

class AdsManagerTest : public ::testing::Test {
protected:
    // The bridge member is built before this runs, so it cannot have needed the class at
    // construction; the name only has to be registered by the time of the first request.
    void SetUp() override { calls.Register("test.Bridge", native); }

    // The order matters: the bridge is built on calls and the manager on the address of the
    // bridge, so each has to outlive the one after it.
    engine::StaticCalls calls;
    std::shared_ptr<sdktest::RecordingClass> native = std::make_shared<sdktest::RecordingClass>();
    KovalinthSDKBridgeAndroid bridge{calls, "test.Bridge", "test.Player"};
    BridgeAdapterInterface ads{&bridge};
};

} // namespace

TEST_F(AdsManagerTest, TheFormsWithoutAUnitIdAskWithTheEmptyText) {
    native->replies["hasReward"] = true;
    native->replies["hasInterstitial"] = true;
    EXPECT_TRUE(ads.HasRewardedVideo());
    EXPECT_TRUE(ads.HasInterstitial());
    ads.HasRewardedVideo("rv");
    ASSERT_EQ(native->calls.size(), 3u);
    // A missing unit id travels as an empty text argument, not as an empty argument list or a
    // null.
    EXPECT_THAT(native->calls[0].args, ElementsAre(InteropValue("")));
    EXPECT_EQ(native->calls[1].method, "hasInterstitial");
    EXPECT_THAT(native->calls[1].args, ElementsAre(InteropValue("")));
    EXPECT_THAT(native->calls[2].args, ElementsAre(InteropValue("rv")));
}

TEST_F(AdsManagerTest, EveryRequestReachesItsBridgeOperation) {
    // The summary needs a JSON object as its reply, since the bridge raises an error for a null or
    // an unreadable one.
    native->replies["getLoadingStatusSummary"] = R"({"rewarded":"loaded"})";
    native->replies["isWebAdReady"] = true;
    ads.ShowRewardedVideo("any");
    ads.ShowInterstitial("i");
    ads.ShowOrReShowBanner(static_cast<std::int32_t>(BannerPosition::SAFE_BOTTOM));
    ads.HideBanner();
    ads.RemoveBanner();
    ads.SetBannerBackgroundColor(0, 0, 0, 0.5f);
    EXPECT_EQ(ads.GetLoadingStatusSummary(), (TextDictionary{{"rewarded", "loaded"}}));
    ads.ShowUrl();
    ads.ShowAppOpenWithTimeout(3);
    EXPECT_TRUE(ads.IsWebAdReady());
    EXPECT_THAT(native->Methods(),
                ElementsAre("showReward", "showInterstitial", "showOrReShowBanner", "hideBanner",
                            "removeBanner", "setBannerBackgroundColor", "getLoadingStatusSummary", "showUrl",
                            "showAppOpenWithTimeout", "isWebAdReady"));
    // SAFE_BOTTOM reaches the native side as the plain integer 3. Index 2 is the banner request,
    // the third one made above.
    EXPECT_THAT(native->calls[2].args, ElementsAre(InteropValue(3)));
}

TEST_F(AdsManagerTest, OnlyTheWebListenerAsksTheNativeSideEachTime) {
    auto rewarded = std::make_shared<RewardListener>();
    ads.SetRewardedVideoListener(rewarded);
    ads.SetAdActiveHandler([](const std::string&) {});
    EXPECT_TRUE(native->calls.empty());

    auto web = std::make_shared<WebListener>();
    ads.SetWebAdListener(web);
    // Setting the same listener again is not skipped: the native side is asked a second time.
    ads.SetWebAdListener(web);
    EXPECT_THAT(native->Methods(), ElementsAre("setWebAdListener", "setWebAdListener"));
    EXPECT_EQ(ads.webAdListener, web);
}

TEST_F(AdsManagerTest, ALaterListenerReplacesTheEarlierOne) {
    auto first = std::make_shared<RewardListener>();
    auto second = std::make_shared<RewardListener>();
    ads.SetRewardedVideoListener(first);
    ads.SetRewardedVideoListener(second);
    EXPECT_EQ(ads.rewardedVideoListener, second);
    // A count of 1 means that only the local pointer is left, so replacing a listener releases the
    // old one.
    EXPECT_EQ(first.use_count(), 1) << "the manager let go of the first listener";
}

TEST_F(AdsManagerTest, WithoutABridgeTheAppOpenRequestDoesNothingAndTheOthersRaise) {
    // A null bridge is accepted at construction. The app open request then returns quietly, while
    // the rewarded request raises an engine::Error.
    BridgeAdapterInterface detached(nullptr);
    detached.ShowAppOpenWithTimeout(1);
    EXPECT_THROW(detached.ShowRewardedVideo("any"), engine::Error);
    EXPECT_TRUE(native->calls.empty());
}
