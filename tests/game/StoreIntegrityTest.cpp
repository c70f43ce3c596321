/*
 * Checks that progress on disk stays whole and that damaged or unwritable stores do not stop the
 * game. The purchase tests watch each finished commit and accept just two states of the file, the
 * one before the action and the one after it. The other tests stop the game, alter the store or
 * its permissions from outside, start again, and look at the values in memory, the log and the
 * file. Stopping first matters, since a running game writes the store itself.
 */
#include "MainScreens.h"
#include "PlayField.h"

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/game/MoneyTrigger.h"
#include "game/ui/ChapterItemLine.h"
#include "game/ui/ChapterLine.h"
#include "game/ui/popups/ChapterUpgradePopup.h"
#include "game/ui/popups/FinGamePopup.h"
#include "support/FilePermissions.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <tuple>
#include <vector>

namespace {

// The values an action changes together, as the store file holds them.
struct Progress {
    float money;
    // The sum of the ordinary and the bonus income, so moving money between the two would not show
    // as a change.
    float income;
    int chapter;
    // -1 while no item of the chapter is bought, which is also what OnDisk gives for a missing
    // key.
    int item;
    // Supplies the ordering that std::set needs as well as the equality used in the checks.
    auto operator<=>(const Progress&) const = default;
};

// Reads the file by its path and not through the game's live store, so values set but not yet
// committed do not appear.
Progress OnDisk(const std::filesystem::path& file) {
    engine::KeyValueStore::Inspection found = engine::KeyValueStore::Inspect(file);
    const engine::KeyValueStore& store = *found.store;
    return {store.GetFloat("Money"),
            store.GetFloat("TodaysIncomeMoney") + store.GetFloat("TodaysIncomeBonysMoney"),
            store.GetInt("OpenChapter"), store.GetInt("OpenChapterItem", -1)};
}

// Every state the file held after a commit, as a kill at any moment would have left it.
class StoreIntegrity : public MainScreens {
protected:
    void SetUp() override {
        MainScreens::SetUp();
        // Lets the first frame pass before the observer is attached, so that commits made up to
        // then are not recorded.
        game.RunFrames(1);
        game.Context().Store().SetCommitObserver([this](engine::KeyValueStore::CommitStage stage) {
            // Earlier stages are skipped: the file is read once the commit is complete.
            if (stage == engine::KeyValueStore::CommitStage::Done)
                seen.insert(OnDisk(game.StoreFile()));
        });
    }
    // The observer holds this fixture and writes to `seen`, which is destroyed before the base
    // class's game; it must be gone before the game shuts down and commits again.
    void TearDown() override { game.Context().Store().SetCommitObserver(nullptr); }

    // Runs the action and the frames after it; every state the file held in between is `before` or the
    // state it ends in.
    void ExpectBeforeOrAfter(const Progress& before, const std::function<void()>& action) {
        seen.clear();
        ASSERT_EQ(OnDisk(game.StoreFile()), before);
        action();
        game.RunSeconds(0.5f);
        const Progress after = OnDisk(game.StoreFile());
        // Without this an action that did nothing would pass, since all states would equal
        // `before`.
        EXPECT_NE(after, before) << "the action reached the disk";
        for (const Progress& state : seen)
            EXPECT_TRUE(state == before || state == after)
                << "a state between: money " << state.money << ", income " << state.income << ", chapter "
                << state.chapter << ", item " << state.item;
    }
    void SetProgress(int chapter, int item, float money, float income = 0.0f) {
        Data().OpenChapter.SetValue(chapter);
        Data().OpenChapterItem.SetValue(item);
        Data().Money.SetValue(money);
        Data().TodaysIncomeMoney.SetValue(income);
        Data().TodaysIncomeBonysMoney.SetValue(0.0f);
        // The frame commits the values, which ExpectBeforeOrAfter expects to find in the file.
        game.RunFrames(1);
    }

    std::set<Progress> seen;
};

TEST_F(StoreIntegrity, AnItemsPurchaseReachesTheDiskWhole) {
    Open<game::ChapterUpgradePopup>();
    SetProgress(0, -1, 12.0f);
    ExpectBeforeOrAfter({12.0f, 0.0f, 0, -1}, [&] {
        Tap(*Get<game::ChapterUpgradePopup>().GetChapterLine(0).GetItem(0).buyButton.Get(), 0.0f);
    });
    EXPECT_EQ(OnDisk(game.StoreFile()), (Progress{7.0f, 0.0f, 0, 0}));
}

TEST_F(StoreIntegrity, AChaptersPurchaseReachesTheDiskWhole) {
    Open<game::ChapterUpgradePopup>();
    const int cost = chapters->Chapters[1].Cost;
    // Item 3 is the last of chapter 0, so the next chapter can be bought; the purchase leaves 50
    // and resets the item to -1.
    SetProgress(0, 3, static_cast<float>(cost) + 50.0f);
    ExpectBeforeOrAfter({static_cast<float>(cost) + 50.0f, 0.0f, 0, 3}, [&] {
        Tap(*Get<game::ChapterUpgradePopup>().GetChapterLine(1).buyButton.Get(), 0.0f);
    });
    EXPECT_EQ(OnDisk(game.StoreFile()), (Progress{50.0f, 0.0f, 1, -1}));
}

TEST_F(StoreIntegrity, TheSummarysCollectReachesTheDiskWhole) {
    SetProgress(0, -1, 10.0f, 30.0f);
    // Opening the popup is the whole action: it moves the income into the money, 10 + 30 = 40, and
    // sets the income to 0.
    ExpectBeforeOrAfter({10.0f, 30.0f, 0, -1}, [&] { Open<game::FinGamePopup>(); });
    EXPECT_EQ(OnDisk(game.StoreFile()), (Progress{40.0f, 0.0f, 0, -1}));
}

TEST_F(StoreIntegrity, AFailedCommitLeavesTheDiskBeforeThePurchaseAndTheNextFrameSavesItWhole) {
    Open<game::ChapterUpgradePopup>();
    SetProgress(0, -1, 12.0f);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(game.StoreFile().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE reserves writing for this connection while others may still read, so the
    // game's commits fail but OnDisk keeps working.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK); // the write lock
    {
        engine::LogCapture quiet;
        Tap(*Get<game::ChapterUpgradePopup>().GetChapterLine(0).GetItem(0).buyButton.Get(), 0.0f);
        game.RunFrames(3);
    }
    EXPECT_EQ(OnDisk(game.StoreFile()), (Progress{12.0f, 0.0f, 0, -1})) << "as a kill now would leave it";
    // Frees the lock; the purchase is still pending in the game's memory, and a single frame is
    // enough to write it.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    game.RunFrames(1);
    EXPECT_EQ(OnDisk(game.StoreFile()), (Progress{7.0f, 0.0f, 0, 0}));
}

// A value stored in a form or range that the game never writes.
struct StoredCase {
    const char* name;
    const char* sql; // run on the store's file before the start
    const char* key;
    // A double holds each int and float used here exactly, so one field serves all keys.
    double expected; // what the save model holds
};

class HostileStore : public testing::TestWithParam<StoredCase> {};

// A store the game wrote once, then changed by `sql` from outside; true when that ran.
bool WrittenThenChanged(HeadlessGame& game, const char* sql) {
    game.Start();
    game.RunFrames(1);
    game.Stop();
    sqlite3* other = nullptr;
    const bool changed = sqlite3_open(game.StoreFile().c_str(), &other) == SQLITE_OK &&
                         sqlite3_exec(other, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    // sqlite3_open may hand back a connection even when it fails, so it is closed on both paths.
    sqlite3_close(other);
    return changed;
}

TEST_P(HostileStore, IsReadAsItsNumberOrBroughtIntoRangeWithALogLine) {
    HeadlessGame game;
    ASSERT_TRUE(WrittenThenChanged(game, GetParam().sql));
    engine::LogCapture log;
    game.Start();
    ASSERT_TRUE(game.RunUntilMainLoaded());
    game::MData& data = game.Data();
    const std::string key = GetParam().key;
    // A key not named here falls through to CountThrow, so a case with a new key needs its own
    // branch.
    const double held = key == "Money"             ? data.Money.Value()
                        : key == "Energy"          ? data.Energy.Value()
                        : key == "OpenChapter"     ? data.OpenChapter.Value()
                        : key == "OpenChapterItem" ? data.OpenChapterItem.Value()
                                                   : data.CountThrow.Value();
    EXPECT_EQ(held, GetParam().expected);
    // Cases with "As" in their name hold a readable number in another form and need no repair. The
    // name thus decides whether the log is checked; the match is case-sensitive, so "Past" does
    // not count.
    if (std::string(GetParam().name).find("As") == std::string::npos) {
        EXPECT_TRUE(log.ContainsSubstring("stored " + key)) << "the repair is logged";
    }
    // Plays on for a moment, as a bad value might do harm only once the game uses it.
    game.TapWorld({0.0f, 0.0f});
    game.RunSeconds(1.0f);
}

// SQLite reads 9e999 as infinity, which becomes 0. Out-of-range numbers go to the nearest bound:
// chapter 999 to 4, item 7 to 3, and the throw count to 1.0e9, which leaves room to count on
// without overflowing an int.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, HostileStore,
    testing::Values(
        StoredCase{"MoneyAsInteger", "UPDATE prefs SET value = 40 WHERE key = 'Money'", "Money", 40.0},
        StoredCase{"MoneyAsText", "UPDATE prefs SET value = '12.5' WHERE key = 'Money'", "Money", 12.5},
        StoredCase{"MoneyInfinite", "UPDATE prefs SET value = 9e999 WHERE key = 'Money'", "Money", 0.0},
        StoredCase{"EnergyAtIntMin", "UPDATE prefs SET value = -2147483648 WHERE key = 'Energy'", "Energy",
                   0.0},
        StoredCase{"OpenChapter999", "UPDATE prefs SET value = 999 WHERE key = 'OpenChapter'", "OpenChapter",
                   4.0},
        StoredCase{"OpenChapterItemPastTheChapter",
                   "UPDATE prefs SET value = 7 WHERE key = 'OpenChapterItem'", "OpenChapterItem", 3.0},
        StoredCase{"CountThrowAtIntMax", "UPDATE prefs SET value = 2147483647 WHERE key = 'CountThrow'",
                   "CountThrow", 1.0e9}),
    [](const auto& testParam) { return std::string(testParam.param.name); });

TEST(HostileStores, ATextThatIsNoNumberIsLoggedWithItsKeyAndKeptAside) {
    HeadlessGame game;
    ASSERT_TRUE(WrittenThenChanged(game, "UPDATE prefs SET value = 'lots' WHERE key = 'Money'"));
    engine::LogCapture log;
    game.Start();
    game.RunFrames(2);
    EXPECT_TRUE(log.ContainsSubstring("key \"Money\""));
    EXPECT_EQ(game.Data().Money.Value(), 0.0f);
    game.Stop();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(game.StoreFile().c_str(), &other), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(other, "SELECT value FROM prefs_aside WHERE key = 'Money'", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The text belongs to the statement and is valid until it is finalized, so the comparison
    // comes first. The statement must in turn be finalized before the connection can close.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "lots");
    sqlite3_finalize(statement);
    sqlite3_close(other);
}

TEST(HostileStores, AStoreThatCanOnlyBeReadShowsItsProgressAndSaysItWillNotBeSaved) {
    HeadlessGame game;
    game.Start();
    game.RunFrames(1);
    game.Data().Money.SetValue(321.0f);
    game.Stop();
    std::filesystem::permissions(game.StoreFile(), std::filesystem::perms::owner_read);
    FilePermissionsEnforced enforced;
    engine::LogCapture log;
    game.Start();
    ASSERT_TRUE(game.RunUntilMainLoaded());
    EXPECT_EQ(game.Data().Money.Value(), 321.0f);
    EXPECT_TRUE(log.ContainsSubstring("will not be saved"));
    game.Data().Money.SetValue(400.0f);
    game.RunFrames(5);
    EXPECT_EQ(game.Data().Money.Value(), 400.0f) << "kept in memory";
    game.Stop();
    std::filesystem::permissions(game.StoreFile(), std::filesystem::perms::owner_all);
    // 321 and not 400: the value set during the read-only run stayed in memory and did not reach
    // the file.
    EXPECT_EQ(game.ReadSavedStore([](const engine::KeyValueStore& saved) { return saved.GetFloat("Money"); }),
              321.0f);
}

// Binary mode keeps the bytes unaltered, so two reads compare equal just when the contents are
// identical.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReadOnlyDataFolder : public PlayField {};

TEST_F(ReadOnlyDataFolder, TheGameShowsTheProgressPlaysAndSaysItCannotSave) {
    game.Start();
    game.RunFrames(1);
    game.Stop();
    game.EditStore([](engine::KeyValueStore& store) {
        store.SetFloat("Money", 321.0f);
        store.SetInt("CountThrow", 40);
    });
    // Taken after the edit and before the folder is made read-only, as the state that the run must
    // leave untouched.
    const std::string before = Bytes(game.StoreFile());
    ReadOnlyFolder readOnly(game.DataFolder());
    FilePermissionsEnforced enforced;
    engine::LogCapture log;

    StartBoard();
    EXPECT_EQ(Data().Money.Value(), 321.0f);
    EXPECT_TRUE(log.ContainsSubstring("will not be saved"));
    // Drops the notice given at the start, so the loop below sees a repeated one as a fault.
    log.Clear();
    for (const float across : {-0.4f, 0.0f, 0.4f})
        Throw(InBox(across));
    game.RunSeconds(3.0f);
    // 40 from the store plus three throws.
    EXPECT_EQ(Data().CountThrow.Value(), 43) << "the run plays on, kept in memory";
    game.Stop();

    for (const engine::LogLine& line : log.Lines())
        EXPECT_EQ(line.text.find("KeyValueStore"), std::string::npos)
            << "said once at the start: " << line.text;
    EXPECT_EQ(Bytes(game.StoreFile()), before);
    // Counts entries because SQLite may put journal files next to its database; the store must
    // remain alone.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(game.DataFolder()))
        ++files;
    EXPECT_EQ(files, 1) << "nothing made beside the store";
}

} // namespace

namespace {

TEST(HostileStores, ANominalOfASavedBoardOutsideTheTableIsWorthNothing) {
    // Covers both ends of int as well as values just below and far above the table; a cost looked
    // up without a range check would go wrong here.
    for (const int nominal : {INT_MIN, -1, 0, 1000, INT_MAX})
        EXPECT_EQ(game::MoneyTrigger::GetCost(static_cast<game::NominalType>(nominal)), 0.0f) << nominal;
    EXPECT_GT(game::MoneyTrigger::GetCost(game::NominalType::Coin1), 0.0f);
}

} // namespace
