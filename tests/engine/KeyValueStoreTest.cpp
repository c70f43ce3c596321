#include "engine/store/KeyValueStore.h"
#include "engine/log/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A second connection to the store's file, seeing only what was committed.
class RawConnection {
public:
    explicit RawConnection(const fs::path& file) {
        sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~RawConnection() { sqlite3_close_v2(handle); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    int Execute(const std::string& sql) {
        return sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr);
    }
    std::string Text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result = "<no row>";
        if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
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
    EXPECT_EQ(store->GetInt("Whole", -1), -1) << "a float must not come back as an int";
    EXPECT_EQ(store->GetString("SaveLevels"), "{\"MoneySaves\":[]} – ü");
    EXPECT_TRUE(store->HasKey("Empty"));
    EXPECT_EQ(store->GetString("Empty", "default"), "");
}

TEST_F(KeyValueStoreTest, ClosingTheStoreSavesWhatIsPending) {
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
    EXPECT_EQ(other.Text("SELECT count(*) FROM prefs"), "0");
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'Energy'"), "200");
    EXPECT_EQ(other.Text("SELECT value FROM prefs WHERE key = 'Name'"), "first");
}

TEST_F(KeyValueStoreTest, AGetOfAKeyHoldingAnotherTypeGivesTheDefault) {
    auto store = KeyValueStore::Open(file);
    store->SetInt("int", 5);
    store->SetFloat("float", 2.5f);
    store->SetString("string", "7");

    EXPECT_EQ(store->GetInt("int", -1), 5);
    EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("int", "none"), "none");
    EXPECT_EQ(store->GetInt("float", -1), -1);
    EXPECT_EQ(store->GetString("float", "none"), "none");
    EXPECT_EQ(store->GetInt("string", -1), -1);
    EXPECT_EQ(store->GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(store->GetString("missing"), "");

    store->SetFloat("int", 1.0f);
    EXPECT_EQ(store->GetInt("int", -1), -1) << "a key takes the type of its last set";
    EXPECT_EQ(store->GetFloat("int"), 1.0f);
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

TEST_F(KeyValueStoreTest, UsesWriteAheadLogging) {
    KeyValueStore::Open(file)->SetInt("a", 1);
    RawConnection other(file);
    EXPECT_EQ(other.Text("PRAGMA journal_mode"), "wal");
}

struct Termination {
    const char* name;
    void (*end)();
};

class KeyValueStoreKill : public KeyValueStoreTest, public ::testing::WithParamInterface<Termination> {};

TEST_P(KeyValueStoreKill, AProcessKilledBetweenSavesLosesOnlyWhatWasNotSaved) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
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
    EXPECT_GT(bytes.size(), 3 * 4096u);
    for (size_t i = 4096; i < 3 * 4096; ++i)
        bytes[i] = static_cast<char>(0xA5 ^ (i * 31));
    WriteFile(file, bytes);
    return bytes;
}

std::string SomeoneElsesDatabase(const fs::path& file) {
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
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
        WriteFile(folder / "prefs.sqlite-wal", wal);
        KeyValueStore::Open(file)->SetInt("Money", 1);
        fs::rename(file, folder / "kept.sqlite"); // the fresh store of this round
    }
    std::vector<fs::path> aside = FilesStartingWith(folder.Path(), "prefs.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 4u) << "two stores and their logs";
    std::vector<std::string> logs;
    for (const fs::path& path : aside)
        if (path.string().ends_with("-wal")) {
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
    EXPECT_TRUE(store->Save());

    EXPECT_TRUE(fs::is_directory(blocked));
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "blocked.corrupt").empty());
    EXPECT_TRUE(log.ContainsSubstring(blocked.string()));
}
