#include "app/Game.h"
#include "app/ProgramOptions.h"
#include "app/StoreCheck.h"
#include "app/demo/EngineDemo.h"
#include "app/scenes/SdkDemoScene.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"

#include <malloc.h>

#include <iostream>

int main(int argc, char** argv) {
    // The art set's canvases come and go in blocks of megabytes on several threads: taken straight from the
    // system, they go back to it when freed instead of staying in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    engine::CommandLine options;
    if (std::optional<int> exitCode =
            engine::CommandLine::Read(argc, argv, app::ProgramFlags(), options, std::cout, std::cerr))
        return *exitCode;
    if (options.HasFlag("--check-store"))
        return app::CheckStore(options.dataDir, std::cout, std::cerr);
    return engine::Application::Main(std::move(options), "Coin Merge", [](engine::Engine& engine) {
        const auto& given = engine.Service<engine::CommandLine>();
        if (given.HasFlag("--engine-demo")) {
            app::StartEngineDemo(engine);
            return;
        }
        if (given.HasFlag("--sdk-demo")) {
            app::StartSdkDemo(engine);
            return;
        }
        app::GameOptions game;
        game.dataDir = given.dataDir.string();
        game.logCommits = given.HasFlag("--log-commits");
        app::StartGame(engine, game);
    });
}
