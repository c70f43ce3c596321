#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <string>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class TextLabel;
class Transform;
class World;
} // namespace engine

namespace app {

// A root object with a canvas over the 1080 x 1920 reference area; inactive, so that its components wake
// only once the scene has injected them.
engine::Canvas& AddCanvas(engine::World& world, const std::string& name);

// An empty UI rectangle under `parent`: anchored between `anchorMin` and `anchorMax` (fractions of the
// parent), placed at `position` from the anchors with `size` (canvas pixels).
engine::RectTransform& AddRect(engine::Transform& parent, const std::string& name, engine::Vector2 anchorMin,
                               engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size);

// A plain coloured image under `parent`: anchored between `anchorMin` and `anchorMax` (fractions of the
// parent), placed at `position` from the anchors with `size` (canvas pixels). It does not take the pointer.
engine::Image& AddPanel(engine::Transform& parent, const std::string& name, engine::Vector2 anchorMin,
                        engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size,
                        engine::Color color);

// A text under `parent`, centred at `position` from the parent's centre with `size` (canvas pixels), in the
// regular face at `fontSize` (canvas pixels). It does not take the pointer.
engine::TextLabel& AddText(engine::Transform& parent, const std::string& name, const std::string& text,
                           engine::Vector2 position, engine::Vector2 size, int fontSize);

// A picture under `parent`, centred at `position` from the parent's centre with `size` (canvas pixels); a
// sprite with borders is drawn nine-sliced. It does not take the pointer.
engine::Image& AddPicture(engine::Transform& parent, const std::string& name, const engine::Sprite& sprite,
                          engine::Vector2 position, engine::Vector2 size);

// A button drawn with `sprite` (nine-sliced) under `parent`, centred at `position` with `size` (canvas
// pixels), with a bold caption.
engine::Button& AddButton(engine::Transform& parent, const std::string& name, const engine::Sprite& sprite,
                          engine::Vector2 position, engine::Vector2 size, const std::string& caption);

} // namespace app
