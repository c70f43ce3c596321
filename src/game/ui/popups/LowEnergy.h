#pragma once

#include "game/ui/popups/Popup.h"

namespace game {

// The low-energy dialog: energy for a rewarded advertisement.
// Minimal for now: the class exists so the play field can look it up through MPopup; no scene has one yet.
class LowEnergy : public Popup {};

} // namespace game
