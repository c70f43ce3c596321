#pragma once

namespace engine {
class Engine;
}

namespace game {
class ChapterPopup;
}

namespace app {

// Builds the screens of the chapter progression in the main scene, injected and active: the chapter screen
// and the chapter list under the heads-up display (so that the money stays in view), and the item card and
// the slot dialog over everything. Returns the chapter screen.
game::ChapterPopup& BuildChapterScreens(engine::Engine& engine);

} // namespace app
