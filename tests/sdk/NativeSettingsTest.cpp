#include "native/NativeSettings.h"
#include "native/AdOverlay.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using native::AdOverlayState;
using native::NativeSettings;

TEST(NativeSettings, AnEmptyTextGivesAWorkingDefault) {
    const NativeSettings settings = NativeSettings::Parse("");
    EXPECT_TRUE(settings.initSuccess);
    EXPECT_EQ(settings.fillRate, 1.0);
    EXPECT_GT(settings.adSeconds, 0.0);
    EXPECT_TRUE(settings.fail.empty());
}

TEST(NativeSettings, PairsAreReadWithBlanksAroundAndEmptyEntriesBetween) {
    const NativeSettings settings = NativeSettings::Parse(
        " initSuccess = false ;; loadDelay=0;adSeconds=2.5;fillRate=0.25;seed=7;gameName=Coin Merge;"
        "fail=showReward, autoLoginAsync;remote.a=1;remote.b=x=y;");
    EXPECT_FALSE(settings.initSuccess);
    EXPECT_EQ(settings.loadDelay, 0.0);
    EXPECT_EQ(settings.adSeconds, 2.5);
    EXPECT_EQ(settings.fillRate, 0.25);
    EXPECT_EQ(settings.seed, 7u);
    EXPECT_EQ(settings.gameName, "Coin Merge");
    EXPECT_TRUE(settings.Fails("showReward"));
    EXPECT_TRUE(settings.Fails("autoLoginAsync"));
    EXPECT_FALSE(settings.Fails("showInterstitial"));
    ASSERT_EQ(settings.remote.size(), 2u);
    EXPECT_EQ(settings.remote[0], (std::pair<std::string, std::string>{"a", "1"}));
    EXPECT_EQ(settings.remote[1], (std::pair<std::string, std::string>{"b", "x=y"}));
}

TEST(NativeSettings, BadEntriesAreLoggedByKeyAndKeepTheDefault) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"loadDelay=-1", "\"loadDelay\""},      {"fillRate=1.5", "\"fillRate\""},
        {"initSuccess=yes", "\"initSuccess\""}, {"adSeconds=nan", "\"adSeconds\""},
        {"colour=blue", "\"colour\""},          {"justaword", "\"justaword\""},
    };
    const NativeSettings defaults;
    for (const auto& [text, named] : cases) {
        engine::LogCapture log;
        const NativeSettings settings = NativeSettings::Parse(text);
        EXPECT_TRUE(log.ContainsSubstring(named)) << text;
        EXPECT_EQ(settings.loadDelay, defaults.loadDelay);
        EXPECT_EQ(settings.fillRate, defaults.fillRate);
        EXPECT_EQ(settings.initSuccess, defaults.initSuccess);
        EXPECT_EQ(settings.adSeconds, defaults.adSeconds);
    }
}

TEST(NativeSettings, TheShippedConfigurationReadsWithoutAComplaint) {
    std::ifstream file(std::string(COINMERGE_SOURCE_DIR) + "/assets/streaming/KovalinthSDKConfig.txt");
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_FALSE(text.str().empty());
    engine::LogCapture log;
    const NativeSettings settings = NativeSettings::Parse(text.str());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(settings.initSuccess);
    EXPECT_EQ(settings.fillRate, 1.0);
}

TEST(AdOverlayState, CountsDownWholeSecondsUntilItIsHidden) {
    AdOverlayState state;
    EXPECT_FALSE(state.Visible());
    state.Apply({true, "Rewarded video", 2.5});
    EXPECT_TRUE(state.Visible());
    EXPECT_EQ(state.Title(), "Rewarded video");
    EXPECT_EQ(state.SecondsLeft(), 3);
    EXPECT_EQ(state.CountdownText(), "Closes in 3");
    state.Advance(0.6);
    EXPECT_EQ(state.SecondsLeft(), 2);
    state.Advance(5.0);
    EXPECT_EQ(state.SecondsLeft(), 0);
    EXPECT_EQ(state.CountdownText(), "Closing");
    EXPECT_TRUE(state.Visible()) << "the native side closes the ad, not the countdown";
    state.Apply({false, {}, 0.0});
    EXPECT_FALSE(state.Visible());
    EXPECT_EQ(state.Title(), "");
}
