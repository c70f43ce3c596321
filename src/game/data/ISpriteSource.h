#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace game {

// The pictures of the art set by name, for data assets that name their sprites (the chapter table). The
// program binds its art set as this in the project-wide container.
class ISpriteSource {
public:
    virtual ~ISpriteSource() = default;
    // The sprite of that name; an unknown name is logged and gives an empty sprite, which draws nothing.
    virtual engine::Sprite Get(const std::string& name) const = 0;
};

} // namespace game
