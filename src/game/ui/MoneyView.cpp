/*
 * Chooses which amount the inherited counter draws. Three subscriptions (the mode, the day's
 * income and its bonus) add to whatever the base class sets up, and each ends in the same redraw,
 * which reads the current values afresh.
 */
#include "game/ui/MoneyView.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/reactive/ObjectLifetime.h"
#include "game/managers/MData.h"
#include "game/managers/MGame.h"

namespace game {

void MoneyView::Inject(engine::DiContainer& container) {
    ResourceView::Inject(container);
    game = &container.Resolve<MGame>();
}

void MoneyView::Start() {
    ResourceView::Start();
    engine::GameObject& self = gameObject();
    // The 0 is a placeholder, since the redraw ignores its argument.
    engine::AddTo(game->IsGameMode.Subscribe([this](bool) { OnMoneyChanged(0.0f); }), self);
    engine::AddTo(data->TodaysIncomeMoney.Subscribe([this](float value) { OnMoneyChanged(value); }), self);
    engine::AddTo(data->TodaysIncomeBonysMoney.Subscribe([this](float value) { OnMoneyChanged(value); }),
                  self);
}

void MoneyView::OnMoneyChanged(float) {
    const bool inRound = game->IsGameMode.Value();
    const float shown = inRound ? data->TodaysIncomeMoney.Value() + data->TodaysIncomeBonysMoney.Value()
                                : data->Money.Value();
    // The qualified name reaches the base class's drawing; an unqualified call would come back
    // here without end.
    ResourceView::OnMoneyChanged(shown);
    if (engine::GameObject* marker = todaysIncome.Get())
        marker->SetActive(inRound);
}

} // namespace game
