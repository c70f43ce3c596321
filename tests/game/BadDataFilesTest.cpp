/*
 * Starts the game on a copy of its assets in which one data file has been spoiled, and checks that
 * the fault is logged by name and that the board can still be played. Each entry of the table
 * supplies the damage and the text expected in the log. The fixture copies the assets, applies the
 * damage and points the asset setting to the copy before a test starts the game. A separate test
 * feeds bad drop ranges straight to the chapter parser.
 */
#include "engine/log/Log.h"
#include "game/PlayField.h"
#include "support/ScopedEnvironment.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

// A copy of the game's assets with one data file spoiled.
struct BadFileCase {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    std::function<void(const fs::path& data)> spoil;
    const char* logged; // part of the line that names the entry
};

void EditJson(const fs::path& file, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json json;
    // The stream is a temporary that closes at the end of this statement, so the file is no longer
    // open for reading when it is rewritten below.
    std::ifstream(file) >> json;
    edit(json);
    std::ofstream(file) << json.dump(1);
}

const BadFileCase badFiles[] = {
    {"PoolWithNoSpare",
     [](const fs::path& data) {
         EditJson(data / "SpawnPoolInstaller.json", [](nlohmann::json& json) {
             for (auto& declaration : json["bindPools"])
                 declaration["MaxSize"] = 0;
         });
     },
     "the pool declaration \"Coin1\" in"},
    {"NoPoolDeclarations", [](const fs::path& data) { fs::remove(data / "SpawnPoolInstaller.json"); },
     "SpawnPoolInstaller.json\" declares no pool for \"Bill1\""},
    {"DropRangeOfNoNominal",
     [](const fs::path& data) {
         // Spoils two levels at once: the chapter's own range is 0 to 0 and its first item's is 40
         // to 99, both outside the nominals.
         EditJson(data / "ChaptersSO.json", [](nlohmann::json& json) {
             json["Chapters"][0]["MinValueDrop"] = 0;
             json["Chapters"][0]["MaxValueDrop"] = 0;
             json["Chapters"][0]["ChapterItems"][0]["MinValueDrop"] = 40;
             json["Chapters"][0]["ChapterItems"][0]["MaxValueDrop"] = 99;
         });
     },
     "chapter 0 in"},
};

class BadDataFile : public PlayField, public testing::WithParamInterface<BadFileCase> {
protected:
    // The members below are built before this body runs, so the folder exists for the copy.
    // Copying comes first and spoiling second, and the real assets stay untouched.
    BadDataFile() {
        fs::copy(fs::path(COINMERGE_SOURCE_DIR) / "assets", assets.Path(), fs::copy_options::recursive);
        GetParam().spoil(assets / "data");
    }
    // Declared before the setting, whose initializer needs this path.
    TempFolder assets;
    ScopedEnvironment assetsSetting{"COINMERGE_ASSETS_DIR", assets.Path().string()};
};

} // namespace

TEST_P(BadDataFile, IsLoggedWithItsNameAndTheGamePlaysOn) {
    // Created before Start, since the data files are read and reported while the game starts.
    engine::LogCapture log;
    game.Start();
    EXPECT_TRUE(log.ContainsSubstring(GetParam().logged)) << "the log names the file and the entry";
    // Proves that the game read the copy and not the real assets.
    EXPECT_TRUE(log.ContainsSubstring((assets / "data").string()));
    StartBoard();
    for (int throwCount = 0; throwCount < 4; ++throwCount) {
        // The four throws land at -0.6, -0.2, 0.2 and 0.6 across the box.
        Throw(InBox(-0.6f + 0.4f * static_cast<float>(throwCount)));
        game.RunFrames(60);
    }
    EXPECT_GE(Board()->MoneyTriggers().size(), 2u) << "thrown coins lie on the board";
    EXPECT_TRUE(WaitForNextCoin()) << "the next coin waits";
}

TEST(BadDataFiles, ADropRangePastTheNominalsFallsBackToTheNearestOnes) {
    engine::LogCapture log;
    const auto table = game::ChaptersSO::FromJson(
        R"({"Chapters":[{"ID":0,"MinValueDrop":0,"MaxValueDrop":0,
                         "ChapterItems":[{"Title":"Lamp","MinValueDrop":12,"MaxValueDrop":40},
                                         {"Title":"Desk","MinValueDrop":3,"MaxValueDrop":3}]}]})");
    ASSERT_NE(table, nullptr);
    const game::Chapter& chapter = table->Chapters[0];
    EXPECT_EQ(chapter.MinValueDrop, game::NominalType::Coin1);
    // A lower end of 0 rises to the first nominal, but an upper end of 0 rises to the second, so
    // the two ends differ after the correction.
    EXPECT_EQ(chapter.MaxValueDrop, game::NominalType::Coin2);
    EXPECT_EQ(chapter.ChapterItems[0].MinValueDrop, game::NominalType::Bill50);
    // Compared as a number, because the upper end may lie one above NominalCount: 40 comes down to
    // that limit.
    EXPECT_EQ(static_cast<int>(chapter.ChapterItems[0].MaxValueDrop), game::NominalCount + 1);
    EXPECT_EQ(chapter.ChapterItems[1].MinValueDrop, game::NominalType::Coin5)
        << "a range of one nominal stays";
    EXPECT_EQ(chapter.ChapterItems[1].MaxValueDrop, game::NominalType::Coin5);
    EXPECT_TRUE(log.ContainsSubstring("item \"Lamp\" of chapter 0"));
    // A range that needed no correction must not be reported.
    EXPECT_FALSE(log.ContainsSubstring("\"Desk\""));
}

INSTANTIATE_TEST_SUITE_P(Assets, BadDataFile, testing::ValuesIn(badFiles),
                         [](const testing::TestParamInfo<BadFileCase>& param) { return param.param.name; });
