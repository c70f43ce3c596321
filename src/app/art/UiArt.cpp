#include "app/art/UiArt.h"

namespace app {

using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Rect;
using engine::Shape;
using engine::Vector2;

namespace {

constexpr float ShadowMargin = 14.0f;

} // namespace

SlicedCanvas UiArt::DrawPanel() {
    const Metal& gold = Palette::Gold;
    const float w = 600;
    const float h = 720;
    const float header = 112;
    PixelCanvas canvas(static_cast<int>(w + 2 * ShadowMargin), static_cast<int>(h + 2 * ShadowMargin));
    Rect outer{ShadowMargin, ShadowMargin - 4, w, h};
    Shape frame = Shape::RoundedRect(outer, 40);
    canvas.Fill(
        frame, Paint::Linear(outer.Min(), outer.Max(),
                             {{0.0f, gold.shine}, {0.25f, gold.light}, {0.6f, gold.mid}, {1.0f, gold.dark}}));
    canvas.Stroke(frame, 3.0f, gold.deep);
    Rect inner{outer.x + 12, outer.y + 12, w - 24, h - 24};
    Shape body = Shape::RoundedRect(inner, 30);
    canvas.Fill(body, Paint::Linear({0, inner.y}, {0, inner.y + inner.height}, Palette::PanelTop,
                                    Palette::PanelBottom));
    canvas.InnerRim(body, 18, gold.dark.WithAlpha(0.35f));

    // The header band, clipped to the body's rounded top.
    PixelCanvas band(canvas.Width(), canvas.Height());
    Rect bandRect{inner.x, inner.y, inner.width, header};
    band.Fill(Shape::RoundedRect(bandRect, 0),
              Paint::Linear({0, bandRect.y}, {0, bandRect.y + header}, Palette::HeaderRed.top,
                            Palette::HeaderRed.bottom));
    band.Fill(Shape::RoundedRect({bandRect.x, bandRect.y + 6, bandRect.width, header * 0.4f}, header * 0.2f),
              Paint::Linear({0, bandRect.y}, {0, bandRect.y + header * 0.45f}, Palette::Sheen(0.3f),
                            Palette::Sheen(0.0f)));
    band.ClipTo(body);
    canvas.Composite(band);
    float seam = inner.y + header;
    canvas.Fill(Shape::Line({inner.x, seam + 3}, {inner.x + inner.width, seam + 3}, 4),
                Palette::Shadow.WithAlpha(0.2f));
    canvas.Fill(Shape::Line({inner.x, seam}, {inner.x + inner.width, seam}, 6),
                Paint::Linear({0, seam - 3}, {0, seam + 3}, gold.light, gold.dark));
    canvas.Stroke(body, 2.5f, gold.deep.WithAlpha(0.8f));
    canvas.DropShadow({0, 6}, 14, Palette::Shadow.WithAlpha(0.5f));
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
    Shape base = Shape::RoundedRect({face.x, face.y + bevel, w, h}, 40);
    canvas.Fill(base, glaze.bevel);
    canvas.Stroke(base, 3.0f, glaze.bevel.WithAlpha(0.9f) * Color{0.6f, 0.6f, 0.6f, 1.0f});
    Shape top = Shape::RoundedRect(face, 40);
    canvas.Fill(top, Paint::Linear({0, face.y}, {0, face.y + h}, glaze.top, glaze.bottom));
    canvas.InnerRim(top, 12, Palette::Sheen(0.35f));
    canvas.Fill(Shape::RoundedRect({face.x + 18, face.y + 8, w - 36, h * 0.38f}, h * 0.19f),
                Paint::Linear({0, face.y + 8}, {0, face.y + 8 + h * 0.38f}, Palette::Sheen(0.45f),
                              Palette::Sheen(0.05f)));
    canvas.Stroke(top, 3.0f, glaze.bevel);
    canvas.DropShadow({0, 4}, 8, Palette::Shadow.WithAlpha(0.45f));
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
    const int side = static_cast<int>(margin + h / 2) + 4;
    return {std::move(canvas), {side, static_cast<int>(margin), side, static_cast<int>(margin)}};
}

SlicedCanvas UiArt::DrawProgressFrame() {
    const Metal& gold = Palette::Gold;
    PixelCanvas canvas(440, 60);
    Shape rim = Shape::RoundedRect({4, 4, 432, 52}, 26);
    canvas.Fill(rim, Paint::Linear({0, 4}, {0, 56}, gold.light, gold.dark));
    canvas.Stroke(rim, 3.0f, gold.deep);
    Shape groove = Shape::RoundedRect({12, 12, 416, 36}, 18);
    canvas.Fill(groove, Paint::Linear({0, 12}, {0, 48}, Palette::TrackTop, Palette::TrackBottom));
    canvas.InnerRim(groove, 8, Palette::Shadow.WithAlpha(0.7f));
    return {std::move(canvas), {30, 0, 30, 0}};
}

SlicedCanvas UiArt::DrawProgressFill() {
    const Glaze& glaze = Palette::BarFill;
    PixelCanvas canvas(416, 36);
    Shape bar = Shape::RoundedRect({0, 0, 416, 36}, 18);
    canvas.Fill(bar, Paint::Linear({0, 0}, {0, 36}, glaze.top, glaze.bottom));
    canvas.Fill(Shape::RoundedRect({10, 4, 396, 12}, 6),
                Paint::Linear({0, 4}, {0, 16}, Palette::Sheen(0.6f), Palette::Sheen(0.1f)));
    canvas.Stroke(bar, 2.0f, glaze.bevel);
    return {std::move(canvas), {20, 0, 20, 0}};
}

} // namespace app
