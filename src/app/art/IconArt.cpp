/*
 * Paints the square icons in code, from filled and stroked shapes laid over one another from back
 * to front. IconArt::Draw makes an empty canvas, picks the drawing for the icon and finally puts
 * the same drop shadow under whatever was painted; Name gives the matching catalogue name. The
 * simpler icons come straight from Brushes or MoneyArt, the rest from the functions above Draw,
 * which share a few helpers for tubes, arcs, glazed discs and white symbols. No state is kept
 * between calls: each function changes just the canvas it is given, so the order of its fills
 * decides what stays visible.
 */
#include "app/art/IconArt.h"

#include "app/art/Brushes.h"
#include "app/art/MoneyArt.h"
#include "app/art/Palette.h"
#include "engine/text/Font.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace app {

using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Rect;
using engine::Shape;
using engine::Vector2;

namespace {

// Most coordinates below are plain numbers that don't follow this value, so another Size would
// shift what is placed by Centre and leave the rest where it is.
constexpr float S = static_cast<float>(IconArt::Size);
// Two pixels above the true middle, which leaves a little more room below for the shadow Draw
// adds.
constexpr Vector2 Centre{S * 0.5f, S * 0.5f - 2.0f};

// A thick path drawn as round-capped segments: a dark edge, the body, then a thin glint along it.
void DrawTube(PixelCanvas& canvas, const std::vector<Vector2>& path, float thickness, const Paint& body,
              Color edge, Color glint) {
    // Each pass runs over the whole path before the next begins. Done segment by segment, the dark
    // edge of one segment would cut across the body of the one before it at every joint. A path of
    // fewer than two points draws nothing.
    for (float pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            Vector2 a = path[i - 1];
            Vector2 b = path[i];
            if (pass == 0) {
                canvas.Fill(Shape::Line(a, b, thickness + 6.0f), edge);
            } else if (pass == 1) {
                canvas.Fill(Shape::Line(a, b, thickness), body);
            } else {
                // Moves the glint up and to the left, in proportion to the tube: for a thickness
                // of 15 it shifts by 2.7 and 3 pixels and is 3.3 wide.
                Vector2 lift{-thickness * 0.18f, -thickness * 0.2f};
                canvas.Fill(Shape::Line(a + lift, b + lift, thickness * 0.22f), glint);
            }
        }
    }
}

// Points along an arc, both ends included, so `steps` segments give steps + 1 points; `steps` must
// be at least 1, as it is a divisor. With y growing downward, 0 degrees is right, 90 is the bottom
// and 270 or -90 the top. The arc runs from the first angle to the second even when that means
// counting down: 180 to 0 passes 90 and hangs below the centre, 0 to -180 passes -90 and arches
// over it.
std::vector<Vector2> Arc(Vector2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vector2> points;
    for (int i = 0; i <= steps; ++i) {
        float degrees =
            fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps);
        float angle = degrees * std::numbers::pi_v<float> / 180.0f;
        points.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

// The base of the close and check icons. The sheen and the outline go on after the fill, and the
// gloss comes last, centred in the upper half: for a radius of 52, 23.4 pixels above the middle.
void GlazedDisc(PixelCanvas& canvas, Vector2 centre, float radius, const Glaze& glaze) {
    Shape disc = Shape::Circle(centre, radius);
    canvas.Fill(disc, Paint::Linear(centre - Vector2{0, radius}, centre + Vector2{0, radius}, glaze.top,
                                    glaze.bottom));
    canvas.InnerRim(disc, radius * 0.2f, Palette::Sheen(0.35f));
    canvas.Stroke(disc, 4.0f, glaze.bevel);
    Brushes::Gloss(canvas, disc, centre - Vector2{0, radius * 0.45f}, {radius * 0.7f, radius * 0.4f}, 0.35f);
}

void DrawMoney(PixelCanvas& canvas, engine::FontCache& fonts) {
    const Metal& gold = Palette::Gold;
    Brushes::CoinStack(canvas, {50, 96}, 36, 4, 13, gold);
    Brushes::CoinBody(canvas, {86, 80}, 32, gold);
    // The label has the same centre as the coin drawn just before it, so the two must be moved
    // together.
    Brushes::Label(canvas, fonts, "$", {86, 80}, 34, 40, Palette::Cream, gold.light, gold.deep, 3);
    Brushes::Sparkle(canvas, {104, 60}, 9, gold.shine);
}

void DrawInfinity(PixelCanvas& canvas) {
    std::vector<Vector2> path;
    // Traces a lemniscate, the figure of eight lying on its side. At t = 0 the divisor is 1 and
    // the point is 46 pixels right of Centre; at a quarter turn (i = 24) the cosine is zero and
    // the path crosses Centre, as it does again at i = 72. Step 96 lands on the starting point,
    // which closes the loop.
    for (int i = 0; i <= 96; ++i) {
        float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 96.0f;
        float d = 1.0f + std::sin(t) * std::sin(t);
        path.push_back(Centre + Vector2{46.0f * std::cos(t) / d, 46.0f * std::sin(t) * std::cos(t) / d});
    }
    DrawTube(canvas, path, 15.0f, Paint::Linear({0, 36}, {0, 92}, Palette::SparkCyan, Color::Hex(0x2A8CFF)),
             Color::Hex(0x0F3A80), Palette::Sheen(0.55f));
}

void DrawLock(PixelCanvas& canvas) {
    const Metal& steel = Palette::Silver;
    const Metal& gold = Palette::Gold;
    // The upper half circle ends at (40, 50) and (88, 50), exactly where the two straight legs
    // below begin. The legs reach down to y = 62 and the body starts at 58, so the body, painted
    // later, hides their lower ends.
    DrawTube(canvas, Arc({64, 50}, 24, 180, 360, 24), 13.0f,
             Paint::Linear({40, 0}, {88, 0}, {{0.0f, steel.dark}, {0.35f, steel.shine}, {1.0f, steel.mid}}),
             steel.deep, Palette::Sheen(0.5f));
    for (float x : {40.0f, 88.0f})
        DrawTube(canvas, {{x, 50}, {x, 62}}, 13.0f,
                 Paint::Linear({x - 6, 0}, {x + 6, 0}, steel.shine, steel.mid), steel.deep,
                 Palette::Sheen(0.3f));
    Shape body = Shape::RoundedRect({24, 58, 80, 58}, 12);
    canvas.Fill(body,
                Paint::Linear({0, 58}, {0, 116}, {{0.0f, gold.light}, {0.6f, gold.mid}, {1.0f, gold.dark}}));
    canvas.InnerRim(body, 10, gold.shine.WithAlpha(0.6f));
    canvas.Stroke(body, 4.0f, gold.deep);
    canvas.Fill(Shape::Circle({64, 80}, 8), gold.deep);
    // Widens downward from the round hole above it and overlaps it, so both read as one keyhole.
    canvas.Fill(Shape::Polygon({{60, 82}, {68, 82}, {70, 100}, {58, 100}}).Grown(1.0f), gold.deep);
}

void DrawGear(PixelCanvas& canvas) {
    const Metal& steel = Palette::Silver;
    std::vector<Vector2> outline;
    const int teeth = 9;
    for (int i = 0; i < teeth; ++i) {
        float base = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / teeth;
        float step = 2.0f * std::numbers::pi_v<float> / teeth;
        // One tooth as pairs of an angle, in fractions of the 40 degrees a tooth takes up, and a
        // radius. It starts in the gap at radius 40, rises to 54 for a tip 12 degrees wide (0.3 of
        // 40) and returns to 40. The point at +0.5 is left out because it is the -0.5 of the next
        // tooth; nine teeth thus give 45 corners without duplicates.
        const std::pair<float, float> profile[] = {
            {-0.5f, 40}, {-0.24f, 40}, {-0.15f, 54}, {0.15f, 54}, {0.24f, 40}};
        for (auto [fraction, radius] : profile) {
            float angle = base + fraction * step;
            outline.push_back(Centre + Vector2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    Shape gear = Shape::Polygon(outline).Grown(2.0f);
    canvas.Fill(gear, Paint::Linear({20, 14}, {108, 110},
                                    {{0.0f, steel.shine}, {0.45f, steel.mid}, {1.0f, steel.dark}}));
    canvas.InnerRim(gear, 8, Palette::Sheen(0.5f));
    canvas.Stroke(gear, 4.0f, steel.deep);
    Shape hub = Shape::Circle(Centre, 20);
    canvas.Fill(hub,
                Paint::Linear(Centre - Vector2{20, 20}, Centre + Vector2{20, 20}, steel.dark, steel.light));
    canvas.Stroke(hub, 3.0f, steel.deep);
    canvas.Fill(Shape::Circle(Centre, 9), steel.deep);
}

void DrawCrowbar(PixelCanvas& canvas) {
    const Metal& steel = Palette::Silver;
    // From the foot up the shaft, over the gooseneck and down to the claw.
    std::vector<Vector2> bar{{38, 104}, {92, 38}};
    // Counting down from 0 to -180 carries the bar over the top: from (92, 36), just above the end
    // of the shaft, through (76, 20) to (60, 36), from where the next point leads straight down.
    for (Vector2 p : Arc({76, 36}, 16, 0, -180, 16))
        bar.push_back(p);
    bar.push_back({60, 44});
    Paint red = Paint::Linear({30, 20}, {100, 110}, Color::Hex(0xFF6A55), Color::Hex(0xB5161A));
    DrawTube(canvas, bar, 15.0f, red, Color::Hex(0x5A0A0A), Palette::Sheen(0.45f));
    // Bare steel at both ends: the split claw and the bent chisel foot.
    Paint bare = Paint::Linear({14, 40}, {70, 120}, steel.shine, steel.dark);
    // Painted over the end of the red tube, so it must follow it. The dark triangle after it is
    // the notch that splits the claw, its point upward inside the steel.
    DrawTube(canvas, {{60, 42}, {60, 54}}, 15.0f, bare, steel.deep, Palette::Sheen(0.4f));
    canvas.Fill(Shape::Polygon({{56, 58}, {60, 48}, {64, 58}}), steel.deep);
    DrawTube(canvas, {{40, 102}, {30, 110}, {16, 110}}, 14.0f, bare, steel.deep, Palette::Sheen(0.4f));
}

void DrawMagnet(PixelCanvas& canvas) {
    const Metal& steel = Palette::Silver;
    // Down the left arm, round the bottom (y grows downward) and up the right arm.
    std::vector<Vector2> horseshoe{{36, 24}, {36, 62}};
    // The radius is half the distance between the arms, so the arc meets both: 64 - 28 = 36 on the
    // left and 64 + 28 = 92 on the right.
    for (Vector2 p : Arc({64, 62}, 28, 180, 0, 24))
        horseshoe.push_back(p);
    horseshoe.push_back({92, 24});
    Paint red = Paint::Linear(
        {30, 0}, {98, 0},
        {{0.0f, Color::Hex(0xB5161A)}, {0.35f, Color::Hex(0xFF6A55)}, {1.0f, Color::Hex(0xC21E22)}});
    DrawTube(canvas, horseshoe, 24.0f, red, Color::Hex(0x5A0A0A), Palette::Sheen(0.4f));
    // The tips are as wide as the tube is thick, 24 pixels, and centred on the arms, so they sit
    // over its round ends; changing the thickness means changing them too.
    for (float x : {36.0f, 92.0f}) {
        Shape tip = Shape::RoundedRect({x - 12, 14, 24, 20}, 5);
        canvas.Fill(tip, Paint::Linear({x - 12, 0}, {x + 12, 0}, steel.shine, steel.dark));
        canvas.Stroke(tip, 3.0f, steel.deep);
    }
    Brushes::Sparkle(canvas, {64, 22}, 10, Palette::SparkCyan);
}

void DrawSafe(PixelCanvas& canvas) {
    const Metal& steel = Palette::Silver;
    const Metal& gold = Palette::Gold;
    // The feet come first: they start at y = 104 while the body reaches down to 110, so their
    // upper 6 pixels vanish behind it.
    for (float x : {30.0f, 98.0f})
        canvas.Fill(Shape::RoundedRect({x - 9, 104, 18, 14}, 4), steel.deep);
    Shape body = Shape::RoundedRect({12, 14, 104, 96}, 14);
    canvas.Fill(body, Paint::Linear({12, 14}, {116, 110},
                                    {{0.0f, steel.light}, {0.5f, steel.mid}, {1.0f, steel.dark}}));
    canvas.Stroke(body, 4.0f, steel.deep);
    Shape door = Shape::RoundedRect({22, 24, 84, 76}, 9);
    canvas.Fill(door, Paint::Linear({22, 24}, {106, 100}, steel.mid, steel.light));
    canvas.InnerRim(door, 6, steel.deep.WithAlpha(0.5f));
    canvas.Stroke(door, 2.5f, steel.deep.WithAlpha(0.8f));
    Vector2 dial{58, 62};
    // The bright centre of the gradient lies up and to the left of the dial's own, which makes the
    // disc look domed and lit from that side. The knob further down does the same on a smaller
    // scale.
    canvas.Fill(Shape::Circle(dial, 22), Paint::Radial(dial - Vector2{6, 6}, 28, gold.shine, gold.dark));
    canvas.Stroke(Shape::Circle(dial, 22), 3.0f, gold.deep);
    // Twelve marks, 30 degrees apart, between radius 15 and 19: clear of the knob, which ends at
    // 8, and inside the rim at 22.
    for (int i = 0; i < 12; ++i) {
        float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 12.0f;
        Vector2 dir{std::cos(angle), std::sin(angle)};
        canvas.Fill(Shape::Line(dial + dir * 15.0f, dial + dir * 19.0f, 2.0f), gold.deep);
    }
    canvas.Fill(Shape::Circle(dial, 8), Paint::Radial(dial - Vector2{2, 2}, 9, gold.light, gold.mid));
    canvas.Stroke(Shape::Circle(dial, 8), 2.0f, gold.deep);
    Shape handle = Shape::RoundedRect({92, 46, 8, 32}, 4);
    canvas.Fill(handle, Paint::Linear({92, 0}, {100, 0}, steel.shine, steel.dark));
    canvas.Stroke(handle, 2.0f, steel.deep);
}

void DrawClose(PixelCanvas& canvas) {
    GlazedDisc(canvas, Centre, 52, Palette::CloseRed);
    // With sign -1 the bar rises from lower left to upper right, with 1 it falls. Each bar is
    // painted with its own shadow before the next, so the second bar's shadow also falls on the
    // first and the two seem to lie one over the other.
    for (float sign : {-1.0f, 1.0f}) {
        Vector2 a = Centre + Vector2{-22, -22 * sign};
        Vector2 b = Centre + Vector2{22, 22 * sign};
        canvas.Fill(Shape::Line(a + Vector2{0, 3}, b + Vector2{0, 3}, 18),
                    Palette::CloseRed.bevel.WithAlpha(0.7f));
        canvas.Fill(Shape::Line(a, b, 16), Color::White());
    }
}

void DrawAd(PixelCanvas& canvas, engine::FontCache& fonts) {
    const Glaze& glaze = Palette::AdPurple;
    Shape screen = Shape::RoundedRect({12, 22, 104, 78}, 16);
    canvas.Fill(screen, Paint::Linear({0, 22}, {0, 100}, glaze.top, glaze.bottom));
    canvas.InnerRim(screen, 10, Palette::Sheen(0.35f));
    canvas.Stroke(screen, 4.0f, glaze.bevel);
    Brushes::Gloss(canvas, screen, {64, 30}, {46, 18}, 0.35f);
    Brushes::PlayTriangle(canvas, {66, 61}, 56, Color::White());
    // Overhangs the screen's lower right corner by 6 pixels to the right and 14 below. The text is
    // placed at the tag's middle, 74 + 24 and 82 + 16, both 98.
    Shape tag = Shape::RoundedRect({74, 82, 48, 32}, 9);
    canvas.Fill(tag, Paint::Linear({0, 82}, {0, 114}, Palette::Gold.light, Palette::Gold.mid));
    canvas.Stroke(tag, 3.0f, Palette::Gold.deep);
    canvas.DrawText(fonts.Get(engine::FontFace::Bold, 20), "AD", {98, 98}, Palette::InkBrown);
}

// An unlit star.
constexpr Metal Dull{Color::Hex(0xD8D2C8), Color::Hex(0xB4AC9E), Color::Hex(0x938A7C), Color::Hex(0x746B5E),
                     Color::Hex(0x4A433A)};

// A white symbol with a dark edge, as the symbols on the buttons.
void WhiteWithEdge(PixelCanvas& canvas, const Shape& shape) {
    // The edge is a larger copy underneath, not a stroke, so the white shape keeps its full size.
    // The white shading runs between fixed canvas heights instead of the shape's own, so that the
    // separate pieces of one symbol match in tone.
    canvas.Fill(shape.Grown(4.0f), Palette::InkBrown.WithAlpha(0.85f));
    canvas.Fill(shape, Paint::Linear({0, 20}, {0, 108}, Color::White(), Palette::Silver.light));
}

void DrawSound(PixelCanvas& canvas) {
    WhiteWithEdge(canvas,
                  Shape::Polygon({{18, 48}, {40, 48}, {66, 24}, {66, 100}, {40, 76}, {18, 76}}).Grown(2.0f));
    for (int i = 0; i < 2; ++i) {
        // Two waves around one point, at radius 24 and 42, each spanning 45 degrees above and
        // below the horizontal. The dark line of a wave is finished before its white one starts,
        // otherwise its joints would show dark marks; widths of 13 and 6 leave 3.5 pixels of edge
        // on either side.
        std::vector<Vector2> wave = Arc({64, 62}, 24.0f + 18.0f * static_cast<float>(i), -45, 45, 16);
        for (std::size_t j = 1; j < wave.size(); ++j)
            canvas.Fill(Shape::Line(wave[j - 1], wave[j], 13), Palette::InkBrown.WithAlpha(0.85f));
        for (std::size_t j = 1; j < wave.size(); ++j)
            canvas.Fill(Shape::Line(wave[j - 1], wave[j], 6), Color::White());
    }
}

void DrawMusic(PixelCanvas& canvas) {
    // The slanted beam joining the two notes; the stems and heads follow in the loop.
    Shape notes = Shape::Polygon({{44, 40}, {100, 24}, {100, 40}, {52, 54}});
    WhiteWithEdge(canvas, notes);
    for (Vector2 head : {Vector2{38, 92}, Vector2{92, 80}}) {
        // The stem is placed from its head, so moving a head takes its stem along but not the
        // beam. For the head at (38, 92) it covers x 44 to 52 and y 36 to 94, and the head painted
        // next hides its foot.
        WhiteWithEdge(canvas, Shape::RoundedRect({head.x + 6, head.y - 56, 8, 58}, 3));
        WhiteWithEdge(canvas, Shape::Ellipse(head, {15, 11}));
    }
}

void DrawVibration(PixelCanvas& canvas) {
    Shape phone = Shape::RoundedRect({40, 18, 48, 88}, 10);
    WhiteWithEdge(canvas, phone);
    canvas.Fill(Shape::RoundedRect({46, 28, 36, 62}, 4), Palette::ButtonBlue.bottom);
    canvas.Fill(Shape::Circle({64, 98}, 3.5f), Palette::Silver.dark);
    for (float side : {-1.0f, 1.0f})
        for (float offset : {0.0f, 12.0f}) {
            // Measured from the phone's middle at 64: 30 and 18 on the left, 98 and 110 on the
            // right. Multiplying the kinks by `side` as well makes the left lines mirror the right
            // ones.
            float x = 64 + side * (34 + offset);
            std::vector<Vector2> zig{
                {x, 38}, {x + side * 5, 50}, {x - side * 3, 62}, {x + side * 5, 74}, {x, 86}};
            for (std::size_t j = 1; j < zig.size(); ++j)
                canvas.Fill(Shape::Line(zig[j - 1], zig[j], 8), Palette::InkBrown.WithAlpha(0.85f));
            for (std::size_t j = 1; j < zig.size(); ++j)
                canvas.Fill(Shape::Line(zig[j - 1], zig[j], 3.5f), Color::White());
        }
}

void DrawHome(PixelCanvas& canvas) {
    WhiteWithEdge(canvas,
                  Shape::Polygon({{64, 16}, {116, 62}, {100, 62}, {100, 108}, {28, 108}, {28, 62}, {12, 62}})
                      .Grown(2.0f));
    // The door's lower end, 76 + 32 = 108, stands on the base line of the walls.
    canvas.Fill(Shape::RoundedRect({54, 76, 20, 32}, 4), Palette::ButtonBlue.bottom);
}

void DrawCheck(PixelCanvas& canvas) {
    GlazedDisc(canvas, Centre, 50, Palette::ButtonGreen);
    std::vector<Vector2> tick{{40, 64}, {58, 82}, {90, 44}};
    // The shadow of the whole tick goes down before any white, unlike in DrawClose: here the long
    // stroke's shadow would otherwise darken the short one where they meet.
    for (std::size_t j = 1; j < tick.size(); ++j)
        canvas.Fill(Shape::Line(tick[j - 1] + Vector2{0, 3}, tick[j] + Vector2{0, 3}, 17),
                    Palette::ButtonGreen.bevel.WithAlpha(0.7f));
    for (std::size_t j = 1; j < tick.size(); ++j)
        canvas.Fill(Shape::Line(tick[j - 1], tick[j], 15), Color::White());
}

// A white glove pointing up with its index finger; the fingertip at the top middle.
void DrawHand(PixelCanvas& canvas) {
    const std::vector<Shape> parts{
        Shape::RoundedRect({50, 4, 24, 70}, 12),   // the index finger
        Shape::RoundedRect({40, 50, 66, 58}, 20),  // the palm
        Shape::RoundedRect({70, 46, 18, 32}, 9),   // three folded fingers
        Shape::RoundedRect({84, 52, 17, 30}, 8.5f),
        Shape::RoundedRect({96, 60, 14, 28}, 7),
        Shape::Ellipse({40, 80}, {13, 21}),         // the thumb
    };
    const Shape cuff = Shape::RoundedRect({46, 104, 56, 20}, 7);
    for (const Shape& part : parts)
        canvas.Fill(part, Palette::InkBrown);
    canvas.Fill(cuff, Palette::InkBrown);
    // All dark fills and outlines are laid down before any light fill. The light parts then cover
    // every line that runs inside the hand, and what remains is a single outline around the joined
    // shape.
    for (const Shape& part : parts)
        canvas.Stroke(part, 7, Palette::InkBrown);
    canvas.Stroke(cuff, 7, Palette::InkBrown);
    // One gradient over fixed heights for all the parts, so overlapping pieces have the same tone
    // at the same height and no seams show.
    for (const Shape& part : parts)
        canvas.Fill(part, Paint::Linear({0, 4}, {0, 108}, Color::White(), Palette::Cream));
    canvas.Fill(cuff, Paint::Linear({0, 104}, {0, 124}, Palette::ButtonBlue.top, Palette::ButtonBlue.bottom));
    // Short creases that hint at the folded fingers, which merge with the palm. Each x is the
    // middle of a finger above: 70 + 9, 84 + 8.5 and 96 + 7.
    for (float x : {79.0f, 92.5f, 103.0f})
        canvas.Fill(Shape::Line({x, 84}, {x, 92}, 3), Palette::InkBrown.WithAlpha(0.45f));
}

} // namespace

// These are the names the icons are entered under in the catalogue, so they must agree with what
// the game asks for. The views point at string literals and stay valid for the whole run. A value
// without a case gives an empty view.
std::string_view IconArt::Name(Icon icon) {
    switch (icon) {
    case Icon::Energy:
        return "IconEnergy";
    case Icon::Money:
        return "IconMoney";
    case Icon::Infinity:
        return "IconInfinity";
    case Icon::Star:
        return "IconStar";
    case Icon::Lock:
        return "IconLock";
    case Icon::Gear:
        return "IconGear";
    case Icon::Crowbar:
        return "IconCrowbar";
    case Icon::Magnet:
        return "IconMagnet";
    case Icon::Doubling:
        return "IconDoubling";
    case Icon::Gift:
        return "IconGift";
    case Icon::Safe:
        return "IconSafe";
    case Icon::Play:
        return "IconPlay";
    case Icon::Close:
        return "IconClose";
    case Icon::Ad:
        return "IconAd";
    case Icon::StarOff:
        return "IconStarOff";
    case Icon::Sound:
        return "IconSound";
    case Icon::Music:
        return "IconMusic";
    case Icon::Vibration:
        return "IconVibration";
    case Icon::Home:
        return "IconHome";
    case Icon::Check:
        return "IconCheck";
    case Icon::Hand:
        return "IconHand";
    }
    return {};
}

// A new icon needs a case both here and in Name; without one here the canvas stays empty. The font
// cache is used by the icons that carry text and by the doubling coin.
PixelCanvas IconArt::Draw(Icon icon, engine::FontCache& fonts) {
    PixelCanvas canvas(Size, Size);
    switch (icon) {
    case Icon::Energy:
        Brushes::Bolt(canvas, Centre, 108);
        break;
    case Icon::Money:
        DrawMoney(canvas, fonts);
        break;
    case Icon::Infinity:
        DrawInfinity(canvas);
        break;
    case Icon::Star:
        Brushes::Star(canvas, Centre, 112, Palette::Gold);
        break;
    case Icon::Lock:
        DrawLock(canvas);
        break;
    case Icon::Gear:
        DrawGear(canvas);
        break;
    case Icon::Crowbar:
        DrawCrowbar(canvas);
        break;
    case Icon::Magnet:
        DrawMagnet(canvas);
        break;
    case Icon::Doubling:
        MoneyArt::DrawCoin(canvas, Centre, 52, game::NominalType::DoubleCoin, fonts);
        break;
    case Icon::Gift:
        Brushes::Gift(canvas, Centre + Vector2{0, 4}, 112);
        break;
    case Icon::Safe:
        DrawSafe(canvas);
        break;
    case Icon::Play:
        // A larger, translucent triangle set 3 pixels lower, painted first so that it shows as a
        // soft dark edge around the white one.
        Brushes::PlayTriangle(canvas, Centre + Vector2{0, 3}, 110, Palette::Shadow.WithAlpha(0.35f));
        Brushes::PlayTriangle(canvas, Centre, 104, Color::White());
        break;
    case Icon::Close:
        DrawClose(canvas);
        break;
    case Icon::Ad:
        DrawAd(canvas, fonts);
        break;
    case Icon::StarOff:
        Brushes::Star(canvas, Centre, 112, Dull);
        break;
    case Icon::Sound:
        DrawSound(canvas);
        break;
    case Icon::Music:
        DrawMusic(canvas);
        break;
    case Icon::Vibration:
        DrawVibration(canvas);
        break;
    case Icon::Home:
        DrawHome(canvas);
        break;
    case Icon::Check:
        DrawCheck(canvas);
        break;
    case Icon::Hand:
        DrawHand(canvas);
        break;
    }
    // Comes after the switch, when the icon is complete, so that all icons get the same shadow
    // from one place.
    canvas.DropShadow({0, 3}, 6, Palette::Shadow.WithAlpha(0.55f));
    return canvas;
}

} // namespace app
