/*
 * Checks the player's store from the outside in: the file itself, then the saved board, then the
 * numbers. The first stage that fails writes its problems and decides the exit code. The state
 * lines are written only when all stages pass, in the same fingerprint and number forms that the
 * commit log uses, so the two can be compared.
 */
#include "app/StoreCheck.h"

#include "app/StoreReport.h"
#include "engine/json/JsonUtility.h"
#include "engine/log/LogText.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/KeyValueStore.h"
#include "game/data/ChaptersSO.h"
#include "game/game/Level.h"
#include "game/game/SavedBoardCheck.h"
#include "game/managers/StoredRanges.h"

#include <cmath>
#include <ostream>
#include <string>

namespace app {

namespace {

using FileState = engine::KeyValueStore::FileState;

// What a restart would leave out of the board or mend, one line each.
bool ValidBoard(const game::Level& level, std::ostream& problems) {
    // The check fills the list, and an empty list means a sound board.
    std::vector<std::string> found;
    game::SavedBoardCheck::Sound(level, found);
    for (const std::string& problem : found)
        problems << "check-store: the saved board: " << problem << '\n';
    return found.empty();
}

// The values that must lie in a range, read as the save model reads them (missing: the default).
game::RangedValues RangedValuesOf(const engine::KeyValueStore& store) {
    // The defaults have to match those of the save model: a store without "Energy" is judged as
    // holding 200, and one without "OpenChapterItem" as holding -1.
    game::RangedValues values;
    values.Money = store.GetFloat("Money", 0.0f);
    values.TodaysIncomeMoney = store.GetFloat("TodaysIncomeMoney", 0.0f);
    values.TodaysIncomeBonysMoney = store.GetFloat("TodaysIncomeBonysMoney", 0.0f);
    values.Energy = store.GetInt("Energy", 200);
    values.OpenChapter = store.GetInt("OpenChapter", 0);
    values.OpenChapterItem = store.GetInt("OpenChapterItem", -1);
    values.CountThrow = store.GetInt("CountThrow", 0);
    values.AttemptCount = store.GetInt("AttemptCount", 0);
    return values;
}

bool ValuesInRange(const engine::KeyValueStore& store, std::ostream& problems) {
    // Text that is no number is reported by its key here, before the typed reads below. A missing
    // key passes, as it stands for its default.
    for (const char* key : {"Money", "TodaysIncomeMoney", "TodaysIncomeBonysMoney"})
        if (store.HasKey(key) && !store.FindFloat(key)) {
            problems << "check-store: " << key << " holds " << engine::QuotedForLog(store.GetString(key))
                     << ", not a number\n";
            return false;
        }
    game::RangedValues values = RangedValuesOf(store);
    // The repairs are made on the local copy and the store is const, so nothing is written back.
    // Each repair text is the middle of a sentence that the loop completes, and a single one makes
    // the check fail.
    const std::vector<std::string> repairs =
        game::StoredRanges::BringIntoRange(values, *game::ChaptersSO::Load());
    for (const std::string& repair : repairs)
        problems << "check-store: the stored " << repair << " at the next start\n";
    return repairs.empty();
}

} // namespace

int CheckStore(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& problems) {
    const std::filesystem::path file = engine::DataDirectory::StoreFile(dataDir.string());
    engine::KeyValueStore::Inspection found = engine::KeyValueStore::Inspect(file);
    // A wrong shape gives 3; every other state that is not Sound gives 1.
    if (found.state != FileState::Sound) {
        problems << "check-store: the store \"" << file.string() << "\" "
                 << (found.state == FileState::WrongShape ? "has the wrong shape" : "could not be read")
                 << " (" << found.message << ")\n";
        return found.state == FileState::WrongShape ? StoreWrongShape : StoreUnreadable;
    }
    const engine::KeyValueStore& store = *found.store;
    // A store can be Sound as a file and still carry a message about its contents, which counts as
    // a value that cannot be read and gives 4.
    if (!found.message.empty()) {
        problems << "check-store: " << found.message << "\n";
        return StoreOutOfRange;
    }

    // Without a "SaveLevels" entry the default Level goes through the same board check. An entry
    // that does not parse ends the check, so it is not mistaken for a store without a board.
    game::Level board;
    if (store.HasKey("SaveLevels")) {
        const std::string text = store.GetString("SaveLevels");
        std::optional<game::Level> read = engine::JsonUtility::FromJson<game::Level>(text);
        if (!read) {
            problems << "check-store: the saved board is no record: " << engine::QuotedForLog(text) << "\n";
            return StoreOutOfRange;
        }
        board = std::move(*read);
    }
    // The board comes first, and if it fails the numbers are not looked at, so the problems then
    // name only the board.
    if (!ValidBoard(board, problems) || !ValuesInRange(store, problems))
        return StoreOutOfRange;

    out << "State=" << StoreFingerprint(store) << '\n';
    out << "Numbers=" << StoredNumbers(store) << '\n';
    out << "BoardItems=" << board.MoneySaves.size() << '\n';
    return StoreIsSound;
}

} // namespace app
