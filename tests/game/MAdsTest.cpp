/*
 * Tests the ads service between the game's dialogs and an ad provider, using a scripted provider
 * and a device clock that moves only when told to. A request passes the service's readiness checks
 * and leaves its actions with the provider; the test then runs `success` or `failure` itself, at a
 * time of its choosing. A granted reward runs the dialog's action, then counts the view and gives
 * watch time back to a running endless-energy window. A last test covers a provider that does
 * nothing.
 */
#include "game/managers/ads/MAds.h"
#include "game/managers/MData.h"
#include "game/managers/MInternet.h"
#include "game/managers/ads/Pellagor.h"

#include "support/TempFolder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A provider the test drives: it answers the questions as set and keeps the actions of each request.
class ScriptedProvider : public IAdvertising {
public:
    // Keeps the actions instead of running them, so a test can fire them late, repeatedly or not
    // at all. A further request replaces them.
    void ShowRewarded(AdAction onRewarded, AdAction onFailed, const std::string& placement) override {
        requests.push_back(placement);
        success = std::move(onRewarded);
        failure = std::move(onFailed);
    }
    void ShowInterstitial() override { asked.push_back("ShowInterstitial"); }
    bool IsRewardedReady() override {
        // Every question is written down in order, which lets tests check what was asked and also
        // what was skipped.
        asked.push_back("IsRewardedReady");
        return rewardedReady;
    }
    bool IsInterstitialReady() override {
        asked.push_back("IsInterstitialReady");
        return interstitialReady;
    }
    bool IsInitialized() override {
        asked.push_back("IsInitialized");
        return initialized;
    }
    void LoadRewarded() override { asked.push_back("LoadRewarded"); }
    void LoadInterstitial() override { asked.push_back("LoadInterstitial"); }

    bool initialized = true;
    bool rewardedReady = true;
    bool interstitialReady = true;
    std::vector<std::string> requests;
    std::vector<std::string> asked;
    AdAction success;
    AdAction failure;
};

// The service on a save model of its own, with the device clock frozen at `start`.
class RewardedAdService : public ::testing::Test {
protected:
    RewardedAdService() {
        // `Initialize` may already question the provider; clearing the record afterwards lets each
        // test start from an empty one.
        ads.Initialize();
        provider->asked.clear();
    }
    // Disposes the service while the save model, the provider and the clock it works with still
    // exist.
    ~RewardedAdService() override { ads.Dispose(); }

    // Sets the end of the endless-energy window `seconds` from now (negative: in the past).
    void WindowEndsIn(double seconds) {
        data.TheTimeWhenTheEnergyRunsOut.SetValue(Now().AddSeconds(seconds));
    }
    DateTime Now() { return engine.Clock().Now(); }
    // Runs as the initialiser of `data`. The clock is set before the component is made, so the
    // save model sees the fixed time from the start.
    MData& MakeData() {
        engine.Clock().Set(start);
        return engine.world().CreateObject("Data").AddComponent<MData>(*store);
    }
    // A negative value turns the clock back, as the "ClockWentBack" case does.
    void Wait(double seconds) { engine.Clock().Advance(TimeSpan::FromSeconds(seconds)); }

    // `start`, `store` and `engine` must stay declared above `data`, because `MakeData()` uses all
    // three while the members are being initialised.
    const DateTime start = DateTime(2024, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Local);
    TempFolder folder;
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::Open(folder / "prefs.sqlite");
    engine::LogCapture log;
    engine::Engine engine;
    MData& data = MakeData();
    MInternet internet;
    std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
    engine::DisposableBag bag;
    // The service gets its provider from this function, which hands out the one the tests control.
    // Being declared last, `ads` is destroyed first.
    MAds ads{data, internet, [this] { return provider; }};
};

TEST_F(RewardedAdService, WithoutAReadyAdTheRequestIsLoggedAndNothingChanges) {
    WindowEndsIn(90.0);
    const DateTime windowEnd = data.TheTimeWhenTheEnergyRunsOut;
    bool rewarded = false;
    bool failed = false;
    provider->rewardedReady = false;
    ads.ShowRewarded([&] { rewarded = true; }, [&] { failed = true; });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Show Rewarded failed!!!"));
    EXPECT_THAT(provider->asked, ElementsAre("IsInitialized", "IsRewardedReady"));

    provider->initialized = false;
    provider->rewardedReady = true;
    provider->asked.clear();
    // This time the provider is ready but not initialised, so the first check alone must stop the
    // request.
    ads.ShowRewarded([&] { rewarded = true; }, [&] { failed = true; });
    EXPECT_THAT(provider->asked, ElementsAre("IsInitialized")) << "readiness is not asked then";

    EXPECT_THAT(provider->requests, IsEmpty());
    EXPECT_FALSE(rewarded || failed);
    EXPECT_EQ(data.NumberShowRewarded.Value(), 0);
    // A dropped request must leave the running window as it was; its end is compared, not the time
    // left.
    EXPECT_EQ(data.TheTimeWhenTheEnergyRunsOut.Value(), windowEnd);
}

struct WatchCase {
    const char* name;
    double windowLeftAtRequest; // seconds; negative: ended that long ago
    double rewardAfter;         // seconds after the request
    // The new window end, in seconds after the reward; nullopt: unchanged.
    std::optional<double> newEndAfterReward;
};

class WatchTime : public RewardedAdService, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(WatchTime, AGrantedRewardCountsTheViewAndGivesBackTheWholeSecondsWatchedInARunningWindow) {
    const WatchCase& c = GetParam();
    WindowEndsIn(c.windowLeftAtRequest);
    const DateTime oldEnd = data.TheTimeWhenTheEnergyRunsOut;
    int dialogRuns = 0;
    // The request is made while the clock stands still, so the time waited below is exactly the
    // time watched.
    ads.ShowRewarded([&] { ++dialogRuns; });
    Wait(c.rewardAfter);
    ASSERT_TRUE(provider->success);
    provider->success();
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_EQ(data.NumberShowRewarded.Value(), 1);
    // Expected ends are given relative to the reward. Without a value the end from before the
    // request must still stand.
    const DateTime expected = c.newEndAfterReward ? Now().AddSeconds(*c.newEndAfterReward) : oldEnd;
    EXPECT_EQ(data.TheTimeWhenTheEnergyRunsOut.Value(), expected);
}

INSTANTIATE_TEST_SUITE_P(MAds, WatchTime,
                         ::testing::Values(
                             // 31.7 s watched gives 31 s on top of the 58.7 s still left
                             WatchCase{"StillOpen", 90.4, 31.7, 90.4 - 31.7 + 31.0},
                             // the window ended during the ad: the whole 45 s count from the reward
                             WatchCase{"EndedDuringTheAd", 10.0, 45.0, 45.0},
                             WatchCase{"NoWindow", -300.0, 20.0, std::nullopt},
                             WatchCase{"LessThanASecondLeft", 0.6, 20.0, std::nullopt},
                             // the device clock went back during the ad: nothing is taken away
                             WatchCase{"ClockWentBack", 100.0, -30.0, 100.0 + 30.0}),
                         [](const ::testing::TestParamInfo<WatchCase>& param) {
                             // The name becomes part of the test's name, so it must be unique and
                             // free of spaces.
                             return std::string(param.param.name);
                         });

TEST_F(RewardedAdService, TheDialogsActionRunsBeforeTheBookkeeping) {
    std::vector<std::string> seen;
    // Subscribing reports the current value at once, which is why "count 0" comes before the
    // dialog's entry.
    data.NumberShowRewarded.Subscribe([&](int count) { seen.push_back("count " + std::to_string(count)); })
        .AddTo(bag);
    ads.ShowRewarded([&] { seen.push_back("dialog"); });
    provider->success();
    EXPECT_THAT(seen, ElementsAre("count 0", "dialog", "count 1"));
}

TEST_F(RewardedAdService, ARewardGrantedTwiceRunsTheDialogAndTheBookkeepingTwice) {
    int dialogRuns = 0;
    ads.ShowRewarded([&] { ++dialogRuns; }, nullptr, "placement");
    provider->success();
    // The service doesn't filter out a repeated reward: both the action and the view count run
    // again, although there was a single request.
    provider->success();
    EXPECT_EQ(dialogRuns, 2);
    EXPECT_EQ(data.NumberShowRewarded.Value(), 2);
    EXPECT_THAT(provider->requests, ElementsAre("placement"));
}

TEST_F(RewardedAdService, TheFailureActionIsTheProvidersToRunAndAnAbsentOneIsFine) {
    bool failed = false;
    ads.ShowRewarded(nullptr, [&] { failed = true; });
    // The service hands the failure action on to the provider, and a failure isn't counted as a
    // view.
    provider->failure();
    EXPECT_TRUE(failed);
    EXPECT_EQ(data.NumberShowRewarded.Value(), 0);
    ads.ShowRewarded(nullptr);
    // An omitted failure action reaches the provider as an empty function, so a provider has to
    // test it before calling it.
    EXPECT_FALSE(provider->failure);
    // The success action is never empty here: the service passes one of its own, which does the
    // counting even without a dialog action.
    provider->success();
    EXPECT_EQ(data.NumberShowRewarded.Value(), 1) << "an absent dialog action still books the reward";
}

TEST_F(RewardedAdService, GoingOnlineLoadsWhatIsNotReadyAndTheStartWhileOfflineDoesNothing) {
    EXPECT_THAT(provider->asked, IsEmpty()) << "the subscription's first value, offline, does nothing";
    ads.OnInternetChanged(false);
    EXPECT_THAT(provider->asked, IsEmpty());
    // The interstitial stays ready, so going online must ask about both kinds but load the
    // rewarded one alone.
    provider->rewardedReady = false;
    ads.OnInternetChanged(true);
    EXPECT_THAT(provider->asked, ElementsAre("IsRewardedReady", "LoadRewarded", "IsInterstitialReady"));
}

TEST_F(RewardedAdService, ARewardArrivingAfterTheServiceIsGoneDoesNothing) {
    // A second service that can be destroyed within the test, while the fixture keeps its own. It
    // shares the save model and the provider.
    auto gone = std::make_unique<MAds>(data, internet, [this] { return provider; });
    gone->Initialize();
    bool rewarded = false;
    gone->ShowRewarded([&] { rewarded = true; });
    gone->Dispose();
    gone.reset();
    // The provider still holds the action of the destroyed service. It must neither touch that
    // service nor run the dialog's action or count a view.
    provider->success();
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(data.NumberShowRewarded.Value(), 0);
}

TEST(Pellagor, IsNeverReadyNorInitialisedAndDoesNothing) {
    Pellagor provider;
    bool ran = false;
    // Both actions set the same flag, so a single check shows that neither of them ran.
    provider.ShowRewarded([&] { ran = true; }, [&] { ran = true; }, "");
    provider.LoadRewarded();
    provider.LoadInterstitial();
    provider.ShowInterstitial();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(provider.IsRewardedReady() || provider.IsInterstitialReady() || provider.IsInitialized());
}

} // namespace
} // namespace game
