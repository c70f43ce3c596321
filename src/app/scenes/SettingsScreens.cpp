/*
 * Builds two canvases in code: one with the menu button at the safe area's top right, the other
 * with the settings, rating, win, lose and ouch dialogs. Each dialog starts as a PopupFrame; its
 * popup component goes onto the frame's object, is tied to it by AttachPopup, and then receives
 * pointers to the controls created on the frame's body. BuildSettingsScreens runs the builders in
 * turn and passes both canvases to Start at the end, once those pointers are set.
 */
#include "app/scenes/SettingsScreens.h"

#include "app/ProjectContext.h"
#include "app/art/Palette.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/ScreenParts.h"
#include "app/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/ui/MenuButton.h"
#include "game/ui/SafeArea.h"
#include "game/ui/popups/LosePopup.h"
#include "game/ui/popups/OuchPopup.h"
#include "game/ui/popups/RateUsPopup.h"
#include "game/ui/popups/SettingsPopup.h"
#include "game/ui/popups/WinPopup.h"
#include "game/ui/specialbutton/SpecialButton.h"

#include <string>

namespace app {

using namespace ScreenParts;

namespace {

constexpr engine::Color dialogBackdrop = Palette::Backdrop.WithAlpha(0.72f);

// The menu button sits at the top right, under the energy counter of the heads-up display.
constexpr int menuCanvasOrder = 10;
constexpr engine::Vector2 menuButtonSize{120.0f, 120.0f};
// Counted from the safe area's top-right corner, hence both negative: 100 to the left and 320
// down.
constexpr engine::Vector2 menuButtonFromCorner{-100.0f, -320.0f};

constexpr engine::Vector2 settingsSize{800.0f, 880.0f};
constexpr float settingRowsTop = 220.0f; // from the panel's middle
// Rows are 130 tall, so a step of 150 leaves 20 between them. The three sit at 220, 70 and -80,
// which keeps them clear of the home button at -280.
constexpr float settingRowStep = 150.0f;
constexpr engine::Vector2 rateSize{860.0f, 820.0f};
constexpr engine::Vector2 starSize{130.0f, 130.0f};
constexpr engine::Vector2 smallDialogSize{760.0f, 640.0f};
constexpr engine::Vector2 dialogButtonSize{420.0f, 130.0f};

// Gives the place for a close button, counted from the panel's middle and 50 in from its right and
// top edges: the 800 by 880 settings panel gives (350, 390).
engine::Vector2 CloseCorner(engine::Vector2 panelSize) {
    return {panelSize.x * 0.5f - 50.0f, panelSize.y * 0.5f - 50.0f};
}

void BuildMenuButton(engine::Transform& screen, const SpriteLibrary& art) {
    engine::RectTransform& safe = AddRect(screen, "SafeArea", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    safe.gameObject().AddComponent<game::SafeArea>();
    // Anchored to the corner of the safe area, not of the canvas, so the button follows when that
    // area is resized.
    engine::RectTransform& corner =
        AddRect(safe, "Corner", {1.0f, 1.0f}, {1.0f, 1.0f}, menuButtonFromCorner, menuButtonSize);
    game::SpecialButton& button =
        AddGameButton(corner, art, "MenuButton", "ButtonBlue", {}, menuButtonSize, "", "IconGear");
    auto& menu = button.gameObject().AddComponent<game::MenuButton>();
    menu.button = &button;
}

// An icon, a name and a switch, one row of the settings.
engine::Toggle& AddSettingRow(engine::Transform& panel, const SpriteLibrary& art, const std::string& name,
                              const std::string& icon, float y) {
    // The name serves twice, as the row object's name and as the text the player reads, so
    // changing one changes the other.
    engine::Image& row = AddPicture(panel, name, art.Get("Row"), {0.0f, y}, {640.0f, 130.0f});
    engine::Image& badge =
        AddPicture(row.transform(), "IconBack", art.Get("ButtonBlue"), {-240.0f, 4.0f}, {96.0f, 96.0f});
    AddPicture(badge.transform(), "Icon", art.Get(icon), {0.0f, 4.0f}, {74.0f, 74.0f}).preserveAspect = true;
    engine::TextLabel& label = AddInk(row.transform(), "Name", name, {-40.0f, 0.0f}, {280.0f, 70.0f}, 44);
    label.fontFace = engine::FontFace::Bold;
    label.horizontalAlignment = engine::HorizontalAlignment::Left;
    // Nothing is wired to the switch here; it is returned so that the caller can store it in the
    // popup.
    return AddToggle(row.transform(), art, "Switch", "SwitchOff", "SwitchOn", {200.0f, 0.0f},
                     {168.0f, 88.0f});
}

void BuildSettings(engine::Transform& screen, const SpriteLibrary& art) {
    PopupFrame frame = AddPopupFrame(screen, art, "SettingsPopup", dialogBackdrop, settingsSize, "Settings");
    auto& popup = frame.object->AddComponent<game::SettingsPopup>();
    AttachPopup(popup, frame);
    engine::Transform& panel = *frame.body;
    popup.soundToggle = &AddSettingRow(panel, art, "Sound", "IconSound", settingRowsTop);
    popup.musicToggle = &AddSettingRow(panel, art, "Music", "IconMusic", settingRowsTop - settingRowStep);
    popup.vibrationToggle =
        &AddSettingRow(panel, art, "Vibration", "IconVibration", settingRowsTop - 2 * settingRowStep);
    // The button fills a holder of the same size, and the popup gets both: the holder as
    // homeObject, the button itself as goToHome.
    engine::RectTransform& home =
        AddRect(panel, "Home", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -280.0f}, dialogButtonSize);
    popup.homeObject = &home.gameObject();
    popup.goToHome =
        &AddGameButton(home, art, "HomeButton", "ButtonOrange", {}, dialogButtonSize, "Home", "IconHome");
    // The capture refers to the component on the frame's object, not to the local name, so it
    // stays valid after this function returns, for as long as the popup exists.
    AddCloseButton(panel, art, CloseCorner(settingsSize)).onClick.AddListener([&popup] { popup.Close(); });
}

void BuildRateUs(engine::Transform& screen, const SpriteLibrary& art) {
    PopupFrame frame = AddPopupFrame(screen, art, "RateUsPopup", dialogBackdrop, rateSize, "Rate Us");
    auto& popup = frame.object->AddComponent<game::RateUsPopup>();
    AttachPopup(popup, frame);
    engine::Transform& panel = *frame.body;

    // The form and the thanks page below take up the same area of the panel, so they are meant to
    // be shown one at a time. Each is a single object holding its own texts and buttons.
    engine::RectTransform& form = AddRect(panel, "Form", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, rateSize);
    AddInk(form, "Question", "Do you enjoy the game?\nTell us how many stars it deserves!", {0.0f, 170.0f},
           {700.0f, 150.0f}, textFontSize, true);
    for (int i = 0; i < 5; ++i) {
        // Centres five stars on the panel: with a pitch of 130 + 14 = 144, they land at -288,
        // -144, 0, 144 and 288. They are stored left to right, so a toggle's index plus one is its
        // number of stars.
        const float x = (static_cast<float>(i) - 2.0f) * (starSize.x + 14.0f);
        popup.toggles.emplace_back(&AddToggle(form, art, "Star" + std::to_string(i + 1), "IconStarOff",
                                              "IconStar", {x, 10.0f}, starSize));
    }
    popup.submitButton = &AddGameButton(form, art, "SubmitButton", "ButtonGreen", {-200.0f, -220.0f},
                                        {360.0f, 130.0f}, "Rate");
    popup.laterButton =
        &AddGameButton(form, art, "LaterButton", "ButtonGrey", {200.0f, -220.0f}, {360.0f, 130.0f}, "Later");

    engine::RectTransform& thanks = AddRect(panel, "Thanks", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, rateSize);
    AddPicture(thanks, "Star", art.Get("IconStar"), {0.0f, 150.0f}, {170.0f, 170.0f});
    AddInk(thanks, "Text", "Thank you for your feedback!\nWe will keep making the game better.",
           {0.0f, -30.0f}, {700.0f, 150.0f}, textFontSize, true);
    popup.okButton =
        &AddGameButton(thanks, art, "OkButton", "ButtonGreen", {0.0f, -220.0f}, dialogButtonSize, "OK");
    // The order matters to whoever indexes the list: the form is 0 and the thanks page is 1.
    popup.bodies = {&form.gameObject(), &thanks.gameObject()};
}

// A small dialog with a title, a picture and a line of text.
PopupFrame AddSmallDialog(engine::Transform& screen, const SpriteLibrary& art, const std::string& name,
                          const std::string& title, const std::string& icon, const std::string& text) {
    PopupFrame frame = AddPopupFrame(screen, art, name, dialogBackdrop, smallDialogSize, title);
    AddPicture(*frame.body, "Picture", art.Get(icon), {0.0f, 110.0f}, {150.0f, 150.0f}).preserveAspect = true;
    AddInk(*frame.body, "Text", text, {0.0f, -40.0f}, {620.0f, 110.0f}, textFontSize, true);
    return frame;
}

// Win and ouch hand their buttons to their popup components, while the lose dialog's OK button is
// wired to Close right here because its popup is given no button field.
void BuildSmallDialogs(engine::Transform& screen, const SpriteLibrary& art) {
    const float buttonsY = -200.0f;
    PopupFrame win = AddSmallDialog(screen, art, "WinPopup", "You Win!", "IconStar", "Well played!");
    auto& winPopup = win.object->AddComponent<game::WinPopup>();
    AttachPopup(winPopup, win);
    winPopup.nextButton = &AddGameButton(*win.body, art, "NextButton", "ButtonGreen", {0.0f, buttonsY},
                                         dialogButtonSize, "Next");

    PopupFrame lose =
        AddSmallDialog(screen, art, "LosePopup", "Game Over", "IconLock", "Better luck next time!");
    auto& losePopup = lose.object->AddComponent<game::LosePopup>();
    AttachPopup(losePopup, lose);
    AddGameButton(*lose.body, art, "OkButton", "ButtonGreen", {0.0f, buttonsY}, dialogButtonSize, "OK")
        .onClick.AddListener([&losePopup] { losePopup.Close(); });

    PopupFrame ouch =
        AddSmallDialog(screen, art, "OuchPopup", "Ouch!", "IconCrowbar", "That did not go well.");
    auto& ouchPopup = ouch.object->AddComponent<game::OuchPopup>();
    AttachPopup(ouchPopup, ouch);
    ouchPopup.restartButton = &AddGameButton(*ouch.body, art, "RestartButton", "ButtonBlue",
                                             {-180.0f, buttonsY}, {320.0f, 130.0f}, "Restart");
    ouchPopup.rewardButton = &AddGameButton(*ouch.body, art, "RewardButton", "ButtonGreen",
                                            {180.0f, buttonsY}, {320.0f, 130.0f}, "Reward", "IconAd");
    // The list type is spelled out because the two pointers have different classes and could not
    // be deduced as one. The lambda copies the pointer, as the loop variable is gone by the time
    // of a click. The panels are reached through the popup's body, so this has to follow
    // AttachPopup. The lose dialog is left out, since its OK button already closes it.
    for (game::Popup* popup : std::initializer_list<game::Popup*>{&winPopup, &ouchPopup})
        AddCloseButton(*popup->body.Get(), art, CloseCorner(smallDialogSize)).onClick.AddListener([popup] {
            popup->Close();
        });
}

} // namespace

// Needs SpriteLibrary and ProjectContext registered with the engine beforehand.
void BuildSettingsScreens(engine::Engine& engine) {
    const SpriteLibrary& art = engine.Service<SpriteLibrary>();
    ProjectContext& context = engine.Service<ProjectContext>();

    engine::Canvas& menu = AddScreenCanvas(engine.world(), "Menu", menuCanvasOrder);
    BuildMenuButton(menu.transform(), art);

    engine::Canvas& dialogs = AddScreenCanvas(engine.world(), "Dialogs", dialogCanvasOrder);
    BuildSettings(dialogs.transform(), art);
    BuildRateUs(dialogs.transform(), art);
    BuildSmallDialogs(dialogs.transform(), art);

    // Comes last so that the popups have their toggles and buttons before their canvases are
    // started.
    Start(context, {&menu, &dialogs});
}

} // namespace app
