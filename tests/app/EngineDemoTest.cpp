/*
 * Runs the engine demo headless for a fixed number of frames and checks what it leaves behind: the
 * circles' places, the counter and labels, the time scale and the pixels on screen. The fixture
 * does the run in SetUp, so each test starts from a settled scene with a saved screenshot and may
 * then play on with taps and further frames. Places are given in canvas pixels, which helpers turn
 * into world and screen points for tapping and for reading pixels. Drawing is judged by comparing
 * a screen pixel with the pixel of the source picture that belongs there.
 */
#include "app/demo/EngineDemo.h"
#include "app/ProgramOptions.h"
#include "app/demo/ZoneCounter.h"
#include "engine/RenderFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using enginetest::Describe;
using enginetest::Near;
using enginetest::PixelAt;
namespace Layout = app::EngineDemoLayout;

namespace {

// Long enough for dropped circles to come to rest; used for the first run and again after the
// button's drop.
constexpr int demoFrames = 300;

// Largest difference of one colour channel.
int Difference(SDL_Color a, SDL_Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The demo run headless the way `coinmerge --headless --engine-demo` runs it, with its screenshot loaded,
// and ways to look at and play it further. Points are canvas pixels from the canvas's centre, y upward.
class EngineDemoRun : public testing::Test {
protected:
    // Reads shotFile while application is being built, which works only because folder and
    // shotFile are declared before application.
    EngineDemoRun()
        : application(CommandLine::Parse({"--headless", "--engine-demo", "--seed", "7", "--frames",
                                          std::to_string(demoFrames), "--screenshot", shotFile.string()},
                                         app::ProgramFlags()),
                      "Test") {}

    void SetUp() override {
        ASSERT_EQ(application.Run(app::StartEngineDemo), 0);
        SurfacePtr loaded(IMG_Load(shotFile.string().c_str()));
        ASSERT_TRUE(loaded) << IMG_GetError();
        // Brings the loaded file to one known pixel layout, whatever format the image library
        // chose for it.
        screenshot.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_TRUE(screenshot) << SDL_GetError();
        canvas = world().Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        demo = canvas->GetComponent<app::EngineDemo>();
        ASSERT_NE(demo, nullptr);
    }

    World& world() { return application.engine().world(); }
    // Returns a reference, so a missing part is recorded as a failure and the canvas stands in for
    // it. SetUp must have found the canvas first.
    GameObject& Part(const std::string& path) {
        GameObject* found = canvas->FindChild(path);
        EXPECT_NE(found, nullptr) << "no " << path << " under the canvas";
        return found ? *found : *canvas;
    }
    RectTransform& RectOf(const std::string& path) {
        // The cast is unchecked: it holds only for parts whose transform is a RectTransform.
        return static_cast<RectTransform&>(Part(path).transform());
    }
    Image& ImageOf(const std::string& path) { return *Part(path).GetComponent<Image>(); }
    std::string TextOf(const std::string& path) { return Part(path).GetComponent<TextLabel>()->text; }

    Vector2 WorldOf(Vector2 point) {
        return canvas->transform().TransformPoint({point.x, point.y, 0.0f}).XY();
    }
    Vector2 ScreenOf(Vector2 point) {
        return application.engine().Service<Camera>().WorldToScreen(WorldOf(point));
    }
    SDL_Color ShotAt(const SDL_Surface& shot, Vector2 point) { return PixelAt(shot, ScreenOf(point)); }
    // A picture of the scene where the layout puts it: what the screen should show there.
    struct Placed {
        const Image* image;
        Rect rect; // canvas pixels
    };
    // The layout gives a centre and a size; the rectangle starts at the lower left corner, as y
    // runs upward.
    Placed PlacedBox() {
        return {&ImageOf("Box"),
                {Layout::boxCentre.x - Layout::boxSize.x * 0.5f,
                 Layout::boxCentre.y - Layout::boxSize.y * 0.5f, Layout::boxSize.x, Layout::boxSize.y}};
    }
    Placed PlacedBackground() {
        Vector2 size = Screen::referenceSize;
        return {&ImageOf("Background"), {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}};
    }
    // Finds the picture's pixel under a canvas point by its share of the rectangle. The row is
    // measured from the rectangle's top, because surface rows run downward. With a rectangle from
    // (-50, -50) of 100 x 100 and a picture of 200 x 200, the point (0, 25) gives column 50 / 100
    // * 200 = 100 and row 25 / 100 * 200 = 50.
    static SDL_Color ArtAt(const Placed& art, Vector2 point) {
        const SDL_Surface& pixels = *art.image->sprite.Sheet()->Surface();
        int x = static_cast<int>((point.x - art.rect.x) / art.rect.width * static_cast<float>(pixels.w));
        int y = static_cast<int>((art.rect.y + art.rect.height - point.y) / art.rect.height *
                                 static_cast<float>(pixels.h));
        // A point on the right or lower edge comes out one past the last pixel, and the clamp
        // brings it back.
        return PixelAt(pixels, std::clamp(x, 0, pixels.w - 1), std::clamp(y, 0, pixels.h - 1));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            application.StepFrame();
    }
    // A tap at the point through the player's input path, and the frames that see its press and release.
    void Tap(Vector2 point) {
        application.engine().Service<Input>().Tap(ScreenOf(point));
        Frames(2);
    }
    SurfacePtr DrawNow() {
        // The order matters: the request is made first, the frame then carries it out, and only
        // after that are the pixels read.
        application.renderer().RequestDraw();
        Frames(1);
        return application.renderer().ReadPixels();
    }

    struct Circle {
        Vector2 centre; // canvas pixels
        float radius;   // canvas pixels
    };
    std::vector<Circle> Circles() {
        std::vector<Circle> result;
        for (GameObject* circle : demo->Circles()) {
            auto& rect = static_cast<RectTransform&>(circle->transform());
            result.push_back({rect.LocalPosition().XY(), rect.SizeDelta().x * 0.5f});
        }
        return result;
    }
    // Circles that overlap the inside of the box, found from their places alone.
    int CirclesInBox() {
        const Rect& inside = Layout::interior;
        std::vector<Circle> circles = Circles();
        return static_cast<int>(std::count_if(circles.begin(), circles.end(), [&](const Circle& circle) {
            Vector2 nearest{std::clamp(circle.centre.x, inside.x, inside.x + inside.width),
                            std::clamp(circle.centre.y, inside.y, inside.y + inside.height)};
            return Vector2::Distance(nearest, circle.centre) < circle.radius;
        }));
    }

    // Every circle whose centre is inside the box covers the box picture around its centre.
    void ExpectCirclesDrawn(const SDL_Surface& shot) {
        Placed box = PlacedBox();
        // Counts the circles really examined, so the check can't pass merely because none was
        // inside the box.
        int checked = 0;
        for (const Circle& circle : Circles()) {
            // Outside the interior the box picture may not be what lies behind a circle, so there
            // is nothing to compare it with.
            if (!Layout::interior.Contains(circle.centre))
                continue;
            ++checked;
            int covered = 0;
            int samples = 0;
            // Samples a square grid of about 11 x 11 points. Its corners lie 0.5 radius off in
            // both directions, about 0.71 radius from the centre, so all samples fall within the
            // circle.
            for (float dy = -0.5f; dy <= 0.5f; dy += 0.1f)
                for (float dx = -0.5f; dx <= 0.5f; dx += 0.1f, ++samples) {
                    Vector2 point = circle.centre + Vector2{dx, dy} * circle.radius;
                    covered += Difference(ShotAt(shot, point), ArtAt(box, point)) > 40 ? 1 : 0;
                }
            // With 121 samples more than 90 must differ from the box; the rest leaves room for
            // spots where a circle's colour is close to the box's.
            EXPECT_GT(covered, samples * 3 / 4) << "circle at (" << circle.centre.x << ", " << circle.centre.y
                                                << ") of radius " << circle.radius << " is not drawn";
        }
        EXPECT_GT(checked, 0);
    }

    // These three have to stay in this order, since each is used to initialise the next.
    // Destruction runs the other way, so the folder outlasts the application.
    TempFolder folder;
    std::filesystem::path shotFile = folder / "engine-demo.png";
    Application application;
    // Declared after the application, and therefore released before it.
    SurfacePtr screenshot;
    // Both pointers are borrowed from the application's world and are set in SetUp.
    GameObject* canvas = nullptr;
    app::EngineDemo* demo = nullptr;
};

TEST_F(EngineDemoRun, TheFirstCirclesComeToRestInTheBoxAndAreCounted) {
    std::vector<Circle> circles = Circles();
    ASSERT_EQ(circles.size(), static_cast<size_t>(Layout::firstDrop));
    const Rect& inside = Layout::interior;
    // Starts at the interior's top, so any circle lying in the box lowers it.
    float lowest = inside.y + inside.height;
    for (const Circle& circle : circles) {
        // One pixel of slack allows for resting contacts that overlap slightly. The top isn't
        // checked, as only walls and floor bound the pile.
        EXPECT_GE(circle.centre.x - circle.radius, inside.x - 1.0f);
        EXPECT_LE(circle.centre.x + circle.radius, inside.x + inside.width + 1.0f);
        EXPECT_GE(circle.centre.y - circle.radius, inside.y - 1.0f) << "a circle sank into the floor";
        lowest = std::min(lowest, circle.centre.y - circle.radius);
    }
    EXPECT_NEAR(lowest, inside.y, 1.5f) << "the lowest circles rest on the floor";

    // The same number is reached in three ways: from the circles' places, from the zone's counter
    // and from the label's text.
    EXPECT_EQ(CirclesInBox(), Layout::firstDrop);
    EXPECT_EQ(Part("Box/Zone").GetComponent<app::ZoneCounter>()->Count().Value(), Layout::firstDrop);
    EXPECT_EQ(TextOf("CountLabel"), "In the box: " + std::to_string(Layout::firstDrop));
    EXPECT_EQ(TextOf("TimeScaleLabel"), "Time scale: 1.00");
}

TEST_F(EngineDemoRun, TheScreenshotShowsTheBoxTheBackgroundAndTheCirclesWhereTheyAre) {
    Placed box = PlacedBox();
    Placed background = PlacedBackground();
    // The distance from the box's centre to the middle of a wall: a box 400 wide with walls of 20
    // would give 200 - 10 = 190.
    const float postX = Layout::boxSize.x * 0.5f - app::BoxGeometry::Wall * 0.5f;
    const float lipY = Layout::boxCentre.y - Layout::boxSize.y * 0.5f + 18.0f; // below the floor's gold band
    struct Probe {
        const char* name;
        Vector2 point;
        // A reference to one of the two locals above, which lets the loop below tell the box's
        // probes by address.
        const Placed& art; // what is drawn there
    };
    const Probe probes[] = {
        {"left wall", {Layout::boxCentre.x - postX, Layout::boxCentre.y}, box},
        {"right wall", {Layout::boxCentre.x + postX, Layout::boxCentre.y}, box},
        {"floor", {Layout::boxCentre.x, lipY}, box},
        {"left of the box", {-510.0f, Layout::boxCentre.y}, background},
        {"right of the box", {510.0f, Layout::boxCentre.y}, background},
        {"above the box", {0.0f, Layout::boxCentre.y + Layout::boxSize.y * 0.5f + 120.0f}, background},
    };
    for (const Probe& probe : probes) {
        SDL_Color shown = ShotAt(*screenshot, probe.point);
        SDL_Color expected = ArtAt(probe.art, probe.point);
        EXPECT_TRUE(Near(shown, expected, 12))
            << probe.name << ": shows " << Describe(shown) << ", the art has " << Describe(expected);
        if (&probe.art == &box) {
            // Where box and background look alike, the check above would pass even with the box
            // undrawn, so the two must differ clearly.
            EXPECT_GT(Difference(expected, ArtAt(background, probe.point)), 40)
                << probe.name << ": the box must stand out from the background for the probe to tell";
        }
    }
    ExpectCirclesDrawn(*screenshot);
}

TEST_F(EngineDemoRun, TheLabelsTextIsDrawn) {
    Placed background = PlacedBackground();
    for (const char* name : {"Title", "CountLabel", "TimeScaleLabel"}) {
        // This rectangle is relative to the label's own position, so the position is added to get
        // canvas points.
        Rect rect = RectOf(name).GetRect();
        Vector2 centre = RectOf(name).LocalPosition().XY();
        int inked = 0;
        for (float y = rect.y; y < rect.y + rect.height; y += 2.0f)
            for (float x = rect.x; x < rect.x + rect.width; x += 2.0f) {
                Vector2 point = centre + Vector2{x, y};
                // A sample counts as ink when the screen differs from the bare background. With
                // steps of 2 pixels each sample stands for 4, so 500 samples are roughly 2000
                // pixels of text.
                inked += Difference(ShotAt(*screenshot, point), ArtAt(background, point)) > 60 ? 1 : 0;
            }
        // Each reads a line of bold text; a blank label inks nothing.
        EXPECT_GT(inked, 500) << name << " shows no text";
    }
}

TEST_F(EngineDemoRun, TappingDropMoreDropsMoreCirclesIntoTheBox) {
    Tap(Layout::buttonCentre);
    // The new circles exist as soon as the tap is handled; the frames after it give them time to
    // fall.
    EXPECT_EQ(Circles().size(), static_cast<size_t>(Layout::firstDrop + Layout::dropMore));
    Frames(demoFrames);

    int inBox = CirclesInBox();
    // Asks only for more than before, as not every new circle has to end up inside. The label must
    // still match the count found from the places.
    EXPECT_GT(inBox, Layout::firstDrop);
    EXPECT_EQ(TextOf("CountLabel"), "In the box: " + std::to_string(inBox));
    // The saved screenshot predates the tap, so a fresh picture is needed.
    SurfacePtr shot = DrawNow();
    ASSERT_TRUE(shot);
    ExpectCirclesDrawn(*shot);
}

TEST_F(EngineDemoRun, TheSliderSetsTheTimeScaleAndZeroStopsTheCircles) {
    auto& slider = *Part("TimeScale").GetComponent<Slider>();
    // The usable track is shorter than the slider by an inset at both ends, and values are spread
    // over that part alone.
    float trackStart = Layout::sliderCentre.x - Layout::sliderSize.x * 0.5f + Layout::sliderInset;
    float trackLength = Layout::sliderSize.x - 2.0f * Layout::sliderInset;

    Tap({trackStart + trackLength * 0.75f, Layout::sliderCentre.y});
    // Three quarters along the track gives 1.5, which means a range from 0 to 2. The tolerance
    // covers a tap that lands between whole pixels.
    EXPECT_NEAR(slider.Value(), 1.5f, 0.02f);
    EXPECT_FLOAT_EQ(application.engine().time().timeScale, slider.Value());
    EXPECT_EQ(TextOf("TimeScaleLabel"), app::EngineDemo::TimeScaleText(slider.Value()));

    Tap({trackStart - Layout::sliderInset * 0.5f, Layout::sliderCentre.y}); // on the track, before its range
    // A tap in the inset before the range is held at the lowest value, giving exactly 0 and not a
    // negative scale.
    EXPECT_EQ(slider.Value(), 0.0f);
    EXPECT_EQ(application.engine().time().timeScale, 0.0f);
    EXPECT_EQ(TextOf("TimeScaleLabel"), "Time scale: 0.00");
    // The button must work in stopped time too: the circles are created but stay where they
    // appeared.
    Tap(Layout::buttonCentre);
    std::vector<Circle> dropped = Circles();
    Frames(60);
    std::vector<Circle> later = Circles();
    ASSERT_EQ(later.size(), static_cast<size_t>(Layout::firstDrop + Layout::dropMore));
    for (size_t i = 0; i < later.size(); ++i) {
        // Compared exactly, because at scale zero not even a tiny step may be taken.
        EXPECT_EQ(later[i].centre.x, dropped[i].centre.x) << "circle " << i << " moved in stopped time";
        EXPECT_EQ(later[i].centre.y, dropped[i].centre.y) << "circle " << i << " moved in stopped time";
    }
}

} // namespace
