/*
 * Checks the screens in a fixed order each frame: an open summary comes first, an open bonus game
 * second, and the board gets a tap only when neither is up. Both kinds of tap end as a world point
 * handed to Input.
 */
#include "app/AutoPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/managers/MPopup.h"
#include "game/ui/GameBoard.h"
#include "game/ui/popups/FinGamePopup.h"
#include "game/ui/popups/PerfectMatchPopup.h"

namespace app {

void AutoPlayer::Inject(engine::DiContainer& container) {
    popupManager = &container.Resolve<game::MPopup>();
}

void AutoPlayer::Update() {
    const float delta = engine().time().deltaTime;
    const game::FinGamePopup* summary = popupManager->Get<game::FinGamePopup>();
    if (summary && summary->IsOpen()) {
        summaryShown += delta;
        if (summaryShown >= readSummarySeconds) {
            // Starting over means a summary that stays open is tapped again after another full
            // wait, not on each frame.
            summaryShown = 0.0f;
            TapCollect();
        }
        return;
    }
    summaryShown = 0.0f;
    const game::PerfectMatchPopup* bonusGame = popupManager->Get<game::PerfectMatchPopup>();
    if (bonusGame && bonusGame->IsOpen())
        return; // its own player taps the safes
    const game::GameBoard* board = popupManager->Get<game::GameBoard>();
    // The countdown also runs while no coin waits, so it may be far below zero and the next coin
    // is then tapped at once.
    untilNextTap -= delta;
    if (!board || !board->IsOpen() || !board->GetNextCoin() || untilNextTap > 0.0f)
        return;
    // Set, not added to: after a countdown of -3.0 the next tap is still 0.9 seconds away, with no
    // burst to catch up.
    untilNextTap = tapIntervalSeconds;
    TapBox();
}

void AutoPlayer::TapBox() {
    engine::Random& random = engine().random();
    const engine::Vector2 point{random.Range(tapArea.x, tapArea.x + tapArea.width),
                                tapArea.y + tapArea.height * 0.5f};
    engine().Service<engine::Input>().TapWorld(point);
}

void AutoPlayer::TapCollect() {
    engine::RectTransform* button = collectButton.Get();
    if (!button)
        return;
    const auto corners = button->GetWorldCorners();
    const engine::Vector2 centre = ((corners[0] + corners[2]) * 0.5f).XY();
    engine().Service<engine::Input>().TapWorld(centre);
}

} // namespace app
