/*
 * Draws the pictures of a safe and registers them in the catalogue under their names, one callback
 * for each. The body and the closed door use canvases of equal size and take their places from the
 * same Inside rectangle, so the door fits when laid over the body. The two shades are built from
 * the same outline functions as the pictures they cover, so a change of outline reaches both.
 * Within a picture, parts that should look tucked behind others are painted first.
 */
#include "app/art/SafeArt.h"

#include "app/art/Brushes.h"
#include "app/art/Palette.h"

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

// The body's outline and the inside, in the picture's pixels (y downward).
constexpr Rect Cabinet{10, 8, 220, 226};
constexpr float CabinetCorner = 26;
// Turns the header's centre-based position, with y upward, into a top-left corner with y downward,
// which is why InsideCentre.y is subtracted while x is added. With the present sizes x = 120 - 86
// + 0 = 34 and y = 130 - 86 - 12 = 32, so the opening spans 34 to 206 across and 32 to 204 down.
constexpr Rect Inside{SafeArt::BodySize.x * 0.5f - SafeArt::InsideSize.x * 0.5f + SafeArt::InsideCentre.x,
                      SafeArt::BodySize.y * 0.5f - SafeArt::InsideSize.y * 0.5f - SafeArt::InsideCentre.y,
                      SafeArt::InsideSize.x, SafeArt::InsideSize.y};
constexpr float DoorOverlap = 7; // the door covers the inside's edge all round

PixelCanvas BodyCanvas() {
    return PixelCanvas(static_cast<int>(SafeArt::BodySize.x), static_cast<int>(SafeArt::BodySize.y));
}

Shape CabinetShape() {
    return Shape::RoundedRect(Cabinet, CabinetCorner);
}

// Each foot starts 6 pixels above the cabinet's lower edge, from 228 to 250, so it must be painted
// before the cabinet, which hides the overlap. The colour is a parameter because the shade draws
// the same feet.
void Feet(PixelCanvas& canvas, Color colour) {
    for (float x : {Cabinet.x + 34, Cabinet.x + Cabinet.width - 34})
        canvas.Fill(Shape::RoundedRect({x - 20, Cabinet.y + Cabinet.height - 6, 40, 22}, 6), colour);
}

void Rivet(PixelCanvas& canvas, Vector2 at, float radius) {
    const Metal& steel = Palette::Silver;
    // The gradient's centre is moved up and left, so the rivet seems lit from the same corner as
    // the cabinet.
    canvas.Fill(Shape::Circle(at, radius), Paint::Radial(at - Vector2{radius * 0.4f, radius * 0.4f},
                                                         radius * 1.4f, steel.shine, steel.dark));
    canvas.Stroke(Shape::Circle(at, radius), 1.5f, steel.deep.WithAlpha(0.8f));
}

PixelCanvas DrawBody() {
    const Metal& steel = Palette::Silver;
    const Metal& gold = Palette::Gold;
    PixelCanvas canvas = BodyCanvas();
    Feet(canvas, steel.deep);
    Shape cabinet = CabinetShape();
    canvas.Fill(cabinet, Paint::Linear(Cabinet.Min(), Cabinet.Max(),
                                       {{0.0f, steel.light}, {0.45f, steel.mid}, {1.0f, steel.dark}}));
    canvas.InnerRim(cabinet, 12, Palette::Sheen(0.45f));
    canvas.Stroke(cabinet, 4.0f, steel.deep);
    // A gold band round the front.
    Shape trim = Shape::RoundedRect({Cabinet.x + 12, Cabinet.y + 12, Cabinet.width - 24, Cabinet.height - 24},
                                    CabinetCorner - 10);
    // The band lies 12 pixels inside the cabinet, so its corner radius is cut from 26 to 16 to
    // keep its curve close to the outer one.
    canvas.Stroke(trim, 4.0f, Paint::Linear(Cabinet.Min(), Cabinet.Max(), gold.light, gold.dark));
    for (Vector2 corner :
         {Vector2{Cabinet.x + 22, Cabinet.y + 22}, Vector2{Cabinet.Max().x - 22, Cabinet.y + 22},
          Vector2{Cabinet.x + 22, Cabinet.Max().y - 22}, Vector2{Cabinet.Max().x - 22, Cabinet.Max().y - 22}})
        Rivet(canvas, corner, 5);

    // The inside: red velvet, deep at the edges, lit from within.
    Shape inside = Shape::RoundedRect(Inside, 14);
    canvas.Fill(inside, Paint::Linear({0, Inside.y}, {0, Inside.Max().y}, Palette::HeaderRed.bevel,
                                      Palette::HeaderRed.bottom));
    const Vector2 glowAt = Inside.Center();
    // The glow is laid over the opaque velvet and fades to nothing at 0.6 * 172, about 103 pixels.
    // The sides are 86 away and still catch a little of it; the corners lie beyond it and stay
    // dark.
    canvas.Fill(inside, Paint::Radial(glowAt, Inside.width * 0.6f, gold.light.WithAlpha(0.55f),
                                      gold.mid.WithAlpha(0.0f)));
    canvas.InnerRim(inside, 20, Palette::Shadow.WithAlpha(0.75f));
    canvas.Stroke(inside, 3.0f, steel.deep);
    // Comes after all the painting, when the whole outline, feet included, is there to cast the
    // shadow.
    canvas.DropShadow({0, 6}, 8, Palette::Shadow.WithAlpha(0.55f));
    return canvas;
}

PixelCanvas DrawDoor() {
    const Metal& steel = Palette::Silver;
    const Metal& gold = Palette::Gold;
    PixelCanvas canvas = BodyCanvas();
    // The opening grown by DoorOverlap on each side: 27 to 213 across and 25 to 211 down. That
    // still lies within the cabinet, which spans 10 to 230 and 8 to 234.
    const Rect plate{Inside.x - DoorOverlap, Inside.y - DoorOverlap, Inside.width + 2 * DoorOverlap,
                     Inside.height + 2 * DoorOverlap};
    // Hinges on the left, under the plate's edge.
    for (float y : {plate.y + 34, plate.Max().y - 34})
        canvas.Fill(Shape::RoundedRect({plate.x - 8, y - 16, 18, 32}, 5),
                    Paint::Linear({plate.x - 8, 0}, {plate.x + 10, 0}, steel.light, steel.deep));
    // Painted over the hinges, which reach from 19 to 37 across; the plate begins at 27, so 8
    // pixels of each stand out on the left.
    Shape door = Shape::RoundedRect(plate, 16);
    canvas.Fill(door, Paint::Linear(plate.Min(), plate.Max(),
                                    {{0.0f, steel.shine}, {0.5f, steel.light}, {1.0f, steel.mid}}));
    canvas.InnerRim(door, 10, steel.deep.WithAlpha(0.45f));
    canvas.Stroke(door, 3.0f, steel.deep);

    // The combination dial and the wheel that throws the bolts.
    const Vector2 dial = plate.Center();
    const float radius = 46;
    // Three spokes at 90, 210 and 330 degrees; with y downward the first points straight down. The
    // wider dark line under the lighter one forms the outline, and a gold knob covers the outer
    // end. The dial is filled afterwards and hides the inner ends.
    for (int i = 0; i < 3; ++i) {
        const float angle = std::numbers::pi_v<float> * (0.5f + 2.0f * static_cast<float>(i) / 3.0f);
        const Vector2 dir{std::cos(angle), std::sin(angle)};
        canvas.Fill(Shape::Line(dial, dial + dir * (radius + 20), 9), steel.deep);
        canvas.Fill(Shape::Line(dial, dial + dir * (radius + 18), 6), steel.light);
        canvas.Fill(Shape::Circle(dial + dir * (radius + 20), 8),
                    Paint::Radial(dial + dir * (radius + 18), 10, gold.shine, gold.dark));
    }
    canvas.Fill(Shape::Circle(dial, radius),
                Paint::Radial(dial - Vector2{12, 12}, radius * 1.3f, gold.shine, gold.dark));
    canvas.Stroke(Shape::Circle(dial, radius), 3.0f, gold.deep);
    // Sixteen marks, 22.5 degrees apart. Every fourth is longer, running from 30 to 42 pixels from
    // the centre where the others start at 36, which puts the long ones right, down, left and up.
    for (int i = 0; i < 16; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 16.0f;
        const Vector2 dir{std::cos(angle), std::sin(angle)};
        const float inner = i % 4 == 0 ? radius - 16 : radius - 10;
        canvas.Fill(Shape::Line(dial + dir * inner, dial + dir * (radius - 4), 2.5f), gold.deep);
    }
    canvas.Fill(Shape::Circle(dial, 16), Paint::Radial(dial - Vector2{4, 4}, 18, steel.shine, steel.dark));
    canvas.Stroke(Shape::Circle(dial, 16), 2.0f, steel.deep);
    Brushes::Sparkle(canvas, {plate.x + 36, plate.y + 30}, 26, Palette::Sheen(0.9f));
    return canvas;
}

PixelCanvas OpenDoorCanvas() {
    return PixelCanvas(static_cast<int>(SafeArt::OpenDoorSize.x), static_cast<int>(SafeArt::OpenDoorSize.y));
}

// The door seen from the side as it swings towards the player: the far, free edge on the left looks shorter.
Shape OpenDoorPlate() {
    const float w = SafeArt::OpenDoorSize.x;
    const float h = SafeArt::OpenDoorSize.y;
    // On the 80 by 210 canvas the free edge at x = 10 runs from 30 to 180, 150 pixels, and the
    // hinged edge at x = 72 from 6 to 204, 198 pixels. The difference gives the perspective.
    return Shape::Polygon({{10, 30}, {w - 8, 6}, {w - 8, h - 6}, {10, h - 30}});
}

// The bolts standing out of the door's free edge.
void Bolts(PixelCanvas& canvas, const Paint& paint) {
    const float h = SafeArt::OpenDoorSize.y;
    // The bolts span 2 to 24 across and the plate starts at 10, so they must be painted before it
    // and show 8 pixels. Their heights of 63, 105 and 147 all fall within the free edge.
    for (float y : {h * 0.3f, h * 0.5f, h * 0.7f})
        canvas.Fill(Shape::RoundedRect({2, y - 7, 22, 14}, 5), paint);
}

PixelCanvas DrawOpenDoor() {
    const Metal& steel = Palette::Silver;
    const Metal& gold = Palette::Gold;
    const float w = SafeArt::OpenDoorSize.x;
    const float h = SafeArt::OpenDoorSize.y;
    PixelCanvas canvas = OpenDoorCanvas();
    Bolts(canvas, Paint::Linear({0, h * 0.3f}, {0, h * 0.3f + 14}, gold.light, gold.dark));
    Shape plate = OpenDoorPlate();
    canvas.Fill(plate, Paint::Linear({10, 0}, {w - 8, 0}, steel.dark, steel.light));
    canvas.InnerRim(plate, 8, Palette::Sheen(0.35f));
    canvas.Stroke(plate, 3.0f, steel.deep);
    canvas.Fill(Shape::Line({w * 0.45f, h * 0.3f}, {w * 0.45f, h * 0.7f}, 5), steel.deep.WithAlpha(0.45f));
    canvas.DropShadow({-4, 4}, 6, Palette::Shadow.WithAlpha(0.45f));
    return canvas;
}

PixelCanvas DrawBurst() {
    const float size = SafeArt::BurstSize.x;
    PixelCanvas canvas(static_cast<int>(size), static_cast<int>(SafeArt::BurstSize.y));
    // Half the width is used for both axes, so BurstSize has to stay square.
    const Vector2 centre{size * 0.5f, size * 0.5f};
    canvas.Fill(Shape::Star(centre, 12, size * 0.48f, size * 0.2f),
                Paint::Radial(centre, size * 0.48f,
                              {{0.0f, Palette::Flash},
                               {0.45f, Palette::Gold.light.WithAlpha(0.9f)},
                               {1.0f, Palette::EnergyOrange.WithAlpha(0.0f)}}));
    // Twelve points stand 30 degrees apart, so a turn of 15 sets the tips of this smaller star
    // between those of the larger one.
    canvas.Fill(Shape::Star(centre, 12, size * 0.34f, size * 0.14f, 15.0f),
                Paint::Radial(centre, size * 0.34f, Palette::Flash, Palette::Gold.light.WithAlpha(0.2f)));
    // Softens the two stars only; the white core is painted afterwards and keeps its own smooth
    // gradient.
    canvas.Blur(2);
    canvas.Fill(Shape::Circle(centre, size * 0.16f),
                Paint::Radial(centre, size * 0.16f, Color::White(), Palette::Flash.WithAlpha(0.0f)));
    return canvas;
}

// A silhouette in the backdrop's colour, see-through, over the picture drawn by `silhouette`.
PixelCanvas Shade(PixelCanvas silhouette) {
    PixelCanvas canvas(silhouette.Width(), silhouette.Height());
    // The strength is applied once to the finished silhouette. Painting each part at 0.6 would
    // show darker patches where the feet meet the cabinet or the bolts meet the door.
    canvas.Composite(silhouette, {}, 0.6f);
    return canvas;
}

PixelCanvas DrawShade() {
    PixelCanvas silhouette = BodyCanvas();
    Feet(silhouette, Palette::Backdrop);
    // Half of the cabinet's 4-pixel outline falls outside its shape, so growing by 2 makes the
    // shade cover it.
    silhouette.Fill(CabinetShape().Grown(2), Palette::Backdrop);
    // Shade takes its canvas by value; moving hands over the pixels, and the silhouette is not
    // used again here.
    return Shade(std::move(silhouette));
}

PixelCanvas DrawOpenDoorShade() {
    PixelCanvas silhouette = OpenDoorCanvas();
    Bolts(silhouette, Palette::Backdrop);
    // The door's outline is 3 pixels wide and reaches 1.5 outside, so 2 covers it.
    silhouette.Fill(OpenDoorPlate().Grown(2), Palette::Backdrop);
    return Shade(std::move(silhouette));
}

} // namespace

void SafeArt::AddTo(ArtCatalogue& art) {
    // The callbacks receive a font cache and ignore it, as no picture of the safe has text. The
    // names must match those listed in the header, by which the pictures are known.
    art.Add("SafeBody", [](engine::FontCache&) { return DrawBody(); });
    art.Add("SafeDoor", [](engine::FontCache&) { return DrawDoor(); });
    art.Add("SafeDoorOpen", [](engine::FontCache&) { return DrawOpenDoor(); });
    art.Add("SafeBurst", [](engine::FontCache&) { return DrawBurst(); });
    art.Add("SafeShade", [](engine::FontCache&) { return DrawShade(); });
    art.Add("SafeDoorOpenShade", [](engine::FontCache&) { return DrawOpenDoorShade(); });
}

} // namespace app
