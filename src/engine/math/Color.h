/*
 * Holds colours as four floats, with constant-expression helpers to tint, blend and build them.
 * Nothing here clamps, so results can leave the 0 to 1 range.
 */
#pragma once

#include <cstdint>

namespace engine {

// Linear RGBA colour, each channel from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // `t` is not limited: 0 gives `from`, 1 gives `to`, and 1.5 runs past `to`.
    static constexpr Color Lerp(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    // 0xRRGGBB or 0xRRGGBBAA when `withAlpha`
    static constexpr Color Hex(std::uint32_t value, bool withAlpha = false) {
        // Both forms end up as 0xRRGGBBAA: 0xFF8000 becomes 0xFF8000FF, which decodes to r 1, g
        // 128/255 (about 0.5), b 0, a 1.
        if (!withAlpha)
            value = (value << 8) | 0xFFu;
        return {((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f,
                ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

} // namespace engine
