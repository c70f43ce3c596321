#pragma once

#include "app/art/UiArt.h"
#include "engine/art/PixelCanvas.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class FontCache;
}

namespace app {

// One picture of the art set: the name the game finds it by and how to draw it. `draw` may run on any
// thread, with that thread's own fonts, so it must use nothing but its argument and constant data.
struct ArtPicture {
    std::string name;
    std::function<SlicedCanvas(engine::FontCache&)> draw;
    bool inAdvance = true; // drawn from start-up on; false: only when first asked for
    bool kept = true;      // drawn in advance, held by the set for good; false: once first used, while used
};

// The list of pictures of the art set, in the order they are drawn: the first screen's first. Adding a
// picture is one line: `catalogue.Add("Name", [](engine::FontCache& fonts) { return MyArt::Draw(fonts); });`
class ArtCatalogue {
public:
    // A picture drawn at its use size.
    void Add(std::string name, std::function<engine::PixelCanvas(engine::FontCache&)> draw);
    // A picture stretched by the interface, with the borders to keep.
    void AddSliced(std::string name, std::function<SlicedCanvas(engine::FontCache&)> draw);
    // The pictures added from now on are drawn only when first asked for (large ones that a run may never
    // show, such as later chapters' scenery); the ones before are drawn from start-up on.
    void DrawTheRestWhenFirstNeeded() { inAdvance = false; }
    // The pictures drawn in advance that are added from now on, until this is called with false, are held
    // by the set only until first asked for, then only while something uses them: freed then, and drawn
    // again when asked for next (large ones a run shows for a while only, such as the first chapter's
    // scenery). Pictures drawn when first needed are always held so.
    void HoldOnlyWhileUsed(bool onlyWhileUsed) { kept = !onlyWhileUsed; }

    const std::vector<ArtPicture>& Pictures() const { return pictures; }

private:
    std::vector<ArtPicture> pictures;
    bool inAdvance = true;
    bool kept = true;
};

} // namespace app
