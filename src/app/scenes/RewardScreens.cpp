/*
 * Builds four reward dialogs as object trees on one shared canvas and hands each popup component
 * the labels, pictures and buttons it works with. Every dialog starts from a popup frame, gets its
 * popup component, and is then filled in the frame's body. Small helpers supply the prize picture
 * and the green figures, so that the dialogs share one look and layout. The canvas is injected and
 * activated after the last dialog is complete, so a component added later would miss that
 * injection.
 */
#include "app/scenes/RewardScreens.h"

#include "app/ProjectContext.h"
#include "app/RewardAutoPlayer.h"
#include "app/art/Palette.h"
#include "app/art/SpriteLibrary.h"
#include "app/art/WheelArt.h"
#include "app/scenes/ScreenParts.h"
#include "app/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/CommandLine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include "game/ui/popups/BoostAdsRewardPopup.h"
#include "game/ui/popups/CongratulatePopup.h"
#include "game/ui/popups/LowEnergy.h"
#include "game/ui/popups/SpinPopup.h"
#include "game/ui/specialbutton/SpecialButton.h"
#include <array>
#include <cmath>
#include <numbers>

namespace app {

using namespace ScreenParts;

namespace {

// Over the other dialogs: the reward dialogs open on top of the screens that offer them.
constexpr int rewardCanvasOrder = dialogCanvasOrder + 1;
constexpr engine::Color dialogBackdrop = Palette::Backdrop.WithAlpha(0.72f);
constexpr engine::Color wheelBackdrop = Palette::Backdrop.WithAlpha(0.86f); // no panel sets the wheel off

// Sizes and places in canvas pixels, from the panel's middle.
constexpr engine::Vector2 congratulateSize{840.0f, 1000.0f};
// Positive y is up. The 270 pixel prize therefore spans 35 to 305 and its 480 pixel rays span -70
// to 410, inside the 500 pixel half height of the congratulation panel.
constexpr engine::Vector2 prizeAt{0.0f, 170.0f};
constexpr engine::Vector2 shineSize{480.0f, 480.0f};
constexpr engine::Vector2 prizeSize{270.0f, 270.0f};
constexpr float rewardRowY = -90.0f;
constexpr engine::Vector2 infinitySize{120.0f, 120.0f};
constexpr float buttonsY = -360.0f;
constexpr engine::Vector2 pairButtonSize{340.0f, 140.0f};
// Half the distance between the middles of a button pair: 2 * 185 - 340 leaves a gap of 30 pixels,
// and the outer edges at 185 + 170 = 355 stay inside the 420 pixel half width of the panel.
constexpr float pairButtonX = 185.0f;

constexpr engine::Vector2 boostOfferSize{840.0f, 1020.0f};
constexpr engine::Vector2 countAt{150.0f, 70.0f};
constexpr engine::Vector2 descriptionAt{0.0f, -140.0f};
constexpr engine::Vector2 descriptionSize{700.0f, 170.0f};
constexpr engine::Vector2 getButtonAt{0.0f, -370.0f};
constexpr engine::Vector2 getButtonSize{460.0f, 140.0f};

constexpr engine::Vector2 lowEnergySize{840.0f, 980.0f};
constexpr engine::Vector2 lowEnergyTextAt{0.0f, -120.0f};

// The spin wheel fills the safe area: a ribbon, the wheel under its pointer and the spin button.
constexpr std::array<int, game::SpinPopup::rewardCount> wheelRewards{10, 20, 30, 50}; // energy
constexpr engine::Vector2 wheelTitleAt{0.0f, 640.0f};
constexpr float wheelTitleWidth = 760.0f;
constexpr engine::Vector2 wheelAt{0.0f, 60.0f};
constexpr float wheelSize = 800.0f;
// Turns lengths measured in the wheel picture into canvas pixels, so the amounts' radius, the
// pointer and the rim follow when wheelSize changes.
constexpr float wheelScale = wheelSize / static_cast<float>(WheelArt::WheelSize);
constexpr float amountRadius = 225.0f * wheelScale; // from the hub to the middle of an amount
constexpr engine::Vector2 amountSize{190.0f, 170.0f};
constexpr engine::Vector2 pointerSize{120.0f * wheelScale, 150.0f * wheelScale};
constexpr engine::Vector2 spinButtonAt{0.0f, -560.0f};
constexpr engine::Vector2 spinButtonSize{480.0f, 160.0f};
constexpr engine::Vector2 wheelCloseAt{400.0f, 780.0f};

// The middle of a close button, 50 pixels in from the panel's top right corner on both axes: a
// panel of 840 by 1020 gives {370, 460}.
engine::Vector2 CloseCorner(engine::Vector2 panelSize) {
    return {panelSize.x * 0.5f - 50.0f, panelSize.y * 0.5f - 50.0f};
}

// The prize in the upper half of a panel: golden rays with the picture over them.
engine::Image& AddPrize(engine::Transform& panel, const SpriteLibrary& art) {
    // Siblings are drawn in the order they are added, so the rays must come before the picture.
    AddPicture(panel, "Shine", art.Get("Shine"), prizeAt, shineSize);
    // The picture starts without a sprite. The caller sets one or passes the image to its popup,
    // and since the sprite's proportions are not fixed here, the aspect is preserved.
    engine::Image& picture = AddPicture(panel, "Icon", {}, prizeAt, prizeSize);
    picture.preserveAspect = true;
    return picture;
}

// A big bold figure in green with a cream outline, for the amount a reward gives.
engine::TextLabel& AddAmount(engine::Transform& parent, const std::string& name, engine::Vector2 position,
                             engine::Vector2 size, int fontSize) {
    engine::TextLabel& label = AddText(parent, name, "", position, size, fontSize);
    label.fontFace = engine::FontFace::Bold;
    label.color = Palette::Positive;
    label.outline = engine::TextOutline{Palette::Cream, 4.0f};
    // A long amount may shrink to fit its box, down to half the given size: 96 goes no lower than
    // 48.
    label.bestFit = true;
    label.minFontSize = fontSize / 2;
    return label;
}

void BuildCongratulation(engine::Transform& screen, const SpriteLibrary& art) {
    PopupFrame frame =
        AddPopupFrame(screen, art, "CongratulatePopup", dialogBackdrop, congratulateSize, "Congratulations!");
    auto& popup = frame.object->AddComponent<game::CongratulatePopup>();
    AttachPopup(popup, frame);
    engine::Transform& panel = *frame.body;
    popup.icon = &AddPrize(panel, art);
    popup.infinity =
        &AddPicture(panel, "Infinity", art.Get("IconInfinity"), {-170.0f, rewardRowY}, infinitySize)
             .gameObject();
    popup.rewardInfoText = &AddAmount(panel, "RewardInfo", {50.0f, rewardRowY}, {320.0f, 120.0f}, 96);

    popup.collectButton = &AddGameButton(panel, art, "CollectButton", "ButtonGreen", {-pairButtonX, buttonsY},
                                         pairButtonSize, "Collect");
    popup.x10Button = &AddGameButton(panel, art, "X10Button", "ButtonOrange", {pairButtonX, buttonsY},
                                     pairButtonSize, "x10", "IconAd");
    // This figure stands above the x10 button: its middle is at -360 + 125 = -235 and its lower
    // edge at -275, which is 15 pixels over the button's top edge at -290.
    popup.rewardX10Text =
        &AddAmount(panel, "RewardX10", {pairButtonX, buttonsY + 125.0f}, {pairButtonSize.x, 80.0f}, 60);
}

void BuildBoostOffer(engine::Transform& screen, const SpriteLibrary& art) {
    PopupFrame frame = AddPopupFrame(screen, art, "BoostAdsRewardPopup", dialogBackdrop, boostOfferSize);
    auto& popup = frame.object->AddComponent<game::BoostAdsRewardPopup>();
    AttachPopup(popup, frame);
    engine::Transform& panel = *frame.body;
    // No title is passed to the frame, so its header label is empty and serves as the popup's name
    // text. The label exists because the frame was given a panel size.
    popup.nameText = frame.title;
    popup.iconImage = &AddPrize(panel, art);
    // countAt is an offset from the prize, not from the panel's middle, which puts the count at
    // {150, 240}, over the upper right of the picture.
    popup.countText = &AddAmount(panel, "Count", prizeAt + countAt, {200.0f, 120.0f}, 100);
    popup.descriptionText =
        &AddInk(panel, "Description", "", descriptionAt, descriptionSize, textFontSize, true);
    popup.getButton =
        &AddGameButton(panel, art, "GetButton", "ButtonGreen", getButtonAt, getButtonSize, "Get", "IconAd");
    popup.closeButton = &AddCloseButton(panel, art, CloseCorner(boostOfferSize));
}

void BuildLowEnergy(engine::Transform& screen, const SpriteLibrary& art) {
    PopupFrame frame =
        AddPopupFrame(screen, art, "LowEnergy", dialogBackdrop, lowEnergySize, "Out of Energy");
    auto& popup = frame.object->AddComponent<game::LowEnergy>();
    AttachPopup(popup, frame);
    engine::Transform& panel = *frame.body;
    // The picture is the same each time this dialog opens, so its sprite is set here and the image
    // is not handed to the popup.
    AddPrize(panel, art).sprite = art.Get("IconEnergy");
    AddInk(panel, "Text",
           "Watch a video for 10 minutes of endless energy, or spin the wheel for free energy!",
           lowEnergyTextAt, descriptionSize, textFontSize, true);
    popup.adsButton = &AddGameButton(panel, art, "AdsButton", "ButtonOrange", {-pairButtonX, buttonsY},
                                     pairButtonSize, "10 min", "IconAd");
    popup.spinButton = &AddGameButton(panel, art, "SpinButton", "ButtonGreen", {pairButtonX, buttonsY},
                                      pairButtonSize, "Spin");
    // This close button is not given to the popup as a field, so closing is wired here. The
    // listener refers to the popup on the frame's object, which is also an ancestor of the button.
    AddCloseButton(panel, art, CloseCorner(lowEnergySize)).onClick.AddListener([&popup] { popup.Close(); });
}

// The amount of sector `k` on the wheel, upright when the sector is under the pointer.
void AddSectorAmount(engine::Transform& wheel, const SpriteLibrary& art, int k, int energy) {
    const float degrees = WheelArt::SectorDegrees(k); // clockwise from up
    const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
    // The angle runs clockwise from up, so sine gives x and cosine gives y, the reverse of the
    // usual pair: 0 degrees lands at {0, amountRadius} and 90 degrees at {amountRadius, 0}.
    const engine::Vector2 at{std::sin(angle) * amountRadius, std::cos(angle) * amountRadius};
    engine::RectTransform& holder =
        AddRect(wheel, "Sector" + std::to_string(k), {0.5f, 0.5f}, {0.5f, 0.5f}, at, amountSize);
    // A positive turn about Z is counterclockwise, hence the minus sign. A sector at 90 degrees
    // holds its amount at -90, and when the wheel turns by +90 to bring it to the top, the two
    // cancel out and the number reads upright.
    holder.SetLocalRotation(engine::Quaternion::AboutZ(-degrees));
    AddCaption(holder, "Amount", std::to_string(energy), {0.0f, 30.0f}, {amountSize.x, 100.0f}, 80);
    AddPicture(holder, "Energy", art.Get("IconEnergy"), {0.0f, -50.0f}, {72.0f, 72.0f}).preserveAspect = true;
}

void BuildSpinWheel(engine::Transform& screen, const SpriteLibrary& art) {
    // Without a panel size the frame gives an empty body over the safe area and no title label,
    // which is why the ribbon below carries the title.
    PopupFrame frame = AddPopupFrame(screen, art, "SpinPopup", wheelBackdrop);
    auto& popup = frame.object->AddComponent<game::SpinPopup>();
    AttachPopup(popup, frame);
    engine::Transform& body = *frame.body;
    AddRibbon(body, art, "Lucky Wheel", wheelTitleAt, wheelTitleWidth);
    // Added before the wheel so that it lies behind it. At 1.45 times the wheel's 800 pixels it is
    // 1160 wide and shows around the rim.
    AddPicture(body, "Glow", art.Get("Shine"), wheelAt, {wheelSize * 1.45f, wheelSize * 1.45f}).color =
        engine::Color::White().WithAlpha(0.45f);
    engine::Image& wheel = AddPicture(body, "Wheel", art.Get("SpinWheel"), wheelAt, {wheelSize, wheelSize});
    // The popup's rewards and the amounts drawn on the wheel come from the same array, so a change
    // to the values reaches both.
    popup.rewards.assign(wheelRewards.begin(), wheelRewards.end());
    // The rewards repeat around the wheel in order: an index of 5 gives 5 % 4 = 1, which is 20
    // energy. The amounts are children of the wheel picture and turn with it.
    for (int k = 0; k < game::SpinPopup::sectorCount; ++k)
        AddSectorAmount(wheel.transform(), art, k,
                        wheelRewards[static_cast<std::size_t>(k % wheelRewards.size())]);
    popup.spinBody = &wheel.transform();
    // Half the pointer's height puts its lower edge on the top of the rim, and the 60 pixels then
    // push the tip inside the wheel. The pointer is a child of the body, so it stays still while
    // the wheel turns.
    const float pointerY = wheelAt.y + WheelArt::WheelRadius * wheelScale + pointerSize.y * 0.5f - 60.0f;
    AddPicture(body, "Pointer", art.Get("SpinPointer"), {0.0f, pointerY}, pointerSize);
    popup.spinButton =
        &AddGameButton(body, art, "SpinButton", "ButtonGreen", spinButtonAt, spinButtonSize, "Spin!");
    AddCloseButton(body, art, wheelCloseAt).onClick.AddListener([&popup] { popup.Close(); });
}

} // namespace

void BuildRewardScreens(engine::Engine& engine) {
    const SpriteLibrary& art = engine.Service<SpriteLibrary>();
    engine::Canvas& dialogs = AddScreenCanvas(engine.world(), "RewardDialogs", rewardCanvasOrder);
    BuildCongratulation(dialogs.transform(), art);
    BuildBoostOffer(dialogs.transform(), art);
    BuildLowEnergy(dialogs.transform(), art);
    BuildSpinWheel(dialogs.transform(), art); // over the low-energy dialog, which opens it
    // Injection comes after the four builders because it works on the objects already under the
    // canvas, and it precedes activation so that the popups wake with their services.
    Start(engine.Service<ProjectContext>(), {&dialogs});
    const auto* options = engine.TryService<engine::CommandLine>();
    if (options && options->HasFlag("--autoplay"))
        AddRewardAutoPlayer(engine);
}

} // namespace app
