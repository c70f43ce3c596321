/*
 * Builds the template for one icon of the chapter-bonus row and registers it under the name
 * BoostsView declares. Build is given to the registry as a callback; it dresses the root it
 * receives with plate, icon and text pill, and stores the icon, the text and the animator in the
 * root's BoostView. Icon and text start empty.
 */
#include "app/templates/BonusIconTemplate.h"

#include "app/art/Palette.h"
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
#include "game/animator/GameAnimations.h"
#include "game/ui/BoostView.h"
#include "game/ui/BoostsView.h"

namespace app {

namespace {

constexpr float plateSize = 88.0f;
// With the plate's half size of 44 this puts its top at 60, exactly the template's upper edge (120
// high), and its bottom at -28.
constexpr float plateY = 16.0f; // the holder's centre above the template's
constexpr float iconSize = 68.0f;
// The pill spans -60 to -24, so it ends on the template's lower edge and overlaps the plate by 4.
constexpr engine::Vector2 shareAt{0.0f, -42.0f};
constexpr engine::Vector2 shareSize{104.0f, 36.0f};
constexpr int shareFontSize = 28;

void Build(engine::GameObject& root) {
    const SpriteLibrary& art = root.engine().Service<SpriteLibrary>();
    static_cast<engine::RectTransform&>(root.transform()).SetSizeDelta(BonusIconTemplate::size);
    auto& view = root.AddComponent<game::BoostView>();

    AddPicture(root.transform(), "Plate", art.Get("BonusPlate"), {0.0f, plateY}, {plateSize, plateSize});
    engine::Image& icon = AddPicture(root.transform(), "Icon", {}, {0.0f, plateY}, {iconSize, iconSize});
    // Item icons of other proportions are fitted into the square instead of being stretched to it.
    icon.preserveAspect = true;
    view.icon = &icon;

    engine::Image& pill = AddPanel(root.transform(), "Share", {0.5f, 0.5f}, {0.5f, 0.5f}, shareAt, shareSize,
                                   Palette::Shadow.WithAlpha(0.6f));
    engine::TextLabel& share =
        ScreenParts::AddCaption(pill.transform(), "Text", "", {}, shareSize, shareFontSize);
    share.color = Palette::Gold.light;
    view.text = &share;

    auto& animator = root.AddComponent<engine::Animator>();
    game::GameAnimations::BonusIcon().AddTo(animator);
    view.animator = &animator;
}

} // namespace

void BonusIconTemplate::Register(engine::PrefabRegistry& templates) {
    // The first registration of the name stays, so a second call changes nothing.
    if (!templates.Contains(game::BoostsView::iconTemplate))
        templates.Register(engine::Prefab{game::BoostsView::iconTemplate, Build, true, true});
}

} // namespace app
