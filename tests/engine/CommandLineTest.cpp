/*
 * Covers the two ways into CommandLine: Parse, which returns the options or throws an Error, and
 * Read, which turns the same results into an exit code and text on the streams it is given. The
 * program contributes its own switches through programFlags. Start wraps Read with string streams,
 * so tests can compare the exact output without touching the process's own.
 */
#include "engine/platform/CommandLine.h"
#include "engine/core/Error.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

using namespace engine;

namespace {

constexpr std::array programFlags{FlagOption{"--autoplay", "plays by itself"},
                                  FlagOption{"--engine-demo", "shows the demo"}};

// What a program started with `arguments` does before it runs: its exit code (none: it runs), what it
// printed and what it complained about.
struct Outcome {
    // Empty lets the program run, 0 follows a help request and 2 a bad argument.
    std::optional<int> exitCode;
    std::string out;
    std::string problems;
    CommandLine options;
};

// Takes the list by value to put the program's path in front as argv[0]. Unlike a real argv, the
// array has no null pointer at its end, so Read has to go by the count.
Outcome Start(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "/usr/games/coinmerge");
    Outcome outcome;
    std::ostringstream out;
    std::ostringstream problems;
    outcome.exitCode = CommandLine::Read(static_cast<int>(arguments.size()), arguments.data(), programFlags,
                                         outcome.options, out, problems);
    outcome.out = out.str();
    outcome.problems = problems.str();
    return outcome;
}

} // namespace

TEST(CommandLine, ReadsTheEngineOptionsAndKeepsTheProgramsSwitchesAsFlags) {
    CommandLine options =
        CommandLine::Parse({"--headless", "--autoplay", "--frames", "120", "--screenshot", "out.png",
                            "--data-dir", "/tmp/data", "--seed", "42", "--draw-every-frame", "--engine-demo"},
                           programFlags);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 120);
    EXPECT_EQ(options.screenshot, "out.png");
    EXPECT_EQ(options.dataDir, "/tmp/data");
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(options.seed);
    EXPECT_EQ(*options.seed, 42u);
    EXPECT_TRUE(options.drawEveryFrame);
    EXPECT_FALSE(options.help);
    // Only the program's switches land here, in the order given. Engine options set fields
    // instead, which is why HasFlag denies "--headless" below.
    EXPECT_EQ(options.flags, (std::vector<std::string>{"--autoplay", "--engine-demo"}));
    EXPECT_TRUE(options.HasFlag("--autoplay"));
    EXPECT_FALSE(options.HasFlag("--headless"));
}

TEST(CommandLine, DefaultsToAWindowThatRunsUntilAskedToQuit) {
    const char* argv[] = {"/usr/games/coinmerge"};
    CommandLine options = CommandLine::Parse(1, argv);
    EXPECT_FALSE(options.headless);
    // 0 stands for no frame limit, so it cannot also be given as a value: "--frames 0" is rejected
    // in the next test.
    EXPECT_EQ(options.frames, 0);
    EXPECT_TRUE(options.screenshot.empty());
    EXPECT_TRUE(options.dataDir.empty());
    EXPECT_FALSE(options.seed);
    EXPECT_FALSE(options.drawEveryFrame);
    EXPECT_TRUE(options.flags.empty());
    // The folder part of argv[0] is dropped, leaving the name that messages begin with.
    EXPECT_EQ(options.program, "coinmerge");
}

TEST(CommandLine, RejectsMissingAndMalformedValuesAndArgumentsItDoesNotTake) {
    // "12x" shows that the whole text must be a number, not just its start. 4294967296 is 2^32,
    // one more than a 32-bit seed can hold. "--autoplay=yes" fails because a switch takes no
    // value, and "--sdk-demo" because programFlags does not list it.
    const std::vector<std::vector<std::string>> bad = {{"--frames"},
                                                       {"--frames", "0"},
                                                       {"--frames", "ten"},
                                                       {"--frames", "12x"},
                                                       {"--frames", "-3"},
                                                       {"--seed", "-1"},
                                                       {"--seed", "4294967296"},
                                                       {"--screenshot"},
                                                       {"--data-dir"},
                                                       {"--frames", "--headless"},
                                                       {"--bogus"},
                                                       {"-x"},
                                                       {"level3"},
                                                       {"--autoplay=yes"},
                                                       {"--sdk-demo"},
                                                       {""}};
    for (const auto& arguments : bad)
        EXPECT_THROW(CommandLine::Parse(arguments, programFlags), Error)
            << arguments[0] << " " << arguments.size();
}

TEST(CommandLine, NamesTheOptionAndTheValueInItsError) {
    struct Case {
        std::vector<const char*> arguments;
        std::string line;
    };
    // Control characters in an argument are printed as \x and two hex digits, so the message stays
    // on one line and cannot send escape sequences to a terminal: a carriage return, 13, becomes
    // \x0d.
    const std::vector<Case> cases = {
        {{"--frames", "ten"}, "coinmerge: --frames needs a whole number above 0, not \"ten\"\n"},
        {{"--headless", "--bogus"}, "coinmerge: unknown option --bogus (see --help)\n"},
        {{"level3"}, "coinmerge: unexpected argument \"level3\" (see --help)\n"},
        {{"--data-dir"}, "coinmerge: --data-dir needs a value\n"},
        {{"--bad\nline\x1b[2J"}, "coinmerge: unknown option --bad\\x0aline\\x1b[2J (see --help)\n"},
        {{"--seed", "1\r"}, "coinmerge: --seed needs a whole number, not \"1\\x0d\"\n"},
    };
    for (const Case& test : cases) {
        Outcome outcome = Start(test.arguments);
        EXPECT_EQ(outcome.exitCode, 2) << test.line;
        EXPECT_EQ(outcome.problems, test.line);
        EXPECT_EQ(outcome.out, "");
    }
}

TEST(CommandLine, HelpListsEveryOptionAndTheProgramsSwitchesAndEndsTheRun) {
    for (const char* help : {"--help", "-h"}) {
        // Help wins even after another valid option, and its text goes to the output stream, not
        // to the problems.
        Outcome outcome = Start({"--headless", help});
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.problems, "");
        EXPECT_TRUE(outcome.out.starts_with("Usage: coinmerge [OPTION]...\n")) << outcome.out;
        // The two spaces before and the one after tie the match to a whole entry of the list, so
        // an option mentioned inside other text would not pass.
        for (const char* option :
             {"--headless", "--frames N", "--screenshot FILE", "--data-dir DIR", "--seed N",
              "--draw-every-frame", "-h, --help", "--autoplay", "--engine-demo"})
            EXPECT_NE(outcome.out.find(std::string("  ") + option + " "), std::string::npos) << option;
        // The description comes from the FlagOption, so this shows that the program's own text
        // reaches the help.
        EXPECT_NE(outcome.out.find("plays by itself\n"), std::string::npos);
    }
}

TEST(CommandLine, ARunWithGoodArgumentsGoesOn) {
    Outcome outcome = Start({"--headless", "--autoplay"});
    EXPECT_FALSE(outcome.exitCode);
    // Joined, the two texts are empty only if both are.
    EXPECT_EQ(outcome.out + outcome.problems, "");
    EXPECT_TRUE(outcome.options.headless);
    EXPECT_TRUE(outcome.options.HasFlag("--autoplay"));
}
