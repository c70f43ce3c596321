#include "app/templates/Templates.h"

#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "game/game/NominalType.h"
#include "game/data/ChaptersSO.h"

#include <string>

namespace app {

namespace {

// Templates that the pools hand out besides the money items and the background animations.
constexpr const char* effectAndRowTemplates[] = {
    "merge",       "DrawPoint",       "ComboView", "BoostView",
    "ChapterLine", "ChapterItemLine", "SafeItem",  "ParticleItem",
};

// An empty object of that name. Each stands in for a template that its view or effect fills in.
void RegisterPlaceholder(engine::PrefabRegistry& templates, const std::string& name) {
    if (name.empty() || templates.Contains(name))
        return;
    templates.Register(engine::Prefab{name, [](engine::GameObject&) {}, true});
}

} // namespace

void RegisterTemplates(engine::PrefabRegistry& templates, const game::ChaptersSO& chapters) {
    for (game::NominalType nominal : game::AllNominals)
        RegisterPlaceholder(templates, std::string(game::NominalName(nominal)));
    for (const char* name : effectAndRowTemplates)
        RegisterPlaceholder(templates, name);
    for (const game::Chapter& chapter : chapters.Chapters) {
        RegisterPlaceholder(templates, chapter.BackAnimationName);
        for (const game::ChapterItem& item : chapter.ChapterItems)
            RegisterPlaceholder(templates, item.BackAnimationName);
    }
}

} // namespace app
