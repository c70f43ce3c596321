/*
 * Adds the data manager to what the base popup resolves from the container.
 */
#include "game/ui/popups/OuchPopup.h"

#include "engine/di/DiContainer.h"
#include "game/managers/MData.h"

namespace game {

void OuchPopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    data = &container.Resolve<MData>();
}

} // namespace game
