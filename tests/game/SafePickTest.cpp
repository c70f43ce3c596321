/*
 * Plays the safe-picking dialog with taps and checks what it deals, shows, grants and stores. A
 * typical test finishes the tutorial steps, may rewrite the reward row, opens the dialog, picks
 * safes 0, 2 and 4, and compares balances taken before and after the collect. The row and the
 * tutorial state have to be set before opening, because opening is what deals. Derived fixtures
 * add a substitute native side for the take-all button, with settings that make it fail or stay
 * empty. The last test kills the game around a collect to show that the three rewards are stored
 * together or not at all.
 */
#include "game/ui/popups/PerfectMatchPopup.h"

#include "game/MainScreens.h"

#include "app/SafePickAutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/animator/AnimatorWithEvents.h"
#include "game/managers/ads/MAds.h"
#include "game/managers/particle/MParticle.h"
#include "game/managers/particle/ParticleItem.h"
#include "game/managers/pool/MPool.h"
#include "game/ui/ComboView.h"
#include "game/ui/SafeItem.h"
#include "support/SubstituteSdk.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace {

using game::PerfectMatchPopup;
using game::ResourceType;
using game::SafeItem;
using game::SafeReward;

constexpr ResourceType Money = ResourceType::Money;
constexpr ResourceType Energy = ResourceType::Energy;
constexpr ResourceType Time = ResourceType::EnergyTime;

// Takes its argument by value, so the caller's order is kept. Two deals with the same rewards in
// different safes become equal after sorting, which allows comparing contents without regard to
// the shuffle.
std::vector<SafeReward> Sorted(std::vector<SafeReward> rewards) {
    std::sort(rewards.begin(), rewards.end(), [](const SafeReward& a, const SafeReward& b) {
        return std::pair(a.ResourceType, a.Count) < std::pair(b.ResourceType, b.Count);
    });
    return rewards;
}

// The safe-pick game in the whole headless game, its rewards from the first chapter's first row.
class SafePick : public MainScreens {
protected:
    // The row the deal takes from while no item of the first chapter is bought.
    std::vector<SafeReward>& Row() {
        // A reference into the game's own table, so assigning to it changes what the next deal
        // draws from. Safes already dealt keep what they hold.
        return game.Resolve<game::ChaptersSO>().Chapters.at(0).LevelSafeRewards.at(0).Values;
    }

    PerfectMatchPopup& Dialog() { return Get<PerfectMatchPopup>(); }
    SafeItem& Safe(int i) { return *Dialog().SafeItems().at(static_cast<std::size_t>(i)); }
    // Copies the rewards in the order of the safes, so the result still describes this deal after
    // the dialog has dealt again.
    std::vector<SafeReward> Dealt() {
        std::vector<SafeReward> rewards;
        for (const SafeItem* safe : Dialog().SafeItems())
            rewards.push_back(safe->Reward());
        return rewards;
    }
    static bool Shown(const engine::ObjectRef<engine::GameObject>& part) {
        // Asks for the state in the hierarchy, so a part that is switched on under an inactive
        // parent does not count as shown. An unset reference counts as not shown.
        return part.Get() && part.Get()->ActiveInHierarchy();
    }
    static bool Shaded(const SafeItem& safe) { return Shown(safe.shadow); }
    // Looks at the object's own switch and ignores its parents, unlike `Shown`.
    bool ButtonsShown() { return Dialog().buttons.Get()->ActiveSelf(); }
    void Pick(int i) { Tap(Safe(i), 0.9f); }
    void PickThree() {
        // The even safes are the picked ones, which is why later checks tell picked from unpicked
        // by `i % 2`.
        for (int i : {0, 2, 4})
            Pick(i);
    }
    // The short wait returns while the dialog is still closing and the reward particles are in
    // flight, so a test can look at both.
    void TapCollect() { Tap(*Dialog().collectButton.Get(), 0.05f); }

    // Energy, endless-energy seconds and day's income before and after, to compare with what was granted.
    struct Balance {
        int energy = 0;
        double endlessSeconds = 0.0;
        float todaysIncome = 0.0f;
        float money = 0.0f;
    };
    Balance Now() {
        // The `max` turns a window that has already ended into one that ends now. If it ran out 5
        // seconds ago, the result is 0 and not -5, and a later grant is compared from zero.
        const double endless = game::MData::GetDifferenceInSeconds(
            game.Clock().Now(), std::max(game.Clock().Now(), Data().TheTimeWhenTheEnergyRunsOut.Value()));
        return {Data().Energy.Value(), endless, Data().TodaysIncomeMoney.Value(), Data().Money.Value()};
    }
    // What `rewards` add to `before`, measured at the moment `after` was taken (the window runs down).
    static void ExpectGranted(const Balance& before, const Balance& after,
                              const std::vector<SafeReward>& rewards, double secondsBetween) {
        // Starts from the old balance and adds each reward to the field for its type. An empty
        // reward list therefore checks that nothing was granted.
        Balance expected = before;
        for (const SafeReward& reward : rewards) {
            if (reward.ResourceType == Money)
                expected.todaysIncome += static_cast<float>(reward.Count);
            if (reward.ResourceType == Energy)
                expected.energy += reward.Count;
            if (reward.ResourceType == Time)
                expected.endlessSeconds += reward.Count;
        }
        // The endless window shrinks while the clock runs. With 0 seconds before, rewards of 30
        // and 15 and half a second between the two readings, 44.5 is expected. The result does not
        // go below zero.
        if (expected.endlessSeconds > 0.0)
            expected.endlessSeconds = std::max(0.0, expected.endlessSeconds - secondsBetween);
        EXPECT_EQ(after.energy, expected.energy);
        // The tolerance of 0.6 seconds covers the frames that pass between a grant and the
        // reading.
        EXPECT_NEAR(after.endlessSeconds, expected.endlessSeconds, 0.6);
        EXPECT_FLOAT_EQ(after.todaysIncome, expected.todaysIncome);
        EXPECT_FLOAT_EQ(after.money, before.money) << "money from a safe goes to the day's income";
    }
    int FlyingParticles() {
        int count = 0;
        // Inactive items are skipped, so this is the number of particles in flight now and not the
        // number of particle objects that exist.
        for (engine::Transform* child : game.Resolve<game::MParticle>().transform().Children())
            if (child->gameObject().GetComponent<game::ParticleItem>() && child->gameObject().ActiveSelf())
                ++count;
        return count;
    }
};

TEST(SafeDeal, TakesTheRowAsItIsOutsideTheTutorialAndWithoutMoneyHalvedAndDoubledInIt) {
    const game::SafeRewards row{
        {{25, Energy}, {150, Energy}, {24, Time}, {30, Time}, {6, Money}, {36, Money}}};
    EXPECT_EQ(PerfectMatchPopup::Candidates(row, false), row.Values);
    const std::vector<SafeReward> tutorial = PerfectMatchPopup::Candidates(row, true);
    // The four rewards that are not money are halved to 12, 75, 12 and 15, then the same four
    // follow in reverse order. Halving is integer division, so 25 gives 12.
    EXPECT_EQ(tutorial, (std::vector<SafeReward>{{12, Energy},
                                                 {75, Energy},
                                                 {12, Time},
                                                 {15, Time},
                                                 {15, Time},
                                                 {12, Time},
                                                 {75, Energy},
                                                 {12, Energy}}))
        << "eight candidates, no money, each other reward twice at half its count (rounded down)";
    EXPECT_EQ(PerfectMatchPopup::Candidates(row, false), row.Values)
        << "the table's records stay as they were";
}

TEST_F(SafePick, TheTutorialDealHoldsNoMoneyAndHalvedRewardsUntilTheUpgradeGuideIsDone) {
    // Chosen so that the type alone tells the expected amount: each energy reward halves from 5 to
    // 2 and each time reward from 30 to 15. The check then holds whichever six of the eight
    // candidates are dealt.
    Row() = {{5, Energy}, {5, Energy}, {30, Time}, {30, Time}, {6, Money}, {36, Money}};
    // Has to come before the dialog opens, as the deal decides there whether it is a tutorial one.
    UndoUpgradeStep();
    Open<PerfectMatchPopup>();
    ASSERT_TRUE(Dialog().IsTutorialDeal());
    for (const SafeReward& reward : Dealt()) {
        EXPECT_NE(reward.ResourceType, Money);
        EXPECT_EQ(reward.Count, reward.ResourceType == Energy ? 2 : 15);
    }

    // Completing the steps does not touch the safes already dealt. The next `Open` picks up the
    // new state.
    CompleteTutorialSteps(3);
    Dialog().Open(); // open already: deals anew
    EXPECT_FALSE(Dialog().IsTutorialDeal());
    EXPECT_EQ(Sorted(Dealt()), Sorted(Row())) << "the six rewards of the row, one per safe";
}

TEST_F(SafePick, EveryDealPutsTheRowsRewardsInSixClosedSafesInAnotherOrder) {
    CompleteTutorialSteps(3);
    Open<PerfectMatchPopup>();
    ASSERT_EQ(Dialog().SafeItems().size(), 6u);
    std::vector<std::vector<SafeReward>> orders;
    // Each round opens the dialog without closing it first, so this also checks that a new deal
    // resets what the previous one left.
    for (int deal = 0; deal < 6; ++deal) {
        SCOPED_TRACE(deal);
        Dialog().Open();
        game.RunFrames(1);
        // The shuffle may move rewards between safes but must neither lose nor repeat one.
        EXPECT_EQ(Sorted(Dealt()), Sorted(Row()));
        orders.push_back(Dealt());
        EXPECT_FALSE(ButtonsShown());
        EXPECT_EQ(Dialog().OpenedCount(), 0);
        for (int i = 0; i < 6; ++i) {
            EXPECT_FALSE(Safe(i).IsOpen.Value());
            EXPECT_FALSE(Shaded(Safe(i)));
            EXPECT_FALSE(Shown(Safe(i).light));
            EXPECT_TRUE(Safe(i).button.Get()->IsInteractable());
            EXPECT_EQ(Safe(i).animator.Get()->CurrentAnimationName(), "Start");
        }
    }
    // `std::unique` drops only neighbouring duplicates, so equal orders have to be brought
    // together first. Its distance from the beginning is then the number of different orders: A,
    // B, A, A, B, A sorts to four A and two B and gives 2.
    std::sort(orders.begin(), orders.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
                return std::pair(x.ResourceType, x.Count) < std::pair(y.ResourceType, y.Count);
            });
    });
    // Two different orders among the six deals are enough. Repeated orders are allowed, since a
    // random shuffle can produce them.
    EXPECT_GT(std::unique(orders.begin(), orders.end()) - orders.begin(), 1)
        << "the order is drawn at random";
}

TEST_F(SafePick, EachSafeShowsItsRewardsAmountAndIcon) {
    CompleteTutorialSteps(3);
    // Both rewards of a type have the same amount, so the expected text follows from the type
    // wherever the shuffle has put them.
    Row() = {{25, Energy}, {25, Energy}, {24, Time}, {24, Time}, {6, Money}, {6, Money}};
    Open<PerfectMatchPopup>();
    for (int i = 0; i < 6; ++i) {
        const SafeItem& safe = Safe(i);
        SCOPED_TRACE(safe.countText.Get()->text);
        switch (safe.Reward().ResourceType) {
        case Money:
            EXPECT_EQ(safe.countText.Get()->text, "+6");
            EXPECT_EQ(safe.icon.Get()->sprite, safe.sprites[1]);
            break;
        case Energy:
            EXPECT_EQ(safe.countText.Get()->text, "+25");
            EXPECT_EQ(safe.icon.Get()->sprite, safe.sprites[0]);
            break;
        case Time:
            EXPECT_EQ(safe.countText.Get()->text, "+24s");
            // Endless time shares the energy icon. The "s" after the amount and the infinity mark
            // checked below tell the two apart.
            EXPECT_EQ(safe.icon.Get()->sprite, safe.sprites[0]);
            break;
        }
        EXPECT_EQ(safe.infinity.Get()->ActiveSelf(), safe.Reward().ResourceType == Time);
    }
}

TEST_F(SafePick, TheThirdPickShadesAndRevealsTheOtherSafesAndShowsTheButtons) {
    CompleteTutorialSteps(3);
    Open<PerfectMatchPopup>();
    Pick(0);
    Pick(2);
    EXPECT_EQ(Dialog().OpenedCount(), 2);
    EXPECT_FALSE(ButtonsShown()) << "after two picks nothing else changes";
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Two picks affect just the two safes touched; the others keep their closed look and stay
        // unshaded.
        const bool picked = i == 0 || i == 2;
        EXPECT_EQ(Safe(i).IsOpen.Value(), picked);
        EXPECT_EQ(Shown(Safe(i).light), picked);
        EXPECT_FALSE(Shaded(Safe(i)));
        EXPECT_EQ(Safe(i).animator.Get()->CurrentAnimationName(), picked ? "safe_boom" : "Start");
    }
    Pick(2); // an open safe cannot be picked again
    EXPECT_EQ(Dialog().OpenedCount(), 2);

    Pick(4);
    EXPECT_EQ(Dialog().OpenedCount(), 3);
    EXPECT_TRUE(ButtonsShown());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const bool picked = i % 2 == 0;
        // `IsOpen` means picked by the player, not revealed. The other three safes play the same
        // opening animation and show their light, yet stay false here, so a collect can tell them
        // from the picks.
        EXPECT_EQ(Safe(i).IsOpen.Value(), picked);
        EXPECT_EQ(Shaded(Safe(i)), !picked);
        EXPECT_TRUE(Shown(Safe(i).light)) << "every safe shows what it holds";
        EXPECT_EQ(Safe(i).animator.Get()->CurrentAnimationName(), "safe_boom");
    }
    Pick(1); // a shaded safe cannot be picked
    EXPECT_EQ(Dialog().OpenedCount(), 3);
    EXPECT_FALSE(Safe(1).IsOpen.Value());
}

TEST_F(SafePick, CollectGrantsTheThreePickedRewardsOnceEvenForADoubleTapAndIsInTheStore) {
    CompleteTutorialSteps(3);
    Open<PerfectMatchPopup>();
    PickThree();
    // Read before the collect and kept as copies, to have the expected rewards whatever happens to
    // the safes afterwards.
    const std::vector<SafeReward> picked{Safe(0).Reward(), Safe(2).Reward(), Safe(4).Reward()};
    // The balance and the time are taken together right before the tap. The time that passes until
    // the second reading is later subtracted from the endless window.
    const Balance before = Now();
    const auto tappedAt = game.Clock().Now();
    TapCollect();
    EXPECT_EQ(FlyingParticles(), 30) << "ten particles for each reward";
    ASSERT_TRUE(Dialog().IsOpen()) << "closing";
    // Invokes the handler directly, which skips the hit test of a tap. The dialog itself has to
    // refuse the second collect, and the take-all handler on the next line as well.
    Dialog().collectButton.Get()->onClick.Invoke(); // a click that reaches the button while it shrinks away
    Dialog().allButton.Get()->onClick.Invoke();
    game.RunSeconds(0.5f);
    TapCollect(); // closed
    EXPECT_FALSE(Dialog().IsOpen());
    ExpectGranted(before, Now(), picked, (game.Clock().Now() - tappedAt).TotalSeconds());

    const Balance granted = Now();
    // Writes are committed at the end of a frame, so one more frame makes sure the store holds the
    // balance just read.
    game.RunFrames(1);
    const auto stored = game.ReadSavedStore([](const engine::KeyValueStore& store) {
        return std::pair(store.GetInt("Energy"), store.GetFloat("TodaysIncomeMoney"));
    });
    EXPECT_EQ(stored.first, granted.energy);
    EXPECT_FLOAT_EQ(stored.second, granted.todaysIncome);
    // Reading the store shows what was written; the restart shows that the game also loads it
    // back.
    game.Restart();
    ASSERT_TRUE(game.RunUntilMainLoaded());
    EXPECT_EQ(Data().Energy.Value(), granted.energy);
    EXPECT_FLOAT_EQ(Data().TodaysIncomeMoney.Value(), granted.todaysIncome);
    // The window keeps running down during the restart, so this compares with a tolerance of a
    // second, where energy and income must match exactly.
    EXPECT_NEAR(Now().endlessSeconds, granted.endlessSeconds, 1.0) << "the endless-energy window is kept";
}

TEST_F(SafePick, MoneyFromASafeGoesToTheDaysIncome) {
    CompleteTutorialSteps(3);
    // With the same reward in all six safes the shuffle does not matter. Three picks give 21, so
    // the day's income goes from 3 to 24 and the money stays at 100.
    Row() = {{7, Money}, {7, Money}, {7, Money}, {7, Money}, {7, Money}, {7, Money}};
    Data().Money.SetValue(100.0f);
    Data().TodaysIncomeMoney.SetValue(3.0f);
    Open<PerfectMatchPopup>();
    PickThree();
    TapCollect();
    EXPECT_FLOAT_EQ(Data().TodaysIncomeMoney.Value(), 24.0f);
    EXPECT_FLOAT_EQ(Data().Money.Value(), 100.0f);
}

TEST_F(SafePick, ARowTooShortIsLoggedAndTheSafesLeftOverHoldNothing) {
    CompleteTutorialSteps(3);
    Open<PerfectMatchPopup>(); // a first deal leaves amounts in the safes
    Row() = {{10, Energy}, {20, Energy}};
    engine::LogCapture log;
    Dialog().Open();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[PerfectMatchPopup]: 2 safe rewards for 6 safes; the rest hold nothing"));
    int empty = 0;
    for (int i = 0; i < 6; ++i)
        if (Safe(i).Reward() == SafeReward{}) {
            ++empty;
            EXPECT_EQ(Safe(i).countText.Get()->text, "") << "no amount left from the earlier deal";
        }
    // Two rewards fill two of the six safes and leave four empty.
    EXPECT_EQ(empty, 4);

    // Moves to a row the table does not have. The item index counts from 0 and the message from 1,
    // so 10 is reported as level 11.
    Data().OpenChapterItem.SetValue(10);
    Dialog().Open();
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "[PerfectMatchPopup]: chapter 0 has no safe rewards for level 11; the safes hold nothing"));
    const Balance before = Now();
    // Empty safes can still be picked and collected. The game goes through its usual steps and
    // grants nothing.
    PickThree();
    TapCollect();
    ExpectGranted(before, Now(), {}, 0.0);
}

TEST_F(SafePick, TheCombosHighestStageOpensTheGame) {
    ASSERT_FALSE(Dialog().IsOpen());
    auto& label =
        *game.Resolve<game::MPool>().SpawnByName("ComboView").gameObject().GetComponent<game::ComboView>();
    // Stage 8 is the one that leads to the safes. The label first has to finish its rise, so the
    // test waits `riseSeconds` and half a second more for the dialog to open.
    label.SetCombo({0.0f, 0.0f}, 8);
    game.RunSeconds(game::ComboView::riseSeconds + 0.5f);
    EXPECT_TRUE(Dialog().IsOpen());
}

TEST_F(SafePick, ScreenshotsShowClosedSafesThenThePicksOpenAndTheRestShaded) {
    CompleteTutorialSteps(3);
    Open<PerfectMatchPopup>();
    // Lets the dialog finish opening, so that the picture and the samples show it at rest.
    game.RunSeconds(0.5f);
    Screenshot("safe-pick-dealt");
    // A closed safe shows its steel door in the middle, the same on every safe.
    auto doorAt = [&](int i) { return Pixel(Centre(Safe(i).transform())); };
    for (int i = 0; i < 6; ++i) {
        const engine::Color door = doorAt(i);
        EXPECT_GT(door.r, 0.5f) << i; // the dial's gold or the door's steel, never the dark inside
        EXPECT_GT(door.g, 0.4f) << i;
    }

    PickThree();
    game.RunSeconds(1.0f);
    Screenshot("safe-pick-picked");
    auto brightness = [](engine::Color c) { return c.r + c.g + c.b; };
    // The picked ones lit, the others shaded: every shaded safe's cabinet is darker than a picked one's.
    const engine::Vector2 cabinetSide{2.94f, 0.6f}; // world units from the middle: the cabinet's right band
    // Starts at the highest possible sum of three channels, and the other extreme at 0, so the
    // first sample of each kind replaces its starting value.
    float darkestPicked = 3.0f;
    float brightestShaded = 0.0f;
    for (int i = 0; i < 6; ++i) {
        const float b = brightness(Pixel(Centre(Safe(i).transform()) + cabinetSide));
        if (i % 2 == 0)
            darkestPicked = std::min(darkestPicked, b);
        else
            brightestShaded = std::max(brightestShaded, b);
    }
    // Compares the worst pair with a clear margin: if the darkest picked safe sums to 2.0, each
    // shaded one must stay below 1.4.
    EXPECT_LT(brightestShaded, darkestPicked * 0.7f);
    // The collect button is there, green.
    const engine::Color collect =
        Pixel(Centre(Dialog().collectButton.Get()->transform()) + engine::Vector2{-4.5f, -1.2f});
    EXPECT_GT(collect.g, collect.r);
    EXPECT_GT(collect.g, collect.b);
}

// The game with the substitute native side answering quickly, so that an advertisement plays.
class SafePickWithAds : public SafePick {
protected:
    void SetUp() override {
        // The substitute is configured before the base set-up, the same order as in
        // `RewardScreens`. `ExtraSettings` is virtual and called here and not in a constructor,
        // where the override of a derived fixture would not be reached yet.
        substitute.emplace(std::string(SubstituteSdkConfig::fastAds) + ExtraSettings());
        SafePick::SetUp();
    }
    // The game is stopped while the substitute still exists. `substitute` belongs to this derived
    // class, so it is destroyed before the game held by the base.
    void TearDown() override { game.Stop(); }
    virtual std::string ExtraSettings() const { return ""; }

    bool RunUntil(const std::function<bool()>& done) { return SubstituteSdkConfig::RunUntil(game, done); }
    bool AdShowing() { return SubstituteSdkConfig::OverlayVisible(game.Engine()); }
    bool AdReady() { return game.Resolve<game::MAds>().IsRewardedReady(); }
    // Three safes picked and an advertisement ready for the collect-all button.
    void PickThreeWithAnAdReady() {
        // Done before opening, so that the deal is an ordinary one from the full row.
        CompleteTutorialSteps(3);
        Open<PerfectMatchPopup>();
        PickThree();
        ASSERT_TRUE(RunUntil([&] { return AdReady(); }));
    }

    std::optional<SubstituteSdkConfig> substitute;
};

TEST_F(SafePickWithAds, TakeAllAfterTheAdvertisementGrantsAllSixOnce) {
    PickThreeWithAnAdReady();
    // Taken before the tap, since the grant covers the unpicked safes too.
    const std::vector<SafeReward> all = Dealt();
    const Balance before = Now();
    Tap(*Dialog().allButton.Get(), 0.0f);
    Tap(*Dialog().allButton.Get(), 0.0f); // a double tap
    // The first particles mark the moment of the grant. The balance is compared right then, so no
    // time has to be subtracted from the endless window.
    ASSERT_TRUE(RunUntil([&] { return FlyingParticles() > 0; }));
    EXPECT_EQ(FlyingParticles(), 60) << "ten particles for each of the six";
    ExpectGranted(before, Now(), all, 0.0);
    const Balance granted = Now();
    ASSERT_TRUE(RunUntil([&] { return !Dialog().IsOpen() && !AdShowing(); }));
    game.RunSeconds(1.0f);
    // Only energy and income are compared after the extra second, because the endless window has
    // run down in the meantime.
    EXPECT_EQ(Data().Energy.Value(), granted.energy) << "granted once";
    EXPECT_FLOAT_EQ(Data().TodaysIncomeMoney.Value(), granted.todaysIncome);
}

TEST_F(SafePickWithAds, AnAdvertisementsRewardThatArrivesAfterANewDealGrantsNothing) {
    PickThreeWithAnAdReady();
    const Balance before = Now();
    Tap(*Dialog().allButton.Get(), 0.0f);
    // The pending request belongs to the earlier deal. Its reward must not pay out the new one,
    // whose safes have not been picked yet.
    Dialog().Open(); // dealt anew while the advertisement plays
    ASSERT_TRUE(RunUntil([&] { return AdShowing(); }));
    ASSERT_TRUE(RunUntil([&] { return !AdShowing(); }));
    game.RunSeconds(0.5f);
    // The late reward must not close the new deal either.
    EXPECT_TRUE(Dialog().IsOpen());
    EXPECT_EQ(Data().Energy.Value(), before.energy);
    EXPECT_FLOAT_EQ(Data().TodaysIncomeMoney.Value(), before.todaysIncome);
}

class SafePickWithoutAds : public SafePickWithAds {
protected:
    std::string ExtraSettings() const override { return ";fillRate=0"; }
};

TEST_F(SafePickWithoutAds, WithoutAnAdvertisementTakeAllDoesNothingAndThePickedRewardsCanStillBeCollected) {
    CompleteTutorialSteps(3);
    Open<PerfectMatchPopup>();
    PickThree();
    game.RunSeconds(1.0f);
    // Confirms that the missing advertisement is what the tap below meets, even after a second of
    // running.
    ASSERT_FALSE(AdReady());
    const Balance before = Now();
    engine::LogCapture log;
    Tap(*Dialog().allButton.Get());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, game::MAds::showFailedText));
    EXPECT_TRUE(Dialog().IsOpen());
    ExpectGranted(before, Now(), {}, 0.0);
    TapCollect();
    // The 0.05 seconds are the wait inside `TapCollect`, during which a granted window already
    // runs down.
    ExpectGranted(before, Now(), {Safe(0).Reward(), Safe(2).Reward(), Safe(4).Reward()}, 0.05);
}

class SafePickWithFailingAds : public SafePickWithAds {
protected:
    std::string ExtraSettings() const override { return ";fail=showReward"; }
};

TEST_F(SafePickWithFailingAds, AFailedAdvertisementGrantsNothingAndLeavesTheCollect) {
    PickThreeWithAnAdReady();
    const Balance before = Now();
    Tap(*Dialog().allButton.Get());
    // Game time passes first, then real time. The loop gives the native side at least 100
    // milliseconds, 50 rounds of 2, to report its failure before the balances are read.
    game.RunSeconds(1.0f);
    for (int i = 0; i < 50; ++i) { // real time for the native side's answer
        game.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(Dialog().IsOpen());
    EXPECT_EQ(Data().Energy.Value(), before.energy);
    EXPECT_FLOAT_EQ(Data().TodaysIncomeMoney.Value(), before.todaysIncome);
    const auto tappedAt = game.Clock().Now();
    // The failed request must have released the dialog, so the three picks can still be collected
    // as usual.
    TapCollect();
    ExpectGranted(before, Now(), {Safe(0).Reward(), Safe(2).Reward(), Safe(4).Reward()},
                  (game.Clock().Now() - tappedAt).TotalSeconds());
}

TEST_F(SafePickWithAds, TheTestPlayerOpensThreeSafesAndCollectsThenTakesAllSixForAnAdvertisement) {
    CompleteTutorialSteps(3);
    app::AddSafePickAutoPlayer(game.Engine());
    ASSERT_TRUE(RunUntil([&] { return AdReady(); }));
    // The first game expects the three picked rewards, the second all six dealt ones. The player
    // does the tapping; this loop just opens the dialog and watches.
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "second game" : "first game");
        Data().TheTimeWhenTheEnergyRunsOut.SetValue(game.Clock().Now()); // no window left from the first game
        Open<PerfectMatchPopup>();
        const std::vector<SafeReward> dealt = Dealt();
        const Balance before = Now();
        std::vector<SafeReward> picked;
        ASSERT_TRUE(RunUntil([&] {
            // The condition is evaluated again and again while the game runs. The picks are
            // recorded once, when the third safe is open; the `empty` check keeps later rounds
            // from adding them again.
            if (Dialog().OpenedCount() == PerfectMatchPopup::picks && picked.empty())
                for (const SafeItem* safe : Dialog().SafeItems())
                    if (safe->IsOpen.Value())
                        picked.push_back(safe->Reward());
            return FlyingParticles() > 0;
        }));
        ExpectGranted(before, Now(), all ? dealt : picked, 0.0);
        // Waits for both the dialog and the overlay to go, so that the next game does not open
        // over the end of this one.
        ASSERT_TRUE(RunUntil([&] { return !Dialog().IsOpen() && !AdShowing(); }));
        game.RunSeconds(2.0f);
    }
}

// Where a kill lands in a collect: between its grants, or once the frame of the collect has ended.
struct KillPoint {
    // Becomes the last part of the test's name.
    const char* name;
    // False kills at the first balance change of the collect; true lets the frame of the collect
    // end first.
    bool afterTheFrame;
};

class SafePickKill : public SafePick, public testing::WithParamInterface<KillPoint> {};

TEST_P(SafePickKill, AKillDuringACollectKeepsAllThreeRewardsOrNone) {
    // Balances from before the run, to compare with what is found after the kill.
    const int energy = Data().Energy.Value();
    const float income = Data().TodaysIncomeMoney.Value();
    const engine::DateTime start = game.Clock().Now();
    const bool inside = !GetParam().afterTheFrame;
    ASSERT_TRUE(RunAndKill([this, inside](const std::function<void()>& kill) {
        // Two rewards of each type, so that one of each can be picked. The collect then writes
        // three different values: 7 energy, 30 seconds and 5 money.
        Row() = {{7, Energy}, {7, Energy}, {30, Time}, {30, Time}, {5, Money}, {5, Money}};
        Open<PerfectMatchPopup>();
        // The shuffle decides where the rewards lie, so this looks for the first safe of each
        // type. The `break` stops at one per type, which gives exactly three picks.
        for (const ResourceType type : {Energy, Time, Money})
            for (int i = 0; i < PerfectMatchPopup::safeCount; ++i)
                if (Safe(i).Reward().ResourceType == type) {
                    Pick(i);
                    break;
                }
        std::vector<engine::Disposable> watches;
        if (inside) {
            // `Skip(1)` leaves out the value delivered on subscribing, so the kill waits for a
            // real change. With a watch on each of the three values it fires at whichever grant is
            // written first.
            watches.push_back(Data().Energy.Skip(1).Subscribe([kill](int) { kill(); }));
            watches.push_back(Data().TodaysIncomeMoney.Skip(1).Subscribe([kill](float) { kill(); }));
            watches.push_back(
                Data().TheTimeWhenTheEnergyRunsOut.Skip(1).Subscribe([kill](engine::DateTime) { kill(); }));
        }
        // The collect happens within the single frame that follows. If no watch has killed the
        // game by then, that frame has ended and its writes are committed.
        game.TapWorld(Centre(Dialog().collectButton.Get()->transform()));
        game.RunFrames(1);
    }));
    // Energy stands for the whole collect: the income and the window checked below must have gone
    // the same way.
    const bool granted = Data().Energy.Value() == energy + 7;
    EXPECT_TRUE(granted || Data().Energy.Value() == energy);
    EXPECT_FLOAT_EQ(Data().TodaysIncomeMoney.Value(), granted ? income + 5.0f : income)
        << "granted: " << granted;
    const double windowFromStart =
        game::MData::GetDifferenceInSeconds(start, Data().TheTimeWhenTheEnergyRunsOut.Value());
    // A granted window ends at least 30 seconds after `start`, as the collect comes later than
    // that moment. The limit of 25 leaves a margin between granted and not granted.
    EXPECT_EQ(windowFromStart > 25.0, granted) << windowFromStart << " s";
    if (GetParam().afterTheFrame) {
        EXPECT_TRUE(granted) << "a collect whose frame ended is kept";
    } else {
        EXPECT_FALSE(granted) << "a frame's writes are committed together at its end";
    }
}

// Runs the test once for each kill point and names the runs after the `name` field instead of a
// number.
INSTANTIATE_TEST_SUITE_P(SafePick, SafePickKill,
                         testing::Values(KillPoint{"InsideTheCollect", false},
                                         KillPoint{"AfterTheFrame", true}),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

} // namespace
