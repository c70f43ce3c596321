#include "app/scenes/MainScene.h"

#include "app/ProjectContext.h"
#include "app/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/game/ScenePreloader.h"

namespace app {

namespace {

constexpr engine::Color backgroundColor = engine::Color::Hex(0x2F6B4F);
constexpr engine::Color counterColor = engine::Color::Hex(0x000000, false).WithAlpha(0.35f);
constexpr engine::Vector2 counterSize{360.0f, 110.0f}; // canvas pixels
constexpr float counterInset = 40.0f;                  // canvas pixels from the top corners

void BuildMainScene(engine::Engine& engine) {
    engine::Canvas& canvas = AddCanvas(engine.world(), "Canvas");
    engine::Transform& screen = canvas.transform();
    AddPanel(screen, "Background", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}, backgroundColor);
    const engine::Vector2 fromCorner{counterInset + counterSize.x / 2.0f,
                                     -(counterInset + counterSize.y / 2.0f)};
    AddPanel(screen, "MoneyCounter", {0.0f, 1.0f}, {0.0f, 1.0f}, fromCorner, counterSize, counterColor);
    AddPanel(screen, "EnergyCounter", {1.0f, 1.0f}, {1.0f, 1.0f}, {-fromCorner.x, fromCorner.y}, counterSize,
             counterColor);

    engine.Service<ProjectContext>().Inject(canvas.gameObject());
    canvas.gameObject().SetActive(true);
}

} // namespace

void RegisterMainScene(engine::SceneManager& scenes) {
    scenes.Register(game::ScenePreloader::mainSceneName, BuildMainScene);
}

} // namespace app
