/*
 * Runs the saved game model inside a headless game and checks its defaults, its flushing and its
 * energy rules. Old saves are put in with EditStore before Start, because the model reads the
 * store while starting. Afterwards Context().Store() shows writes at once, and ReadSavedStore
 * shows what has reached the file, which takes an ended frame. Energy rules run on a tick, called
 * directly through TickEnergy when the clock must stand still or reached through RunSeconds when
 * the timing itself is tested.
 */
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DateTime;
using engine::TimeSpan;

// Keys that have to be in the file after the first frame of a new game. A key missing from this
// list is simply not checked.
const std::vector<std::string> scalarKeys = {"CountShowRateUs",
                                             "AttemptCount",
                                             "SpecialPreyLevel",
                                             "NumberShowRewarded",
                                             "Crowbar",
                                             "Magnet",
                                             "Doubling",
                                             "CountBuySlots",
                                             "OpenChapter",
                                             "DailyDay",
                                             "TutorialStep",
                                             "OpenChapterItem",
                                             "Money",
                                             "TodaysIncomeMoney",
                                             "TodaysIncomeBonysMoney",
                                             "CountThrow",
                                             "Energy",
                                             "TheTimeWhenTheEnergyRunsOut",
                                             "NumberOfMinutes",
                                             "DailyEnergyLastDay",
                                             "CurrentLevel",
                                             "SoundValue",
                                             "MusicValue",
                                             "VibrationValue",
                                             "SaveLevels"};
// Kept apart because list bindings do not store their defaults; these keys appear only once an
// item is set or added.
const std::vector<std::string> listKeys = {"CollectWatchRewards", "SpecialPreyRewards",
                                           "CompleteTutorialSteps", "IsOpenBoosts"};

// Gives the same decimal text as the date bindings write, so it serves both to seed a store and to
// compare with one.
std::string Packed(DateTime time) {
    return std::to_string(time.ToPacked());
}

TEST(SaveModel, FreshStoreTakesEveryDefaultAndStoresEveryKeyButTheListsAtOnce) {
    HeadlessGame game;
    // Has to be set before Start, which is when the model loads its values.
    game.newPlayer = true;
    game.Start();
    game::MData& data = game.Data();
    const DateTime start = HeadlessGame::DefaultStartTime();

    EXPECT_EQ(data.Energy.Value(), 200);
    EXPECT_EQ(data.Crowbar.Value(), 3);
    EXPECT_EQ(data.Magnet.Value(), 3);
    EXPECT_EQ(data.Doubling.Value(), 3);
    EXPECT_EQ(data.CountBuySlots.Value(), 4);
    EXPECT_EQ(data.OpenChapterItem.Value(), -1);
    EXPECT_EQ(data.OpenChapter.Value(), 0);
    EXPECT_EQ(data.Money.Value(), 0.0f);
    // The three times default to the clock's time at the start, not to zero, so a new player has
    // no past minutes to be refilled.
    EXPECT_EQ(data.TheTimeWhenTheEnergyRunsOut.Value(), start);
    EXPECT_EQ(data.NumberOfMinutes.Value(), start);
    EXPECT_EQ(data.DailyEnergyLastDay.Value(), start);
    EXPECT_TRUE(data.SoundValue.Value());
    EXPECT_TRUE(data.MusicValue.Value());
    EXPECT_TRUE(data.VibrationValue.Value());
    EXPECT_TRUE(data.SaveLevels.Value().MoneySaves.empty());
    EXPECT_EQ(std::vector<bool>(data.IsOpenBoosts.begin(), data.IsOpenBoosts.end()),
              (std::vector<bool>{false, false, false}));
    EXPECT_EQ(data.CompleteTutorialSteps.Count(), 0);
    // GameState and SpeedBoost are in neither key list, so only their starting values are checked.
    EXPECT_FALSE(data.GameState.Value());
    EXPECT_EQ(data.SpeedBoost.Value(), 1.0f);

    // Binding has filled the store, but the file gets the values only when a frame ends.
    game.RunFrames(1);
    game.ReadSavedStore([&](const engine::KeyValueStore& saved) {
        for (const std::string& key : scalarKeys)
            EXPECT_TRUE(saved.HasKey(key)) << key;
        for (const std::string& key : listKeys)
            EXPECT_FALSE(saved.HasKey(key)) << key;
        EXPECT_EQ(saved.GetString("NumberOfMinutes"), Packed(start));
        EXPECT_EQ(saved.GetInt("SoundValue"), 1);
        EXPECT_EQ(saved.GetString("SaveLevels"), "{\"MoneySaves\":[]}");
        return 0;
    });
}

TEST(SaveModel, SwitchingSoundOffWritesTheKeyWithoutFlushing) {
    HeadlessGame game;
    game.Start();
    // Puts the initial 1 into the file, so that the 1 read further down is a stored value and not
    // a missing key.
    game.RunFrames(1);
    game.Data().SoundValue.SetValue(false);
    EXPECT_EQ(game.Context().Store().GetInt("SoundValue"), 0);
    EXPECT_EQ(
        game.ReadSavedStore([](const engine::KeyValueStore& saved) { return saved.GetInt("SoundValue"); }),
        1);
    game.Data().Money.SetValue(1.0f); // any flushed member takes it along
    game.RunFrames(1);
    EXPECT_EQ(
        game.ReadSavedStore([](const engine::KeyValueStore& saved) { return saved.GetInt("SoundValue"); }),
        0);
}

// One stored state and what a single tick makes of it. All times are offsets from the start time.
struct TickCase {
    const char* name;
    int energy;
    double refilledSecondsAgo; // NumberOfMinutes before now; negative: in the future
    int expectedEnergy;
    // How far the refill time lies behind now after the tick: the part of a minute not yet used
    // up, or 0 when it was set to now.
    double expectedSecondsAgo;
};

TEST(SaveModel, EnergyTickRefillsOneForEveryFullMinuteUpToTheLimit) {
    // 630 seconds are ten full minutes, but 95 + 10 would pass the limit, so energy stops at 100
    // and the refill time becomes now. 1820 seconds are thirty minutes and 20 seconds: 50 becomes
    // 80, and the refill time moves on by 1800 seconds, keeping the 20 for the next refill.
    const TickCase cases[] = {
        {"ten and a half minutes at 95", 95, 630, 100, 0},
        {"thirty minutes and twenty seconds at 50", 50, 1820, 80, 20},
        {"59.9 seconds", 50, 59.9, 50, 59.9},
        {"clock set back below the limit", 50, -120, 50, -120},
        {"clock set back above the limit", 150, -120, 150, 0},
        {"above the limit", 200, 6000, 200, 0},
    };
    // With the clock set back, a refill time in the future is left alone below the limit, but set
    // to now above it. Energy over the limit, 150 or 200, is not cut down to 100.
    for (const TickCase& tick : cases) {
        HeadlessGame game;
        const DateTime start = HeadlessGame::DefaultStartTime();
        game.EditStore([&](engine::KeyValueStore& store) {
            store.SetInt("Energy", tick.energy);
            // The sign is turned round, so an entry of -120 stores a time two minutes after the
            // start.
            store.SetString("NumberOfMinutes", Packed(start.AddSeconds(-tick.refilledSecondsAgo)));
        });
        game.Start();
        // Called directly, before any frame has run, so the expected times can be measured exactly
        // from start.
        game.Data().TickEnergy();
        EXPECT_EQ(game.Data().Energy.Value(), tick.expectedEnergy) << tick.name;
        EXPECT_EQ(game.Data().NumberOfMinutes.Value(), start.AddSeconds(-tick.expectedSecondsAgo))
            << tick.name;
        EXPECT_EQ(game.Context().Store().GetInt("Energy"), tick.expectedEnergy) << tick.name;
    }
}

TEST(SaveModel, TheRefillOfALongAbsenceReachesTheDiskInOneCommit) {
    HeadlessGame game;
    const DateTime start = HeadlessGame::DefaultStartTime();
    game.EditStore([&](engine::KeyValueStore& store) {
        store.SetInt("Energy", 0);
        // Three hours are 180 minutes, more than the hundred refills needed to go from 0 to the
        // limit.
        store.SetString("NumberOfMinutes", Packed(start.AddHours(-3)));
    });
    game.Start();
    // Lets the writes made while starting be committed before the observer counts.
    game.RunFrames(1);
    int commits = 0;
    game.Context().Store().SetCommitObserver([&](engine::KeyValueStore::CommitStage stage) {
        // The observer is told the stage of a commit; counting only Starting makes each commit
        // count once.
        commits += stage == engine::KeyValueStore::CommitStage::Starting;
    });
    game.Data().TickEnergy();
    game.RunFrames(1);
    // commits is declared after game and so is destroyed before it. Detaching the observer keeps a
    // commit during shutdown from reaching a dead variable.
    game.Context().Store().SetCommitObserver(nullptr);
    EXPECT_EQ(game.Data().Energy.Value(), 100);
    EXPECT_EQ(commits, 1) << "a hundred refills, one commit";
    EXPECT_EQ(game.ReadSavedStore([](const engine::KeyValueStore& saved) { return saved.GetInt("Energy"); }), 100);
}

TEST(SaveModel, EnergyTickRunsEverySecondOfUnscaledTime) {
    HeadlessGame game;
    const DateTime start = HeadlessGame::DefaultStartTime();
    game.EditStore([&](engine::KeyValueStore& store) {
        store.SetInt("Energy", 50);
        // Half a second short of a minute, which lets the steps below tell the moment a minute is
        // full from the moment a tick notices it.
        store.SetString("NumberOfMinutes", Packed(start.AddSeconds(-59.5)));
    });
    game.Start();
    // A timer on scaled time would stand still from here on and energy would stay at 50.
    game.Engine().SetTimeScale(0.0f);
    // The minute is now full, but the first tick comes only after one second, so nothing has been
    // refilled yet.
    game.RunSeconds(0.5f);
    EXPECT_EQ(game.Data().Energy.Value(), 50);
    game.RunSeconds(0.6f);
    EXPECT_EQ(game.Data().Energy.Value(), 51);
    // 60.1 seconds have run. The tick at 60 sees 119.5 seconds since the stored time, just short
    // of the second minute. The one at 61 sees 120.5 and gives the next refill.
    game.RunSeconds(59.0f);
    EXPECT_EQ(game.Data().Energy.Value(), 51);
    game.RunSeconds(1.0f);
    EXPECT_EQ(game.Data().Energy.Value(), 52);
}

TEST(SaveModel, TemporaryEnergyExtendsTheRunningWindowOrStartsFromNow) {
    struct WindowCase {
        double endsInSeconds;
        double expectedEndInSeconds;
    };
    // With 300 seconds left, 600 more make 900. A window that ended 300 seconds ago counts for
    // nothing, so the new one lasts the full 600 from now and not 300.
    for (const WindowCase window : {WindowCase{300, 900}, WindowCase{-300, 600}}) {
        HeadlessGame game;
        game.Start();
        game::MData& data = game.Data();
        const DateTime now = game.Clock().Now();
        data.TheTimeWhenTheEnergyRunsOut.SetValue(now.AddSeconds(window.endsInSeconds));
        data.AddTemporaryEnergy(600);
        EXPECT_EQ(data.TheTimeWhenTheEnergyRunsOut.Value(), now.AddSeconds(window.expectedEndInSeconds))
            << window.endsInSeconds;
        // EndlessEnergy is brought up to date by the tick, so one is run by hand before it is
        // read.
        data.TickEnergy();
        EXPECT_TRUE(data.EndlessEnergy.Value());
    }
}

TEST(SaveModel, EndlessEnergyFollowsTheWindowOnTheTick) {
    HeadlessGame game;
    game.Start();
    game::MData& data = game.Data();
    data.AddTemporaryEnergy(2);
    // The tick at one second falls inside the two-second window. After the next run 3.1 seconds
    // have passed, and the tick at three finds the window over.
    game.RunSeconds(1.1f);
    EXPECT_TRUE(data.EndlessEnergy.Value());
    game.RunSeconds(2.0f);
    EXPECT_FALSE(data.EndlessEnergy.Value());
}

TEST(SaveModel, ZeroRefillTimeIsSetToNowOnTheFirstFrame) {
    HeadlessGame game;
    game.EditStore(
        [](engine::KeyValueStore& store) { store.SetString("NumberOfMinutes", Packed(DateTime())); });
    game.Start();
    // Loading keeps the stored zero; it is the first frame that replaces it. Left at zero, it
    // would look like an absence long enough to fill energy up to the limit.
    EXPECT_EQ(game.Data().NumberOfMinutes.Value().Ticks(), 0);
    game.RunFrames(1);
    EXPECT_EQ(game.Data().NumberOfMinutes.Value(), game.Clock().Now());
}

TEST(SaveModel, DifferenceInSecondsCountsFractions) {
    const DateTime from = HeadlessGame::DefaultStartTime();
    // The result is the second time minus the first, so it turns negative when the second is
    // earlier, and 1500 milliseconds are not cut to 1.
    EXPECT_DOUBLE_EQ(game::MData::GetDifferenceInSeconds(from, from.AddMilliseconds(1500)), 1.5);
    EXPECT_DOUBLE_EQ(game::MData::GetDifferenceInSeconds(from.AddSeconds(60), from), -60.0);
}

} // namespace
