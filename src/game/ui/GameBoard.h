#pragma once

#include "game/ui/popups/Popup.h"

namespace game {

// The play field, a popup opened from the chapter screen.
// Minimal for now: the class exists so the chapter screen can open it through MPopup; no scene has one yet.
class GameBoard : public Popup {};

} // namespace game
