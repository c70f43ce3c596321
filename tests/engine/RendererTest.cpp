/*
 * Renders scenes off screen and checks single pixels of the resulting frames. A test builds its
 * objects in a HeadlessRender, calls Frame() and uses the scene's camera to turn world positions
 * into the pixels to sample. The sample offsets assume a default frame of 216 x 384 pixels for a
 * 1080 x 1920 reference area, where a world unit is 20/3 window pixels and a canvas pixel is 0.2,
 * so changing either scale moves the expected edges.
 */
#include "RenderFixture.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/TempFolder.h"

#include <SDL_image.h>

#include <filesystem>

using namespace engine;
using namespace enginetest;

namespace {

// A sprite renderer at `position` (world units) drawing a square of `size` world units.
SpriteRenderer& MakeSquare(HeadlessRender& scene, Vector2 position, float size, SDL_Color color,
                           Transform* parent = nullptr) {
    GameObject& object = scene.engine.world().CreateObject("square", parent);
    object.transform().SetPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = SolidSprite(10, 10, color, 10.0f);
    renderer.size = Vector2{size, size};
    return renderer;
}

} // namespace

TEST(Renderer, DrawsASpriteWhereTheCameraPutsIt) {
    HeadlessRender scene;
    MakeSquare(scene, {3, 5}, 3.0f, red); // 3 units = 20 window pixels at this size

    SurfacePtr frame = scene.Frame();
    Vector2 center = scene.camera.WorldToScreen({3, 5});
    // The square reaches 10 pixels from its centre, so offset 8 is inside and 12 outside. The
    // world origin is 20 pixels to the side and stays black.
    EXPECT_TRUE(Near(PixelAt(*frame, center), red));
    EXPECT_TRUE(Near(PixelAt(*frame, center + Vector2{8, -8}), red));
    EXPECT_TRUE(Near(PixelAt(*frame, center + Vector2{12, 0}), black));
    EXPECT_TRUE(Near(PixelAt(*frame, scene.camera.WorldToScreen({0, 0})), black));

    // Fixed pixel coordinates are used after this move, because WorldToScreen would follow the
    // camera and could not reveal a wrong centre.
    scene.camera.position = {3, 5};
    frame = scene.Frame();
    EXPECT_TRUE(Near(PixelAt(*frame, 108, 192), red)) << "the camera centres its position";
}

TEST(Renderer, SpritesTakeTheirSizeRotationAndFlipFromTheirObject) {
    HeadlessRender scene;
    // A bar 6 x 1 units, turned upright.
    SpriteRenderer& bar = MakeSquare(scene, {0, 0}, 1.0f, red);
    // Replaces the one-unit size from MakeSquare. The bar is 40 x 6.7 pixels, so once upright it
    // reaches 20 pixels up and 3.3 sideways: offset (0, -15) hits it and (15, 0) misses.
    bar.size = Vector2{6.0f, 1.0f};
    bar.transform().SetLocalRotation(Quaternion::AboutZ(90));
    // Left half red, right half blue, mirrored.
    SurfacePtr halves(SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Rect left{0, 0, 10, 10};
    SDL_Rect right{10, 0, 10, 10};
    // The colours are mapped through the surface's own format, so both fills must come before the
    // surface is moved into the sprite.
    SDL_FillRect(halves.get(), &left, SDL_MapRGBA(halves->format, 255, 0, 0, 255));
    SDL_FillRect(halves.get(), &right, SDL_MapRGBA(halves->format, 0, 0, 255, 255));
    GameObject& mirrored = scene.engine.world().CreateObject("mirrored");
    mirrored.transform().SetPosition({-10, -10});
    mirrored.transform().SetLocalScale({0.4f, 0.2f, 1});
    auto& flipped = mirrored.AddComponent<SpriteRenderer>();
    // At one pixel per unit the picture is 20 x 10 units, which the object's scale shrinks to 8 x
    // 2, about 53 x 13 window pixels. Offsets of 6 pixels fall well inside either half.
    flipped.sprite = Sprite::FromSurface(std::move(halves), 1.0f);
    flipped.flipX = true;

    SurfacePtr frame = scene.Frame();
    Vector2 center = scene.camera.WorldToScreen({0, 0});
    EXPECT_TRUE(Near(PixelAt(*frame, center + Vector2{0, -15}), red)) << "turned upright";
    EXPECT_TRUE(Near(PixelAt(*frame, center + Vector2{15, 0}), black));
    Vector2 mirroredCenter = scene.camera.WorldToScreen({-10, -10});
    EXPECT_TRUE(Near(PixelAt(*frame, mirroredCenter + Vector2{-6, 0}), blue)) << "flipped: blue on the left";
    EXPECT_TRUE(Near(PixelAt(*frame, mirroredCenter + Vector2{6, 0}), red));
    // The object's scale does not enter into Size(), although it does shrink the drawn picture.
    EXPECT_EQ(flipped.Size(), (Vector2{20, 10})) << "sprite pixels over pixels per unit";
}

// A pair of sorting keys and the expected winner. `first` is the earlier sibling, so with equal
// keys it is covered.
struct SortingCase {
    const char* name;
    int firstLayer, firstOrder, secondLayer, secondOrder;
    bool firstOnTop;
};

void PrintTo(const SortingCase& value, std::ostream* out) {
    *out << value.name;
}

class RendererSorting : public testing::TestWithParam<SortingCase> {};

TEST_P(RendererSorting, OrdersByLayerThenOrderThenHierarchy) {
    const SortingCase& sorting = GetParam();
    HeadlessRender scene;
    SpriteRenderer& first = MakeSquare(scene, {0, 0}, 4.0f, red);
    SpriteRenderer& second = MakeSquare(scene, {0, 0}, 4.0f, blue);
    first.sortingLayer = sorting.firstLayer;
    first.sortingOrder = sorting.firstOrder;
    second.sortingLayer = sorting.secondLayer;
    second.sortingOrder = sorting.secondOrder;

    SurfacePtr frame = scene.Frame();
    SDL_Color top = PixelAt(*frame, scene.camera.WorldToScreen({0, 0}));
    EXPECT_TRUE(Near(top, sorting.firstOnTop ? red : blue)) << Describe(top);
}

// In LayerBeatsOrder the keys are (1, 0) against (0, 5), and the layer decides before the order
// counts. LowerLayerIsBelow has order 9 on layer -1 lose to layer 0.
INSTANTIATE_TEST_SUITE_P(Cases, RendererSorting,
                         testing::Values(SortingCase{"EqualKeysLaterSiblingCovers", 0, 0, 0, 0, false},
                                         SortingCase{"HigherOrderCovers", 0, 1, 0, 0, true},
                                         SortingCase{"LayerBeatsOrder", 1, 0, 0, 5, true},
                                         SortingCase{"LowerLayerIsBelow", 0, 0, -1, 9, true}),
                         CaseName<SortingCase>);

TEST(Renderer, ChildrenCoverTheirParentWithEqualKeys) {
    HeadlessRender scene;
    // The squares reach about 13.3, 6.7 and 3.3 pixels from the centre, so offsets 10, 5 and 0 see
    // red, blue and green.
    SpriteRenderer& parent = MakeSquare(scene, {0, 0}, 4.0f, red);
    MakeSquare(scene, {0, 0}, 2.0f, blue, &parent.transform());
    MakeSquare(scene, {0, 0}, 1.0f, green); // a later root covers both

    SurfacePtr frame = scene.Frame();
    Vector2 center = scene.camera.WorldToScreen({0, 0});
    EXPECT_TRUE(Near(PixelAt(*frame, center), green));
    EXPECT_TRUE(Near(PixelAt(*frame, center + Vector2{5, 0}), blue));
    EXPECT_TRUE(Near(PixelAt(*frame, center + Vector2{10, 0}), red));
}

TEST(Renderer, ACanvasDrawsAtItsSortingPositionAmongWorldSprites) {
    HeadlessRender scene;
    GameObject& canvas = scene.MakeCanvas(1);
    // The image is 60 window pixels wide and reaches 30 from the centre; blue reaches 13.3 and red
    // 40. Offset 20 therefore compares the canvas with the red sprite, and 36 lies beyond the
    // canvas.
    scene.MakeElement(canvas, {0, 0}, {300, 300}).AddComponent<Image>().color = Color{0, 1, 0, 1};
    SpriteRenderer& below = MakeSquare(scene, {0, 0}, 12.0f, red); // later in the hierarchy, lower order
    SpriteRenderer& above = MakeSquare(scene, {0, 0}, 4.0f, blue);
    above.sortingOrder = 2;

    SurfacePtr frame = scene.Frame();
    Vector2 center = scene.camera.WorldToScreen({0, 0});
    EXPECT_TRUE(Near(PixelAt(*frame, center), blue));
    EXPECT_TRUE(Near(PixelAt(*frame, center + Vector2{20, 0}), green))
        << "the canvas covers the lower sprite";
    EXPECT_TRUE(Near(PixelAt(*frame, center + Vector2{36, 0}), red));

    below.sortingOrder = 1; // same key as the canvas: hierarchy order, and the sprite comes later
    frame = scene.Frame();
    EXPECT_TRUE(Near(PixelAt(*frame, center + Vector2{20, 0}), red));
}

TEST(Renderer, BlendsByTheColoursAndThePicturesAlpha) {
    HeadlessRender scene;
    GameObject& canvas = scene.MakeCanvas(-1);
    scene.MakeElement(canvas, {0, 0}, {1080, 1920}).AddComponent<Image>(); // white
    SpriteRenderer& tinted = MakeSquare(scene, {-5, 0}, 3.0f, red);
    tinted.color = Color{1, 1, 1, 0.5f};
    MakeSquare(scene, {5, 0}, 3.0f, SDL_Color{255, 0, 0, 128});

    SurfacePtr frame = scene.Frame();
    // Half of red over white keeps red at 255 and leaves 255 x 0.5 = 127.5 in green and blue. The
    // picture's alpha of 128/255 gives 127, and the tolerance covers such rounding.
    SDL_Color halfRed{255, 128, 128, 255};
    SDL_Color byColour = PixelAt(*frame, scene.camera.WorldToScreen({-5, 0}));
    SDL_Color byPicture = PixelAt(*frame, scene.camera.WorldToScreen({5, 0}));
    EXPECT_TRUE(Near(byColour, halfRed, 3)) << Describe(byColour);
    EXPECT_TRUE(Near(byPicture, halfRed, 3)) << Describe(byPicture);
}

TEST(Renderer, LetterboxesAWideWindowAndMapsItToTheReferenceArea) {
    HeadlessRender scene(400, 200);
    scene.renderer.letterboxColor = Color{0, 1, 0, 1};
    GameObject& canvas = scene.MakeCanvas();
    scene.MakeElement(canvas, {0, 0}, {1080, 1920}).AddComponent<Image>();
    // A red square in the lower-left corner of the reference area.
    GameObject& corner = scene.MakeElement(canvas, {0, 0}, {108, 108});
    // The cast relies on canvas elements carrying a RectTransform. With anchors and pivot at (0,
    // 0), the element's lower-left corner sits on its parent's.
    auto& cornerRect = static_cast<RectTransform&>(corner.transform());
    cornerRect.SetAnchors({0, 0}, {0, 0});
    cornerRect.SetPivot({0, 0});
    corner.AddComponent<Image>().color = Color{1, 0, 0, 1};

    // The full height of 200 gives a width of 200 x 1080 / 1920 = 112.5, which leaves (400 -
    // 112.5) / 2 = 143.75 for each bar.
    Rect viewport = scene.screen.Viewport();
    EXPECT_FLOAT_EQ(viewport.height, 200.0f);
    EXPECT_FLOAT_EQ(viewport.width, 112.5f);
    EXPECT_FLOAT_EQ(viewport.x, 143.75f);
    // Window y grows downward and reference y upward, so the window's bottom edge at 200 maps to
    // reference y 0.
    Vector2 lowerLeft = scene.screen.ScreenToReference({viewport.x, 200});
    EXPECT_NEAR(lowerLeft.x, 0.0f, 1e-3f);
    EXPECT_NEAR(lowerLeft.y, 0.0f, 1e-3f);
    Vector2 middle = scene.camera.ScreenToWorld({200, 100});
    EXPECT_NEAR(middle.x, 0.0f, 1e-3f);
    EXPECT_NEAR(middle.y, 0.0f, 1e-3f);

    SurfacePtr frame = scene.Frame();
    EXPECT_EQ(frame->w, 400);
    EXPECT_TRUE(Near(PixelAt(*frame, 10, 100), green));
    EXPECT_TRUE(Near(PixelAt(*frame, 142, 100), green));
    EXPECT_TRUE(Near(PixelAt(*frame, 258, 100), green));
    EXPECT_TRUE(Near(PixelAt(*frame, 200, 100), white));
    // The 108-pixel square shrinks by 200/1920 to 11.25 window pixels and covers y from 188.75 to
    // 200, so row 197 is red and row 186 is white.
    EXPECT_TRUE(Near(PixelAt(*frame, 146, 197), red))
        << "reference (0, 0) is the viewport's lower-left corner";
    EXPECT_TRUE(Near(PixelAt(*frame, 146, 186), white));
}

TEST(Renderer, HeadlessDrawsOnlyWhenAFrameIsDue) {
    HeadlessRender scene(64, 64);
    scene.renderer.drawEveryFrame = false;
    SpriteRenderer& square = MakeSquare(scene, {0, 0}, 40.0f, red);

    SurfacePtr frame = scene.Frame();
    // Checking just the red channel keeps the test independent of what colour an undrawn target
    // has.
    EXPECT_EQ(PixelAt(*frame, 32, 32).r, 0) << "nothing drawn";

    scene.renderer.RequestDraw();
    frame = scene.Frame();
    EXPECT_TRUE(Near(PixelAt(*frame, 32, 32), red));

    // The colour change makes a draw visible: the pixels read back must still be those of the
    // requested frame.
    square.color = Color{0, 0, 1, 1};
    frame = scene.Frame();
    EXPECT_TRUE(Near(PixelAt(*frame, 32, 32), red)) << "the request was for one frame";
}

TEST(Renderer, HeadlessTargetFollowsTheWindowSize) {
    HeadlessRender scene(64, 64);
    EXPECT_EQ(scene.Frame()->w, 64);
    scene.screen.SetWindowSize(90, 160);
    SurfacePtr frame = scene.Frame();
    EXPECT_EQ(frame->w, 90);
    EXPECT_EQ(frame->h, 160);
}

TEST(Renderer, ScreenshotWritesTheLastFrameAsPngEvenWhenItWasSkipped) {
    HeadlessRender scene(90, 160);
    scene.renderer.drawEveryFrame = false;
    MakeSquare(scene, {0, 0}, 100.0f, blue);
    // No draw is requested for these three frames, so the blue in the file shows that
    // SaveScreenshot brings the skipped picture up to date.
    scene.engine.RunFrames(3);
    TempFolder folder;
    std::filesystem::path file = folder / "screenshot.png";

    ASSERT_TRUE(scene.renderer.SaveScreenshot(file));
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    EXPECT_EQ(loaded->w, 90);
    EXPECT_EQ(loaded->h, 160);
    // The decoder chooses its own pixel layout, so the picture is converted to RGBA32 before a
    // pixel is read.
    SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    EXPECT_TRUE(Near(PixelAt(*converted, 45, 80), blue));
}

TEST(Renderer, AScreenshotThatCannotBeWrittenIsLoggedAndFails) {
    HeadlessRender scene(32, 32);
    LogCapture log;
    EXPECT_FALSE(scene.renderer.SaveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.ContainsSubstring("/nonexistent-folder/shot.png"));
}

namespace {

// Counts the frames it was drawn in.
class CountsDraws : public Graphic {
public:
    int draws = 0;
    // Puts nothing into the frame, so a counter leaves the sampled pixels alone; a skipped graphic
    // shows up as a missing count.
    void Draw(Renderer&) override { ++draws; }
};

} // namespace

// One scene is kept through all the changes, so a draw order left over from an earlier frame would
// show the wrong colour.
TEST(Renderer, FollowsTheHierarchysChangesBetweenFrames) {
    HeadlessRender scene;
    GameObject& canvas = scene.MakeCanvas();
    GameObject& first = scene.MakeElement(canvas, {0, 0}, {300, 300});
    first.AddComponent<Image>().color = Color{1, 0, 0, 1};
    GameObject& second = scene.MakeElement(canvas, {0, 0}, {300, 300});
    second.AddComponent<Image>().color = Color{0, 0, 1, 1};
    Vector2 center = scene.camera.WorldToScreen({0, 0});
    EXPECT_TRUE(Near(PixelAt(*scene.Frame(), center), blue));

    second.transform().SetAsFirstSibling();
    EXPECT_TRUE(Near(PixelAt(*scene.Frame(), center), red)) << "reordered";
    first.SetActive(false);
    EXPECT_TRUE(Near(PixelAt(*scene.Frame(), center), blue)) << "deactivated";
    GameObject& later = scene.MakeCanvas();
    second.transform().SetParent(&later.transform(), true);
    // In a shared canvas `first` would now cover `second`, being the later sibling. Blue can
    // therefore only win because the second canvas is drawn after the first.
    first.SetActive(true);
    EXPECT_TRUE(Near(PixelAt(*scene.Frame(), center), blue)) << "moved to a later canvas";
    second.GetComponent<Image>()->SetEnabled(false);
    EXPECT_TRUE(Near(PixelAt(*scene.Frame(), center), red)) << "disabled";
}

TEST(Renderer, DrawsNothingBelowAnOpaquePictureOverTheWholeViewport) {
    struct Case {
        const char* name;
        Vector2 size; // canvas pixels
        float alpha;
        float angle; // degrees
        bool hides;
    };
    // The strip case leaves 10 canvas pixels, 2 window pixels, free at top and bottom. The turned
    // square still covers the whole viewport, which needs at most about 1040 of its 1500
    // half-size, yet no hiding is expected for a cover at that angle.
    const Case cases[] = {{"whole and opaque", {1080, 1920}, 1.0f, 0.0f, true},
                          {"larger than the viewport", {1400, 2400}, 1.0f, 0.0f, true},
                          {"a strip left", {1080, 1900}, 1.0f, 0.0f, false},
                          {"see-through", {1080, 1920}, 0.99f, 0.0f, false},
                          {"turned", {3000, 3000}, 1.0f, 10.0f, false}};
    for (const Case& c : cases) {
        HeadlessRender scene;
        GameObject& below = scene.MakeCanvas(0);
        auto& counter = scene.MakeElement(below, {0, 0}, {100, 100}).AddComponent<CountsDraws>();
        GameObject& above = scene.MakeCanvas(1);
        GameObject& cover = scene.MakeElement(above, {0, 0}, c.size);
        cover.transform().SetLocalRotation(Quaternion::AboutZ(c.angle));
        auto& image = cover.AddComponent<Image>();
        image.sprite = SolidSprite(4, 4, green, 1.0f);
        image.color = Color{1, 1, 1, c.alpha};
        // Follows the cover in the same canvas, so it is drawn in each case; hiding may reach only
        // earlier graphics.
        auto& onTop = scene.MakeElement(above, {0, 0}, {100, 100}).AddComponent<CountsDraws>();

        scene.Frame();
        EXPECT_EQ(counter.draws, c.hides ? 0 : 1) << c.name;
        EXPECT_EQ(onTop.draws, 1) << c.name;
        if (c.hides) { // the cover itself is drawn
            SurfacePtr frame = scene.renderer.ReadPixels();
            EXPECT_TRUE(Near(PixelAt(*frame, scene.camera.WorldToScreen({0, 0})), green)) << c.name;
        }
    }
}
