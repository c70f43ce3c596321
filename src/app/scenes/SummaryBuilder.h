#pragma once

namespace engine {
class World;
}

namespace game {
class FinGamePopup;
}

namespace app {

// Builds the income summary: a dialog over a dimmed screen with the chapter's title and picture, the
// round's income, bonus and total, and the double and collect buttons. Closed at start.
game::FinGamePopup& BuildIncomeSummary(engine::World& world);

} // namespace app
