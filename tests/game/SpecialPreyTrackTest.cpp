/*
 * Tests a reward track of five milestones: merging certain notes raises a level, the level opens
 * milestones, and each can be claimed once for money, energy and endless energy time. Most tests
 * raise the merge command directly, while one lets the board produce the note. Taps go through the
 * UI, whereas invoking onClick bypasses it to check that the handler itself refuses a wrong claim.
 * Restart and kill tests then check that level, claims and money are saved consistently.
 */
#include "PlayField.h"
#include "TrackScreens.h"

#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/SpecialPreyItem.h"
#include "game/ui/popups/SpecialPreyPopup.h"

#include <string>
#include <vector>

namespace {

using game::NominalType;

class SpecialPreyTrack : public TrackScreens {
protected:
    game::SpecialPreyPopup& Prey() { return Get<game::SpecialPreyPopup>(); }
    game::SpecialPreyItem& Milestone(int index) {
        // Uses at, so an index beyond the track throws instead of reading past the list.
        return *Prey().items.at(static_cast<std::size_t>(index)).Get();
    }
    // Copies the observable list into a plain vector, which can be compared whole with an expected
    // one.
    std::vector<bool> Claims() {
        const auto& list = Data().SpecialPreyRewards;
        return {list.begin(), list.end()};
    }
    int Level() { return Data().SpecialPreyLevel.Value(); }
    // The three signs have to agree: the button accepts taps, the light is shown and the lock is
    // hidden. A claimed milestone fails this as well, since its button and light are off.
    bool Claimable(int index) {
        return Milestone(index).button.Get()->IsInteractable() && Shown(Milestone(index).lightAnimation) &&
               !Shown(Milestone(index).lockImage);
    }
    // Sends the command that announces a merged note, so tests can order notes freely without
    // playing the board.
    void Make(NominalType nominal) { Data().MergeMoneyCommand.Execute(nominal); }
    // A real tap, so the popup has to be open; tests that leave it closed invoke onClick instead.
    void Claim(int index) { Tap(*Milestone(index).button.Get()); }
};

TEST_F(SpecialPreyTrack, FirstStartOpensTheWelcomeMilestoneAndShowsTheBadge) {
    EXPECT_EQ(Claims(), std::vector<bool>(5, false));
    EXPECT_EQ(Level(), 1);
    EXPECT_TRUE(Claimable(0));
    // Milestone i is open when i is below the level, so level 1 opens only milestone 0.
    for (int i = 1; i < 5; ++i) {
        EXPECT_TRUE(Shown(Milestone(i).lockImage)) << i;
        EXPECT_FALSE(Milestone(i).button.Get()->IsInteractable()) << i;
    }
    const float money = Data().Money.Value();
    Milestone(4).button.Get()->onClick.Invoke(); // a click that reaches a locked milestone
    EXPECT_FLOAT_EQ(Data().Money.Value(), money) << "a milestone not reached grants nothing";
    EXPECT_FALSE(Claims()[4]);
    Play();
    EXPECT_TRUE(BadgeShown("SpecialPreyButton"));
    EXPECT_EQ(game.ReadSavedStore(
                  [](const engine::KeyValueStore& store) { return store.GetInt("SpecialPreyLevel"); }),
              1);
}

TEST_F(SpecialPreyTrack, OnlyThe5NoteThen10NoteThen50NoteOrderRaisesTheLevel) {
    struct Case {
        std::vector<NominalType> made;
        int level;
    };
    // From level 1, a 5 note leads to 3, then a 10 to 4, then a 50 to 5. Notes out of turn are
    // ignored: with 50, 10, 5 the first two do nothing and the last gives 3.
    const Case cases[] = {
        {{NominalType::Bill10}, 1},
        {{NominalType::Bill50}, 1},
        {{NominalType::Bill2, NominalType::Bill20}, 1},
        {{NominalType::Bill5}, 3},
        {{NominalType::Bill5, NominalType::Bill5}, 3},
        {{NominalType::Bill5, NominalType::Bill50}, 3},
        {{NominalType::Bill5, NominalType::Bill10}, 4},
        {{NominalType::Bill5, NominalType::Bill10, NominalType::Bill10, NominalType::Bill5}, 4},
        {{NominalType::Bill50, NominalType::Bill10, NominalType::Bill5}, 3},
        {{NominalType::Bill5, NominalType::Bill10, NominalType::Bill50}, 5},
        {{NominalType::Bill5, NominalType::Bill10, NominalType::Bill50, NominalType::Bill5}, 5},
    };
    for (const Case& c : cases) {
        // The cases share one game, so the level is reset each time. Nothing is claimed here, so
        // what is claimable depends on the level alone.
        Data().SpecialPreyLevel.SetValue(1);
        std::string made;
        for (NominalType nominal : c.made) {
            made += std::string(game::NominalName(nominal)) + " ";
            Make(nominal);
        }
        EXPECT_EQ(Level(), c.level) << made;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Claimable(i), i < c.level) << made << "milestone " << i;
    }
}

TEST_F(SpecialPreyTrack, TheFirst5NoteOpensTwoMilestonesAtOnceAndTheBadgeFollowsTheNewerOne) {
    Play();
    Open<game::SpecialPreyPopup>();
    // Claims the welcome milestone and closes the popup, so the badge starts hidden and a later
    // appearance must come from the new note.
    Claim(0);
    Prey().Close();
    game.RunSeconds(0.4f);
    ASSERT_FALSE(BadgeShown("SpecialPreyButton")) << "closed with nothing waiting";

    Make(NominalType::Bill5);
    EXPECT_TRUE(Claimable(1));
    EXPECT_TRUE(Claimable(2));
    EXPECT_TRUE(BadgeShown("SpecialPreyButton"));

    // Marks milestone 2 as claimed while milestone 1 is still open. Going down to 1 and back to 3
    // makes the level really change, so the badge is worked out again.
    Data().SpecialPreyRewards.Set(2, true);
    Data().SpecialPreyLevel.SetValue(1);
    Data().SpecialPreyLevel.SetValue(3);
    EXPECT_FALSE(BadgeShown("SpecialPreyButton"))
        << "milestone 1 unclaimed, but the badge follows milestone 2";
}

TEST_F(SpecialPreyTrack, ClaimingGrantsTheRewardsOnceLeavesTheBadgeUntilCloseAndIsSaved) {
    Play();
    game::SpecialPreyItem& first = Milestone(0);
    // Fixed amounts replace the configured ones, so each of the three rewards can be recognised in
    // the totals.
    first.moneyReward = 100;
    first.energyReward = 20;
    first.energyTimeReward = 300;
    const float money = Data().Money.Value();
    const int energy = Data().Energy.Value();

    Tap(HudButton("SpecialPreyButton"));
    ASSERT_TRUE(Prey().IsOpen()) << "the button opens the track";
    const engine::Transform& claim = first.button.Get()->transform();
    game.TapWorld(Centre(claim));
    game.TapWorld(Centre(claim)); // a double tap
    game.RunSeconds(0.4f);
    // Two grants would give 200 more; the second tap must add nothing.
    EXPECT_FLOAT_EQ(Data().Money.Value(), money + 100.0f);
    EXPECT_EQ(Data().Energy.Value(), energy + 20);
    // The tolerance allows for the time that has run off the timer since the claim.
    EXPECT_NEAR(EndlessSecondsLeft(), 300.0, 1.0);
    EXPECT_EQ(Claims()[0], true);
    EXPECT_FALSE(first.button.Get()->IsInteractable());
    EXPECT_TRUE(Shown(first.completeImage));
    EXPECT_FALSE(Shown(first.lightAnimation));
    EXPECT_TRUE(first.backImage.Get()->sprite == first.backSprites[1]);
    EXPECT_TRUE(BadgeShown("SpecialPreyButton")) << "claiming leaves the badge as it is";

    first.button.Get()->onClick.Invoke(); // a tap that slips through while the dialog closes
    EXPECT_FLOAT_EQ(Data().Money.Value(), money + 100.0f) << "a second claim grants nothing";

    Prey().Close();
    game.RunSeconds(0.4f);
    EXPECT_FALSE(BadgeShown("SpecialPreyButton"));
    // Reads both values from one look at the store, so the reward and its claim are seen in the
    // same saved state.
    const auto saved = game.ReadSavedStore([](const engine::KeyValueStore& store) {
        return std::make_pair(store.GetFloat("Money"), store.GetString("SpecialPreyRewards"));
    });
    EXPECT_FLOAT_EQ(saved.first, money + 100.0f);
    EXPECT_EQ(saved.second, "[true,false,false,false,false]");
}

TEST_F(SpecialPreyTrack, TheLevelAndTheClaimsSurviveARestart) {
    Make(NominalType::Bill5);
    // Invokes the click directly, as the popup has not been opened in this test. The welcome
    // milestone stays unclaimed, so the saved list must keep a claim that is not the first.
    Milestone(1).button.Get()->onClick.Invoke();
    game.Restart();
    ASSERT_TRUE(game.RunUntilMainLoaded());
    game.RunFrames(2);
    // The restart creates a new popup manager, and Get would otherwise go through the old pointer.
    popups = &game.Resolve<game::MPopup>();
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(Claims(), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_FALSE(Milestone(1).button.Get()->IsInteractable());
    EXPECT_TRUE(Claimable(2));
}

// The name also becomes the suffix of the test's name, so it may hold only characters that
// googletest accepts there.
struct KillPoint {
    const char* name;
    bool afterTheFrame; // else inside the claim, at its first write of the save model
};

class SpecialPreyTrackKill : public SpecialPreyTrack, public testing::WithParamInterface<KillPoint> {};

TEST_P(SpecialPreyTrackKill, AKillRightAfterAClaimKeepsTheClaimAndTheRewardTogether) {
    const float money = Data().Money.Value();
    const float reward = static_cast<float>(Milestone(0).moneyReward);
    ASSERT_GT(reward, 0.0f);
    // In the first variant the callback kills the game in the middle of the claim; in the second
    // it returns after one full frame and the kill comes then.
    ASSERT_TRUE(RunAndKill([this](const std::function<void()>& kill) {
        Open<game::SpecialPreyPopup>();
        engine::DisposableBag bag;
        // Subscribing delivers the current money at once. Skip(1) drops that value, so the kill
        // waits for the first change, which the claim makes.
        if (!GetParam().afterTheFrame)
            Data().Money.Skip(1).Subscribe([kill](float) { kill(); }).AddTo(bag); // at the claim's money
        game.TapWorld(Centre(Milestone(0).button.Get()->transform()));
        game.RunFrames(1);
    }));
    // Inside the claim either outcome is accepted, as long as both halves agree: claimed with the
    // money, or unclaimed without it.
    const bool claimed = Claims()[0];
    EXPECT_FLOAT_EQ(Data().Money.Value(), claimed ? money + reward : money) << "claimed: " << claimed;
    if (GetParam().afterTheFrame) {
        EXPECT_TRUE(claimed) << "a claim whose frame ended is kept";
    }
    // Claims once more after the kill. If the first claim survived, this adds nothing; if it was
    // lost, this grants the reward. Either way the total is the old money plus one reward.
    Milestone(0).button.Get()->onClick.Invoke();
    EXPECT_FLOAT_EQ(Data().Money.Value(), money + reward) << "granted exactly once in all";
}

INSTANTIATE_TEST_SUITE_P(SpecialPreyTrack, SpecialPreyTrackKill,
                         testing::Values(KillPoint{"InsideTheClaim", false},
                                         KillPoint{"AfterTheFrame", true}),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

// The board itself reports what it makes.
class SpecialPreyOnTheBoard : public PlayField {};

TEST_F(SpecialPreyOnTheBoard, TwoTwoDollarNotesMergedOnTheBoardOpenTheNoteMilestones) {
    StartBoard();
    ASSERT_EQ(Data().SpecialPreyLevel.Value(), 1);
    DropOnly(NominalType::Bill2);
    Throw(InBox(0.1f));
    // Two notes thrown at the same place, with time for the first to come to rest, so that they
    // touch and merge into a 5 note.
    game.RunSeconds(1.5f);
    Throw(InBox(0.1f));
    // Stops as soon as the level moves. The limit of 240 frames keeps a merge that never happens
    // from hanging the test; the check below then fails.
    for (int frame = 0; frame < 240 && Data().SpecialPreyLevel.Value() == 1; ++frame)
        game.RunFrames(1);
    EXPECT_EQ(Data().SpecialPreyLevel.Value(), 3);
}

} // namespace

namespace {

TEST_F(SpecialPreyTrack, TheTrackLooksFinished) {
    // Sets up three looks for one picture: milestone 0 claimed, 1 and 2 reached, and the last one
    // still locked.
    Data().MergeMoneyCommand.Execute(NominalType::Bill5);
    Open<game::SpecialPreyPopup>();
    Claim(0);
    Screenshot("special-prey-track");
    EXPECT_TRUE(Greenish(PixelOf(Milestone(1).button.Get()->transform(), {-2.2f, 0.0f})))
        << "the claim button of a reached milestone";
    EXPECT_TRUE(Greenish(PixelOf(Milestone(0).completeImage.Get()->transform(), {0.0f, 0.4f})))
        << "the check of a claimed milestone";
    const engine::Color locked = PixelOf(Milestone(4).transform(), {0.0f, 2.0f});
    const engine::Color open = PixelOf(Milestone(1).transform(), {0.0f, 2.0f});
    // Both pixels come from the same offset within their milestones. A margin of 0.6 over the
    // three channels means the open one is brighter by more than 0.2 per channel on average.
    EXPECT_GT(open.r + open.g + open.b, locked.r + locked.g + locked.b + 0.6f)
        << "a locked milestone is veiled";
}

} // namespace
