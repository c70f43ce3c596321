/*
 * Paints coins and bank notes, taking shape, size and label from the nominal table. DrawNominal
 * sends a note to DrawNote, which makes and returns its own canvas; for a coin it makes a canvas
 * and goes through DrawCoin, which paints equally well on a caller's canvas at another place and
 * radius. DrawCoin then splits coins by whether they have a label. Measures are mostly fractions
 * of the coin's radius or the note's height, so a picture keeps its proportions when its size in
 * the table changes. Later strokes cover earlier ones, so the order of calls matters.
 */
#include "app/art/MoneyArt.h"

#include "app/art/Brushes.h"
#include "app/art/NominalArt.h"
#include "app/art/Palette.h"
#include "engine/text/Font.h"

#include <cassert>
#include <cmath>
#include <string>

namespace app {

using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Shape;
using engine::Vector2;
using game::NominalType;

namespace {

// A new labelled coin comes out in gold until it gets a case here.
const Metal& CoinMetal(NominalType type) {
    switch (type) {
    case NominalType::Coin1:
    case NominalType::Coin2:
    case NominalType::Coin5:
        return Palette::Copper;
    case NominalType::Coin10:
    case NominalType::Coin25:
    case NominalType::Coin50:
        return Palette::Silver;
    default:
        return Palette::Gold;
    }
}

void DrawValueCoin(PixelCanvas& canvas, Vector2 centre, float radius, const NominalLook& look,
                   engine::FontCache& fonts) {
    const Metal& metal = CoinMetal(look.type);
    Brushes::CoinBody(canvas, centre, radius, metal);
    // Two digits need a smaller font than one to fit the face: Coin1 at radius 45 gets 45 pixels,
    // Coin10 at radius 64 gets 64 * 0.82 = 52.48, cut to 52.
    int pixelSize = static_cast<int>(radius * (look.label.size() == 1 ? 1.0f : 0.82f));
    Brushes::Label(canvas, fonts, look.label, centre, pixelSize, radius * 1.2f, Palette::Cream, metal.light,
                   metal.deep, std::max(radius * 0.07f, 2.0f));
    // Gloss and sparkle come after the label, so the light falls over the digits as well as the
    // metal.
    Brushes::Gloss(canvas, Shape::Circle(centre, radius * 0.93f),
                   centre + Vector2{-radius * 0.15f, -radius * 0.5f}, {radius * 0.65f, radius * 0.38f},
                   0.45f);
    Brushes::Sparkle(canvas, centre + Vector2{radius * 0.5f, -radius * 0.52f}, radius * 0.22f, metal.shine);
}

void DrawSpecialCoin(PixelCanvas& canvas, Vector2 centre, float radius, const NominalLook& look,
                     engine::FontCache& fonts) {
    const Metal& gold = Palette::Gold;
    Brushes::CoinBody(canvas, centre, radius, gold);
    // The same 0.7 radius as in the EnamelFace calls below, so the gloss follows the enamel and
    // not the whole coin; change them together.
    Shape face = Shape::Circle(centre, radius * 0.7f);
    switch (look.type) {
    case NominalType::CoinTop:
        Brushes::EnamelFace(canvas, centre, radius * 0.7f, Palette::RoyalEnamel, gold);
        Brushes::Crown(canvas, centre + Vector2{0, radius * 0.04f}, radius * 1.15f);
        break;
    case NominalType::BonusCoin:
        Brushes::EnamelFace(canvas, centre, radius * 0.7f, Palette::GiftEnamel, gold);
        Brushes::Gift(canvas, centre + Vector2{0, radius * 0.06f}, radius * 1.0f);
        break;
    // DoubleCoin lands here, and so would a new coin with an empty label. The table holds no text
    // for it, so "x2" is written in place.
    default:
        Brushes::EnamelFace(canvas, centre, radius * 0.7f, Palette::DoubleEnamel, gold);
        Brushes::Label(canvas, fonts, "x2", centre, static_cast<int>(radius * 0.8f), radius * 1.15f,
                       Color::White(), Color::Hex(0xCDEBFF), Palette::DoubleEnamel.bevel,
                       std::max(radius * 0.07f, 2.0f));
        break;
    }
    Brushes::Gloss(canvas, face, centre + Vector2{-radius * 0.1f, -radius * 0.45f},
                   {radius * 0.6f, radius * 0.32f}, 0.4f);
    Brushes::Sparkle(canvas, centre + Vector2{radius * 0.52f, -radius * 0.55f}, radius * 0.2f, gold.shine);
    if (look.type == NominalType::CoinTop) {
        Brushes::Sparkle(canvas, centre + Vector2{-radius * 0.62f, radius * 0.5f}, radius * 0.14f,
                         gold.shine);
        Brushes::Sparkle(canvas, centre + Vector2{radius * 0.7f, radius * 0.28f}, radius * 0.1f, gold.shine);
    }
}

PixelCanvas DrawNote(const NominalLook& look, engine::FontCache& fonts) {
    float w = look.size.x;
    float h = look.size.y;
    PixelCanvas canvas(static_cast<int>(w), static_cast<int>(h));
    // Bill1 gives 0, Bill5 gives 2 and Bill100 gives 6, the last of the seven papers. This needs
    // the bills to be consecutive in the enumeration and in the same order as Palette::Notes; a
    // type before Bill1 would wrap to a huge index.
    auto index = static_cast<std::size_t>(static_cast<int>(look.type) - static_cast<int>(NominalType::Bill1));
    const NotePaper& paper = Palette::Notes[index];
    Vector2 centre{w * 0.5f, h * 0.5f};
    // The line width follows the height, 2 pixels on a note 100 high, and stops shrinking at 1.5
    // for heights under 75.
    float line = std::max(h * 0.02f, 1.5f);

    // Half a pixel is left free on each side, so the paper's edge lies just within the canvas.
    Shape body = Shape::RoundedRect({0.5f, 0.5f, w - 1.0f, h - 1.0f}, h * 0.12f);
    canvas.Fill(body,
                Paint::Linear({0, 0}, {0, h}, {{0.0f, paper.light}, {0.55f, paper.mid}, {1.0f, paper.dark}}));

    // Engraved waves across the paper, kept inside the inner frame.
    float inset = h * 0.09f;
    Shape frame = Shape::RoundedRect({inset, inset, w - 2 * inset, h - 2 * inset}, h * 0.07f);
    // The waves run the full width of the note, past the frame, and are trimmed by ClipTo. They
    // need a layer of their own, since clipping the note's canvas would cut off the paper outside
    // the frame too.
    PixelCanvas engraving = canvas.Layer(frame.Bounds(), 2.0f);
    for (int wave = 0; wave < 7; ++wave) {
        // Baselines go from 0.2 to 0.8 of the height in steps of 0.1, and each wave swings 0.05
        // either way, so neighbours may touch but the shifted phase keeps them from running
        // parallel.
        float baseline = h * (0.2f + 0.1f * static_cast<float>(wave));
        float phase = static_cast<float>(wave) * 0.9f;
        // The same formula as in the loop, taken at x = 0, so the first segment joins the curve
        // without a jump.
        Vector2 previous{0, baseline + std::sin(phase) * h * 0.05f};
        for (int step = 1; step <= 48; ++step) {
            float x = w * static_cast<float>(step) / 48.0f;
            Vector2 next{x, baseline + std::sin(phase + x / w * 12.0f) * h * 0.05f};
            engraving.Fill(Shape::Line(previous, next, line * 0.7f), paper.ink.WithAlpha(0.16f));
            previous = next;
        }
    }
    engraving.ClipTo(frame);
    canvas.Composite(engraving);
    canvas.Stroke(frame, line, Palette::Cream.WithAlpha(0.75f));

    // Rosettes on both sides and the medallion in the middle.
    for (float side : {-1.0f, 1.0f}) {
        // On a note 172 wide the rosettes sit 61 pixels left and right of the middle. The star's
        // last argument changes sign with the side, which makes the two mirror each other.
        Vector2 at = centre + Vector2{side * w * 0.355f, 0};
        canvas.Fill(Shape::Star(at, 8, h * 0.19f, h * 0.115f, side * 11.0f), paper.light.WithAlpha(0.55f));
        canvas.Stroke(Shape::Circle(at, h * 0.13f), line, paper.ink.WithAlpha(0.35f));
        canvas.Fill(Shape::Circle(at, h * 0.05f), paper.ink.WithAlpha(0.3f));
    }
    Shape medallion = Shape::Ellipse(centre, {w * 0.25f, h * 0.36f});
    canvas.Fill(medallion, Paint::Radial(centre - Vector2{0, h * 0.1f}, h * 0.5f, paper.light, paper.mid));
    canvas.Stroke(medallion, line, paper.ink.WithAlpha(0.45f));
    canvas.Stroke(medallion.Grown(-h * 0.05f), line * 0.7f, Palette::Cream.WithAlpha(0.6f));

    // The value, small in two corners and large in the middle.
    std::string corner(look.label.substr(1));
    const engine::Font& small = fonts.Get(engine::FontFace::Bold, static_cast<int>(h * 0.16f));
    float cornerInset = inset + h * 0.07f;
    float cornerHeight = inset + h * 0.14f;
    canvas.DrawText(small, corner, {cornerInset, cornerHeight}, paper.ink, engine::TextAlign::Left);
    // The first corner turned half round: with a height of 100 the insets are 16 and 23, so the
    // texts are anchored 16 from the left and 23 from the top, then 16 from the right and 23 from
    // the bottom.
    canvas.DrawText(small, corner, {w - cornerInset, h - cornerHeight}, paper.ink, engine::TextAlign::Right);
    Brushes::Label(canvas, fonts, look.label, centre, static_cast<int>(h * 0.52f), w * 0.56f, Color::White(),
                   paper.light, paper.ink, std::max(h * 0.045f, 2.0f));

    canvas.Stroke(body, line * 1.2f, paper.ink);
    // A sheen across the upper left.
    PixelCanvas sheen = canvas.Layer(body.Bounds(), 2.0f);
    // The band leans by 0.2 of the width and starts left of the note at the bottom; clipping to
    // the body trims that part and the rounded corners.
    sheen.Fill(Shape::Polygon({{w * 0.05f, 0}, {w * 0.38f, 0}, {w * 0.18f, h}, {-w * 0.15f, h}}),
               Color::White().WithAlpha(0.16f));
    sheen.ClipTo(body);
    canvas.Composite(sheen);
    return canvas;
}

} // namespace

PixelCanvas MoneyArt::DrawNominal(NominalType type, engine::FontCache& fonts) {
    const NominalLook& look = NominalArt::Get(type);
    if (look.shape == NominalShape::Note)
        return DrawNote(look, fonts);
    PixelCanvas canvas(static_cast<int>(look.size.x), static_cast<int>(look.size.y));
    // One radius serves both axes, so a coin's size in the table must have equal components: 128
    // by 128 gives radius 64 around (64, 64).
    float radius = look.size.x * 0.5f;
    DrawCoin(canvas, {radius, radius}, radius, type, fonts);
    return canvas;
}

void MoneyArt::DrawCoin(PixelCanvas& canvas, Vector2 centre, float radius, NominalType type,
                        engine::FontCache& fonts) {
    // Only the type and label of the look are used for painting; the radius comes from the caller,
    // not from the table's size.
    const NominalLook& look = NominalArt::Get(type);
    // Notes have labels too, so without this check one would pass for a value coin below.
    assert(look.shape == NominalShape::Coin &&
           "MoneyArt::DrawCoin draws coins; use DrawNominal for bank notes");
    if (look.label.empty())
        DrawSpecialCoin(canvas, centre, radius, look, fonts);
    else
        DrawValueCoin(canvas, centre, radius, look, fonts);
}

} // namespace app
