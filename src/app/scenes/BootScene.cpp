#include "app/scenes/BootScene.h"

#include "app/ProjectContext.h"
#include "app/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/startup/ScenePreloader.h"

namespace app {

namespace {

constexpr engine::Color backgroundColor = engine::Color::Hex(0x1E2A44);
constexpr engine::Color barColor = engine::Color::Hex(0x0F1626);
constexpr engine::Color fillColor = engine::Color::Hex(0xF2C14E);
constexpr engine::Vector2 barSize{760.0f, 48.0f}; // canvas pixels
constexpr float barHeightFromBottom = 420.0f;     // canvas pixels

void BuildBootScene(engine::Engine& engine) {
    engine::Canvas& canvas = AddCanvas(engine.world(), "LoadingScreen");
    engine::Transform& screen = canvas.transform();
    AddPanel(screen, "Background", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}, backgroundColor);

    engine::Graphic& bar = AddPanel(screen, "Slider", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, barHeightFromBottom},
                                    barSize, barColor);
    engine::Graphic& fill = AddPanel(bar.transform(), "Fill", {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {}, fillColor);
    auto& slider = bar.gameObject().AddComponent<engine::Slider>();
    slider.SetFillRect(&fill.rectTransform());

    auto& preloader = canvas.gameObject().AddComponent<game::ScenePreloader>();
    preloader.slider.Set(&slider);

    engine.Service<ProjectContext>().Inject(canvas.gameObject());
    canvas.gameObject().SetActive(true);
}

} // namespace

void RegisterBootScene(engine::SceneManager& scenes) {
    scenes.Register(bootSceneName, BuildBootScene);
}

} // namespace app
