#pragma once

#include "app/art/Palette.h"
#include "engine/art/PixelCanvas.h"

namespace engine {
class FontCache;
}

namespace app {

// Borders of a picture that keep their size when it is stretched (nine-slice), in canvas pixels;
// all zero: the picture stretches as a whole.
struct SliceInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A picture together with the borders to keep when the interface stretches it.
struct SlicedCanvas {
    engine::PixelCanvas canvas;
    SliceInsets slice;
};

// Panels, buttons and the progress bar of the interface, drawn to be stretched by their insets.
namespace UiArt {

// A rounded popup panel with a gold frame, a cream body and a red header band for the title.
SlicedCanvas DrawPanel();
// A rounded, glossy button with a bevel underneath.
SlicedCanvas DrawButton(const Glaze& glaze);
// The pill behind a counter of the heads-up display: a dark, glassy body in a gold rim.
SlicedCanvas DrawCounterPill();
// The empty groove of a progress bar, and the fill that goes inside it.
SlicedCanvas DrawProgressFrame();
SlicedCanvas DrawProgressFill();
// A red title ribbon with folded ends.
SlicedCanvas DrawRibbon();
// A cream row of a list with a thin gold rim.
SlicedCanvas DrawRow();
// A sliding switch: a grey track with the knob at the left, or a green one with the knob at the right.
engine::PixelCanvas DrawSwitch(bool on);
// A round red badge with an exclamation mark, for something that wants the player's attention.
engine::PixelCanvas DrawBadge(engine::FontCache& fonts);
// Soft golden rays around a bright centre, to set off a prize; `size` pixels square, at `opacity`.
engine::PixelCanvas DrawShine(float size = 512.0f, float opacity = 1.0f);

} // namespace UiArt

} // namespace app
