/*
 * Draws the interface's general pieces in code, each function building a new canvas and returning
 * it by value. Those meant for stretching come back with insets worked out from the same margins
 * and radii as the shapes, so a changed radius or margin calls for a look at the insets too.
 * Shapes are laid down from back to front. Where a clip or shadow must affect one part alone, that
 * part is drawn on a layer of its own and composited.
 */
#include "app/art/UiArt.h"

#include "engine/text/Font.h"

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

// Empty border around the panel, which gives its shadow room inside the canvas. It is part of the
// picture, so the insets count it as well.
constexpr float ShadowMargin = 14.0f;

} // namespace

SlicedCanvas UiArt::DrawPanel() {
    const Metal& gold = Palette::Gold;
    const float w = 600;
    const float h = 720;
    const float header = 112;
    PixelCanvas canvas(static_cast<int>(w + 2 * ShadowMargin), static_cast<int>(h + 2 * ShadowMargin));
    // Lifting the frame by 4 leaves 10 pixels above it and 18 below, because the shadow falls
    // downward.
    Rect outer{ShadowMargin, ShadowMargin - 4, w, h};
    Shape frame = Shape::RoundedRect(outer, 40);
    canvas.Fill(
        frame, Paint::Linear(outer.Min(), outer.Max(),
                             {{0.0f, gold.shine}, {0.25f, gold.light}, {0.6f, gold.mid}, {1.0f, gold.dark}}));
    canvas.Stroke(frame, 3.0f, gold.deep);
    // The body lies 12 inside the frame on each side, and what stays visible of the frame's fill
    // is the gold border.
    Rect inner{outer.x + 12, outer.y + 12, w - 24, h - 24};
    Shape body = Shape::RoundedRect(inner, 30);
    canvas.Fill(body, Paint::Linear({0, inner.y}, {0, inner.y + inner.height}, Palette::PanelTop,
                                    Palette::PanelBottom));
    canvas.InnerRim(body, 18, gold.dark.WithAlpha(0.35f));

    // The header band, clipped to the body's rounded top.
    Rect bandRect{inner.x, inner.y, inner.width, header};
    // ClipTo cuts whatever its canvas holds, so the band gets its own layer; clipping the main
    // canvas would cut away the gold frame. The layer uses the same coordinates as the canvas, and
    // no offset is needed to composite it.
    PixelCanvas band = canvas.Layer(bandRect, 2.0f);
    band.Fill(Shape::RoundedRect(bandRect, 0),
              Paint::Linear({0, bandRect.y}, {0, bandRect.y + header}, Palette::HeaderRed.top,
                            Palette::HeaderRed.bottom));
    // The gloss is 44.8 high and starts 6 down, so it ends at 50.8. Its gradient reaches zero at
    // 50.4, and therefore no lower edge shows.
    band.Fill(Shape::RoundedRect({bandRect.x, bandRect.y + 6, bandRect.width, header * 0.4f}, header * 0.2f),
              Paint::Linear({0, bandRect.y}, {0, bandRect.y + header * 0.45f}, Palette::Sheen(0.3f),
                            Palette::Sheen(0.0f)));
    band.ClipTo(body);
    canvas.Composite(band);
    float seam = inner.y + header;
    // The shadow line is drawn 3 lower than the gold one and before it, so only its lower part is
    // seen, beneath the seam.
    canvas.Fill(Shape::Line({inner.x, seam + 3}, {inner.x + inner.width, seam + 3}, 4),
                Palette::Shadow.WithAlpha(0.2f));
    canvas.Fill(Shape::Line({inner.x, seam}, {inner.x + inner.width, seam}, 6),
                Paint::Linear({0, seam - 3}, {0, seam + 3}, gold.light, gold.dark));
    // Stroked after the band is composited, otherwise the band would cover the outline along the
    // top.
    canvas.Stroke(body, 2.5f, gold.deep.WithAlpha(0.8f));
    canvas.DropShadow({0, 6}, 14, Palette::Shadow.WithAlpha(0.5f));
    // The frame's corners end at 14 + 40 = 54, inside the side inset of 62. The top inset is 14 +
    // 112 + 24 = 150, past the seam at y 134 and its shadow, so the header keeps its height when
    // the panel grows.
    int edge = static_cast<int>(ShadowMargin) + 48;
    return {std::move(canvas), {edge, static_cast<int>(ShadowMargin + header) + 24, edge, edge}};
}

SlicedCanvas UiArt::DrawButton(const Glaze& glaze) {
    const float w = 300;
    const float h = 110;
    const float bevel = 12;
    const float margin = 10;
    PixelCanvas canvas(static_cast<int>(w + 2 * margin), static_cast<int>(h + bevel + 2 * margin));
    Rect face{margin, margin, w, h};
    // The base is the face moved down by 12. The face is painted over it later, so what remains in
    // view is a strip along the bottom that reads as the button's thickness.
    Shape base = Shape::RoundedRect({face.x, face.y + bevel, w, h}, 40);
    canvas.Fill(base, glaze.bevel);
    // The factor darkens red, green and blue to 60 percent and leaves the opacity of 0.9 as it is.
    canvas.Stroke(base, 3.0f, glaze.bevel.WithAlpha(0.9f) * Color{0.6f, 0.6f, 0.6f, 1.0f});
    Shape top = Shape::RoundedRect(face, 40);
    canvas.Fill(top, Paint::Linear({0, face.y}, {0, face.y + h}, glaze.top, glaze.bottom));
    canvas.InnerRim(top, 12, Palette::Sheen(0.35f));
    // The corner radius is half the gloss's height, 20.9 of 41.8, which gives it fully round ends.
    canvas.Fill(Shape::RoundedRect({face.x + 18, face.y + 8, w - 36, h * 0.38f}, h * 0.19f),
                Paint::Linear({0, face.y + 8}, {0, face.y + 8 + h * 0.38f}, Palette::Sheen(0.45f),
                              Palette::Sheen(0.05f)));
    canvas.Stroke(top, 3.0f, glaze.bevel);
    canvas.DropShadow({0, 4}, 8, Palette::Shadow.WithAlpha(0.45f));
    // The insets come to 54 at the sides, 50 above and 62 below. In the canvas of 320 by 142 that
    // leaves 212 by 30 to stretch, between y 50 and 80, where both the face and the base have
    // straight sides.
    int side = static_cast<int>(margin) + 44;
    return {std::move(canvas),
            {side, static_cast<int>(margin) + 40, side, static_cast<int>(margin + bevel) + 40}};
}

SlicedCanvas UiArt::DrawCounterPill() {
    const Metal& gold = Palette::Gold;
    const float w = 320;
    const float h = 96;
    const float margin = 10;
    PixelCanvas canvas(static_cast<int>(w + 2 * margin), static_cast<int>(h + 2 * margin));
    Rect outer{margin, margin - 2, w, h};
    // A radius of half the height makes the ends full half circles. The body inside does the same
    // with its own height, 86, so the rim stays evenly 5 wide.
    Shape rim = Shape::RoundedRect(outer, h / 2);
    canvas.Fill(rim, Paint::Linear({0, outer.y}, {0, outer.y + h}, gold.light, gold.dark));
    Rect inner{outer.x + 5, outer.y + 5, w - 10, h - 10};
    Shape body = Shape::RoundedRect(inner, inner.height / 2);
    canvas.Fill(body, Paint::Linear({0, inner.y}, {0, inner.y + inner.height}, Palette::PillTop,
                                    Palette::PillBottom));
    canvas.InnerRim(body, 10, Palette::Shadow.WithAlpha(0.6f));
    canvas.Fill(Shape::RoundedRect({inner.x + 30, inner.y + 6, inner.width - 60, inner.height * 0.3f},
                                   inner.height * 0.15f),
                Paint::Linear({0, inner.y + 6}, {0, inner.y + 6 + inner.height * 0.3f}, Palette::Sheen(0.22f),
                              Palette::Sheen(0.0f)));
    canvas.Stroke(rim, 2.5f, gold.deep);
    canvas.DropShadow({0, 4}, 8, Palette::Shadow.WithAlpha(0.5f));
    // The half circles end at 10 + 48 = 58, so 62 keeps them whole when the width changes. Above
    // and below only the margin is kept, while the ends curve over the full height: another height
    // distorts them.
    const int side = static_cast<int>(margin + h / 2) + 4;
    return {std::move(canvas), {side, static_cast<int>(margin), side, static_cast<int>(margin)}};
}

SlicedCanvas UiArt::DrawProgressFrame() {
    const Metal& gold = Palette::Gold;
    PixelCanvas canvas(440, 60);
    Shape rim = Shape::RoundedRect({4, 4, 432, 52}, 26);
    canvas.Fill(rim, Paint::Linear({0, 4}, {0, 56}, gold.light, gold.dark));
    canvas.Stroke(rim, 3.0f, gold.deep);
    // The groove is 416 by 36, exactly the canvas of DrawProgressFill, so the fill fits at an
    // offset of 12, 12. Change the two together.
    Shape groove = Shape::RoundedRect({12, 12, 416, 36}, 18);
    canvas.Fill(groove, Paint::Linear({0, 12}, {0, 48}, Palette::TrackTop, Palette::TrackBottom));
    canvas.InnerRim(groove, 8, Palette::Shadow.WithAlpha(0.7f));
    // The curves of the rim (4 + 26) and of the groove (12 + 18) both end at 30, the inset at each
    // side. With zero above and below, the height stretches as a whole.
    return {std::move(canvas), {30, 0, 30, 0}};
}

SlicedCanvas UiArt::DrawProgressFill() {
    const Glaze& glaze = Palette::BarFill;
    // No margin here: the bar touches the canvas edges so that its size is that of the groove.
    PixelCanvas canvas(416, 36);
    Shape bar = Shape::RoundedRect({0, 0, 416, 36}, 18);
    canvas.Fill(bar, Paint::Linear({0, 0}, {0, 36}, glaze.top, glaze.bottom));
    canvas.Fill(Shape::RoundedRect({10, 4, 396, 12}, 6),
                Paint::Linear({0, 4}, {0, 16}, Palette::Sheen(0.6f), Palette::Sheen(0.1f)));
    canvas.Stroke(bar, 2.0f, glaze.bevel);
    // The caps are 18 wide and 20 is kept on each side, so below a width of 40 the borders alone
    // no longer fit.
    return {std::move(canvas), {20, 0, 20, 0}};
}

SlicedCanvas UiArt::DrawRibbon() {
    const Glaze& red = Palette::HeaderRed;
    const Metal& gold = Palette::Gold;
    const float w = 720;
    const float h = 160;
    PixelCanvas canvas(static_cast<int>(w), static_cast<int>(h));
    // The tails behind the band, each cut with a notch, and the folds that join them to it.
    for (float side : {-1.0f, 1.0f}) {
        // Mirrors a distance from the middle to the side being drawn: 250 gives x = 110 on the
        // left and 610 on the right, so one set of numbers serves both tails.
        auto x = [&](float fromCentre) { return w * 0.5f + side * fromCentre; };
        // The third point is the notch, pulled in to 40 from the edge. The tail reaches inward to
        // x 110 while the band starts at 80, and the band, drawn later, hides the overlap.
        Shape tail = Shape::Polygon({{x(w * 0.5f - 110), 44},
                                     {x(w * 0.5f - 4), 44},
                                     {x(w * 0.5f - 40), 92},
                                     {x(w * 0.5f - 4), 140},
                                     {x(w * 0.5f - 110), 140}});
        canvas.Fill(tail, Paint::Linear({0, 44}, {0, 140}, red.bottom, red.bevel));
        canvas.Stroke(tail, 3.0f, red.bevel);
        // The triangle hangs from y 120, the band's lower edge, and looks like cloth turned back
        // behind it.
        Shape fold =
            Shape::Polygon({{x(w * 0.5f - 110), 120}, {x(w * 0.5f - 80), 120}, {x(w * 0.5f - 110), 140}});
        canvas.Fill(fold, Palette::Shadow.WithAlpha(0.7f));
    }
    Rect band{80, 16, w - 160, 104};
    Shape face = Shape::RoundedRect(band, 14);
    canvas.Fill(face, Paint::Linear({0, band.y}, {0, band.y + band.height}, red.top, red.bottom));
    canvas.Fill(Shape::RoundedRect({band.x + 10, band.y + 6, band.width - 20, band.height * 0.38f}, 12),
                Paint::Linear({0, band.y + 6}, {0, band.y + band.height * 0.44f}, Palette::Sheen(0.35f),
                              Palette::Sheen(0.0f)));
    for (float y : {band.y + 9, band.y + band.height - 9})
        canvas.Fill(Shape::Line({band.x + 12, y}, {band.x + band.width - 12, y}, 3),
                    Paint::Linear({0, y - 2}, {0, y + 2}, gold.light, gold.dark));
    canvas.Stroke(face, 3.0f, red.bevel);
    canvas.DropShadow({0, 5}, 6, Palette::Shadow.WithAlpha(0.5f));
    // The tail and fold on each side end 110 in, so 130 keeps them in shape and only the plain
    // band between them widens.
    return {std::move(canvas), {130, 0, 130, 0}};
}

SlicedCanvas UiArt::DrawRow() {
    const Metal& gold = Palette::Gold;
    PixelCanvas canvas(400, 160);
    Rect outer{6, 4, 388, 148};
    Shape row = Shape::RoundedRect(outer, 26);
    canvas.Fill(
        row, Paint::Linear({0, outer.y}, {0, outer.y + outer.height}, Palette::RowTop, Palette::RowBottom));
    canvas.InnerRim(row, 10, Palette::Sheen(0.6f));
    canvas.Stroke(row, 4.0f, Paint::Linear({0, outer.y}, {0, outer.y + outer.height}, gold.light, gold.dark));
    // A thin dark line over the middle of the wide gold one splits it into an inner and an outer
    // edge.
    canvas.Stroke(row, 1.5f, gold.deep.WithAlpha(0.8f));
    canvas.DropShadow({0, 3}, 4, Palette::Shadow.WithAlpha(0.4f));
    return {std::move(canvas), {40, 40, 40, 40}};
}

PixelCanvas UiArt::DrawSwitch(bool on) {
    const float w = 168;
    const float h = 88;
    PixelCanvas canvas(static_cast<int>(w), static_cast<int>(h));
    Rect trackRect{6, 6, w - 12, h - 14};
    Shape track = Shape::RoundedRect(trackRect, trackRect.height * 0.5f);
    // Made on the spot from one palette colour: its lower tone is the same colour at three
    // quarters of the brightness.
    const Glaze grey{Palette::SwitchOff, Palette::SwitchOff * Color{0.75f, 0.75f, 0.75f, 1.0f},
                     Palette::ButtonGrey.bevel};
    const Glaze& glaze = on ? Palette::ButtonGreen : grey;
    // The glaze's bottom colour is used at the top here, the reverse of DrawButton, so the track
    // looks sunk in and not raised.
    canvas.Fill(
        track, Paint::Linear({0, trackRect.y}, {0, trackRect.y + trackRect.height}, glaze.bottom, glaze.top));
    canvas.InnerRim(track, 10, Palette::Shadow.WithAlpha(0.35f));
    canvas.Stroke(track, 3.0f, glaze.bevel);
    float radius = trackRect.height * 0.5f - 6;
    // The radius is 74 / 2 - 6 = 31, which puts the knob's centre at x 125 when on and 43 when
    // off, with the same gap of 6 to the track's end.
    Vector2 knob{on ? trackRect.x + trackRect.width - radius - 6 : trackRect.x + radius + 6,
                 trackRect.y + trackRect.height * 0.5f};
    // On its own layer the knob alone casts the shadow, and it falls on the track. Called on the
    // main canvas, DropShadow would work on the track's outline as well.
    PixelCanvas knobLayer(canvas.Width(), canvas.Height());
    Shape disc = Shape::Circle(knob, radius);
    knobLayer.Fill(disc, Paint::Linear(knob - Vector2{0, radius}, knob + Vector2{0, radius}, Color::White(),
                                       Palette::Silver.mid));
    knobLayer.Stroke(disc, 2.0f, Palette::Silver.dark);
    knobLayer.DropShadow({0, 3}, 3, Palette::Shadow.WithAlpha(0.45f));
    canvas.Composite(knobLayer);
    return canvas;
}

PixelCanvas UiArt::DrawBadge(engine::FontCache& fonts) {
    PixelCanvas canvas(80, 80);
    // The disc spans y 6 to 70, the same span as its gradient, and the larger space below is for
    // the shadow.
    Vector2 centre{40, 38};
    Shape disc = Shape::Circle(centre, 32);
    canvas.Fill(disc, Paint::Linear({0, 6}, {0, 70}, Palette::CloseRed.top, Palette::CloseRed.bottom));
    canvas.InnerRim(disc, 6, Palette::Sheen(0.4f));
    canvas.Stroke(disc, 4.0f, Color::White());
    canvas.DrawText(fonts.Get(engine::FontFace::Bold, 44), "!", centre, Color::White(),
                    engine::TextAlign::Center, {2.0f, Palette::CloseRed.bevel});
    canvas.DropShadow({0, 3}, 3, Palette::Shadow.WithAlpha(0.5f));
    return canvas;
}

PixelCanvas UiArt::DrawShine(float size, float opacity) {
    PixelCanvas canvas(static_cast<int>(size), static_cast<int>(size));
    Vector2 centre{size * 0.5f, size * 0.5f};
    const int rays = 14;
    for (int i = 0; i < rays; ++i) {
        // The rays are 360 / 14, about 25.7 degrees, apart. Each is about 18 degrees wide (0.16 of
        // its length to either side), so some 7.5 degrees stay open between neighbours.
        float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / rays;
        Vector2 dir{std::cos(angle), std::sin(angle)};
        Vector2 side{-dir.y, dir.x};
        float reach = size * 0.5f;
        canvas.Fill(Shape::Polygon({centre, centre + dir * reach + side * (reach * 0.16f),
                                    centre + dir * reach - side * (reach * 0.16f)}),
                    Paint::Radial(centre, reach, Palette::Gold.light.WithAlpha(0.8f),
                                  Palette::Gold.mid.WithAlpha(0.0f)));
    }
    // The blur grows with the picture, 3 at 512 and 1.5 at 256, so the softness looks alike at any
    // size. It comes before the bright core, which is to stay unblurred.
    canvas.Blur(3.0f * size / 512.0f);
    canvas.Fill(Shape::Circle(centre, size * 0.32f),
                Paint::Radial(centre, size * 0.32f, Palette::Flash.WithAlpha(0.85f),
                              Palette::Gold.light.WithAlpha(0.0f)));
    if (opacity >= 1.0f)
        return canvas;
    // Opacity is applied by compositing the finished picture onto an empty canvas, so overlapping
    // rays and core fade as one image.
    PixelCanvas faded(canvas.Width(), canvas.Height());
    faded.Composite(canvas, {}, opacity);
    return faded;
}

} // namespace app
