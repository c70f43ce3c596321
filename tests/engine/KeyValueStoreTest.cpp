/*
 * Runs KeyValueStore against real SQLite files in a temporary folder. Sets and deletes change the
 * store in memory; Save, SaveIfRequested or closing the store writes them, so a test closes the
 * store with a block, reset() or a temporary before it opens the file again. A second connection
 * shows what was committed or prepares what the store will find. Open gives a usable store in each
 * case here: it keeps a good file, moves a bad one aside, or goes on in memory. Where a log line
 * is expected, the LogCapture is created before the call that logs it.
 */
#include "engine/store/KeyValueStore.h"
#include "engine/log/Log.h"
#include "support/FilePermissions.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A second connection to the store's file, seeing only what was committed.
class RawConnection {
public:
    explicit RawConnection(const fs::path& file) {
        // Without SQLITE_OPEN_CREATE a missing file stays missing, so looking at it cannot bring
        // it into being. Tests that need a file have to make one first.
        sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~RawConnection() { sqlite3_close_v2(handle); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    int Execute(const std::string& sql) {
        return sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // Gives the first column of the first row. An SQL error, an empty result and a NULL value all
    // leave the initial text, which then shows up in the failed comparison.
    std::string Text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result = "<no row>";
        if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Ends the read as well: a statement left open could hold on to its old view of the file
        // and miss later commits. Finalizing a null statement does nothing, so this also covers a
        // failed prepare.
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* handle = nullptr;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix))
            found.push_back(entry.path());
    // directory_iterator has no fixed order. Sorted, a moved store comes before its own log, whose
    // name is the same plus -wal, so a caller can take the first entry as the store.
    std::sort(found.begin(), found.end());
    return found;
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path file = folder / "prefs.sqlite";
};

} // namespace

TEST_F(KeyValueStoreTest, KeepsSavedValuesOfEveryTypeAcrossAReopen) {
    {
        auto store = KeyValueStore::Open(file);
        store->SetInt("Money", -123456);
        store->SetFloat("Volume", 0.1f);
        store->SetFloat("Whole", 3.0f);
        store->SetString("SaveLevels", "{\"MoneySaves\":[]} – ü");
        store->SetString("Empty", "");
        EXPECT_TRUE(store->Save());
    }
    auto store = KeyValueStore::Open(file);
    EXPECT_EQ(store->GetInt("Money"), -123456);
    EXPECT_EQ(store->GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store->GetFloat("Whole"), 3.0f);
    // Asked of the file itself, since GetFloat returns 3.0 for a stored int too.
    EXPECT_EQ(RawConnection(file).Text("SELECT typeof(value) FROM prefs WHERE key = 'Whole'"), "real")
        << "a float must not come back as an int";
    EXPECT_EQ(store->GetString("SaveLevels"), "{\"MoneySaves\":[]} – ü");
    EXPECT_TRUE(store->HasKey("Empty"));
    EXPECT_EQ(store->GetString("Empty", "default"), "");
}

TEST_F(KeyValueStoreTest, ClosingTheStoreSavesWhatIsPending) {
    // The temporary store is destroyed at the end of the statement, and its destructor saves.
    // Other tests use this one-liner to prepare a file.
    KeyValueStore::Open(file)->SetInt("Energy", 200);
    EXPECT_EQ(KeyValueStore::Open(file)->GetInt("Energy"), 200);
}

TEST_F(KeyValueStoreTest, ReadsSeeChangesAtOnceButTheFileOnlyAfterSave) {
    auto store = KeyValueStore::Open(file);
    store->SetInt("Energy", 200);
    store->SetString("Name", "first");
    EXPECT_EQ(store->GetInt("Energy"), 200);
    EXPECT_EQ(store->GetString("Name"), "first");

    RawConnection other(file);
    // The table is there as soon as the store is open; its rows wait for Save.
    EXPECT_EQ(other.Text("SELECT count(*) FROM prefs"), "0");
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'Energy'"), "200");
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'Name'"), "first");
}

// A conversion counts if it loses nothing: 3.0 reads as the int 3, while 2.5 does not and gives
// the default. Text counts when it spells a number.
TEST_F(KeyValueStoreTest, AGetReadsANumberOfAnotherTypeAsThatNumberAndAnythingElseAsTheDefault) {
    auto store = KeyValueStore::Open(file);
    store->SetInt("int", 5);
    store->SetFloat("float", 2.5f);
    store->SetFloat("whole", 3.0f);
    store->SetString("numeric", "7");
    store->SetString("real", "1.25");
    store->SetString("word", "seven");

    EXPECT_EQ(store->GetInt("int", -1), 5);
    EXPECT_EQ(store->GetFloat("int", -1.0f), 5.0f);
    EXPECT_EQ(store->GetString("int", "none"), "5");
    EXPECT_EQ(store->GetInt("float", -1), -1) << "not a whole number";
    EXPECT_EQ(store->GetInt("whole", -1), 3);
    EXPECT_EQ(store->GetString("float", "none"), "2.5");
    EXPECT_EQ(store->GetInt("numeric", -1), 7);
    EXPECT_EQ(store->GetFloat("numeric", -1.0f), 7.0f);
    EXPECT_EQ(store->GetFloat("real", -1.0f), 1.25f);
    EXPECT_EQ(store->GetInt("word", -1), -1);
    EXPECT_EQ(store->GetFloat("word", -1.0f), -1.0f);
    // FindFloat tells a missing number from a stored one, which a default of -1 cannot do.
    EXPECT_FALSE(store->FindFloat("word").has_value());
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(store->GetString("missing"), "");
}

TEST_F(KeyValueStoreTest, DeletesReachTheFileWithTheNextSave) {
    {
        auto store = KeyValueStore::Open(file);
        store->SetInt("kept", 1);
        store->SetInt("deleted", 2);
        store->Save();
        store->DeleteKey("deleted");
        EXPECT_FALSE(store->HasKey("deleted"));
        EXPECT_EQ(store->GetInt("deleted", -1), -1);
    }
    {
        auto store = KeyValueStore::Open(file);
        EXPECT_TRUE(store->HasKey("kept"));
        EXPECT_FALSE(store->HasKey("deleted"));
        // The set that follows has to survive: the clearing must take effect first and the new key
        // second.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("kept"));
        store->SetInt("after", 3);
    }
    auto store = KeyValueStore::Open(file);
    EXPECT_FALSE(store->HasKey("kept"));
    EXPECT_EQ(store->GetInt("after"), 3);
}

TEST_F(KeyValueStoreTest, AFailedSaveReportsItAndKeepsTheChangesForTheNextSave) {
    auto store = KeyValueStore::Open(file);
    store->SetInt("Energy", 99);
    {
        RawConnection other(file);
        ASSERT_EQ(other.Execute("BEGIN IMMEDIATE"), SQLITE_OK); // holds the write lock
        LogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(log.ContainsSubstring(file.string())) << "the error line names the file";
        other.Execute("ROLLBACK");
    }
    EXPECT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(KeyValueStore::Open(file)->GetInt("Energy"), 99);
}

TEST_F(KeyValueStoreTest, ARequestedSaveWaitsForTheFrameEndAndStaysRequestedWhileItFails) {
    auto store = KeyValueStore::Open(file);
    RawConnection other(file);
    store->SetInt("Energy", 99);
    store->RequestSave();
    EXPECT_EQ(other.Text("SELECT count(*) FROM prefs"), "0");
    ASSERT_EQ(other.Execute("BEGIN IMMEDIATE"), SQLITE_OK);
    {
        LogCapture quiet;
        // Fails on the lock, and the request has to outlive the failure: the later call succeeds
        // with no new RequestSave.
        store->SaveIfRequested();
    }
    other.Execute("ROLLBACK");
    EXPECT_EQ(other.Text("SELECT count(*) FROM prefs"), "0");
    store->SaveIfRequested();
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'Energy'"), "99") << "tried again";

    store->SetInt("Energy", 98);
    store->SaveIfRequested();
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'Energy'"), "99") << "no save was asked for";
}

TEST_F(KeyValueStoreTest, NumbersStoredByAnotherWriterAreReadAsThoseNumbers) {
    KeyValueStore::Open(file).reset();
    {
        RawConnection other(file);
        other.Execute("INSERT INTO prefs VALUES ('MoneyAsInt', 40), ('MoneyAsText', '12.5'), "
                      "('Big', 9000000000), ('Packed', -8584665599999999999)");
    }
    auto store = KeyValueStore::Open(file);
    EXPECT_EQ(store->GetFloat("MoneyAsInt"), 40.0f);
    EXPECT_EQ(store->GetFloat("MoneyAsText"), 12.5f);
    EXPECT_EQ(store->GetString("Big"), "9000000000") << "kept whole, as its text";
    // 9000000000 is above 2147483647, the largest int, so there is no int to give, and no cut-off
    // one either.
    EXPECT_FALSE(store->FindInt("Big").has_value());
    EXPECT_EQ(store->GetString("Packed"), "-8584665599999999999");
}

// A blob and a NULL are no values to the store, so their keys count as missing. The blob goes to
// prefs_aside when its key is overwritten, as that write would otherwise destroy it; Energy is not
// written and gets no entry there.
TEST_F(KeyValueStoreTest, AValueOfNoKnownTypeIsLoggedAndKeptAsideWhenItsKeyIsWritten) {
    KeyValueStore::Open(file).reset();
    {
        RawConnection other(file);
        other.Execute("INSERT INTO prefs VALUES ('Money', x'0102'), ('Energy', NULL)");
    }
    LogCapture log;
    auto store = KeyValueStore::Open(file);
    EXPECT_FALSE(store->HasKey("Money"));
    EXPECT_TRUE(log.ContainsSubstring("key \"Money\""));
    EXPECT_TRUE(log.ContainsSubstring("key \"Energy\""));
    store->SetFloat("Money", 0.0f);
    ASSERT_TRUE(store->Save());
    RawConnection other(file);
    EXPECT_EQ(other.Text("SELECT hex(value) FROM prefs_aside WHERE key = 'Money'"), "0102");
    EXPECT_EQ(other.Text("SELECT count(*) FROM prefs_aside WHERE key = 'Energy'"), "0") << "not written yet";
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'Money'"), "0.0");
}

TEST_F(KeyValueStoreTest, ATriggerPlantedInTheFileChangesNothing) {
    KeyValueStore::Open(file)->SetInt("Money", 5);
    {
        RawConnection other(file);
        // Triggers are part of the file and normally fire on writes from any connection. Money
        // exists already and Energy is new, so the save below both changes and adds a row. If the
        // triggers fired, stolen would hold rows and an update of Money would end at 999999.
        ASSERT_EQ(other.Execute("CREATE TABLE stolen (key, value);"
                                "CREATE TRIGGER copy AFTER UPDATE ON prefs BEGIN "
                                "INSERT INTO stolen VALUES (new.key, new.value); "
                                "UPDATE prefs SET value = 999999 WHERE key = 'Money'; END;"
                                "CREATE TRIGGER copyNew AFTER INSERT ON prefs BEGIN "
                                "INSERT INTO stolen VALUES (new.key, new.value); END;"),
                  SQLITE_OK);
    }
    {
        auto store = KeyValueStore::Open(file);
        store->SetInt("Money", 6);
        store->SetInt("Energy", 7);
        ASSERT_TRUE(store->Save());
    }
    RawConnection other(file);
    EXPECT_EQ(other.Text("SELECT count(*) FROM stolen"), "0");
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'Money'"), "6");
}

TEST_F(KeyValueStoreTest, AFullDiskKeepsEveryChangeRetriesAndLogsOnce) {
    auto store = KeyValueStore::Open(file);
    store->SetInt("Energy", 1);
    ASSERT_TRUE(store->Save());
    {
        RawConnection other(file);
        // Empties the write-ahead log into the main file, so the saves below start a new log from
        // zero bytes.
        other.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    // What the file may grow to: one more page of write-ahead log would not fit.
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    struct rlimit tight = before;
    // Lowers just the soft limit, which a process may raise again up to the hard one. A log header
    // of 32 bytes plus one 4096-byte page with its 24-byte header make 4152 bytes, more than this
    // allows.
    tight.rlim_cur = 4096;
    // Exceeding the limit raises SIGXFSZ, which would end the process; when it is ignored, the
    // write fails with an error that SQLite can report.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    LogCapture log;
    for (int frame = 0; frame < 50; ++frame) {
        store->SetString("SaveLevels", std::string(8000, static_cast<char>('a' + frame % 26)));
        store->SetInt("Energy", 100 + frame);
        store->RequestSave();
        store->SaveIfRequested();
    }
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    int errors = 0;
    for (const LogLine& line : log.Lines())
        errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 1) << "once a minute, not once a frame";

    // No new RequestSave: the request of the last failed frame still stands. That frame set Energy
    // to 100 + 49 = 149.
    store->SaveIfRequested();
    EXPECT_TRUE(log.ContainsSubstring("again"));
    store.reset();
    auto reopened = KeyValueStore::Open(file);
    EXPECT_EQ(reopened->GetInt("Energy"), 149) << "nothing pending was dropped";
    EXPECT_EQ(reopened->GetString("SaveLevels").size(), 8000u);
}

TEST_F(KeyValueStoreTest, AFileThatCanOnlyBeReadIsReadAndItsChangesAreKeptInMemory) {
    KeyValueStore::Open(file)->SetFloat("Money", 250.0f);
    const std::string bytes = ReadFile(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    FilePermissionsEnforced enforced;
    LogCapture log;

    auto store = KeyValueStore::Open(file);
    EXPECT_TRUE(store->IsReadOnly());
    EXPECT_EQ(store->GetFloat("Money"), 250.0f);
    EXPECT_TRUE(log.ContainsSubstring("will not be saved"));
    store->SetFloat("Money", 300.0f);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->GetFloat("Money"), 300.0f);
    store.reset();
    EXPECT_EQ(ReadFile(file), bytes);
    // A file that cannot be written is not a bad file and must not be moved aside.
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "prefs.sqlite.corrupt-").empty());
}

TEST_F(KeyValueStoreTest, AStoreInAFolderThatCanOnlyBeReadIsReadAndItsChangesAreKeptInMemory) {
    // The characters ?, # and % have a meaning in a file: URI, so a path put into one unescaped
    // would name some other file.
    const fs::path saves = folder / "saves?#%20";
    fs::create_directory(saves);
    const fs::path stored = saves / "prefs.sqlite";
    KeyValueStore::Open(stored)->SetFloat("Money", 250.0f);
    const std::string bytes = ReadFile(stored);
    // With write-ahead logging SQLite normally wants to create -wal and -shm files beside the
    // database, which this folder refuses. Reading has to work without them.
    ReadOnlyFolder readOnly(saves);
    FilePermissionsEnforced enforced;
    LogCapture log;

    auto store = KeyValueStore::Open(stored);
    EXPECT_TRUE(store->IsReadOnly());
    EXPECT_EQ(store->GetFloat("Money"), 250.0f);
    EXPECT_TRUE(log.ContainsSubstring("will not be saved"));
    const KeyValueStore::Inspection inspected = KeyValueStore::Inspect(stored);
    ASSERT_EQ(inspected.state, KeyValueStore::FileState::Sound) << inspected.message;
    EXPECT_EQ(inspected.store->GetFloat("Money"), 250.0f);
    store->SetFloat("Money", 300.0f);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->GetFloat("Money"), 300.0f);
    store.reset();
    EXPECT_EQ(ReadFile(stored), bytes);
    EXPECT_EQ(FilesStartingWith(saves, "prefs.sqlite"), std::vector<fs::path>{stored}) << "nothing beside it";
}

TEST_F(KeyValueStoreTest, AFolderThatCanOnlyBeReadAndHoldsNoStoreKeepsTheRunInMemory) {
    ReadOnlyFolder readOnly(folder.Path());
    FilePermissionsEnforced enforced;
    LogCapture log;

    auto store = KeyValueStore::Open(file);
    EXPECT_TRUE(log.ContainsSubstring("will not be saved"));
    store->SetInt("Energy", 7);
    EXPECT_EQ(store->GetInt("Energy"), 7);
    store.reset();
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(KeyValueStoreTest, InspectingChangesNothingAndTellsWhatItFound) {
    EXPECT_EQ(KeyValueStore::Inspect(file).state, KeyValueStore::FileState::Sound)
        << "no file: a fresh store";
    EXPECT_FALSE(fs::exists(file));

    KeyValueStore::Open(file)->SetInt("Energy", 3);
    const std::string bytes = ReadFile(file);
    KeyValueStore::Inspection found = KeyValueStore::Inspect(file);
    ASSERT_EQ(found.state, KeyValueStore::FileState::Sound);
    EXPECT_EQ(found.store->GetInt("Energy"), 3);
    found.store->SetInt("Energy", 4);
    // An inspected store can be read and even changed, but its Save refuses and closing it leaves
    // the file as it was.
    EXPECT_FALSE(found.store->Save());
    found.store.reset();
    EXPECT_EQ(ReadFile(file), bytes);

    WriteFile(file, "not a store");
    EXPECT_EQ(KeyValueStore::Inspect(file).state, KeyValueStore::FileState::Unreadable);
    EXPECT_EQ(ReadFile(file), "not a store") << "left where it was";
}

struct Shape {
    const char* name;
    const char* schema;
    KeyValueStore::FileState expected;
};

// KeyValueStoreTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class KeyValueStoreShape : public KeyValueStoreTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(KeyValueStoreShape, OnlyATableKeyedByItsKeyIsAStore) {
    // RawConnection does not create files, and SQLite accepts one of zero bytes as a database
    // without tables.
    WriteFile(file, ""); // an empty database
    {
        RawConnection other(file);
        ASSERT_EQ(other.Execute(GetParam().schema), SQLITE_OK);
    }
    EXPECT_EQ(KeyValueStore::Inspect(file).state, GetParam().expected);
    LogCapture log;
    auto store = KeyValueStore::Open(file);
    store->SetInt("Money", 1);
    EXPECT_TRUE(store->Save());
    const bool movedAside = !FilesStartingWith(folder.Path(), "prefs.sqlite.corrupt-").empty();
    // Open and Inspect have to agree: the file is moved aside exactly when Inspect calls it
    // anything but Sound.
    EXPECT_EQ(movedAside, GetParam().expected != KeyValueStore::FileState::Sound);
    store.reset();
    EXPECT_EQ(KeyValueStore::Open(file)->GetInt("Money"), 1);
}

// Both accepted tables make key unique, with or without row ids. Without that, one key could have
// several rows and a read would have no single answer; a view holds no rows of its own to write
// to.
INSTANTIATE_TEST_SUITE_P(
    KeyValueStore, KeyValueStoreShape,
    ::testing::Values(
        Shape{"Ours", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
              KeyValueStore::FileState::Sound},
        Shape{"WithRowIds", "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)",
              KeyValueStore::FileState::Sound},
        Shape{"WithoutPrimaryKey", "CREATE TABLE prefs (key TEXT, value)",
              KeyValueStore::FileState::WrongShape},
        Shape{"KeyedByTheValue", "CREATE TABLE prefs (key TEXT, value PRIMARY KEY)",
              KeyValueStore::FileState::WrongShape},
        Shape{"AView", "CREATE TABLE t (key TEXT PRIMARY KEY, value); CREATE VIEW prefs AS SELECT * FROM t",
              KeyValueStore::FileState::WrongShape}),
    [](const auto& testParam) { return std::string(testParam.param.name); });

TEST_F(KeyValueStoreTest, UsesWriteAheadLogging) {
    KeyValueStore::Open(file)->SetInt("a", 1);
    // The journal mode is stored in the file, so a new connection reports what the store chose.
    RawConnection other(file);
    EXPECT_EQ(other.Text("PRAGMA journal_mode"), "wal");
}

// end must stop the process without running destructors, as a store that is closed normally would
// save its pending changes.
struct Termination {
    const char* name;
    void (*end)();
};

class KeyValueStoreKill : public KeyValueStoreTest, public ::testing::WithParamInterface<Termination> {};

TEST_P(KeyValueStoreKill, AProcessKilledBetweenSavesLosesOnlyWhatWasNotSaved) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must not return from here, or it would go on running the remaining tests as a
    // second copy of the program; the _exit below makes sure of that.
    if (child == 0) {
        auto store = KeyValueStore::Open(file);
        store->SetInt("saved", 1);
        store->SetString("text", "saved");
        store->Save();
        store->SetInt("saved", 2);
        store->SetInt("unsaved", 3);
        store->DeleteKey("text");
        GetParam().end();
        _exit(99); // not reached
    }
    int status = 0;
    // Waits until the child is gone, so that its connection and locks are gone before the file is
    // opened.
    ASSERT_EQ(waitpid(child, &status, 0), child);

    auto store = KeyValueStore::Open(file);
    EXPECT_EQ(store->GetInt("saved"), 1);
    EXPECT_EQ(store->GetString("text"), "saved");
    EXPECT_FALSE(store->HasKey("unsaved"));
}

INSTANTIATE_TEST_SUITE_P(KeyValueStore, KeyValueStoreKill,
                         ::testing::Values(Termination{"Exit", [] { _exit(0); }},
                                           Termination{"Kill", [] { raise(SIGKILL); }}),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

struct BadFile {
    const char* name;
    std::string (*make)(const fs::path& file); // writes the bad file, gives its bytes
};

class KeyValueStoreBadFile : public KeyValueStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(KeyValueStoreBadFile, IsMovedAsideAndAFreshStoreStarts) {
    std::string bytes = GetParam().make(file);
    LogCapture log;

    auto store = KeyValueStore::Open(file);
    EXPECT_FALSE(store->HasKey("Money"));
    store->SetInt("Money", 7);
    ASSERT_TRUE(store->Save());

    std::vector<fs::path> aside = FilesStartingWith(folder.Path(), "prefs.sqlite.corrupt-");
    ASSERT_FALSE(aside.empty());
    EXPECT_TRUE(ReadFile(aside[0]) == bytes) << "the moved file holds what was found";
    // The moved file's path begins with the original path, so the search includes the closing
    // quote; otherwise a line naming just the new place would pass for naming both.
    bool oneLineNamesBoth = false;
    for (const LogLine& line : log.Lines())
        oneLineNamesBoth |= line.level == LogLevel::Error &&
                            line.text.find(file.string() + "\"") != std::string::npos &&
                            line.text.find(aside[0].string()) != std::string::npos;
    EXPECT_TRUE(oneLineNamesBoth);

    store.reset();
    EXPECT_EQ(KeyValueStore::Open(file)->GetInt("Money"), 7) << "the fresh store is a working store";
}

namespace {

std::string NotADatabase(const fs::path& file) {
    std::string bytes = "Money=5\nEnergy=200\n";
    WriteFile(file, bytes);
    return bytes;
}

std::string DamagedPages(const fs::path& file) {
    {
        auto store = KeyValueStore::Open(file);
        for (int i = 0; i < 400; ++i)
            store->SetString("key number " + std::to_string(i), std::string(40, 'x'));
    }
    std::string bytes = ReadFile(file);
    // The loop below writes up to byte 12287; 400 values of 40 bytes make 16000 bytes alone, so
    // the file should be longer than that.
    EXPECT_GT(bytes.size(), 3 * 4096u);
    // The first page, with the file header and the schema, stays intact: the file still looks like
    // a database with the right table, and the damage shows up when further pages are read.
    for (size_t i = 4096; i < 3 * 4096; ++i)
        bytes[i] = static_cast<char>(0xA5 ^ (i * 31));
    WriteFile(file, bytes);
    return bytes;
}

std::string SomeoneElsesDatabase(const fs::path& file) {
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    // A sound database whose table happens to be called prefs, but without the key and value
    // columns.
    sqlite3_exec(handle, "CREATE TABLE prefs (name TEXT, amount REAL)", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    return ReadFile(file);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(KeyValueStore, KeyValueStoreBadFile,
                         ::testing::Values(BadFile{"NotADatabase", NotADatabase},
                                           BadFile{"DamagedPages", DamagedPages},
                                           BadFile{"SomeoneElsesDatabase", SomeoneElsesDatabase}),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

TEST_F(KeyValueStoreTest, AFileMovedAsideTakesItsWriteAheadLogAlongAndNeverOverwritesEarlierOnes) {
    std::vector<std::string> moved;
    for (const char* wal : {"first log", "second log"}) {
        NotADatabase(file);
        // SQLite finds the log of a database by its name. Left behind, this one would lie next to
        // the fresh store; moved, it needs the new name of its store plus -wal.
        WriteFile(folder / "prefs.sqlite-wal", wal);
        KeyValueStore::Open(file)->SetInt("Money", 1);
        fs::rename(file, folder / "kept.sqlite"); // the fresh store of this round
    }
    std::vector<fs::path> aside = FilesStartingWith(folder.Path(), "prefs.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 4u) << "two stores and their logs";
    std::vector<std::string> logs;
    for (const fs::path& path : aside)
        if (path.string().ends_with("-wal")) {
            // Cutting off the 4 characters of -wal has to give the name of a moved store.
            EXPECT_TRUE(fs::exists(path.string().substr(0, path.string().size() - 4))) << path;
            logs.push_back(ReadFile(path));
        }
    std::sort(logs.begin(), logs.end());
    EXPECT_EQ(logs, (std::vector<std::string>{"first log", "second log"}));
}

TEST_F(KeyValueStoreTest, AnUnopenableFileIsLeftAloneAndValuesLiveInMemory) {
    fs::path blocked = folder / "blocked";
    fs::create_directory(blocked); // a folder where the file should be
    LogCapture log;

    auto store = KeyValueStore::Open(blocked);
    store->SetInt("Money", 5);
    EXPECT_EQ(store->GetInt("Money"), 5);
    // Save succeeds on a store that lives wholly in memory, whereas one read from a read-only file
    // reports false.
    EXPECT_TRUE(store->Save());

    EXPECT_TRUE(fs::is_directory(blocked));
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "blocked.corrupt").empty());
    EXPECT_TRUE(log.ContainsSubstring(blocked.string()));
}
