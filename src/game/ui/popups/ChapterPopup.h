#pragma once

#include "game/ui/popups/Popup.h"

namespace game {

// The chapter screen, where money buys chapter items and chapters.
// Minimal for now: the class exists so the play field can look it up through MPopup; no scene has one yet.
class ChapterPopup : public Popup {};

} // namespace game
