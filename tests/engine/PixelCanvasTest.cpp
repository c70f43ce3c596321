/*
 * Checks PixelCanvas by painting onto small canvases and reading pixels back. Each test builds its
 * own canvases, so the tests share no state and can run in any order, but within a test the order
 * of drawing calls matters because later calls work on the pixels already there. The expected
 * values rely on pixel (x, y) being sampled at its centre, (x + 0.5, y + 0.5), with y growing
 * downwards. Where coverage must be full or nothing many checks are exact, while blended and edge
 * values get a tolerance.
 */
#include "engine/art/PixelCanvas.h"
#include "engine/log/Log.h"
#include "engine/text/Font.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Rect;
using engine::Shape;
using engine::Vector2;

namespace {

// Alpha is compared as well as colour, so expecting Clear also fails on a transparent pixel that
// still carries colour. A failure is reported at these lines rather than at the caller's, and the
// test carries on.
void ExpectColourNear(Color actual, Color expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// Counts any alpha above zero, so faint edge pixels weigh as much as solid ones.
int CountVisiblePixels(const PixelCanvas& canvas) {
    int count = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            count += canvas.PixelAt(x, y).a > 0.0f ? 1 : 0;
    return count;
}

} // namespace

TEST(PixelCanvas, FilledCircleIsSolidInsideClearOutsideAndSoftOnItsEdge) {
    PixelCanvas canvas(40, 40);
    canvas.Fill(Shape::Circle({20, 20}, 10), Color::Hex(0xFF0000));
    ExpectColourNear(canvas.PixelAt(20, 20), {1, 0, 0, 1});
    ExpectColourNear(canvas.PixelAt(2, 2), Color::Clear());
    ExpectColourNear(canvas.PixelAt(20, 35), Color::Clear());
    // A pixel the outline passes through is partly covered, not stepped.
    EXPECT_NEAR(canvas.PixelAt(29, 20).a, 1.0f, 0.02f); // centre half a pixel inside the outline
    EXPECT_NEAR(canvas.PixelAt(30, 20).a, 0.0f, 0.02f); // centre half a pixel outside
    PixelCanvas offCentre(40, 40);
    offCentre.Fill(Shape::Circle({20, 20.5f}, 10), Color::White());
    // The centre (20.5, 30.5) lies about 10.01 from (20, 20.5), almost exactly on the outline of
    // radius 10, so about half the pixel is covered.
    EXPECT_NEAR(offCentre.PixelAt(20, 30).a, 0.5f, 0.02f);
}

TEST(PixelCanvas, RingPaintsOnlyTheBandAroundTheOutline) {
    PixelCanvas canvas(40, 40);
    // The width is centred on the outline: radius 12 and width 4 give a band from 10 to 14. Pixel
    // (31, 20) lies about 11.5 from the centre, inside it, and (37, 20) about 17.5, outside.
    canvas.Stroke(Shape::Circle({20, 20}, 12), 4, Color::White());
    EXPECT_NEAR(canvas.PixelAt(20, 20).a, 0.0f, 0.01f); // centre untouched
    EXPECT_NEAR(canvas.PixelAt(31, 20).a, 1.0f, 0.01f); // on the outline
    EXPECT_NEAR(canvas.PixelAt(37, 20).a, 0.0f, 0.01f); // beyond the band
}

TEST(PixelCanvas, SourceOverBlendsStraightColours) {
    struct Case {
        Color below;
        Color above;
        Color expected;
    };
    // The second case shows why the colour is divided by the resulting alpha. Alpha is 0.5 + 0.5 *
    // 0.5 = 0.75, red contributes 0.5 and blue 0.25, so the stored colour is 0.5 / 0.75 = 2/3 red
    // and 0.25 / 0.75 = 1/3 blue.
    const Case cases[] = {
        {{0, 0, 1, 1}, {1, 0, 0, 0.5f}, {0.5f, 0, 0.5f, 1}},                // half red over opaque blue
        {{0, 0, 1, 0.5f}, {1, 0, 0, 0.5f}, {2.0f / 3, 0, 1.0f / 3, 0.75f}}, // both half transparent
        {{0, 1, 0, 1}, {1, 1, 1, 0}, {0, 1, 0, 1}},                         // clear changes nothing
        {{0, 0, 0, 0}, {1, 1, 0, 0.25f}, {1, 1, 0, 0.25f}},                 // onto clear keeps the colour
    };
    for (const Case& c : cases) {
        PixelCanvas canvas(4, 4);
        // Radius 0 makes a plain rectangle over the whole canvas, so the pixel read below is fully
        // covered and shows blending alone.
        canvas.Fill(Shape::RoundedRect({0, 0, 4, 4}, 0), c.below);
        canvas.Fill(Shape::RoundedRect({0, 0, 4, 4}, 0), c.above);
        ExpectColourNear(canvas.PixelAt(1, 1), c.expected, 0.02f);
    }
}

TEST(PixelCanvas, CompositeDrawsAnotherCanvasAtItsOffsetWithOpacity) {
    PixelCanvas layer(4, 4);
    layer.Fill(Shape::RoundedRect({0, 0, 4, 4}, 0), Color::White());
    PixelCanvas canvas(10, 10);
    canvas.Fill(Shape::RoundedRect({0, 0, 10, 10}, 0), Color::Black());
    canvas.Composite(layer, {5, 5}, 0.5f);
    ExpectColourNear(canvas.PixelAt(6, 6), {0.5f, 0.5f, 0.5f, 1}, 0.02f);
    // The layer starts at (5, 5), so this is the nearest pixel diagonally outside it.
    ExpectColourNear(canvas.PixelAt(4, 4), Color::Black());
    // Parts falling off the canvas are dropped.
    canvas.Composite(layer, {8, -2});
    // At offset (8, -2) this pixel comes from (1, 3) of the layer, and without an opacity argument
    // it lands at full strength.
    ExpectColourNear(canvas.PixelAt(9, 1), Color::White());
}

TEST(PixelCanvas, RoundedRectLeavesItsCornersTransparent) {
    PixelCanvas canvas(100, 60);
    canvas.Fill(Shape::RoundedRect({0, 0, 100, 60}, 20), Color::White());
    EXPECT_EQ(canvas.PixelAt(0, 0).a, 0.0f);
    EXPECT_EQ(canvas.PixelAt(99, 59).a, 0.0f);
    EXPECT_EQ(canvas.PixelAt(50, 0).a, 1.0f);
    EXPECT_EQ(canvas.PixelAt(0, 30).a, 1.0f);
    PixelCanvas outline(100, 60);
    outline.Stroke(Shape::RoundedRect({4, 4, 92, 52}, 16), 4, Color::White());
    EXPECT_EQ(outline.PixelAt(50, 30).a, 0.0f);
    // The stroke straddles the edge at y = 4 and covers y from 2 to 6, so the row centred on 4.5
    // is well inside it.
    EXPECT_GT(outline.PixelAt(50, 4).a, 0.9f);
}

TEST(PixelCanvas, PolygonAndStarAreFilledWhateverTheWinding) {
    PixelCanvas clockwise(20, 20);
    clockwise.Fill(Shape::Polygon({{2, 2}, {18, 2}, {10, 18}}), Color::White());
    PixelCanvas counter(20, 20);
    counter.Fill(Shape::Polygon({{2, 2}, {10, 18}, {18, 2}}), Color::White());
    EXPECT_EQ(clockwise.PixelAt(10, 6).a, 1.0f);
    EXPECT_EQ(counter.PixelAt(10, 6).a, 1.0f);
    // On this row the left side of the triangle is at about x = 8.75, so the pixel is inside the
    // bounding box but outside the shape.
    EXPECT_EQ(counter.PixelAt(3, 15).a, 0.0f);

    PixelCanvas star(100, 100);
    star.Fill(Shape::Star({50, 50}, 5, 45, 20), Color::White());
    EXPECT_EQ(star.PixelAt(50, 50).a, 1.0f);
    EXPECT_GT(star.PixelAt(50, 8).a, 0.9f);  // the top tip
    // The notch reaches in to the inner radius, y = 70, so y = 90 is empty although it is within
    // the outer radius of 45.
    EXPECT_EQ(star.PixelAt(50, 90).a, 0.0f); // below is a notch between two tips
}

TEST(PixelCanvas, LinearGradientRunsBetweenItsEndsAndClampsBeyond) {
    PixelCanvas canvas(101, 3);
    canvas.Fill(Shape::RoundedRect({0, 0, 101, 3}, 0),
                Paint::Linear({10.5f, 0}, {90.5f, 0}, Color::Black(), Color::White()));
    EXPECT_NEAR(canvas.PixelAt(0, 1).r, 0.0f, 0.01f);
    // The centre is at x = 50.5, and (50.5 - 10.5) / 80 = 0.5, halfway along the gradient.
    EXPECT_NEAR(canvas.PixelAt(50, 1).r, 0.5f, 0.01f);
    EXPECT_NEAR(canvas.PixelAt(100, 1).r, 1.0f, 0.01f);
}

TEST(PixelCanvas, ClipToKeepsOnlyTheInsideOfTheShape) {
    PixelCanvas canvas(20, 20);
    canvas.Fill(Shape::RoundedRect({0, 0, 20, 20}, 0), Color::White());
    canvas.ClipTo(Shape::Circle({10, 10}, 5));
    EXPECT_EQ(canvas.PixelAt(10, 10).a, 1.0f);
    EXPECT_EQ(canvas.PixelAt(1, 1).a, 0.0f);
}

TEST(PixelCanvas, DropShadowLiesUnderTheShapeAndSpreadsSoftly) {
    PixelCanvas canvas(80, 80);
    canvas.Fill(Shape::Circle({36, 36}, 16), Color::White());
    // The call takes no shape: the shadow is cast by what the canvas already holds, so the fill
    // has to come first.
    canvas.DropShadow({6, 6}, 8, Color::Black().WithAlpha(0.8f));
    ExpectColourNear(canvas.PixelAt(36, 36), Color::White()); // the shape stays on top
    // This pixel is about 19 from the shifted centre (42, 42), beyond the radius of 16, so only
    // the softened rim of the shadow can reach it.
    Color belowRight = canvas.PixelAt(55, 55);
    EXPECT_GT(belowRight.a, 0.05f);
    EXPECT_LT(belowRight.a, 0.8f);
    EXPECT_LT(belowRight.r, 0.05f);
    EXPECT_EQ(canvas.PixelAt(2, 2).a, 0.0f);
}

TEST(PixelCanvas, SavesAPngThatSdlReadsBackWithStraightAlpha) {
    PixelCanvas canvas(8, 8);
    canvas.Fill(Shape::RoundedRect({0, 0, 8, 8}, 0), Color{1, 0.5f, 0, 0.5f});
    engine::SurfacePtr surface = canvas.ToSurface();
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_RGBA32);
    auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    // Red stays at 255 with alpha at half; premultiplied colours would give about 128 here.
    EXPECT_EQ(bytes[0], 255);
    EXPECT_NEAR(bytes[1], 128, 2);
    EXPECT_NEAR(bytes[3], 128, 1);
    auto path = std::filesystem::temp_directory_path() / "canvas-test.png";
    EXPECT_TRUE(canvas.SavePng(path));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
}

TEST(PixelCanvas, TextDrawsVisiblePixelsCentredOnItsPosition) {
    engine::FontCache fonts;
    const engine::Font& font = fonts.Get(engine::FontFace::Bold, 40);
    ASSERT_TRUE(font.Loaded());
    PixelCanvas canvas(120, 80);
    canvas.DrawText(font, "25", {60, 40}, Color::White());
    int visible = CountVisiblePixels(canvas);
    EXPECT_GT(visible, 100);
    // Ink is balanced around the position.
    int left = 0;
    int above = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            if (canvas.PixelAt(x, y).a > 0.5f) {
                left += x < 60 ? 1 : 0;
                above += y < 40 ? 1 : 0;
            }
    EXPECT_GT(left, 0);
    EXPECT_GT(above, 0);

    // The outline adds ink around the same glyphs, so more pixels must become visible.
    PixelCanvas outlined(120, 80);
    outlined.DrawText(font, "25", {60, 40}, Color::White(), engine::TextAlign::Center, {3, Color::Black()});
    EXPECT_GT(CountVisiblePixels(outlined), visible);
}

TEST(PixelCanvas, MissingFontIsLoggedAndItsTextSkipped) {
    // The capture has to exist before the font is requested, or the message would be missed.
    engine::LogCapture log;
    engine::FontCache fonts("/nonexistent/fonts");
    const engine::Font& font = fonts.Get(engine::FontFace::Regular, 20);
    EXPECT_FALSE(font.Loaded());
    EXPECT_TRUE(log.ContainsSubstring("/nonexistent/fonts/DejaVuSans.ttf"));
    PixelCanvas canvas(50, 50);
    canvas.DrawText(font, "1", {25, 25}, Color::White());
    EXPECT_EQ(CountVisiblePixels(canvas), 0);
    EXPECT_EQ(&fonts.Get(engine::FontFace::Regular, 20), &font); // opened once, not retried
}

// A part drawn on a layer of the canvas must come out as the same part drawn on a whole transparent copy:
// shapes, gradients, text, a clip, a blur and a shadow, in the middle and where the layer meets the edge.
TEST(PixelCanvas, APartDrawnOnALayerComesOutAsOnAWholeCanvasForAFractionOfIt) {
    engine::FontCache fonts;
    const engine::Font& font = fonts.Get(engine::FontFace::Bold, 24);
    ASSERT_TRUE(font.Loaded());
    struct Case {
        const char* name;
        Rect area;
    };
    // The second area starts at x = -10 and ends at y = 160, so it hangs over the left side and
    // touches the bottom of the 200 by 160 canvas.
    const Case cases[] = {{"in the middle", {70, 50, 60, 40}}, {"at the edge", {-10, 120, 60, 40}}};
    for (const Case& part : cases) {
        SCOPED_TRACE(part.name);
        // Uses canvas coordinates for both targets, so a layer must accept them unchanged. The
        // clip precedes the blur, which then softens the cut edge, and the shadow comes last so
        // that it follows the finished part.
        auto draw = [&](PixelCanvas& layer) {
            Shape body = Shape::RoundedRect(part.area, 8);
            layer.Fill(body, Paint::Linear(part.area.Min(), part.area.Max(), Color::Hex(0xE8946A),
                                           Color::Hex(0x62260F)));
            layer.Stroke(body, 3, Color::Hex(0x304050));
            layer.DrawText(font, "42", part.area.Center(), Color::White(), engine::TextAlign::Center,
                           {2, Color::Black()});
            layer.ClipTo(body.Grown(2));
            layer.Blur(1.5f);
            layer.DropShadow({0, 4}, 6, Color::Black().WithAlpha(0.5f));
        };
        // The translucent disc gives the composite both empty and partly covered pixels to blend
        // with.
        auto base = [] {
            PixelCanvas canvas(200, 160);
            canvas.Fill(Shape::Circle({100, 80}, 70), Color::Hex(0x88CCEE).WithAlpha(0.6f));
            return canvas;
        };
        PixelCanvas expected = base();
        PixelCanvas whole(expected.Width(), expected.Height());
        draw(whole);
        expected.Composite(whole);

        PixelCanvas actual = base();
        // The margin of 17 leaves room for what spreads beyond the area: stroke, text outline,
        // blur and the shifted, softened shadow. Too small a margin would cut these off and make
        // pixels differ.
        PixelCanvas layer = actual.Layer(part.area, 3 + 2 + 4 + 6 + 2);
        draw(layer);
        actual.Composite(layer);

        // With 17 added on every side a layer is 94 by 74, or 6956 pixels, under the limit of
        // 32000 / 3 = 10666.
        EXPECT_LT(layer.Width() * layer.Height(), actual.Width() * actual.Height() / 3);
        int differing = 0;
        for (int y = 0; y < actual.Height(); ++y)
            for (int x = 0; x < actual.Width(); ++x)
                differing += actual.PixelAt(x, y) == expected.PixelAt(x, y) ? 0 : 1;
        // Pixels are compared exactly, without tolerance, so even a rounding difference between
        // the two routes fails.
        EXPECT_EQ(differing, 0);
    }
}
