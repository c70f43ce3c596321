/*
 * Follows the saved board through throws, restarts, focus loss and edited stores. The board is
 * kept as JSON under the key SaveLevels, with the nominal, position, rotation and a Counted flag
 * for each item. That flag decides whether an item entering the box still adds to the day's
 * income. Data() shows the live model, while StoredBoard and StoredNominals read what has reached
 * the store, so a test can tell a change in memory from a committed one.
 */
#include "PlayField.h"
#include "engine/json/JsonUtility.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/KeyValueStore.h"
#include "game/game/Level.h"

#include <string>
#include <vector>

using game::NominalType;

// The saved board across restarts and kills: what the player threw is kept, and no item's worth is counted
// into the day's income twice.
class BoardSaveTest : public PlayField {
protected:
    // Throws one coin of each nominal into the box, spread across it, and lets them settle.
    void ThrowIntoTheBox(const std::vector<NominalType>& nominals) {
        // The range of 1.4 is divided by the number of items: three coins go to -0.7, about -0.23
        // and about 0.23. The spacing keeps them apart as they fall.
        float across = -0.7f;
        for (NominalType nominal : nominals) {
            // Fixes the nominal of the coin thrown next, so it must come before the throw.
            DropOnly(nominal);
            Throw(InBox(across));
            across += 1.4f / static_cast<float>(nominals.size());
            game.RunSeconds(1.2f);
        }
        game.RunSeconds(1.5f);
    }

    std::string StoredBoard() {
        return game.ReadSavedStore(
            [](const engine::KeyValueStore& store) { return store.GetString("SaveLevels"); });
    }
    std::vector<NominalType> StoredNominals() {
        std::vector<NominalType> nominals;
        // A board that is absent or does not parse gives an empty list, not an error.
        if (auto level = engine::JsonUtility::FromJson<game::Level>(StoredBoard()))
            for (const game::MoneySave& save : level->MoneySaves)
                nominals.push_back(save.NominalType);
        return nominals;
    }
};

TEST_F(BoardSaveTest, ARestartWithItemsInTheBoxLeavesTheDaysIncomeUnchanged) {
    StartBoard();
    ThrowIntoTheBox({NominalType::Coin10, NominalType::Coin25, NominalType::Coin50});
    ASSERT_EQ(NominalsOnBoard().size(), 3u);
    const float income = Data().TodaysIncomeMoney.Value();
    // 0.10 + 0.25 + 0.50 = 0.85. A coin counted twice would already show here, before any restart.
    ASSERT_NEAR(income, 0.85f, 1e-4f) << "each coin counted once as it fell in";

    // Twice, so that the board saved after the first restart is tested as well as the one saved by
    // the throws.
    for (int restart = 1; restart <= 2; ++restart) {
        SCOPED_TRACE(restart);
        game.Restart();
        ASSERT_TRUE(game.RunUntilMainLoaded());
        game.RunSeconds(2.0f); // the physics reports the restored items inside the box
        EXPECT_EQ(NominalsOnBoard().size(), 3u);
        // Compared exactly: nothing may be added, so the float must come back unchanged.
        EXPECT_EQ(Data().TodaysIncomeMoney.Value(), income) << "a restart mints nothing";
    }
}

TEST_F(BoardSaveTest, AnItemRestoredBeforeItFirstEnteredTheBoxCountsWhenItEntersAndOlderSavesStillLoad) {
    const engine::Vector2 overTheBox = World({0.0f, app::BoardLayout::boxTop + 150.0f});
    const engine::Vector2 inTheBox = InBox(-0.5f);
    // The first entry is of a board saved before the counted flag existed; the second was saved in flight.
    const std::string board = R"({"MoneySaves":[{"NominalType":5,"Position":{"x":)" +
                              std::to_string(inTheBox.x) + R"(,"y":)" + std::to_string(inTheBox.y) +
                              R"(},"Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}},)"
                              R"({"NominalType":7,"Position":{"x":)" +
                              std::to_string(overTheBox.x) + R"(,"y":)" + std::to_string(overTheBox.y) +
                              R"(},"Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"Counted":false}]})";
    // Written before StartBoard, so that the game loads this board as its own save. The stored
    // income of 0.25 stands for the coin already lying in the box.
    game.EditStore([&board](engine::KeyValueStore& store) {
        store.SetString("SaveLevels", board);
        store.SetFloat("TodaysIncomeMoney", 0.25f);
    });

    StartBoard();
    EXPECT_EQ(NominalsOnBoard(), (std::vector<NominalType>{NominalType::Coin25, NominalType::Bill1}));
    game.RunSeconds(2.0f);
    // 0.25 + 1.00 for the note. If a missing flag were read as not counted, the coin would be
    // added again and the sum would be 1.50.
    EXPECT_FLOAT_EQ(Data().TodaysIncomeMoney.Value(), 1.25f)
        << "the note thrown before the quit counts as it falls in; the coin that lay in the box does not";
    EXPECT_EQ(StoredNominals(), (std::vector<NominalType>{NominalType::Coin25, NominalType::Bill1}));
    // The first entry had no flag when it was loaded; saving the board again writes one for it.
    for (const game::MoneySave& save : Data().SaveLevels.Value().MoneySaves)
        EXPECT_TRUE(save.Counted) << "the board is saved as the note is counted";
}

TEST_F(BoardSaveTest, AKillRightAfterAThrowKeepsTheThrownCoin) {
    StartBoard();
    DropOnly(NominalType::Coin25);
    Throw(InBox());
    // What a restart after a kill in this frame would read: only what was committed.
    EXPECT_EQ(StoredNominals(), std::vector<NominalType>{NominalType::Coin25});
    // Asserted, because the next line takes the first entry of the list.
    ASSERT_EQ(SavedNominals(), std::vector<NominalType>{NominalType::Coin25});
    EXPECT_FALSE(Data().SaveLevels.Value().MoneySaves.front().Counted) << "still in flight";

    game.RunSeconds(2.0f);
    Throw(InBox(0.6f));
    // DropOnly is still in force, so the second coin has the same nominal; it lands to the side
    // and both remain.
    EXPECT_EQ(StoredNominals(), (std::vector<NominalType>{NominalType::Coin25, NominalType::Coin25}));
}

TEST_F(BoardSaveTest, QuittingAndLosingFocusSaveWhereTheItemsLieNow) {
    StartBoard();
    DropOnly(NominalType::Coin25);
    Throw(InBox());
    ASSERT_EQ(SavedNominals(), std::vector<NominalType>{NominalType::Coin25});
    // The height saved with the throw, kept so that the later save can be told apart from it.
    const float thrownFromY = Data().SaveLevels.Value().MoneySaves.front().Position.y;
    game.RunSeconds(2.0f); // it falls into the box

    game.Engine().NotifyApplicationPause(true);
    const engine::Vector2 lying = Board()->MoneyTriggers().front()->transform().Position().XY();
    // Makes sure the coin really fell. Otherwise the check below would also pass with the position
    // saved at the throw.
    ASSERT_LT(lying.y, thrownFromY - 1.0f);
    EXPECT_EQ(Data().SaveLevels.Value().MoneySaves.front().Position, lying);
    EXPECT_NE(StoredBoard().find(R"("Counted":true)"), std::string::npos);
    game.Engine().NotifyApplicationPause(false);

    game::MoneyTrigger& item = *Board()->MoneyTriggers().front();
    item.transform().SetPosition(InBox(0.5f));
    // A static body neither falls nor gets pushed, so the coin is still at this place when the
    // restart saves it.
    item.Rigidbody2D()->SetBodyType(engine::RigidbodyType2D::Static);
    const engine::Vector2 moved = item.transform().Position().XY();
    game.Restart();
    ASSERT_TRUE(game.RunUntilMainLoaded());
    game.RunFrames(1);
    ASSERT_EQ(NominalsOnBoard(), std::vector<NominalType>{NominalType::Coin25});
    // Only x is compared, since the restored coin may have fallen a little by now.
    EXPECT_NEAR(Board()->MoneyTriggers().front()->transform().Position().x, moved.x, 1e-3f)
        << "the quit saved the board";
}
