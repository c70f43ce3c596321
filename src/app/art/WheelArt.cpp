/*
 * Paints the spin wheel and its pointer and registers both. DrawWheel works from back to front: a
 * full gold disc, eight sectors over it, then shade, spokes, lights and hub, each hiding the rough
 * edges of what came before. Angles go through Around, in degrees clockwise from up, and the
 * sectors' positions come from SectorDegrees, so the picture agrees with the angle a scene works
 * out for a sector.
 */
#include "app/art/WheelArt.h"

#include "app/art/Brushes.h"
#include "app/art/Palette.h"

#include <array>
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

// The sectors' colours by reward index: red, blue, green and purple.
constexpr std::array<Glaze, 4> SectorGlazes = {Palette::HeaderRed, Palette::ButtonBlue, Palette::ButtonGreen,
                                               Palette::AdPurple};
// What is left of the gold disc outside the face: 330 - 34 = 296 is the radius of the sectors.
constexpr float RimWidth = 34.0f;
// One light per 15 degrees, three to a sector. Together with the offset of 7.5 in DrawWheel this
// puts a light at the end of each spoke, as at 22.5 degrees; another count would need another
// offset.
constexpr int Lights = 24;

// A point at `radius` from `centre`, `degrees` clockwise from up (canvas y grows downward).
Vector2 Around(Vector2 centre, float degrees, float radius) {
    // Sine for x and minus cosine for y turn the usual angle to start at the top: 0 gives a point
    // straight above the centre, 90 one to the right.
    const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
    return centre + Vector2{std::sin(angle), -std::cos(angle)} * radius;
}

void DrawSector(PixelCanvas& canvas, Vector2 centre, float radius, int k) {
    const float middle = WheelArt::SectorDegrees(k);
    std::vector<Vector2> outline{centre};
    // Thirteen points, 3.75 degrees apart, stand in for the arc. They lie 2 beyond the radius so
    // that the straight pieces between them stay outside the true circle, and the clip below can
    // cut a clean curve.
    for (int step = 0; step <= 12; ++step)
        outline.push_back(
            Around(centre, middle - 22.5f + 45.0f * static_cast<float>(step) / 12.0f, radius + 2.0f));
    // With four colours for eight sectors, 7 takes the fourth and 0 the first, so neighbours
    // differ all the way round. An index below zero would fall outside the array.
    const Glaze& glaze = SectorGlazes[static_cast<std::size_t>(k % 4)];
    Shape wedge = Shape::Polygon(outline);
    PixelCanvas sector = canvas.Layer(wedge.Bounds(), 2.0f);
    sector.Fill(
        wedge,
        Paint::Radial(centre, radius,
                      {{0.0f, glaze.bevel}, {0.35f, glaze.bottom}, {0.9f, glaze.top}, {1.0f, glaze.bottom}}));
    // Trims the wedge to the exact circle. This happens on the sector's own layer, as clipping the
    // canvas would remove the rim.
    sector.ClipTo(Shape::Circle(centre, radius));
    canvas.Composite(sector);
}

} // namespace

PixelCanvas WheelArt::DrawWheel() {
    const Metal& gold = Palette::Gold;
    PixelCanvas canvas(WheelSize, WheelSize);
    const Vector2 centre{WheelSize * 0.5f, WheelSize * 0.5f};
    const float face = WheelRadius - RimWidth;

    const Shape rim = Shape::Circle(centre, WheelRadius);
    canvas.Fill(
        rim,
        Paint::Linear(centre - Vector2{WheelRadius, WheelRadius}, centre + Vector2{WheelRadius, WheelRadius},
                      {{0.0f, gold.shine}, {0.3f, gold.light}, {0.65f, gold.mid}, {1.0f, gold.dark}}));
    canvas.Stroke(rim, 3.0f, gold.deep);
    for (int k = 0; k < Sectors; ++k)
        DrawSector(canvas, centre, face, k);
    // A soft shade towards the hub gives the face depth.
    canvas.Fill(Shape::Circle(centre, face), Paint::Radial(centre, face,
                                                           {{0.0f, Palette::Shadow.WithAlpha(0.35f)},
                                                            {0.45f, Palette::Shadow.WithAlpha(0.0f)},
                                                            {1.0f, Palette::Shadow.WithAlpha(0.0f)}}));
    // The spokes lie on the sectors' borders, half a sector (22.5 degrees) before each middle, and
    // cover the joins. They come after the shade so that it doesn't dull them.
    for (int k = 0; k < Sectors; ++k) {
        const float edge = SectorDegrees(k) - 22.5f;
        canvas.Fill(Shape::Line(centre, Around(centre, edge, face), 7.0f),
                    Paint::Linear(centre, Around(centre, edge, face), gold.dark, gold.light));
    }
    canvas.Stroke(Shape::Circle(centre, face), 5.0f, gold.dark);
    canvas.InnerRim(Shape::Circle(centre, face), 18.0f, Palette::Shadow.WithAlpha(0.35f));

    for (int i = 0; i < Lights; ++i) {
        // The radius 330 - 17 = 313 is the middle of the rim.
        const Vector2 at =
            Around(centre, 360.0f * static_cast<float>(i) / Lights + 7.5f, WheelRadius - RimWidth * 0.5f);
        canvas.OuterGlow(Shape::Circle(at, 6.5f), 6.0f, Palette::Flash.WithAlpha(0.55f));
        canvas.Fill(Shape::Circle(at, 6.5f),
                    Paint::Radial(at - Vector2{2, 2}, 8, Color::White(), Palette::Gold.light));
    }

    // Drawn after the spokes because it hides the point where they meet.
    const Shape hub = Shape::Circle(centre, 58.0f);
    canvas.Fill(hub, Paint::Radial(centre - Vector2{16, 16}, 76,
                                   {{0.0f, gold.shine}, {0.5f, gold.light}, {1.0f, gold.dark}}));
    canvas.Stroke(hub, 4.0f, gold.deep);
    Brushes::Star(canvas, centre, 70.0f, Palette::Gold);
    canvas.DropShadow({0, 8}, 14, Palette::Shadow.WithAlpha(0.5f));
    return canvas;
}

PixelCanvas WheelArt::DrawPointer() {
    const Metal& gold = Palette::Gold;
    PixelCanvas canvas(120, 150);
    // Growing the triangle by 6 moves its flat top from y 40 to 34, so the numbers in the polygon
    // are not the final outline.
    const Shape pointer = Shape::Polygon({{14, 40}, {106, 40}, {60, 140}}).Grown(6.0f);
    canvas.Fill(pointer, Paint::Linear({14, 30}, {106, 140},
                                       {{0.0f, gold.shine}, {0.4f, gold.light}, {1.0f, gold.dark}}));
    canvas.Stroke(pointer, 3.0f, gold.deep);
    // The jewel spans y 24 to 72 and so stands out above the pointer's flat top.
    const Vector2 jewel{60, 48};
    const Shape gem = Shape::Circle(jewel, 24.0f);
    canvas.Fill(gem,
                Paint::Radial(jewel - Vector2{7, 7}, 30, Palette::CloseRed.top, Palette::CloseRed.bevel));
    canvas.Stroke(gem, 4.0f, gold.dark);
    canvas.Fill(Shape::Circle(jewel - Vector2{8, 8}, 6.0f), Palette::Sheen(0.7f));
    canvas.DropShadow({0, 5}, 6, Palette::Shadow.WithAlpha(0.55f));
    return canvas;
}

void WheelArt::AddTo(ArtCatalogue& art) {
    art.Add("SpinWheel", [](engine::FontCache&) { return DrawWheel(); });
    art.Add("SpinPointer", [](engine::FontCache&) { return DrawPointer(); });
}

} // namespace app
