/*
 * Paints the parts that several pictures share: coins and coin stacks, sheens and glints, outlined
 * text and small symbols. The functions keep no state: each paints onto the caller's canvas from
 * back to front, so a later fill covers an earlier one and the order of steps is part of the look.
 * Measures are fractions of the given size or radius, and many line widths have a lower limit so
 * that outlines survive in small pictures. Symbols are laid out in a unit square that At and
 * Outline scale to canvas pixels. Work that needs its own clipping or shadow goes onto a separate
 * canvas first and is composited afterwards.
 */
#include "app/art/Brushes.h"

#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace app {

using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Shape;
using engine::Vector2;

namespace {

// A point of a symbol laid out in a unit square around the centre.
Vector2 At(Vector2 centre, float size, float x, float y) {
    // The y axis grows downwards, so negative y is the upper half: with centre (100, 100) and size
    // 40, the unit point (0.5, -0.5) lands on (120, 80).
    return {centre.x + x * size, centre.y + y * size};
}

// Scales the corners in the order given, which is the order Shape::Polygon then joins them in, so
// the points must follow the edge of the figure.
std::vector<Vector2> Outline(Vector2 centre, float size, std::initializer_list<Vector2> unitPoints) {
    std::vector<Vector2> points;
    for (Vector2 p : unitPoints)
        points.push_back(At(centre, size, p.x, p.y));
    return points;
}

} // namespace

// Builds the relief from discs of 1, 0.93, 0.79 and 0.74 radii, largest first. Each covers all but
// a thin ring of the one before, so the rings left showing read as edge, rim and step around the
// face.
void Brushes::CoinBody(PixelCanvas& canvas, Vector2 centre, float radius, const Metal& metal) {
    // Both corners lie about 1.06 radii from the centre on the diagonal, just outside the coin, so
    // one gradient line serves the rim and the step without running out before their edges.
    Vector2 litCorner = centre + Vector2{-radius, -radius} * 0.75f;
    Vector2 shadeCorner = centre + Vector2{radius, radius} * 0.75f;
    // The edge of the coin.
    canvas.Fill(
        Shape::Circle(centre, radius),
        Paint::Linear({centre.x, centre.y - radius}, {centre.x, centre.y + radius}, metal.mid, metal.deep));
    // The raised rim, lit from the top left.
    canvas.Fill(
        Shape::Circle(centre, radius * 0.93f),
        Paint::Linear(litCorner, shadeCorner,
                      {{0.0f, metal.shine}, {0.3f, metal.light}, {0.65f, metal.mid}, {1.0f, metal.dark}}));
    // The step down into the face, shaded the other way.
    canvas.Fill(
        Shape::Circle(centre, radius * 0.79f),
        Paint::Linear(litCorner, shadeCorner, {{0.0f, metal.dark}, {0.5f, metal.mid}, {1.0f, metal.light}}));
    canvas.Fill(Shape::Circle(centre, radius * 0.74f),
                Paint::Radial(centre + Vector2{-radius * 0.3f, -radius * 0.35f}, radius * 1.25f,
                              {{0.0f, metal.light}, {0.55f, metal.mid}, {1.0f, metal.dark}}));
    // Beads around the rim.
    int beads = std::clamp(static_cast<int>(radius * 0.55f), 18, 48);
    // Below a radius of about 39 pixels the lower limit applies, which keeps the beads of small
    // coins visible.
    float beadRadius = std::max(radius * 0.028f, 1.1f);
    // The count follows the radius within its limits: radius 30 gives 16, raised to 18, and radius
    // 100 gives 55, cut to 48.
    for (int i = 0; i < beads; ++i) {
        float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(beads);
        // 0.86 is midway between the step at 0.79 and the rim's edge at 0.93, so the beads run
        // along the middle of the rim.
        Vector2 at = centre + Vector2{std::cos(angle), std::sin(angle)} * (radius * 0.86f);
        canvas.Fill(Shape::Circle(at, beadRadius), metal.shine.WithAlpha(0.75f));
    }
    // Drawn on the border between step and face to sharpen the change of shade there.
    canvas.Stroke(Shape::Circle(centre, radius * 0.745f), std::max(radius * 0.02f, 1.0f),
                  metal.deep.WithAlpha(0.5f));
    canvas.Stroke(Shape::Circle(centre, radius - 1.0f), 2.0f, metal.deep);
}

void Brushes::EnamelFace(PixelCanvas& canvas, Vector2 centre, float radius, const Glaze& enamel,
                         const Metal& trim) {
    Shape face = Shape::Circle(centre, radius);
    canvas.Fill(face, Paint::Radial(centre + Vector2{-radius * 0.35f, -radius * 0.45f}, radius * 1.7f,
                                    {{0.0f, enamel.top}, {0.6f, enamel.bottom}, {1.0f, enamel.bevel}}));
    canvas.InnerRim(face, radius * 0.22f, enamel.bevel.WithAlpha(0.7f));
    canvas.Stroke(face, std::max(radius * 0.06f, 1.5f),
                  Paint::Linear(centre - Vector2{radius, radius}, centre + Vector2{radius, radius},
                                trim.shine, trim.dark));
}

// Works from the lowest coin upwards, so each coin hides the back of the one below. `bottom` is
// the middle of the lowest coin's edge, and its face lies `edge` pixels higher. A count of zero or
// less draws nothing.
void Brushes::CoinStack(PixelCanvas& canvas, Vector2 bottom, float halfWidth, int count, float step,
                        const Metal& metal) {
    // Half the height of a coin's side. With a step of 13 it is 8, so sides are 16 pixels high and
    // neighbours overlap by 3, leaving no gap in the stack.
    const float edge = step * 8.0f / 13.0f;
    for (int i = 0; i < count; ++i) {
        float y = bottom.y - static_cast<float>(i) * step;
        engine::Rect side{bottom.x - halfWidth, y - edge, 2.0f * halfWidth, 2.0f * edge};
        Shape slice = Shape::RoundedRect(side, edge);
        canvas.Fill(slice, Paint::Linear({side.x, 0}, {side.x + side.width, 0},
                                         {{0.0f, metal.dark}, {0.3f, metal.light}, {1.0f, metal.dark}}));
        canvas.Stroke(slice, std::max(step * 0.19f, 1.2f), metal.deep);
        Shape top = Shape::Ellipse({bottom.x, y - edge}, {halfWidth - 1.0f, step * 9.0f / 13.0f});
        canvas.Fill(
            top, Paint::Linear({side.x, y - 2.0f * edge}, {side.x + side.width, y}, metal.shine, metal.mid));
        canvas.Stroke(top, std::max(step * 0.15f, 1.0f), metal.deep.WithAlpha(0.8f));
    }
}

// The ellipse may reach beyond `within`. It is painted on a layer because ClipTo on the canvas
// itself would cut away the picture already there.
void Brushes::Gloss(PixelCanvas& canvas, const Shape& within, Vector2 centre, Vector2 radii, float opacity) {
    PixelCanvas sheen = canvas.Layer(within.Bounds(), 2.0f);
    sheen.Fill(Shape::Ellipse(centre, radii),
               Paint::Linear({centre.x, centre.y - radii.y}, {centre.x, centre.y + radii.y},
                             Palette::Sheen(opacity), Palette::Sheen(0)));
    sheen.ClipTo(within);
    canvas.Composite(sheen);
}

// The glow fades to zero exactly at the edge of its disc, so no rim shows; the stars go over it,
// the small one last as the bright core.
void Brushes::Sparkle(PixelCanvas& canvas, Vector2 centre, float size, Color colour) {
    canvas.Fill(Shape::Circle(centre, size * 0.55f),
                Paint::Radial(centre, size * 0.55f, colour.WithAlpha(0.55f), colour.WithAlpha(0.0f)));
    canvas.Fill(Shape::Star(centre, 4, size, size * 0.16f),
                Paint::Radial(centre, size, Palette::Sheen(1), colour));
    canvas.Fill(Shape::Star(centre, 4, size * 0.5f, size * 0.1f, 45.0f), Palette::Sheen(0.9f));
}

void Brushes::Label(PixelCanvas& canvas, engine::FontCache& fonts, std::string_view text, Vector2 centre,
                    int pixelSize, float maxWidth, Color top, Color bottom, Color outline,
                    float outlineWidth) {
    int size = pixelSize;
    // Shrinks in steps of two and stops at 8 pixels or just below: a size of 9 can end at 7, while
    // 8 or less is never reduced. Text that is still too wide then is drawn wider than `maxWidth`.
    // The outline is not part of the measured width.
    while (size > 8 && fonts.Get(engine::FontFace::Bold, size).Measure(text).x > maxWidth)
        size -= 2;
    const engine::Font& font = fonts.Get(engine::FontFace::Bold, size);
    // The shading runs over 0.8 of the font size around the text's middle, so both colours show
    // within the letters and not only in the space around them.
    float half = static_cast<float>(size) * 0.4f;
    // A layer just big enough for the text, its outline and the drop below it, at whole pixels of the canvas.
    const Vector2 extent = font.Measure(text);
    // Room on each side for outline and drop: an outline of 3 gives 12 pixels, while outline,
    // offset 3.4 and blur 2 together need 8.4.
    const float margin = outlineWidth * 2.0f + 6.0f;
    const Vector2 origin{std::floor(centre.x - extent.x * 0.5f - margin),
                         std::floor(centre.y - extent.y * 0.5f - margin)};
    // Rounding the origin down can push the text almost a pixel to the right or down inside the
    // layer; the extra pixel takes that up.
    PixelCanvas layer(static_cast<int>(std::ceil(extent.x + 2.0f * margin)) + 1,
                      static_cast<int>(std::ceil(extent.y + 2.0f * margin)) + 1);
    // Carries the fraction lost by rounding, so the text keeps its exact centre. For a centre at
    // 100.3, an extent of 50 and a margin of 12, the origin is 63 and this is 37.3.
    const Vector2 at = centre - origin;
    layer.DrawText(font, text, at, Paint::Linear({at.x, at.y - half}, {at.x, at.y + half}, top, bottom),
                   engine::TextAlign::Center, {outlineWidth, outline});
    // Cast on the layer, so that only the text gets a drop and not the picture under it.
    layer.DropShadow({0, outlineWidth * 0.8f + 1.0f}, 2.0f, outline.WithAlpha(0.6f));
    canvas.Composite(layer, origin);
}

// The six corners zigzag from the upper tip to the lower one and back. Growing softens them and
// takes the tips slightly past the square, to 0.52 of the size.
void Brushes::Bolt(PixelCanvas& canvas, Vector2 centre, float size) {
    Shape bolt = Shape::Polygon(Outline(centre, size,
                                        {{0.14f, -0.5f},
                                         {-0.3f, 0.07f},
                                         {-0.03f, 0.07f},
                                         {-0.15f, 0.5f},
                                         {0.31f, -0.09f},
                                         {0.04f, -0.09f}}))
                     .Grown(size * 0.02f);
    canvas.Fill(bolt, Paint::Linear(At(centre, size, 0, -0.5f), At(centre, size, 0, 0.5f),
                                    {{0.0f, Color::Hex(0xFFF9B0)},
                                     {0.45f, Palette::EnergyYellow},
                                     {1.0f, Palette::EnergyOrange}}));
    canvas.InnerRim(bolt, size * 0.06f, Palette::Sheen(0.6f));
    canvas.Stroke(bolt, std::max(size * 0.04f, 1.5f), Color::Hex(0x8A3C00));
}

// The star is built smaller by `rounding` and grown back by it, which rounds the points without
// enlarging the figure. At size 100 the radii 50 and 24 become 45 and 19, then grow by 5.
void Brushes::Star(PixelCanvas& canvas, Vector2 centre, float size, const Metal& metal) {
    float outer = size * 0.5f;
    float rounding = size * 0.05f;
    Shape star = Shape::Star(centre + Vector2{0, size * 0.03f}, 5, outer - rounding, outer * 0.48f - rounding)
                     .Grown(rounding);
    canvas.Fill(
        star,
        Paint::Linear(At(centre, size, -0.3f, -0.5f), At(centre, size, 0.3f, 0.5f),
                      {{0.0f, metal.shine}, {0.35f, metal.light}, {0.7f, metal.mid}, {1.0f, metal.dark}}));
    canvas.InnerRim(star, size * 0.08f, metal.shine.WithAlpha(0.7f));
    canvas.Stroke(star, std::max(size * 0.035f, 1.5f), metal.deep);
}

// Painted as loops, box, lid, ribbon and knot. The lid reaches 0.04 of the size below the top of
// the box, so no gap opens between them.
void Brushes::Gift(PixelCanvas& canvas, Vector2 centre, float size) {
    const Glaze& paper = Palette::CloseRed;
    const Metal& ribbon = Palette::Gold;
    float line = std::max(size * 0.03f, 1.2f);
    engine::Rect box{centre.x - size * 0.38f, centre.y - size * 0.06f, size * 0.76f, size * 0.5f};
    engine::Rect lid{centre.x - size * 0.45f, centre.y - size * 0.22f, size * 0.9f, size * 0.2f};
    Shape boxShape = Shape::RoundedRect(box, size * 0.05f);
    Shape lidShape = Shape::RoundedRect(lid, size * 0.05f);
    // Bow loops first, behind the lid.
    for (float side : {-1.0f, 1.0f}) {
        // `side` mirrors the loop; both halves start at the middle of the lid's top edge, where
        // the knot later hides the joint.
        Shape loop = Shape::Polygon(Outline(centre, size,
                                            {{0.0f, -0.22f}, {side * 0.34f, -0.46f}, {side * 0.3f, -0.2f}}))
                         .Grown(size * 0.05f);
        canvas.Fill(loop, Paint::Linear(At(centre, size, 0, -0.5f), At(centre, size, 0, -0.2f), ribbon.light,
                                        ribbon.dark));
        canvas.Stroke(loop, line, ribbon.deep);
    }
    canvas.Fill(boxShape,
                Paint::Linear({box.x, box.y}, {box.x, box.y + box.height}, paper.top, paper.bottom));
    canvas.Stroke(boxShape, line, paper.bevel);
    canvas.Fill(lidShape,
                Paint::Linear({lid.x, lid.y}, {lid.x, lid.y + lid.height}, paper.top, paper.bottom));
    canvas.InnerRim(lidShape, size * 0.06f, Palette::Sheen(0.45f));
    canvas.Stroke(lidShape, line, paper.bevel);
    // One strip from the top of the lid to the bottom of the box, so the ribbon runs over both
    // without a break.
    Shape band =
        Shape::RoundedRect({centre.x - size * 0.08f, lid.y, size * 0.16f, box.y + box.height - lid.y}, 0.0f);
    PixelCanvas ribbonLayer(canvas.Width(), canvas.Height());
    ribbonLayer.Fill(band, Paint::Linear(At(centre, size, -0.08f, 0), At(centre, size, 0.08f, 0),
                                         {{0.0f, ribbon.dark}, {0.4f, ribbon.shine}, {1.0f, ribbon.mid}}));
    ribbonLayer.Stroke(band, line * 0.8f, ribbon.deep.WithAlpha(0.8f));
    canvas.Composite(ribbonLayer);
    Shape knot = Shape::Circle(At(centre, size, 0, -0.24f), size * 0.09f);
    canvas.Fill(knot,
                Paint::Radial(At(centre, size, -0.03f, -0.27f), size * 0.12f, ribbon.shine, ribbon.mid));
    canvas.Stroke(knot, line, ribbon.deep);
}

// The band goes over the lower edge of the body, and the balls and jewels come last because they
// sit on top of both.
void Brushes::Crown(PixelCanvas& canvas, Vector2 centre, float size) {
    const Metal& gold = Palette::Gold;
    float line = std::max(size * 0.03f, 1.5f);
    Shape body = Shape::Polygon(Outline(centre, size,
                                        {{-0.4f, 0.16f},
                                         {-0.47f, -0.24f},
                                         {-0.2f, -0.03f},
                                         {0.0f, -0.32f},
                                         {0.2f, -0.03f},
                                         {0.47f, -0.24f},
                                         {0.4f, 0.16f}}))
                     .Grown(size * 0.02f);
    Paint metal =
        Paint::Linear(At(centre, size, 0, -0.35f), At(centre, size, 0, 0.3f),
                      {{0.0f, gold.shine}, {0.4f, gold.light}, {0.8f, gold.mid}, {1.0f, gold.dark}});
    canvas.Fill(body, metal);
    canvas.InnerRim(body, size * 0.06f, gold.shine.WithAlpha(0.6f));
    canvas.Stroke(body, line, gold.deep);
    Shape band = Shape::RoundedRect(
        {centre.x - size * 0.43f, centre.y + size * 0.1f, size * 0.86f, size * 0.17f}, size * 0.04f);
    canvas.Fill(band,
                Paint::Linear(At(centre, size, 0, 0.1f), At(centre, size, 0, 0.27f), gold.light, gold.dark));
    canvas.Stroke(band, line, gold.deep);
    // The balls are centred 0.02 to 0.03 of the size above the body's spikes, so they overlap the
    // tips and look fixed to them.
    for (Vector2 tip : {Vector2{-0.47f, -0.26f}, Vector2{0.0f, -0.35f}, Vector2{0.47f, -0.26f}}) {
        Shape ball = Shape::Circle(At(centre, size, tip.x, tip.y), size * 0.06f);
        canvas.Fill(ball, Paint::Radial(At(centre, size, tip.x - 0.02f, tip.y - 0.02f), size * 0.07f,
                                        gold.shine, gold.mid));
        canvas.Stroke(ball, line * 0.8f, gold.deep);
    }
    const Color jewels[] = {Color::Hex(0x3FA9FF), Color::Hex(0xFF3B5C), Color::Hex(0x3FE08A)};
    for (int i = 0; i < 3; ++i) {
        // The jewels stand at -0.24, 0 and 0.24, at half the height of the band, which runs from
        // 0.1 to 0.27.
        Vector2 at = At(centre, size, -0.24f + 0.24f * static_cast<float>(i), 0.185f);
        Shape jewel = Shape::Circle(at, size * 0.05f);
        canvas.Fill(jewel, Paint::Radial(at - Vector2{size * 0.015f, size * 0.015f}, size * 0.06f,
                                         Palette::Sheen(1), jewels[i]));
        canvas.Stroke(jewel, line * 0.6f, gold.deep);
    }
}

// The corners reach further right than left, which keeps the triangle's centre of gravity near
// `centre`. At size 100 its height grows from 56 to 72 pixels.
void Brushes::PlayTriangle(PixelCanvas& canvas, Vector2 centre, float size, Color colour) {
    // A smaller triangle grown outward: the same outline with rounded corners.
    Shape triangle = Shape::Polygon(Outline(centre, size, {{-0.2f, -0.28f}, {0.3f, 0.0f}, {-0.2f, 0.28f}}))
                         .Grown(size * 0.08f);
    canvas.Fill(triangle, colour);
}

} // namespace app
