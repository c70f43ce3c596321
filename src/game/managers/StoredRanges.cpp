/*
 * Repairs stored values in place and collects one message for each value it had to change. The
 * order matters, because the range of the open item depends on the chapter that was repaired just
 * before it.
 */
#include "game/managers/StoredRanges.h"

#include "game/data/ChaptersSO.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

void Clamp(std::vector<std::string>& repairs, const char* name, int& value, int low, int high) {
    const int inRange = std::clamp(value, low, high);
    if (inRange == value)
        return;
    repairs.push_back(
        fmt::format("{} {} lies outside {} to {}; it becomes {}", name, value, low, high, inRange));
    value = inRange;
}

void KeepAmount(std::vector<std::string>& repairs, const char* name, float& value) {
    // NaN, both infinities and negative amounts all fail this test.
    if (std::isfinite(value) && value >= 0.0f)
        return;
    repairs.push_back(fmt::format("{} {} is no amount of money; it becomes 0", name, value));
    value = 0.0f;
}

} // namespace

std::vector<std::string> StoredRanges::BringIntoRange(RangedValues& values, const ChaptersSO& chapters) {
    std::vector<std::string> repairs;
    KeepAmount(repairs, "Money", values.Money);
    KeepAmount(repairs, "TodaysIncomeMoney", values.TodaysIncomeMoney);
    KeepAmount(repairs, "TodaysIncomeBonysMoney", values.TodaysIncomeBonysMoney);
    Clamp(repairs, "Energy", values.Energy, 0, energyLimit);
    // With no chapters the size less 1 is -1; the floor of 0 keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow.
    const int lastChapter = std::max(static_cast<int>(chapters.Chapters.size()) - 1, 0);
    Clamp(repairs, "OpenChapter", values.OpenChapter, 0, lastChapter);
    // OpenChapter is a valid index only after the clamp above.
    const int itemCount =
        chapters.Chapters.empty()
            ? 0
            : static_cast<int>(
                  chapters.Chapters[static_cast<std::size_t>(values.OpenChapter)].ChapterItems.size());
    // A chapter with 3 items allows -1 to 2, one without items only -1.
    Clamp(repairs, "OpenChapterItem", values.OpenChapterItem, -1, itemCount - 1);
    Clamp(repairs, "CountThrow", values.CountThrow, 0, counterLimit);
    Clamp(repairs, "AttemptCount", values.AttemptCount, 0, counterLimit);
    return repairs;
}

int StoredRanges::CountedOnce(int count) {
    // Comparing before adding means that even the largest int cannot overflow.
    return count < counterLimit ? count + 1 : counterLimit;
}

} // namespace game
