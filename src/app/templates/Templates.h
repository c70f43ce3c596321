#pragma once

namespace engine {
class PrefabRegistry;
}

namespace game {
class ChaptersSO;
}

namespace app {

// Registers every template the pools hand out: the sixteen money items, the board's effects and labels, the
// chapter rows, the safes, the particles and each background animation named by the chapter table. Names
// that are registered already keep their template.
void RegisterTemplates(engine::PrefabRegistry& templates, const game::ChaptersSO& chapters);

} // namespace app
