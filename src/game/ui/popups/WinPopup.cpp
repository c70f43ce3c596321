/*
 * Connects an optional button so that a press fires RestartGame first and then closes the dialog;
 * with no button set, no listener is added.
 */
#include "game/ui/popups/WinPopup.h"

#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "game/managers/MData.h"

namespace game {

void WinPopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    data = &container.Resolve<MData>();
}

void WinPopup::Start() {
    Popup::Start();
    if (engine::Button* button = nextButton.Get())
        button->onClick.AddListener([this] {
            data->RestartGame.Execute();
            Close(defaultDuration);
        });
}

} // namespace game
