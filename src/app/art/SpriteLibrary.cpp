/*
 * Hands out sprites by name from one ArtSet that the libraries of the process share, so making
 * another library costs no new drawing.
 */
#include "app/art/SpriteLibrary.h"

#include "app/art/ArtSet.h"
#include "app/art/GameArt.h"
#include "engine/log/Log.h"

namespace app {

namespace {

// The static is built by the first call, and once only even when threads race to it.
ArtSet& SharedArt() {
    static ArtSet art(GameArtCatalogue(), ArtSet::WorkersForThisMachine());
    return art;
}

} // namespace

SpriteLibrary::SpriteLibrary() : art(&SharedArt()) {}

engine::Sprite SpriteLibrary::Get(const std::string& name) const {
    if (std::optional<engine::Sprite> sprite = art->Find(name))
        return *std::move(sprite);
    engine::Log::Error("[SpriteLibrary]: no picture named \"{}\"", name);
    return {};
}

bool SpriteLibrary::Contains(const std::string& name) const {
    return art->Contains(name);
}

} // namespace app
