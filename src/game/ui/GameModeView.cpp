/*
 * Ties an object's active state to a reactive flag on the game manager; injection has to come
 * before Start, which subscribes through the resolved pointer.
 */
#include "game/ui/GameModeView.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "game/managers/MGame.h"

#include <cassert>

namespace game {

void GameModeView::Inject(engine::DiContainer& container) {
    game = &container.Resolve<MGame>();
}

void GameModeView::Start() {
    assert(target.Get() && &target.Get()->transform() != &transform() &&
           "GameModeView: set `target` to an object below this one before the component starts");
    game->IsGameMode
        .Subscribe([this](bool inPlay) {
            // Looked up at each change, so a reference that gives null is skipped.
            if (engine::GameObject* shown = target.Get())
                shown->SetActive(inPlay);
        })
        .AddTo(subscriptions);
}

} // namespace game
