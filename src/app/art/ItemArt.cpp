/*
 * Paints one of twenty item pictures, four for each of five chapters, onto a canvas the caller
 * supplies. Draw turns the chapter and item into one number and hands the canvas to the matching
 * helper, or to a shared brush where no helper is needed. The helpers keep no state; what they
 * share is a constant pen, which turns fractional coordinates into canvas pixels, an outline width
 * and two glazes. Each picture is built from back to front, so the order of the calls is the depth
 * order, and moving a call changes what hides what.
 */
#include "app/art/ItemArt.h"

#include "app/art/Brushes.h"
#include "app/art/ChapterBrushes.h"
#include "app/art/IconArt.h"
#include "app/art/MoneyArt.h"
#include "app/art/Palette.h"
#include "engine/text/Font.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace app {

using ChapterBrushes::Glazed;
using ChapterBrushes::Pen;
using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Rect;
using engine::Shape;
using engine::Vector2;

namespace {

// The pictures are laid out for a canvas of IconArt::Size pixels square. No helper reads the
// canvas size to scale itself, so a canvas of another size would get the same pixels, off centre
// or cut.
constexpr float S = static_cast<float>(IconArt::Size);
// With S at 128 this holds the point (64, 62) and the size 117.76, so the origin lies two pixels
// above the canvas middle. Coordinates passed through the pen are fractions around zero, roughly
// -0.5 to 0.5, with y growing downwards.
const Pen pen{{S * 0.5f, S * 0.5f - 2.0f}, S * 0.92f};
// This and the other bare widths, like the font sizes, are pixels and bypass the pen. A change of
// the pen's scale leaves them as they are, so they would have to be adjusted by hand.
constexpr float line = 2.5f; // outline width, pixels

// The colours are given by position: top, bottom, then bevel, which is the order the Leather copy
// in Wallet also relies on.
constexpr Glaze GoldGlaze{Palette::Gold.light, Palette::Gold.mid, Palette::Gold.deep};
constexpr Glaze Cardboard{Color::Hex(0xE8C48A), Color::Hex(0xC08F4F), Color::Hex(0x6E4A1C)};

// Both ends share the same x, so the colour varies with y alone and the horizontal place of the
// bounds does not matter. The bounds must be in canvas pixels, as from Shape::Bounds or pen.R, not
// in pen fractions.
Paint Vertical(Rect bounds, Color top, Color bottom) {
    return Paint::Linear({0, bounds.y}, {0, bounds.y + bounds.height}, top, bottom);
}

// x and y are the top left corner, not the centre, so a centred box starts at minus half its
// width: the jar is 0.6 wide and starts at -0.3. The corner radius goes through the pen too and
// keeps its proportion to the box.
Shape Box(float x, float y, float width, float height, float corner) {
    return Shape::RoundedRect(pen.R(x, y, width, height), pen.L(corner));
}

// A glowing text, as of neon tubes.
void Neon(PixelCanvas& canvas, engine::FontCache& fonts, const char* text, Vector2 at, int pixelSize,
          Color colour) {
    // The text gets a canvas of its own because a blur works on a whole canvas; blurring the
    // target would smear the sign already painted there.
    PixelCanvas tubes(canvas.Width(), canvas.Height());
    tubes.DrawText(fonts.Get(engine::FontFace::Bold, pixelSize), text, at, colour);
    // The copy is taken before the blur, so tubes stays sharp for the pass on top of the glow.
    PixelCanvas glow = tubes;
    glow.Blur(5);
    // The halo is laid down twice to make it stronger without making it wider. The sharp text
    // follows, or the glow would veil it.
    canvas.Composite(glow);
    canvas.Composite(glow);
    canvas.Composite(tubes);
    // The pale core repeats the text with the same font, size and place as the coloured pass. If
    // one of these changes in only one of the two calls, the highlight slides off the letters.
    PixelCanvas core(canvas.Width(), canvas.Height());
    core.DrawText(fonts.Get(engine::FontFace::Bold, pixelSize), text, at, Palette::Sheen(0.6f));
    core.Blur(0.8f);
    canvas.Composite(core);
}

// The coins come before the jar, whose glass is filled at alpha 0.25 to 0.4, so they show through
// it and take on its tint. The lid comes after the jar and its bottom edge, at -0.24, overlaps the
// jar's top at -0.26 and leaves no gap.
void CoinJar(PixelCanvas& canvas, engine::FontCache& fonts) {
    const std::pair<Vector2, game::NominalType> coins[] = {
        {{-0.14f, 0.3f}, game::NominalType::Coin1}, {{0.12f, 0.31f}, game::NominalType::Coin10},
        {{0.0f, 0.22f}, game::NominalType::Coin5},  {{-0.16f, 0.12f}, game::NominalType::Coin25},
        {{0.15f, 0.14f}, game::NominalType::Coin2}, {{0.0f, 0.04f}, game::NominalType::Coin50},
    };
    // The list runs roughly from the bottom of the heap to the top, so later coins lie over the
    // ones beneath them.
    for (auto [at, type] : coins)
        MoneyArt::DrawCoin(canvas, pen.P(at.x, at.y), pen.L(0.11f), type, fonts);
    Shape jar = Box(-0.3f, -0.26f, 0.6f, 0.68f, 0.16f);
    canvas.Fill(jar, Vertical(jar.Bounds(), Palette::Glass.top.WithAlpha(0.25f),
                              Palette::Glass.bottom.WithAlpha(0.4f)));
    canvas.InnerRim(jar, 6, Palette::Sheen(0.5f));
    canvas.Stroke(jar, line, Palette::Glass.bevel);
    canvas.Fill(Shape::Line(pen.P(-0.2f, -0.12f), pen.P(-0.2f, 0.22f), pen.L(0.04f)), Palette::Sheen(0.55f));
    Shape lid = Box(-0.25f, -0.38f, 0.5f, 0.14f, 0.04f);
    Glazed(canvas, lid, GoldGlaze, line);
    canvas.Fill(Shape::Line(pen.P(-0.1f, -0.31f), pen.P(0.1f, -0.31f), pen.L(0.035f)), Palette::Gold.deep);
}

// The banknote goes first and the leather body, which starts at y -0.12, then hides its lower
// part, so the note seems to stick out of the wallet.
void Wallet(PixelCanvas& canvas) {
    const NotePaper& note = Palette::Notes[0];
    Shape bill = Shape::Polygon(ChapterBrushes::Rotated(
        {pen.P(-0.3f, -0.34f), pen.P(0.3f, -0.34f), pen.P(0.3f, 0.0f), pen.P(-0.3f, 0.0f)}, pen.P(0, -0.1f),
        -8));
    canvas.Fill(bill, Paint::Linear(pen.P(0, -0.34f), pen.P(0, 0), note.light, note.mid));
    canvas.Stroke(bill, line, note.ink);
    canvas.Fill(Shape::Circle(pen.P(0.0f, -0.22f), pen.L(0.06f)), note.dark.WithAlpha(0.6f));
    Shape body = Box(-0.42f, -0.12f, 0.84f, 0.52f, 0.1f);
    Glazed(canvas, body, Palette::Leather, line);
    Shape flap = Box(-0.42f, -0.12f, 0.84f, 0.24f, 0.1f);
    // The flap has the body's position, width and corner but less height. It takes the leather's
    // top colour twice, in place of top and bottom, which sets it apart from the body behind it.
    Glazed(canvas, flap, Glaze{Palette::Leather.top, Palette::Leather.top, Palette::Leather.bevel}, line);
    // Stitches: each dash is 0.03 long and the step is 0.06, so dash and gap are equal. The first
    // runs from -0.36 to -0.33 and the next starts at -0.30. The row at 0.06 lies on the flap,
    // which ends at 0.12, and the row at 0.33 on the body.
    for (float x = -0.36f; x < 0.36f; x += 0.06f) {
        canvas.Fill(Shape::Line(pen.P(x, 0.33f), pen.P(x + 0.03f, 0.33f), 1.6f),
                    Palette::Cream.WithAlpha(0.7f));
        canvas.Fill(Shape::Line(pen.P(x, 0.06f), pen.P(x + 0.03f, 0.06f), 1.6f),
                    Palette::Cream.WithAlpha(0.7f));
    }
    Shape clasp = Shape::Circle(pen.P(0.3f, 0.12f), pen.L(0.06f));
    canvas.Fill(clasp,
                Paint::Radial(pen.P(0.28f, 0.1f), pen.L(0.07f), Palette::Gold.shine, Palette::Gold.dark));
    canvas.Stroke(clasp, 2.0f, Palette::Gold.deep);
}

// Pages, ribbon and cover are stacked in that order. The pages reach x 0.34 and y 0.40 while the
// cover stops at 0.26 and 0.38, so a strip of paper shows on the right and a thin one below.
void SavingsBook(PixelCanvas& canvas, engine::FontCache& fonts) {
    Glazed(canvas, Box(-0.26f, -0.36f, 0.6f, 0.76f, 0.04f), Palette::Paper, line);
    // The ribbon starts at 0.36, under the cover's lower edge at 0.38, so its upper end is hidden.
    // The middle point at 0.43 cuts the notch between the two tips at 0.48.
    canvas.Fill(Shape::Polygon({pen.P(0.12f, 0.36f), pen.P(0.2f, 0.36f), pen.P(0.2f, 0.48f),
                                pen.P(0.16f, 0.43f), pen.P(0.12f, 0.48f)}),
                Palette::CloseRed.bottom);
    Shape cover = Box(-0.34f, -0.4f, 0.6f, 0.78f, 0.06f);
    Glazed(canvas, cover, Palette::ButtonBlue, line);
    canvas.Fill(Box(-0.34f, -0.4f, 0.1f, 0.78f, 0.04f), Palette::ButtonBlue.bevel.WithAlpha(0.7f));
    Shape label = Box(-0.18f, -0.26f, 0.36f, 0.14f, 0.03f);
    canvas.Fill(label, Palette::Gold.light);
    canvas.Stroke(label, 2.0f, Palette::Gold.deep);
    Brushes::CoinBody(canvas, pen.P(0, 0.12f), pen.L(0.13f), Palette::Gold);
    Brushes::Label(canvas, fonts, "$", pen.P(0, 0.12f), 22, pen.L(0.15f), Palette::Cream, Palette::Gold.light,
                   Palette::Gold.deep, 2);
}

void LuckyStall(PixelCanvas& canvas, engine::FontCache& fonts) {
    ChapterBrushes::Stall(canvas, pen.P(0, 0.02f), pen.L(0.96f), fonts);
}

// The open lid stands behind, the coins in front of it and the body in front of both. The coin
// centres lie at -0.02 and the body begins at 0.02, so the body covers the lower part of each coin
// and they appear to lie inside.
void CashBox(PixelCanvas& canvas, engine::FontCache& fonts) {
    const Glaze& tin = Palette::ButtonGreen;
    Shape lid = Shape::Polygon(
        {pen.P(-0.38f, -0.02f), pen.P(0.38f, -0.02f), pen.P(0.3f, -0.34f), pen.P(-0.3f, -0.34f)});
    // The gradient starts with the dark bevel colour at the top, unlike the glazed body, so the
    // lid reads as its shaded inner side.
    canvas.Fill(lid, Paint::Linear(pen.P(0, -0.34f), pen.P(0, -0.02f), tin.bevel, tin.bottom));
    canvas.Stroke(lid, line, tin.bevel);
    // Only the left coin, at -0.2, is a Coin10. The test is x < 0, so the middle one at 0.0 counts
    // with the right one and becomes a Coin25.
    for (float x : {-0.2f, 0.0f, 0.2f})
        MoneyArt::DrawCoin(canvas, pen.P(x, -0.02f), pen.L(0.12f),
                           x < 0 ? game::NominalType::Coin10 : game::NominalType::Coin25, fonts);
    Shape body = Box(-0.42f, 0.02f, 0.84f, 0.38f, 0.06f);
    Glazed(canvas, body, tin, line);
    canvas.Fill(Box(-0.42f, 0.02f, 0.84f, 0.06f, 0.02f), tin.bevel.WithAlpha(0.5f));
    Shape plate = Box(-0.1f, 0.14f, 0.2f, 0.14f, 0.03f);
    canvas.Fill(plate,
                Paint::Linear(pen.P(0, 0.14f), pen.P(0, 0.28f), Palette::Gold.light, Palette::Gold.dark));
    canvas.Stroke(plate, 2.0f, Palette::Gold.deep);
    canvas.Fill(Shape::Circle(pen.P(0, 0.21f), pen.L(0.025f)), Palette::Gold.deep);
}

// The tag, handle and trigger are painted before the head, which covers the places where they join
// it. The handle starts at 0.05 and the trigger at 0.08, both at or above the head's lower edge of
// 0.08.
void PriceGun(PixelCanvas& canvas, engine::FontCache& fonts) {
    const Glaze& shell = Palette::ButtonOrange;
    Shape tag = Shape::Polygon(ChapterBrushes::Rotated(
        {pen.P(-0.48f, -0.1f), pen.P(-0.2f, -0.1f), pen.P(-0.2f, 0.08f), pen.P(-0.48f, 0.08f)},
        pen.P(-0.3f, 0), -12));
    canvas.Fill(tag, Palette::Paper.top);
    canvas.Stroke(tag, 2.0f, Palette::Paper.bevel);
    canvas.DrawText(fonts.Get(engine::FontFace::Bold, 16), "$9", pen.P(-0.34f, 0.0f),
                    Palette::CloseRed.bottom);
    Shape handle =
        Shape::Polygon({pen.P(0.02f, 0.05f), pen.P(0.24f, 0.05f), pen.P(0.2f, 0.44f), pen.P(0.0f, 0.44f)})
            .Grown(pen.L(0.02f));
    Glazed(canvas, handle, Palette::Steel, line);
    std::vector<Vector2> trigger;
    // Eleven points trace half a sine wave that bulges to the left: t 0 gives (-0.02, 0.08), t 0.5
    // gives (-0.12, 0.20) and t 1 gives (-0.02, 0.32). Both ends therefore meet the handle side at
    // the same x.
    for (int i = 0; i <= 10; ++i) {
        float t = static_cast<float>(i) / 10.0f;
        trigger.push_back(pen.P(-0.02f - 0.1f * std::sin(t * std::numbers::pi_v<float>), 0.08f + 0.24f * t));
    }
    // Starts at 1 because each segment joins a point to the one before it, so eleven points make
    // ten segments.
    for (std::size_t i = 1; i < trigger.size(); ++i)
        canvas.Fill(Shape::Line(trigger[i - 1], trigger[i], pen.L(0.04f)), Palette::Steel.bevel);
    Shape head = Box(-0.26f, -0.24f, 0.68f, 0.32f, 0.1f);
    Glazed(canvas, head, shell, line);
    Shape window = Box(0.0f, -0.16f, 0.3f, 0.12f, 0.03f);
    canvas.Fill(window, Palette::InkBrown);
    canvas.DrawText(fonts.Get(engine::FontFace::Bold, 12), "0.99", pen.P(0.15f, -0.1f),
                    Palette::EnergyYellow);
}

void NeonSign(PixelCanvas& canvas, engine::FontCache& fonts) {
    // The wires lean inwards, from x 0.28 to 0.224 on the right. They end at y -0.22, just below
    // the board's top edge at -0.24, so the board painted next hides their ends.
    for (float x : {-0.28f, 0.28f})
        canvas.Fill(Shape::Line(pen.P(x, -0.48f), pen.P(x * 0.8f, -0.22f), 2.0f), Palette::Silver.dark);
    Shape board = Box(-0.46f, -0.24f, 0.92f, 0.58f, 0.1f);
    canvas.Fill(board, Vertical(board.Bounds(), Color::Hex(0x3A2A5E), Palette::NightSky));
    // Two strokes on the same outline: the thin dark one must follow the wide one, and leaves the
    // lighter metal visible beside it as a frame.
    canvas.Stroke(board, 4.0f, Palette::Silver.mid);
    canvas.Stroke(board, 1.5f, Palette::Silver.deep);
    // The text height 0.05 is the middle of the board, which spans -0.24 to 0.34, and also the
    // middle between the two cyan lines at -0.12 and 0.22. Move them together.
    Neon(canvas, fonts, "OPEN", pen.P(0, 0.05f), 30, Palette::NeonPink);
    canvas.Fill(Shape::Line(pen.P(-0.32f, 0.22f), pen.P(0.32f, 0.22f), 3.0f), Palette::SparkCyan);
    canvas.Fill(Shape::Line(pen.P(-0.32f, -0.12f), pen.P(0.32f, -0.12f), 3.0f), Palette::SparkCyan);
}

// The three parts meet edge to edge: the display ends at -0.22 where the body begins, and the body
// ends at 0.2 where the drawer begins. Changing one height means moving its neighbours.
void CashRegister(PixelCanvas& canvas, engine::FontCache& fonts) {
    const Glaze& shell = Palette::HeaderRed;
    Shape display = Box(-0.2f, -0.42f, 0.4f, 0.2f, 0.04f);
    Glazed(canvas, display, Palette::Steel, line);
    canvas.Fill(Box(-0.15f, -0.38f, 0.3f, 0.12f, 0.02f), Palette::InkBrown);
    canvas.DrawText(fonts.Get(engine::FontFace::Bold, 14), "$25", pen.P(0, -0.32f), Palette::EnergyYellow);
    Shape body = Shape::Polygon(
        {pen.P(-0.34f, -0.22f), pen.P(0.34f, -0.22f), pen.P(0.44f, 0.2f), pen.P(-0.44f, 0.2f)});
    Glazed(canvas, body, shell, line);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column) {
            // Together with the offset in the Box below, the second row moves 0.05 to the left:
            // the first row starts at -0.24, -0.10, 0.04 and 0.18, the second at -0.29, -0.15,
            // -0.01 and 0.13. The column step of 0.14 less the key width of 0.1 leaves a gap of
            // 0.04.
            float x = -0.24f + 0.14f * static_cast<float>(column) - 0.02f * static_cast<float>(row);
            float y = -0.14f + 0.14f * static_cast<float>(row);
            Shape key = Box(x - 0.03f * static_cast<float>(row), y, 0.1f, 0.08f, 0.02f);
            canvas.Fill(key, Vertical(key.Bounds(), Palette::Cream, Palette::Paper.bottom));
            canvas.Stroke(key, 1.5f, shell.bevel);
        }
    Shape drawer = Box(-0.46f, 0.2f, 0.92f, 0.2f, 0.04f);
    Glazed(canvas, drawer, GoldGlaze, line);
    canvas.Fill(Shape::Line(pen.P(-0.1f, 0.3f), pen.P(0.1f, 0.3f), pen.L(0.035f)), Palette::Gold.deep);
}

// The goods are painted after the glass fill and then get the glare over them, which puts them
// behind the pane. The awning comes last, as it reaches down to -0.28 and covers the frame's top
// edge at -0.3.
void ShopWindow(PixelCanvas& canvas, engine::FontCache& fonts) {
    Shape frame = Box(-0.44f, -0.3f, 0.88f, 0.72f, 0.05f);
    Glazed(canvas, frame, Palette::Wood, line);
    Rect glassRect = pen.R(-0.36f, -0.18f, 0.72f, 0.52f);
    Shape glass = Shape::RoundedRect(glassRect, pen.L(0.02f));
    canvas.Fill(glass, Vertical(glassRect, Palette::Glass.top, Palette::Glass.bottom));
    Brushes::Gift(canvas, pen.P(-0.16f, 0.16f), pen.L(0.3f));
    MoneyArt::DrawCoin(canvas, pen.P(0.18f, 0.18f), pen.L(0.12f), game::NominalType::Coin50, fonts);
    // The glare has its own layer so that ClipTo cuts only the streaks and not the picture painted
    // so far. The cut is needed: the long streak ends at y -0.2, above the pane's top at -0.18.
    // The layer takes the same pen coordinates as the canvas.
    PixelCanvas glare = canvas.Layer(glassRect, 2.0f);
    glare.Fill(Shape::Line(pen.P(-0.3f, 0.3f), pen.P(0.0f, -0.2f), pen.L(0.06f)), Palette::Sheen(0.35f));
    glare.Fill(Shape::Line(pen.P(0.0f, 0.34f), pen.P(0.2f, 0.0f), pen.L(0.03f)), Palette::Sheen(0.3f));
    glare.ClipTo(glass);
    canvas.Composite(glare);
    // Stroked after the glare so that the clipped ends of the streaks lie under the pane's
    // outline.
    canvas.Stroke(glass, 2.0f, Palette::Wood.bevel);
    ChapterBrushes::Awning(canvas, pen.R(-0.48f, -0.44f, 0.96f, 0.16f), 7, Palette::ButtonBlue);
}

// The wheels come first, then the frame, saddle and handlebar, and last the delivery box. The tube
// ends at (-0.28, 0.22) and (0.3, 0.22) repeat the wheel hubs, so moving a wheel means changing
// the tubes as well.
void DeliveryBike(PixelCanvas& canvas) {
    const Metal& steel = Palette::Silver;
    for (float x : {-0.28f, 0.3f}) {
        Vector2 hub = pen.P(x, 0.22f);
        for (int i = 0; i < 6; ++i) {
            float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 3.0f;
            // Half a spoke, as an offset in pixels. The line goes from hub minus offset to hub
            // plus offset, so it crosses the whole wheel. Its ends at radius 0.16 fall under the
            // tyre ring stroked next at 0.17.
            Vector2 spoke{std::cos(angle) * pen.L(0.16f), std::sin(angle) * pen.L(0.16f)};
            canvas.Fill(Shape::Line(hub - spoke, hub + spoke, 1.4f), steel.dark);
        }
        canvas.Stroke(Shape::Circle(hub, pen.L(0.17f)), pen.L(0.05f), Palette::InkBrown);
        canvas.Stroke(Shape::Circle(hub, pen.L(0.14f)), 2.0f, steel.mid);
        canvas.Fill(Shape::Circle(hub, pen.L(0.03f)), steel.mid);
    }
    const Glaze& paint = Palette::CloseRed;
    const std::pair<Vector2, Vector2> tubes[] = {
        {{-0.28f, 0.22f}, {-0.04f, 0.22f}}, {{-0.04f, 0.22f}, {0.18f, -0.08f}},
        {{-0.28f, 0.22f}, {-0.1f, -0.06f}}, {{-0.1f, -0.06f}, {0.18f, -0.08f}},
        {{0.18f, -0.08f}, {0.3f, 0.22f}},   {{0.18f, -0.08f}, {0.14f, -0.2f}}};
    // All dark tubes are painted before any light one. With both widths drawn tube by tube, the
    // dark edge of a later tube would cut across the light middle of an earlier one at each joint.
    for (auto [from, to] : tubes)
        canvas.Fill(Shape::Line(pen.P(from.x, from.y), pen.P(to.x, to.y), pen.L(0.06f)), paint.bevel);
    for (auto [from, to] : tubes)
        canvas.Fill(Shape::Line(pen.P(from.x, from.y), pen.P(to.x, to.y), pen.L(0.035f)), paint.top);
    canvas.Fill(Shape::Line(pen.P(0.08f, -0.22f), pen.P(0.22f, -0.2f), pen.L(0.045f)), Palette::InkBrown);
    canvas.Fill(Shape::Ellipse(pen.P(-0.12f, -0.09f), {pen.L(0.08f), pen.L(0.03f)}), Palette::InkBrown);
    Shape box = Box(-0.46f, -0.42f, 0.34f, 0.3f, 0.03f);
    Glazed(canvas, box, Cardboard, line);
    canvas.Fill(Shape::Line(pen.P(-0.29f, -0.42f), pen.P(-0.29f, -0.12f), pen.L(0.04f)),
                Cardboard.bevel.WithAlpha(0.5f));
}

// Two cards fanned out, the front one gold with a star.
void LoyaltyCards(PixelCanvas& canvas) {
    // Builds a card turned around (0, 0.02). Growing by 0.03 after the turn widens it to a half
    // width of 0.39, which is where the stripe below gets its ends.
    auto card = [](float degrees) {
        return Shape::Polygon(ChapterBrushes::Rotated({pen.P(-0.36f, -0.22f), pen.P(0.36f, -0.22f),
                                                       pen.P(0.36f, 0.24f), pen.P(-0.36f, 0.24f)},
                                                      pen.P(0, 0.02f), degrees))
            .Grown(pen.L(0.03f));
    };
    Glazed(canvas, card(-16), Palette::AdPurple, line);
    Shape front = card(8);
    Glazed(canvas, front, GoldGlaze, line);
    // The stripe must use the front card's pivot and angle, 8 degrees, or it would lie askew on
    // the card. Rotated keeps the order of the points, so the two results are the ends of the
    // line.
    std::vector<Vector2> stripe =
        ChapterBrushes::Rotated({pen.P(-0.39f, -0.1f), pen.P(0.39f, -0.1f)}, pen.P(0, 0.02f), 8);
    canvas.Fill(Shape::Line(stripe[0], stripe[1], pen.L(0.07f)), Palette::Gold.deep.WithAlpha(0.6f));
    Brushes::Star(canvas, pen.P(0.16f, 0.12f), pen.L(0.24f), Palette::Silver);
    Brushes::Sparkle(canvas, pen.P(-0.2f, 0.12f), pen.L(0.07f), Palette::Gold.shine);
}

// The glass stands at the back and the desk hides its foot: the pane ends at 0.02 and the marble
// top begins at 0.0. The marble is painted after the wooden front, which it overlaps by 0.02, and
// the bell after the marble it stands on.
void TellerDesk(PixelCanvas& canvas) {
    Shape glass = Box(-0.4f, -0.42f, 0.8f, 0.44f, 0.03f);
    canvas.Fill(glass, Vertical(glass.Bounds(), Palette::Glass.top.WithAlpha(0.55f),
                                Palette::Glass.bottom.WithAlpha(0.55f)));
    canvas.Stroke(glass, line, Palette::Glass.bevel);
    canvas.Fill(Box(-0.14f, -0.08f, 0.28f, 0.1f, 0.04f), Palette::InkBrown.WithAlpha(0.45f));
    canvas.Fill(Shape::Line(pen.P(-0.3f, -0.3f), pen.P(-0.12f, -0.4f), pen.L(0.03f)), Palette::Sheen(0.6f));
    // The dividing line stops at -0.08, exactly where the dark opening in the glass begins.
    canvas.Fill(Shape::Line(pen.P(0.0f, -0.42f), pen.P(0.0f, -0.08f), 2.0f), Palette::Glass.bevel);
    Shape top = Box(-0.48f, 0.0f, 0.96f, 0.1f, 0.03f);
    Shape front = Box(-0.44f, 0.08f, 0.88f, 0.34f, 0.03f);
    Glazed(canvas, front, Palette::Wood, line);
    // x is the middle of a panel and half of its width is 0.12, so the panels span -0.27 to -0.03
    // and 0.03 to 0.27.
    for (float x : {-0.15f, 0.15f})
        canvas.Stroke(Box(x - 0.12f, 0.14f, 0.24f, 0.22f, 0.02f), 2.0f, Palette::Wood.bevel.WithAlpha(0.6f));
    Glazed(canvas, top, Palette::Marble, line);
    Shape bell = Shape::Ellipse(pen.P(0.26f, -0.03f), {pen.L(0.1f), pen.L(0.08f)});
    canvas.Fill(bell,
                Paint::Radial(pen.P(0.23f, -0.07f), pen.L(0.12f), Palette::Gold.shine, Palette::Gold.dark));
    canvas.Stroke(bell, 2.0f, Palette::Gold.deep);
    canvas.Fill(Box(0.14f, -0.01f, 0.24f, 0.03f, 0.01f), Palette::Gold.deep);
    canvas.Fill(Shape::Circle(pen.P(0.26f, -0.12f), pen.L(0.025f)), Palette::Gold.mid);
}

// The body is painted over the hopper's lower edge, -0.24 against the body's top at -0.26, which
// closes the joint. The coin stack comes last because it stands in front of both body and tray.
void CoinCounter(PixelCanvas& canvas, engine::FontCache& fonts) {
    Shape hopper = Shape::Polygon(
        {pen.P(-0.34f, -0.44f), pen.P(0.34f, -0.44f), pen.P(0.2f, -0.24f), pen.P(-0.2f, -0.24f)});
    Glazed(canvas, hopper, Palette::Steel, line);
    MoneyArt::DrawCoin(canvas, pen.P(-0.1f, -0.44f), pen.L(0.08f), game::NominalType::Coin10, fonts);
    MoneyArt::DrawCoin(canvas, pen.P(0.12f, -0.46f), pen.L(0.08f), game::NominalType::Coin25, fonts);
    Shape body = Box(-0.42f, -0.26f, 0.84f, 0.52f, 0.08f);
    Glazed(canvas, body, Palette::ButtonBlue, line);
    Shape display = Box(-0.3f, -0.18f, 0.6f, 0.18f, 0.03f);
    canvas.Fill(display, Palette::InkBrown);
    canvas.Stroke(display, 2.0f, Palette::ButtonBlue.bevel);
    // The text centre (0, -0.09) is the middle of the display, which spans -0.18 to 0.0. Moving
    // the display means moving the text.
    canvas.DrawText(fonts.Get(engine::FontFace::Bold, 18), "0250", pen.P(0, -0.09f), Palette::Positive);
    for (float x : {-0.24f, -0.1f})
        canvas.Fill(Shape::Circle(pen.P(x, 0.12f), pen.L(0.04f)), Palette::CloseRed.top);
    Shape tray = Box(-0.34f, 0.26f, 0.68f, 0.16f, 0.04f);
    Glazed(canvas, tray, Palette::Steel, line);
    Brushes::CoinStack(canvas, pen.P(0.18f, 0.18f), pen.L(0.1f), 3, pen.L(0.04f), Palette::Silver);
}

// Growing the cab by 0.02 brings its left edge from 0.22 to 0.20, inside the body that ends at
// 0.24, so no gap opens between them. The wheels are painted last, over the lower edges of both.
void ArmoredCar(PixelCanvas& canvas, engine::FontCache& fonts) {
    const Glaze armour{Color::Hex(0x9DB4A0), Color::Hex(0x4E6B55), Color::Hex(0x22332A)};
    Shape body = Box(-0.48f, -0.24f, 0.72f, 0.44f, 0.06f);
    Glazed(canvas, body, armour, line);
    Shape cab = Shape::Polygon({pen.P(0.22f, -0.12f), pen.P(0.36f, -0.12f), pen.P(0.48f, 0.04f),
                                pen.P(0.48f, 0.2f), pen.P(0.22f, 0.2f)})
                    .Grown(pen.L(0.02f));
    Glazed(canvas, cab, armour, line);
    Shape window = Shape::Polygon(
        {pen.P(0.27f, -0.06f), pen.P(0.34f, -0.06f), pen.P(0.42f, 0.04f), pen.P(0.27f, 0.04f)});
    canvas.Fill(window,
                Paint::Linear(pen.P(0, -0.06f), pen.P(0, 0.04f), Palette::Glass.top, Palette::Glass.bottom));
    canvas.Stroke(window, 1.5f, armour.bevel);
    Brushes::CoinBody(canvas, pen.P(-0.12f, -0.02f), pen.L(0.13f), Palette::Gold);
    Brushes::Label(canvas, fonts, "$", pen.P(-0.12f, -0.02f), 22, pen.L(0.15f), Palette::Cream,
                   Palette::Gold.light, Palette::Gold.deep, 2);
    for (float x : {-0.32f, 0.32f}) {
        canvas.Fill(Shape::Circle(pen.P(x, 0.22f), pen.L(0.12f)), Palette::InkBrown);
        // The gradient's centre lies 0.01 up and to the left of the hub, which places the bright
        // spot off the middle.
        canvas.Fill(Shape::Circle(pen.P(x, 0.22f), pen.L(0.055f)),
                    Paint::Radial(pen.P(x - 0.01f, 0.21f), pen.L(0.06f), Palette::Silver.shine,
                                  Palette::Silver.dark));
    }
}

// The gem is painted after the safe, and its tip at 0.04 reaches below the safe's top at -0.02, so
// it seems to stand in front.
void DiamondSafe(PixelCanvas& canvas) {
    Shape safe = Box(-0.36f, -0.02f, 0.72f, 0.44f, 0.06f);
    Glazed(canvas, safe, Palette::Steel, line);
    Shape door = Box(-0.28f, 0.05f, 0.56f, 0.3f, 0.04f);
    canvas.Stroke(door, 2.0f, Palette::Steel.bevel.WithAlpha(0.7f));
    ChapterBrushes::VaultDoor(canvas, pen.P(0, 0.2f), pen.L(0.11f));
    std::vector<Vector2> outline{pen.P(-0.28f, -0.28f), pen.P(-0.14f, -0.44f), pen.P(0.14f, -0.44f),
                                 pen.P(0.28f, -0.28f), pen.P(0.0f, 0.04f)};
    Shape gem = Shape::Polygon(outline);
    canvas.Fill(gem, Paint::Linear(
                         pen.P(-0.2f, -0.44f), pen.P(0.2f, 0.04f),
                         {{0.0f, Color::White()}, {0.5f, Palette::SparkCyan}, {1.0f, Color::Hex(0x2A8CFF)}}));
    const Color facet = Color::Hex(0x1A5EC4).WithAlpha(0.7f);
    canvas.Fill(Shape::Line(pen.P(-0.28f, -0.28f), pen.P(0.28f, -0.28f), 1.5f), facet);
    // The pair is spelled out for each entry because a range-for over a braced list needs elements
    // of one deducible type. The inner points at x -0.08 and 0.08 lie on the horizontal line above
    // and are shared by the upper and lower facets.
    for (auto [from, to] : {std::pair{Vector2{-0.14f, -0.44f}, Vector2{-0.08f, -0.28f}},
                            std::pair{Vector2{0.14f, -0.44f}, Vector2{0.08f, -0.28f}},
                            std::pair{Vector2{-0.08f, -0.28f}, Vector2{0.0f, 0.04f}},
                            std::pair{Vector2{0.08f, -0.28f}, Vector2{0.0f, 0.04f}}})
        canvas.Fill(Shape::Line(pen.P(from.x, from.y), pen.P(to.x, to.y), 1.5f), facet);
    // The outline follows the facets so that it covers the ends of their lines.
    canvas.Stroke(gem, 2.0f, Color::Hex(0x0F3A80));
    Brushes::Sparkle(canvas, pen.P(-0.14f, -0.36f), pen.L(0.08f), Color::White());
}

// The plane is described lying level, and each part is then turned by the same -18 degrees around
// the same pivot. The far wing and fin go behind the hull, the near wing in front. A new part
// needs the same turn to stay attached.
void PrivateJet(PixelCanvas& canvas) {
    const Glaze hull{Color::White(), Color::Hex(0xD6DEE8), Color::Hex(0x4A5666)};
    const Vector2 pivot = pen.P(0, 0);
    auto turned = [&](std::vector<Vector2> points) {
        return Shape::Polygon(ChapterBrushes::Rotated(points, pivot, -18));
    };
    Shape farWing =
        turned({pen.P(0.02f, -0.04f), pen.P(0.16f, -0.04f), pen.P(-0.04f, -0.34f), pen.P(-0.14f, -0.34f)});
    Glazed(canvas, farWing, Palette::Steel, line);
    Shape fin =
        turned({pen.P(-0.36f, -0.04f), pen.P(-0.24f, -0.04f), pen.P(-0.38f, -0.3f), pen.P(-0.46f, -0.3f)});
    Glazed(canvas, fin, Palette::ButtonBlue, line);
    Shape body = turned({pen.P(-0.46f, -0.04f), pen.P(0.3f, -0.08f), pen.P(0.46f, 0.0f), pen.P(0.3f, 0.08f),
                         pen.P(-0.4f, 0.06f)});
    Glazed(canvas, body.Grown(pen.L(0.03f)), hull, line);
    for (int i = 0; i < 5; ++i) {
        float x = -0.18f + 0.09f * static_cast<float>(i);
        // A single point is turned as a list of one, and the element is copied out before the
        // temporary list is gone. Turning the centre is enough, since a circle looks the same at
        // any angle. The centres run from x -0.18 to 0.18.
        Vector2 at = ChapterBrushes::Rotated({pen.P(x, -0.01f)}, pivot, -18)[0];
        canvas.Fill(Shape::Circle(at, pen.L(0.025f)), Palette::Glass.bevel);
    }
    Shape nearWing =
        turned({pen.P(0.0f, 0.04f), pen.P(0.16f, 0.04f), pen.P(-0.06f, 0.42f), pen.P(-0.18f, 0.42f)});
    Glazed(canvas, nearWing, Palette::Steel, line);
    std::vector<Vector2> stripe =
        ChapterBrushes::Rotated({pen.P(-0.42f, 0.04f), pen.P(0.32f, 0.04f)}, pivot, -18);
    canvas.Fill(Shape::Line(stripe[0], stripe[1], pen.L(0.02f)), Palette::Gold.mid);
}

// The two walls share the edge at x 0 from -0.3 to 0.44. The left wall's gradient begins with the
// colour in which the right one ends, which makes the left the shaded side.
void MoneyTower(PixelCanvas& canvas, engine::FontCache& fonts) {
    canvas.Fill(Shape::Line(pen.P(0, -0.5f), pen.P(0, -0.32f), 3.0f), Palette::Silver.dark);
    canvas.Fill(Shape::Circle(pen.P(0, -0.5f), 3.0f), Palette::Danger);
    Shape side =
        Shape::Polygon({pen.P(-0.26f, 0.44f), pen.P(-0.26f, -0.16f), pen.P(0.0f, -0.3f), pen.P(0.0f, 0.44f)});
    canvas.Fill(side,
                Paint::Linear(pen.P(0, -0.3f), pen.P(0, 0.44f), Palette::Glass.bottom, Palette::Glass.bevel));
    canvas.Stroke(side, line, Palette::Glass.bevel);
    Shape face =
        Shape::Polygon({pen.P(0.0f, 0.44f), pen.P(0.0f, -0.3f), pen.P(0.26f, -0.16f), pen.P(0.26f, 0.44f)});
    canvas.Fill(face,
                Paint::Linear(pen.P(0, -0.3f), pen.P(0, 0.44f), Palette::Glass.top, Palette::Glass.bottom));
    canvas.Stroke(face, line, Palette::Glass.bevel);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 2; ++column) {
            float y = -0.06f + 0.08f * static_cast<float>(row);
            float x = 0.05f + 0.1f * static_cast<float>(column);
            // Bright and dim windows alternate like a chequerboard: row 0, column 0 gets alpha 0.9
            // and row 0, column 1 gets 0.4.
            canvas.Fill(Box(x, y, 0.06f, 0.05f, 0.01f),
                        Palette::Gold.light.WithAlpha(row % 2 == column % 2 ? 0.9f : 0.4f));
            // Mirrors the window onto the left wall. The further 0.06 is the window's width,
            // needed because Box takes the left edge: 0.05 to 0.11 becomes -0.11 to -0.05.
            canvas.Fill(Box(-x - 0.06f, y, 0.06f, 0.05f, 0.01f), Palette::Gold.mid.WithAlpha(0.5f));
        }
    Brushes::CoinBody(canvas, pen.P(0.0f, -0.16f), pen.L(0.1f), Palette::Gold);
    Brushes::Label(canvas, fonts, "$", pen.P(0.0f, -0.16f), 18, pen.L(0.12f), Palette::Cream,
                   Palette::Gold.light, Palette::Gold.deep, 2);
    Brushes::CoinStack(canvas, pen.P(-0.38f, 0.42f), pen.L(0.09f), 4, pen.L(0.04f), Palette::Gold);
    Brushes::CoinStack(canvas, pen.P(0.38f, 0.42f), pen.L(0.09f), 3, pen.L(0.04f), Palette::Gold);
}

} // namespace

// Paints over whatever the canvas already holds and does not clear it. Both indices count from
// zero, and the caller has to keep them in range.
void ItemArt::Draw(PixelCanvas& canvas, int chapter, int item, engine::FontCache& fonts) {
    // The check disappears in builds with NDEBUG. The item bound matters as much as the chapter
    // bound, since chapter 0 with item 4 would give the same number as chapter 1 with item 0.
    assert(chapter >= 0 && chapter < 5 && item >= 0 && item < 4 &&
           "ItemArt: chapters go from 0 to 4 and their items from 0 to 3");
    // Four numbers belong to each chapter: chapter 3, item 2 gives 14, the vault door. A new item
    // per chapter would change the factor and renumber the cases.
    switch (chapter * 4 + item) {
    case 0:
        CoinJar(canvas, fonts);
        break;
    case 1:
        Wallet(canvas);
        break;
    case 2:
        SavingsBook(canvas, fonts);
        break;
    case 3:
        ChapterBrushes::Piggy(canvas, pen.P(-0.02f, 0.04f), pen.L(0.98f), GoldGlaze);
        Brushes::Sparkle(canvas, pen.P(-0.3f, -0.3f), pen.L(0.08f), Palette::Gold.shine);
        break;
    case 4:
        LuckyStall(canvas, fonts);
        break;
    case 5:
        CashBox(canvas, fonts);
        break;
    case 6:
        PriceGun(canvas, fonts);
        break;
    case 7:
        NeonSign(canvas, fonts);
        break;
    case 8:
        CashRegister(canvas, fonts);
        break;
    case 9:
        ShopWindow(canvas, fonts);
        break;
    case 10:
        DeliveryBike(canvas);
        break;
    case 11:
        LoyaltyCards(canvas);
        break;
    case 12:
        TellerDesk(canvas);
        break;
    case 13:
        CoinCounter(canvas, fonts);
        break;
    case 14:
        ChapterBrushes::VaultDoor(canvas, pen.P(0.04f, 0.0f), pen.L(0.42f));
        break;
    case 15:
        ArmoredCar(canvas, fonts);
        break;
    case 16:
        ChapterBrushes::GoldBar(canvas, pen.P(0, 0.06f), pen.L(0.92f));
        Brushes::Sparkle(canvas, pen.P(0.26f, -0.2f), pen.L(0.1f), Palette::Gold.shine);
        break;
    case 17:
        DiamondSafe(canvas);
        break;
    case 18:
        PrivateJet(canvas);
        break;
    // For indices in range this is number 19 alone, the last item of the last chapter. A case
    // added after it needs 19 written out first.
    default:
        MoneyTower(canvas, fonts);
        break;
    }
}

} // namespace app
