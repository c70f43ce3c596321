/*
 * Checks the order in which AssetDirectory::Resolve looks for the assets: the environment setting,
 * the folder beside the executable, the prefix's share folder, then the source tree. Install lays
 * out a temporary prefix in which the tests create the candidates.
 */
#include "engine/platform/AssetDirectory.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::AssetDirectory;
namespace fs = std::filesystem;

namespace {

// An executable's folder tree: prefix/bin/coinmerge.
struct Install {
    // Must stay the first member: the paths below are initialised from it.
    TempFolder root;
    fs::path executable = root / "bin" / "coinmerge";
    fs::path beside = root / "bin" / "assets";
    fs::path shared = root / "share" / "coinmerge" / "assets";

    // Creates bin alone. The executable is never written, so Resolve has to work from its path.
    Install() { fs::create_directories(executable.parent_path()); }
};

} // namespace

TEST(AssetDirectory, TakesTheFolderBesideTheExecutableThenThePrefixesShareThenTheSourceTree) {
    ScopedEnvironment unset("COINMERGE_ASSETS_DIR", std::nullopt);
    Install install;
    // Candidates appear from the last choice to the first, so each new one must win over those
    // already there.
    EXPECT_EQ(AssetDirectory::Resolve(install.executable), fs::path(COINMERGE_SOURCE_DIR) / "assets");
    fs::create_directories(install.shared);
    EXPECT_EQ(AssetDirectory::Resolve(install.executable), install.shared);
    fs::create_directories(install.beside);
    EXPECT_EQ(AssetDirectory::Resolve(install.executable), install.beside);
}

TEST(AssetDirectory, SkipsACandidateThatIsNoFolder) {
    ScopedEnvironment unset("COINMERGE_ASSETS_DIR", std::nullopt);
    Install install;
    std::ofstream(install.beside) << "not a folder";
    fs::create_directories(install.shared);
    EXPECT_EQ(AssetDirectory::Resolve(install.executable), install.shared);
}

TEST(AssetDirectory, TheSettingMovesEveryAssetFolder) {
    Install install;
    fs::create_directories(install.beside);
    // This folder is never created: the setting is taken as it stands, even though a usable folder
    // lies beside the executable.
    ScopedEnvironment moved("COINMERGE_ASSETS_DIR", (install.root / "elsewhere").string());
    EXPECT_EQ(AssetDirectory::Resolve(install.executable), install.root / "elsewhere");
}

TEST(AssetDirectory, KnowsTheRunningExecutable) {
    EXPECT_EQ(AssetDirectory::Executable().filename(), "engine_tests");
}
