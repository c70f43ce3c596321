#include "app/Game.h"
#include "app/StoreCheck.h"
#include "app/demo/EngineDemo.h"
#include "app/scenes/SdkDemoScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--check-store") {
            try {
                return app::CheckStore(engine::CommandLine::Parse(argc, argv).dataDir, std::cout, std::cerr);
            } catch (const engine::Error& error) {
                std::fprintf(stderr, "coinmerge: %s\n", error.what());
                return 2;
            }
        }
    return engine::Application::Main(argc, argv, "Coin Merge", [](engine::Engine& engine) {
        const auto& options = engine.Service<engine::CommandLine>();
        if (options.HasFlag("--engine-demo")) {
            app::StartEngineDemo(engine);
            return;
        }
        if (engine.Service<engine::CommandLine>().HasFlag("--sdk-demo")) {
            app::StartSdkDemo(engine);
            return;
        }
        app::GameOptions game;
        game.dataDir = options.dataDir.string();
        app::StartGame(engine, game);
    });
}
