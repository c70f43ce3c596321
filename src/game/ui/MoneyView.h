#pragma once

#include "engine/core/ObjectRef.h"
#include "game/managers/particle/ResourceView.h"

namespace engine {
class GameObject;
}

namespace game {

class MGame;

// The money counter of the heads-up display: the player's money outside a round, and the day's income with
// its bonus while a round runs (with the `todaysIncome` marker shown).
class MoneyView : public ResourceView {
public:
    // Set up by the scene: shown while the counter shows the day's income.
    engine::ObjectRef<engine::GameObject> todaysIncome;

    void Inject(engine::DiContainer& container) override;

    // Redraws from the save model; the value passed is not used.
    void OnMoneyChanged(float value) override;

protected:
    void Start() override;

private:
    MGame* game = nullptr;
};

} // namespace game
