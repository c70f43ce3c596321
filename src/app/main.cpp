#include "app/Game.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <exception>
#include <string_view>

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;
constexpr int bootFrames = 600;

} // namespace

// Starts the game headless, runs it until the main scene is up and exits cleanly (the store is saved).
// Options: --data-dir <folder>.
int main(int argc, char** argv) {
    app::GameOptions options;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--data-dir")
            options.dataDir = argv[++i];
    try {
        engine::Engine engine;
        app::StartGame(engine, options);
        for (int frame = 0; frame < bootFrames && engine.Scenes().ActiveSceneName() != "Main"; ++frame)
            engine.Step(frameSeconds);
        engine::Log::Info("[Game]: scene \"{}\" is running", engine.Scenes().ActiveSceneName());
    } catch (const std::exception& error) {
        engine::Log::Error("[Game]: the game stopped: {}", error.what());
        return 1;
    }
    return 0;
}
