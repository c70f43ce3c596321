#pragma once

namespace engine {
class Engine;
}

namespace app {

// Builds the reward dialogs of "Main" on a canvas of their own over the other dialogs: the congratulation
// with its collect and x10 buttons, the boost offer, the low-energy dialog and the spin wheel. Each is closed
// at start.
void BuildRewardScreens(engine::Engine& engine);

} // namespace app
