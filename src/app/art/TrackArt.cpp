/*
 * Paints the reward tracks' pictures from vector shapes, and registers each under a name with a
 * lambda that draws it when run. The drawing functions keep no state between calls. Each paints
 * from back to front, so the order of the calls decides what covers what. DropShadow takes no
 * shape and works on what the canvas holds so far, which is why it comes last.
 */
#include "app/art/TrackArt.h"

#include "app/art/Brushes.h"
#include "app/art/IconArt.h"
#include "app/art/Palette.h"
#include "engine/text/Font.h"

#include <cmath>
#include <numbers>

namespace app {

using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Shape;
using engine::Vector2;

namespace {

constexpr float S = static_cast<float>(IconArt::Size);

// A page of a wall calendar: a red header with two rings, a cream sheet with the day.
PixelCanvas DrawCalendar(engine::FontCache& fonts) {
    PixelCanvas canvas(IconArt::Size, IconArt::Size);
    Shape sheet = Shape::RoundedRect({14, 22, 100, 94}, 14);
    canvas.Fill(sheet, Paint::Linear({0, 22}, {0, 116}, Palette::PanelTop, Palette::PanelBottom));
    canvas.Stroke(sheet, 4.0f, Palette::InkBrown);
    Shape header = Shape::RoundedRect({14, 22, 100, 32}, 14);
    canvas.Fill(header, Paint::Linear({0, 22}, {0, 54}, Palette::HeaderRed.top, Palette::HeaderRed.bottom));
    // Squares off the header's lower corners: the strip fills y 42 to 54, the foot of the header,
    // in the colour its gradient ends on, so no step shows between them.
    canvas.Fill(Shape::RoundedRect({14, 42, 100, 12}, 0), Palette::HeaderRed.bottom);
    canvas.Stroke(Shape::RoundedRect({14, 22, 100, 32}, 14), 4.0f, Palette::InkBrown);
    // The header's fill has covered the upper part of the sheet's first outline, so the outline is
    // stroked once more on top.
    canvas.Stroke(sheet, 4.0f, Palette::InkBrown);
    for (float x : {42.0f, 86.0f}) {
        // The rings stand 22 to either side of x = 64 and run from y 10 to 36, across the sheet's
        // top edge at 22, so they seem to hold the page.
        Shape ring = Shape::RoundedRect({x - 6, 10, 12, 26}, 6);
        canvas.Fill(ring, Paint::Linear({x - 6, 0}, {x + 6, 0}, Palette::Silver.light, Palette::Silver.dark));
        canvas.Stroke(ring, 2.5f, Palette::Silver.deep);
    }
    canvas.DrawText(fonts.Get(engine::FontFace::Bold, 50), "7", {64, 86}, Palette::HeaderRed.bottom);
    canvas.DropShadow({0, 3}, 6, Palette::Shadow.WithAlpha(0.55f));
    return canvas;
}

// A treasure chest bursting with gold: the jackpot.
PixelCanvas DrawJackpot() {
    PixelCanvas canvas(IconArt::Size, IconArt::Size);
    const Glaze& wood = Palette::Wood;
    const Metal& gold = Palette::Gold;
    canvas.OuterGlow(Shape::Ellipse({64, 50}, {40, 18}), 16, gold.light.WithAlpha(0.6f));
    // The coins go in before the chest, whose lid starts at y 52: the two centred at y 56 are
    // partly hidden by it and look as if they rise out of the chest.
    for (Vector2 at : {Vector2{42, 48}, Vector2{64, 40}, Vector2{86, 48}, Vector2{54, 56}, Vector2{76, 56}})
        Brushes::CoinBody(canvas, at, 14, gold);
    Shape body = Shape::RoundedRect({16, 60, 96, 52}, 10);
    canvas.Fill(body, Paint::Linear({0, 60}, {0, 112}, wood.top, wood.bottom));
    canvas.Stroke(body, 4.0f, wood.bevel);
    Shape lid = Shape::RoundedRect({12, 52, 104, 18}, 8);
    canvas.Fill(lid, Paint::Linear({0, 52}, {0, 70}, wood.top, wood.bottom));
    canvas.InnerRim(lid, 5, Palette::Sheen(0.35f));
    canvas.Stroke(lid, 4.0f, wood.bevel);
    for (float x : {30.0f, 98.0f}) {
        // Each band is 60 high from y 52, so it runs from the lid's top to the body's bottom at
        // 112 and has to be drawn after both.
        Shape band = Shape::RoundedRect({x - 6, 52, 12, 60}, 3);
        canvas.Fill(band, Paint::Linear({x - 6, 0}, {x + 6, 0}, gold.light, gold.dark));
        canvas.Stroke(band, 2.0f, gold.deep);
    }
    Shape clasp = Shape::RoundedRect({54, 64, 20, 24}, 5);
    canvas.Fill(clasp, Paint::Linear({0, 64}, {0, 88}, gold.shine, gold.mid));
    canvas.Stroke(clasp, 2.5f, gold.deep);
    canvas.Fill(Shape::Circle({64, 76}, 3.5f), gold.deep);
    Brushes::Sparkle(canvas, {100, 30}, 12, gold.shine);
    Brushes::Sparkle(canvas, {26, 36}, 8, gold.shine);
    canvas.DropShadow({0, 3}, 6, Palette::Shadow.WithAlpha(0.55f));
    return canvas;
}

// A green bank note under the red rings of a target: the prey.
PixelCanvas DrawPrey(engine::FontCache& fonts) {
    PixelCanvas canvas(IconArt::Size, IconArt::Size);
    const NotePaper& paper = Palette::Notes[0];
    Shape note = Shape::RoundedRect({8, 34, 112, 62}, 8);
    canvas.Fill(note, Paint::Linear({8, 34}, {120, 96}, paper.light, paper.mid));
    canvas.InnerRim(note, 6, paper.dark.WithAlpha(0.5f));
    canvas.Stroke(note, 3.5f, paper.ink);
    canvas.DrawText(fonts.Get(engine::FontFace::Bold, 30), "$", {64, 66}, paper.ink);
    const Vector2 centre{64, 64};
    const Glaze& red = Palette::CloseRed;
    for (float radius : {44.0f, 26.0f}) {
        // The wide dark stroke goes first and the narrower bright one over it, leaving a thin dark
        // edge on both sides of the ring.
        canvas.Stroke(Shape::Circle(centre, radius), 10.0f, red.bevel);
        canvas.Stroke(Shape::Circle(centre, radius), 7.0f, red.top);
    }
    for (int i = 0; i < 4; ++i) {
        // Quarter turns from i = 0 to 3 point right, down, left and up, as y grows downward. Each
        // tick runs from 34 to 58 off the centre and so crosses the outer ring at 44.
        const float angle = std::numbers::pi_v<float> * 0.5f * static_cast<float>(i);
        const Vector2 dir{std::cos(angle), std::sin(angle)};
        canvas.Fill(Shape::Line(centre + dir * 34.0f, centre + dir * 58.0f, 8.0f), red.bevel);
        canvas.Fill(Shape::Line(centre + dir * 35.0f, centre + dir * 57.0f, 5.0f), Color::White());
    }
    canvas.DropShadow({0, 3}, 6, Palette::Shadow.WithAlpha(0.55f));
    return canvas;
}

// A round number disc: grey while the step is ahead, gold once it is reached.
PixelCanvas DrawStep(bool reached) {
    PixelCanvas canvas(96, 96);
    // The centre is 2 above the middle: the disc spans y 6 to 86 and leaves 10 pixels below for
    // the shadow, against 6 above.
    const Vector2 centre{48, 46};
    Shape disc = Shape::Circle(centre, 40);
    const Metal& metal = reached ? Palette::Gold : Palette::Silver;
    // The light comes from the upper left. The gradient's centre is about 15.6 from the disc's, so
    // the far edge is 55.6 away and the dark end at 52 is reached just inside it.
    canvas.Fill(disc, Paint::Radial(centre - Vector2{10, 12}, 52, metal.light, metal.dark));
    canvas.InnerRim(disc, 7, Palette::Sheen(0.5f));
    canvas.Stroke(disc, 4.0f, metal.deep);
    canvas.DropShadow({0, 3}, 3, Palette::Shadow.WithAlpha(0.5f));
    return canvas;
}

// A pale green row with a green rim, the size and borders of "Row": a milestone already claimed.
SlicedCanvas DrawRowDone() {
    PixelCanvas canvas(400, 160);
    const engine::Rect outer{6, 4, 388, 148};
    Shape row = Shape::RoundedRect(outer, 26);
    canvas.Fill(row, Paint::Linear({0, outer.y}, {0, outer.y + outer.height}, Color::Hex(0xE9F7DE),
                                   Color::Hex(0xBFE3A8)));
    canvas.InnerRim(row, 10, Palette::Sheen(0.6f));
    canvas.Stroke(row, 4.0f, Palette::Positive);
    canvas.DropShadow({0, 3}, 4, Palette::Shadow.WithAlpha(0.4f));
    // The corners end 6 + 26 = 32 pixels in from the sides, within the 40 kept, so stretching
    // touches only straight edges. Size, outline and insets have to stay equal to those of
    // UiArt::DrawRow for the two rows to be exchanged without a shift.
    return {std::move(canvas), {40, 40, 40, 40}};
}

} // namespace

// The lambdas capture nothing, so they can run later and on another thread. Pictures with insets
// go through AddSliced, the others through Add. The names are the keys for the lookup: a name
// changed here alone makes SpriteLibrary::Get log an error and return an empty sprite.
void TrackArt::AddTo(ArtCatalogue& art) {
    art.Add("IconCalendar", [](engine::FontCache& fonts) { return DrawCalendar(fonts); });
    art.Add("IconJackpot", [](engine::FontCache&) { return DrawJackpot(); });
    art.Add("IconPrey", [](engine::FontCache& fonts) { return DrawPrey(fonts); });
    art.AddSliced("ButtonPurple", [](engine::FontCache&) { return UiArt::DrawButton(Palette::AdPurple); });
    art.Add("StepOff", [](engine::FontCache&) { return DrawStep(false); });
    art.Add("StepOn", [](engine::FontCache&) { return DrawStep(true); });
    art.AddSliced("RowDone", [](engine::FontCache&) { return DrawRowDone(); });
}

} // namespace app
