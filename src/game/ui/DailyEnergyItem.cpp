/*
 * Writes one calendar tile's texts and switches its two overlays, keeping no state of its own and
 * skipping a reference that is not set.
 */
#include "game/ui/DailyEnergyItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"

#include <string>

namespace game {

// The index counts from zero: index 0 with 30 minutes reads "DAY 1" and "+30m".
void DailyEnergyItem::Init(int index, int minutes) {
    if (engine::TextLabel* day = dayText.Get())
        day->text = "DAY " + std::to_string(index + 1);
    if (engine::TextLabel* time = timeText.Get())
        time->text = "+" + std::to_string(minutes) + "m";
}

void DailyEnergyItem::SetLock(bool locked) {
    if (engine::GameObject* lock = lockImage.Get())
        lock->SetActive(locked);
}

void DailyEnergyItem::SetComplete(bool complete) {
    if (engine::GameObject* shadow = shadowImage.Get())
        shadow->SetActive(complete);
}

} // namespace game
