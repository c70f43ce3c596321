/*
 * Renders an engine headlessly and reads single pixels back to see whether the ad overlay or the
 * game is on top. A green game screen is set up first, then Apply shows and later hides the
 * overlay, and the same corner pixel is compared in each state. The label texts are read from the
 * overlay's own screen.
 */
#include "native/AdOverlay.h"

#include "engine/RenderFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

using enginetest::HeadlessRender;
using enginetest::Near;
using enginetest::PixelAt;

namespace {

// A game screen of one colour on a high sorting order, the way a popup would sit.
void MakeGameScreen(HeadlessRender& render) {
    engine::GameObject& game = render.MakeCanvas(500);
    render.MakeElement(game, {0.0f, 0.0f}, {1080.0f, 1920.0f}).AddComponent<engine::Image>().color =
        engine::Color::Hex(0x00FF00);
}

} // namespace

TEST(AdOverlay, WhileAnAdPlaysItCoversTheGameWithThePanelAndCountdown) {
    HeadlessRender render;
    MakeGameScreen(render);
    native::AdOverlay& overlay = native::AdOverlay::For(render.engine);
    EXPECT_EQ(&native::AdOverlay::For(render.engine), &overlay) << "one overlay per engine";

    engine::SurfacePtr before = render.Frame();
    EXPECT_TRUE(Near(PixelAt(*before, 5, 5), enginetest::green)) << "hidden, the overlay draws nothing";

    overlay.Apply({true, "Rewarded video", 5.0});
    engine::SurfacePtr during = render.Frame();
    EXPECT_FALSE(Near(PixelAt(*during, 5, 5), enginetest::green)) << "the backdrop hides the game";
    EXPECT_TRUE(Near(PixelAt(*during, 20, 192), SDL_Color{0x1D, 0x35, 0x57, 255}))
        << enginetest::Describe(PixelAt(*during, 20, 192));
    // The label pointers are fetched once, while text() reads the current string on each call, so
    // the countdown can be compared before and after the frames run.
    auto labels = overlay.Screen().GetComponentsInChildren<engine::TextLabel>();
    auto text = [&](const char* name) {
        for (engine::TextLabel* label : labels)
            if (label->gameObject().Name() == name)
                return label->text;
        return std::string("<none>");
    };
    EXPECT_EQ(text("Title"), "Rewarded video");
    EXPECT_EQ(text("Countdown"), "Closes in 5");
    // 70 frames of 1/60 s are about 1.17 s, which leaves about 3.83 of the 5 seconds. The label
    // then reads 4, so the fraction is not cut off.
    render.engine.RunFrames(70, 1.0f / 60.0f);
    EXPECT_EQ(text("Countdown"), "Closes in 4") << "the countdown runs on unscaled time";

    overlay.Apply({false, {}, 0.0});
    engine::SurfacePtr after = render.Frame();
    EXPECT_TRUE(Near(PixelAt(*after, 5, 5), enginetest::green));
}
