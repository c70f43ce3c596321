/*
 * Builds the loading screen and registers it under the boot scene's name. The builder lays out a
 * background, a title and a progress bar made from two panels and a slider, then gives that slider
 * to the preloader, which sits on the same canvas. Injection and activation come last, when the
 * whole tree is in place.
 */
#include "app/scenes/BootScene.h"

#include "app/ProjectContext.h"
#include "app/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/game/ScenePreloader.h"

namespace app {

namespace {

constexpr engine::Color letterboxColor = engine::Color::Hex(0x101820);
constexpr engine::Color backgroundColor = engine::Color::Hex(0x1E2A44);
constexpr engine::Color titleColor = engine::Color::Hex(0xFFD34D);
constexpr engine::Color titleOutlineColor = engine::Color::Hex(0x5A3A00);
constexpr engine::Color captionColor = engine::Color::Hex(0xC8D2E6);
constexpr engine::Color barColor = engine::Color::Hex(0x0F1626);
constexpr engine::Color fillColor = engine::Color::Hex(0xF2C14E);
constexpr engine::Vector2 barSize{760.0f, 48.0f};    // canvas pixels
constexpr float barHeightFromBottom = 420.0f;        // canvas pixels
constexpr engine::Vector2 titleSize{900.0f, 240.0f}; // canvas pixels
constexpr float titleHeightFromCentre = 260.0f;      // canvas pixels

void BuildBootScene(engine::Engine& engine) {
    // The renderer is optional, so a run without one skips the letterbox colour and still builds
    // the scene.
    if (auto* renderer = engine.TryService<engine::Renderer>())
        renderer->letterboxColor = letterboxColor;
    engine::Canvas& canvas = AddCanvas(engine.world(), "LoadingScreen");
    engine::Transform& screen = canvas.transform();
    AddPanel(screen, "Background", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}, backgroundColor);

    engine::TextLabel& title =
        AddText(screen, "Title", "Coin Merge", {0.0f, titleHeightFromCentre}, titleSize, 140);
    title.fontFace = engine::FontFace::Bold;
    title.color = titleColor;
    title.outline = engine::TextOutline{titleOutlineColor, 4.0f};

    engine::Image& bar = AddPanel(screen, "Slider", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, barHeightFromBottom},
                                  barSize, barColor);
    // Both anchors lie on the bar's left edge and span its height, so the fill has no width until
    // the slider stretches it.
    engine::Image& fill = AddPanel(bar.transform(), "Fill", {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {}, fillColor);
    auto& slider = bar.gameObject().AddComponent<engine::Slider>();
    slider.SetFillRect(&fill.rectTransform());
    // The bar only reports progress, so it takes no input. That puts it in the disabled state,
    // where a white tint keeps its own colour instead of dimming it.
    slider.SetInteractable(false);
    slider.colors.disabledColor = engine::Color::White();
    // The caption's centre is 48 + 20 = 68 pixels above the bar's middle. Being 60 high, it starts
    // at 38, which leaves 14 pixels above the bar's top edge at 24.
    AddText(bar.transform(), "Caption", "Loading...", {0.0f, barSize.y + 20.0f}, {barSize.x, 60.0f}, 40)
        .color = captionColor;

    auto& preloader = canvas.gameObject().AddComponent<game::ScenePreloader>();
    preloader.slider.Set(&slider);

    // Injection has to come before activation, so that the preloader has its dependencies when it
    // goes live.
    engine.Service<ProjectContext>().Inject(canvas.gameObject());
    canvas.gameObject().SetActive(true);
}

} // namespace

// Hands over the builder without calling it; nothing is created until the scene is loaded.
void RegisterBootScene(engine::SceneManager& scenes) {
    scenes.Register(bootSceneName, BuildBootScene);
}

} // namespace app
