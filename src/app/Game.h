#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

class ProjectContext;

// How the game is started.
struct GameOptions {
    // The folder of the player's data (the store file); empty: the data folder of DataDirectory.
    std::string dataDir;
    // Log each commit of the store with its state (--log-commits).
    bool logCommits = false;
};

// Starts the game in `engine`, the same way for the program and for tests: adds the platform services the
// game needs (unless they are there already), registers the templates and the scenes, builds the
// project-wide context (store, data assets, container and global services) and loads the boot scene, which
// then loads "Main" over the next frames.
ProjectContext& StartGame(engine::Engine& engine, const GameOptions& options = {});

} // namespace app
