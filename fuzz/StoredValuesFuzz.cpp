// The save model's values as a store written by anyone may hold them: the input is split at newlines into
// rows; a row's first byte picks a key of the save model, its second the stored type (integer, real, text,
// blob, null) and the rest is the value (read as SQLite reads text of that type). The read-only check, then
// the save model bound to that store and a few frames of its energy tick, end in values in range, never a
// crash or an overflow.
#include "FuzzStoreFolder.h"

#include "app/StoreCheck.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injection.h"
#include "engine/store/KeyValueStore.h"
#include "game/data/ChaptersSO.h"
#include "game/managers/MData.h"
#include "game/managers/StoredRanges.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

constexpr std::array keys{"CountShowRateUs", "AttemptCount",      "SpecialPreyLevel", "NumberShowRewarded",
                          "Crowbar",         "Magnet",            "Doubling",         "CountBuySlots",
                          "OpenChapter",     "DailyDay",          "TutorialStep",     "OpenChapterItem",
                          "Money",           "TodaysIncomeMoney", "TodaysIncomeBonysMoney",
                          "CountThrow",      "Energy",            "TheTimeWhenTheEnergyRunsOut",
                          "NumberOfMinutes", "DailyEnergyLastDay", "CurrentLevel",    "SoundValue",
                          "MusicValue",      "VibrationValue",    "SaveLevels",       "CollectWatchRewards",
                          "SpecialPreyRewards", "CompleteTutorialSteps", "IsOpenBoosts"};
constexpr std::array casts{"CAST(?2 AS INTEGER)", "CAST(?2 AS REAL)", "?2", "CAST(?2 AS BLOB)", "NULL"};

void WriteRows(const std::filesystem::path& file, std::string_view input) {
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    sqlite3_exec(handle, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr,
                 nullptr, nullptr);
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string_view row = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (row.size() < 2)
            continue;
        const std::string sql = std::string("INSERT OR REPLACE INTO prefs VALUES (?1, ") +
                                casts[static_cast<unsigned char>(row[1]) % casts.size()] + ")";
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, keys[static_cast<unsigned char>(row[0]) % keys.size()], -1, SQLITE_STATIC);
        const std::string_view value = row.substr(2);
        sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        sqlite3_step(statement);
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
    (void)quiet;
    static const std::unique_ptr<game::ChaptersSO> chapters = game::ChaptersSO::Load();
    const std::filesystem::path& folder = FuzzStoreFolder();
    const std::filesystem::path file = folder / "prefs.sqlite";
    WriteRows(file, std::string_view(reinterpret_cast<const char*>(data), size));

    std::ostringstream out;
    std::ostringstream problems;
    (void)app::CheckStore(folder, out, problems);

    auto store = engine::KeyValueStore::Open(file);
    engine::DiContainer container;
    container.BindInstance(*chapters);
    container.Build();
    {
        engine::Engine engine;
        engine.AddPhaseHandler(engine::FramePhase::FrameEnd, [&store] { store->SaveIfRequested(); });
        engine::GameObject& root = engine.world().CreateObject("ProjectContext");
        root.SetActive(false);
        root.AddComponent<game::MData>(*store);
        engine::InjectGameObject(container, root);
        root.SetActive(true);
        engine.RunFrames(70, 1.0f / 60.0f); // past the first energy tick
    }
    // What the save model wrote back lies in range.
    game::RangedValues values{store->GetFloat("Money"),      store->GetFloat("TodaysIncomeMoney"),
                              store->GetFloat("TodaysIncomeBonysMoney"), store->GetInt("Energy"),
                              store->GetInt("OpenChapter"),  store->GetInt("OpenChapterItem"),
                              store->GetInt("CountThrow"),   store->GetInt("AttemptCount")};
    if (!game::StoredRanges::BringIntoRange(values, *chapters).empty())
        std::abort();
    store.reset();
    (void)app::CheckStore(folder, out, problems);
    return 0;
}
