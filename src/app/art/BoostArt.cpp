#include "app/art/BoostArt.h"

#include "app/art/Brushes.h"
#include "app/art/Palette.h"

namespace app {

using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Rect;
using engine::Shape;
using engine::Vector2;

namespace {

// A deep violet enamel for the boost faces, set off from the board's warm reds.
constexpr Glaze boostEnamel{Color::Hex(0x8F6BFF), Color::Hex(0x3A1E9E), Color::Hex(0x1C0C5A)};
// The cream of the rows behind a bought item's icon, as on the chapter screens.
constexpr Glaze bonusCream{Palette::RowTop, Palette::RowBottom, Palette::Gold.dark};

// A disc of `glaze` in a gold ring, lit from above.
void RingedDisc(PixelCanvas& canvas, Vector2 centre, float radius, float ring, const Glaze& glaze) {
    const Metal& gold = Palette::Gold;
    Shape outer = Shape::Circle(centre, radius);
    canvas.Fill(outer,
                Paint::Linear(centre - Vector2{radius, radius}, centre + Vector2{radius, radius},
                              {{0.0f, gold.shine}, {0.3f, gold.light}, {0.7f, gold.mid}, {1.0f, gold.dark}}));
    canvas.Stroke(outer, 3.0f, gold.deep);
    Shape face = Shape::Circle(centre, radius - ring);
    canvas.Fill(face,
                Paint::Radial(centre - Vector2{0, radius * 0.35f}, radius * 1.3f, glaze.top, glaze.bottom));
    canvas.InnerRim(face, ring * 1.2f, Palette::Shadow.WithAlpha(0.45f));
    canvas.Stroke(face, 2.5f, gold.deep.WithAlpha(0.8f));
    Brushes::Gloss(canvas, face, centre - Vector2{0, radius * 0.5f}, {radius * 0.62f, radius * 0.32f}, 0.28f);
}

// A square picture of `size` pixels: a ringed disc with `margin` pixels of room for its shadow.
PixelCanvas DrawPlate(int size, float margin, float ring, const Glaze& glaze) {
    const float side = static_cast<float>(size);
    PixelCanvas canvas(size, size);
    RingedDisc(canvas, {side * 0.5f, side * 0.5f - margin * 0.33f}, side * 0.5f - margin, ring, glaze);
    canvas.DropShadow({0, margin * 0.42f}, margin * 0.5f, Palette::Shadow.WithAlpha(0.55f));
    return canvas;
}

// A small glossy disc with a white rim, for the badges at a button's corner.
PixelCanvas DrawBadgeDisc(const Glaze& glaze) {
    const float size = static_cast<float>(BoostArt::BadgeSize);
    PixelCanvas canvas(BoostArt::BadgeSize, BoostArt::BadgeSize);
    const Vector2 centre{size * 0.5f, size * 0.5f - 2.0f};
    const float radius = size * 0.5f - 6.0f;
    Shape disc = Shape::Circle(centre, radius);
    canvas.Fill(disc, Paint::Linear(centre - Vector2{0, radius}, centre + Vector2{0, radius}, glaze.top,
                                    glaze.bottom));
    canvas.InnerRim(disc, 6, Palette::Sheen(0.4f));
    canvas.Stroke(disc, 4.0f, Color::White());
    canvas.DropShadow({0, 3}, 3, Palette::Shadow.WithAlpha(0.5f));
    return canvas;
}

PixelCanvas DrawPlus() {
    PixelCanvas canvas = DrawBadgeDisc(Palette::ButtonGreen);
    const float size = static_cast<float>(BoostArt::BadgeSize);
    const Vector2 centre{size * 0.5f, size * 0.5f - 2.0f};
    const float arm = size * 0.24f;
    const float thickness = size * 0.16f;
    PixelCanvas cross(canvas.Width(), canvas.Height());
    for (const auto& [from, to] :
         {std::pair{Vector2{-arm, 0}, Vector2{arm, 0}}, std::pair{Vector2{0, -arm}, Vector2{0, arm}}})
        cross.Fill(Shape::Line(centre + from, centre + to, thickness), Color::White());
    cross.DropShadow({0, 2}, 1.5f, Palette::ButtonGreen.bevel);
    canvas.Composite(cross);
    return canvas;
}

} // namespace

void BoostArt::AddTo(ArtCatalogue& art) {
    art.Add("BoostPlate", [](engine::FontCache&) { return DrawPlate(PlateSize, 12.0f, 12.0f, boostEnamel); });
    art.Add("BoostCount", [](engine::FontCache&) { return DrawBadgeDisc(Palette::CloseRed); });
    art.Add("IconPlus", [](engine::FontCache&) { return DrawPlus(); });
    art.Add("BonusPlate",
            [](engine::FontCache&) { return DrawPlate(BonusPlateSize, 8.0f, 7.0f, bonusCream); });
}

} // namespace app
