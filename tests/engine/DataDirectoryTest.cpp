/*
 * Checks which source decides the engine's data folder: a given option first, then
 * COINMERGE_DATA_DIR, XDG_DATA_HOME and finally HOME. Each table row becomes one test, which
 * points the environment into its own temporary folder and compares the resolved path with the
 * expected one. HOME is set in every run, so the last fallback stays inside that folder too.
 */
#include "engine/store/DataDirectory.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Choice {
    const char* name;
    std::optional<std::string> option, dataDir, xdgDataHome; // relative to the test's folder
    std::string expected;                                    // relative to the test's folder; HOME is "home"
};

class DataDirectoryChoice : public ::testing::TestWithParam<Choice> {};

std::optional<std::string> Under(const TempFolder& folder, const std::optional<std::string>& relative) {
    if (!relative)
        return std::nullopt;
    // Empty values and those starting with "relative" pass through untouched, because joining them
    // to the folder would turn them into usable absolute paths. "env" becomes the folder's path
    // plus /env.
    return relative->empty() || relative->starts_with("relative") ? *relative : (folder / *relative).string();
}

} // namespace

TEST_P(DataDirectoryChoice, PicksTheFirstSourceThatIsGivenAndCreatesTheFolder) {
    const Choice& choice = GetParam();
    TempFolder folder;
    ScopedEnvironment home("HOME", (folder / "home").string());
    ScopedEnvironment dataDir("COINMERGE_DATA_DIR", Under(folder, choice.dataDir));
    ScopedEnvironment xdg("XDG_DATA_HOME", Under(folder, choice.xdgDataHome));

    fs::path resolved = DataDirectory::Resolve(Under(folder, choice.option).value_or(""));

    EXPECT_EQ(resolved, folder / choice.expected);
    EXPECT_TRUE(fs::is_directory(resolved));
    EXPECT_EQ(DataDirectory::StoreFile(Under(folder, choice.option).value_or("")), resolved / "prefs.sqlite");
}

// The option and COINMERGE_DATA_DIR name the folder itself, while the XDG and HOME sources get a
// "coinmerge" folder below them: "env" stays "env", but "xdg" gives "xdg/coinmerge".
INSTANTIATE_TEST_SUITE_P(
    DataDirectory, DataDirectoryChoice,
    ::testing::Values(Choice{"OptionWins", "option", "env", "xdg", "option"},
                      Choice{"EnvironmentVariableNext", std::nullopt, "env", "xdg", "env"},
                      Choice{"XdgDataHomeNext", std::nullopt, std::nullopt, "xdg", "xdg/coinmerge"},
                      Choice{"EmptyValuesCountAsMissing", "", "", "", "home/.local/share/coinmerge"},
                      Choice{"RelativeXdgDataHomeIsIgnored", std::nullopt, std::nullopt, "relative/xdg",
                             "home/.local/share/coinmerge"},
                      Choice{"HomeLast", std::nullopt, std::nullopt, std::nullopt,
                             "home/.local/share/coinmerge"}),
    [](const auto& testParam) { return std::string(testParam.param.name); });
