#pragma once

#include "engine/di/DiContainer.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/constants/BoostType.h"

#include <vector>

namespace game {

class MoneyTrigger;

// The hub of play-field events: commands and switches that the board, the money items, the boost buttons,
// the HUD and some popups raise and observe. It has no logic of its own.
class MGame : public engine::IInitializable, public engine::IDisposableService {
public:
    // Two items of one nominal touched; the reporting item first.
    engine::ReactiveCommand<std::vector<MoneyTrigger*>> MoneyCollision;
    // A doubling item touched an ordinary coin or note; carries the touched item.
    engine::ReactiveCommand<MoneyTrigger*> MoneyDoubling;
    engine::ReactiveProperty<bool> Pause{false};
    engine::ReactiveCommand<> GameOver;
    engine::ReactiveCommand<> StartGameOverState;
    engine::ReactiveCommand<BoostType> UseBoost;
    // True while the board is in play (no chapter screen or income summary over it).
    engine::ReactiveProperty<bool> IsGameMode{false};

    void Initialize() override {}
    void Dispose() override {}
};

} // namespace game
