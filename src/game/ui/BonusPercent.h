#pragma once

#include <string>

namespace game {

// A bonus fraction as a percentage in the general format of up to seven significant digits: 0.05 gives
// "5", 0.125 gives "12.5".
std::string BonusPercent(float fraction);

} // namespace game
