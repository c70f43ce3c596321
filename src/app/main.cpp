#include "app/demo/EngineDemo.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace {

// A placeholder scene: a coloured background with the game's name in the middle.
void BuildTitleScene(engine::Engine& engine) {
    using namespace engine;
    engine.Service<Renderer>().letterboxColor = Color::Hex(0x101820);
    World& world = engine.world();
    GameObject& root = world.CreateObject("Canvas", nullptr, true);
    root.AddComponent<Canvas>().FitReferenceArea();

    GameObject& background = world.CreateObject("Background", &root.transform(), true);
    static_cast<RectTransform&>(background.transform()).Stretch();
    background.AddComponent<Image>().color = Color::Hex(0x2E6F9E);

    GameObject& title = world.CreateObject("Title", &root.transform(), true);
    auto& titleRect = static_cast<RectTransform&>(title.transform());
    titleRect.SetSizeDelta({900.0f, 240.0f});
    TextLabel& label = title.AddComponent<TextLabel>();
    label.text = "Coin Merge";
    label.fontFace = FontFace::Bold;
    label.fontSize = 140;
    label.color = Color::Hex(0xFFD34D);
    label.outline = TextOutline{Color::Hex(0x5A3A00), 4.0f};
    label.shadow = TextShadow{Color{0.0f, 0.0f, 0.0f, 0.4f}, {6.0f, -8.0f}};
}

} // namespace

int main(int argc, char** argv) {
    return engine::Application::Main(argc, argv, "Coin Merge", [](engine::Engine& engine) {
        if (engine.Service<engine::CommandLine>().HasFlag("--engine-demo"))
            app::StartEngineDemo(engine);
        else
            BuildTitleScene(engine);
    });
}
