#pragma once

namespace game {

// The registry of the game's popups, opened, found and closed by class.
// Minimal for now: it exists so the composition binds it in its place.
class MPopup {};

} // namespace game
