/*
 * Starts the whole headless game against a substitute native side and follows a rewarded
 * advertisement from the request to the reward, the bookkeeping and the next load. It also checks
 * that the SDK objects exist as soon as the game has started, and that app events reach the native
 * side, which is observed through its log lines. The fixture starts the game in its constructor,
 * so each test begins with a running game whose main scene may not be loaded yet.
 */
#include "game/managers/ads/MAds.h"

#include "sdk/base/KovalinthSDK.h"
#include "sdk/base/KovalinthSDKAd.h"

#include "engine/log/Log.h"
#include "engine/platform/EventHub.h"
#include "support/SubstituteSdk.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using engine::DateTime;

// The whole game with the substitute native side answering quickly.
class GameWithSdk : public ::testing::Test {
protected:
    GameWithSdk() { game.Start(); }
    ~GameWithSdk() override { game.Stop(); }

    bool RunUntil(const std::function<bool()>& done) { return SubstituteSdkConfig::RunUntil(game, done); }
    bool OverlayVisible() { return SubstituteSdkConfig::OverlayVisible(game.Engine()); }

    // The order of these members matters. The configuration and the log capture are constructed
    // before the game and destroyed after it, so they are in place for its whole life.
    SubstituteSdkConfig sdkConfig;
    engine::LogCapture log;
    HeadlessGame game;
};

TEST_F(GameWithSdk, TheSdkFacadeIsThereBeforeTheServicesAndTheProviderListensToIt) {
    // Checked before any frame is run by the test, so the facade and its listener must come from
    // the start itself. The initialization may finish later.
    ASSERT_NE(sdk::KovalinthSDK::instance(), nullptr);
    EXPECT_NE(sdk::KovalinthSDKAd::instance().rewardedVideoListener, nullptr);
    ASSERT_TRUE(game.RunUntilMainLoaded());
    EXPECT_TRUE(RunUntil([] { return sdk::KovalinthSDK::instance()->IsInitialized(); }));
}

TEST_F(GameWithSdk, ARewardedRequestShowsTheSubstitutesAdAndTheRewardArrivesOnTheMainThread) {
    ASSERT_TRUE(game.RunUntilMainLoaded());
    auto& ads = game.Resolve<game::MAds>();
    ASSERT_TRUE(RunUntil([&] { return ads.IsRewardedReady(); }));
    game::MData& data = game.Data();
    // Opens an endless-energy window of 100 seconds, since the time spent watching is added to a
    // window that is still running.
    data.TheTimeWhenTheEnergyRunsOut.SetValue(game.Clock().Now().AddSeconds(100));
    const DateTime windowEnd = data.TheTimeWhenTheEnergyRunsOut;
    const DateTime requested = game.Clock().Now();

    const std::thread::id mainThread = std::this_thread::get_id();
    bool rewarded = false;
    bool onMainThread = false;
    bool overlayUpAtReward = false;
    // Starts at -1, so that the expected 0 can only come from the callback.
    int countAtReward = -1;
    // The callback records what it sees at the moment of the reward, because the counter and the
    // overlay change afterwards.
    ads.ShowRewarded([&] {
        rewarded = true;
        onMainThread = std::this_thread::get_id() == mainThread;
        overlayUpAtReward = OverlayVisible();
        countAtReward = data.NumberShowRewarded;
    });
    ASSERT_TRUE(RunUntil([&] { return OverlayVisible(); }));
    EXPECT_FALSE(rewarded) << "the reward comes once the ad has played";
    ASSERT_TRUE(RunUntil([&] { return rewarded; }));
    EXPECT_TRUE(onMainThread);
    EXPECT_TRUE(overlayUpAtReward);
    EXPECT_EQ(countAtReward, 0) << "the dialog's action runs before the bookkeeping";
    EXPECT_EQ(data.NumberShowRewarded.Value(), 1);
    // Only whole seconds count: an advertisement of 2.7 seconds moves the end of the window by 2.
    const double watched = (game.Clock().Now() - requested).TotalSeconds();
    EXPECT_EQ(data.TheTimeWhenTheEnergyRunsOut.Value(), windowEnd.AddSeconds(std::floor(watched)))
        << "the whole seconds of the ad are added to the running window";
    EXPECT_TRUE(RunUntil([&] { return !OverlayVisible(); }));
    EXPECT_TRUE(RunUntil([&] { return ads.IsRewardedReady(); })) << "the next ad loads";
}

TEST_F(GameWithSdk, PauseAndResumeOfTheAppReachTheNativeSideOncePerChange) {
    ASSERT_TRUE(RunUntil([] { return sdk::KovalinthSDK::instance()->IsInitialized(); }));
    auto& hub = game.Engine().Service<engine::EventHub>();
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Losing the focus and entering the background both pause the app. Sent one after the other
    // they must give a single "paused" line, and the return to the foreground a single "resumed".
    hub.Publish(event);
    event.type = SDL_APP_WILLENTERBACKGROUND;
    hub.Publish(event);
    event.type = SDL_APP_DIDENTERFOREGROUND;
    hub.Publish(event);
    std::vector<std::string> native;
    for (const engine::LogLine& line : log.Lines())
        if (line.text == "[KovalinthNative]: paused" || line.text == "[KovalinthNative]: resumed")
            native.push_back(line.text);
    EXPECT_EQ(native, (std::vector<std::string>{"[KovalinthNative]: paused", "[KovalinthNative]: resumed"}));
}

} // namespace
