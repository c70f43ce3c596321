/*
 * Installs the built program into a temporary prefix with CMake, then runs it headless from there
 * and reads its log for the asset and configuration paths it reports. Both child processes go
 * through the same helper, which blocks until the child ends and leaves its output in one log
 * file. That log is also the message of a failed step. Steps that later ones build on use ASSERT,
 * so the test stops at the first of them to fail.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs `arguments` (the program first) in `folder` with its output and errors going to `output`; its exit
// code, or -1 when it could not start or did not exit.
int RunProgram(const std::vector<std::string>& arguments, const fs::path& folder, const fs::path& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // File actions run in the order they were added, so descriptor 1 already points at the file
    // when 2 is copied from it. In the other order errors would go wherever the caller's output
    // goes.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // The folder changes after the log is opened, so a relative `output` is resolved against the
    // caller's folder.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // The array only borrows the strings in `arguments`, and posix_spawn needs the null pointer to
    // find its end.
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn does not search PATH, so the first argument has to be a path to the program.
    const int failure = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order matters: waitpid runs only when a child was started. A child ended by a signal
    // also gives -1, since it has no exit code.
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// A file that cannot be opened gives an empty string.
std::string TextOf(const fs::path& file) {
    std::ifstream input(file);
    std::ostringstream text;
    text << input.rdbuf();
    return text.str();
}

} // namespace

TEST(Install, TheGameRunsFromAnInstallPrefixAndFindsItsAssetsAndConfigurationThere) {
    TempFolder folder;
    const fs::path prefix = folder / "prefix";
    const fs::path log = folder / "log";
    ASSERT_EQ(
        RunProgram({COINMERGE_CMAKE_COMMAND, "--install", COINMERGE_BINARY_DIR, "--prefix", prefix.string()},
                   folder.Path(), log),
        0)
        << TextOf(log);
    const fs::path assets = prefix / "share" / "coinmerge" / "assets";
    ASSERT_TRUE(fs::is_regular_file(assets / "streaming" / "KovalinthSDKConfig.txt"));
    ASSERT_TRUE(fs::is_regular_file(assets / "data" / "ChaptersSO.json"));

    // The log is opened for appending, so without this the searches below would also see what the
    // install step printed.
    fs::remove(log);
    // Started from another folder, as a user would start it from the menu.
    ASSERT_EQ(RunProgram({(prefix / "bin" / "coinmerge").string(), "--headless", "--frames", "120",
                          "--data-dir", (folder / "data").string()},
                         folder.Path(), log),
              0)
        << TextOf(log);
    const std::string output = TextOf(log);
    EXPECT_NE(output.find("assets from \"" + assets.string() + "\""), std::string::npos) << output;
    EXPECT_NE(output.find("filePath: " + (assets / "streaming" / "KovalinthSDKConfig.txt").string()),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("ConfigString: "), std::string::npos) << output;
    const std::size_t echoed = output.find("fillRate=");
    ASSERT_NE(echoed, std::string::npos) << "the configuration is logged" << output;
    // Starting one character past the first match makes this find a second one only.
    EXPECT_EQ(output.find("fillRate=", echoed + 1), std::string::npos) << "and only once" << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
}
