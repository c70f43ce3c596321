/*
 * Checks the generator's repeatability and the edges of its ranges. Fixed seeds make every run
 * draw the same values, so the checks that need many draws give a steady result. Whole-number
 * ranges leave out their maximum, while real ranges may reach it.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using namespace engine;

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random first(42), second(42), other(43);
    std::vector<int> a, b, c;
    for (int i = 0; i < 20; ++i) {
        a.push_back(first.Range(0, 1000));
        b.push_back(second.Range(0, 1000));
        c.push_back(other.Range(0, 1000));
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);

    first.Reseed(42);
    EXPECT_EQ(first.Range(0, 1000), a[0]);
}

TEST(Random, AWholeRangeIncludesItsMinimumAndExcludesItsMaximum) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int sector = random.Range(0, 8);
        ASSERT_GE(sector, 0);
        ASSERT_LT(sector, 8);
        seen.insert(sector);
        // With the maximum left out, -3 and -2 are the only possible results.
        int negative = random.Range(-3, -1);
        ASSERT_TRUE(negative == -3 || negative == -2) << negative;
    }
    // 2000 draws over eight values make it practically certain that each turns up.
    EXPECT_EQ(seen.size(), 8u);
}

TEST(Random, AnEmptyOrReversedWholeRangeGivesItsMinimum) {
    Random random(7);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, TheWidestWholeRangeDoesNotOverflow) {
    Random random(7);
    bool low = false, high = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int.
        int value = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        low |= value < 0;
        high |= value > 0;
    }
    EXPECT_TRUE(low && high);
}

TEST(Random, RealValuesStayWithinTheirClosedRange) {
    Random random(7);
    // Both start outside [0, 1], so the first draw replaces them.
    float smallest = 2.0f, largest = -1.0f;
    for (int i = 0; i < 10000; ++i) {
        float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
        float ranged = random.Range(-2.5f, 4.0f);
        ASSERT_GE(ranged, -2.5f);
        ASSERT_LE(ranged, 4.0f);
    }
    EXPECT_LT(smallest, 0.01f);
    EXPECT_GT(largest, 0.99f);
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}
