/*
 * Renders one label without a window and judges it by the pixels of the frame. A LabelScene builds
 * the label, a test changes its properties and takes a frame, then counts pixels of a colour or
 * measures the box of lit ones. RenderedText and RenderedSize are read after a frame, since that
 * is when a changed property takes effect. Thresholds leave room for glyph shapes and soft edges,
 * so few checks ask for exact values.
 */
#include "RenderFixture.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>

using namespace engine;
using namespace enginetest;

namespace {

// 0.4 window pixels per canvas pixel; the label's 800 x 200 canvas pixels are window pixels 56..376 x
// 344..424.
struct LabelScene {
    HeadlessRender scene{432, 768};
    // Must stay below scene: members are initialised in declaration order, and MakeLabel already
    // uses the scene.
    TextLabel& label = MakeLabel();

    TextLabel& MakeLabel() {
        auto& made = scene.MakeElement(scene.MakeCanvas(), {0, 0}, {800, 200}).AddComponent<TextLabel>();
        made.text = "Coin Merge";
        made.fontSize = 80;
        return made;
    }
};

// The label is centred on (216, 384) in the frame and reaches 800 x 0.4 / 2 = 160 pixels to each
// side and 200 x 0.4 / 2 = 40 up and down.
constexpr int rectLeft = 56, rectRight = 376, rectTop = 344, rectBottom = 424;

// One bright channel is enough, so coloured text counts as well as white. Faint edge pixels and a
// dark background do not.
bool Lit(SDL_Color color) {
    return color.r > 100 || color.g > 100 || color.b > 100;
}

// The box of lit pixels of a frame: left, top, right, bottom (inclusive), or all -1.
SDL_Rect LitBounds(const SDL_Surface& frame) {
    // The box starts inside out, so the first lit pixel sets all four edges.
    int x0 = frame.w, y0 = frame.h, x1 = -1, y1 = -1;
    for (int y = 0; y < frame.h; ++y)
        for (int x = 0; x < frame.w; ++x)
            if (Lit(PixelAt(frame, x, y))) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    // An x1 still at -1 means that no pixel was lit. The w and h fields carry the right and bottom
    // edges, which is why callers take the centre as (x + w) / 2.
    return x1 < 0 ? SDL_Rect{-1, -1, -1, -1} : SDL_Rect{x0, y0, x1, y1};
}

} // namespace

TEST(TextLabel, DrawsItsTextInsideItsRectangle) {
    LabelScene text;
    SurfacePtr frame = text.scene.Frame();
    int inside = CountPixels(*frame, rectLeft, rectTop, rectRight, rectBottom, Lit);
    EXPECT_GT(inside, 300);
    SDL_Rect bounds = LitBounds(*frame);
    EXPECT_GE(bounds.x, rectLeft);
    EXPECT_GE(bounds.y, rectTop);
    EXPECT_LE(bounds.w, rectRight);
    EXPECT_LE(bounds.h, rectBottom);
    // Centred both ways.
    EXPECT_NEAR((bounds.x + bounds.w) / 2.0, 216.0, 4.0);
    EXPECT_NEAR((bounds.y + bounds.h) / 2.0, 384.0, 8.0);
}

TEST(TextLabel, KeepsItsRenderedTextUntilTheTextOrAPropertyChanges) {
    LabelScene text;
    text.scene.Frame();
    // Holding the old sheet keeps its address in use, so a newly rendered one cannot get the same
    // pointer and pass for it in the comparisons below.
    std::shared_ptr<const SpriteSheet> first = text.label.RenderedText();
    ASSERT_TRUE(first);

    text.scene.Frame();
    EXPECT_EQ(text.label.RenderedText(), first) << "nothing changed";
    text.label.color = Color::White().WithAlpha(0.5f);
    text.label.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    text.scene.Frame();
    EXPECT_EQ(text.label.RenderedText(), first)
        << "the colour's alpha and the label's own scale only change how it is drawn";
    // The alpha stays at 0.5, so only the change of hue can be what causes a new rendering.
    text.label.color = Color{1, 0, 0, 0.5f};
    text.scene.Frame();
    EXPECT_NE(text.label.RenderedText(), first) << "the text is rendered in its colour";

    text.label.text = "Coins";
    text.scene.Frame();
    std::shared_ptr<const SpriteSheet> second = text.label.RenderedText();
    EXPECT_NE(second, first);
    text.label.fontFace = FontFace::Bold;
    text.scene.Frame();
    EXPECT_NE(text.label.RenderedText(), second);
}

TEST(TextLabel, TintsTheTextWithItsColour) {
    LabelScene text;
    text.label.color = Color{1, 0, 0, 1};
    SurfacePtr frame = text.scene.Frame();
    EXPECT_GT(CountPixels(*frame, 0, 0, 432, 768, [](SDL_Color c) { return c.r > 200 && c.g < 30; }), 300);
    // White or untinted glyphs would show up here through their green channel.
    EXPECT_EQ(CountPixels(*frame, 0, 0, 432, 768, [](SDL_Color c) { return c.g > 100; }), 0);
}

TEST(TextLabel, BestFitShrinksTheTextIntoTheRectangle) {
    LabelScene text;
    text.label.text = "A sentence far too long for one line of this label";
    text.label.fontSize = 120;
    SurfacePtr overflowing = text.scene.Frame();
    // Centred text spills over both sides, so checking the left one is enough.
    EXPECT_LT(LitBounds(*overflowing).x, rectLeft) << "without best fit the text runs over";

    text.label.bestFit = true;
    SurfacePtr fitted = text.scene.Frame();
    SDL_Rect bounds = LitBounds(*fitted);
    EXPECT_GE(bounds.x, rectLeft);
    EXPECT_LE(bounds.w, rectRight);
    // RenderedSize is in canvas pixels, so it is compared with the label's 800 and not with the
    // 320 window pixels this covers.
    EXPECT_LE(text.label.RenderedSize().x, 800.0f);
    // The lower bound catches a fit that shrinks the text much further than the width demands.
    EXPECT_GT(text.label.RenderedSize().x, 600.0f) << "as large as fits";
}

TEST(TextLabel, WrapsAtTheRectangleWidth) {
    LabelScene text;
    text.label.text = "Merge coins into bigger coins";
    text.label.fontSize = 60;
    text.scene.Frame();
    Vector2 oneLine = text.label.RenderedSize();
    // Makes sure the text is too wide for one line, as wrapping would otherwise have nothing to
    // do.
    EXPECT_GT(oneLine.x, 800.0f);

    text.label.wrap = true;
    text.scene.Frame();
    Vector2 wrapped = text.label.RenderedSize();
    EXPECT_LE(wrapped.x, 800.0f);
    // A second line must add height. The factor stays below 2 to allow for line spacing.
    EXPECT_GT(wrapped.y, oneLine.y * 1.5f);
}

TEST(TextLabel, AlignsTheTextToTheChosenEdges) {
    struct {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
    } cases[] = {{HorizontalAlignment::Left, VerticalAlignment::Top},
                 {HorizontalAlignment::Right, VerticalAlignment::Bottom}};
    for (const auto& alignment : cases) {
        // A fresh scene for each case, so no alignment carries over from the one before.
        LabelScene text;
        text.label.text = "Coin";
        text.label.horizontalAlignment = alignment.horizontal;
        text.label.verticalAlignment = alignment.vertical;
        SDL_Rect bounds = LitBounds(*text.scene.Frame());
        if (alignment.horizontal == HorizontalAlignment::Left)
            EXPECT_NEAR(bounds.x, rectLeft, 4);
        else
            EXPECT_NEAR(bounds.w, rectRight, 4);
        // The vertical tolerance is wider because a line's height includes space that the glyphs
        // of this word do not fill.
        if (alignment.vertical == VerticalAlignment::Top)
            EXPECT_NEAR(bounds.y, rectTop, 10);
        else
            EXPECT_NEAR(bounds.h, rectBottom, 10);
    }
}

TEST(TextLabel, DrawsItsOutlineAndShadowInTheirColours) {
    LabelScene text;
    auto isRed = [](SDL_Color c) { return c.r > 200 && c.g < 60 && c.b < 60; };
    auto isBlue = [](SDL_Color c) { return c.b > 200 && c.r < 60 && c.g < 60; };
    SurfacePtr plain = text.scene.Frame();
    // The plain frame holds no red, so the red counted later must come from the outline.
    EXPECT_EQ(CountPixels(*plain, 0, 0, 432, 768, isRed), 0);

    text.label.outline = TextOutline{Color{1, 0, 0, 1}, 4.0f};
    text.label.shadow = TextShadow{Color{0, 0, 1, 1}, {12.0f, -12.0f}};
    SurfacePtr decorated = text.scene.Frame();
    EXPECT_GT(CountPixels(*decorated, 0, 0, 432, 768, isRed), 50);
    EXPECT_GT(CountPixels(*decorated, 0, 0, 432, 768, isBlue), 50);
}

// The text and its outline are rendered in their colours: what they draw must be what a white text tinted
// with those colours drew, covered pixels in the text's colour, the outline's blended at its alpha, both
// faded by the label's alpha, and the same with a shadow sharing the outline's pixels.
TEST(TextLabel, DrawsTheColoursItIsRenderedInAsATintedWhiteTextWould) {
    const Color back{0.2f, 0.4f, 0.2f, 1.0f};
    const Color ink{0.9f, 0.3f, 0.1f, 1.0f};
    const Color ring{0.1f, 0.5f, 0.9f, 0.5f};
    struct {
        const char* name;
        float alpha;
        bool shadowed;
    } cases[] = {{"opaque", 1.0f, false}, {"fading", 0.5f, false}, {"with a shadow", 1.0f, true}};
    for (const auto& label : cases) {
        SCOPED_TRACE(label.name);
        LabelScene text;
        // Fills the frame behind the label with a known colour. Half-transparent pixels can then
        // be checked against a blend worked out by hand.
        text.scene.MakeElement(text.scene.MakeCanvas(-1), {0, 0}, {1080, 1920}).AddComponent<Image>().color =
            back;
        text.label.color = ink.WithAlpha(label.alpha);
        text.label.outline = TextOutline{ring, 10.0f};
        // The offset is nearly twice the label's font size of 80, so the shadow falls clear of the
        // text and leaves the two expected colours unmixed.
        if (label.shadowed)
            text.label.shadow = TextShadow{Color::Black(), {0.0f, -150.0f}};
        SurfacePtr frame = text.scene.Frame();
        // The text lies over its outline, which is the glyphs grown.
        const Color ringed = Color::Lerp(back, ring, ring.a * label.alpha);
        // The ink is blended over the ringed colour and not over the bare background. When fading,
        // its red is halfway between 0.175 and 0.9, about 0.54.
        const SDL_Color inked = ToSdlColor(Color::Lerp(ringed, ink, label.alpha));
        EXPECT_GT(CountPixels(*frame, rectLeft, rectTop, rectRight, rectBottom,
                              [&](SDL_Color c) { return Near(c, inked); }),
                  150);
        EXPECT_GT(CountPixels(*frame, rectLeft, rectTop, rectRight, rectBottom,
                              [&](SDL_Color c) { return Near(c, ToSdlColor(ringed)); }),
                  100);
    }
}
