/*
 * Paints the larger subjects of the chapter pictures, from the piggy bank to the gold pile,
 * together with the helpers they are built from. A Pen turns fractions of the subject's size into
 * canvas positions, lengths and rectangles, so a subject keeps its proportions on a large picture
 * and on a small card. Most solid parts go through Glazed, which gives them the same shading,
 * light rim and dark outline. Subjects are painted from back to front, and parts overlap on
 * purpose so that later ones hide the seams. Patterns that would spill over their surface are
 * drawn on a layer and clipped before they are composited.
 */
#include "app/art/ChapterBrushes.h"

#include "app/art/Brushes.h"
#include "app/art/MoneyArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Rect;
using engine::Shape;
using engine::Vector2;

namespace {

constexpr Glaze Brick{Color::Hex(0xE8946A), Color::Hex(0xB4522E), Color::Hex(0x62260F)};
constexpr Glaze CreamCloth{Color::Hex(0xFFF8E6), Color::Hex(0xEADBB8), Color::Hex(0x8F7A52)};

// With y growing downwards, angles run clockwise on the canvas: 0 degrees points right and 90
// points down.
Vector2 Direction(float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

// Both ends have the same x, so the colour changes with y alone and the position or width of
// `bounds` has no effect.
Paint Vertical(Rect bounds, Color top, Color bottom) {
    return Paint::Linear({0, bounds.y}, {0, bounds.y + bounds.height}, top, bottom);
}

} // namespace

// The lower limit applies below a size of 125: a size of 100 gives 1.5 instead of 1.2, while 500
// gives 6.
float ChapterBrushes::Pen::Line() const {
    return std::max(size * 0.012f, 1.5f);
}

// The gradient is fitted to the shape's own bounds, so a part shows its full range of colour
// whatever its height. The outline goes last, over the edge of the light rim.
void ChapterBrushes::Glazed(PixelCanvas& canvas, const Shape& shape, const Glaze& glaze, float line) {
    Rect bounds = shape.Bounds();
    canvas.Fill(shape, Vertical(bounds, glaze.top, glaze.bottom));
    canvas.InnerRim(shape, std::max(line * 2.5f, 2.0f), Palette::Sheen(0.3f));
    canvas.Stroke(shape, line, glaze.bevel);
}

// Works on its own copy of the points, so the caller's list stays as it was. Positive degrees turn
// clockwise on the canvas: (10, 0) turned by 90 around the origin becomes (0, 10).
std::vector<Vector2> ChapterBrushes::Rotated(std::vector<Vector2> points, Vector2 pivot, float degrees) {
    Vector2 turn = Direction(degrees);
    for (Vector2& p : points) {
        // The offset is taken before `p` is overwritten, since both of its parts are needed for
        // each new coordinate.
        Vector2 d = p - pivot;
        p = pivot + Vector2{d.x * turn.x - d.y * turn.y, d.x * turn.y + d.y * turn.x};
    }
    return points;
}

// `stripes` must be above zero because the width is divided by it. The scallops hang half a stripe
// below `rect`: 7 stripes over 210 pixels are 30 wide and reach 15 further down.
void ChapterBrushes::Awning(PixelCanvas& canvas, Rect rect, int stripes, const Glaze& stripe) {
    const float width = rect.width / static_cast<float>(stripes);
    const float line = std::max(width * 0.04f, 1.2f);
    const float bottom = rect.y + rect.height;
    // Offset and blur are named here because the layer's margin is made from them too; a larger
    // shadow with an unchanged margin would be cut off at the layer's edge.
    const Vector2 shadowOffset{0, width * 0.15f};
    const float shadowBlur = width * 0.1f;
    // The stripes, their scallops below and their shadow.
    PixelCanvas layer = canvas.Layer({rect.x, rect.y, rect.width, rect.height + width * 0.5f},
                                     line + shadowOffset.y + shadowBlur + 2.0f);
    for (int i = 0; i < stripes; ++i) {
        // Even stripes take the colour, so an odd count, as used by the stall and the shop, ends
        // in colour on both sides.
        const Glaze& glaze = i % 2 == 0 ? stripe : CreamCloth;
        float x = rect.x + static_cast<float>(i) * width;
        // A full circle centred on the awning's lower edge. The band painted afterwards covers its
        // upper half, outline included, and leaves a half-round flap.
        Shape scallop = Shape::Circle({x + width * 0.5f, bottom}, width * 0.5f);
        layer.Fill(scallop, Paint::Linear({0, bottom - width * 0.5f}, {0, bottom + width * 0.5f},
                                          glaze.bottom, glaze.bevel));
        layer.Stroke(scallop, line, stripe.bevel);
        Rect band{x, rect.y, width, rect.height};
        layer.Fill(Shape::RoundedRect(band, 0), Vertical(band, glaze.top, glaze.bottom));
    }
    // Outlines the awning as a whole after the bands, which would otherwise have covered the line.
    Shape all = Shape::RoundedRect(rect, 0);
    layer.Stroke(all, line, stripe.bevel);
    layer.Fill(Shape::RoundedRect({rect.x, rect.y, rect.width, rect.height * 0.3f}, 0),
               Vertical({rect.x, rect.y, rect.width, rect.height * 0.3f}, Palette::Sheen(0.4f),
                        Palette::Sheen(0.0f)));
    // Applied to the layer, so the awning alone casts it, onto whatever the canvas already shows.
    layer.DropShadow(shadowOffset, shadowBlur, Palette::Shadow.WithAlpha(0.4f));
    canvas.Composite(layer);
}

// The pig faces right. The two far legs and the tail come before the body and the two near legs
// after it, which gives the figure its depth; the features of the head and the coin slot are
// painted on top.
void ChapterBrushes::Piggy(PixelCanvas& canvas, Vector2 centre, float size, const Glaze& skin) {
    Pen pen{centre, size};
    const float line = pen.Line();
    // `x` is the middle of the leg, which is 0.11 wide. The legs start at 0.15, well inside the
    // body, so their upper ends need no special joint.
    auto leg = [&](float x, const Glaze& glaze) {
        Glazed(canvas, Shape::RoundedRect(pen.R(x - 0.055f, 0.15f, 0.11f, 0.19f), pen.L(0.04f)), glaze, line);
    };
    // Each colour moves one step darker, so the far legs seem to stand in the body's shade.
    const Glaze shaded{skin.bottom, skin.bevel, skin.bevel};
    leg(-0.22f, shaded);
    leg(0.2f, shaded);
    std::vector<Vector2> tail;
    // 25 points make 24 segments of a spiral, turning from -10 to -340 degrees while the radius
    // shrinks from 0.05 to 0.025.
    for (int i = 0; i <= 24; ++i) {
        float t = static_cast<float>(i) / 24.0f;
        tail.push_back(pen.P(-0.47f, -0.05f) + Direction(-10.0f - 330.0f * t) * pen.L(0.05f - 0.025f * t));
    }
    // Moves the first point inside the body's ellipse, so that the body, painted later, hides
    // where the tail begins.
    tail.front() = pen.P(-0.38f, -0.04f);
    // The wide dark line is finished along the whole tail before the narrow light one starts.
    // Doing both for each segment would let the next dark piece cover the light one before it.
    for (float pass : {0.0f, 1.0f})
        for (std::size_t i = 1; i < tail.size(); ++i)
            canvas.Fill(Shape::Line(tail[i - 1], tail[i], pen.L(pass == 0 ? 0.04f : 0.022f)),
                        pass == 0 ? skin.bevel : skin.bottom);

    Shape body = Shape::Ellipse(pen.P(0, 0), {pen.L(0.42f), pen.L(0.3f)});
    Glazed(canvas, body, skin, line);
    Brushes::Gloss(canvas, body, pen.P(-0.06f, -0.17f), {pen.L(0.27f), pen.L(0.1f)}, 0.5f);
    leg(-0.12f, skin);
    leg(0.27f, skin);

    Shape ear =
        Shape::Polygon({pen.P(0.1f, -0.2f), pen.P(0.2f, -0.39f), pen.P(0.29f, -0.18f)}).Grown(pen.L(0.02f));
    Glazed(canvas, ear, skin, line);
    canvas.Fill(Shape::Polygon({pen.P(0.15f, -0.21f), pen.P(0.2f, -0.32f), pen.P(0.25f, -0.2f)}),
                skin.bottom);

    // Centred on the body's right-hand edge, so half of it stands out as a nose.
    Shape snout = Shape::Ellipse(pen.P(0.42f, 0.03f), {pen.L(0.075f), pen.L(0.1f)});
    Glazed(canvas, snout, Glaze{skin.top, skin.bottom, skin.bevel}, line);
    for (float y : {-0.01f, 0.07f})
        canvas.Fill(Shape::Ellipse(pen.P(0.43f, y), {pen.L(0.016f), pen.L(0.024f)}), skin.bevel);
    canvas.Fill(Shape::Circle(pen.P(0.26f, -0.08f), pen.L(0.032f)), Palette::InkBrown);
    canvas.Fill(Shape::Circle(pen.P(0.27f, -0.09f), pen.L(0.011f)), Color::White());
    canvas.Fill(Shape::Ellipse(pen.P(0.27f, 0.07f), {pen.L(0.05f), pen.L(0.028f)}),
                skin.bottom.WithAlpha(0.6f));
    canvas.Fill(Shape::Line(pen.P(-0.13f, -0.235f), pen.P(0.05f, -0.24f), pen.L(0.03f)), skin.bevel);
}

// `width` is the lower front edge, the longest one. The top face narrows from 0.86 to 0.72 of it
// towards the back, so the bar seems to be viewed from slightly above.
void ChapterBrushes::GoldBar(PixelCanvas& canvas, Vector2 centre, float width) {
    const Metal& gold = Palette::Gold;
    Pen pen{centre, width};
    const float line = pen.Line() * 1.5f;
    Shape top = Shape::Polygon(
        {pen.P(-0.36f, -0.2f), pen.P(0.36f, -0.2f), pen.P(0.43f, -0.03f), pen.P(-0.43f, -0.03f)});
    // Shares the edge at -0.03 with the top face; the top is painted second, so its outline is the
    // one that shows there.
    Shape front = Shape::Polygon(
        {pen.P(-0.43f, -0.03f), pen.P(0.43f, -0.03f), pen.P(0.5f, 0.18f), pen.P(-0.5f, 0.18f)});
    canvas.Fill(front, Paint::Linear(pen.P(0, -0.03f), pen.P(0, 0.18f), gold.mid, gold.dark));
    canvas.Stroke(front, line, gold.deep);
    canvas.Fill(top, Paint::Linear(pen.P(-0.3f, -0.2f), pen.P(0.3f, -0.03f), gold.shine, gold.light));
    canvas.Stroke(top, line, gold.deep);
    Shape stamp = Shape::RoundedRect(pen.R(-0.2f, -0.16f, 0.4f, 0.09f), pen.L(0.03f));
    canvas.Fill(stamp, gold.mid.WithAlpha(0.55f));
    canvas.Stroke(stamp, line * 0.6f, gold.dark.WithAlpha(0.7f));
    canvas.Fill(Shape::Line(pen.P(-0.34f, -0.18f), pen.P(0.1f, -0.18f), pen.L(0.015f)), Palette::Sheen(0.8f));
}

// Built outwards in: hinges, steel ring, recessed door, bolts, wheel and hub, each covering part
// of the one before.
void ChapterBrushes::VaultDoor(PixelCanvas& canvas, Vector2 centre, float radius) {
    const Metal& steel = Palette::Silver;
    const Metal& gold = Palette::Gold;
    const float line = std::max(radius * 0.035f, 1.5f);
    // `y` is the upper edge of a hinge 0.25 radii high, so the pair covers -0.55 to -0.3 and 0.3
    // to 0.55, evenly about the centre. The ring painted next hides their right ends.
    for (float y : {-0.55f, 0.3f}) {
        Shape hinge = Shape::RoundedRect(
            {centre.x - radius * 1.1f, centre.y + radius * y, radius * 0.3f, radius * 0.25f}, radius * 0.06f);
        canvas.Fill(hinge, Paint::Linear({0, centre.y + radius * y}, {0, centre.y + radius * (y + 0.25f)},
                                         steel.mid, steel.deep));
        canvas.Stroke(hinge, line, steel.deep);
    }
    Shape outer = Shape::Circle(centre, radius);
    canvas.Fill(outer, Paint::Linear(centre - Vector2{radius, radius}, centre + Vector2{radius, radius},
                                     {{0.0f, steel.shine}, {0.5f, steel.mid}, {1.0f, steel.dark}}));
    canvas.Stroke(outer, line, steel.deep);
    Shape door = Shape::Circle(centre, radius * 0.8f);
    // Runs from dark to light, against the ring around it, so the door looks sunk into the ring.
    canvas.Fill(door, Paint::Linear(centre - Vector2{radius, radius}, centre + Vector2{radius, radius},
                                    steel.dark, steel.light));
    canvas.InnerRim(door, radius * 0.12f, Palette::Shadow.WithAlpha(0.35f));
    canvas.Stroke(door, line, steel.deep);
    for (int i = 0; i < 12; ++i) {
        // 0.9 is the middle of the ring between the door at 0.8 and the edge at 1; twelve bolts 30
        // degrees apart close the circle.
        Vector2 at = centre + Direction(30.0f * static_cast<float>(i)) * (radius * 0.9f);
        canvas.Fill(Shape::Circle(at, radius * 0.045f),
                    Paint::Radial(at, radius * 0.05f, steel.shine, steel.dark));
    }
    // Each bar passes through the centre, so three of them 60 degrees apart make six spokes with a
    // knob at each end.
    for (int i = 0; i < 3; ++i) {
        Vector2 along = Direction(60.0f * static_cast<float>(i) + 15.0f) * (radius * 0.5f);
        // The wider dark line underneath leaves a border on both sides of the gold one; the ring
        // below is outlined the same way.
        canvas.Fill(Shape::Line(centre - along, centre + along, radius * 0.09f), gold.deep);
        canvas.Fill(Shape::Line(centre - along, centre + along, radius * 0.055f),
                    Paint::Linear(centre - along, centre + along, gold.light, gold.mid));
        for (float side : {-1.0f, 1.0f})
            canvas.Fill(Shape::Circle(centre + along * side, radius * 0.07f),
                        Paint::Radial(centre + along * side, radius * 0.08f, gold.shine, gold.dark));
    }
    Shape ring = Shape::Circle(centre, radius * 0.36f);
    canvas.Stroke(ring, radius * 0.1f, gold.deep);
    canvas.Stroke(ring, radius * 0.065f,
                  Paint::Linear(centre - Vector2{radius, radius} * 0.4f,
                                centre + Vector2{radius, radius} * 0.4f, gold.shine, gold.dark));
    // Comes after the bars and hides their crossing.
    Shape hub = Shape::Circle(centre, radius * 0.13f);
    canvas.Fill(
        hub, Paint::Radial(centre - Vector2{radius, radius} * 0.05f, radius * 0.16f, gold.shine, gold.mid));
    canvas.Stroke(hub, line, gold.deep);
}

// Back wall, posts, goods, counter, sign and awning follow each other from back to front.
void ChapterBrushes::Stall(PixelCanvas& canvas, Vector2 centre, float size, engine::FontCache& fonts) {
    Pen pen{centre, size};
    const float line = pen.Line();
    canvas.Fill(Shape::RoundedRect(pen.R(-0.4f, -0.3f, 0.8f, 0.36f), 0),
                Vertical(pen.R(-0.4f, -0.3f, 0.8f, 0.36f), CreamCloth.bottom, CreamCloth.bevel));
    for (float x : {-0.43f, 0.38f})
        Glazed(canvas, Shape::RoundedRect(pen.R(x, -0.3f, 0.05f, 0.64f), pen.L(0.015f)), Palette::Wood, line);
    // The lowest coins reach to about 0.055, below the counter's top at 0.04, so the counter
    // painted later covers their feet and they seem to stand behind it.
    Brushes::CoinStack(canvas, pen.P(-0.26f, 0.03f), pen.L(0.09f), 4, pen.L(0.04f), Palette::Gold);
    Brushes::CoinStack(canvas, pen.P(-0.06f, 0.03f), pen.L(0.08f), 3, pen.L(0.04f), Palette::Silver);
    MoneyArt::DrawCoin(canvas, pen.P(0.2f, -0.06f), pen.L(0.11f), game::NominalType::Coin50, fonts);
    Shape counter = Shape::RoundedRect(pen.R(-0.47f, 0.04f, 0.94f, 0.3f), pen.L(0.03f));
    Glazed(canvas, counter, Palette::Wood, line);
    for (float y : {0.14f, 0.24f})
        canvas.Fill(Shape::Line(pen.P(-0.45f, y), pen.P(0.45f, y), line),
                    Palette::Wood.bevel.WithAlpha(0.45f));
    Shape sign = Shape::RoundedRect(pen.R(-0.15f, 0.1f, 0.3f, 0.14f), pen.L(0.03f));
    Glazed(canvas, sign, Palette::HeaderRed, line);
    // The text may be 0.26 wide on a sign of 0.3, which leaves a border at both ends.
    Brushes::Label(canvas, fonts, "SALE", pen.P(0, 0.17f), static_cast<int>(pen.L(0.085f)), pen.L(0.26f),
                   Palette::Cream, Palette::Gold.light, Palette::HeaderRed.bevel,
                   std::max(line * 0.8f, 1.0f));
    // Last, because its scallops hang to about -0.22 and have to cover the tops of the posts at
    // -0.3.
    Awning(canvas, pen.R(-0.5f, -0.46f, 1.0f, 0.17f), 7, Palette::HeaderRed);
}

// The wall and its bricks come first, then cornice, sign and awning, then the window with its
// goods, and the door with its step.
void ChapterBrushes::Shop(PixelCanvas& canvas, Vector2 centre, float size, engine::FontCache& fonts) {
    Pen pen{centre, size};
    const float line = pen.Line();
    Shape wall = Shape::RoundedRect(pen.R(-0.44f, -0.3f, 0.88f, 0.68f), pen.L(0.02f));
    Glazed(canvas, wall, Brick, line);
    // The rows and joints run past the wall on purpose, the last row starting at 0.39 below a wall
    // that ends at 0.38; the clip trims them.
    PixelCanvas mortar = canvas.Layer(wall.Bounds(), 2.0f);
    for (int row = 0; row < 12; ++row) {
        float y = -0.27f + 0.06f * static_cast<float>(row);
        mortar.Fill(Shape::Line(pen.P(-0.44f, y), pen.P(0.44f, y), line * 0.8f), Brick.bevel.WithAlpha(0.3f));
        for (int column = 0; column < 8; ++column) {
            // Odd rows shift by 0.06, half a brick, so the upright joints of neighbouring rows do
            // not line up.
            float x = -0.44f + 0.12f * static_cast<float>(column) + (row % 2 == 0 ? 0.0f : 0.06f);
            mortar.Fill(Shape::Line(pen.P(x, y), pen.P(x, y + 0.06f), line * 0.8f),
                        Brick.bevel.WithAlpha(0.3f));
        }
    }
    mortar.ClipTo(wall);
    canvas.Composite(mortar);
    Glazed(canvas, Shape::RoundedRect(pen.R(-0.48f, -0.34f, 0.96f, 0.07f), pen.L(0.015f)), Palette::Wood,
           line);
    Shape sign = Shape::RoundedRect(pen.R(-0.26f, -0.47f, 0.52f, 0.14f), pen.L(0.03f));
    Glazed(canvas, sign, Palette::Wood, line);
    Brushes::Label(canvas, fonts, "SHOP", pen.P(0, -0.4f), static_cast<int>(pen.L(0.1f)), pen.L(0.44f),
                   Palette::Gold.shine, Palette::Gold.mid, Palette::Gold.deep, std::max(line, 1.0f));
    Awning(canvas, pen.R(-0.45f, -0.27f, 0.9f, 0.11f), 9, Palette::ButtonBlue);

    Rect window = pen.R(-0.38f, -0.06f, 0.42f, 0.3f);
    Shape pane = Shape::RoundedRect(window, pen.L(0.015f));
    canvas.Fill(pane, Vertical(window, Palette::Glass.top, Palette::Glass.bottom));
    // The goods go between the pane and the glare, so they appear to lie behind the glass. The
    // single flat coin is drawn after the upright one and covers its lower edge.
    Brushes::Gift(canvas, pen.P(-0.26f, 0.12f), pen.L(0.16f));
    MoneyArt::DrawCoin(canvas, pen.P(-0.06f, 0.15f), pen.L(0.055f), game::NominalType::Coin25, fonts);
    Brushes::CoinStack(canvas, pen.P(-0.06f, 0.2f), pen.L(0.05f), 1, pen.L(0.03f), Palette::Gold);
    PixelCanvas glare = canvas.Layer(window, 2.0f);
    for (float x : {-0.3f, -0.16f})
        glare.Fill(Shape::Line(pen.P(x, 0.22f), pen.P(x + 0.16f, -0.04f), pen.L(0.03f)),
                   Palette::Sheen(0.35f));
    // The slanted streaks are cut to the pane here, so none of them runs over the brickwork.
    glare.ClipTo(pane);
    canvas.Composite(glare);
    // The window frame and its bar follow the glare and cover the cut ends of the streaks.
    canvas.Stroke(pane, pen.L(0.02f), Palette::Wood.bottom);
    canvas.Fill(Shape::Line(pen.P(-0.17f, -0.06f), pen.P(-0.17f, 0.24f), pen.L(0.015f)),
                Palette::Wood.bottom);

    Shape door = Shape::RoundedRect(pen.R(0.1f, -0.06f, 0.24f, 0.44f), pen.L(0.02f));
    Glazed(canvas, door, Palette::Wood, line);
    Rect doorPane = pen.R(0.14f, -0.02f, 0.16f, 0.16f);
    canvas.Fill(Shape::RoundedRect(doorPane, pen.L(0.01f)),
                Vertical(doorPane, Palette::Glass.top, Palette::Glass.bottom));
    canvas.Fill(Shape::Circle(pen.P(0.3f, 0.18f), pen.L(0.018f)), Palette::Gold.light);
    // The step overlaps the foot of the door and of the wall, both at 0.38, and hides that seam.
    Glazed(canvas, Shape::RoundedRect(pen.R(0.06f, 0.37f, 0.32f, 0.04f), pen.L(0.01f)), Palette::Marble,
           line);
}

void ChapterBrushes::Bank(PixelCanvas& canvas, Vector2 centre, float size, engine::FontCache& fonts) {
    const Metal& gold = Palette::Gold;
    Pen pen{centre, size};
    const float line = pen.Line();
    // Listed from the lowest to the top one. They are 0.07 high but only 0.06 apart, so each
    // overlaps the one below by 0.01 and no background shows between them.
    const Rect steps[] = {pen.R(-0.48f, 0.31f, 0.96f, 0.07f), pen.R(-0.44f, 0.25f, 0.88f, 0.07f),
                          pen.R(-0.4f, 0.19f, 0.8f, 0.07f)};
    for (const Rect& step : steps)
        Glazed(canvas, Shape::RoundedRect(step, pen.L(0.01f)), Palette::Marble, line);
    Rect back = pen.R(-0.38f, -0.13f, 0.76f, 0.33f);
    canvas.Fill(Shape::RoundedRect(back, 0), Vertical(back, Palette::Marble.bottom, Palette::Marble.bevel));
    Rect door = pen.R(-0.07f, 0.0f, 0.14f, 0.2f);
    canvas.Fill(Shape::RoundedRect(door, pen.L(0.02f)), Vertical(door, Palette::InkBrown, Palette::Shadow));
    canvas.Stroke(Shape::RoundedRect(door, pen.L(0.02f)), line, gold.dark);
    // The gap between the inner pair leaves the door free: their capitals end at 0.125 from the
    // middle and the door at 0.07.
    for (float x : {-0.33f, -0.18f, 0.18f, 0.33f}) {
        Shape shaft = Shape::RoundedRect(pen.R(x - 0.035f, -0.11f, 0.07f, 0.29f), 0);
        Glazed(canvas, shaft, Palette::Marble, line);
        for (float flute : {-0.012f, 0.012f})
            canvas.Fill(Shape::Line(pen.P(x + flute, -0.09f), pen.P(x + flute, 0.16f), line * 0.8f),
                        Palette::Marble.bevel.WithAlpha(0.45f));
        // Capital and base go over the two ends of the shaft and hide its plain edges.
        Glazed(canvas, Shape::RoundedRect(pen.R(x - 0.055f, -0.135f, 0.11f, 0.035f), pen.L(0.008f)),
               Palette::Marble, line);
        Glazed(canvas, Shape::RoundedRect(pen.R(x - 0.055f, 0.16f, 0.11f, 0.03f), pen.L(0.008f)),
               Palette::Marble, line);
    }
    // Reaches just below the tops of the capitals, so the columns appear to carry it.
    Shape beam = Shape::RoundedRect(pen.R(-0.43f, -0.22f, 0.86f, 0.09f), pen.L(0.01f));
    Glazed(canvas, beam, Palette::Marble, line);
    Brushes::Label(canvas, fonts, "BANK", pen.P(0, -0.175f), static_cast<int>(pen.L(0.07f)), pen.L(0.4f),
                   gold.light, gold.dark, gold.deep, std::max(line * 0.8f, 1.0f));
    // The growth lets the roof's lower edge overlap the beam slightly, closing the line between
    // them.
    Shape roof =
        Shape::Polygon({pen.P(-0.47f, -0.22f), pen.P(0, -0.44f), pen.P(0.47f, -0.22f)}).Grown(pen.L(0.01f));
    Glazed(canvas, roof, Palette::Marble, line);
    // The coin goes on after the roof, and its sign is text placed on the same centre.
    Brushes::CoinBody(canvas, pen.P(0, -0.29f), pen.L(0.055f), gold);
    Brushes::Label(canvas, fonts, "$", pen.P(0, -0.29f), static_cast<int>(pen.L(0.06f)), pen.L(0.06f),
                   Palette::Cream, gold.light, gold.deep, std::max(line * 0.6f, 1.0f));
}

void ChapterBrushes::GoldPile(PixelCanvas& canvas, Vector2 centre, float size) {
    Pen pen{centre, size};
    canvas.Fill(Shape::Circle(pen.P(0, 0.05f), pen.L(0.42f)),
                Paint::Radial(pen.P(0, 0.05f), pen.L(0.42f), Palette::Gold.shine.WithAlpha(0.5f),
                              Palette::Gold.light.WithAlpha(0.0f)));
    const float barWidth = 0.24f;
    // Rows of 4, 3, 2 and 1 bars are laid from the bottom up, each 0.1 higher than the last.
    for (int row = 0; row < 4; ++row) {
        int bars = 4 - row;
        float y = 0.28f - 0.1f * static_cast<float>(row);
        for (int i = 0; i < bars; ++i) {
            // Centres a row on the middle: four bars stand at -0.36, -0.12, 0.12 and 0.36, three
            // at -0.24, 0 and 0.24, so each bar rests over a joint.
            float x = (static_cast<float>(i) - static_cast<float>(bars - 1) * 0.5f) * barWidth;
            // Slightly narrower than its place, which leaves a thin gap between neighbours.
            GoldBar(canvas, pen.P(x, y), pen.L(barWidth * 0.98f));
        }
    }
    // Drawn after the bars, so both stacks stand in front of the ends of the bottom row.
    Brushes::CoinStack(canvas, pen.P(-0.42f, 0.33f), pen.L(0.07f), 6, pen.L(0.04f), Palette::Gold);
    Brushes::CoinStack(canvas, pen.P(0.42f, 0.33f), pen.L(0.07f), 4, pen.L(0.04f), Palette::Gold);
    for (Vector2 at : {Vector2{-0.18f, -0.12f}, Vector2{0.2f, -0.02f}, Vector2{0.05f, -0.2f}})
        Brushes::Sparkle(canvas, pen.P(at.x, at.y), pen.L(0.06f), Palette::Gold.shine);
}

} // namespace app
