#pragma once

#include "engine/render/Sprite.h"
#include "game/data/ISpriteSource.h"

#include <string>

namespace app {

class ArtSet;

// The art set as sprites by name, for the scenes and templates built in code. The pictures are drawn once per
// process and shared: they never change (those drawn on demand are drawn again after nothing used them).
// Drawing starts on worker threads with the first library made; a picture asked for is ready when Get
// returns.
class SpriteLibrary : public game::ISpriteSource {
public:
    SpriteLibrary();

    // The sprite of that name; an unknown name is logged and gives an empty sprite, which draws nothing.
    engine::Sprite Get(const std::string& name) const override;
    bool Contains(const std::string& name) const;

private:
    ArtSet* art;
};

} // namespace app
