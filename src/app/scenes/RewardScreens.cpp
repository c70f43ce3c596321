#include "app/scenes/RewardScreens.h"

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
#include "game/ui/popups/BoostAdsRewardPopup.h"
#include "game/ui/popups/CongratulatePopup.h"
#include "game/ui/specialbutton/SpecialButton.h"

namespace app {

using namespace ScreenParts;

namespace {

// Over the other dialogs: the reward dialogs open on top of the screens that offer them.
constexpr int rewardCanvasOrder = dialogCanvasOrder + 1;
constexpr engine::Color dialogBackdrop = Palette::Backdrop.WithAlpha(0.72f);

// Sizes and places in canvas pixels, from the panel's middle.
constexpr engine::Vector2 congratulateSize{840.0f, 1000.0f};
constexpr engine::Vector2 prizeAt{0.0f, 170.0f};
constexpr engine::Vector2 shineSize{480.0f, 480.0f};
constexpr engine::Vector2 prizeSize{270.0f, 270.0f};
constexpr float rewardRowY = -90.0f;
constexpr engine::Vector2 infinitySize{120.0f, 120.0f};
constexpr float buttonsY = -360.0f;
constexpr engine::Vector2 pairButtonSize{340.0f, 140.0f};
constexpr float pairButtonX = 185.0f;

constexpr engine::Vector2 boostOfferSize{840.0f, 1020.0f};
constexpr engine::Vector2 countAt{150.0f, 70.0f};
constexpr engine::Vector2 descriptionAt{0.0f, -140.0f};
constexpr engine::Vector2 descriptionSize{700.0f, 170.0f};
constexpr engine::Vector2 getButtonAt{0.0f, -370.0f};
constexpr engine::Vector2 getButtonSize{460.0f, 140.0f};

engine::Vector2 CloseCorner(engine::Vector2 panelSize) {
    return {panelSize.x * 0.5f - 50.0f, panelSize.y * 0.5f - 50.0f};
}

// The prize in the upper half of a panel: golden rays with the picture over them.
engine::Image& AddPrize(engine::Transform& panel, const SpriteLibrary& art) {
    AddPicture(panel, "Shine", art.Get("Shine"), prizeAt, shineSize);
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
    popup.rewardX10Text =
        &AddAmount(panel, "RewardX10", {pairButtonX, buttonsY + 125.0f}, {pairButtonSize.x, 80.0f}, 60);
}

void BuildBoostOffer(engine::Transform& screen, const SpriteLibrary& art) {
    PopupFrame frame = AddPopupFrame(screen, art, "BoostAdsRewardPopup", dialogBackdrop, boostOfferSize);
    auto& popup = frame.object->AddComponent<game::BoostAdsRewardPopup>();
    AttachPopup(popup, frame);
    engine::Transform& panel = *frame.body;
    popup.nameText = frame.title;
    popup.iconImage = &AddPrize(panel, art);
    popup.countText = &AddAmount(panel, "Count", prizeAt + countAt, {200.0f, 120.0f}, 100);
    popup.descriptionText =
        &AddInk(panel, "Description", "", descriptionAt, descriptionSize, textFontSize, true);
    popup.getButton =
        &AddGameButton(panel, art, "GetButton", "ButtonGreen", getButtonAt, getButtonSize, "Get", "IconAd");
    popup.closeButton = &AddCloseButton(panel, art, CloseCorner(boostOfferSize));
}

} // namespace

void BuildRewardScreens(engine::Engine& engine) {
    const SpriteLibrary& art = engine.Service<SpriteLibrary>();
    engine::Canvas& dialogs = AddScreenCanvas(engine.world(), "RewardDialogs", rewardCanvasOrder);
    BuildCongratulation(dialogs.transform(), art);
    BuildBoostOffer(dialogs.transform(), art);
    Start(engine.Service<ProjectContext>(), {&dialogs});
}

} // namespace app
