/*
 * Renders a UI element offscreen and judges Image by the pixels of the finished frame. A test
 * builds a 432 x 768 scene, puts an element on its canvas, sets the sprite and the drawing mode,
 * and then asks for a frame, which shows the fields as they stand at that call. Some tests go on
 * to change a field and render again. The sample points come from the element's window rectangle,
 * so a change of elementSize has to be carried through to the pixel constants.
 */
#include "RenderFixture.h"

#include "engine/ui/Image.h"

using namespace engine;
using namespace enginetest;

namespace {

// Canvas pixels of the test element: 500 x 300, centred; at 0.4 window pixels per canvas pixel that is
// 200 x 120 window pixels around (216, 384) of a 432 x 768 window.
constexpr Vector2 elementSize{500, 300};
// The half sizes are 500 x 0.4 / 2 = 100 around 216 and 300 x 0.4 / 2 = 60 around 384. right and
// bottom lie one past the last covered pixel: the last column is 315, the last row 443.
constexpr int left = 116, right = 316, top = 324, bottom = 444;

struct FillCase {
    const char* name;
    Image::FillMethod method;
    Image::FillOrigin origin;
    SDL_Rect covered; // window pixels expected green
    SDL_Rect uncovered;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FillCase; without it a failing case is printed as raw bytes.
void PrintTo(const FillCase& value, std::ostream* out) {
    *out << value.name;
}

class ImageFill : public testing::TestWithParam<FillCase> {};

} // namespace

TEST_P(ImageFill, AHalfFilledImageCoversHalfItsRectangle) {
    const FillCase& fill = GetParam();
    HeadlessRender scene(432, 768);
    Image& image = scene.MakeElement(scene.MakeCanvas(), {0, 0}, elementSize).AddComponent<Image>();
    image.sprite = SolidSprite(8, 8, green);
    image.type = Image::Type::Filled;
    image.fillMethod = fill.method;
    image.fillOrigin = fill.origin;
    image.fillAmount = 0.5f;

    SurfacePtr frame = scene.Frame();
    auto isGreen = [](SDL_Color c) { return Near(c, green); };
    auto count = [&](SDL_Rect r) { return CountPixels(*frame, r.x, r.y, r.x + r.w, r.y + r.h, isGreen); };
    // One pixel of slack at the cut and the edges.
    SDL_Rect inner{fill.covered.x + 1, fill.covered.y + 1, fill.covered.w - 2, fill.covered.h - 2};
    // For the fill from the left, inner is {117, 325, 98, 118} and must be green in all 11564
    // pixels, while outer starts at column 217. Columns 215 and 216, on either side of the cut,
    // stay unchecked.
    SDL_Rect outer{fill.uncovered.x + 1, fill.uncovered.y + 1, fill.uncovered.w - 2, fill.uncovered.h - 2};
    EXPECT_EQ(count(inner), inner.w * inner.h);
    EXPECT_EQ(count(outer), 0);
}

// Start is the left edge for a horizontal fill but the bottom edge for a vertical one, so that
// case covers the rows from top + 60 = 384 down.
INSTANTIATE_TEST_SUITE_P(Cases, ImageFill,
                         testing::Values(FillCase{"HorizontalFromTheLeft",
                                                  Image::FillMethod::Horizontal,
                                                  Image::FillOrigin::Start,
                                                  {left, top, 100, 120},
                                                  {left + 100, top, 100, 120}},
                                         FillCase{"HorizontalFromTheRight",
                                                  Image::FillMethod::Horizontal,
                                                  Image::FillOrigin::End,
                                                  {left + 100, top, 100, 120},
                                                  {left, top, 100, 120}},
                                         FillCase{"VerticalFromTheBottom",
                                                  Image::FillMethod::Vertical,
                                                  Image::FillOrigin::Start,
                                                  {left, top + 60, 200, 60},
                                                  {left, top, 200, 60}},
                                         FillCase{"VerticalFromTheTop",
                                                  Image::FillMethod::Vertical,
                                                  Image::FillOrigin::End,
                                                  {left, top, 200, 60},
                                                  {left, top + 60, 200, 60}}),
                         CaseName<FillCase>);

// A fill has to cut the sprite, not squeeze it into the filled part: a quadrant that is shown
// keeps the place and size it has in the full image.
TEST(Image, FillShowsTheMatchingPartOfTheSprite) {
    // Quadrants: red upper left, green upper right, blue lower left, white lower right.
    SurfacePtr quadrants(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    const SDL_Color colours[4] = {red, green, blue, white};
    for (int i = 0; i < 4; ++i) {
        // i % 2 is the column and i / 2 the row: i = 2 gives {0, 4, 4, 4}, the lower left. centres
        // and shown use the same order, so they must change together with colours.
        SDL_Rect quadrant{(i % 2) * 4, (i / 2) * 4, 4, 4};
        SDL_FillRect(quadrants.get(), &quadrant,
                     SDL_MapRGBA(quadrants->format, colours[i].r, colours[i].g, colours[i].b, 255));
    }
    HeadlessRender scene(432, 768);
    Image& image = scene.MakeElement(scene.MakeCanvas(), {0, 0}, elementSize).AddComponent<Image>();
    image.sprite = Sprite::FromSurface(std::move(quadrants));
    image.type = Image::Type::Filled;
    image.fillAmount = 0.5f;
    // The sprite is stretched to 200 x 120, so a quadrant is 100 x 60 and its centre lies 50 and
    // 30 pixels in from the edges.
    const SDL_Point centres[4] = {
        {left + 50, top + 30}, {right - 50, top + 30}, {left + 50, bottom - 30}, {right - 50, bottom - 30}};
    struct {
        Image::FillMethod method;
        Image::FillOrigin origin;
        bool shown[4];
    } cases[] = {{Image::FillMethod::Horizontal, Image::FillOrigin::Start, {true, false, true, false}},
                 {Image::FillMethod::Horizontal, Image::FillOrigin::End, {false, true, false, true}},
                 {Image::FillMethod::Vertical, Image::FillOrigin::Start, {false, false, true, true}},
                 {Image::FillMethod::Vertical, Image::FillOrigin::End, {true, true, false, false}}};
    for (const auto& fill : cases) {
        image.fillMethod = fill.method;
        image.fillOrigin = fill.origin;
        SurfacePtr frame = scene.Frame();
        for (int i = 0; i < 4; ++i) {
            SDL_Color seen = PixelAt(*frame, centres[i].x, centres[i].y);
            EXPECT_TRUE(Near(seen, fill.shown[i] ? colours[i] : black))
                << "method " << static_cast<int>(fill.method) << " origin " << static_cast<int>(fill.origin)
                << " quadrant " << i << ": " << Describe(seen);
        }
    }

    image.fillAmount = 0.0f;
    SurfacePtr frame = scene.Frame();
    EXPECT_TRUE(Near(PixelAt(*frame, 216, 384), black)) << "nothing at 0";
}

TEST(Image, SlicedBordersKeepTheirSizeWhileTheMiddleStretches) {
    // 30 x 30 pixels: a red frame 10 pixels wide around a blue middle.
    SurfacePtr framed(SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(framed.get(), nullptr, SDL_MapRGBA(framed->format, 255, 0, 0, 255));
    SDL_Rect middle{10, 10, 10, 10};
    SDL_FillRect(framed.get(), &middle, SDL_MapRGBA(framed->format, 0, 0, 255, 255));
    HeadlessRender scene(432, 768);
    Image& image = scene.MakeElement(scene.MakeCanvas(), {0, 0}, elementSize).AddComponent<Image>();
    image.sprite = Sprite::FromSurface(std::move(framed)).WithBorder({10, 10, 10, 10});
    image.type = Image::Type::Sliced;

    SurfacePtr frame = scene.Frame();
    // The borders are 10 canvas pixels = 4 window pixels on every side.
    EXPECT_TRUE(Near(PixelAt(*frame, left + 2, 384), red));
    EXPECT_TRUE(Near(PixelAt(*frame, left + 6, 384), blue));
    // The right border covers columns 312 to 315, so right - 3 = 313 is inside it and right - 6 =
    // 310 is already in the middle.
    EXPECT_TRUE(Near(PixelAt(*frame, right - 3, 384), red));
    EXPECT_TRUE(Near(PixelAt(*frame, right - 6, 384), blue));
    EXPECT_TRUE(Near(PixelAt(*frame, 216, top + 2), red));
    EXPECT_TRUE(Near(PixelAt(*frame, 216, top + 6), blue));
    EXPECT_TRUE(Near(PixelAt(*frame, 216, bottom - 3), red));
    EXPECT_TRUE(Near(PixelAt(*frame, 216, bottom - 6), blue));

    // Stretched as a whole, the 10 red pixels of 30 take a third of the width, about 66 window
    // pixels, so column 122 turns from blue to red.
    image.type = Image::Type::Simple;
    frame = scene.Frame();
    EXPECT_TRUE(Near(PixelAt(*frame, left + 6, 384), red)) << "simple stretches the border with the rest";
}

TEST(Image, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    HeadlessRender scene(432, 768);
    Image& image = scene.MakeElement(scene.MakeCanvas(), {0, 0}, elementSize).AddComponent<Image>();
    image.sprite = SolidSprite(10, 10, red);
    image.preserveAspect = true;

    SurfacePtr frame = scene.Frame();
    // A square of 120 x 120 window pixels in the middle of the 200 x 120 rectangle.
    EXPECT_TRUE(Near(PixelAt(*frame, 216 - 55, 384), red));
    // The square reaches from 156 to 276. Columns 151 and 281 are outside it but still within the
    // element.
    EXPECT_TRUE(Near(PixelAt(*frame, 216 - 65, 384), black));
    EXPECT_TRUE(Near(PixelAt(*frame, 216 + 65, 384), black));
}

TEST(Image, WithoutASpriteItIsARectangleOfItsColour) {
    HeadlessRender scene(432, 768);
    Image& image = scene.MakeElement(scene.MakeCanvas(), {0, 0}, elementSize).AddComponent<Image>();
    image.SetAnimatedColor(Color{0, 0, 1, 1});

    SurfacePtr frame = scene.Frame();
    auto isBlue = [](SDL_Color c) { return Near(c, blue); };
    // The count needs no slack, because all four edges of the element fall on whole window pixels;
    // one extra row would add 200.
    EXPECT_EQ(CountPixels(*frame, 0, 0, 432, 768, isBlue), 200 * 120);
}

// Black at half alpha over white gives about 128. An overlap of two strips would drop a row to
// about 64 and a gap would leave it brighter, so one equal shade in every row shows that the edges
// meet.
TEST(Image, HalfTransparentRectanglesThatMeetAlongAnEdgeNeitherOverlapNorLeaveAGap) {
    HeadlessRender scene(432, 768);
    GameObject& canvas = scene.MakeCanvas();
    scene.MakeElement(canvas, {0, 0}, {1080, 1920}).AddComponent<Image>().SetAnimatedColor(Color::White());
    // Ten strips stacked without gaps, their edges between window pixels.
    constexpr float strip = 37.3f; // canvas pixels
    constexpr float first = -180.0f;
    for (int i = 0; i < 10; ++i)
        scene.MakeElement(canvas, {0, first + strip * (static_cast<float>(i) + 0.5f)}, {500, strip})
            .AddComponent<Image>()
            .SetAnimatedColor(Color{0, 0, 0, 0.5f});

    SurfacePtr frame = scene.Frame();
    // Canvas y grows upwards, window y downwards. The top edge is at 384 - 193 x 0.4 = 306.8, so
    // 307 is the first fully covered row; the bottom edge at 456 gives row 455.
    const int topRow = static_cast<int>(384 - (first + strip * 10) * 0.4f) + 1;
    const int bottomRow = static_cast<int>(384 - first * 0.4f) - 1;
    const SDL_Color shade = PixelAt(*frame, 216, topRow);
    EXPECT_TRUE(Near(shade, SDL_Color{128, 128, 128, 255})) << int(shade.r);
    for (int y = topRow; y <= bottomRow; ++y)
        EXPECT_EQ(PixelAt(*frame, 216, y).r, shade.r) << "row " << y;
}
