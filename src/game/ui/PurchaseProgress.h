#pragma once

namespace game {

// The player's money as a share of a price, for the progress bars toward a purchase: 1 or more once it is
// affordable. A price of 0 or less is paid already (1), where the plain division would give no number.
inline float PurchaseProgress(float money, int cost) {
    return cost > 0 ? money / static_cast<float>(cost) : 1.0f;
}

} // namespace game
