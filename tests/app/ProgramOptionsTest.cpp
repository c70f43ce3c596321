/*
 * Compares the option names in the program's generated help with those in the README, so that
 * adding, renaming or dropping an option in one place alone fails. Both texts go through the same
 * pattern, and the sets ignore order and repeats.
 */
#include "app/ProgramOptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The options a text names: every "--word" in it.
std::set<std::string> OptionsNamedIn(const std::string& text) {
    std::set<std::string> names;
    // A letter is needed at both ends: "--data-dir" matches whole, while a row of hyphens does not
    // match.
    const std::regex option("--[a-z][a-z-]*[a-z]");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), option); match != std::sregex_iterator();
         ++match)
        names.insert(match->str());
    return names;
}

std::string ReadmeText() {
    std::ifstream file(std::string(COINMERGE_SOURCE_DIR) + "/README.md");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST(ProgramOptions, HelpAndTheReadmeNameTheSameOptions) {
    const std::set<std::string> inHelp =
        OptionsNamedIn(engine::CommandLine::Usage("coinmerge", app::ProgramFlags()));
    const std::string readme = ReadmeText();
    // A README that cannot be opened also reads as empty, so this tells it apart from a difference
    // in options.
    ASSERT_FALSE(readme.empty());
    // The README also names options of the build and test tools.
    std::set<std::string> inReadme = OptionsNamedIn(readme);
    std::erase_if(inReadme, [](const std::string& name) {
        return name == "--build" || name == "--preset" || name == "--install" || name == "--prefix";
    });
    EXPECT_EQ(inHelp, inReadme);
}
