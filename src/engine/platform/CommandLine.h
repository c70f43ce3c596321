#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The options of one run of the program, read from its arguments. The engine knows the options below; every
// other argument is kept, as given, as a flag the game can ask for (for example "--autoplay").
struct CommandLine {
    bool headless = false;             // --headless: no window, draw into memory
    int frames = 0;                    // --frames N: quit after N frames; 0 runs until asked to quit
    std::filesystem::path screenshot;  // --screenshot FILE: save the last frame as PNG; empty: none
    std::filesystem::path dataDir;     // --data-dir DIR: the user data folder; empty: the default one
    std::optional<std::uint32_t> seed; // --seed N: seed of the engine's random source; empty: a fresh one
    bool drawEveryFrame = false;    // --draw-every-frame: headless runs draw every frame, not only the last
    std::vector<std::string> flags; // the other arguments, in order

    // `arguments` without the program name. Raises engine::Error for an option that lacks its value or has a
    // malformed one.
    static CommandLine Parse(const std::vector<std::string>& arguments);
    static CommandLine Parse(int argc, const char* const* argv);

    bool HasFlag(std::string_view flag) const;
};

} // namespace engine
