/*
 * Checks that analytics accepts events, with or without parameters, and that both pending queues
 * are empty before and after the backend reports ready.
 */
#include "game/managers/analytics/MAnalytics.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(MAnalytics, ReportsAreAcceptedAndNeitherQueuedNorSent) {
    MAnalytics analytics;
    analytics.Initialize();
    // Has to stop the test on null, because the next line dereferences the backend.
    ASSERT_NE(analytics.Firebase(), nullptr);
    EXPECT_FALSE(analytics.Firebase()->Initialized.Value());
    for (int i = 0; i < 3; ++i) {
        analytics.LogEvent("level_up", 0.5f, {{"level", std::to_string(i)}});
        analytics.LogEvent("open");
    }
    EXPECT_TRUE(analytics.PendingEvents().empty());
    EXPECT_TRUE(analytics.PendingStrings().empty());
    analytics.Dispose();
}

TEST(MAnalytics, TheBackendTurningReadyLeavesTheQueuesEmpty) {
    MAnalytics analytics;
    analytics.Initialize();
    // Sets readiness by hand, so no real backend start is needed.
    analytics.Firebase()->Initialized.SetValue(true);
    EXPECT_TRUE(analytics.PendingEvents().empty());
    EXPECT_TRUE(analytics.PendingStrings().empty());
    analytics.Dispose();
}

} // namespace
} // namespace game
