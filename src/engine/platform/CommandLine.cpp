#include "engine/platform/CommandLine.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

template <typename T> T ParseNumber(const std::string& option, const std::string& text, T minimum) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum)
        throw Error(option + " needs a whole number" + (minimum > 0 ? " above 0" : "") + ", not \"" + text +
                    "\"");
    return value;
}

} // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--"))
                throw Error(argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--headless")
            result.headless = true;
        else if (argument == "--draw-every-frame")
            result.drawEveryFrame = true;
        else if (argument == "--frames")
            result.frames = ParseNumber<int>(argument, value(), 1);
        else if (argument == "--seed")
            result.seed = ParseNumber<std::uint32_t>(argument, value(), 0);
        else if (argument == "--screenshot")
            result.screenshot = value();
        else if (argument == "--data-dir")
            result.dataDir = value();
        else
            result.flags.push_back(argument);
    }
    return result;
}

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return Parse(arguments);
}

bool CommandLine::HasFlag(std::string_view flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

} // namespace engine
