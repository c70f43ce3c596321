/*
 * Assembles the boost controls on the play field: a column of buttons, a point that pushes the
 * items in the box, and an empty column for bonus icons. BuildBoosts runs the steps in order: the
 * explosion point comes first because the crowbar's view keeps a pointer to it, then the buttons
 * are built from the looks table and stored by boost type. The views receive pointers to the
 * pictures and labels made here, and showing a count, a plus or a lock is left to them. The
 * command-line flags are handled last, once the buttons exist.
 */
#include "app/scenes/BoostsBuilder.h"

#include "app/BoostAutoPlayer.h"
#include "app/ProjectContext.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/BoardBuilder.h"
#include "app/scenes/ScreenParts.h"
#include "app/scenes/UiParts.h"
#include "app/templates/BonusIconTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/CommandLine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/game/ExplosionPoint.h"
#include "game/managers/MData.h"
#include "game/ui/BoostButtonView.h"
#include "game/ui/BoostsView.h"
#include "game/ui/GameBoard.h"
#include "game/ui/specialbutton/SpecialButton.h"

#include <array>
#include <string>

namespace app {

namespace {

using namespace BoostsLayout;

// Over the items and the aim dots, under the combo labels; the chapter screens cover it.
constexpr int boostCanvasOrder = 4;

constexpr float iconSize = 104.0f;
// 0.34 of 156 puts the badge's centre about 53 pixels right of and above the plate's middle. With
// half its size, 33, it reaches 86 and so overhangs the plate's edge at 78 by about 8 pixels.
constexpr engine::Vector2 badgeAt{buttonSize * 0.34f, buttonSize * 0.34f};
constexpr float badgeSize = 66.0f;
constexpr int countFontSize = 36;
constexpr engine::Vector2 lockAt{0.0f, -buttonSize * 0.18f};
constexpr float lockSize = 84.0f;
// A locked button's face, dimmed.
constexpr engine::Color lockedTint{0.55f, 0.55f, 0.6f, 1.0f};

// The crowbar's push: from the middle of the box's floor, reaching the whole box. Stronger than the
// explosion's defaults, which hardly move our items (a coin weighs 6 to 17 kg, a note up to 35 kg).
constexpr float explosionAboveFloor = 20.0f; // canvas pixels
constexpr float explosionRadius = 16.0f;     // world units
constexpr float explosionForce = 9000.0f;    // newtons at the centre

struct BoostLook {
    game::BoostType type;
    const char* name;
    const char* icon;
    float y;
};

// Rows can change order, since the finished buttons are stored by type and not by row. Each boost
// type still needs its row: without one its slot in BuildBoosts stays null and is used there
// unchecked.
constexpr std::array<BoostLook, game::BoostTypeCount> looks = {{
    {game::BoostType::Doubling, "DoublingButton", "IconDoubling", doublingY},
    {game::BoostType::Magnet, "MagnetButton", "IconMagnet", magnetY},
    {game::BoostType::Crowbar, "CrowbarButton", "IconCrowbar", crowbarY},
}};

// The position is local to the board, so the point moves with it; BoardLayout's coordinates fit as
// long as the board's origin is the centre of the reference screen.
game::ExplosionPoint& AddExplosionPoint(engine::World& world, engine::Transform& board) {
    engine::GameObject& object = world.CreateObject("ExplosionPoint", &board);
    object.transform().SetLocalPosition(
        {BoardLayout::boxCentre.x, BoardLayout::boxFloorTop + explosionAboveFloor, 0.0f});
    auto& point = object.AddComponent<game::ExplosionPoint>();
    point.explosionRadius = explosionRadius;
    point.explosionForce = explosionForce;
    return point;
}

// The plate carries both the button and its view, so the view's transform is also the rectangle
// that BuildBoosts hands out. The count badge and the plus icon share one place and size; the view
// gets a pointer to the count label and to the plus icon's object to fill or switch them.
game::BoostButtonView& AddBoostButton(engine::Transform& parent, const SpriteLibrary& art,
                                      const BoostLook& look, game::ExplosionPoint& push) {
    engine::Image& plate =
        AddPicture(parent, look.name, art.Get("BoostPlate"), {buttonsX, look.y}, {buttonSize, buttonSize});
    plate.raycastTarget = true;
    auto& button = plate.gameObject().AddComponent<game::SpecialButton>();
    button.colors.disabledColor = lockedTint;
    auto& view = plate.gameObject().AddComponent<game::BoostButtonView>();
    view.boostType = look.type;
    view.button = &button;

    engine::Image& icon =
        AddPicture(plate.transform(), "Icon", art.Get(look.icon), {0.0f, 4.0f}, {iconSize, iconSize});
    icon.preserveAspect = true;
    view.icon = &icon;
    engine::Image& badge =
        AddPicture(plate.transform(), "CountBadge", art.Get("BoostCount"), badgeAt, {badgeSize, badgeSize});
    view.countText = &ScreenParts::AddCaption(badge.transform(), "Count", "", {0.0f, 2.0f},
                                              {badgeSize - 16.0f, badgeSize - 20.0f}, countFontSize);
    view.plusIcon =
        &AddPicture(plate.transform(), "PlusIcon", art.Get("IconPlus"), badgeAt, {badgeSize, badgeSize})
             .gameObject();
    view.lockIcon =
        &AddPicture(plate.transform(), "LockIcon", art.Get("IconLock"), lockAt, {lockSize, lockSize})
             .gameObject();
    // The other boosts keep the view's default here, so code that reads explosionPoint must allow
    // for a button without one.
    if (look.type == game::BoostType::Crowbar)
        view.explosionPoint = &push;
    return view;
}

// The row is placed by its centre: -236 + 500 / 2 = 14, so it spans -236 to 264. LowerCenter packs
// the icons at the bottom, which keeps a partly filled row next to the rim.
game::BoostsView& AddBonusRow(engine::Transform& parent) {
    const float width = BonusIconTemplate::size.x;
    engine::RectTransform& row =
        AddRect(parent, "BonusRow", {0.5f, 0.5f}, {0.5f, 0.5f},
                {bonusRowX, bonusRowBottom + bonusRowHeight * 0.5f}, {width, bonusRowHeight});
    auto& layout = row.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = bonusSpacing;
    layout.childAlignment = engine::ChildAlignment::LowerCenter;
    return row.gameObject().AddComponent<game::BoostsView>();
}

// Goes by the length of the saved list rather than the looks table, and only ever sets flags to
// true; an empty list is left as it is.
void UnlockBoosts(game::MData& data) {
    for (int i = 0; i < data.IsOpenBoosts.Count(); ++i)
        data.IsOpenBoosts.Set(i, true);
}

} // namespace

BoostButtons BuildBoosts(engine::Engine& engine, game::GameBoard& board) {
    const SpriteLibrary& art = engine.Service<SpriteLibrary>();
    engine::World& world = engine.world();
    game::ExplosionPoint& push = AddExplosionPoint(world, board.transform());

    // Hangs under the board's body, which must already be set. The cast below is unchecked, so
    // this object has to be created with a RectTransform.
    engine::GameObject& layer = world.CreateObject("BoostCanvas", board.body.Get(), true);
    static_cast<engine::RectTransform&>(layer.transform()).Stretch();
    layer.AddComponent<engine::Canvas>().sortingOrder = boostCanvasOrder;
    std::array<game::BoostButtonView*, game::BoostTypeCount> buttons{};
    for (const BoostLook& look : looks)
        buttons[static_cast<std::size_t>(look.type)] = &AddBoostButton(layer.transform(), art, look, push);
    AddBonusRow(layer.transform());

    // The command line is an optional service; without it both flags count as absent.
    const auto* options = engine.TryService<engine::CommandLine>();
    if (options && options->HasFlag("--unlock-boosts"))
        UnlockBoosts(engine.Service<ProjectContext>().Data());
    if (options && options->HasFlag("--autoplay"))
        AddBoostAutoPlayer(engine, buttons);
    auto rectOf = [&buttons](game::BoostType type) {
        return &static_cast<engine::RectTransform&>(buttons[static_cast<std::size_t>(type)]->transform());
    };
    // The order follows the fields of BoostButtons, not the looks table. The three pointers have
    // the same type, so a swap would still compile and point at the wrong button.
    return {rectOf(game::BoostType::Crowbar), rectOf(game::BoostType::Magnet),
            rectOf(game::BoostType::Doubling)};
}

} // namespace app
