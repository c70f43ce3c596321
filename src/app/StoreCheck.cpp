#include "app/StoreCheck.h"

#include "engine/json/JsonUtility.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/KeyValueStore.h"
#include "game/game/Level.h"

#include <cmath>
#include <ostream>
#include <string>

namespace app {

namespace {

// Files the store has moved aside as unreadable.
int SetAsideCount(const std::filesystem::path& folder) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            ++count;
    return count;
}

bool ValidBoard(const game::Level& level, std::ostream& problems) {
    for (const game::MoneySave& save : level.MoneySaves) {
        const int nominal = static_cast<int>(save.NominalType);
        if (game::NominalName(save.NominalType).empty() || !std::isfinite(save.Position.x) ||
            !std::isfinite(save.Position.y) || !std::isfinite(save.Rotation.z) || !std::isfinite(save.Rotation.w)) {
            problems << "check-store: the saved board holds an impossible item (nominal " << nominal << ")\n";
            return false;
        }
    }
    return true;
}

} // namespace

int CheckStore(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& problems) {
    const std::filesystem::path file = engine::DataDirectory::StoreFile(dataDir.string());
    const int setAsideBefore = SetAsideCount(file.parent_path());
    const auto store = engine::KeyValueStore::Open(file);
    if (SetAsideCount(file.parent_path()) != setAsideBefore) {
        problems << "check-store: the store \"" << file.string() << "\" could not be read\n";
        return 1;
    }

    game::Level board;
    if (store->HasKey("SaveLevels")) {
        const std::string text = store->GetString("SaveLevels");
        std::optional<game::Level> read = engine::JsonUtility::FromJson<game::Level>(text);
        if (!read) {
            problems << "check-store: the saved board is no record: \"" << text << "\"\n";
            return 1;
        }
        board = std::move(*read);
    }
    if (!ValidBoard(board, problems))
        return 1;

    out << "CountThrow=" << store->GetInt("CountThrow") << '\n';
    out << "AttemptCount=" << store->GetInt("AttemptCount") << '\n';
    out << "Money=" << store->GetFloat("Money") << '\n';
    out << "BoardItems=" << board.MoneySaves.size() << '\n';
    return 0;
}

} // namespace app
