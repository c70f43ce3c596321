#pragma once

#include "engine/anim/AnimationTargets.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class SpriteSheet;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// An outline drawn around every glyph; width in local units (canvas pixels), at least one screen pixel.
struct TextOutline {
    Color color = Color::Black();
    float width = 2.0f;
};

// A copy of the text drawn behind it; offset in local units (canvas pixels, y upward).
struct TextShadow {
    Color color{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 offset{2.0f, -2.0f};
};

// A UI text: UTF-8, one face at a pixel size (local units, canvas pixels), aligned in the rectangle,
// optionally wrapped at its width and shrunk to fit it. The text is rendered once into a sheet at the size
// the canvas shows on screen, in its colour (and the outline in the outline's), and kept until the text or a
// property that changes its pixels changes; the colour's alpha only fades it. Drawn untinted, the sheets take
// the software renderer's plain copy, several times cheaper than a tinted one.
class TextLabel : public Graphic, public ColorTarget {
public:
    std::string text;
    FontFace fontFace = FontFace::Regular;
    int fontSize = 36;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    // Break lines at the rectangle's width (explicit line feeds always break).
    bool wrap = false;
    // Shrink from fontSize down to at most minFontSize until the text fits the rectangle.
    bool bestFit = false;
    int minFontSize = 10;
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;

    void SetAnimatedColor(Color value) override { color = value; }
    void Draw(Renderer& renderer) override;

    // The rendered text as last drawn, or null; a new sheet after every rebuild. In the label's colour, or white
    // when a shadow without an outline shares it (tinted when drawn).
    const std::shared_ptr<const SpriteSheet>& RenderedText() const { return rendered; }
    // The size the rendered text takes, in local units.
    Vector2 RenderedSize() const { return renderedSize; }

private:
    // Everything that changes the rendered pixels.
    struct RenderKey {
        std::string text;
        FontFace face = FontFace::Regular;
        int fontSize = 0;
        HorizontalAlignment alignment = HorizontalAlignment::Center;
        bool wrap = false;
        bool bestFit = false;
        int minFontSize = 0;
        int boxWidth = 0;         // raster pixels of the rectangle, when wrapping or fitting
        int boxHeight = 0;        // raster pixels of the rectangle, when fitting
        int outlineWidth = 0;     // raster pixels
        float rasterScale = 0.0f; // raster pixels per local unit
        // What the text and the outline are rendered in, 8 bits a channel; white for a sheet the shadow
        // shares, which is tinted when drawn.
        Color textColor;
        Color outlineColor;

        bool operator==(const RenderKey&) const = default;
    };

    RenderKey MakeKey(const Renderer& renderer, Rect rect) const;
    void Rebuild(FontCache& fonts, const RenderKey& key);

    RenderKey renderedKey;
    std::shared_ptr<const SpriteSheet> rendered;
    std::shared_ptr<const SpriteSheet> renderedOutline; // the glyphs grown by the outline width on every side
    Vector2 renderedSize;
};

} // namespace engine
