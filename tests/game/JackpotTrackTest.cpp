/*
 * Drives a running game through the jackpot track and compares what the save model holds, what the
 * saved store holds and what the screen shows. Tests raise `NumberShowRewarded` to reach steps,
 * then collect them by a tap or a direct `Collect()`. After such a change a frame has to run
 * before the saved text is read. After a `Start` or `Restart`, `popups` is resolved again before
 * any screen is looked at. The later suite kills the game in or just after a claim and checks that
 * claim and reward stay together.
 */
#include "TrackScreens.h"

#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/ui/WatchJackpotLine.h"
#include "game/ui/popups/WatchJackpot.h"

#include <string>
#include <vector>

namespace {

class JackpotTrack : public TrackScreens {
protected:
    game::WatchJackpot& Jackpot() { return Get<game::WatchJackpot>(); }
    // `at` throws on an index past the end, and a negative index becomes a huge `size_t` and
    // throws too, so a wrong step number ends the test with an exception.
    game::WatchJackpotLine& Step(int index) {
        return *Jackpot().lines.at(static_cast<std::size_t>(index)).Get();
    }
    int StepCount() { return static_cast<int>(Jackpot().lines.size()); }
    // Lets tests find a step by its kind, so they don't depend on where the track places its empty
    // steps. It throws when there is none, which fails the calling test.
    int FirstStepWith(bool reward) {
        for (int i = 0; i < StepCount(); ++i)
            if (Step(i).HasReward() == reward)
                return i;
        throw std::logic_error("JackpotTrack: no such step");
    }
    // Returns a copy of the live list, so a result taken before a restart can still be compared
    // afterwards.
    std::vector<bool> Collected() {
        const auto& list = Data().CollectWatchRewards;
        return {list.begin(), list.end()};
    }
    // Reads the text in the store, not the live list: the two can differ until a frame has saved
    // the change.
    std::string SavedList() {
        return game.ReadSavedStore(
            [](const engine::KeyValueStore& store) { return store.GetString("CollectWatchRewards"); });
    }
    // Both signs must agree: a slider that is full to exactly 1 and a number toggle that is on. A
    // partly filled slider counts as not reached.
    bool Reached(int index) {
        return Step(index).slider.Get()->Value() == 1.0f && Step(index).numToggle.Get()->IsOn();
    }
};

TEST_F(JackpotTrack, HasAtLeastEightStepsSomeWithoutReward) {
    EXPECT_GE(StepCount(), 8);
    // The returned indexes are not needed here; the call throws if the track lacks that kind of
    // step.
    FirstStepWith(false);
    FirstStepWith(true);
    EXPECT_TRUE(Step(0).HasReward()) << "the first ad already pays";
}

TEST_F(JackpotTrack, FirstStartListsEveryStepUncollectedWithNothingReachedAndNoBadge) {
    EXPECT_EQ(Collected(), std::vector<bool>(static_cast<std::size_t>(StepCount()), false));
    // Two brackets, five letters for each "false" and a comma between entries: 2 + 5n + (n - 1) =
    // 1 + 6n, so 49 characters for eight steps.
    EXPECT_EQ(SavedList().size(), 1 + 6 * StepCount()) << "saved as the list was filled: [false,...]";
    for (int i = 0; i < StepCount(); ++i) {
        EXPECT_FALSE(Reached(i)) << i;
        EXPECT_FALSE(Shown(Step(i).collectedEffect)) << i;
        // An unreached step with a reward already shows its collect button, but the button can't
        // be pressed yet.
        EXPECT_EQ(Shown(Step(i).collectButton), Step(i).HasReward()) << i;
        EXPECT_FALSE(Step(i).collectButton.Get()->IsInteractable()) << i;
    }
    Play();
    EXPECT_FALSE(BadgeShown("JackpotButton"));
}

TEST_F(JackpotTrack, WatchedAdsReachTheirStepsAnEmptyOneIsCollectedByItselfAndTheBadgeShowsWhatWaits) {
    Play();
    const int empty = FirstStepWith(false);
    // The index counts from 0 and the views from 1. If the first empty step has index 2, three
    // views are needed, and steps 0, 1 and 2 are then reached.
    Data().NumberShowRewarded.SetValue(empty + 1);
    for (int i = 0; i < StepCount(); ++i)
        EXPECT_EQ(Reached(i), i <= empty) << i;
    EXPECT_TRUE(Collected()[static_cast<std::size_t>(empty)]);
    EXPECT_TRUE(Shown(Step(empty).collectedEffect));
    EXPECT_FALSE(Shown(Step(empty).collectButton));
    EXPECT_TRUE(Step(0).collectButton.Get()->IsInteractable());
    EXPECT_TRUE(BadgeShown("JackpotButton")) << "step 1 waits";
    game.RunFrames(1);
    EXPECT_NE(SavedList().find("true"), std::string::npos) << "saved with the frame";
}

TEST_F(JackpotTrack, CollectingAStepAddsItsEnergyAndMinutesOnceAndIsSavedWithTheFrame) {
    Play();
    game::WatchJackpotLine& step = Step(0);
    // Fixed amounts replace the track's own, so the expected results below are known: 5 energy and
    // 2 minutes, which is 120 seconds of endless energy.
    step.rewardEnergy = 5;
    step.rewardMinEnergy = 2;
    Data().NumberShowRewarded.SetValue(1);
    const int energy = Data().Energy.Value();

    Tap(HudButton("JackpotButton"));
    ASSERT_TRUE(Jackpot().IsOpen()) << "the button opens the track";
    EXPECT_FALSE(BadgeShown("JackpotButton")) << "opening hides the badge";
    const engine::Transform& collect = step.collectButton.Get()->transform();
    game.TapWorld(Centre(collect));
    game.TapWorld(Centre(collect)); // a double tap
    // Gives the claim time to be saved and the screen time to settle. It also uses up part of the
    // 120 seconds, hence the tolerance of one second below.
    game.RunSeconds(0.4f);

    EXPECT_EQ(Data().Energy.Value(), energy + 5);
    EXPECT_NEAR(EndlessSecondsLeft(), 120.0, 1.0);
    EXPECT_FALSE(Shown(step.collectButton));
    EXPECT_TRUE(Shown(step.collectedEffect));
    EXPECT_TRUE(Collected()[0]);
    EXPECT_EQ(game.ReadSavedStore([](const engine::KeyValueStore& store) { return store.GetInt("Energy"); }),
              energy + 5);
    // `rfind` with position 0 can match only at the start of the text, so this tests that the
    // first saved entry is true.
    EXPECT_EQ(SavedList().rfind("[true,", 0), 0u);

    step.Collect(); // what a tap during the close animation would run
    EXPECT_EQ(Data().Energy.Value(), energy + 5) << "a collected step grants nothing more";
}

TEST_F(JackpotTrack, AStepNotYetReachedGrantsNothing) {
    const int energy = Data().Energy.Value();
    // Calling `Collect()` directly goes past the disabled button, so the step itself has to refuse
    // while it isn't reached.
    Step(0).Collect();
    EXPECT_EQ(Data().Energy.Value(), energy);
    EXPECT_FALSE(Collected()[0]);
}

TEST_F(JackpotTrack, OpeningAndClosingHideTheBadgeUntilTheNextChange) {
    Play();
    Data().NumberShowRewarded.SetValue(1);
    ASSERT_TRUE(BadgeShown("JackpotButton"));
    Open<game::WatchJackpot>();
    EXPECT_FALSE(BadgeShown("JackpotButton")) << "even with step 1 waiting";
    Jackpot().Close();
    game.RunSeconds(0.4f);
    EXPECT_FALSE(BadgeShown("JackpotButton"));
    // Step 1 has been waiting all along, but the badge returns only when the count changes again.
    Data().NumberShowRewarded.SetValue(2);
    EXPECT_TRUE(BadgeShown("JackpotButton"));
}

TEST_F(JackpotTrack, CollectedStepsAndTheCountSurviveARestart) {
    Data().NumberShowRewarded.SetValue(3);
    Step(0).Collect();
    const std::vector<bool> before = Collected();
    game.Restart();
    ASSERT_TRUE(game.RunUntilMainLoaded());
    game.RunFrames(2);
    // The pointer from before the restart belongs to the previous run, so the popups are looked up
    // again.
    popups = &game.Resolve<game::MPopup>();
    EXPECT_EQ(Collected(), before);
    EXPECT_EQ(Data().NumberShowRewarded.Value(), 3);
    EXPECT_TRUE(Shown(Step(0).collectedEffect));
    EXPECT_FALSE(Shown(Step(0).collectButton));
}

TEST_F(JackpotTrack, ASavedListLongerThanTheTrackKeepsItsEntriesAndTheButtonFollowsItsLastEntry) {
    const int steps = StepCount();
    // Every step collected, then two entries of steps that are no longer in the track.
    auto listOf = [steps](bool last) {
        // For eight steps and `last` true this gives eight times "true," followed by
        // "false,true]", ten entries in all.
        std::string text = "[";
        for (int i = 0; i < steps; ++i)
            text += "true,";
        return text + "false," + (last ? "true]" : "false]");
    };
    for (bool last : {false, true}) {
        SCOPED_TRACE(last);
        // The store is edited while the game is stopped, so the next start loads the prepared
        // list.
        game.Stop();
        game.EditStore([&](engine::KeyValueStore& store) {
            store.SetString("CollectWatchRewards", listOf(last));
            store.SetInt("NumberShowRewarded", steps);
        });
        game.Start();
        ASSERT_TRUE(game.RunUntilMainLoaded());
        game.RunFrames(2);
        popups = &game.Resolve<game::MPopup>();
        Play();
        // The two surplus entries stay in the list; loading does not cut it to the length of the
        // track.
        EXPECT_EQ(Data().CollectWatchRewards.Count(), steps + 2);
        EXPECT_EQ(Object("JackpotButton").ActiveSelf(), !last)
            << "every step is collected; only the list's last entry counts";
    }
}

TEST_F(JackpotTrack, TheButtonsShowOnlyOnThePlayScreen) {
    // `ActiveInHierarchy` also takes the parents into account, so a button under a hidden screen
    // counts as hidden.
    for (const char* name : {"JackpotButton", "SpecialPreyButton"})
        EXPECT_FALSE(HudButton(name).gameObject().ActiveInHierarchy()) << name << " on the chapter screen";
    Play();
    for (const char* name : {"JackpotButton", "SpecialPreyButton"})
        EXPECT_TRUE(HudButton(name).gameObject().ActiveInHierarchy()) << name << " on the board";
}

// The moment at which a test run is killed. `name` becomes part of the test's name, so it may hold
// only letters, digits and underscores.
struct KillPoint {
    const char* name;
    bool afterTheFrame; // else inside the claim, at its first write of the save model
};

class JackpotTrackKill : public JackpotTrack, public testing::WithParamInterface<KillPoint> {};

TEST_P(JackpotTrackKill, AKillRightAfterACollectKeepsTheClaimAndTheRewardTogether) {
    game.Stop();
    // One view is enough to reach step 0, the step claimed below.
    game.EditStore([](engine::KeyValueStore& store) { store.SetInt("NumberShowRewarded", 1); });
    game.Start();
    ASSERT_TRUE(game.RunUntilMainLoaded());
    game.RunFrames(2);
    popups = &game.Resolve<game::MPopup>();
    const int energy = Data().Energy.Value();
    const int reward = Step(0).rewardEnergy;
    // With a reward of 0 the energy would be the same with and without the claim, and the checks
    // below would prove nothing.
    ASSERT_GT(reward, 0);

    ASSERT_TRUE(RunAndKill([this](const std::function<void()>& kill) {
        Open<game::WatchJackpot>();
        // Replacing an entry of the list is the claim's first write, so the kill comes in the
        // middle of `Collect()`. In the other case `kill` isn't called and the body runs on to the
        // end of its frame.
        if (!GetParam().afterTheFrame)
            Data().CollectWatchRewards.ObserveReplace().Subscribe([kill](const auto&) { kill(); });
        game.TapWorld(Centre(Step(0).collectButton.Get()->transform()));
        game.RunFrames(1);
    }));
    const bool claimed = Collected()[0];
    // Either outcome is accepted as long as both halves agree: claim and energy kept, or neither.
    EXPECT_EQ(Data().Energy.Value(), claimed ? energy + reward : energy) << "claimed: " << claimed;
    if (GetParam().afterTheFrame) {
        EXPECT_TRUE(claimed) << "a claim whose frame ended is kept";
    }
    // Collecting again evens out both outcomes: a kept claim adds nothing, a lost one pays now,
    // and the total is one reward either way.
    Step(0).Collect();
    EXPECT_EQ(Data().Energy.Value(), energy + reward) << "granted exactly once in all";
}

INSTANTIATE_TEST_SUITE_P(JackpotTrack, JackpotTrackKill,
                         testing::Values(KillPoint{"InsideTheClaim", false},
                                         KillPoint{"AfterTheFrame", true}),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

} // namespace

namespace {

TEST_F(JackpotTrack, TheTrackAndItsBadgedButtonLookFinished) {
    Play();
    // Three views reach steps 0 to 2. Step 0 is then collected, step 2 serves as the reached
    // sample and step 5 as the one still ahead.
    Data().NumberShowRewarded.SetValue(3);
    Step(0).Collect();
    game.RunFrames(2);
    Screenshot("track-buttons");
    EXPECT_TRUE(Reddish(PixelOf(Object("JackpotButton/Button/Badge").transform(), {-0.5f, 0.0f})))
        << "the red badge on the jackpot's button";
    // Fails only if the other button has a badge while the jackpot's has none.
    EXPECT_FALSE(BadgeShown("SpecialPreyButton") && !BadgeShown("JackpotButton"));

    Open<game::WatchJackpot>();
    Screenshot("jackpot-track");
    EXPECT_TRUE(Goldish(PixelOf(Step(2).numToggle.Get()->transform(), {-0.9f, 0.0f}))) << "reached";
    EXPECT_TRUE(Greyish(PixelOf(Step(5).numToggle.Get()->transform(), {-0.9f, 0.0f}))) << "ahead";
    EXPECT_TRUE(Greenish(PixelOf(Step(2).collectButton.Get()->transform(), {-2.5f, 0.0f})))
        << "the collect button of a reached step";
    // Red and green are added up, and the full bar must beat the empty one by 0.8, so small
    // differences in shading don't matter.
    const engine::Color bar = PixelOf(Step(2).slider.Get()->transform());
    const engine::Color emptyBar = PixelOf(Step(5).slider.Get()->transform());
    EXPECT_GT(bar.r + bar.g, emptyBar.r + emptyBar.g + 0.8f) << "a reached step's bar is full";
    EXPECT_TRUE(Greenish(PixelOf(Step(0).collectedEffect.Get()->transform(), {0.0f, 0.3f})))
        << "the check of a collected step";
}

} // namespace
