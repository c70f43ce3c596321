/*
 * Connects the scene's button to the popup manager: Inject resolves the manager, and Start, which
 * has to run later, adds the click listener.
 */
#include "game/ui/MenuButton.h"

#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "game/managers/MPopup.h"
#include "game/ui/popups/SettingsPopup.h"

#include <cassert>

namespace game {

void MenuButton::Inject(engine::DiContainer& container) {
    popupManager = &container.Resolve<MPopup>();
}

void MenuButton::Start() {
    engine::Button* target = button.Get();
    assert(target && "MenuButton: set `button` before the component starts");
    assert(popupManager && "MenuButton: inject the object (InjectGameObject) before it becomes active");
    // The dialog opens at the click, not here; Start only registers the listener.
    target->onClick.AddListener([this] { popupManager->Open<SettingsPopup>(Popup::defaultDuration); });
}

} // namespace game
