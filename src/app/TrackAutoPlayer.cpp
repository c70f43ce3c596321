/*
 * Chooses the test player's taps for a list of tracks, each with a popup, a badge and its open and
 * close buttons. An open popup comes first: its reward is taken if there is one, otherwise it is
 * closed. With no popup open, and only in game mode, a visible badge leads to the tap that opens
 * its track. The order of the list decides between tracks.
 */
#include "app/TrackAutoPlayer.h"

#include "app/ProjectContext.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "game/managers/MGame.h"
#include "game/managers/MPopup.h"
#include "game/ui/SpecialPreyItem.h"
#include "game/ui/WatchJackpotLine.h"
#include "game/ui/popups/CongratulatePopup.h"
#include "game/ui/popups/DailyPopup.h"
#include "game/ui/popups/SpecialPreyPopup.h"
#include "game/ui/popups/WatchJackpot.h"

namespace app {

namespace {

// The first of the parts' buttons a player could press now.
template <typename Parts, typename ButtonOf>
const engine::Transform* FirstPressable(const Parts& parts, ButtonOf buttonOf) {
    // Empty references and buttons that cannot be pressed now are passed over, so null means that
    // no part has anything to take.
    for (const auto& part : parts)
        if (const auto* shown = part.Get())
            if (const engine::Transform* button = Pressable(buttonOf(*shown)))
                return button;
    return nullptr;
}

} // namespace

void TrackAutoPlayer::Inject(engine::DiContainer& container) {
    game = &container.Resolve<game::MGame>();
    popupManager = &container.Resolve<game::MPopup>();
}

const engine::Transform* TrackAutoPlayer::NextTap() const {
    // This comes before the test of the game mode, so an open popup is dealt with in either mode.
    for (const Track& track : tracks)
        if (const game::Popup* popup = track.popup.Get(); popup && popup->IsOpen())
            return NextTapIn(track);
    if (!game->IsGameMode.Value())
        return nullptr;
    // The first visible badge settles the choice: if its open button cannot be pressed, later
    // tracks are not tried in this call.
    for (const Track& track : tracks)
        if (const engine::GameObject* badge = track.badge.Get(); badge && badge->ActiveInHierarchy())
            return Pressable(track.openButton.Get());
    return nullptr;
}

const engine::Transform* TrackAutoPlayer::NextTapIn(const Track& track) const {
    const engine::Transform* reward = nullptr;
    // The popup's actual type decides where its reward is found. The calendar pays through the
    // separate congratulation popup, so that one is looked at first, and the calendar is closed
    // only when no reward is due.
    if (const auto* calendar = dynamic_cast<const game::DailyPopup*>(track.popup.Get())) {
        const auto* congratulation = popupManager->Get<game::CongratulatePopup>();
        if (congratulation && congratulation->IsOpen())
            return Pressable(congratulation->collectButton.Get());
        if (calendar->RewardDue())
            return nullptr; // the offer comes a second after the opening
    } else if (const auto* jackpot = dynamic_cast<const game::WatchJackpot*>(track.popup.Get()))
        reward = FirstPressable(jackpot->lines,
                                [](const game::WatchJackpotLine& line) { return line.collectButton.Get(); });
    else if (const auto* prey = dynamic_cast<const game::SpecialPreyPopup*>(track.popup.Get()))
        reward =
            FirstPressable(prey->items, [](const game::SpecialPreyItem& item) { return item.button.Get(); });
    // With nothing to collect the popup is closed. This also holds for a popup of a type not named
    // above.
    return reward ? reward : Pressable(track.closeButton.Get());
}

void AddTrackAutoPlayer(engine::Engine& engine, std::vector<TrackAutoPlayer::Track> tracks) {
    engine::GameObject& object = engine.world().CreateObject("TrackAutoPlayer");
    object.SetActive(false);
    auto& player = object.AddComponent<TrackAutoPlayer>();
    // The tracks are in place before the object becomes active, so its first update already sees
    // the full list.
    player.tracks = std::move(tracks);
    engine.Service<ProjectContext>().Inject(object);
    object.SetActive(true);
}

} // namespace app
