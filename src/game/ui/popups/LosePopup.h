#pragma once

#include "game/ui/popups/Popup.h"

namespace game {

// A lose dialog with nothing of its own beyond the popup base. No code of the game opens it.
class LosePopup : public Popup {};

} // namespace game
