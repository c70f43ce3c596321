#pragma once

namespace engine {
class Engine;
}

namespace app {

// Builds, injected and active, the safe-pick bonus game's dialog over the play field: six safes in two
// rows, a hint, and the collect and collect-all buttons under them. Closed at start; with --autoplay the
// built-in test player's part at the dialog too.
void BuildSafePickGame(engine::Engine& engine);

} // namespace app
