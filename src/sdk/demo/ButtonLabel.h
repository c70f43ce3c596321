#pragma once

#include <string_view>
#include <vector>

struct ImFont;

namespace sdk {

// A button's label in lines that break only between words: the text is drawn at `preferredSize`, or smaller
// when its longest word would not fit the button's width (never below `smallestSize`).
struct ButtonLabel {
    static constexpr float smallestSize = 12.0f; // pixels

    float fontSize = 0.0f;
    std::vector<std::string_view> lines;

    // `label` laid out in `font` for a button whose text may be `width` pixels wide.
    static ButtonLabel Fit(const ImFont& font, std::string_view label, float width, float preferredSize);
};

} // namespace sdk
