/*
 * Paints the box, the background and the small effect pictures as shapes on pixel canvases, where
 * y grows downwards. Each drawing function makes its own canvas, lays its layers from back to
 * front and returns it, so the order of the fills decides what covers what. Nothing is kept
 * between calls, and the background's scattered lights fall in the same places for the same
 * chapter index. Colours come from the chapter's look or the shared palette, and coins, labels,
 * sparkles and bolts from Brushes.
 */
#include "app/art/BoardArt.h"

#include "app/art/Brushes.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace app {

using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Rect;
using engine::Shape;
using engine::Vector2;

namespace {

// Unit vector for an angle in degrees; with y growing downwards, 0 points right, 90 down and -90
// up.
Vector2 Direction(float degrees) {
    float angle = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(angle), std::sin(angle)};
}

// Small deterministic sequence for scattered decoration, the same on every run.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state(seed * 2654435761u + 1u) {}
    float Next() {
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so dividing by 2 to the
        // 24th gives at least 0 and always less than 1.
        return static_cast<float>(state >> 8) / 16777216.0f;
    }

private:
    std::uint32_t state;
};

} // namespace

PixelCanvas BoardArt::DrawBox(const ChapterLook& look) {
    const Glaze& wood = look.box;
    const Metal& gold = Palette::Gold;
    const float w = BoxGeometry::Width;
    const float h = BoxGeometry::Height;
    const float wall = BoxGeometry::Wall;
    const float floor = BoxGeometry::Floor;
    const float depth = 30; // how far the back wall sits behind the front edges
    const float top = 24;
    PixelCanvas canvas(BoxGeometry::Width, BoxGeometry::Height);

    // The inside: back wall with planks, the inner faces of the side walls and the floor, in shade.
    Rect back{wall + depth, top, w - 2 * (wall + depth), h - floor - depth - top};
    Shape backShape = Shape::RoundedRect(back, 0);
    canvas.Fill(backShape, Paint::Linear({0, back.y}, {0, back.y + back.height}, wood.bevel,
                                         Color::Lerp(wood.bevel, wood.bottom, 0.6f)));
    for (int i = 1; i < 8; ++i) {
        float x = back.x + back.width * static_cast<float>(i) / 8.0f;
        canvas.Fill(Shape::Line({x, back.y}, {x, back.y + back.height}, 3), wood.bevel.WithAlpha(0.6f));
        canvas.Fill(Shape::Line({x + 3, back.y}, {x + 3, back.y + back.height}, 1.5f),
                    wood.top.WithAlpha(0.15f));
    }
    canvas.Fill(Shape::RoundedRect({back.x, back.y, back.width, 10}, 0),
                Paint::Linear({0, back.y}, {0, back.y + 10}, wood.top, wood.bottom));
    float inner = h - floor;
    float backBottom = back.y + back.height;
    // The side faces slope from the front edge to the back wall: the left one runs from x 44 to
    // 74, its lower edge rising from y 544 at the front to 514 at the back. The floor polygon uses
    // the same corners, so the three meet without a gap.
    Shape leftFace = Shape::Polygon({{wall, top}, {back.x, top}, {back.x, backBottom}, {wall, inner}});
    Shape rightFace = Shape::Polygon(
        {{w - wall, top}, {w - wall, inner}, {back.x + back.width, backBottom}, {back.x + back.width, top}});
    Shape floorFace = Shape::Polygon(
        {{wall, inner}, {back.x, backBottom}, {back.x + back.width, backBottom}, {w - wall, inner}});
    canvas.Fill(leftFace, Paint::Linear({wall, 0}, {back.x, 0}, wood.bottom, wood.bevel));
    canvas.Fill(rightFace, Paint::Linear({w - wall, 0}, {back.x + back.width, 0}, wood.bevel, wood.bevel));
    canvas.Fill(floorFace, Paint::Linear({0, backBottom}, {0, inner}, wood.bevel, wood.bottom));
    // Shade below the open top, from y 24 to 164; it goes over all the inner faces and so comes
    // after them.
    canvas.Fill(Shape::RoundedRect({wall, top, w - 2 * wall, 140}, 0),
                Paint::Linear({0, top}, {0, top + 140}, Palette::Shadow.WithAlpha(0.45f),
                              Palette::Shadow.WithAlpha(0.0f)));

    // The front: two posts and the floor's lip, lit from the front, with gold trim.
    auto drawBeam = [&](Rect r, bool vertical) {
        // The gradient runs across the beam's thickness, so a post is brightest about 15 pixels
        // from its left edge and the floor's lip about 20 below its top.
        Shape shape = Shape::RoundedRect(r, 14);
        Vector2 from = vertical ? Vector2{r.x, 0} : Vector2{0, r.y};
        Vector2 to = vertical ? Vector2{r.x + r.width, 0} : Vector2{0, r.y + r.height};
        canvas.Fill(shape,
                    Paint::Linear(from, to, {{0.0f, wood.bottom}, {0.35f, wood.top}, {1.0f, wood.bottom}}));
        canvas.InnerRim(shape, 8, Palette::Sheen(0.25f));
        canvas.Stroke(shape, 3.0f, wood.bevel);
    };
    drawBeam({0, 16, wall, h - 16}, true);
    drawBeam({w - wall, 16, wall, h - 16}, true);
    drawBeam({0, h - floor, w, floor}, false);
    for (float x : {wall * 0.5f, w - wall * 0.5f}) {
        Shape cap = Shape::RoundedRect({x - wall * 0.5f - 8, 4, wall + 16, 30}, 12);
        canvas.Fill(cap, Paint::Linear({0, 4}, {0, 34}, gold.shine, gold.dark));
        canvas.Stroke(cap, 3.0f, gold.deep);
        Shape rivet = Shape::Circle({x, h - floor * 0.5f}, 9);
        canvas.Fill(rivet, Paint::Radial({x - 3, h - floor * 0.5f - 3}, 10, gold.shine, gold.mid));
        canvas.Stroke(rivet, 2.0f, gold.deep);
    }
    Shape band = Shape::RoundedRect({wall + 20, h - floor + 14, w - 2 * wall - 40, 16}, 8);
    canvas.Fill(band, Paint::Linear({0, h - floor + 14}, {0, h - floor + 30}, gold.light, gold.dark));
    canvas.Stroke(band, 2.0f, gold.deep);
    return canvas;
}

PixelCanvas BoardArt::DrawBackground(const ChapterLook& look, int chapterIndex) {
    const float w = BackgroundWidth;
    const float h = BackgroundHeight;
    // Light from above: soft rays fanning down from the top centre, blurred before the canvas is made (the
    // blur's plane and the canvas are never held at once).
    PixelCanvas rays(BackgroundWidth, BackgroundHeight);
    // The source sits about 77 pixels above the picture, so the point where the rays meet is out
    // of view.
    Vector2 source{w * 0.5f, -h * 0.08f};
    for (int i = 0; i < 9; ++i) {
        // Nine rays from 38 to 142 degrees, 13 apart, with the fifth pointing straight down. Each
        // is about 8 degrees wide, which leaves darker gaps between them.
        float angle = 90.0f + (static_cast<float>(i) - 4.0f) * 13.0f;
        Vector2 dir = Direction(angle);
        Vector2 side{-dir.y, dir.x};
        float reach = h * 1.1f;
        float spread = reach * 0.07f;
        rays.Fill(Shape::Polygon(
                      {source, source + dir * reach + side * spread, source + dir * reach - side * spread}),
                  Paint::Radial(source, reach, look.backgroundGlow.WithAlpha(0.12f),
                                look.backgroundGlow.WithAlpha(0.0f)));
    }
    rays.Blur(6);

    PixelCanvas canvas(BackgroundWidth, BackgroundHeight);
    Shape all = Shape::RoundedRect({0, 0, w, h}, 0);
    canvas.Fill(all, Paint::Linear({0, 0}, {0, h}, look.backgroundTop, look.backgroundBottom));
    // A faint diamond lattice, laid as tiles.
    const int tile = 40;
    PixelCanvas diamond(tile, tile);
    float t = static_cast<float>(tile);
    // The middle pass draws the tile's two diagonals. The shifted ones just touch its corners and
    // add the part of the stroke that spills over from neighbouring tiles, so the lines keep their
    // width where tiles meet.
    for (float shift : {-t, 0.0f, t}) {
        diamond.Fill(Shape::Line({shift, 0}, {shift + t, t}, 1.5f), look.backgroundGlow.WithAlpha(0.07f));
        diamond.Fill(Shape::Line({shift + t, 0}, {shift, t}, 1.5f), look.backgroundGlow.WithAlpha(0.07f));
    }
    // At 540 by 960 this takes 14 columns and 24 rows, the last column hanging 20 pixels over the
    // right edge.
    for (int y = 0; y < BackgroundHeight; y += tile)
        for (int x = 0; x < BackgroundWidth; x += tile)
            canvas.Composite(diamond, {static_cast<float>(x), static_cast<float>(y)});
    // The rays over them, then a glow and out-of-focus lights.
    canvas.Composite(rays);
    canvas.Fill(all, Paint::Radial({w * 0.5f, h * 0.12f}, h * 0.6f, look.backgroundGlow.WithAlpha(0.38f),
                                   look.backgroundGlow.WithAlpha(0.0f)));
    // The order of the Next calls fixes the picture: one call more or fewer changes the lights
    // that come after it.
    Scatter scatter(static_cast<std::uint32_t>(chapterIndex) + 7u);
    for (int i = 0; i < 22; ++i) {
        Vector2 at{scatter.Next() * w, scatter.Next() * h * 0.8f};
        float radius = (10.0f + scatter.Next() * 34.0f) * w / 540.0f;
        float alpha = 0.05f + scatter.Next() * 0.1f;
        canvas.Fill(Shape::Circle(at, radius), Paint::Radial(at, radius, look.backgroundGlow.WithAlpha(alpha),
                                                             look.backgroundGlow.WithAlpha(alpha * 0.4f)));
    }
    // Darker corners.
    canvas.Fill(all, Paint::Radial({w * 0.5f, h * 0.45f}, h * 0.75f,
                                   {{0.0f, Palette::Shadow.WithAlpha(0.0f)},
                                    {0.6f, Palette::Shadow.WithAlpha(0.0f)},
                                    {1.0f, Palette::Shadow.WithAlpha(0.55f)}}));
    return canvas;
}

PixelCanvas BoardArt::DrawMergeBurst(int frame) {
    assert(frame >= 0 && frame < MergeFrames && "DrawMergeBurst: frame goes from 0 to MergeFrames - 1");
    const float size = 256;
    PixelCanvas canvas(256, 256);
    Vector2 centre{size * 0.5f, size * 0.5f};
    // Runs 0, 1/3, 2/3, 1 over the four frames and needs MergeFrames to be at least 2; fade falls
    // from 1 to 0.25 with it.
    float t = static_cast<float>(frame) / static_cast<float>(MergeFrames - 1);
    float fade = 1.0f - t * 0.75f;
    // Rays, long at first and drawing in as the ring spreads.
    for (int i = 0; i < 8; ++i) {
        Vector2 dir = Direction(45.0f * static_cast<float>(i) + 22.5f * t);
        Vector2 side{-dir.y, dir.x};
        // The ray's base moves out from 20 to 70 while its tip draws back from 110 to 100, so its
        // length shrinks from 90 to 30.
        float inner = 20 + 50 * t;
        float outer = 110 - 10 * t;
        float halfWidth = 9 - 5 * t;
        canvas.Fill(Shape::Polygon({centre + dir * inner + side * halfWidth, centre + dir * outer,
                                    centre + dir * inner - side * halfWidth}),
                    Paint::Radial(centre, outer,
                                  {{0.0f, Palette::Flash.WithAlpha(fade)},
                                   {0.5f, Palette::Gold.light.WithAlpha(0.8f * fade)},
                                   {1.0f, Palette::Gold.mid.WithAlpha(0.0f)}}));
    }
    // The flash at the heart, gone by the last frame.
    float flash = (1.0f - t) * (1.0f - t);
    float flashRadius = 70 - 20 * t;
    canvas.Fill(Shape::Circle(centre, flashRadius),
                Paint::Radial(centre, flashRadius,
                              {{0.0f, Palette::Flash.WithAlpha(flash)},
                               {0.45f, Palette::Gold.light.WithAlpha(0.8f * flash)},
                               {1.0f, Palette::Gold.mid.WithAlpha(0.0f)}}));
    // The widening ring with its glow.
    float radius = 34 + 82 * t;
    Shape ring = Shape::Circle(centre, radius);
    canvas.Stroke(ring, 26 - 14 * t, Palette::Gold.light.WithAlpha(0.3f * fade));
    canvas.Stroke(ring, 10 - 6 * t,
                  Paint::Radial(centre, radius + 8, Palette::Gold.light.WithAlpha(fade),
                                Palette::Flash.WithAlpha(fade)));
    for (int i = 0; i < 6; ++i) {
        // The six sparkles ride 6 pixels outside the ring and turn 20 degrees over the burst; they
        // shrink but do not fade.
        Vector2 at = centre + Direction(60.0f * static_cast<float>(i) + 30.0f + 20.0f * t) * (radius + 6);
        Brushes::Sparkle(canvas, at, 14 - 7 * t, Palette::Gold.shine);
    }
    return canvas;
}

PixelCanvas BoardArt::DrawComboBadge(int level, engine::FontCache& fonts) {
    assert(level >= 0 && level < ComboLevels && "DrawComboBadge: level goes from 0 to ComboLevels - 1");
    const Glaze& glaze = Palette::Combos[static_cast<std::size_t>(level)];
    // The canvas grows with the level, from 170 pixels at level 0 to 242 at level 6, and the radii
    // below follow from it; the burst has 10 points at first and 22 at the end.
    float size = 170.0f + 12.0f * static_cast<float>(level);
    PixelCanvas canvas(static_cast<int>(size), static_cast<int>(size));
    Vector2 centre{size * 0.5f, size * 0.5f};
    float radius = size * 0.42f;
    int points = 10 + level * 2;
    Shape burst = Shape::Star(centre, points, radius, radius * 0.72f).Grown(2.0f);
    canvas.OuterGlow(burst, 6.0f + 2.0f * static_cast<float>(level), glaze.top.WithAlpha(0.45f));
    canvas.Fill(burst, Paint::Radial(centre, radius,
                                     {{0.0f, glaze.top}, {0.65f, glaze.bottom}, {1.0f, glaze.bevel}}));
    canvas.InnerRim(burst, radius * 0.2f, Palette::Sheen(0.35f));
    canvas.Stroke(burst, 3.0f, glaze.bevel);
    Shape disc = Shape::Circle(centre, radius * 0.62f);
    canvas.Fill(disc, Paint::Linear(centre - Vector2{0, radius * 0.6f}, centre + Vector2{0, radius * 0.6f},
                                    glaze.bottom, glaze.bevel));
    canvas.Stroke(disc, 3.0f, Palette::Gold.light);
    std::string text = "x" + std::to_string(level + 2);
    Brushes::Label(canvas, fonts, text, centre, static_cast<int>(radius * 0.78f), radius * 1.05f,
                   Color::White(), glaze.top, glaze.bevel, 3.0f + static_cast<float>(level) * 0.3f);
    // Comes after the label so that the shine lies over the figures too.
    Brushes::Gloss(canvas, disc, centre - Vector2{0, radius * 0.35f}, {radius * 0.5f, radius * 0.25f}, 0.35f);
    // One sparkle more than the level, placed clockwise from the upper right in steps of 47
    // degrees: level 6 has seven, ending at 222 degrees, short of a full turn, so none lands on
    // another.
    for (int i = 0; i <= level; ++i) {
        Vector2 at = centre + Direction(-60.0f + 47.0f * static_cast<float>(i)) * (radius * 0.92f);
        Brushes::Sparkle(canvas, at, size * 0.06f, Palette::Flash);
    }
    return canvas;
}

PixelCanvas BoardArt::DrawAimDot() {
    PixelCanvas canvas(28, 28);
    Vector2 centre{14, 14};
    canvas.Fill(Shape::Circle(centre, 13), Paint::Radial(centre, 13, Palette::Gold.light.WithAlpha(0.6f),
                                                         Palette::Gold.light.WithAlpha(0.0f)));
    // The gradient's centre sits 1.5 pixels up and left of the dot's, so the dot looks lit from
    // that side.
    canvas.Fill(Shape::Circle(centre, 6.5f),
                Paint::Radial(centre - Vector2{1.5f, 1.5f}, 7, Color::White(), Palette::Cream));
    canvas.Stroke(Shape::Circle(centre, 6.5f), 1.5f, Palette::Gold.dark.WithAlpha(0.7f));
    return canvas;
}

PixelCanvas BoardArt::DrawDangerLine() {
    PixelCanvas canvas(1080, 24);
    // Twenty dashes of 30 pixels with gaps of 24. The first starts 12 from the left edge and the
    // last ends 12 from the right, so the gap also holds where two pictures stand end to end.
    for (float x = 12; x < 1080; x += 54) {
        Shape dash = Shape::Line({x, 12}, {x + 30, 12}, 8);
        canvas.OuterGlow(dash, 7, Palette::DangerGlow.WithAlpha(0.5f));
        canvas.Fill(dash, Paint::Linear({0, 8}, {0, 16}, Palette::DangerGlow, Palette::Danger));
    }
    return canvas;
}

PixelCanvas BoardArt::DrawMoneyParticle(engine::FontCache& fonts) {
    PixelCanvas canvas(48, 48);
    Vector2 centre{24, 24};
    Brushes::CoinBody(canvas, centre, 19, Palette::Gold);
    Brushes::Label(canvas, fonts, "$", centre, 22, 24, Palette::Cream, Palette::Gold.light,
                   Palette::Gold.deep, 2);
    Brushes::Sparkle(canvas, {36, 11}, 9, Palette::Gold.shine);
    return canvas;
}

PixelCanvas BoardArt::DrawEnergyParticle() {
    PixelCanvas canvas(48, 48);
    Vector2 centre{24, 24};
    // The glow's radius of 23 leaves 1 pixel to the edge of the canvas, so it is not cut off; the
    // bolt goes over it.
    canvas.Fill(Shape::Circle(centre, 23), Paint::Radial(centre, 23, Palette::EnergyYellow.WithAlpha(0.55f),
                                                         Palette::EnergyOrange.WithAlpha(0.0f)));
    Brushes::Bolt(canvas, centre, 38);
    return canvas;
}

} // namespace app
