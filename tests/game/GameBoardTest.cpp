/*
 * Plays the coin board and checks throws, merges, doublings, combos, the danger countdown, saving,
 * the round's summary and the board's look. Many tests fix the next coin with DropOnly, throw it
 * and let simulated time pass for the physics. Others place items with SpawnMoney and execute
 * MoneyCollision themselves, so that their timing does not hang on how coins roll. Record and
 * local handlers subscribe before the action, because positions and counts must be caught at the
 * moment of the event.
 */
#include "PlayField.h"
#include "app/art/SpriteLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/animator/AnimatorWithEvents.h"
#include "game/game/Level.h"
#include "game/helpers/Ext.h"
#include "game/managers/AudioSourceSetting.h"
#include "game/managers/ads/MAds.h"
#include "game/managers/particle/ResourceView.h"
#include "game/ui/Blink.h"
#include "game/ui/ComboView.h"
#include "support/SubstituteSdk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using game::NominalType;

namespace {

// Everything an observer of the game's commands saw.
struct Record {
    std::vector<float> added;        // MData.AddMoney
    std::vector<NominalType> merged; // MData.MergeMoneyCommand
    int collisions = 0;              // MGame.MoneyCollision
    int gameOvers = 0;               // MGame.GameOver
    // Declared last and so destroyed first, while the vectors and counters its handlers write to
    // still exist.
    engine::DisposableBag subscriptions;

    // The handlers keep `this`, so a Record must stay at its address once it watches; copying or
    // moving it would leave them writing to the old one.
    void Watch(game::MData& data, game::MGame& events) {
        data.AddMoney.Subscribe([this](float amount) { added.push_back(amount); }).AddTo(subscriptions);
        data.MergeMoneyCommand.Subscribe([this](NominalType n) { merged.push_back(n); }).AddTo(subscriptions);
        events.MoneyCollision.Subscribe([this](const std::vector<game::MoneyTrigger*>&) { ++collisions; })
            .AddTo(subscriptions);
        events.GameOver.Subscribe([this] { ++gameOvers; }).AddTo(subscriptions);
    }
};

std::string Text(const engine::ObjectRef<engine::TextLabel>& label) {
    return label.Get()->text;
}

// Corners 0 and 2 are diagonal opposites, so half their sum is the middle even of a turned
// rectangle. The cast is unchecked: pass only transforms of UI objects.
engine::Vector2 Centre(const engine::Transform& transform) {
    const auto corners = static_cast<const engine::RectTransform&>(transform).GetWorldCorners();
    return ((corners[0] + corners[2]) * 0.5f).XY();
}

} // namespace

class GameBoardTest : public PlayField {};

TEST_F(GameBoardTest, ARoundThrowsMergesCountsAndEndsWithTheIncomeCreditedAndAnEmptySavedBoard) {
    StartBoard();
    Data().OpenChapterItem.SetValue(1); // two items bought: a bonus of 5 % + 10 %
    const float bonus = 0.15f;
    Record record;
    record.Watch(Data(), Events());
    const float moneyBefore = Data().Money.Value();
    const int energyBefore = Data().Energy.Value();
    const int attemptsBefore = Data().AttemptCount.Value();

    int throws = 0;
    // The sine spreads the throws over the box the same way in each run: 0 for the first, about
    // 0.54 for the second and -0.80 for the third. The cap of 150 ends the test if the box never
    // overflows.
    for (; throws < 150 && record.gameOvers == 0; ++throws) {
        // Leaving by break skips the increment, so `throws` counts only taps made with a coin
        // waiting; the energy check below relies on that.
        if (!WaitForNextCoin())
            break;
        Tap(InBox(std::sin(static_cast<float>(throws) * 2.4f) * 0.8f));
        game.RunSeconds(0.8f);
    }
    ASSERT_EQ(record.gameOvers, 1) << "the box overflows within " << throws << " throws";
    EXPECT_EQ(Data().Energy.Value(), energyBefore - throws) << "one energy a throw";
    EXPECT_FALSE(record.merged.empty()) << "equal items met and merged";
    EXPECT_EQ(Data().AttemptCount.Value(), attemptsBefore + 1)
        << "the round's first income counts an attempt";

    float income = 0.0f;
    for (float amount : record.added)
        income += amount;
    // The bonus is paid on top of the summed income: 10 earned would credit 11.5. The two counters
    // of the day's income must be back at zero, or the next round would start with this one's
    // money.
    EXPECT_NEAR(Data().Money.Value(), moneyBefore + income * (1.0f + bonus), 1e-3f);
    EXPECT_EQ(Data().TodaysIncomeMoney.Value(), 0.0f);
    EXPECT_EQ(Data().TodaysIncomeBonysMoney.Value(), 0.0f);
    EXPECT_TRUE(Board()->MoneyTriggers().empty());
    EXPECT_TRUE(Data().SaveLevels.Value().MoneySaves.empty());
    // The empty board must be in the store too; otherwise a restart would bring back the items of
    // a finished round.
    EXPECT_EQ(
        game.ReadSavedStore([](const engine::KeyValueStore& store) { return store.GetString("SaveLevels"); }),
        R"({"MoneySaves":[]})");

    // The summary ignores taps until this delay has passed, so collecting any earlier would do
    // nothing.
    game.RunSeconds(game::FinGamePopup::inputDelaySeconds);
    game::FinGamePopup& summary = *Summary();
    ASSERT_TRUE(summary.IsOpen());
    EXPECT_FALSE(Board()->IsOpen());
    EXPECT_EQ(Text(summary.titleText), "Chapter 1");
    EXPECT_EQ(Text(summary.bonus1), "Bonus (15%)");
    EXPECT_EQ(Text(summary.todaysIncome), game::Ext::FormatAmount(income));

    Tap(Centre(summary.collectButton.Get()->transform()));
    game.RunSeconds(0.5f);
    EXPECT_FALSE(summary.IsOpen());
    ASSERT_NE(Popups().Get<game::ChapterPopup>(), nullptr);
    EXPECT_TRUE(Popups().Get<game::ChapterPopup>()->IsOpen())
        << "the summary hands over to the chapter screen";
    ContinueFromTheChapterScreen();
    ASSERT_TRUE(Board()->IsOpen()) << "the next round starts";
    ASSERT_TRUE(WaitForNextCoin());
    Tap(InBox());
    EXPECT_EQ(Board()->MoneyTriggers().size(), 1u) << "the next round takes throws again";
}

TEST_F(GameBoardTest, TwoEqualItemsMergeOnceIntoTheNextNominalAtTheirMidpoint) {
    StartBoard();
    DropOnly(NominalType::Coin5);
    Record record;
    record.Watch(Data(), Events());
    // Filled in while the merge is reported, since the items do not stay where they met: the
    // merged ones leave the field and the new one starts to move.
    engine::Vector2 first, second, made;
    engine::Quaternion madeRotation;
    engine::DisposableBag bag;
    // Runs after the board's own handler: the merged items lie where they met, the new one where it was made.
    Events()
        .MoneyCollision
        .Subscribe([&](const std::vector<game::MoneyTrigger*>& items) {
            first = items[0]->transform().Position().XY();
            second = items[1]->transform().Position().XY();
            made = Board()->MoneyTriggers().back()->transform().Position().XY();
            madeRotation = Board()->MoneyTriggers().back()->transform().Rotation();
        })
        .AddTo(bag);

    auto& haptics = game.Engine().Service<engine::Haptics>();
    // Drops earlier pulses, so that the single one expected below can only come from the merge.
    haptics.ClearPulses();
    engine::AudioSource& effects = *game.Resolve<game::AudioSourceSetting>().SoundSource.Get();
    Throw(InBox(0.1f));
    game.RunSeconds(1.5f);
    // Aimed at the same spot as the first throw, so that the two equal coins meet.
    Throw(InBox(0.1f));
    // Stops at the frame of the merge instead of waiting a fixed time: the sound must still be
    // playing and the flash still be on the new item.
    for (int frame = 0; frame < 180 && record.merged.empty(); ++frame)
        game.RunFrames(1);
    ASSERT_EQ(record.merged.size(), 1u);
    EXPECT_GE(effects.PlayingSoundCount(), 1) << "the merge sound";
    ASSERT_EQ(haptics.Pulses().size(), 1u);
    EXPECT_EQ(haptics.Pulses().front().preset, engine::HapticPreset::Selection);
    engine::GameObject* flash = Board()->MoneyTriggers().back()->gameObject().FindChild("merge");
    ASSERT_NE(flash, nullptr) << "the merge effect plays on the new item";
    EXPECT_TRUE(flash->ActiveSelf());
    game.RunSeconds(2.5f);
    EXPECT_FALSE(flash->ActiveSelf()) << "the effect went back to its pool when it had played";

    EXPECT_EQ(record.collisions, 1) << "the second item to see the contact is no longer on the field";
    EXPECT_EQ(record.merged, std::vector<NominalType>{NominalType::Coin10});
    EXPECT_EQ(NominalsOnBoard(), std::vector<NominalType>{NominalType::Coin10});
    EXPECT_NEAR(made.x, (first.x + second.x) * 0.5f, 1e-4f);
    EXPECT_NEAR(made.y, (first.y + second.y) * 0.5f, 1e-4f);
    // The new item is turned by the direction from where it was made to the second merged item, so
    // the expected angle is worked out from the same two points.
    const engine::Quaternion expected = game::GameBoard::RotationBetween(made, second);
    EXPECT_NEAR(madeRotation.ZDegrees(), expected.ZDegrees(), 1e-3f);

    const game::Level& saved = Data().SaveLevels.Value();
    ASSERT_EQ(saved.MoneySaves.size(), 1u) << "the new item and neither merged one";
    EXPECT_EQ(saved.MoneySaves[0].NominalType, NominalType::Coin10);
    // Saved again as the new item was counted, a step after the merge.
    EXPECT_NEAR(saved.MoneySaves[0].Position.x, made.x, 0.02f);
    EXPECT_NEAR(saved.MoneySaves[0].Position.y, made.y, 0.02f);
}

TEST_F(GameBoardTest, ThrowsCostOneEnergyAndNothingWhenNoCoinWaitsOrNoEnergyIsLeft) {
    struct Case {
        const char* what;
        int energy;
        bool endless;
        bool waitForCoin;
        bool thrown;
        int energyAfter;
    };
    // Columns: energy before the throw, endless energy, whether to wait for the coin, whether a
    // throw is expected, and energy after it. The second row keeps 50 because no coin was ready,
    // the third because nothing could be paid, and the last throws at 0 because endless energy
    // charges nothing.
    const Case cases[] = {
        {"a coin waits", 50, false, true, true, 49},
        {"the next coin still grows", 50, false, false, false, 50},
        {"no energy left", 0, false, true, false, 0},
        {"endless energy", 0, true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFreshBoard();
        Throw(InBox(-0.6f)); // a coin to grow in behind it
        game.RunSeconds(1.0f);
        Data().Energy.SetValue(c.energy);
        if (c.endless) {
            // Endless energy holds until this moment, so an hour ahead keeps the window open for
            // the whole case.
            Data().TheTimeWhenTheEnergyRunsOut.SetValue(game.Clock().Now().AddHours(1.0));
            game.RunSeconds(1.1f); // the save model's second tick opens the window
            ASSERT_TRUE(Data().EndlessEnergy.Value());
        }
        if (c.waitForCoin) {
            ASSERT_TRUE(WaitForNextCoin());
        } else {
            Tap(InBox(0.6f)); // throws the waiting coin; the next one starts to grow
            // The throw just made cost one energy; setting it again lets the case start from its
            // own number.
            Data().Energy.SetValue(c.energy);
        }
        const std::size_t itemsBefore = Board()->MoneyTriggers().size();
        const int throwsBefore = Data().CountThrow.Value();
        // Remembered to show that a refused throw leaves the very same coin waiting, not a new one
        // of the same kind.
        game::MoneyTrigger* waiting = Board()->GetNextCoin();
        Tap(InBox(0.3f));
        EXPECT_EQ(Board()->MoneyTriggers().size(), itemsBefore + (c.thrown ? 1u : 0u));
        EXPECT_EQ(Data().CountThrow.Value(), throwsBefore + (c.thrown ? 1 : 0));
        EXPECT_EQ(Data().Energy.Value(), c.energyAfter);
        if (!c.thrown && c.waitForCoin) {
            EXPECT_EQ(Board()->GetNextCoin(), waiting) << "the coin keeps waiting";
        }
    }
}

TEST_F(GameBoardTest, TheNextCoinGrowsInQuicklyForThePlayersFirstThirtyThrowsOnly) {
    struct Case {
        int thrownBefore; // CountThrow before the throw that makes the coin
        float seconds;    // the grow-in
    };
    // The two middle cases sit on either side of the limit. With 28 throws before, this one makes
    // 29 and the next coin is still quick; with 29 before, it makes 30 and the grow-in takes 0.5
    // seconds.
    for (const Case c : {Case{0, 0.1f}, Case{28, 0.1f}, Case{29, 0.5f}, Case{120, 0.5f}}) {
        SCOPED_TRACE(c.thrownBefore);
        StartFreshBoard();
        Data().CountThrow.SetValue(c.thrownBefore);
        Tap(InBox());
        int frames = 0;
        // GetNextCoin stays null until the coin has grown in, so the frames counted here measure
        // the grow-in. The cap keeps a coin that never comes from hanging the test.
        while (!Board()->GetNextCoin() && frames < 120) {
            game.RunFrames(1);
            ++frames;
        }
        EXPECT_NEAR(frames * HeadlessGame::frameSeconds, c.seconds, 1.5f * HeadlessGame::frameSeconds);
    }
}

TEST_F(GameBoardTest, AfterARestartTheFirstCoinGrowsInSlowlyOnceThirtyThrowsWereMade) {
    StartBoard();
    Data().CountThrow.SetValue(30);
    game.Restart();
    ASSERT_TRUE(game.RunUntilMainLoaded());
    game.RunFrames(1);
    int frames = 0;
    while (!Board()->GetNextCoin() && frames < 600) {
        game.RunFrames(1);
        ++frames;
    }
    // No throw is made after the restart, so the stored count alone must choose the slow grow-in,
    // which follows the delay of the first coin.
    EXPECT_NEAR(frames * HeadlessGame::frameSeconds, game::GameBoard::firstCoinDelaySeconds + 0.5f, 0.05f);
}

TEST_F(GameBoardTest, TwoHundredDollarNotesMakeTheTopCoinAndTwoTopCoinsNeverMerge) {
    struct Case {
        NominalType thrown;
        std::vector<NominalType> after;
    };
    const Case cases[] = {
        {NominalType::Bill100, {NominalType::CoinTop}},
        {NominalType::CoinTop, {NominalType::CoinTop, NominalType::CoinTop}},
    };
    // The two rows cover the end of the chain: Bill100 still has a nominal above it, while CoinTop
    // has none, so both top coins must stay.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::NominalName(c.thrown)));
        StartFreshBoard();
        DropOnly(c.thrown);
        Throw(InBox(-0.2f));
        game.RunSeconds(1.5f);
        Throw(InBox(-0.2f));
        // Long enough for a merge to happen, so that two top coins left over mean that they did
        // not merge.
        game.RunSeconds(3.0f);
        EXPECT_EQ(NominalsOnBoard(), c.after);
    }
}

TEST_F(GameBoardTest, ADoublingCoinRaisesTheItemItHitsByOneNominalInItsPlace) {
    StartBoard();
    DropOnly(NominalType::Coin50);
    Record record;
    record.Watch(Data(), Events());
    Throw(InBox(0.2f));
    game.RunSeconds(3.0f);
    ASSERT_EQ(NominalsOnBoard(), std::vector<NominalType>{NominalType::Coin50});
    // Kept to check later that this very item, not merely one of its nominal, was taken off the
    // field.
    const game::MoneyTrigger* target = Board()->MoneyTriggers().front();

    engine::Vector2 at;
    engine::Quaternion turned;
    engine::Vector2 madeAt;
    engine::Quaternion madeTurned;
    engine::DisposableBag bag;
    Events()
        .MoneyDoubling
        .Subscribe([&](game::MoneyTrigger* item) {
            // Place and turn are read inside the handler, before the new item can move. It has to
            // take over both from the item that was hit, unlike a merge, which uses the midpoint.
            at = item->transform().Position().XY();
            turned = item->transform().Rotation();
            madeAt = Board()->MoneyTriggers().back()->transform().Position().XY();
            madeTurned = Board()->MoneyTriggers().back()->transform().Rotation();
        })
        .AddTo(bag);
    game::MoneyTrigger& doubler = MakeWaitingCoin(NominalType::DoubleCoin);
    game.RunSeconds(1.2f); // armed, as a coin that waited a moment
    Tap(InBox(0.2f));
    game.RunSeconds(2.0f);

    EXPECT_EQ(NominalsOnBoard(), std::vector<NominalType>{NominalType::Bill1});
    // Pooled objects are switched off rather than destroyed, so the reference is still valid here.
    EXPECT_FALSE(doubler.gameObject().ActiveSelf()) << "the doubling coin went back to the pool";
    EXPECT_FALSE(target->gameObject().ActiveSelf());
    EXPECT_NEAR(madeAt.x, at.x, 1e-4f);
    EXPECT_NEAR(madeAt.y, at.y, 1e-4f);
    EXPECT_NEAR(madeTurned.ZDegrees(), turned.ZDegrees(), 1e-3f);
    EXPECT_EQ(record.merged, std::vector<NominalType>{NominalType::Bill1});
    EXPECT_EQ(Board()->Combo().Value(), 0) << "a doubling is no merge";
    ASSERT_EQ(Data().SaveLevels.Value().MoneySaves.size(), 1u);
    EXPECT_EQ(Data().SaveLevels.Value().MoneySaves[0].NominalType, NominalType::Bill1);
}

TEST_F(GameBoardTest, MergesLessThanOneAndAHalfSecondsApartCountUpTheComboAndShowItsLabel) {
    StartBoard();
    game::GameBoard& board = *Board();
    std::vector<int> combos;
    engine::DisposableBag bag;
    board.Combo().Subscribe([&](int value) { combos.push_back(value); }).AddTo(bag);
    // Subscribing delivers the current combo at once; only later changes are to be compared.
    combos.clear();

    // Two equal items lying apart in the box, reported touching as an item reports it.
    auto merge = [&](float across) {
        const engine::Vector2 at = InBox(across);
        game::MoneyTrigger& a = board.SpawnMoney(NominalType::Coin5, &board.transform(), at, {1, 1, 1}, {});
        game::MoneyTrigger& b = board.SpawnMoney(NominalType::Coin5, &board.transform(),
                                                 at + engine::Vector2{2.0f, 0.0f}, {1, 1, 1}, {});
        // Reporting the contact directly sets the moment of each merge exactly, which the combo's
        // time limit needs.
        Events().MoneyCollision.Execute({&a, &b});
    };
    auto labels = [&] {
        std::vector<const engine::SpriteRenderer*> shown;
        // Labels are found as active root objects of that name; those that have faded are inactive
        // and do not count.
        for (engine::GameObject* root : game.Engine().world().Roots())
            if (root->Name() == "ComboView" && root->ActiveSelf())
                shown.push_back(root->GetComponent<engine::SpriteRenderer>());
        return shown;
    };

    // Merges come at 0, 1 and 2 seconds, each within 1.5 seconds of the one before, and count 1,
    // 2, 3. Then 2.5 seconds pass, the combo falls to 0, and the last merge starts again at 1. A
    // label shows from combo 2 on, with sprites[combo - 2].
    merge(-0.7f);
    game.RunSeconds(0.5f);
    EXPECT_TRUE(labels().empty()) << "one merge shows no combo";
    game.RunSeconds(0.5f);
    merge(-0.2f);
    game.RunSeconds(0.5f);
    ASSERT_EQ(labels().size(), 1u);
    const game::ComboView& first = *labels()[0]->gameObject().GetComponent<game::ComboView>();
    EXPECT_EQ(labels()[0]->sprite, first.sprites[0]) << "combo 2 shows the first sprite";
    game.RunSeconds(0.5f);
    merge(0.3f);
    game.RunSeconds(0.5f);
    ASSERT_EQ(labels().size(), 1u) << "the first label has faded";
    EXPECT_EQ(labels()[0]->sprite, first.sprites[1]);
    game.RunSeconds(2.0f);
    merge(0.3f);
    game.RunSeconds(0.5f);
    EXPECT_TRUE(labels().empty());
    EXPECT_EQ(combos, (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST_F(GameBoardTest, AnItemCountsItsWorthOnceUntilItIsGivenBackAndThrownAgain) {
    StartBoard();
    DropOnly(NominalType::Coin25);
    Record record;
    record.Watch(Data(), Events());
    Throw(InBox());
    game.RunSeconds(2.5f);
    // A Coin25 is worth 0.25 and is counted on entering the box; that the vector has one entry
    // matters as much as its value.
    ASSERT_EQ(record.added, std::vector<float>{0.25f});
    game::MoneyTrigger& item = *Board()->MoneyTriggers().front();
    ASSERT_TRUE(item.IsTrigger.Value());

    // Lifted out over the rim, it falls back in.
    item.transform().SetPosition(World({0.0f, app::BoardLayout::boxTop + 250.0f}));
    // Without speed left over from before the lift, the coin falls straight back over the box.
    item.Rigidbody2D()->SetVelocity({0.0f, 0.0f});
    game.RunFrames(3);
    EXPECT_FALSE(item.IsTrigger.Value()) << "it left the box";
    game.RunSeconds(2.0f);
    EXPECT_TRUE(item.IsTrigger.Value()) << "it is back in the box";
    EXPECT_EQ(record.added, std::vector<float>{0.25f});

    // Giving the item back has to clear its mark of having been counted; otherwise the coin thrown
    // next would earn nothing if it is the reused one.
    Board()->RemoveMoney(item);
    Throw(InBox());
    game.RunSeconds(2.5f);
    EXPECT_EQ(record.added, (std::vector<float>{0.25f, 0.25f})) << "a reused item counts anew";
}

TEST_F(GameBoardTest, AnItemTouchedOutsideTheBoxShowsTheDangerLineAndEndsTheRoundUnlessItFallsIn) {
    // Both passes start the same countdown; they differ only in whether the held item is let go,
    // so any difference in the outcome comes from its falling in.
    for (bool fallsIn : {false, true}) {
        SCOPED_TRACE(fallsIn ? "it falls into the box" : "it stays outside");
        StartFreshBoard();
        Record record;
        record.Watch(Data(), Events());
        DropOnly(NominalType::Coin10);
        Throw(InBox());
        game.RunSeconds(2.0f);
        // Held in the air over the box, in the path of the next throw.
        game::MoneyTrigger& held = *Board()->MoneyTriggers().front();
        held.transform().SetPosition(World({0.0f, app::BoardLayout::boxTop + 260.0f}));
        held.transform().SetRotation({});
        // A kinematic body is not moved by gravity or by hits, so the item stays in the air for
        // the thrown coin to touch.
        held.Rigidbody2D()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        held.ResetForces();
        DropOnly(NominalType::Coin25);
        game.RunSeconds(1.2f);
        Tap(InBox());

        engine::GameObject& line = *Board()->dangerLine.Get();
        float seconds = 0.0f;
        // Steps frame by frame to stop close to the start of the countdown, since the timing below
        // is measured from here.
        for (; !line.ActiveSelf() && seconds < 2.0f; seconds += HeadlessGame::frameSeconds)
            game.RunFrames(1);
        ASSERT_TRUE(line.ActiveSelf()) << "the thrown coin hits the held one";
        if (fallsIn)
            held.Rigidbody2D()->SetBodyType(engine::RigidbodyType2D::Dynamic);
        // The count is seen: the held item blinks and the line pulses while it runs.
        auto& heldSprite = *held.gameObject().GetComponent<engine::SpriteRenderer>();
        auto& lineSprite = *line.GetComponent<engine::SpriteRenderer>();
        // The lowest alpha over several frames is kept, because a single frame might catch the
        // blink at full strength.
        float dimmest = 1.0f;
        float lineDimmest = 1.0f;
        for (int frame = 0; frame < 16; ++frame) {
            game.RunFrames(1);
            dimmest = std::min(dimmest, heldSprite.color.a);
            lineDimmest = std::min(lineDimmest, lineSprite.color.a);
        }
        EXPECT_LT(dimmest, 0.5f);
        EXPECT_LT(lineDimmest, 0.5f);
        // After the 16 frames and these 1.6 seconds the round must still be running, and 0.3
        // seconds later it must be over, so the countdown's end is pinned between the two.
        game.RunSeconds(1.6f);
        EXPECT_EQ(record.gameOvers, 0);
        if (fallsIn) {
            EXPECT_FALSE(held.countdownBlink.Get()->IsBlinking()) << "the count ended as it fell in";
            // Full alpha again: a blink cut short must not leave the item half faded.
            EXPECT_EQ(heldSprite.color.a, 1.0f);
        }
        game.RunSeconds(0.3f);
        EXPECT_EQ(record.gameOvers, fallsIn ? 0 : 1);
        EXPECT_EQ(Summary()->IsOpen(), !fallsIn);
        EXPECT_EQ(Board()->IsOpen(), fallsIn);
    }
}

TEST_F(GameBoardTest, ARestartRestoresTheSavedItemsInOrderAndPlace) {
    StartBoard();
    const NominalType thrown[] = {NominalType::Coin10, NominalType::Coin25, NominalType::Coin50};
    // The three coins land at -0.75, -0.3 and 0.15. They differ in nominal and so cannot merge;
    // the pair of Coin5 meets at 0.7, far from the Coin10 on the left that its product could merge
    // with.
    float across = -0.75f;
    for (NominalType nominal : thrown) {
        DropOnly(nominal);
        Throw(InBox(across));
        across += 0.45f;
        game.RunSeconds(1.0f);
    }
    DropOnly(NominalType::Coin5);
    Throw(InBox(0.7f));
    game.RunSeconds(1.2f);
    Throw(InBox(0.7f));
    // A merged item goes to the end of the list, so the new Coin10 comes last and not beside the
    // first one.
    const std::vector<NominalType> merged{NominalType::Coin10, NominalType::Coin25, NominalType::Coin50,
                                          NominalType::Coin10};
    for (int frame = 0; frame < 300 && SavedNominals() != merged; ++frame)
        game.RunFrames(1); // until the merge saves the board
    ASSERT_EQ(SavedNominals(), merged);
    game.RunSeconds(2.0f); // the new item rolls on; the quit saves where it lies then

    game.Stop();
    game.Start();
    // A copy taken before the board has loaded, so that a save made while items are restored or
    // settle cannot change what they are compared with.
    const game::Level saved = Data().SaveLevels.Value();
    ASSERT_TRUE(game.RunUntilMainLoaded());
    game.RunFrames(1);
    // Order counts here: the loop below pairs item i with saved entry i.
    ASSERT_EQ(NominalsOnBoard(), SavedNominals());
    const auto& items = Board()->MoneyTriggers();
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const game::MoneySave& save = saved.MoneySaves[i];
        EXPECT_NEAR(items[i]->transform().Position().x, save.Position.x, 0.02f);
        EXPECT_NEAR(items[i]->transform().Position().y, save.Position.y, 0.02f);
        EXPECT_NEAR(items[i]->transform().Rotation().ZDegrees(), save.Rotation.ZDegrees(), 0.5f);
    }
}

TEST_F(GameBoardTest, TheSummaryShowsTheRoundsIncomeBonusAndTotalAndCollectsIt) {
    const SubstituteSdkConfig noAds("fillRate=0"); // however slowly the test runs, no advertisement fills
    StartBoard();
    Data().OpenChapterItem.SetValue(1); // bonus 0.05 + 0.1
    DropOnly(NominalType::Bill10);
    const float moneyBefore = Data().Money.Value();
    Throw(InBox());
    game.RunSeconds(2.0f);
    // The sums that follow come from this 10: 15 % of it is 1.5, and the total is 11.5.
    ASSERT_FLOAT_EQ(Data().TodaysIncomeMoney.Value(), 10.0f);
    Events().GameOver.Execute(); // as the settings' home button does
    game.RunSeconds(0.5f);

    game::FinGamePopup& summary = *Summary();
    ASSERT_TRUE(summary.IsOpen());
    EXPECT_EQ(Text(summary.titleText), "Chapter 1");
    EXPECT_EQ(Text(summary.todaysIncome), "10");
    EXPECT_EQ(Text(summary.bonus1), "Bonus (15%)");
    EXPECT_EQ(Text(summary.bonus2), "1.5");
    EXPECT_EQ(Text(summary.totalIncome), "11.5");
    // The money is credited when the round ends, before any button is pressed; the buttons below
    // must not add the same sum again.
    EXPECT_NEAR(Data().Money.Value(), moneyBefore + 11.5f, 1e-4f);
    EXPECT_FALSE(Events().IsGameMode.Value());

    // No advertisement is ready: the request fails, nothing is credited and the summary stays for the player
    // to collect.
    engine::LogCapture log;
    // The buttons' delay in one frame: the substitute SDK loads its advertisements in real time.
    game.Engine().Step(game::FinGamePopup::inputDelaySeconds);
    Tap(Centre(summary.doubleButton.Get()->transform()));
    game.RunSeconds(0.5f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, game::MAds::showFailedText));
    EXPECT_TRUE(summary.IsOpen());
    EXPECT_NEAR(Data().Money.Value(), moneyBefore + 11.5f, 1e-4f);

    // Collecting only closes the summary. Crediting here as well would raise the money by 23
    // instead of 11.5.
    Tap(Centre(summary.collectButton.Get()->transform()));
    game.RunSeconds(0.5f);
    EXPECT_FALSE(summary.IsOpen());
    EXPECT_NEAR(Data().Money.Value(), moneyBefore + 11.5f, 1e-4f);
}

TEST_F(GameBoardTest, TheSummaryTakesNoTapInItsFirstMomentSoThrowTapsCannotSkipIt) {
    StartBoard();
    DropOnly(NominalType::Coin50);
    Throw(InBox());
    game.RunSeconds(2.0f);
    Events().GameOver.Execute();
    game::FinGamePopup& summary = *Summary();
    ASSERT_TRUE(summary.IsOpen());
    EXPECT_EQ(Text(summary.totalIncome), "0.5") << "the figures show at once";
    // Three taps 0.1 seconds apart, on both buttons, like a player still tapping to throw. None
    // may close the summary or open the chapter screen.
    for (auto* button :
         {summary.collectButton.Get(), summary.doubleButton.Get(), summary.collectButton.Get()}) {
        Tap(Centre(button->transform())); // where the player was tapping to throw
        game.RunSeconds(0.1f);
    }
    EXPECT_TRUE(summary.IsOpen());
    EXPECT_FALSE(Popups().Get<game::ChapterPopup>()->IsOpen());

    // The same button must work once the delay is over, which shows that the taps were held off
    // for a time and the button was not simply dead.
    game.RunSeconds(game::FinGamePopup::inputDelaySeconds);
    Tap(Centre(summary.collectButton.Get()->transform()));
    game.RunSeconds(0.5f);
    EXPECT_FALSE(summary.IsOpen());
    EXPECT_TRUE(Popups().Get<game::ChapterPopup>()->IsOpen());
}

TEST_F(GameBoardTest, ARoundThatEarnedNothingStillShowsItsSummaryWithZeros) {
    StartBoard();
    // A known amount, so that a round without income can be seen to leave it exactly as it was.
    Data().Money.SetValue(42.0f);
    Events().GameOver.Execute();
    game.RunSeconds(0.5f);
    game::FinGamePopup& summary = *Summary();
    ASSERT_TRUE(summary.IsOpen());
    EXPECT_EQ(Data().Money.Value(), 42.0f);
    EXPECT_EQ(Text(summary.todaysIncome), "0");
    // No item has been bought on this board, so the bonus is 0 %, and the line is still shown.
    EXPECT_EQ(Text(summary.bonus1), "Bonus (0%)");
    EXPECT_EQ(Text(summary.bonus2), "0");
    EXPECT_EQ(Text(summary.totalIncome), "0");
}

TEST_F(GameBoardTest, ADoublingReportedForAnItemThatAlreadyMergedAwayChangesNothing) {
    StartBoard();
    game::GameBoard& board = *Board();
    const engine::Vector2 at = InBox();
    game::MoneyTrigger& a = board.SpawnMoney(NominalType::Coin5, &board.transform(), at, {1, 1, 1}, {});
    game::MoneyTrigger& b = board.SpawnMoney(NominalType::Coin5, &board.transform(),
                                             at + engine::Vector2{2.8f, 0.0f}, {1, 1, 1}, {});
    // In one physics step a doubling coin and the second coin both touched the first one.
    Events().MoneyCollision.Execute({&a, &b});
    // The first item has already gone into the Coin10. Acting on it again would put a second item
    // on the board from one that no longer lies there, so both the board and the save must still
    // hold just the one.
    EXPECT_NO_THROW(Events().MoneyDoubling.Execute(&a));
    EXPECT_EQ(NominalsOnBoard(), std::vector<NominalType>{NominalType::Coin10});
    EXPECT_EQ(SavedNominals(), std::vector<NominalType>{NominalType::Coin10});
}

TEST_F(GameBoardTest, ABoardMidRoundIsDrawnWithItsItemsInTheBoxAndTheRoundsIncome) {
    StartBoard();
    auto& renderer = game.Engine().Service<engine::Renderer>();
    // A frame is asked for and run before the pixels are read, so the empty picture shows the
    // board as it stands now. It is the base for the three comparisons below.
    renderer.RequestDraw();
    game.RunFrames(1);
    const engine::SurfacePtr empty = renderer.ReadPixels();
    ASSERT_TRUE(empty);

    for (int i = 0; i < 16; ++i) {
        Throw(InBox(std::sin(static_cast<float>(i) * 2.1f) * 0.85f));
        game.RunSeconds(0.7f);
    }
    // Lets the last throws land; a coin still in flight could cross the strip of sky that must be
    // unchanged.
    game.RunSeconds(2.0f);
    ASSERT_EQ(Summary()->IsOpen(), false) << "still mid-round";
    const std::filesystem::path file =
        std::filesystem::path(COINMERGE_SOURCE_DIR) / "build" / "board-mid-round.png";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(game.SaveScreenshot(file));
    const engine::SurfacePtr midRound = renderer.ReadPixels();
    ASSERT_TRUE(midRound);

    const engine::Rect inside = app::BoardLayout::inside;
    // The three areas work together: many changed pixels inside the box show items, while hardly
    // any in the sky or on the wall show that the rest of the scene did not shift.
    EXPECT_GT(ChangedShare(*empty, *midRound, ToWindow(inside)), 0.35f)
        << "items fill a good part of the box";
    // A strip from 200 to 350 units above the rim, clear of items that lie near the top of the
    // box.
    const engine::Rect sky{-500.0f, app::BoardLayout::boxTop + 200.0f, 1000.0f, 150.0f};
    EXPECT_LT(ChangedShare(*empty, *midRound, ToWindow(sky)), 0.05f) << "nothing is left hanging in the air";
    const engine::Rect wall{app::BoardLayout::boxInnerX, app::BoardLayout::boxBottom + 80.0f,
                            static_cast<float>(app::BoxGeometry::Wall), 300.0f};
    EXPECT_LT(ChangedShare(*empty, *midRound, ToWindow(wall)), 0.05f) << "the box stands where it stood";

    const std::string income = game.Engine()
                                   .world()
                                   .Find("MoneyCounter")
                                   ->FindChild("Count")
                                   ->GetComponent<engine::TextLabel>()
                                   ->text;
    // During the round the counter shows income and bonus together, not the income alone.
    EXPECT_EQ(income, game::ResourceView::FormatMoney(Data().TodaysIncomeMoney.Value() +
                                                      Data().TodaysIncomeBonysMoney.Value()));
    // Keeps the comparison above from passing merely because both sides are zero.
    EXPECT_NE(income, "0.00");
}

TEST_F(GameBoardTest, HoldingThePointerBelowTheSpawnPointAimsWithTheDotsAlongTheThrowsPath) {
    StartBoard();
    auto dotsParked = [&] {
        int parked = 0;
        // Adds one for each dot that lies exactly at the parking position; other children of the
        // body are passed over by name.
        for (engine::Transform* child : Board()->body.Get()->Children())
            parked += child->gameObject().Name() == "DrawPoint" &&
                      child->Position() == game::GameBoard::parkedDotPosition;
        return parked;
    };
    EXPECT_EQ(dotsParked(), 10) << "out of view before the first aim";
    auto& input = game.Engine().Service<engine::Input>();
    const engine::Vector2 pointer = InBox(0.4f);
    input.PressAtWorld(pointer);
    game.RunFrames(2);
    std::vector<engine::Vector2> dots;
    for (engine::Transform* child : Board()->body.Get()->Children())
        if (child->gameObject().Name() == "DrawPoint")
            dots.push_back(child->Position().XY());
    ASSERT_EQ(dots.size(), 10u);
    const engine::Vector2 start = Board()->spawnPoint.Get()->Position().XY();
    const engine::Vector2 held = input.PointerWorldPosition(); // the press lands on a whole window pixel
    ASSERT_NEAR(held.x, pointer.x, 0.1f);
    // The throw's velocity is the held point's own coordinates with 1 added to y, not its offset
    // from the spawn point: a pointer held at (1, -3) gives the velocity (1, -2).
    const engine::Vector2 velocity{held.x, held.y + 1.0f};
    // Dot i marks the path after i tenths of a second, from 0 to 0.9, so the first dot lies on the
    // spawn point itself.
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const engine::Vector2 expected =
            Board()->TrajectoryPoint(start, velocity, static_cast<float>(i) / 10.0f);
        EXPECT_NEAR(dots[i].x, expected.x, 1e-3f) << i;
        EXPECT_NEAR(dots[i].y, expected.y, 1e-3f) << i;
    }
    EXPECT_LT(dots.back().y, start.y) << "the path falls under gravity";

    input.Release();
    game.RunFrames(1);
    EXPECT_EQ(dotsParked(), 10) << "out of view again once the pointer is released";
}

TEST_F(GameBoardTest, TheBoardTakesTheLookOfTheOpenChapterAndItemAndAChapterChangeClearsIt) {
    StartBoard();
    DropOnly(NominalType::Coin10);
    Throw(InBox());
    game.RunSeconds(0.5f);
    // Saves the board now, so that the saved list is known to hold an item before the chapter
    // change has to empty it.
    Board()->SaveLevel();
    ASSERT_EQ(SavedNominals().size(), 1u);
    game::MoneyTrigger* waiting = Board()->GetNextCoin();
    const auto& art = game.Engine().Service<app::SpriteLibrary>();
    // The names count chapters from one and bought items from zero: "Chapter1Back0" is the first
    // chapter with nothing bought, and opening item 0 of the second gives "Chapter2Back1".
    auto backAnimation = [&] { return Board()->animationContent.Get()->GetChild(0).gameObject().Name(); };
    EXPECT_EQ(backAnimation(), "Chapter1Back0");
    EXPECT_TRUE(Board()->boxImage.Get()->sprite == art.Get("Box0"));

    Data().OpenChapter.SetValue(1);
    // Checked without running a frame: board and saved list must be emptied within SetValue
    // itself.
    EXPECT_TRUE(Board()->MoneyTriggers().empty());
    EXPECT_TRUE(SavedNominals().empty());
    EXPECT_EQ(Board()->GetNextCoin(), waiting) << "the waiting coin stays";
    game.RunSeconds(0.5f);
    EXPECT_FALSE(Board()->IsOpen());
    // Exactly one child: the animation of the chapter left must be gone, not hidden beneath the
    // new one.
    ASSERT_EQ(Board()->animationContent.Get()->ChildCount(), 1);
    EXPECT_EQ(backAnimation(), "Chapter2Back0");
    EXPECT_TRUE(Board()->boxImage.Get()->sprite == art.Get("Box1"));
    EXPECT_EQ(Board()->backImage.Get()->color, OpenChapter().BackColor);

    Data().OpenChapterItem.SetValue(0);
    ASSERT_EQ(Board()->animationContent.Get()->ChildCount(), 1);
    EXPECT_EQ(backAnimation(), "Chapter2Back1");
}

TEST_F(GameBoardTest, AChapterLeftFreesItsBackgroundAndBoxWhileTheOpenChaptersStayDrawn) {
    StartBoard();
    Data().OpenChapter.SetValue(1);
    Data().OpenChapterItem.SetValue(0); // the chapter's first animation becomes a spare
    game.RunSeconds(0.5f);
    const auto& art = game.Engine().Service<app::SpriteLibrary>();
    // Weak pointers watch the sheets without keeping them loaded, so expired() tells that the last
    // owner has let go. A shared pointer held here would defeat the test.
    std::weak_ptr<const engine::SpriteSheet> leftBackground = art.Get("Background1").Sheet();
    std::weak_ptr<const engine::SpriteSheet> leftBox = art.Get("Box1").Sheet();
    // Makes sure the sheet was loaded to begin with; a pointer that was empty from the start would
    // pass the later check for nothing.
    ASSERT_FALSE(leftBackground.expired());

    Data().OpenChapter.SetValue(2);
    game.RunSeconds(0.5f);
    EXPECT_TRUE(leftBackground.expired());
    EXPECT_TRUE(leftBox.expired());
    std::weak_ptr<const engine::SpriteSheet> openBox = art.Get("Box2").Sheet();
    // The weak pointer owns nothing and the sprite fetched above was a temporary, so a sheet still
    // alive here has another owner.
    EXPECT_FALSE(openBox.expired()) << "the board holds the open chapter's box";
    EXPECT_TRUE(Board()->boxImage.Get()->sprite == art.Get("Box2"));
}

TEST_F(GameBoardTest, AHeapOfItemsComesToRestWithoutTrembling) {
    StartBoard();
    for (int i = 0; i < 18; ++i) {
        Throw(InBox(std::sin(static_cast<float>(i) * 1.7f) * 0.85f));
        game.RunSeconds(0.6f);
    }
    game.RunSeconds(4.0f);
    // Enough items must remain after merging for a heap to exist; with an empty board the loop
    // would check nothing.
    ASSERT_GE(Board()->MoneyTriggers().size(), 8u);
    for (const game::MoneyTrigger* item : Board()->MoneyTriggers()) {
        SCOPED_TRACE(std::string(game::NominalName(item->NominalType)));
        EXPECT_LT(item->Rigidbody2D()->Velocity().Length(), 0.05f);        // world units per second
        EXPECT_LT(std::abs(item->Rigidbody2D()->AngularVelocity()), 3.0f); // degrees per second
    }
}

TEST_F(GameBoardTest, EveryMergeFlashesNotOnlyTheFirstOfARun) {
    StartBoard();
    game::GameBoard& board = *Board();
    // One merge would not do: the first effect is new, while the later ones may be taken from the
    // pool after fading out.
    for (int merge = 1; merge <= 3; ++merge) {
        SCOPED_TRACE(merge);
        auto spawn = [&board](float across) -> game::MoneyTrigger& {
            const engine::Vector2 at = InBox(across);
            return board.SpawnMoney(NominalType::Coin10, &board.transform(), {at.x, at.y, 0.0f},
                                    engine::Vector3::One(), engine::Quaternion::Identity());
        };
        game::MoneyTrigger& a = spawn(-0.4f);
        game::MoneyTrigger& b = spawn(0.4f);
        Events().MoneyCollision.Execute({&a, &b});
        game.RunFrames(1);
        auto* effect =
            board.MoneyTriggers().back()->gameObject().GetComponentInChildren<game::AnimatorWithEvents>();
        ASSERT_NE(effect, nullptr) << "the merge effect sits on the new item";
        // A reused effect that kept the alpha of its faded end would be invisible. One frame after
        // the merge it must be almost opaque again.
        EXPECT_GT(effect->gameObject().GetComponent<engine::SpriteRenderer>()->color.a, 0.9f)
            << "the flash starts bright";
        game.RunSeconds(1.0f); // it fades out and goes back to the pool, to be taken again by the next merge
    }
}
