// The data assets as the game reads them at start: the input is the text of one asset, the first byte
// choosing which (the chapter table with its rewards, the sound lists, the pool declarations, the build
// switches). Whatever the text, reading ends in an asset or nothing, never a crash.
#include "app/templates/Templates.h"
#include "engine/core/PrefabRegistry.h"
#include "game/constants/ProjectConstants.h"
#include "game/data/ChaptersSO.h"
#include "game/managers/SoundSettings.h"
#include "game/managers/StoredRanges.h"
#include "game/managers/pool/SpawnPoolInstaller.h"

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void ReadChapters(const std::string& text) {
    std::unique_ptr<game::ChaptersSO> chapters = game::ChaptersSO::FromJson(text);
    if (!chapters)
        return;
    try {
        chapters->ParseRewards();
    } catch (const std::exception&) {
    }
    game::RangedValues values;
    values.OpenChapter = 999;
    values.OpenChapterItem = 999;
    (void)game::StoredRanges::BringIntoRange(values, *chapters);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
    (void)quiet;
    static const engine::PrefabRegistry templates = [] {
        engine::PrefabRegistry registry;
        app::RegisterTemplates(registry, *game::ChaptersSO::Load());
        return registry;
    }();
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        ReadChapters(text);
        break;
    case 1:
        (void)game::SoundSettings::FromJson(text, [](const std::string&) { return nullptr; });
        break;
    case 2:
        (void)game::SpawnPoolInstaller::FromJson(text, templates);
        break;
    default:
        (void)game::ProjectConstants::FromJson(text);
        break;
    }
    return 0;
}
