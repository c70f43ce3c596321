#pragma once

#include <string>
#include <vector>

namespace game {

class ChaptersSO;

// The stored values of the save model that must lie in a range, as they were read.
struct RangedValues {
    float Money = 0.0f;
    float TodaysIncomeMoney = 0.0f;
    float TodaysIncomeBonysMoney = 0.0f;
    int Energy = 0;
    int OpenChapter = 0;
    int OpenChapterItem = -1;
    int CountThrow = 0;
    int AttemptCount = 0;
};

// The ranges of those values. Money is finite and not negative; energy lies between 0 and `energyLimit`;
// the open chapter and item name an entry of the chapter table; the counters lie between 0 and
// `counterLimit`, which they never pass.
struct StoredRanges {
    static constexpr int energyLimit = 1'000'000;
    static constexpr int counterLimit = 1'000'000'000;

    // Brings every value into its range; one line for each value that was not ("Energy -5 lies below 0; it
    // becomes 0").
    static std::vector<std::string> BringIntoRange(RangedValues& values, const ChaptersSO& chapters);
    // `count` + 1, never past `counterLimit`.
    static int CountedOnce(int count);
};

} // namespace game
