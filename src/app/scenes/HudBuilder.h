#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace app {

// Builds the heads-up display over the play field: the money counter in the top-left corner and the
// energy counter with its timer in the top-right one. Returns the HUD's root, inactive until the scene has
// injected it.
engine::GameObject& BuildHud(engine::World& world);

} // namespace app
