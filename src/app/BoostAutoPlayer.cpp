/*
 * Answers an open offer before anything else and otherwise counts down to a look at the board. At
 * a look, Choose names a boost, its value picks the button, and Tap sends the button's centre to
 * Input. The offer's timer and answered flag belong to one opening, while the count of visits runs
 * on across openings.
 */
#include "app/BoostAutoPlayer.h"

#include "app/ProjectContext.h"
#include "app/scenes/BoardBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/game/MoneyTrigger.h"
#include "game/managers/MGame.h"
#include "game/managers/MPopup.h"
#include "game/managers/ads/MAds.h"
#include "game/ui/BoostButtonView.h"
#include "game/ui/GameBoard.h"
#include "game/ui/popups/BoostAdsRewardPopup.h"

namespace app {

namespace {

// An item this close under the rim makes the pile high; canvas pixels.
constexpr float highPileBelowRim = 140.0f;

} // namespace

void BoostAutoPlayer::Inject(engine::DiContainer& container) {
    popupManager = &container.Resolve<game::MPopup>();
    game = &container.Resolve<game::MGame>();
    ads = &container.Resolve<game::MAds>();
}

void BoostAutoPlayer::Update() {
    // An offer takes up the whole frame, so the countdown to the next look stands still until it
    // closes.
    if (AnswerOffer())
        return;
    const game::GameBoard* board = popupManager->Get<game::GameBoard>();
    if (!board || !board->IsOpen() || !game->IsGameMode.Value())
        return;
    untilLook -= engine().time().deltaTime;
    if (untilLook > 0.0f)
        return;
    // Restarted before the choice, so a look that finds nothing to do, or a button that can't be
    // pressed, also costs the full wait. Otherwise the doubling chance would be rolled on every
    // frame.
    untilLook = lookSeconds;
    game::BoostType type{};
    if (!Choose(type))
        return;
    // The enum value is the index, so the array handed to AddBoostAutoPlayer must be in BoostType
    // order.
    const game::BoostButtonView* view = buttons[static_cast<std::size_t>(type)].Get();
    const engine::Button* button = view ? view->button.Get() : nullptr;
    if (button && button->IsInteractable())
        Tap(button->transform());
}

bool BoostAutoPlayer::AnswerOffer() {
    const auto* offer = popupManager->Get<game::BoostAdsRewardPopup>();
    if (!offer || !offer->IsOpen()) {
        offerShown = 0.0f;
        offerAnswered = false;
        return false;
    }
    offerShown += engine().time().deltaTime;
    if (!offerAnswered) {
        if (offerShown < readOfferSeconds)
            return true;
        // Visits 0, 2 and 4 take the advertisement if one is ready; 1 and 3 decline. An even visit
        // with none ready declines too and still uses up its turn.
        const bool take = offerVisits % 2 == 0 && ads->IsRewardedReady();
        TapOffer(take ? offer->getButton.Get() : offer->closeButton.Get());
        ++offerVisits;
    } else if (offerShown >= adWaitSeconds) {
        // TapOffer restarts the timer, so if the offer stays open this tap is repeated after each
        // further 20 seconds.
        TapOffer(offer->closeButton.Get()); // the advertisement never paid out: it declines after all
    }
    return true;
}

void BoostAutoPlayer::TapOffer(const engine::Button* answer) {
    if (!answer)
        return;
    Tap(answer->transform());
    offerAnswered = true;
    // From here on the timer measures the wait after the answer instead of the reading time.
    offerShown = 0.0f;
}

bool BoostAutoPlayer::Choose(game::BoostType& type) {
    // Relies on Update having found the board open. One item above the line is enough for the
    // magnet, whatever the count, and the random draw happens only when neither earlier test
    // holds.
    const auto& items = popupManager->Get<game::GameBoard>()->MoneyTriggers();
    for (const game::MoneyTrigger* item : items)
        if (item->transform().Position().y > highPileY) {
            type = game::BoostType::Magnet;
            return true;
        }
    if (static_cast<int>(items.size()) >= crowdedItems) {
        type = game::BoostType::Crowbar;
        return true;
    }
    if (engine().random().Value() < doublingChance) {
        type = game::BoostType::Doubling;
        return true;
    }
    return false;
}

void BoostAutoPlayer::Tap(const engine::Transform& part) {
    const auto corners = dynamic_cast<const engine::RectTransform&>(part).GetWorldCorners();
    engine().Service<engine::Input>().TapWorld(((corners[0] + corners[2]) * 0.5f).XY());
}

void AddBoostAutoPlayer(engine::Engine& engine,
                        const std::array<game::BoostButtonView*, game::BoostTypeCount>& buttons) {
    engine::GameObject& object = engine.world().CreateObject("BoostAutoPlayer");
    // Kept inactive until injection is done, because Update uses the injected pointers without a
    // null check.
    object.SetActive(false);
    auto& player = object.AddComponent<BoostAutoPlayer>();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        player.buttons[i] = buttons[i];
    // Computed in canvas pixels, then scaled to the world units of an item's position: a rim at
    // 500 would put the line at 360 pixels before scaling.
    player.highPileY = (BoardLayout::boxTop - highPileBelowRim) * engine::Camera::unitsPerReferencePixel;
    engine.Service<ProjectContext>().Inject(object);
    object.SetActive(true);
}

} // namespace app
