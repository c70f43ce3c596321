/*
 * Assembles the end-of-round income dialog on a canvas of its own: a dimming layer, a panel with
 * title, picture and three rows of figures, and two buttons. The parts are made first, then
 * FinGamePopup is added to the root object and given pointers to those it works with. Title and
 * figures are created empty, to be filled through these pointers, and the finished popup is
 * returned to the caller.
 */
#include "app/scenes/SummaryBuilder.h"

#include "app/art/Palette.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/popups/FinGamePopup.h"

#include <string>

namespace app {

namespace {

constexpr int summaryCanvasOrder = 20; // over the field and the HUD
constexpr engine::Color dimColor = engine::Color::Hex(0x000000).WithAlpha(0.62f);
constexpr engine::Vector2 panelSize{860.0f, 1120.0f}; // canvas pixels
constexpr engine::Vector2 panelPosition{0.0f, 40.0f};
constexpr float titleFromTop = 86.0f; // the middle of the panel art's header band
constexpr engine::Vector2 pictureSize{640.0f, 300.0f};
constexpr float pictureY = 250.0f; // from the panel's centre
constexpr float firstRowY = 10.0f;
constexpr float rowStep = 100.0f;
constexpr float rowWidth = 660.0f;
constexpr engine::Vector2 buttonSize{340.0f, 130.0f};
constexpr float buttonsY = -400.0f;

// A row of the summary: a caption on the left and its figure on the right.
engine::TextLabel& AddRow(engine::Transform& panel, const std::string& name, float y, int fontSize,
                          engine::TextLabel** caption) {
    // Caption and figure share one rectangle of the full row width and differ in alignment, so no
    // column widths are needed, but their texts together must fit in 660 pixels.
    engine::TextLabel& left = AddText(panel, name + "Caption", "", {0.0f, y}, {rowWidth, rowStep}, fontSize);
    left.horizontalAlignment = engine::HorizontalAlignment::Left;
    left.color = Palette::InkBrown;
    // Both labels are created empty. The caption goes out through the pointer, which must not be
    // null, and the figure is the return value.
    engine::TextLabel& right = AddText(panel, name, "", {0.0f, y}, {rowWidth, rowStep}, fontSize);
    right.horizontalAlignment = engine::HorizontalAlignment::Right;
    right.fontFace = engine::FontFace::Bold;
    right.color = Palette::InkBrown;
    *caption = &left;
    return right;
}

} // namespace

game::FinGamePopup& BuildIncomeSummary(engine::World& world) {
    const SpriteLibrary& art = world.engine().Service<SpriteLibrary>();
    engine::Canvas& canvas = AddCanvas(world, "Summary");
    canvas.sortingOrder = summaryCanvasOrder;

    engine::GameObject& popupObject = world.CreateObject("FinGamePopup", &canvas.transform(), true);
    // The cast is unchecked and relies on the object having been created with a RectTransform.
    static_cast<engine::RectTransform&>(popupObject.transform()).Stretch();
    engine::Image& dim =
        AddPanel(popupObject.transform(), "Dim", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}, dimColor);
    dim.raycastTarget = true; // the field below takes no clicks while the summary is up
    engine::Image& panel =
        AddPicture(popupObject.transform(), "Body", art.Get("Panel"), panelPosition, panelSize);
    engine::Transform& body = panel.transform();

    // Half the panel's height less 86 puts the title at 560 - 86 = 474 above the centre.
    engine::TextLabel& title = AddText(body, "Title", "", {0.0f, panelSize.y * 0.5f - titleFromTop},
                                       {panelSize.x - 160.0f, 90.0f}, 60);
    title.fontFace = engine::FontFace::Bold;
    title.color = Palette::Cream;
    title.outline = engine::TextOutline{Palette::HeaderRed.bevel, 3.0f};

    engine::Image& picture =
        AddPicture(body, "ChapterImage", art.Get("Background0"), {0.0f, pictureY}, pictureSize);
    // Has the picture's own position and size, so the words lie centred over it.
    engine::TextLabel& banner = AddText(body, "RoundOver", "Round over!", {0.0f, pictureY}, pictureSize, 72);
    banner.fontFace = engine::FontFace::Bold;
    banner.color = Palette::Gold.light;
    banner.outline = engine::TextOutline{Palette::Shadow, 4.0f};

    // Reused for all three rows: each AddRow call overwrites it, so a caption must be set or kept
    // before the next call.
    engine::TextLabel* caption = nullptr;
    engine::TextLabel& income = AddRow(body, "Income", firstRowY, 48, &caption);
    caption->text = "Income";
    engine::TextLabel& bonusShare = AddRow(body, "BonusShare", firstRowY - rowStep, 48, &caption);
    // Binds to the label itself, not to the pointer, so it still means the bonus caption after the
    // next AddRow moves the pointer on. Its text stays empty here because the popup receives it as
    // bonus1.
    engine::TextLabel& bonusPercent = *caption;
    // The extra 20 sets the total apart: the rows are at 10, -90 and -210, and the rule below lies
    // midway between the last two, at -150.
    engine::TextLabel& total = AddRow(body, "Total", firstRowY - 2.0f * rowStep - 20.0f, 60, &caption);
    caption->text = "Total";
    caption->fontFace = engine::FontFace::Bold;
    AddPanel(body, "Rule", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, firstRowY - 1.5f * rowStep - 10.0f},
             {rowWidth, 5.0f}, Palette::Gold.dark);

    // Half a button plus 20 leaves a gap of 40 in the middle: the centres are at -190 and 190, and
    // the buttons cover -360 to -20 and 20 to 360.
    const float buttonX = buttonSize.x * 0.5f + 20.0f;
    engine::Button& doubleButton =
        AddButton(body, "DoubleButton", art.Get("ButtonOrange"), {-buttonX, buttonsY}, buttonSize, "x2");
    AddPicture(doubleButton.transform(), "AdIcon", art.Get("IconAd"), {-buttonSize.x * 0.5f + 60.0f, 6.0f},
               {80.0f, 80.0f})
        .preserveAspect = true;
    engine::Button& collectButton =
        AddButton(body, "CollectButton", art.Get("ButtonGreen"), {buttonX, buttonsY}, buttonSize, "Collect");

    // What these fields point to all sits below popupObject, in the popup's own part of the tree.
    auto& popup = popupObject.AddComponent<game::FinGamePopup>();
    popup.background = &dim.transform();
    popup.body = &body;
    popup.titleText = &title;
    popup.todaysIncome = &income;
    popup.bonus1 = &bonusPercent;
    popup.bonus2 = &bonusShare;
    popup.totalIncome = &total;
    popup.doubleButton = &doubleButton;
    popup.collectButton = &collectButton;
    popup.chapterImage = &picture;
    return popup;
}

} // namespace app
