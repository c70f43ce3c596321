/*
 * Presses the boost buttons of a running board and checks the live save model, the views and the
 * store file. A tap on a button uses its boost, but the count drops at a moment that depends on
 * the type: at once for the crowbar, on arrival of the items for the magnet, and with the throw
 * for the doubling. A fresh board has the boosts locked, so tests that press a button unlock them
 * first. The bonus row is driven through OpenChapterItem and AddMoney. BoostOfferTest adds a
 * substitute for the advertisement side, for boosts that are used up.
 */
#include "PlayField.h"
#include "app/scenes/BoostsBuilder.h"
#include "app/templates/BonusIconTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/json/JsonUtility.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/data/ISpriteSource.h"
#include "game/game/ExplosionPoint.h"
#include "game/game/Level.h"
#include "game/managers/ads/MAds.h"
#include "game/ui/BoostButtonView.h"
#include "game/ui/BoostView.h"
#include "game/ui/BoostsView.h"
#include "game/ui/popups/BoostAdsRewardPopup.h"
#include "support/SubstituteSdk.h"

#include <SDL_surface.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using game::BoostType;
using game::NominalType;

namespace {

// The middle of two opposite corners, so the result does not depend on where the rectangle has its
// pivot. The cast is unchecked: only the transform of a UI element may be passed.
engine::Vector2 Centre(const engine::Transform& transform) {
    const auto corners = static_cast<const engine::RectTransform&>(transform).GetWorldCorners();
    return ((corners[0] + corners[2]) * 0.5f).XY();
}

} // namespace

// The play field with its boost buttons and chapter-bonus row; the buttons are pressed by taps.
class BoostsTest : public PlayField {
protected:
    // Throws when no button matches, so a wrong layout ends the test with a message instead of a
    // null access further on.
    game::BoostButtonView& ButtonOf(BoostType type) {
        for (game::BoostButtonView* view :
             Board()->gameObject().GetComponentsInChildren<game::BoostButtonView>(true))
            if (view->boostType == type)
                return *view;
        throw std::logic_error("BoostsTest: the board has no button of that boost");
    }
    game::BoostsView& BonusRow() {
        return *Board()->gameObject().GetComponentInChildren<game::BoostsView>(true);
    }
    bool Takes(BoostType type) { return ButtonOf(type).button.Get()->IsInteractable(); }
    // Asks about the whole chain of parents: a part that is switched on under a hidden parent does
    // not count as shown.
    bool Shows(const engine::ObjectRef<engine::GameObject>& part) { return part.Get()->ActiveInHierarchy(); }

    void UnlockAll() {
        for (int i = 0; i < Data().IsOpenBoosts.Count(); ++i)
            Data().IsOpenBoosts.Set(i, true);
    }
    // A tap on the button as a player makes it.
    void Press(BoostType type) { Tap(Centre(ButtonOf(type).transform())); }

    // Items of the nominals laid into the box in two rows, given time to settle.
    std::vector<game::MoneyTrigger*> LayIntoBox(const std::vector<NominalType>& nominals) {
        // Spawns the items directly instead of throwing them, so neither the waiting coin nor the
        // game's choice of nominals is involved.
        game::GameBoard& board = *Board();
        std::vector<game::MoneyTrigger*> laid;
        for (std::size_t i = 0; i < nominals.size(); ++i) {
            // Four columns at -0.75, -0.25, 0.25 and 0.75, with rows 240 canvas units apart. Item
            // 5 gets 5 % 4 = 1 and 5 / 4 = 1, so it goes to -0.25 and 120 above the middle. A
            // ninth item opens a third row at 360.
            const float across = -0.75f + 0.5f * static_cast<float>(i % 4);
            const engine::Vector2 at =
                InBox(across) + World({0.0f, -120.0f + 240.0f * static_cast<float>(i / 4)});
            laid.push_back(&board.SpawnMoney(nominals[i], &board.transform(), at, {1, 1, 1}, {}));
        }
        game.RunSeconds(2.0f);
        return laid;
    }
};

TEST_F(BoostsTest, EachUnlockEntryUnlocksItsOwnButtonOnly) {
    StartBoard();
    for (BoostType type : {BoostType::Crowbar, BoostType::Magnet, BoostType::Doubling}) {
        EXPECT_FALSE(Takes(type)) << "nothing unlocks the boosts before the tutorial";
        EXPECT_TRUE(Shows(ButtonOf(type).lockIcon));
    }
    struct Case {
        int entry;
        BoostType unlocked;
    };
    // The entries of the saved list are tied to the boosts by this mapping, which runs opposite to
    // the order in which the buttons are listed below.
    for (const Case c :
         {Case{0, BoostType::Doubling}, Case{1, BoostType::Magnet}, Case{2, BoostType::Crowbar}}) {
        SCOPED_TRACE(c.entry);
        // Also writes false to the other entries, so a button opened by the case before must lock
        // again.
        for (int i = 0; i < game::BoostTypeCount; ++i)
            Data().IsOpenBoosts.Set(i, i == c.entry);
        for (BoostType type : {BoostType::Crowbar, BoostType::Magnet, BoostType::Doubling}) {
            EXPECT_EQ(Takes(type), type == c.unlocked);
            EXPECT_EQ(Shows(ButtonOf(type).lockIcon), type != c.unlocked);
        }
    }
}

TEST_F(BoostsTest, ASavedUnlockListShorterThanThreeEntriesReadsTheMissingOnesAsLocked) {
    // Written before the board starts, because the list is read and filled up to its full length
    // on loading.
    game.EditStore([](engine::KeyValueStore& store) { store.SetString("IsOpenBoosts", "[true]"); });
    engine::LogCapture log;
    StartBoard();
    EXPECT_TRUE(log.ContainsSubstring("(key \"IsOpenBoosts\") holds 1 of 3 entries"));
    ASSERT_EQ(Data().IsOpenBoosts.Count(), game::BoostTypeCount);
    EXPECT_TRUE(Takes(BoostType::Doubling));
    EXPECT_FALSE(Takes(BoostType::Magnet));
    EXPECT_FALSE(Takes(BoostType::Crowbar));
    // Entry 2 was not in the stored list; writing to it shows that the added entries raise changes
    // like the stored ones.
    Data().IsOpenBoosts.Set(2, true);
    EXPECT_TRUE(Takes(BoostType::Crowbar)) << "the filled-in entries unlock as any other";
}

TEST_F(BoostsTest, TheMagnetFliesTheFiveLowestItemsToItsButtonAndCashesThem) {
    struct Case {
        std::vector<NominalType> laid;
        std::vector<NominalType> pulled; // in the order they are cashed
        std::vector<NominalType> left;
    };
    // The first case has fewer than five items, so all are pulled. The second has eight: the five
    // lowest go, and the other three keep the order in which they were laid. The items are laid
    // unsorted, so the rising order of the cashing must come from the magnet.
    const Case cases[] = {
        {{NominalType::Coin10, NominalType::Coin1, NominalType::Bill1},
         {NominalType::Coin1, NominalType::Coin10, NominalType::Bill1},
         {}},
        {{NominalType::Bill2, NominalType::Coin5, NominalType::Coin50, NominalType::Coin1, NominalType::Bill1,
          NominalType::Coin25, NominalType::Coin2, NominalType::Coin10},
         {NominalType::Coin1, NominalType::Coin2, NominalType::Coin5, NominalType::Coin10,
          NominalType::Coin25},
         {NominalType::Bill2, NominalType::Coin50, NominalType::Bill1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.laid.size());
        // Every case needs the full count of three and an empty box, so nothing may carry over.
        StartFreshBoard();
        UnlockAll();
        LayIntoBox(c.laid);
        game::MoneyTrigger* waiting = Board()->GetNextCoin();
        ASSERT_NE(waiting, nullptr);
        std::vector<float> cashed;
        std::vector<BoostType> used;
        // Declared after the two lists its subscriptions write to, so the subscriptions end before
        // the lists are destroyed.
        engine::DisposableBag bag;
        Data().AddMoney.Subscribe([&](float amount) { cashed.push_back(amount); }).AddTo(bag);
        Events().UseBoost.Subscribe([&](BoostType type) { used.push_back(type); }).AddTo(bag);

        Press(BoostType::Magnet);
        EXPECT_EQ(used, std::vector<BoostType>{BoostType::Magnet});
        EXPECT_FALSE(Takes(BoostType::Magnet)) << "no second pull while the items fly";
        // Stops 0.2 s before the arrival; the 0.3 s further down then end 0.1 s after it. Cashing
        // and spending must both fall between the two.
        game.RunSeconds(game::BoostButtonView::flightSeconds - 0.2f);
        EXPECT_TRUE(cashed.empty()) << "the items are cashed when they arrive";
        EXPECT_EQ(Data().Magnet.Value(), 3) << "and the boost is spent then";
        const engine::Vector2 button = ButtonOf(BoostType::Magnet).transform().Position().XY();
        game.RunSeconds(0.3f);
        EXPECT_EQ(Data().Magnet.Value(), 2);

        std::vector<float> worths;
        for (NominalType nominal : c.pulled)
            worths.push_back(game::MoneyTrigger::GetCost(nominal));
        // Compares amounts and order exactly, one entry for each item pulled.
        EXPECT_EQ(cashed, worths);
        EXPECT_EQ(NominalsOnBoard(), c.left);
        EXPECT_EQ(SavedNominals(), c.left);
        EXPECT_EQ(Board()->GetNextCoin(), waiting) << "the waiting coin is never pulled";
        EXPECT_TRUE(Takes(BoostType::Magnet));
        EXPECT_GT(button.x, 0.0f);
    }
}

TEST_F(BoostsTest, AMagnetsPullReachesTheDiskWhole) {
    StartBoard();
    UnlockAll();
    LayIntoBox({NominalType::Coin1, NominalType::Coin2, NominalType::Coin5});
    // Puts the three laid items into the file first, so that the state taken as `before` really
    // holds them.
    Board()->SaveLevel();
    game.RunFrames(1);
    // the boosts left, the money with the day's income, the items of the saved board, as the file holds them
    using State = std::tuple<int, float, std::size_t>;
    // Reads the file on its own and not through the running store, so it sees just what a restart
    // would find. The three money values are added up, so an amount counts the same whichever of
    // them holds it.
    const auto onDisk = [&] {
        const engine::KeyValueStore::Inspection found = engine::KeyValueStore::Inspect(game.StoreFile());
        const engine::KeyValueStore& store = *found.store;
        const std::optional<game::Level> board =
            engine::JsonUtility::FromJson<game::Level>(store.GetString("SaveLevels"));
        return State{store.GetInt("Magnet"),
                     store.GetFloat("Money") + store.GetFloat("TodaysIncomeMoney") +
                         store.GetFloat("TodaysIncomeBonysMoney"),
                     board ? board->MoneySaves.size() : 0u};
    };
    std::set<State> seen;
    // Looks at the file after each finished commit and keeps every distinct state. This finds a
    // half-written pull that a look at the end alone would miss.
    game.Context().Store().SetCommitObserver([&](engine::KeyValueStore::CommitStage stage) {
        if (stage == engine::KeyValueStore::CommitStage::Done)
            seen.insert(onDisk());
    });
    const State before = onDisk();
    // Asserted, because with an empty saved board the item count could not show the change.
    ASSERT_EQ(std::get<2>(before), 3u);

    Press(BoostType::Magnet);
    game.RunSeconds(game::BoostButtonView::flightSeconds + 0.5f);
    // The observer refers to `seen` and `onDisk`, which are locals, so it has to be removed before
    // they go out of scope.
    game.Context().Store().SetCommitObserver(nullptr);
    const State after = onDisk();
    const float worth = game::MoneyTrigger::GetCost(NominalType::Coin1) +
                        game::MoneyTrigger::GetCost(NominalType::Coin2) +
                        game::MoneyTrigger::GetCost(NominalType::Coin5);
    // One boost less, the worth of the three items more, and no items left, all in one step.
    EXPECT_EQ(after, (State{std::get<0>(before) - 1, std::get<1>(before) + worth, 0u}));
    // A commit holding the spent boost while the items were still saved, or the money without the
    // spending, would show up here as a third state.
    for (const State& state : seen)
        EXPECT_TRUE(state == before || state == after)
            << "a state between: " << std::get<0>(state) << " boosts, money " << std::get<1>(state) << ", "
            << std::get<2>(state) << " items";
}

TEST_F(BoostsTest, AMagnetOnAnEmptyBoardSpendsOneBoostAndPullsNothing) {
    StartBoard();
    UnlockAll();
    Press(BoostType::Magnet);
    // With nothing to fly there is no arrival to wait for: the boost is spent within the press and
    // the button is ready again at once.
    EXPECT_EQ(Data().Magnet.Value(), 2);
    EXPECT_TRUE(Takes(BoostType::Magnet));
}

TEST_F(BoostsTest, AnExplosionPushesWithItsFullForceAtTheCentreFadingToNoneAtTheRim) {
    struct Case {
        engine::Vector2 body;
        engine::Vector2 force;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}},       // at the centre: no direction
        {{2.5f, 0.0f}, {350.0f, 0.0f}},     // half the radius
        {{0.0f, -2.5f}, {0.0f, -350.0f}},   // straight away from the centre
        {{4.0f, 3.0f}, {0.0f, 0.0f}},       // on the rim
        {{-1.2f, 0.9f}, {-392.0f, 294.0f}}, // three tenths of the radius: 490 N
    };
    for (const Case& c : cases) {
        // The force falls evenly with the distance: 700 * (1 - distance / 5), directed away from
        // the centre. For (-1.2, 0.9) the distance is 1.5, so the force is 700 * 0.7 = 490; the
        // direction (-0.8, 0.6) then gives (-392, 294).
        const engine::Vector2 f = game::ExplosionPoint::ForceAt({0.0f, 0.0f}, c.body, 5.0f, 700.0f);
        EXPECT_NEAR(f.x, c.force.x, 1e-2f);
        EXPECT_NEAR(f.y, c.force.y, 1e-2f);
    }
}

TEST_F(BoostsTest, AnExplosionOfTheDefaultValuesGivesABodyAtHalfItsRadiusOneStepOfHalfItsForce) {
    StartBoard();
    engine::GameObject& object = game.Engine().world().CreateObject("TestExplosion");
    auto& point = object.AddComponent<game::ExplosionPoint>();
    ASSERT_EQ(point.explosionRadius, 5.0f);
    ASSERT_EQ(point.explosionForce, 700.0f);

    // Two coins high above the box, far apart, falling freely.
    game::GameBoard& board = *Board();
    // High enough that the coins touch nothing during these few frames. They are 16 units apart,
    // more than the radius of 5, so each explosion reaches just one of them.
    const engine::Vector2 sky = World({0.0f, 700.0f});
    game::MoneyTrigger& pushed = board.SpawnMoney(NominalType::Coin1, &board.transform(),
                                                  sky + engine::Vector2{-8.0f, 0.0f}, {1, 1, 1}, {});
    game::MoneyTrigger& centred = board.SpawnMoney(NominalType::Coin1, &board.transform(),
                                                   sky + engine::Vector2{8.0f, 0.0f}, {1, 1, 1}, {});
    game.RunFrames(3); // both bodies in the simulation
    engine::Rigidbody2D& body = *pushed.Rigidbody2D();
    // The coin is already falling, so the velocity from before is needed to separate out the push.
    const engine::Vector2 before = body.Velocity();
    // The centre lies 2.5 to the left of the coin, half the radius, so the push goes to the right
    // with half the force.
    point.Explode(body.Position() - engine::Vector2{2.5f, 0.0f});
    point.Explode(centred.Rigidbody2D()->Position());
    game.RunFrames(3);

    // The force acts for one step of 0.02 s: 350 * 0.02 = 7, divided by the mass. If it acted for
    // two steps, the result would be twice as large and far outside the 2 % allowed below.
    const float expected = 350.0f * 0.02f / body.Mass(); // one fixed step of the force
    // Only x is compared, because gravity changes y in the same frames.
    EXPECT_NEAR(body.Velocity().x - before.x, expected, expected * 0.02f);
    EXPECT_NEAR(centred.Rigidbody2D()->Velocity().x, 0.0f, 1e-4f) << "a body at the centre is not pushed";
}

TEST_F(BoostsTest, TheCrowbarPushesThePileVisiblyApartAndKeepsItInTheBox) {
    StartBoard();
    UnlockAll();
    const std::vector<game::MoneyTrigger*> pile =
        LayIntoBox({NominalType::Coin1, NominalType::Coin5, NominalType::Coin25, NominalType::Bill1,
                    NominalType::Coin2, NominalType::Coin10, NominalType::Coin50, NominalType::Bill2,
                    NominalType::Coin1, NominalType::Coin5});
    int gameOvers = 0;
    engine::DisposableBag bag;
    Events().GameOver.Subscribe([&] { ++gameOvers; }).AddTo(bag);
    // Positions after the pile has settled; the way each item moves is measured from here.
    std::vector<engine::Vector2> rest;
    for (const game::MoneyTrigger* item : pile)
        rest.push_back(item->transform().Position().XY());

    Press(BoostType::Crowbar);
    EXPECT_EQ(Data().Crowbar.Value(), 2);
    float furthest = 0.0f;
    // Keeps the largest distance seen in any frame, since an item may fall back towards its old
    // place before the end.
    for (int frame = 0; frame < 40; ++frame) {
        game.RunFrames(1);
        for (std::size_t i = 0; i < pile.size(); ++i)
            furthest =
                std::max(furthest, engine::Vector2::Distance(pile[i]->transform().Position().XY(), rest[i]));
    }
    EXPECT_GT(furthest, World({120.0f, 0.0f}).x) << "some item moves more than 120 canvas pixels";
    // Leaves time for the items to come down again, so that one pushed out of the box could still
    // end the game and be noticed.
    game.RunSeconds(4.0f);
    EXPECT_EQ(gameOvers, 0) << "the push keeps the items in the box";
}

TEST_F(BoostsTest, PressingTheDoublingTwiceInARowSpendsOneBoostWhenItsCoinIsThrown) {
    StartBoard();
    UnlockAll();
    std::vector<BoostType> used;
    engine::DisposableBag bag;
    Events().UseBoost.Subscribe([&](BoostType type) { used.push_back(type); }).AddTo(bag);
    Press(BoostType::Doubling);
    // The second press finds the doubling coin already waiting. It is announced, but it neither
    // swaps the coin again nor takes another boost.
    Press(BoostType::Doubling);
    ASSERT_NE(Board()->GetNextCoin(), nullptr);
    EXPECT_EQ(Board()->GetNextCoin()->NominalType, NominalType::DoubleCoin);
    EXPECT_EQ(used, (std::vector<BoostType>{BoostType::Doubling, BoostType::Doubling}))
        << "both presses are announced";
    EXPECT_EQ(Data().Doubling.Value(), 3) << "the coin waits";
    Throw(InBox());
    EXPECT_EQ(Data().Doubling.Value(), 2);
    // The store is read after one more frame, which gives the change from the throw time to be
    // written.
    game.RunFrames(1);
    EXPECT_EQ(
        game.ReadSavedStore([](const engine::KeyValueStore& saved) { return saved.GetInt("Doubling"); }), 2)
        << "saved with the throw";
}

TEST_F(BoostsTest, ADoublingCoinLeftWaitingAtAQuitKeepsItsBoost) {
    StartBoard();
    UnlockAll();
    Press(BoostType::Doubling);
    ASSERT_EQ(Board()->GetNextCoin()->NominalType, NominalType::DoubleCoin);
    game.Stop();
    // The boost is spent by the throw alone, so a coin that never left its place costs nothing and
    // the file still says 3.
    EXPECT_EQ(
        game.ReadSavedStore([](const engine::KeyValueStore& saved) { return saved.GetInt("Doubling"); }), 3);
}

TEST_F(BoostsTest, TheDoublingCoinTakesTheWaitingCoinsPlaceAndRaisesTheFirstItemItHits) {
    StartBoard();
    UnlockAll();
    LayIntoBox({NominalType::Coin50});
    game::MoneyTrigger* waiting = Board()->GetNextCoin();
    Press(BoostType::Doubling);
    // The pointer may still be used here, because a pooled coin is switched off and not destroyed.
    EXPECT_FALSE(waiting->gameObject().ActiveSelf()) << "the waiting coin went back to the pool";
    game.RunSeconds(1.2f); // armed
    // Throws straight at the coin lying in the box, so that this is the first item hit.
    Tap(Board()->MoneyTriggers().front()->transform().Position().XY());
    game.RunSeconds(2.0f);
    // One nominal up from Coin50, and a single item left: the doubling coin is used up by the hit.
    EXPECT_EQ(NominalsOnBoard(), std::vector<NominalType>{NominalType::Bill1});
}

TEST_F(BoostsTest, ABoostCountNeverGoesBelowZeroAndAUsedUpBoostShowsItsPlus) {
    StartBoard();
    UnlockAll();
    struct Case {
        BoostType type;
        int stored;
    };
    for (const Case c : {Case{BoostType::Crowbar, 0}, Case{BoostType::Magnet, 0},
                         Case{BoostType::Doubling, 0}, Case{BoostType::Magnet, -2}}) {
        SCOPED_TRACE(c.stored);
        // A reference to the property in the save model itself, so writing to it drives the button
        // just as the game does.
        engine::ReactiveProperty<int>& count = game::BoostButtonView::CountOf(Data(), c.type);
        count.SetValue(c.stored);
        game::BoostButtonView& view = ButtonOf(c.type);
        EXPECT_TRUE(Shows(view.plusIcon));
        // Checks the parent of the text, since the badge is hidden as a whole and the text goes
        // with it.
        EXPECT_FALSE(view.countText.Get()->transform().Parent()->gameObject().ActiveSelf()) << "no badge";
        Press(c.type);
        // Calls the use directly after the tap, past anything the button's click may decide, so
        // the method itself must refuse an empty boost.
        view.UseBoost();
        EXPECT_EQ(count.Value(), c.stored);
        view.AddBoostReward();
        // The reward sets the count and does not add to it: from -2 it goes to 3, where adding
        // would give 1.
        EXPECT_EQ(count.Value(), game::BoostButtonView::rewardCount);
        EXPECT_FALSE(Shows(view.plusIcon));
        EXPECT_EQ(view.countText.Get()->text, "3");
        EXPECT_TRUE(view.countText.Get()->transform().Parent()->gameObject().ActiveSelf());
    }
}

TEST_F(BoostsTest, TheBonusRowShowsOneIconPerBoughtItemOfTheOpenChapterInItemOrder) {
    StartBoard();
    const auto& sprites = game.Resolve<game::ISpriteSource>();
    // OpenChapterItem is the index of the last item bought, so -1 means none and 3 means four
    // icons. The order makes the row grow by several icons at once and then shrink.
    for (int bought : {-1, 0, 3, 1}) {
        SCOPED_TRACE(bought);
        Data().OpenChapterItem.SetValue(bought);
        const auto& icons = BonusRow().BoostViews();
        ASSERT_EQ(static_cast<int>(icons.size()), bought + 1);
        for (int i = 0; i <= bought; ++i) {
            const game::BoostView& icon = *icons[static_cast<std::size_t>(i)];
            EXPECT_EQ(icon.Item().ID, i);
            EXPECT_EQ(icon.icon.Get()->sprite,
                      sprites.Get(OpenChapter().ChapterItems[static_cast<std::size_t>(i)].IconSprite));
            EXPECT_EQ(icon.transform().Parent(), &BonusRow().transform());
        }
    }
    // The icons get their places in the next frame, so positions are compared only after it.
    game.RunFrames(1);
    const auto& icons = BonusRow().BoostViews();
    EXPECT_GT(Centre(icons[0]->transform()).y, Centre(icons[1]->transform()).y) << "laid out top to bottom";
}

TEST_F(BoostsTest, EveryGainShowsEachIconsShareAndReplaysItsHighlightAlsoInThePool) {
    StartBoard();
    Data().OpenChapterItem.SetValue(1);
    game.RunSeconds(1.0f);
    game::BoostView* coinJar = BonusRow().BoostViews()[0];
    game::BoostView* wallet = BonusRow().BoostViews()[1];
    // The shares are 5 % and 10 %: a gain of 2 gives 0.1 and 0.2. A gain of zero must still write
    // its text and play the highlight, or the old numbers would stay.
    for (float amount : {2.0f, 0.0f}) {
        SCOPED_TRACE(amount);
        Data().AddMoney.Execute(amount);
        EXPECT_EQ(coinJar->text.Get()->text, amount == 0.0f ? "0" : "0.1");
        EXPECT_EQ(wallet->text.Get()->text, amount == 0.0f ? "0" : "0.2");
        const auto clip = coinJar->animator.Get()->CurrentClipInfo();
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->stateName, game::BoostView::highlightState);
        // The second before the next gain lets the clip move on, so a time of zero in the second
        // round can only come from a restart.
        EXPECT_EQ(clip->normalizedTime, 0.0f) << "replayed from its start";
        game.RunSeconds(1.0f);
    }

    Data().OpenChapterItem.SetValue(-1);
    ASSERT_FALSE(wallet->gameObject().ActiveSelf()) << "given back to the pool";
    // The wallet's share of 1 is 0.1. Its text was "0" before, so the change shows that the icon
    // still listens while switched off.
    Data().AddMoney.Execute(1.0f);
    EXPECT_EQ(wallet->text.Get()->text, "0.1") << "a pooled icon keeps following the gains";

    Data().OpenChapterItem.SetValue(0);
    ASSERT_EQ(BonusRow().BoostViews().size(), 1u);
    // The pool hands out the icon returned last. This one showed item 1 before, so the number and
    // the sprite below prove that nothing of the old item is left.
    EXPECT_EQ(BonusRow().BoostViews()[0], wallet) << "the icon given back last is reused first";
    EXPECT_EQ(wallet->Item().ID, 0) << "it stands for its new item";
    EXPECT_EQ(wallet->icon.Get()->sprite,
              game.Resolve<game::ISpriteSource>().Get(OpenChapter().ChapterItems[0].IconSprite));
}

TEST_F(BoostsTest, ABoughtItemBeyondTheChapterTableShowsTheItemsThereAreAndIsLogged) {
    StartBoard();
    engine::LogCapture log;
    // Item 9 would need ten icons; the row stops at the length of the chapter's list.
    Data().OpenChapterItem.SetValue(9);
    EXPECT_EQ(BonusRow().BoostViews().size(), OpenChapter().ChapterItems.size());
    EXPECT_TRUE(log.ContainsSubstring("has no item 9"));
}

TEST_F(BoostsTest, TheBoardIsDrawnWithItsThreeBoostButtonsAndTheBonusRow) {
    StartBoard();
    // Together with the lines below this gives the three buttons three different looks in one
    // picture: a count, a plus and a lock.
    Data().IsOpenBoosts.Set(1, true);
    Data().Doubling.SetValue(0);
    Data().OpenChapterItem.SetValue(1);
    LayIntoBox({NominalType::Coin5, NominalType::Coin10, NominalType::Bill1});
    Data().AddMoney.Execute(2.0f);
    game.RunSeconds(0.5f);
    auto& renderer = game.Engine().Service<engine::Renderer>();
    engine::GameObject& layer = *Board()->gameObject().FindChild("Body/BoostCanvas");
    // The same scene is drawn once without the boost layer and once with it, so every difference
    // between the pictures comes from that layer.
    layer.SetActive(false);
    // Asks for a fresh draw, so that the pixels read after the next frame already lack the hidden
    // layer.
    renderer.RequestDraw();
    game.RunFrames(1);
    const engine::SurfacePtr without = renderer.ReadPixels();
    layer.SetActive(true);
    const std::filesystem::path file =
        std::filesystem::path(COINMERGE_SOURCE_DIR) / "build" / "screens" / "board-boosts.png";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(game.SaveScreenshot(file));
    const engine::SurfacePtr with = renderer.ReadPixels();
    ASSERT_TRUE(without && with);

    using namespace app::BoostsLayout;
    for (float y : {doublingY, magnetY, crowbarY}) {
        SCOPED_TRACE(y);
        // Four tenths to each side cover the inner 80 % of the button, which leaves its edges out
        // of the measurement.
        const float half = buttonSize * 0.4f;
        EXPECT_GT(
            ChangedShare(*without, *with, ToWindow({buttonsX - half, y - half, 2.0f * half, 2.0f * half})),
            0.6f)
            << "the button covers the field";
    }
    const float icon = app::BonusIconTemplate::size.y;
    // Two icon heights up from the bottom of the row. The next rectangle starts 20 units higher
    // and is one icon high, where a third icon would stand.
    const engine::Rect icons{bonusRowX - 40.0f, bonusRowBottom, 80.0f, 2.0f * icon};
    EXPECT_GT(ChangedShare(*without, *with, ToWindow(icons)), 0.4f) << "two icons of the bonus row";
    const engine::Rect above{bonusRowX - 40.0f, bonusRowBottom + 2.0f * icon + 20.0f, 80.0f, icon};
    EXPECT_LT(ChangedShare(*without, *with, ToWindow(above)), 0.02f) << "and no third";
    EXPECT_LT(ChangedShare(*without, *with, ToWindow(app::BoardLayout::inside)), 0.02f)
        << "the box stays clear";
    EXPECT_EQ(ButtonOf(BoostType::Magnet).countText.Get()->text, "3");
    EXPECT_TRUE(Shows(ButtonOf(BoostType::Doubling).plusIcon));
    EXPECT_TRUE(Shows(ButtonOf(BoostType::Crowbar).lockIcon));
    EXPECT_EQ(BonusRow().BoostViews()[1]->text.Get()->text, "0.2");
}

// The boosts with the substitute native side answering quickly, for the offers of used-up boosts.
class BoostOfferTest : public BoostsTest {
protected:
    // Stops the game while `substitute` still exists. Members of this class are destroyed before
    // those of the base, so without this the game would outlive the configuration it runs on.
    void TearDown() override { game.Stop(); }

    game::BoostAdsRewardPopup& Offer() { return *Popups().Get<game::BoostAdsRewardPopup>(); }
    static std::string Text(const engine::ObjectRef<engine::TextLabel>& label) { return label.Get()->text; }
    // Runs the game until the condition holds and tells whether it did; needed wherever an answer
    // comes from the advertisement side and takes no fixed number of frames.
    bool RunUntil(const std::function<bool()>& done) { return SubstituteSdkConfig::RunUntil(game, done); }

    SubstituteSdkConfig substitute;
};

TEST_F(BoostOfferTest, AUsedUpBoostOffersThreeMoreUnderItsOwnNameAndTheCloseButtonGrantsNothing) {
    StartBoard();
    UnlockAll();
    struct Case {
        BoostType type;
        const char* title;
        const char* text;
        const char* icon;
    };
    const Case cases[] = {
        {BoostType::Crowbar, "Nail Puller", "When nothing works,\r\na precision tool will help",
         "IconCrowbar"},
        {BoostType::Magnet, "Magnet",
         "Magnetize the small coins and throw them away. What the hell do you need them for?", "IconMagnet"},
        {BoostType::Doubling, "Doubling", "Increase the denomination of money, let's cheat them all!",
         "IconDoubling"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // With a count of zero the press opens the offer instead of using the boost.
        game::BoostButtonView::CountOf(Data(), c.type).SetValue(0);
        Press(c.type);
        game.RunSeconds(0.4f);
        game::BoostAdsRewardPopup& offer = Offer();
        ASSERT_TRUE(offer.IsOpen());
        EXPECT_EQ(Text(offer.nameText), c.title);
        // Compared as a whole, including the line break, which is a carriage return followed by a
        // line feed.
        EXPECT_EQ(Text(offer.descriptionText), c.text);
        EXPECT_EQ(Text(offer.countText), "+3");
        EXPECT_TRUE(offer.iconImage.Get()->sprite == game.Resolve<game::ISpriteSource>().Get(c.icon));
        // Closing is checked for each boost, and the popup has to be shut before the next button
        // can be tapped.
        Tap(Centre(offer.closeButton.Get()->transform()));
        game.RunSeconds(0.4f);
        EXPECT_FALSE(offer.IsOpen());
        EXPECT_EQ(game::BoostButtonView::CountOf(Data(), c.type).Value(), 0);
    }
}

TEST_F(BoostOfferTest, AfterTheAdvertisementTheBoostCountsThreeAndAClickUsesIt) {
    StartBoard();
    UnlockAll();
    Data().Crowbar.SetValue(0);
    Press(BoostType::Crowbar);
    game.RunSeconds(0.4f);
    ASSERT_TRUE(Offer().IsOpen());
    auto& ads = game.Resolve<game::MAds>();
    // The advertisement loads in its own time, so the button is tapped only once one is ready.
    ASSERT_TRUE(RunUntil([&] { return ads.IsRewardedReady(); }));
    Tap(Centre(Offer().getButton.Get()->transform()));
    // The reward arrives some frames after the tap, so the count is awaited and not read at once.
    ASSERT_TRUE(RunUntil([&] { return Data().Crowbar.Value() == 3; }));
    game.RunSeconds(0.4f);
    EXPECT_FALSE(Offer().IsOpen());
    EXPECT_EQ(ButtonOf(BoostType::Crowbar).countText.Get()->text, "3");
    Press(BoostType::Crowbar);
    // From 3 to 2 with no offer open: the button has gone back from offering to using.
    EXPECT_EQ(Data().Crowbar.Value(), 2) << "the click uses the boost again";
    EXPECT_FALSE(Offer().IsOpen());
}
