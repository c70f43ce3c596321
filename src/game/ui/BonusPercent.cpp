/*
 * Scales the fraction to a percentage in single precision before printing it into a fixed buffer.
 */
#include "game/ui/BonusPercent.h"

#include <array>
#include <cstdio>

namespace game {

std::string BonusPercent(float fraction) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.7g", static_cast<double>(fraction * 100.0f));
    return text.data();
}

} // namespace game
