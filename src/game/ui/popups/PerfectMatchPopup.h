#pragma once

#include "game/ui/popups/Popup.h"

namespace game {

// The safe-pick bonus game, opened by a long combo.
// Minimal for now: the class exists so the play field can look it up through MPopup; no scene has one yet.
class PerfectMatchPopup : public Popup {};

} // namespace game
