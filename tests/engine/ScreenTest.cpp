/*
 * Checks how simulated safe insets, read from an environment variable, shrink the 1080 x 1920
 * reference area.
 */
#include "engine/platform/Screen.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

TEST(Screen, SafeInsetsComeFromTheEnvironmentAsTopBottomLeftRight) {
    setenv("COINMERGE_SAFE_INSETS", "80,40.5,0,10", 1);
    Screen screen;
    screen.SimulateInsetsFromEnvironment();
    unsetenv("COINMERGE_SAFE_INSETS");
    // The rectangle starts at its lower-left corner, so the bottom inset becomes y. The width is
    // 1080 - 0 - 10 = 1070 and the height 1799.5.
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 40.5f, 1070, 1920 - 80 - 40.5f}));
}

TEST(Screen, AMalformedInsetSettingIsLoggedAndLeavesTheWholeArea) {
    for (const char* text : {"80,40", "80,40,0,10,5", "a,b,c,d", "80;40;0;10", "", "80,40,0,"}) {
        SCOPED_TRACE(text);
        setenv("COINMERGE_SAFE_INSETS", text, 1);
        LogCapture log;
        Screen screen;
        screen.SimulateInsetsFromEnvironment();
        unsetenv("COINMERGE_SAFE_INSETS");
        EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 1080, 1920}));
        EXPECT_TRUE(log.ContainsSubstring("ignoring COINMERGE_SAFE_INSETS"));
    }
}
