/*
 * Records popups with a weak lifetime token, so lookups can skip destroyed ones.
 */
#include "game/managers/MPopup.h"

namespace game {

void MPopup::Register(Popup& popup) {
    popups.push_back(Entry{&popup, popup.Lifetime()});
}

} // namespace game
