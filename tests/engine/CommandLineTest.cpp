#include "engine/platform/CommandLine.h"
#include "engine/core/Error.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(CommandLine, ReadsTheEngineOptionsAndKeepsTheRestAsFlags) {
    CommandLine options =
        CommandLine::Parse({"--headless", "--autoplay", "--frames", "120", "--screenshot", "out.png",
                            "--data-dir", "/tmp/data", "--seed", "42", "--draw-every-frame", "level3"});
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 120);
    EXPECT_EQ(options.screenshot, "out.png");
    EXPECT_EQ(options.dataDir, "/tmp/data");
    ASSERT_TRUE(options.seed);
    EXPECT_EQ(*options.seed, 42u);
    EXPECT_TRUE(options.drawEveryFrame);
    EXPECT_EQ(options.flags, (std::vector<std::string>{"--autoplay", "level3"}));
    EXPECT_TRUE(options.HasFlag("--autoplay"));
    EXPECT_FALSE(options.HasFlag("--headless"));
}

TEST(CommandLine, DefaultsToAWindowThatRunsUntilAskedToQuit) {
    const char* argv[] = {"coinmerge"};
    CommandLine options = CommandLine::Parse(1, argv);
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.frames, 0);
    EXPECT_TRUE(options.screenshot.empty());
    EXPECT_TRUE(options.dataDir.empty());
    EXPECT_FALSE(options.seed);
    EXPECT_FALSE(options.drawEveryFrame);
    EXPECT_TRUE(options.flags.empty());
}

TEST(CommandLine, RejectsMissingAndMalformedValues) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},       {"--frames", "0"},         {"--frames", "ten"},      {"--frames", "12x"},
        {"--frames", "-3"}, {"--seed", "-1"},          {"--seed", "4294967296"}, {"--screenshot"},
        {"--data-dir"},     {"--frames", "--headless"}};
    for (const auto& arguments : bad)
        EXPECT_THROW(CommandLine::Parse(arguments), Error) << arguments[0] << " " << arguments.size();
}

TEST(CommandLine, NamesTheOptionAndTheValueInItsError) {
    try {
        CommandLine::Parse({"--frames", "ten"});
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "--frames needs a whole number above 0, not \"ten\"");
    }
}
