#include "app/art/SpriteLibrary.h"

#include "app/art/GameArt.h"
#include "engine/log/Log.h"

namespace app {

namespace {

const std::map<std::string, engine::Sprite>& SharedSprites() {
    static const std::map<std::string, engine::Sprite> sprites = [] {
        std::map<std::string, engine::Sprite> made;
        for (const NamedArt& art : DrawGameArt()) {
            engine::SpriteBorder border{
                static_cast<float>(art.slice.left), static_cast<float>(art.slice.bottom),
                static_cast<float>(art.slice.right), static_cast<float>(art.slice.top)};
            made[art.name] = engine::Sprite::FromSurface(art.canvas.ToSurface()).WithBorder(border);
        }
        return made;
    }();
    return sprites;
}

} // namespace

SpriteLibrary::SpriteLibrary() : sprites(&SharedSprites()) {}

const engine::Sprite& SpriteLibrary::Get(const std::string& name) const {
    static const engine::Sprite empty;
    auto it = sprites->find(name);
    if (it != sprites->end())
        return it->second;
    engine::Log::Error("[SpriteLibrary]: no picture named \"{}\"", name);
    return empty;
}

} // namespace app
