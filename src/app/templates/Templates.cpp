#include "app/templates/Templates.h"

#include "app/templates/ChapterTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/ChaptersSO.h"
#include "game/game/NominalType.h"
#include "game/managers/particle/MParticle.h"
#include "game/managers/particle/ParticleItem.h"

#include <string>

namespace app {

namespace {

// Templates that the pools hand out besides the money items and the background animations.
constexpr const char* effectAndRowTemplates[] = {
    "merge", "DrawPoint", "ComboView", "BoostView", "ChapterLine", "ChapterItemLine", "SafeItem",
};

constexpr float particleSize = 56.0f * engine::Camera::unitsPerReferencePixel; // world units, square
// Over every canvas: particles fly from the board and from popups onto the counters.
constexpr int particleSortingOrder = 100;

// An empty object of that name. Each stands in for a template that its view or effect fills in.
void RegisterPlaceholder(engine::PrefabRegistry& templates, const std::string& name) {
    if (name.empty() || templates.Contains(name))
        return;
    templates.Register(engine::Prefab{name, [](engine::GameObject&) {}, true});
}

// A sprite of the fly-to-counter effect; its picture is set when it starts.
void RegisterParticle(engine::PrefabRegistry& templates) {
    templates.Register(engine::Prefab{game::MParticle::particleTemplate,
                                      [](engine::GameObject& root) {
                                          auto& renderer = root.AddComponent<engine::SpriteRenderer>();
                                          renderer.size = engine::Vector2{particleSize, particleSize};
                                          renderer.sortingOrder = particleSortingOrder;
                                          root.AddComponent<game::ParticleItem>().spriteRenderer.Set(
                                              &renderer);
                                      },
                                      true});
}

} // namespace

void RegisterTemplates(engine::PrefabRegistry& templates, const game::ChaptersSO& chapters) {
    if (!templates.Contains(game::MParticle::particleTemplate))
        RegisterParticle(templates);
    ChapterTemplates::Register(templates);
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
