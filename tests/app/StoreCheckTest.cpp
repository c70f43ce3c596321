/*
 * Runs the store check on temporary folders holding a prefs.sqlite, and compares its result, its
 * two output streams and the state of the folder afterwards. The parameterised suite makes its
 * stores with plain SQL, which lets it set up tables and values of its own choosing. The single
 * tests cover what SQL cannot set up: permissions, a folder in the file's place and a file that is
 * no database. Throughout, the check has to leave what it was given as it found it.
 */
#include "app/StoreCheck.h"

#include "engine/store/KeyValueStore.h"
#include "support/FilePermissions.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// Reads in binary so that the comparisons are byte for byte. A file that cannot be opened gives an
// empty string.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct CheckCase {
    // Also becomes the last part of the test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* sql; // the store's file is made by this
    int expected;
};

// Adds nothing of its own; it hands each CheckCase to the test body through GetParam.
class StoreCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(StoreCheck, ExitsWithWhatItFoundAndChangesNothing) {
    TempFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite";
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &handle), SQLITE_OK);
    // sqlite3_exec runs all the statements in the string, so one case can create its table and
    // fill it.
    ASSERT_EQ(sqlite3_exec(handle, GetParam().sql, nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before the bytes are read: when the last connection to a store in WAL mode closes,
    // SQLite moves the log into the main file and removes the files beside it. The folder then
    // holds one file, which the count below relies on.
    sqlite3_close(handle);
    const std::string before = Bytes(file);

    std::ostringstream out;
    std::ostringstream problems;
    EXPECT_EQ(app::CheckStore(folder.Path(), out, problems), GetParam().expected) << problems.str();
    EXPECT_EQ(Bytes(file), before) << "never rewritten";
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++files;
    EXPECT_EQ(files, 1) << "nothing moved aside or made beside it";
    // Holds both ways: a sound store reports no problem, and any other result has to come with
    // some text.
    EXPECT_EQ(problems.str().empty(), GetParam().expected == app::StoreIsSound) << problems.str();
}

// The value column has no declared type, so SQLite keeps the text 'lots' and the blob as they are.
// 9e999 is too large for a double and is stored as infinity, and -2147483648 is the lowest 32-bit
// integer. The cases with bad values leave out NOT NULL and WITHOUT ROWID yet expect
// StoreOutOfRange, so the check must accept that shape; only the missing primary key makes it
// wrong.
INSTANTIATE_TEST_SUITE_P(
    Stores, StoreCheck,
    testing::Values(CheckCase{"Sound",
                              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                              "INSERT INTO prefs VALUES ('Money', 5.0), ('Energy', 200);",
                              app::StoreIsSound},
                    CheckCase{"SoundInWalMode",
                              "PRAGMA journal_mode=WAL;"
                              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                              "INSERT INTO prefs VALUES ('Money', 5.0);",
                              app::StoreIsSound},
                    CheckCase{"WithoutPrimaryKey",
                              "CREATE TABLE prefs (key TEXT, value); INSERT INTO prefs VALUES ('Money', 5)",
                              app::StoreWrongShape},
                    CheckCase{"MoneyInfinite",
                              "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES "
                              "('Money', 9e999)",
                              app::StoreOutOfRange},
                    CheckCase{"MoneyNoNumber",
                              "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES "
                              "('Money', 'lots')",
                              app::StoreOutOfRange},
                    CheckCase{"OpenChapter999",
                              "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES "
                              "('OpenChapter', 999)",
                              app::StoreOutOfRange},
                    CheckCase{"EnergyNegative",
                              "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES "
                              "('Energy', -2147483648)",
                              app::StoreOutOfRange},
                    CheckCase{"ABlob",
                              "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES "
                              "('Money', x'00')",
                              app::StoreOutOfRange}),
    [](const auto& testParam) { return std::string(testParam.param.name); });

TEST(StoreChecks, AStoreInAFolderThatCanOnlyBeReadIsChecked) {
    TempFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite";
    engine::KeyValueStore::Open(file)->SetFloat("Money", 42.0f);
    const std::string before = Bytes(file);
    // Comes after the store is written, since no file could be created in the folder once it is
    // read-only. Being declared after `folder`, it is also destroyed before it.
    ReadOnlyFolder readOnly(folder.Path());
    FilePermissionsEnforced enforced;

    std::ostringstream out;
    std::ostringstream problems;
    EXPECT_EQ(app::CheckStore(folder.Path(), out, problems), app::StoreIsSound) << problems.str();
    // The check prints the values it read as key=value, so this shows that the store's content was
    // reached and not just its file.
    EXPECT_NE(out.str().find("Money=42"), std::string::npos) << out.str();
    EXPECT_EQ(Bytes(file), before);
}

TEST(StoreChecks, AStoreThatCannotBeOpenedIsUnreadable) {
    {
        TempFolder folder;
        // The path exists but cannot be opened as a database. The folder still being there
        // afterwards shows that it was not replaced by a new store.
        std::filesystem::create_directory(folder / "prefs.sqlite");
        std::ostringstream out;
        std::ostringstream problems;
        EXPECT_EQ(app::CheckStore(folder.Path(), out, problems), app::StoreUnreadable)
            << "a folder in its place";
        EXPECT_TRUE(std::filesystem::is_directory(folder / "prefs.sqlite"));
    }
    {
        TempFolder folder;
        const std::filesystem::path file = folder / "prefs.sqlite";
        engine::KeyValueStore::Open(file)->SetFloat("Money", 42.0f);
        // The permissions are taken away only after the store has been written, so the file is a
        // good store and the lack of access is the only thing wrong with it.
        std::filesystem::permissions(file, std::filesystem::perms::none);
        FilePermissionsEnforced enforced;
        std::ostringstream out;
        std::ostringstream problems;
        EXPECT_EQ(app::CheckStore(folder.Path(), out, problems), app::StoreUnreadable)
            << "no leave to read it";
    }
}

TEST(StoreChecks, AFileThatIsNoStoreIsLeftWhereItIs) {
    TempFolder folder;
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before the check opens it.
    std::ofstream(folder / "prefs.sqlite") << "Money=5\n";
    std::ostringstream out;
    std::ostringstream problems;
    EXPECT_EQ(app::CheckStore(folder.Path(), out, problems), app::StoreUnreadable);
    EXPECT_EQ(Bytes(folder / "prefs.sqlite"), "Money=5\n");
}

} // namespace
