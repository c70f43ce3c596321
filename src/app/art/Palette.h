#pragma once

#include "engine/math/Color.h"

#include <array>

namespace app {

// Five tones of a polished metal, from the brightest glint to the deepest shade.
struct Metal {
    engine::Color shine;
    engine::Color light;
    engine::Color mid;
    engine::Color dark;
    engine::Color deep;
};

// The paper of one bank note: its tints and the ink of its printing.
struct NotePaper {
    engine::Color light;
    engine::Color mid;
    engine::Color dark;
    engine::Color ink;
};

// A glossy surface lit from above: the top and bottom of its face and the bevel beneath it.
struct Glaze {
    engine::Color top;
    engine::Color bottom;
    engine::Color bevel;
};

// The look of one chapter: its box and its background.
struct ChapterLook {
    Glaze box;
    engine::Color backgroundTop;
    engine::Color backgroundBottom;
    engine::Color backgroundGlow;
};

// Every colour of the game's art: a warm casino palette of gold, deep reds and jewel tones.
namespace Palette {

using engine::Color;

inline constexpr Metal Gold{Color::Hex(0xFFF7CF), Color::Hex(0xFFDF5E), Color::Hex(0xF2B127),
                            Color::Hex(0xC27A0E), Color::Hex(0x6E3F05)};
inline constexpr Metal Copper{Color::Hex(0xFFE0C2), Color::Hex(0xF2A066), Color::Hex(0xCF6E35),
                              Color::Hex(0x96461B), Color::Hex(0x55240C)};
inline constexpr Metal Silver{Color::Hex(0xFFFFFF), Color::Hex(0xEDF1F6), Color::Hex(0xBCC5D0),
                              Color::Hex(0x838E9C), Color::Hex(0x434B57)};

// Bank notes by value: two greens, two blues, two purples, then orange.
inline constexpr std::array<NotePaper, 7> Notes = {{
    {Color::Hex(0xCDEDB0), Color::Hex(0x86C96E), Color::Hex(0x3F8F3F), Color::Hex(0x1C4F22)},
    {Color::Hex(0xB4EBD3), Color::Hex(0x5DBE98), Color::Hex(0x25825F), Color::Hex(0x0F4A35)},
    {Color::Hex(0xC2E4FB), Color::Hex(0x71B9EC), Color::Hex(0x2E78BD), Color::Hex(0x12406E)},
    {Color::Hex(0xBCCBFA), Color::Hex(0x7891EA), Color::Hex(0x3A4FB3), Color::Hex(0x1A2466)},
    {Color::Hex(0xDDC9F6), Color::Hex(0xAA82DF), Color::Hex(0x6C45AC), Color::Hex(0x381C68)},
    {Color::Hex(0xF7C6E7), Color::Hex(0xDE7BC0), Color::Hex(0xA33A86), Color::Hex(0x5C1249)},
    {Color::Hex(0xFFDDA6), Color::Hex(0xFFAB4C), Color::Hex(0xDB6F17), Color::Hex(0x7C3504)},
}};

// Enamel faces of the special coins.
inline constexpr Glaze RoyalEnamel{Color::Hex(0xEE5A5A), Color::Hex(0x8C1424), Color::Hex(0x4E0812)};
inline constexpr Glaze GiftEnamel{Color::Hex(0xC58CFF), Color::Hex(0x5B2AA8), Color::Hex(0x2E1060)};
inline constexpr Glaze DoubleEnamel{Color::Hex(0x5FD8FF), Color::Hex(0x1560C4), Color::Hex(0x0A2E66)};

// The five chapters, in order.
inline constexpr std::array<ChapterLook, 5> Chapters = {{
    {{Color::Hex(0xE0A064), Color::Hex(0x9C5A28), Color::Hex(0x5A2E10)},
     Color::Hex(0x7A2434),
     Color::Hex(0x2A0A14),
     Color::Hex(0xFF9A5C)},
    {{Color::Hex(0x7ED6A0), Color::Hex(0x2F8A55), Color::Hex(0x154A2C)},
     Color::Hex(0x1A5E44),
     Color::Hex(0x06241A),
     Color::Hex(0x9BEFB0)},
    {{Color::Hex(0x92B8F2), Color::Hex(0x4068C0), Color::Hex(0x1F3878)},
     Color::Hex(0x213A7C),
     Color::Hex(0x08102E),
     Color::Hex(0x8CC4FF)},
    {{Color::Hex(0xD7A0EA), Color::Hex(0x8E4AAE), Color::Hex(0x4C2062)},
     Color::Hex(0x55226C),
     Color::Hex(0x1A0726),
     Color::Hex(0xE39BFF)},
    {{Color::Hex(0xFFD680), Color::Hex(0xCF8F26), Color::Hex(0x7A4C0C)},
     Color::Hex(0x7A4A14),
     Color::Hex(0x241305),
     Color::Hex(0xFFD36B)},
}};

// Buttons.
inline constexpr Glaze ButtonGreen{Color::Hex(0x8BE05A), Color::Hex(0x3E9F2C), Color::Hex(0x22641A)};
inline constexpr Glaze ButtonBlue{Color::Hex(0x66C6FF), Color::Hex(0x2C78DA), Color::Hex(0x1A4691)};
inline constexpr Glaze ButtonOrange{Color::Hex(0xFFC94A), Color::Hex(0xF0861A), Color::Hex(0xA14E08)};
inline constexpr Glaze ButtonGrey{Color::Hex(0xD0D0D0), Color::Hex(0x9C9C9C), Color::Hex(0x626262)};
inline constexpr Glaze CloseRed{Color::Hex(0xFF7A6A), Color::Hex(0xD62F2F), Color::Hex(0x7E1414)};
inline constexpr Glaze AdPurple{Color::Hex(0xB98CFF), Color::Hex(0x6A3BD0), Color::Hex(0x36188A)};

// Panels and bars.
inline constexpr Color PanelTop = Color::Hex(0xFFF6E0);
inline constexpr Color PanelBottom = Color::Hex(0xF3D6A2);
inline constexpr Glaze HeaderRed{Color::Hex(0xE65446), Color::Hex(0x9E1E2C), Color::Hex(0x5E0C18)};
inline constexpr Color TrackTop = Color::Hex(0x3A1A0C);
inline constexpr Color TrackBottom = Color::Hex(0x5E3418);
inline constexpr Color PillTop = Color::Hex(0x3A1E10);
inline constexpr Color PillBottom = Color::Hex(0x1E0C05);
inline constexpr Glaze BarFill{Color::Hex(0xFFE574), Color::Hex(0xF29B16), Color::Hex(0xB25C06)};

// Text on art and shadows.
inline constexpr Color Cream = Color::Hex(0xFFF8E6);
inline constexpr Color InkBrown = Color::Hex(0x3E1E06);
inline constexpr Color Shadow = Color::Hex(0x1A0A02);

// White light at a strength, for sheens, rims and highlights.
constexpr Color Sheen(float alpha) {
    return Color::White().WithAlpha(alpha);
}

// Effects.
inline constexpr Color Danger = Color::Hex(0xFF3A3A);
inline constexpr Color DangerGlow = Color::Hex(0xFF8A7A);
inline constexpr Color EnergyYellow = Color::Hex(0xFFE53D);
inline constexpr Color EnergyOrange = Color::Hex(0xFF9A1A);
inline constexpr Color SparkCyan = Color::Hex(0x8CF6FF);
inline constexpr Color Flash = Color::Hex(0xFFFBE8);

// Combo badges from the first to the seventh, ever hotter.
inline constexpr std::array<Glaze, 7> Combos = {{
    {Color::Hex(0xFFF08A), Color::Hex(0xF7C21E), Color::Hex(0x9A6A04)},
    {Color::Hex(0xFFD166), Color::Hex(0xF59A12), Color::Hex(0x9A5204)},
    {Color::Hex(0xFFB35C), Color::Hex(0xF06A14), Color::Hex(0x8E3206)},
    {Color::Hex(0xFF8F6B), Color::Hex(0xE8382A), Color::Hex(0x84100E)},
    {Color::Hex(0xFF86B0), Color::Hex(0xDE2A6E), Color::Hex(0x7C0C38)},
    {Color::Hex(0xE58CFF), Color::Hex(0xA52ED8), Color::Hex(0x560C7C)},
    {Color::Hex(0x9CE8FF), Color::Hex(0x3A7CFF), Color::Hex(0x1A1C8C)},
}};

} // namespace Palette

} // namespace app
