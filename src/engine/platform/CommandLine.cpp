/*
 * Turns the program's arguments into a `CommandLine` and writes the help text, both from the one
 * table `engineOptions`. `Parse` looks each argument up there, then among the program's own flags,
 * and throws `Error` for anything else. `Read` wraps it for use at startup, printing help or the
 * problem and telling the caller whether to exit. An option added to the table is parsed and
 * listed in the help without further code.
 */
#include "engine/platform/CommandLine.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>

namespace engine {

namespace {

// `text` for a one-line message: control bytes as \xNN.
std::string Printable(std::string_view text) {
    std::string shown;
    for (char c : text) {
        // Where `char` is signed, bytes from 0x80 up are negative and would pass for control
        // bytes; the cast keeps UTF-8 text as it is.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            constexpr char digits[] = "0123456789abcdef";
            // The high four bits give the first digit and the low four the second: byte 0x1b is
            // shown as \x1b.
            shown += {'\\', 'x', digits[byte >> 4], digits[byte & 15]};
        } else {
            shown += c;
        }
    }
    return shown;
}

template <typename T> T ParseNumber(std::string_view option, const std::string& text, T minimum) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character it cannot use, so the end is checked as well:
    // "12x" parses as 12 but is refused. Empty text and numbers too large for T set the error.
    // With an unsigned T a minus sign is not accepted at all, so "-1" fails rather than wrapping.
    if (error != std::errc() || end != text.data() + text.size() || value < minimum)
        throw Error(std::string(option) + " needs a whole number" + (minimum > 0 ? " above 0" : "") +
                    ", not \"" + Printable(text) + "\"");
    return value;
}

// One option of the engine: its name, the name of its value (empty for a switch), its line of --help and
// what it sets.
struct EngineOption {
    std::string_view name;
    std::string_view valueName;
    std::string_view help;
    // A plain function pointer is enough because the lambdas in the table capture nothing, which
    // also lets the table be `constexpr`.
    void (*apply)(CommandLine& options, std::string_view name, const std::string& value);
};

// The help lists the options in this order. The count must match the entries: a larger one would
// leave blank options whose `apply` is null.
constexpr std::array<EngineOption, 7> engineOptions{{
    {"--headless", "", "run without a window, drawing into memory",
     [](CommandLine& options, std::string_view, const std::string&) { options.headless = true; }},
    {"--frames", "N", "quit after N frames (default: run until asked to quit)",
     [](CommandLine& options, std::string_view name, const std::string& value) {
         options.frames = ParseNumber<int>(name, value, 1);
     }},
    {"--screenshot", "FILE", "save the last frame as a PNG picture",
     [](CommandLine& options, std::string_view, const std::string& value) { options.screenshot = value; }},
    {"--data-dir", "DIR",
     "keep the player's data in DIR (default: $COINMERGE_DATA_DIR, else $XDG_DATA_HOME/coinmerge)",
     [](CommandLine& options, std::string_view, const std::string& value) { options.dataDir = value; }},
    {"--seed", "N", "seed of the random source (default: a fresh one)",
     [](CommandLine& options, std::string_view name, const std::string& value) {
         options.seed = ParseNumber<std::uint32_t>(name, value, 0);
     }},
    {"--draw-every-frame", "", "headless runs draw every frame, not only the last",
     [](CommandLine& options, std::string_view, const std::string&) { options.drawEveryFrame = true; }},
    {"--help", "", "print these options and exit",
     [](CommandLine& options, std::string_view, const std::string&) { options.help = true; }},
}};

// Returns a pointer into the static table, so it stays valid for the whole run; null means the
// name is not an engine option.
const EngineOption* FindEngineOption(std::string_view name) {
    if (name == "-h")
        name = "--help";
    auto found = std::find_if(engineOptions.begin(), engineOptions.end(),
                              [&](const EngineOption& option) { return option.name == name; });
    return found == engineOptions.end() ? nullptr : &*found;
}

bool IsProgramFlag(std::span<const FlagOption> programFlags, std::string_view name) {
    return std::any_of(programFlags.begin(), programFlags.end(),
                       [&](const FlagOption& flag) { return flag.name == name; });
}

void AppendUsageLine(std::string& text, std::string_view option, std::string_view help) {
    constexpr size_t column = 26;
    std::string line = "  " + std::string(option);
    // Pads the option to column 26, or puts the help on a line of its own when the option leaves
    // no room for a space. "  --screenshot FILE" has 19 characters and gets 7 spaces; one of 26 or
    // more wraps.
    line += line.size() < column ? std::string(column - line.size(), ' ') : "\n" + std::string(column, ' ');
    text += line + std::string(help) + '\n';
}

} // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments,
                               std::span<const FlagOption> programFlags) {
    CommandLine result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Engine options are looked up first, so a program flag with the same name would never be
        // reached.
        if (const EngineOption* option = FindEngineOption(argument)) {
            if (option->valueName.empty()) {
                option->apply(result, option->name, {});
                continue;
            }
            // A following option is not swallowed as the value: `--frames --headless` reports that
            // --frames needs a value. A single dash passes, so `--frames -1` gets the message
            // about whole numbers instead.
            if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--"))
                throw Error(std::string(option->name) + " needs a value");
            // The increment consumes the value, so the loop does not see it as an argument of its
            // own.
            option->apply(result, option->name, arguments[++i]);
        } else if (IsProgramFlag(programFlags, argument)) {
            result.flags.push_back(argument);
        } else if (argument.starts_with("-")) {
            throw Error("unknown option " + Printable(argument) + " (see --help)");
        } else {
            throw Error("unexpected argument \"" + Printable(argument) + "\" (see --help)");
        }
    }
    return result;
}

CommandLine CommandLine::Parse(int argc, const char* const* argv, std::span<const FlagOption> programFlags) {
    std::vector<std::string> arguments;
    // Starts at 1 because the first entry is the program's name, handled below.
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    CommandLine result = Parse(arguments, programFlags);
    // `argc` may be 0, and then there is no name to read; `program` keeps its default.
    if (argc > 0)
        result.program = std::filesystem::path(argv[0]).filename().string();
    return result;
}

std::string CommandLine::Usage(std::string_view program, std::span<const FlagOption> programFlags) {
    std::string text = "Usage: " + std::string(program) + " [OPTION]...\n\nOptions:\n";
    for (const EngineOption& option : engineOptions) {
        std::string name(option.name);
        if (!option.valueName.empty())
            name += " " + std::string(option.valueName);
        else if (option.name == "--help")
            name = "-h, --help";
        AppendUsageLine(text, name, option.help);
    }
    for (const FlagOption& flag : programFlags)
        AppendUsageLine(text, flag.name, flag.help);
    return text;
}

// An empty result means carry on with `options`; a number is the exit code to leave with, 0 after
// printing help and 2 after a bad argument.
std::optional<int> CommandLine::Read(int argc, const char* const* argv,
                                     std::span<const FlagOption> programFlags, CommandLine& options,
                                     std::ostream& out, std::ostream& problems) {
    try {
        // When `Parse` throws, nothing is assigned and `options` keeps what the caller put in, so
        // the handler takes the program's name from `argv`.
        options = Parse(argc, argv, programFlags);
    } catch (const Error& error) {
        problems << (argc > 0 ? std::filesystem::path(argv[0]).filename().string() : options.program) << ": "
                 << error.what() << '\n';
        return 2;
    }
    // Checked only after the whole line was parsed, so a bad argument beside --help is still
    // reported as an error.
    if (!options.help)
        return std::nullopt;
    out << Usage(options.program, programFlags);
    return 0;
}

// True only for flags that `Parse` accepted from the program's own list; engine switches set their
// fields and are not found here.
bool CommandLine::HasFlag(std::string_view flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

} // namespace engine
