/*
 * Renders an ImGui window into a headless target and checks the drawn pixels and the reaction to
 * mouse events. The panel component describes its window in each Update, the layer draws it over
 * the scene, and the tests publish events between frames. The button's position is known only
 * after a first frame has been laid out.
 */
#include "RenderFixture.h"

#include "engine/core/GameObject.h"
#include "engine/gui/ImGuiLayer.h"

#include <imgui.h>

using namespace engine;
using namespace enginetest;

namespace {

// A window with one button, described every frame.
class ButtonPanel : public Component {
public:
    int clicks = 0;
    ImVec2 buttonCenter;
    ImFont* font = nullptr;

protected:
    void Update() override {
        ImGui::SetNextWindowPos({10, 10});
        ImGui::SetNextWindowSize({220, 120});
        ImGui::Begin("Panel");
        // Push and pop hang on the same condition and must stay balanced before End.
        if (font)
            ImGui::PushFont(font);
        if (ImGui::Button("Press", {140, 50}))
            ++clicks;
        // The item rectangle belongs to the last widget submitted, so it must be read straight
        // after the button.
        ImVec2 min = ImGui::GetItemRectMin();
        ImVec2 max = ImGui::GetItemRectMax();
        buttonCenter = {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
        if (font)
            ImGui::PopFont();
        ImGui::End();
    }
};

// Members are initialised in order: the layer needs the scene's engine and renderer, and the panel
// the scene's world, so scene must stay first.
struct GuiScene {
    HeadlessRender scene{320, 480};
    ImGuiLayer& gui = scene.engine.EmplaceService<ImGuiLayer>(scene.engine, scene.renderer, nullptr);
    ButtonPanel& panel = scene.engine.world().CreateObject("panel").AddComponent<ButtonPanel>();

    void Mouse(Uint32 type, ImVec2 at) { enginetest::PublishMouse(scene.events, type, at.x, at.y); }
};

// Pixels not left black by the clear.
int DrawnPixels(const SDL_Surface& frame) {
    return CountPixels(frame, 0, 0, frame.w, frame.h, [](SDL_Color c) { return c.r + c.g + c.b > 0; });
}

constexpr int windowArea = 220 * 120;

} // namespace

TEST(ImGuiLayer, DrawsAWindowOverTheSceneHeadless) {
    GuiScene gui;
    SurfacePtr frame = gui.scene.Frame();
    EXPECT_TRUE(gui.gui.HasDrawData());
    // The window covers 26400 pixels; the limits of 23760 and 29040 allow a tenth either way.
    EXPECT_LT(DrawnPixels(*frame), windowArea * 11 / 10);
    EXPECT_GT(DrawnPixels(*frame), windowArea * 9 / 10) << "the window is drawn";
    EXPECT_TRUE(Near(PixelAt(*frame, 300, 400), black)) << "only where the window is";
}

TEST(ImGuiLayer, AClickFromTheEventsPressesAButtonHeadless) {
    GuiScene gui;
    gui.scene.Frame();
    ImVec2 button = gui.panel.buttonCenter;

    gui.Mouse(SDL_MOUSEMOTION, button);
    gui.scene.Frame();
    gui.Mouse(SDL_MOUSEBUTTONDOWN, button);
    gui.scene.Frame();
    EXPECT_EQ(gui.panel.clicks, 0) << "a click completes on release";
    gui.Mouse(SDL_MOUSEBUTTONUP, button);
    gui.scene.Frame();
    EXPECT_EQ(gui.panel.clicks, 1);

    // A tap whose press and release fall between the same two frames still clicks.
    gui.Mouse(SDL_MOUSEBUTTONDOWN, button);
    gui.Mouse(SDL_MOUSEBUTTONUP, button);
    // The press and the release can be taken up in separate frames, so the count is read after
    // two.
    gui.scene.Frame();
    gui.scene.Frame();
    EXPECT_EQ(gui.panel.clicks, 2);

    gui.Mouse(SDL_MOUSEBUTTONDOWN, {300, 400});
    gui.Mouse(SDL_MOUSEBUTTONUP, {300, 400});
    gui.scene.Frame();
    gui.scene.Frame();
    EXPECT_EQ(gui.panel.clicks, 2) << "a tap outside the button";
}

TEST(ImGuiLayer, AFontSizeAskedForIsReadyFromTheNextFrame) {
    GuiScene gui;
    ImFont* standIn = gui.gui.Font(30);
    gui.scene.Frame();
    ImFont* font = gui.gui.Font(30);
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font, standIn);
    EXPECT_FLOAT_EQ(font->FontSize, 30.0f);
    EXPECT_EQ(gui.gui.Font(30), font);

    gui.panel.font = font;
    SurfacePtr frame = gui.scene.Frame();
    EXPECT_GT(DrawnPixels(*frame), windowArea * 9 / 10);
}

TEST(ImGuiLayer, KeepsDrawingAfterTheHeadlessTargetChangesSize) {
    GuiScene gui;
    gui.scene.Frame();
    gui.scene.screen.SetWindowSize(400, 600);
    gui.scene.Frame(); // drawn without the frame made for the old target
    SurfacePtr frame = gui.scene.Frame();
    EXPECT_EQ(frame->w, 400);
    EXPECT_GT(DrawnPixels(*frame), windowArea * 9 / 10);
}
