/*
 * Builds the safe-pick dialog on a canvas of its own: a titled panel with a hint, an empty grid
 * for the safes and a row with two buttons. The popup component receives the grid as its content
 * and the row and buttons as fields, while the safes themselves are not created here. Once the
 * tree is complete, the canvas is injected and activated, and the test player is added last if the
 * command line asks for it.
 */
#include "app/scenes/SafePickBuilder.h"

#include "app/ProjectContext.h"
#include "app/SafePickAutoPlayer.h"
#include "app/art/Palette.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/ScreenParts.h"
#include "app/scenes/UiParts.h"
#include "app/templates/SafeTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/CommandLine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/popups/PerfectMatchPopup.h"
#include "game/ui/specialbutton/SpecialButton.h"

namespace app {

using namespace ScreenParts;

namespace {

constexpr engine::Color dialogBackdrop = Palette::Backdrop.WithAlpha(0.72f);
// Canvas pixels, from the panel's middle.
constexpr engine::Vector2 panelSize{920.0f, 1140.0f};
constexpr engine::Vector2 hintAt{0.0f, 390.0f};
constexpr engine::Vector2 hintSize{760.0f, 80.0f};
constexpr engine::Vector2 safesAt{0.0f, 30.0f};
constexpr engine::Vector2 safeSpacing{24.0f, 36.0f};
constexpr float buttonsY = -410.0f;
constexpr engine::Vector2 buttonSize{370.0f, 136.0f};
// Half a button plus 20 pixels, so the pair stands 40 pixels apart. The middles lie at -205 and
// 205, and the outer edges at 390 fit the panel's 460 pixel half width.
constexpr float buttonX = buttonSize.x * 0.5f + 20.0f;

game::PerfectMatchPopup& BuildDialog(engine::Transform& screen, const SpriteLibrary& art) {
    PopupFrame frame =
        AddPopupFrame(screen, art, "PerfectMatchPopup", dialogBackdrop, panelSize, "Lucky Safes");
    auto& popup = frame.object->AddComponent<game::PerfectMatchPopup>();
    AttachPopup(popup, frame);
    engine::Transform& panel = *frame.body;

    AddInk(panel, "Hint", "Open 3 safes and keep what is inside!", hintAt, hintSize, textFontSize).fontFace =
        engine::FontFace::Bold;
    // Three cells with two gaps across, and two cells with one gap down. The spacing alone adds 48
    // pixels to the width and 36 to the height. These counts must agree with grid.columns and with
    // the number of safes, or the grid no longer fits its centred holder.
    const float gridWidth = SafeTemplate::cellSize.x * 3.0f + safeSpacing.x * 2.0f;
    const float gridHeight = SafeTemplate::cellSize.y * 2.0f + safeSpacing.y;
    engine::RectTransform& safes =
        AddRect(panel, "Safes", {0.5f, 0.5f}, {0.5f, 0.5f}, safesAt, {gridWidth, gridHeight});
    auto& grid = safes.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.columns = 3;
    grid.cellSize = SafeTemplate::cellSize;
    grid.spacing = safeSpacing;
    // The holder stays empty at this point; its layout group places whatever children are put
    // under it later, in rows of three.
    popup.content = &safes;

    // The row is an object of its own so that the popup can handle both buttons together. Button
    // positions are relative to the row, hence their y of 0.
    engine::RectTransform& buttons =
        AddRect(panel, "Buttons", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, buttonsY}, {panelSize.x, buttonSize.y});
    popup.buttons = &buttons.gameObject();
    popup.collectButton =
        &AddGameButton(buttons, art, "CollectButton", "ButtonGreen", {-buttonX, 0.0f}, buttonSize, "Collect");
    popup.allButton = &AddGameButton(buttons, art, "AllButton", "ButtonOrange", {buttonX, 0.0f}, buttonSize,
                                     "Take all", "IconAd");
    return popup;
}

} // namespace

void BuildSafePickGame(engine::Engine& engine) {
    const SpriteLibrary& art = engine.Service<SpriteLibrary>();
    ProjectContext& context = engine.Service<ProjectContext>();
    engine::Canvas& canvas = AddScreenCanvas(engine.world(), "SafePick", dialogCanvasOrder);
    BuildDialog(canvas.transform(), art);
    Start(context, {&canvas});
    // The command line is an optional service, and without it the dialog is built with no test
    // player.
    const auto* options = engine.TryService<engine::CommandLine>();
    if (options && options->HasFlag("--autoplay"))
        AddSafePickAutoPlayer(engine);
}

} // namespace app
