#pragma once

namespace engine {
class Engine;
}

namespace app {

// Builds, injected and active, the menu button beside the heads-up display's counters and the dialogs over
// everything: settings, rating, and the win, lose and setback dialogs.
void BuildSettingsScreens(engine::Engine& engine);

} // namespace app
