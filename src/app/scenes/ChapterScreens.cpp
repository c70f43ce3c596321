/*
 * Builds four popups on two canvases: the chapter screen and the chapter list on the lower one,
 * the item card and the slot dialog on the upper one. Each builder makes a frame, adds the popup
 * component to it, attaches the two and then fills the frame's body, storing pointers to the parts
 * that the popup works with. Texts and pictures that depend on the chapter or item start empty.
 * BuildChapterScreens starts both canvases together after the popups are complete, and only then
 * adds the test player if the flag asks for it.
 */
#include "app/scenes/ChapterScreens.h"

#include "app/ChapterAutoPlayer.h"
#include "app/ProjectContext.h"
#include "app/art/ChapterArt.h"
#include "app/art/Palette.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/ScreenParts.h"
#include "app/scenes/UiParts.h"
#include "app/templates/ChapterTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/CommandLine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/managers/MPopup.h"
#include "game/ui/popups/BuySlotPopup.h"
#include "game/ui/popups/ChapterItemInfoPopup.h"
#include "game/ui/popups/ChapterPopup.h"
#include "game/ui/popups/ChapterUpgradePopup.h"
#include "game/ui/specialbutton/SpecialButton.h"

namespace app {

using namespace ScreenParts;

namespace {

constexpr engine::Color screenBackdrop = Palette::Backdrop;
// Partly transparent, so that what lies behind a dialog still shows through, dimmed.
constexpr engine::Color dialogBackdrop = Palette::Backdrop.WithAlpha(0.72f);

// The chapter screen, from the middle of the safe area (canvas pixels, y upward). The top corners belong
// to the heads-up display's counters.
constexpr engine::Vector2 titleAt{0.0f, 660.0f};
constexpr float titleWidth = 760.0f;
constexpr engine::Vector2 pictureAt{0.0f, 250.0f};
constexpr engine::Vector2 pictureSize{ChapterArt::PictureWidth, ChapterArt::PictureHeight};
constexpr float progressY = -150.0f;
// Icon and bar form one centred strip: the icon's frame covers x from -405 to -255 and the bar
// from -235 to 405, with a gap of 20 between them. Changing one size means moving both centres to
// keep the strip even.
constexpr engine::Vector2 iconAt{-330.0f, progressY};
constexpr engine::Vector2 iconFrameSize{150.0f, 150.0f};
constexpr engine::Vector2 barAt{85.0f, progressY};
constexpr engine::Vector2 barSize{640.0f, 70.0f};
constexpr engine::Vector2 upgradeAt{0.0f, -370.0f};
constexpr engine::Vector2 upgradeSize{520.0f, 150.0f};
constexpr engine::Vector2 playAt{0.0f, -590.0f};
constexpr engine::Vector2 playSize{600.0f, 170.0f};

// The chapter list: the rows between the title and the back button.
constexpr engine::Vector2 listAt{0.0f, -80.0f};
// Around its centre at -80 the list covers y from 570 down to -730. The back button's top edge is
// at -840 + 65 = -775, which leaves 45 pixels between them.
constexpr engine::Vector2 listSize{ChapterTemplates::rowWidth, 1300.0f};
constexpr float listSpacing = 10.0f;
constexpr engine::Vector2 backAt{0.0f, -840.0f};
constexpr engine::Vector2 backSize{420.0f, 130.0f};

// The item card's panel and its parts, from the panel's middle.
constexpr engine::Vector2 cardSize{840.0f, 1060.0f};
constexpr engine::Vector2 cardIconAt{0.0f, 170.0f};

constexpr engine::Vector2 slotDialogSize{760.0f, 640.0f};

// The popup manager is kept by reference in the upgrade button's listener, so it must outlive this
// screen.
game::ChapterPopup& BuildChapterScreen(engine::Transform& screen, const SpriteLibrary& art,
                                       game::MPopup& popups) {
    PopupFrame frame = AddPopupFrame(screen, art, "ChapterPopup", screenBackdrop);
    auto& popup = frame.object->AddComponent<game::ChapterPopup>();
    AttachPopup(popup, frame);
    popup.closeOnStart = false; // the game opens on the chapter screen
    engine::Transform& body = *frame.body;

    popup.chapterName = &AddRibbon(body, art, "", titleAt, titleWidth);
    AddPicture(body, "Glow", art.Get("Glow"), pictureAt, {1200.0f, 1200.0f});
    // Starts without a sprite; the popup reaches it through chapterImage. Keeping the aspect fits
    // a picture of other proportions inside the fixed area without stretching it.
    engine::Image& picture = AddPicture(body, "ChapterImage", {}, pictureAt, pictureSize);
    picture.preserveAspect = true;
    popup.chapterImage = &picture;

    engine::Image& holder = AddPicture(body, "IconFrame", art.Get("Row"), iconAt, iconFrameSize);
    engine::Image& icon = AddPicture(holder.transform(), "Icon", {}, {}, iconFrameSize * 0.8f);
    icon.preserveAspect = true;
    popup.icon = &icon;
    // The star has the frame's place and size but is a child of the body, not of the frame, so
    // hiding the frame or icon would not hide it.
    popup.iconStar = &AddPicture(body, "IconStar", art.Get("IconStar"), iconAt, iconFrameSize);
    popup.slider = &AddBar(body, art, "Slider", barAt, barSize);
    // The label is a child of the bar, so popup.slider has to be set before this line. Its box is
    // 600 by 54, a little inside the bar's 640 by 70.
    popup.progressText = &AddCaption(popup.slider.Get()->transform(), "Progress", "", {0.0f, 2.0f},
                                     {barSize.x - 40.0f, barSize.y - 16.0f}, 36);

    game::SpecialButton& upgrade = AddGameButton(body, art, "UpgradeButton", "ButtonOrange", upgradeAt,
                                                 upgradeSize, "Upgrades", "IconStar");
    popup.upgradeButton = &upgrade;
    // The list is looked up by its type at the moment of the click, so it is no matter that it is
    // built after this listener is added.
    upgrade.onClick.AddListener(
        [&popups] { popups.Open<game::ChapterUpgradePopup>(game::Popup::defaultDuration); });
    // The badge's centre is at (240, 65) from the button's middle. With a half size of 44 it
    // sticks out 24 pixels past the right edge and 34 above the top.
    popup.marker = &AddPicture(upgrade.transform(), "Marker", art.Get("Badge"),
                               {upgradeSize.x * 0.5f - 20.0f, upgradeSize.y * 0.5f - 10.0f}, {88.0f, 88.0f})
                        .gameObject();
    // Gets no listener here, unlike the upgrade button; the popup is given the button instead.
    popup.continueButton =
        &AddGameButton(body, art, "ContinueButton", "ButtonGreen", playAt, playSize, "Play", "IconPlay");
    return popup;
}

// The list and its back button.
engine::RectTransform& BuildChapterList(engine::Transform& screen, const SpriteLibrary& art) {
    PopupFrame frame = AddPopupFrame(screen, art, "ChapterUpgradePopup", screenBackdrop);
    auto& popup = frame.object->AddComponent<game::ChapterUpgradePopup>();
    AttachPopup(popup, frame);
    popup.closeDirection = {1.0f, 0.0f}; // in from the right
    engine::Transform& body = *frame.body;

    AddRibbon(body, art, "Upgrades", titleAt, titleWidth);
    // Left empty and handed to the popup as its content. UpperCenter stacks rows from the top, so
    // a short list leaves its free space at the bottom.
    engine::RectTransform& rows = AddRect(body, "Rows", {0.5f, 0.5f}, {0.5f, 0.5f}, listAt, listSize);
    auto& layout = rows.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = listSpacing;
    layout.childAlignment = engine::ChildAlignment::UpperCenter;
    popup.content = &rows;
    game::SpecialButton& back =
        AddGameButton(body, art, "BackButton", "ButtonBlue", backAt, backSize, "Back");
    back.onClick.AddListener([&popup] { popup.Close(); });
    // Returned so that the test player can be told where the back button is.
    return static_cast<engine::RectTransform&>(back.transform());
}

// The parts are stacked by hand from the panel's middle: picture 310 to 30, description -35 to
// -185, caption -205 to -255, bonus -255 to -345, button -365 to -495. The caption and the bonus
// already touch, so a taller text there needs its neighbours moved too. The panel ends at -530.
void BuildItemCard(engine::Transform& screen, const SpriteLibrary& art) {
    PopupFrame frame = AddPopupFrame(screen, art, "ChapterItemInfoPopup", dialogBackdrop, cardSize);
    auto& popup = frame.object->AddComponent<game::ChapterItemInfoPopup>();
    AttachPopup(popup, frame);
    engine::Transform& panel = *frame.body;
    // The frame is made without a title text, and the popup takes over its label to set the item's
    // name.
    popup.title = frame.title;
    AddPicture(panel, "Shine", art.Get("Shine"), cardIconAt, {440.0f, 440.0f});
    engine::Image& image = AddPicture(panel, "Image", {}, cardIconAt, {280.0f, 280.0f});
    image.preserveAspect = true;
    popup.image = &image;
    popup.description =
        &AddInk(panel, "Description", "", {0.0f, -110.0f}, {700.0f, 150.0f}, textFontSize, true);
    AddInk(panel, "BonusCaption", "INCOME BONUS", {0.0f, -230.0f}, {600.0f, 50.0f}, 36).fontFace =
        engine::FontFace::Bold;
    engine::TextLabel& bonus = AddText(panel, "Bonus", "", {0.0f, -300.0f}, {400.0f, 90.0f}, 80);
    bonus.fontFace = engine::FontFace::Bold;
    bonus.color = Palette::Positive;
    bonus.outline = engine::TextOutline{Palette::Cream, 3.0f};
    popup.bonusText = &bonus;
    popup.closeButton =
        &AddGameButton(panel, art, "CloseButton", "ButtonGreen", {0.0f, -430.0f}, {420.0f, 130.0f}, "Great!");
}

// The title and the text are fixed, so the popup is given nothing but its buy button. The close
// button is wired here directly, with its centre 50 pixels in from the panel's top right corner,
// at (330, 270).
void BuildSlotDialog(engine::Transform& screen, const SpriteLibrary& art) {
    PopupFrame frame =
        AddPopupFrame(screen, art, "BuySlotPopup", dialogBackdrop, slotDialogSize, "Extra Slot");
    auto& popup = frame.object->AddComponent<game::BuySlotPopup>();
    AttachPopup(popup, frame);
    engine::Transform& panel = *frame.body;
    AddInk(panel, "Text", "One more slot for your coins.", {0.0f, 40.0f}, {620.0f, 160.0f}, textFontSize,
           true);
    popup.buyButton =
        &AddGameButton(panel, art, "BuyButton", "ButtonGreen", {0.0f, -180.0f}, {420.0f, 130.0f}, "Buy");
    AddCloseButton(panel, art, {slotDialogSize.x * 0.5f - 50.0f, slotDialogSize.y * 0.5f - 50.0f})
        .onClick.AddListener([&popup] { popup.Close(); });
}

} // namespace

game::ChapterPopup& BuildChapterScreens(engine::Engine& engine) {
    const SpriteLibrary& art = engine.Service<SpriteLibrary>();
    ProjectContext& context = engine.Service<ProjectContext>();
    // The container must already be able to supply the popup manager, as the chapter screen's
    // listener is bound to it during building.
    auto& popups = context.Container().Resolve<game::MPopup>();

    engine::Canvas& screens = AddScreenCanvas(engine.world(), "ChapterScreens", screenCanvasOrder);
    game::ChapterPopup& chapterScreen = BuildChapterScreen(screens.transform(), art, popups);
    engine::RectTransform& listBack = BuildChapterList(screens.transform(), art);

    engine::Canvas& dialogs = AddScreenCanvas(engine.world(), "ChapterDialogs", dialogCanvasOrder);
    BuildItemCard(dialogs.transform(), art);
    BuildSlotDialog(dialogs.transform(), art);

    // Comes after the four popups are attached, so that injection and activation cover the
    // finished trees; parts added to these canvases later would miss this pass.
    Start(context, {&screens, &dialogs});
    const auto* options = engine.TryService<engine::CommandLine>();
    if (options && options->HasFlag("--autoplay"))
        AddChapterAutoPlayer(engine, listBack);
    return chapterScreen;
}

} // namespace app
