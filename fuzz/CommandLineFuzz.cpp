// The program's arguments as the command line reads them: the input is split at NUL bytes into arguments
// after the program's name. Whatever they are, reading ends in options, a usage text or one line of
// complaint, never a crash.
#include "app/ProgramOptions.h"
#include "engine/platform/CommandLine.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments{"coinmerge"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    arguments.push_back(current);
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());

    engine::CommandLine options;
    std::ostringstream out;
    std::ostringstream problems;
    const std::optional<int> exitCode = engine::CommandLine::Read(
        static_cast<int>(argv.size()), argv.data(), app::ProgramFlags(), options, out, problems);
    // A run that ends here says why on exactly one channel; a run that goes on has sane options.
    if (exitCode == 0 && (out.str().empty() || !problems.str().empty()))
        std::abort();
    if (exitCode == 2 && (problems.str().find('\n') + 1 != problems.str().size() || !out.str().empty()))
        std::abort();
    if (!exitCode && (options.frames < 0 || options.help))
        std::abort();
    return 0;
}
