/*
 * Paints the chapter pictures, the cards of the chapter list and the item icons, and builds the
 * names that go with them. Pictures and cards share one path: FramedScene takes the chapter's
 * colours from Palette::Chapters, lays the scenery, puts the subject on it and clips both to the
 * frame. The caller then adds its own rim, border and shadow in the same coordinates. Chapter and
 * item numbers count from 0, and the drawing functions assert their range on entry.
 */
#include "app/art/ChapterArt.h"

#include "app/art/Brushes.h"
#include "app/art/ChapterBrushes.h"
#include "app/art/IconArt.h"
#include "app/art/ItemArt.h"
#include "app/art/MoneyArt.h"
#include "app/art/Palette.h"
#include "engine/text/Font.h"

#include <cassert>

namespace app {

using engine::Color;
using engine::Paint;
using engine::PixelCanvas;
using engine::Rect;
using engine::Shape;
using engine::Vector2;

namespace {

// Draws chapter `chapter`'s place of business around `centre`, `size` pixels wide.
void DrawSubject(PixelCanvas& canvas, int chapter, Vector2 centre, float size, engine::FontCache& fonts) {
    // Lets the positions and lengths below be given as fractions of `size` around `centre`.
    ChapterBrushes::Pen pen{centre, size};
    switch (chapter) {
    case 0:
        // The stack goes first because the pig's left side overlaps it; the coin comes last and
        // hangs above the slot in the pig's back.
        Brushes::CoinStack(canvas, pen.P(-0.36f, 0.3f), pen.L(0.09f), 5, pen.L(0.045f), Palette::Copper);
        ChapterBrushes::Piggy(canvas, pen.P(0.04f, 0.0f), size * 0.86f, Palette::PiggyPink);
        MoneyArt::DrawCoin(canvas, pen.P(0.02f, -0.42f), pen.L(0.07f), game::NominalType::Coin5, fonts);
        break;
    case 1:
        ChapterBrushes::Stall(canvas, centre, size, fonts);
        break;
    case 2:
        ChapterBrushes::Shop(canvas, centre, size, fonts);
        break;
    case 3:
        ChapterBrushes::Bank(canvas, centre, size, fonts);
        break;
    // Chapter 4 arrives here, as would a number without a case of its own.
    default:
        ChapterBrushes::GoldPile(canvas, centre, size);
        break;
    }
}

// The chapter's own scenery behind its subject: its background colours, a glow and a floor.
void DrawScenery(PixelCanvas& canvas, const Shape& area, Rect bounds, const ChapterLook& look) {
    // Fill, glow, floor and contact shadow go on in this order, each partly transparent layer
    // tinting what lies below it. The subject must follow, or the floor would darken it.
    canvas.Fill(area, Paint::Linear({0, bounds.y}, {0, bounds.y + bounds.height}, look.backgroundTop,
                                    look.backgroundBottom));
    Vector2 middle{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.45f};
    canvas.Fill(area, Paint::Radial(middle, bounds.height * 0.7f, look.backgroundGlow.WithAlpha(0.55f),
                                    look.backgroundGlow.WithAlpha(0.0f)));
    float floorTop = bounds.y + bounds.height * 0.78f;
    PixelCanvas floor =
        canvas.Layer({bounds.x, floorTop, bounds.width, bounds.y + bounds.height - floorTop}, 2.0f);
    // The rectangle is as tall as the whole scene and runs far past its lower edge; the clip below
    // trims it. With bounds from 18 to 582, the floor starts near 458.
    floor.Fill(Shape::RoundedRect({bounds.x, floorTop, bounds.width, bounds.height}, 0),
               Paint::Linear({0, floorTop}, {0, bounds.y + bounds.height}, Palette::Shadow.WithAlpha(0.25f),
                             Palette::Shadow.WithAlpha(0.55f)));
    floor.Fill(Shape::Line({bounds.x, floorTop}, {bounds.x + bounds.width, floorTop}, 2.0f),
               look.backgroundGlow.WithAlpha(0.35f));
    // Gives the floor the rounded lower corners of the frame, and is done on the layer so that the
    // background is left alone.
    floor.ClipTo(area);
    canvas.Composite(floor);
    // The gradient is round and as wide as the flat ellipse, so the shadow fades out towards its
    // left and right ends while staying nearly full from top to bottom.
    canvas.Fill(Shape::Ellipse({middle.x, floorTop + bounds.height * 0.04f},
                               {bounds.width * 0.32f, bounds.height * 0.05f}),
                Paint::Radial({middle.x, floorTop + bounds.height * 0.04f}, bounds.width * 0.32f,
                              Palette::Shadow.WithAlpha(0.5f), Palette::Shadow.WithAlpha(0.0f)));
}

// The scenery and the subject inside `frame`, clipped to its rounded corners.
PixelCanvas FramedScene(int chapter, int width, int height, Rect frame, float corner, float subjectSize,
                        engine::FontCache& fonts) {
    // The number is used as an index without a check here; DrawPicture and DrawCard assert it
    // before they call.
    const ChapterLook& look = Palette::Chapters[static_cast<std::size_t>(chapter)];
    // As large as the caller's whole picture, not just the frame, so the caller can go on drawing
    // or composite it without an offset.
    PixelCanvas scene(width, height);
    Shape area = Shape::RoundedRect(frame, corner);
    DrawScenery(scene, area, frame, look);
    DrawSubject(scene, chapter,
                {frame.x + frame.width * 0.5f, frame.y + frame.height * 0.5f + subjectSize * 0.02f},
                subjectSize, fonts);
    // Needed for the subject as well as the corners: on a card it is drawn at 1.02 times the
    // frame's height.
    scene.ClipTo(area);
    return scene;
}

// The dark stroke is 4 pixels wider and goes first, so it shows past the gold one as a thin
// border. The gradient spans the whole canvas, which makes the light run across the frame as one
// piece.
void GoldFrame(PixelCanvas& canvas, const Shape& frame, float width) {
    const Metal& gold = Palette::Gold;
    canvas.Stroke(frame, width + 4.0f, gold.deep);
    canvas.Stroke(frame, width,
                  Paint::Linear({0, 0},
                                {static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height())},
                                {{0.0f, gold.shine}, {0.3f, gold.light}, {1.0f, gold.dark}}));
}

} // namespace

std::string ChapterArt::PictureName(int chapter) {
    return "Chapter" + std::to_string(chapter);
}

std::string ChapterArt::CardName(int chapter, bool closed) {
    // The brackets are needed because + binds tighter than the choice. CardName(2, true) gives
    // "ChapterCardClosed2".
    return (closed ? "ChapterCardClosed" : "ChapterCard") + std::to_string(chapter);
}

std::string ChapterArt::ItemIconName(int chapter, int item) {
    return "Chapter" + std::to_string(chapter) + "Item" + std::to_string(item);
}

// The scene comes first, then loose coins and sparkles, and the frame after them, so it lies over
// anything that reaches the border. The shadow is last because it must follow the finished
// outline.
PixelCanvas ChapterArt::DrawPicture(int chapter, engine::FontCache& fonts) {
    assert(chapter >= 0 && chapter < Chapters && "ChapterArt: chapters go from 0 to Chapters - 1");
    const float w = PictureWidth;
    const float h = PictureHeight;
    const float margin = 18.0f;
    Rect frame{margin, margin, w - 2 * margin, h - 2 * margin};
    PixelCanvas canvas = FramedScene(chapter, PictureWidth, PictureHeight, frame, 34, h * 0.78f, fonts);
    // A few coins and twinkles around the subject.
    const Vector2 coins[] = {{0.1f, 0.86f}, {0.9f, 0.83f}, {0.82f, 0.16f}};
    // Runs parallel to `coins`: entry i is the kind of coin at position i, drawn with a radius of
    // 30, 26 or 22 pixels.
    const game::NominalType kinds[] = {game::NominalType::Coin10, game::NominalType::Coin25,
                                       game::NominalType::Coin1};
    for (int i = 0; i < 3; ++i)
        MoneyArt::DrawCoin(canvas, {coins[i].x * w, coins[i].y * h}, 30.0f - 4.0f * static_cast<float>(i),
                           kinds[i], fonts);
    const Vector2 sparkles[] = {{0.16f, 0.2f}, {0.7f, 0.1f}, {0.93f, 0.5f}, {0.06f, 0.55f}};
    for (Vector2 at : sparkles)
        Brushes::Sparkle(canvas, {at.x * w, at.y * h}, 16, Palette::Gold.shine);
    // Must keep the rectangle and the corner of 34 handed to FramedScene, so that the gold frame
    // covers the clipped edge of the scene.
    Shape outline = Shape::RoundedRect(frame, 34);
    canvas.InnerRim(outline, 26, Palette::Shadow.WithAlpha(0.45f));
    GoldFrame(canvas, outline, 12);
    canvas.DropShadow({0, 6}, 10, Palette::Shadow.WithAlpha(0.5f));
    return canvas;
}

// Open and closed cards share all their geometry and differ in face, rim metal and the veil, so
// one can replace the other in a list without anything moving.
SlicedCanvas ChapterArt::DrawCard(int chapter, bool closed, engine::FontCache& fonts) {
    assert(chapter >= 0 && chapter < Chapters && "ChapterArt: chapters go from 0 to Chapters - 1");
    const Metal& gold = Palette::Gold;
    const float w = CardWidth;
    const float h = CardHeight;
    const float margin = 8.0f;
    PixelCanvas canvas(CardWidth, CardHeight);
    // The card sits 2 pixels higher than centred: it ends at 126 of 136, leaving 10 pixels below
    // for the shadow and 6 above.
    Rect outer{margin, margin - 2, w - 2 * margin, h - 2 * margin};
    Shape card = Shape::RoundedRect(outer, 24);
    if (closed)
        canvas.Fill(card, Paint::Linear({0, outer.y}, {0, outer.y + outer.height}, Palette::ButtonGrey.top,
                                        Palette::ButtonGrey.bottom));
    else
        canvas.Fill(card, Paint::Linear({0, outer.y}, {0, outer.y + outer.height}, Palette::RowTop,
                                        Palette::RowBottom));
    canvas.InnerRim(card, 10, Palette::Sheen(0.5f));
    const Metal& rim = closed ? Palette::Silver : gold;
    canvas.Stroke(card, 5.0f, Paint::Linear({0, outer.y}, {0, outer.y + outer.height}, rim.light, rim.dark));
    canvas.Stroke(card, 1.5f, rim.deep);

    // 190 by 100 pixels at (20, 16), inside the card's rim.
    Rect thumb{outer.x + 12, outer.y + 10, 190, outer.height - 20};
    PixelCanvas scene = FramedScene(chapter, CardWidth, CardHeight, thumb, 18, thumb.height * 1.02f, fonts);
    Shape thumbShape = Shape::RoundedRect(thumb, 18);
    if (closed)
        scene.Fill(thumbShape, Palette::Veil.WithAlpha(0.72f));
    canvas.Composite(scene);
    canvas.InnerRim(thumbShape, 10, Palette::Shadow.WithAlpha(0.4f));
    canvas.Stroke(thumbShape, 5.0f,
                  Paint::Linear({0, thumb.y}, {0, thumb.y + thumb.height}, rim.light, rim.dark));
    canvas.DropShadow({0, 4}, 5, Palette::Shadow.WithAlpha(0.45f));
    // Here 20 + 190 + 20 = 230. The thumbnail stays inside the fixed left part and is not
    // stretched with the card; the 40 on the right hold the margin of 8 and the corner of 24.
    const int left = static_cast<int>(thumb.x + thumb.width) + 20;
    return {std::move(canvas), {left, 0, 40, 0}};
}

PixelCanvas ChapterArt::DrawItemIcon(int chapter, int item, engine::FontCache& fonts) {
    assert(chapter >= 0 && chapter < Chapters && item >= 0 && item < ItemsPerChapter &&
           "ChapterArt: chapters go from 0 to Chapters - 1, items from 0 to ItemsPerChapter - 1");
    PixelCanvas canvas(IconArt::Size, IconArt::Size);
    ItemArt::Draw(canvas, chapter, item, fonts);
    // Comes after the drawing, so that the shadow takes the shape of the finished icon.
    canvas.DropShadow({0, 3}, 6, Palette::Shadow.WithAlpha(0.55f));
    return canvas;
}

} // namespace app
