#pragma once

#include "app/art/Palette.h"
#include "engine/art/PixelCanvas.h"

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

} // namespace UiArt

} // namespace app
