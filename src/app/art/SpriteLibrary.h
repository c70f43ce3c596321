#pragma once

#include "engine/render/Sprite.h"
#include "game/data/ISpriteSource.h"

#include <map>
#include <string>

namespace app {

// The art set as sprites by name, for the scenes and templates built in code. The pictures are drawn once per
// process and shared: they never change, and drawing them takes most of a second.
class SpriteLibrary : public game::ISpriteSource {
public:
    SpriteLibrary();

    // The sprite of that name; an unknown name is logged and gives an empty sprite, which draws nothing.
    const engine::Sprite& Get(const std::string& name) const override;
    bool Contains(const std::string& name) const { return sprites->count(name) > 0; }

private:
    const std::map<std::string, engine::Sprite>* sprites;
};

} // namespace app
