/*
 * Checks that a damaged saved board is repaired before it is played. The first tests call
 * SavedBoardCheck::Sound directly: it returns the items worth keeping and reports the rest as text
 * lines. The fixture tests take the whole way: they write a bad board while the game is stopped,
 * ask the store check for its verdict, start the board, and confirm after another stop that the
 * store has become sound.
 */
#include "game/game/SavedBoardCheck.h"
#include "app/StoreCheck.h"
#include "engine/json/JsonUtility.h"
#include "engine/log/Log.h"
#include "game/PlayField.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace {

using game::Level;
using game::MoneySave;
using game::NominalType;
using game::SavedBoardCheck;

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

Level Saved(std::vector<MoneySave> saves) {
    Level level;
    level.MoneySaves = std::move(saves);
    return level;
}

MoneySave Coin(engine::Vector2 position, engine::Quaternion rotation = engine::Quaternion::Identity()) {
    return {NominalType::Coin5, position, rotation};
}

// A stored board: the JSON of `level`, written under "SaveLevels" before the game starts.
class SavedBoardRestore : public PlayField {
protected:
    // Writes the level as it is, so items that Sound would refuse do get into the store.
    void Store(const Level& level) {
        game.EditStore([&](engine::KeyValueStore& store) {
            store.SetString("SaveLevels", engine::JsonUtility::ToJson(level));
        });
    }
    // What --check-store says of the store: its exit code and its problem lines.
    std::pair<int, std::string> CheckStore() {
        std::ostringstream out;
        // Only the problem stream is returned; the ordinary output is collected and dropped.
        std::ostringstream problems;
        // Works on the data folder and not on the running game, so the tests stop the game before
        // asking.
        const int code = app::CheckStore(game.DataFolder(), out, problems);
        return {code, problems.str()};
    }
};

} // namespace

TEST(SavedBoardCheck, KeepsSoundItemsInOrderAndLeavesOutOrMendsTheRest) {
    struct Case {
        const char* name;
        MoneySave save;
        bool kept;
        engine::Quaternion rotation; // as kept
        const char* problem;         // part of the line, empty: none
    };
    const engine::Quaternion turned = engine::Quaternion::AboutZ(30.0f);
    // The height limits are uneven: y = -40 is refused, while y = 60 is kept as an item still
    // falling in. A rotation of length 5 is scaled down to 1. The tilted one already has length 1
    // but loses its x part, and the remaining w of 0.8 is scaled to 1. A zero or not-a-number
    // rotation has no usable length and is replaced by the upright one.
    const Case cases[] = {
        {"sound", Coin({1.5f, -2.0f}, turned), true, turned, ""},
        {"unknown nominal", {static_cast<NominalType>(0), {0.0f, 0.0f}, {}}, false, {}, "has nominal 0"},
        {"nominal past the last", {static_cast<NominalType>(17), {0.0f, 0.0f}, {}}, false, {}, "nominal 17"},
        {"far away", Coin({1e30f, -1e30f}), false, {}, "outside the play area at (1e+30, -1e+30)"},
        {"not a number", Coin({notANumber, 0.0f}), false, {}, "outside the play area"},
        {"infinite", Coin({0.0f, infinity}), false, {}, "outside the play area"},
        {"below the screen", Coin({0.0f, -40.0f}), false, {}, "outside the play area"},
        {"in flight above the screen", Coin({3.0f, 60.0f}), true, {}, ""},
        {"long rotation", Coin({0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 5.0f}), true, {}, "normalised"},
        {"tilted rotation", Coin({0.0f, 0.0f}, {0.6f, 0.0f, 0.0f, 0.8f}), true, {}, "normalised"},
        {"zero rotation", Coin({0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}), true, {}, "set upright"},
        {"rotation of no number",
         Coin({0.0f, 0.0f}, {0.0f, 0.0f, notANumber, 1.0f}),
         true,
         {},
         "set upright"},
    };
    for (const Case& test : cases) {
        std::vector<std::string> problems;
        // The sound coin in front shows that a bad neighbour does not harm it, and makes the
        // tested save item 1, counted from 0.
        const Level kept = SavedBoardCheck::Sound(Saved({Coin({-1.0f, 1.0f}), test.save}), problems);
        // An assertion, because the kept item is read by index further down.
        ASSERT_EQ(kept.MoneySaves.size(), test.kept ? 2u : 1u) << test.name;
        EXPECT_EQ(kept.MoneySaves[0], Coin({-1.0f, 1.0f})) << test.name;
        if (test.kept) {
            const engine::Quaternion& rotation = kept.MoneySaves[1].Rotation;
            // Scaling may round z and w, so they get a tolerance; x and y have to be exactly zero,
            // or the item would be tilted out of the plane.
            EXPECT_NEAR(rotation.z, test.rotation.z, 1e-6f) << test.name;
            EXPECT_NEAR(rotation.w, test.rotation.w, 1e-6f) << test.name;
            EXPECT_EQ(rotation.x, 0.0f) << test.name;
            EXPECT_EQ(rotation.y, 0.0f) << test.name;
        }
        if (*test.problem == '\0') {
            EXPECT_TRUE(problems.empty()) << test.name;
        } else {
            ASSERT_EQ(problems.size(), 1u) << test.name;
            EXPECT_NE(problems[0].find(test.problem), std::string::npos) << test.name << ": " << problems[0];
            EXPECT_TRUE(problems[0].starts_with("item 1 ")) << problems[0];
        }
    }
}

TEST(SavedBoardCheck, KeepsNoMoreItemsThanABoxCanHoldAndSaysSoOnce) {
    std::vector<std::string> problems;
    // Each of these items is sound by itself, so only their number is at fault, and that gives one
    // line instead of one for each item dropped.
    const Level kept =
        SavedBoardCheck::Sound(Saved(std::vector<MoneySave>(100000, Coin({0.0f, 0.0f}))), problems);
    EXPECT_EQ(kept.MoneySaves.size(), SavedBoardCheck::maxItems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("more items than a box can hold"), std::string::npos);

    problems.clear();
    // These items are all bad. Ten get a line of their own and the last line counts the others,
    // 5000 - 10 = 4990, so a ruined save cannot flood the log.
    SavedBoardCheck::Sound(Saved(std::vector<MoneySave>(5000, Coin({1e30f, 0.0f}))), problems);
    EXPECT_EQ(problems.size(), 11u) << "ten lines, then how many more";
    EXPECT_EQ(problems.back(), "and 4990 more items left out or mended");
}

TEST_F(SavedBoardRestore, AHugeBoardStartsWithAsManyItemsAsABoxHolds) {
    game.Start();
    game.Stop();
    Store(Saved(std::vector<MoneySave>(100000, Coin({0.0f, -15.0f}))));
    EXPECT_EQ(CheckStore().first, app::StoreOutOfRange);
    EXPECT_NE(CheckStore().second.find("more items than a box can hold"), std::string::npos);

    // Opened before StartBoard, because the stored board is checked and reported while it is being
    // restored.
    engine::LogCapture log;
    StartBoard();
    EXPECT_EQ(Board()->MoneyTriggers().size(), SavedBoardCheck::maxItems);
    EXPECT_TRUE(log.ContainsSubstring("more items than a box can hold"));
    // Gives the board frames in which to save itself, so the shortened list is what the last check
    // finds.
    game.RunFrames(30);
    game.Stop();
    EXPECT_EQ(CheckStore().first, app::StoreIsSound) << "the store keeps only what the board holds";
}

TEST_F(SavedBoardRestore, ItemsFarAwayOrBadlyTurnedAreLeftOutOrMendedAndNotSavedBack) {
    game.Start();
    game.Stop();
    // The second rotation has length 5, so mending gives z = 0.6 and w = 0.8, whose hypot is 1.
    // The first coin is far outside and is dropped.
    Store(Saved({Coin({1e30f, -1e30f}), Coin({2.0f, -15.0f}, {0.0f, 0.0f, 3.0f, 4.0f})}));
    const auto [code, problems] = CheckStore();
    EXPECT_EQ(code, app::StoreOutOfRange);
    // The numbers in the lines are places in the stored list, so the mended coin is item 1 here
    // although it is the only one left later.
    EXPECT_NE(problems.find("item 0 lies outside the play area"), std::string::npos) << problems;
    EXPECT_NE(problems.find("item 1 is turned by a rotation that is no unit rotation"), std::string::npos);

    StartBoard();
    ASSERT_EQ(Board()->MoneyTriggers().size(), 1u);
    // The model's own value is already the mended board, so the next save cannot bring the dropped
    // coin back.
    const Level& saved = Data().SaveLevels.Value();
    ASSERT_EQ(saved.MoneySaves.size(), 1u);
    const engine::Quaternion& rotation = saved.MoneySaves[0].Rotation;
    EXPECT_NEAR(std::hypot(rotation.z, rotation.w), 1.0f, 1e-3f) << "saved back as a unit rotation";
    game.Stop();
    EXPECT_EQ(CheckStore().first, app::StoreIsSound) << CheckStore().second;
}
