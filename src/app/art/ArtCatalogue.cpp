/*
 * Appends pictures to the list, each stamped with the drawing mode in force at that call, so the
 * order of calls matters.
 */
#include "app/art/ArtCatalogue.h"

#include <cassert>

namespace app {

void ArtCatalogue::Add(std::string name, std::function<engine::PixelCanvas(engine::FontCache&)> draw) {
    assert(draw && "ArtCatalogue::Add needs a function that draws the picture");
    // A picture drawn on demand is stored as not kept even while the kept flag is still true.
    pictures.push_back({std::move(name),
                        [draw = std::move(draw)](engine::FontCache& fonts) {
                            return SlicedCanvas{draw(fonts), {}};
                        },
                        inAdvance, inAdvance && kept});
}

void ArtCatalogue::AddSliced(std::string name, std::function<SlicedCanvas(engine::FontCache&)> draw) {
    assert(draw && "ArtCatalogue::AddSliced needs a function that draws the picture");
    pictures.push_back({std::move(name), std::move(draw), inAdvance, inAdvance && kept});
}

} // namespace app
