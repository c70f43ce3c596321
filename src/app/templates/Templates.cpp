#include "app/templates/Templates.h"

#include "app/templates/BonusIconTemplate.h"
#include "app/templates/ChapterTemplates.h"
#include "app/templates/SafeTemplate.h"
#include "app/art/BoardArt.h"
#include "app/art/NominalArt.h"
#include "app/art/SpriteLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animator/AnimatorWithEvents.h"
#include "game/animator/GameAnimations.h"
#include "game/data/ChaptersSO.h"
#include "game/game/MoneyTrigger.h"
#include "game/game/NominalType.h"
#include "game/managers/particle/MParticle.h"
#include "game/managers/particle/ParticleItem.h"
#include "game/ui/Blink.h"
#include "game/ui/ComboView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace app {

namespace {

// Draw order of the play field's sprites: the chapter's back animation behind the box, the items, their
// merge flashes, the aim dots and the combo labels in front. The board's own canvases sort around these.
constexpr int backAnimationOrder = -20;
constexpr int itemOrder = 0;
constexpr int mergeEffectOrder = 1;
constexpr int aimDotOrder = 2;
constexpr int comboLabelOrder = 5;
// A stranded item blinks this fast while its game-over countdown runs: five times in the 2 s; seconds.
constexpr float strandedBlinkSeconds = 0.4f;
// Over every canvas: particles fly from the board and from popups onto the counters.
constexpr int particleSortingOrder = 100;
constexpr float particleSize = 56.0f * engine::Camera::unitsPerReferencePixel; // world units, square

// Bodies of the money items. Damped and without bounce, so that a heap comes to rest instead of
// trembling; enough friction that notes do not slide off each other.
constexpr engine::PhysicsMaterial2D itemMaterial{0.5f, 0.02f};
constexpr float itemDensity = 1.0f;        // kg per square world unit
constexpr float itemLinearDamping = 0.2f;  // per second
constexpr float itemAngularDamping = 1.5f; // per second

// The back animations: the chapter's background filling the reference screen, with sparkles drifting up
// over it, more of them for every chapter item bought.
constexpr engine::Vector2 screenInWorld{32.4f, 57.6f}; // world units
constexpr int baseSparkles = 4;
constexpr int sparklesPerItem = 3;
constexpr float sparkleCycleSeconds = 7.0f;
constexpr float sparkleRise = 9.0f; // world units per cycle

// Templates the pools hand out that no view of the play field fills in yet.
constexpr const char* placeholderTemplates[] = {
    "ChapterLine",
    "ChapterItemLine",
};

const SpriteLibrary& Art(engine::GameObject& object) {
    return object.engine().Service<SpriteLibrary>();
}

// The art set's picture sized in world units, for templates that are authored in them: a pixel of the
// picture is a canvas pixel of the reference screen.
engine::Sprite WorldSprite(const SpriteLibrary& art, const std::string& name) {
    const engine::Sprite& pixels = art.Get(name);
    if (!pixels)
        return pixels;
    return engine::Sprite(pixels.Sheet(), pixels.PixelRect(), engine::Camera::pixelsPerUnit, pixels.Pivot());
}

void Register(engine::PrefabRegistry& templates, const std::string& name,
              std::function<void(engine::GameObject&)> build) {
    if (name.empty() || templates.Contains(name))
        return;
    templates.Register(engine::Prefab{name, std::move(build), true});
}

// A coin or note, authored in canvas pixels: the board holds its items at local scale 1.
void BuildNominal(engine::GameObject& root, game::NominalType type) {
    const NominalLook& look = NominalArt::Get(type);
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = Art(root).Get(std::string(game::NominalName(type)));
    renderer.sortingOrder = itemOrder;

    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetUseAutoMass(true);
    body.SetLinearDamping(itemLinearDamping);
    body.SetAngularDamping(itemAngularDamping);
    engine::Collider2D* collider = nullptr;
    if (look.shape == NominalShape::Coin) {
        auto& circle = root.AddComponent<engine::CircleCollider2D>();
        circle.SetRadius(look.size.x * 0.5f);
        collider = &circle;
    } else {
        auto& box = root.AddComponent<engine::BoxCollider2D>();
        box.SetSize(look.size);
        collider = &box;
    }
    collider->SetMaterial(itemMaterial);
    collider->SetDensity(itemDensity);

    auto& item = root.AddComponent<game::MoneyTrigger>();
    item.NominalType = type;
    item.rigidbody2D = &body;
    auto& blink = root.AddComponent<game::Blink>();
    blink.target = &renderer;
    blink.periodSeconds = strandedBlinkSeconds;
    item.countdownBlink = &blink;
}

// The flash where two items merged, in world units; the board scales it to the item it sits on.
void BuildMergeEffect(engine::GameObject& root) {
    const SpriteLibrary& art = Art(root);
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    for (int i = 0; i < BoardArt::MergeFrames; ++i)
        renderer.frames.push_back(WorldSprite(art, "Merge" + std::to_string(i)));
    renderer.sprite = renderer.frames.front();
    renderer.sortingOrder = mergeEffectOrder;
    auto& animator = root.AddComponent<engine::Animator>();
    auto& player = root.AddComponent<game::AnimatorWithEvents>();
    player.animator = &animator;
    game::GameAnimations::MergeEffect(BoardArt::MergeFrames).AddTo(animator, player);
}

// One aim dot, in world units; the board scales each dot of the row.
void BuildDrawPoint(engine::GameObject& root) {
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = WorldSprite(Art(root), "AimDot");
    renderer.sortingOrder = aimDotOrder;
}

// The combo label, in world units, with one badge per combo level.
void BuildComboView(engine::GameObject& root) {
    const SpriteLibrary& art = Art(root);
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer.sortingOrder = comboLabelOrder;
    auto& view = root.AddComponent<game::ComboView>();
    for (int level = 0; level < BoardArt::ComboLevels; ++level)
        view.sprites.push_back(WorldSprite(art, "Combo" + std::to_string(level)));
    view.comboSpriteLimit = BoardArt::ComboLevels;
    view.spriteRenderer = &renderer;
    renderer.sprite = view.sprites.front();
}

// A sprite of the fly-to-counter effect; its picture is set when it starts.
void BuildParticle(engine::GameObject& root) {
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer.size = engine::Vector2{particleSize, particleSize};
    renderer.sortingOrder = particleSortingOrder;
    root.AddComponent<game::ParticleItem>().spriteRenderer.Set(&renderer);
}

// A repeatable scatter in [0, 1) for the sparkles' places.
float Scatter(int index, int salt) {
    const float value = std::sin(static_cast<float>(index * 12.9898 + salt * 78.233)) * 43758.547f;
    return value - std::floor(value);
}

// A sparkle's rise through one cycle, starting `phase` (0 to 1) of the way up: it climbs `sparkleRise`
// from `bottom`, glowing brightest half-way and gone at both ends, then starts again at the bottom.
void SparkleKeys(const std::string& path, float x, float bottom, float phase,
                 std::vector<engine::AnimationTrack>& tracks) {
    constexpr int steps = 16;
    constexpr float brightest = 0.75f;
    const float wrap = (1.0f - phase) * sparkleCycleSeconds; // seconds into the clip it starts again
    std::vector<std::pair<float, float>> rise; // (seconds into the clip, fraction of the way up)
    for (int k = 0; k <= steps; ++k) {
        const float seconds = sparkleCycleSeconds * static_cast<float>(k) / steps;
        float up = static_cast<float>(k) / steps + phase;
        if (up > 1.0f)
            up -= 1.0f;
        if (std::abs(seconds - wrap) > 1e-3f)
            rise.emplace_back(seconds, up);
    }
    if (wrap > 1e-3f && wrap < sparkleCycleSeconds - 1e-3f) {
        rise.emplace_back(wrap, 1.0f);
        rise.emplace_back(wrap + 1e-4f, 0.0f);
        std::sort(rise.begin(), rise.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    std::vector<std::pair<float, engine::Vector3>> positions;
    std::vector<std::pair<float, engine::Color>> tints;
    for (const auto& [seconds, up] : rise) {
        positions.emplace_back(seconds, engine::Vector3{x, bottom + sparkleRise * up, 0.0f});
        tints.emplace_back(
            seconds, engine::Color::White().WithAlpha(brightest * std::sin(std::numbers::pi_v<float> * up)));
    }
    tracks.push_back(engine::AnimationTrack::LocalPosition(path, positions));
    tracks.push_back(engine::AnimationTrack::Tint(path, tints));
}

// A chapter's background filling the screen (world units) with `sparkles` sparkles drifting up over it.
void BuildBackAnimation(engine::GameObject& root, const std::string& background, int sparkles) {
    const SpriteLibrary& art = Art(root);
    engine::World& world = root.world();
    engine::GameObject& back = world.CreateObject("Back", &root.transform());
    auto& picture = back.AddComponent<engine::SpriteRenderer>();
    picture.sprite = WorldSprite(art, background);
    picture.size = screenInWorld;
    picture.sortingOrder = backAnimationOrder;

    engine::AnimationClip clip{"idle", sparkleCycleSeconds, true, {}};
    const engine::Sprite sparkle = WorldSprite(art, "Merge0");
    for (int i = 0; i < sparkles; ++i) {
        const std::string name = "Sparkle" + std::to_string(i);
        engine::GameObject& object = world.CreateObject(name, &root.transform());
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = sparkle;
        renderer.sortingOrder = backAnimationOrder;
        const float size = 0.12f + 0.12f * Scatter(i, 3);
        object.transform().SetLocalScale({size, size, 1.0f});

        const float x = (Scatter(i, 1) - 0.5f) * (screenInWorld.x - 3.0f);
        const float bottom = -6.0f + 22.0f * Scatter(i, 2);
        SparkleKeys(name, x, bottom, 0.05f + 0.9f * Scatter(i, 4), clip.tracks);
    }
    auto& animator = root.AddComponent<engine::Animator>();
    animator.AddState("idle", std::move(clip));
}

} // namespace

void RegisterTemplates(engine::PrefabRegistry& templates, const game::ChaptersSO& chapters) {
    ChapterTemplates::Register(templates); // before the placeholders, which skip names already taken
    SafeTemplate::Register(templates);
    BonusIconTemplate::Register(templates);
    for (game::NominalType nominal : game::AllNominals)
        Register(templates, std::string(game::NominalName(nominal)),
                 [nominal](engine::GameObject& root) { BuildNominal(root, nominal); });
    Register(templates, "merge", BuildMergeEffect);
    Register(templates, "DrawPoint", BuildDrawPoint);
    Register(templates, "ComboView", BuildComboView);
    Register(templates, game::MParticle::particleTemplate, BuildParticle);
    for (const char* name : placeholderTemplates)
        Register(templates, name, [](engine::GameObject&) {});
    for (const game::Chapter& chapter : chapters.Chapters) {
        const std::string& background = chapter.PreviewSprite;
        Register(templates, chapter.BackAnimationName, [background](engine::GameObject& root) {
            BuildBackAnimation(root, background, baseSparkles);
        });
        for (std::size_t i = 0; i < chapter.ChapterItems.size(); ++i) {
            const int sparkles = baseSparkles + sparklesPerItem * static_cast<int>(i + 1);
            Register(templates, chapter.ChapterItems[i].BackAnimationName,
                     [background, sparkles](engine::GameObject& root) {
                         BuildBackAnimation(root, background, sparkles);
                     });
        }
    }
}

} // namespace app
