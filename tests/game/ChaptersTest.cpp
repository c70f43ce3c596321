/*
 * Checks how a chapter table turns its tab-separated reward text into rewards per level, and that
 * the shipped table agrees with its own text. The parse tests build a bare table with TableOf, may
 * overwrite rewardsForParser, run ParseRewards and compare LevelSafeRewards with rows built by
 * Rewards. The last test loads the shipped table, parses a copy of it and walks chapters and
 * items, carrying the previous cost and drop along to check that both grow.
 */
#include "engine/core/Error.h"
#include "game/data/ChaptersSO.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::ResourceType;
using game::SafeReward;

game::ChaptersSO TableOf(int chapters) {
    game::ChaptersSO table;
    table.Chapters.resize(static_cast<std::size_t>(chapters));
    return table;
}

// Pairs a count with the kind of its column: two Energy cells, then two EnergyTime, then two
// Money. The kinds array has six entries, so a caller may pass at most six counts; Rewards({-8})
// gives the single pair {-8, Energy}.
std::vector<SafeReward> Rewards(std::vector<int> counts) {
    const ResourceType types[] = {ResourceType::Energy,     ResourceType::Energy, ResourceType::EnergyTime,
                                  ResourceType::EnergyTime, ResourceType::Money,  ResourceType::Money};
    std::vector<SafeReward> rewards;
    for (std::size_t i = 0; i < counts.size(); ++i)
        rewards.push_back({counts[i], types[i]});
    return rewards;
}

TEST(ChapterTable, DefaultRewardsFillFiveLevelsOfFiveChapters) {
    game::ChaptersSO table = TableOf(5);
    table.ParseRewards();
    for (const game::Chapter& chapter : table.Chapters)
        EXPECT_EQ(chapter.LevelSafeRewards.size(), 5u);
    // The start of the first chapter, the start of the second and the last level of the fifth:
    // rows shifted by one or split wrongly between chapters would show in one of them.
    EXPECT_EQ(table.Chapters[0].LevelSafeRewards[0].Values, Rewards({25, 150, 24, 24, 6, 36}));
    EXPECT_EQ(table.Chapters[1].LevelSafeRewards[0].Values, Rewards({25, 150, 29, 64, 41, 161}));
    EXPECT_EQ(table.Chapters[4].LevelSafeRewards[4].Values, Rewards({25, 150, 42, 180, 148, 600}));
}

TEST(ChapterTable, RowsLeftOverOnceTheChaptersRunOutAreIgnored) {
    game::ChaptersSO table = TableOf(3);
    table.ParseRewards();
    ASSERT_EQ(table.Chapters[2].LevelSafeRewards.size(), 5u);
    // The last level that fits must keep its own row; surplus rows written over it would change
    // these numbers.
    EXPECT_EQ(table.Chapters[2].LevelSafeRewards[4].Values, Rewards({25, 150, 38, 136, 104, 386}));
}

TEST(ChapterTable, ParsingReplacesEarlierRewardsAndGivesExtraCellsNoKind) {
    game::ChaptersSO table = TableOf(1);
    // Nine stale levels against two rows of text: appending would leave 11 and overwriting in
    // place 9, so a size of 2 proves that the old ones were dropped.
    table.Chapters[0].LevelSafeRewards.resize(9);
    table.rewardsForParser = "1\t2\t3\t4\t5\t6\t7\r\n-8";
    table.ParseRewards();
    ASSERT_EQ(table.Chapters[0].LevelSafeRewards.size(), 2u);
    // The seventh cell lies past the six known columns. It keeps its count of 7 and gets the
    // value-initialised kind.
    EXPECT_EQ(table.Chapters[0].LevelSafeRewards[0].Values.back(), (SafeReward{7, ResourceType{}}));
    EXPECT_EQ(table.Chapters[0].LevelSafeRewards[1].Values, Rewards({-8}));
}

TEST(ChapterTable, CellThatIsNoWholeNumberStopsTheParseKeepingWhatWasFilled) {
    // A good first row is followed by an empty line, a letter, a fraction, or a trailing tab that
    // leaves an empty cell.
    for (const char* text : {"1\t2\r\n\r\n3", "1\t2\r\nx\t4", "1\t2\r\n2.5", "1\t2\r\n4\t"}) {
        game::ChaptersSO table = TableOf(2);
        table.rewardsForParser = text;
        EXPECT_THROW(table.ParseRewards(), engine::Error) << text;
        // The row that fails is not stored, not even in part: "4\t" starts with a valid 4, yet
        // only the first row remains.
        EXPECT_EQ(table.Chapters[0].LevelSafeRewards.size(), 1u) << text;
        EXPECT_TRUE(table.Chapters[1].LevelSafeRewards.empty()) << text;
    }
}

// The shipped table: five chapters of four items whose prices, bonuses and drops grow with progress.
TEST(ChapterTable, ShippedTableHoldsFiveChaptersOfFourItemsWithTheParsedRewards) {
    const auto shipped = game::ChaptersSO::Load();
    ASSERT_EQ(shipped->Chapters.size(), 5u);
    EXPECT_EQ(shipped->rewardsForParser, game::ChaptersSO::DefaultRewardsText());
    // Parsing a copy leaves the shipped rewards as they were loaded, so the two can be compared
    // below.
    game::ChaptersSO parsed = *shipped;
    parsed.ParseRewards();

    // Starts below zero so that the first chapter may cost 0 and still pass the strict comparison.
    int lastChapterCost = -1;
    int lowestDrop = 0;
    for (std::size_t c = 0; c < shipped->Chapters.size(); ++c) {
        const game::Chapter& chapter = shipped->Chapters[c];
        EXPECT_EQ(chapter.ID, static_cast<int>(c));
        EXPECT_EQ(chapter.LevelSafeRewards, parsed.Chapters[c].LevelSafeRewards) << "chapter " << c;
        EXPECT_GT(chapter.Cost, lastChapterCost);
        lastChapterCost = chapter.Cost;
        ASSERT_EQ(chapter.ChapterItems.size(), 4u);

        // Level 0 is the chapter's own drop range; levels 1 to 4 are those of its four items.
        std::vector<std::pair<game::NominalType, game::NominalType>> drops = {
            {chapter.MinValueDrop, chapter.MaxValueDrop}};
        // Starts again for each chapter, and at 0, so a first item must cost at least 1.
        int lastItemCost = 0;
        for (std::size_t i = 0; i < chapter.ChapterItems.size(); ++i) {
            const game::ChapterItem& item = chapter.ChapterItems[i];
            EXPECT_EQ(item.ID, static_cast<int>(i));
            EXPECT_GT(item.Cost, lastItemCost);
            lastItemCost = item.Cost;
            EXPECT_GT(item.Bonus, 0.0f);
            EXPECT_FALSE(item.BackAnimationName.empty());
            drops.emplace_back(item.MinValueDrop, item.MaxValueDrop);
        }
        EXPECT_GE(static_cast<int>(chapter.MinValueDrop), lowestDrop)
            << "chapters start no lower than the last";
        lowestDrop = static_cast<int>(chapter.MinValueDrop);
        for (std::size_t level = 0; level < drops.size(); ++level) {
            const int min = static_cast<int>(drops[level].first);
            const int max = static_cast<int>(drops[level].second);
            EXPECT_GE(min, 1);
            EXPECT_LT(min, max) << "chapter " << c << " level " << level;
            EXPECT_LE(max, static_cast<int>(game::NominalType::CoinTop)) << "ordinary coins and notes only";
            if (level > 0) {
                EXPECT_GE(min, static_cast<int>(drops[level - 1].first)) << "drops grow with each item";
            }
        }
    }
    // The tutorial gives the first item away once the first round has earned 5.
    EXPECT_LE(shipped->Chapters[0].ChapterItems[0].Cost, 5);
}

} // namespace
