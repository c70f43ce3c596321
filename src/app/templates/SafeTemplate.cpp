/*
 * Builds the pool object for one safe as a tree of pictures and connects it to the components that
 * run it. Register only stores BuildSafe under the template's name; the art is fetched when
 * BuildSafe fills a root, so the SpriteLibrary service has to exist by then. Moving parts take
 * their object names from the SafeParts paths, because an Animator finds its targets by path below
 * its own object. SafeItem keeps pointers to the parts, and its animator field gets the
 * AnimatorWithEvents, not the Animator itself.
 */
#include "app/templates/SafeTemplate.h"

#include "app/art/Palette.h"
#include "app/art/SafeArt.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/ScreenParts.h"
#include "app/scenes/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/animator/AnimatorWithEvents.h"
#include "game/animator/GameAnimations.h"
#include "game/managers/SoundType.h"
#include "game/ui/SafeItem.h"
#include "game/ui/specialbutton/SpecialButton.h"

#include <string>

namespace app {

namespace {

using Parts = game::GameAnimations::SafeParts;

constexpr engine::Vector2 bodyAt{0.0f, 8.0f}; // the safe stands a little above the cell's middle
// Larger than the 260 by 290 cell: centred at bodyAt, it reaches 70 pixels past the cell on the
// left and right, 63 above and 47 below.
constexpr engine::Vector2 lightSize{400.0f, 400.0f};
constexpr engine::Vector2 iconAt{0.0f, 22.0f}; // from the middle of the inside
constexpr engine::Vector2 iconSize{92.0f, 92.0f};
constexpr engine::Vector2 countAt{0.0f, -50.0f};
constexpr engine::Vector2 countSize{176.0f, 58.0f};
constexpr int countFontSize = 46;
// Over the icon's upper right corner: the icon ends at x 46 and y 68, this box covers x 12 to 84
// and y 38 to 78.
constexpr engine::Vector2 infinityAt{48.0f, 58.0f};
constexpr engine::Vector2 infinitySize{72.0f, 40.0f};

// The last name of a part's path.
std::string NameOf(const char* path) {
    const std::string full(path);
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string comes back;
    // "A/B" gives "B".
    return full.substr(full.rfind('/') + 1);
}

// Only the last name of the path is used, so the parent passed in must be the object that the rest
// of the path leads to.
engine::Image& AddPart(engine::Transform& parent, const SpriteLibrary& art, const char* path,
                       const std::string& picture, engine::Vector2 position, engine::Vector2 size) {
    return AddPicture(parent, NameOf(path), art.Get(picture), position, size);
}

// Hinged at the inside's left edge: it swings out from there.
void AddOpenDoor(engine::Transform& parent, const SpriteLibrary& art, const char* path,
                 const std::string& picture) {
    const engine::Vector2 hinge{SafeArt::InsideCentre.x - SafeArt::InsideSize.x * 0.5f,
                                SafeArt::InsideCentre.y};
    // With the pivot on its right edge, the picture lies to the left of the hinge.
    AddPart(parent, art, path, picture, hinge, SafeArt::OpenDoorSize).rectTransform().SetPivot({1.0f, 0.5f});
}

void BuildSafe(engine::GameObject& root) {
    const SpriteLibrary& art = root.engine().Service<SpriteLibrary>();
    // The cast is unchecked: the root must have been created with a RectTransform.
    auto& rect = static_cast<engine::RectTransform&>(root.transform());
    rect.SetSizeDelta(SafeTemplate::cellSize);
    auto& hitArea = root.AddComponent<engine::Image>();
    // Invisible, yet a raycast target over the whole cell, including the margin around the safe.
    hitArea.color = engine::Color::Clear();
    hitArea.raycastTarget = true;
    auto& safe = root.AddComponent<game::SafeItem>();

    engine::Image& light = AddPicture(rect, "Light", art.Get("Shine"), bodyAt, lightSize);
    safe.light = &light.gameObject();

    engine::RectTransform& body =
        AddRect(rect, NameOf(Parts::body), {0.5f, 0.5f}, {0.5f, 0.5f}, bodyAt, SafeArt::BodySize);
    AddPicture(body, "Cabinet", art.Get("SafeBody"), {}, SafeArt::BodySize);
    // Its middle is the origin that iconAt, countAt and infinityAt are measured from.
    engine::RectTransform& reward = AddRect(body, NameOf(Parts::reward), {0.5f, 0.5f}, {0.5f, 0.5f},
                                            SafeArt::InsideCentre, SafeArt::InsideSize);
    engine::Image& icon = AddPicture(reward, "Icon", art.Get("IconEnergy"), iconAt, iconSize);
    icon.preserveAspect = true;
    safe.icon = &icon;
    engine::TextLabel& count =
        ScreenParts::AddCaption(reward, "Count", "", countAt, countSize, countFontSize);
    count.color = Palette::Gold.shine;
    safe.countText = &count;
    engine::Image& infinity =
        AddPicture(reward, "Infinity", art.Get("IconInfinity"), infinityAt, infinitySize);
    infinity.preserveAspect = true;
    safe.infinity = &infinity.gameObject();
    AddPart(body, art, Parts::door, "SafeDoor", {}, SafeArt::BodySize);
    AddOpenDoor(body, art, Parts::openDoor, "SafeDoorOpen");
    AddPart(body, art, Parts::burst, "SafeBurst", SafeArt::InsideCentre, SafeArt::BurstSize);

    engine::Image& shade = AddPart(body, art, Parts::shade, "SafeShade", {}, SafeArt::BodySize);
    // The shade has the body's size and sits at its middle, so the same hinge position fits both
    // open doors. As a child of the shade, this one is shown and hidden along with safe.shadow.
    AddOpenDoor(shade.transform(), art, Parts::openDoorShade, "SafeDoorOpenShade");
    safe.shadow = &shade.gameObject();

    auto& button = root.AddComponent<game::SpecialButton>();
    button.ClickSound = game::SoundType::Explosion;
    button.colors.disabledColor = engine::Color::White();
    safe.button = &button;
    safe.sprites = {art.Get("IconEnergy"), art.Get("IconMoney")};

    auto& animator = root.AddComponent<engine::Animator>();
    auto& player = root.AddComponent<game::AnimatorWithEvents>();
    player.animator = &animator;
    game::GameAnimations::Safe().AddTo(animator, player);
    safe.animator = &player;
}

} // namespace

void SafeTemplate::Register(engine::PrefabRegistry& templates) {
    if (!templates.Contains("SafeItem"))
        templates.Register(engine::Prefab{"SafeItem", BuildSafe, true, true});
}

} // namespace app
