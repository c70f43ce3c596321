#pragma once

#include "app/art/UiArt.h"
#include "engine/art/PixelCanvas.h"

#include <string>

namespace engine {
class FontCache;
}

namespace app {

// The pictures of the chapters and of their upgrade items: each chapter's place of business as a framed
// picture, as a row card of the chapter list (open and closed), and one icon per upgrade item, all lit and
// outlined like the rest of the art set.
namespace ChapterArt {

inline constexpr int Chapters = 5;
inline constexpr int ItemsPerChapter = 4;
inline constexpr int PictureWidth = 880; // canvas pixels
inline constexpr int PictureHeight = 600;
inline constexpr int CardWidth = 1000; // canvas pixels; stretched in width only, by its insets
inline constexpr int CardHeight = 136;

// "Chapter0" ... "Chapter4".
std::string PictureName(int chapter);
// "ChapterCard0" ... and "ChapterCardClosed0" ...
std::string CardName(int chapter, bool closed);
// "Chapter0Item0" ... "Chapter4Item3".
std::string ItemIconName(int chapter, int item);

engine::PixelCanvas DrawPicture(int chapter, engine::FontCache& fonts);
// A cream card with the chapter's subject small in a frame at the left; closed, the card is grey and the
// picture lies under a veil.
SlicedCanvas DrawCard(int chapter, bool closed, engine::FontCache& fonts);
// IconArt::Size square.
engine::PixelCanvas DrawItemIcon(int chapter, int item, engine::FontCache& fonts);

} // namespace ChapterArt

} // namespace app
