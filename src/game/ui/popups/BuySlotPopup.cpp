/*
 * Hooks the buy button, when the scene gives one, to a saved counter: a click raises it, say from
 * 2 to 3, and then closes the dialog.
 */
#include "game/ui/popups/BuySlotPopup.h"

#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "game/managers/MData.h"

namespace game {

void BuySlotPopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    data = &container.Resolve<MData>();
}

void BuySlotPopup::Start() {
    Popup::Start();
    if (engine::Button* button = buyButton.Get())
        button->onClick.AddListener([this] {
            data->CountBuySlots.SetValue(data->CountBuySlots.Value() + 1);
            Close(defaultDuration);
        });
}

} // namespace game
