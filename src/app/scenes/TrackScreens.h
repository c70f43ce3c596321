#pragma once

namespace engine {
class Engine;
} // namespace engine

namespace app {

// Builds the reward tracks in the scene: the daily energy calendar, the ad-watch jackpot and the
// special-prey track as dialogs, and their buttons on the play screen's heads-up display, in a column under
// the money counter, each with the badge its dialog shows while a reward waits. Injects and starts them.
void BuildTrackScreens(engine::Engine& engine);

} // namespace app
