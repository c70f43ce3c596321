/*
 * Checks that a level outside 0 to 2 is pulled to the nearer end, with a warning logged.
 */
#include "engine/platform/QualitySettings.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(QualitySettings, StartsAtTheHighestLevelAndClampsOthers) {
    QualitySettings quality;
    EXPECT_EQ(quality.Names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(quality.Level(), 2);
    EXPECT_EQ(quality.LevelName(), "High");

    quality.SetLevel(0);
    EXPECT_EQ(quality.Level(), 0);
    EXPECT_EQ(quality.LevelName(), "Low");

    // The capture is set up ahead of SetLevel(7), because it has to see the warning that call
    // logs.
    LogCapture log;
    quality.SetLevel(7);
    EXPECT_EQ(quality.Level(), 2);
    quality.SetLevel(-1);
    EXPECT_EQ(quality.Level(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[QualitySettings]: there is no quality level 7; using 2"));
}
