#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A switch of the program beyond the engine's own options, with its line of --help.
struct FlagOption {
    std::string_view name; // "--autoplay"
    std::string_view help; // one sentence, shown after the name
};

// The options of one run of the program, read from its arguments. The engine knows the options below; the
// program names its own switches (`programFlags`), which are kept as flags it can ask for. Anything else is
// refused.
struct CommandLine {
    bool headless = false;             // --headless: no window, draw into memory
    int frames = 0;                    // --frames N: quit after N frames; 0 runs until asked to quit
    std::filesystem::path screenshot;  // --screenshot FILE: save the last frame as PNG; empty: none
    std::filesystem::path dataDir;     // --data-dir DIR: the user data folder; empty: the default one
    std::optional<std::uint32_t> seed; // --seed N: seed of the engine's random source; empty: a fresh one
    bool drawEveryFrame = false;    // --draw-every-frame: headless runs draw every frame, not only the last
    bool help = false;              // --help or -h: print the options and stop
    std::vector<std::string> flags; // the program's switches that were given, in order
    std::string program = "coinmerge"; // the program's file name, for messages

    // `arguments` without the program name. Raises engine::Error naming the argument for an unknown option,
    // an argument that is no option, or an option that lacks its value or has a malformed one.
    static CommandLine Parse(const std::vector<std::string>& arguments,
                             std::span<const FlagOption> programFlags = {});
    static CommandLine Parse(int argc, const char* const* argv,
                             std::span<const FlagOption> programFlags = {});

    // The --help text of `program`: a usage line, then one line per option, the engine's first.
    static std::string Usage(std::string_view program, std::span<const FlagOption> programFlags);

    // Reads the arguments as a program starts: nothing when the run goes on with `options`; otherwise the
    // exit code of a run that ends here: 0 after printing the usage to `out` for --help, 2 after one line on
    // `problems` naming a bad argument ("coinmerge: unknown option --bogus (see --help)").
    static std::optional<int> Read(int argc, const char* const* argv,
                                   std::span<const FlagOption> programFlags, CommandLine& options,
                                   std::ostream& out, std::ostream& problems);

    bool HasFlag(std::string_view flag) const;
};

} // namespace engine
