/*
 * Fits a label to a button by shrinking the font for the widest word, down to a floor, and then
 * cutting the text with ImGui's word wrap. The lines are views into the caller's label, which must
 * outlive them.
 */
#include "sdk/demo/ButtonLabel.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

namespace sdk {

namespace {

float WidestWord(const ImFont& font, std::string_view label, float size) {
    float widest = 0.0f;
    std::size_t start = 0;
    while (start < label.size()) {
        std::size_t end = label.find(' ', start);
        if (end == std::string_view::npos)
            end = label.size();
        const char* first = label.data() + start;
        widest = std::max(widest, font.CalcTextSizeA(size, FLT_MAX, 0.0f, first, label.data() + end).x);
        start = end + 1;
    }
    return widest;
}

} // namespace

ButtonLabel ButtonLabel::Fit(const ImFont& font, std::string_view label, float width, float preferredSize) {
    ButtonLabel fitted;
    fitted.fontSize = preferredSize;
    const float widest = WidestWord(font, label, preferredSize);
    // With size 40, a widest word of 140 and a width of 100 this gives 40 * 100 / 140 * 0.98 = 28.
    if (widest > width)
        // a little under the exact ratio, so that rounding never pushes the word over the edge
        fitted.fontSize = std::max(smallestSize, preferredSize * width / widest * 0.98f);

    const float scale = fitted.fontSize / font.FontSize;
    const char* text = label.data();
    const char* end = text + label.size();
    while (text < end) {
        const char* lineEnd = font.CalcWordWrapPositionA(scale, text, end, width);
        // Each pass must consume something, or the loop would not end.
        if (lineEnd == text)
            ++lineEnd; // a character wider than the button
        // Trailing spaces are cut, as they would shift a centred line.
        const char* last = lineEnd;
        while (last > text && last[-1] == ' ')
            --last;
        fitted.lines.emplace_back(text, static_cast<std::size_t>(last - text));
        text = lineEnd;
        while (text < end && *text == ' ')
            ++text;
    }
    return fitted;
}

} // namespace sdk
