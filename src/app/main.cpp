#include "app/Game.h"
#include "app/demo/EngineDemo.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"

int main(int argc, char** argv) {
    return engine::Application::Main(argc, argv, "Coin Merge", [](engine::Engine& engine) {
        if (engine.Service<engine::CommandLine>().HasFlag("--engine-demo")) {
            app::StartEngineDemo(engine);
            return;
        }
        app::GameOptions options;
        options.dataDir = engine.Service<engine::CommandLine>().dataDir.string();
        app::StartGame(engine, options);
    });
}
