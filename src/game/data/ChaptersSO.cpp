/*
 * Loads the chapter table and turns its reward text into typed safe rewards. Load() passes
 * FromJson to DataAssets, and FromJson runs the drop range of each chapter and item through
 * CheckDropRange before handing the table out. ParseRewards() is a separate step that loading does
 * not run: it cuts the text into rows and cells with Split, reads each cell with ParseWholeNumber
 * and replaces the rewards the chapters held.
 */
#include "game/data/ChaptersSO.h"

#include "engine/core/Error.h"
#include "engine/json/JsonUtility.h"
#include "engine/log/Log.h"
#include "game/data/DataAssets.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace game {

namespace {

constexpr const char* assetName = "ChaptersSO";
constexpr std::size_t levelsPerChapter = 5;
// The kind of each column of a rewards row.
constexpr std::array<ResourceType, 6> columnTypes = {ResourceType::Energy,     ResourceType::Energy,
                                                     ResourceType::EnergyTime, ResourceType::EnergyTime,
                                                     ResourceType::Money,      ResourceType::Money};

// Cuts at each separator and keeps empty parts, so the result has at least one part: "a\t\tb"
// gives three, and a text ending in the separator gives an empty last one. The parts are views
// into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

// A whole number with optional blanks around it and an optional sign.
int ParseWholeNumber(std::string_view cell, std::size_t row, std::size_t column) {
    std::string_view digits = cell;
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t'))
        digits.remove_prefix(1);
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t'))
        digits.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus, so the plus is removed first.
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    int value = 0;
    const auto [last, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // std::from_chars stops at the first character it can't use, so "12a" is caught only by
    // comparing `last` with the end; a number too large for int is reported through `failure`.
    if (digits.empty() || failure != std::errc() || last != digits.data() + digits.size())
        throw engine::Error("ChaptersSO.ParseRewards: cell " + std::to_string(column + 1) + " of row " +
                            std::to_string(row + 1) + " (\"" + std::string(cell) +
                            "\") is not a whole number");
    return value;
}

// A drop range that reaches past the nominals is moved to the nearest ones, and logged with its `owner`.
void CheckDropRange(NominalType& min, NominalType& max, const std::string& owner) {
    constexpr int lowest = static_cast<int>(AllNominals.front());
    constexpr int highest = static_cast<int>(AllNominals.back());
    const int from = static_cast<int>(min);
    const int to = static_cast<int>(max);
    const int checkedFrom = std::clamp(from, lowest, highest);
    // The end of a range is exclusive, so one past the highest nominal is still valid: it lets the
    // highest one fall.
    int checkedTo = std::min(to, highest + 1);
    // Only ranges that cross the limits are changed. An empty range within them, such as 5 to 5,
    // stays as it is and is not logged.
    if (checkedFrom == from && checkedTo == to)
        return;
    // Supplies the lower limit that the line for the upper end leaves out, and keeps at least one
    // nominal in a corrected range. With nominals 1 to 16, a range of 0 to 0 becomes 1 to 2, so 1
    // falls; 20 to 25 becomes 16 to 17, so 16 falls.
    checkedTo = std::max(checkedTo, checkedFrom + 1);
    // Logged before the references are overwritten; the message names the nominal before the
    // exclusive end, which is the last one that can fall.
    engine::Log::Error(
        "[ChaptersSO]: {} in \"{}\" drops MinValueDrop {} to MaxValueDrop {}, which reaches past the "
        "nominals; {} to {} fall instead",
        owner, DataAssets::FileOf(assetName).string(), from, to,
        NominalName(static_cast<NominalType>(checkedFrom)),
        NominalName(static_cast<NominalType>(checkedTo - 1)));
    min = static_cast<NominalType>(checkedFrom);
    max = static_cast<NominalType>(checkedTo);
}

} // namespace

// The 25 rows fill five chapters of five levels. The last row has no line break, since Split would
// turn one into an extra empty row, which ParseRewards rejects if a chapter is left to take it.
const std::string& ChaptersSO::DefaultRewardsText() {
    static const std::string text = "25\t150\t24\t24\t6\t36\r\n"
                                    "25\t150\t25\t32\t13\t61\r\n"
                                    "25\t150\t26\t40\t20\t86\r\n"
                                    "25\t150\t27\t48\t27\t111\r\n"
                                    "25\t150\t28\t56\t34\t136\r\n"
                                    "25\t150\t29\t64\t41\t161\r\n"
                                    "25\t150\t30\t72\t48\t186\r\n"
                                    "25\t150\t31\t80\t55\t211\r\n"
                                    "25\t150\t32\t88\t62\t236\r\n"
                                    "25\t150\t33\t96\t69\t261\r\n"
                                    "25\t150\t34\t104\t76\t286\r\n"
                                    "25\t150\t35\t112\t83\t311\r\n"
                                    "25\t150\t36\t120\t90\t336\r\n"
                                    "25\t150\t37\t128\t97\t361\r\n"
                                    "25\t150\t38\t136\t104\t386\r\n"
                                    "25\t150\t39\t144\t111\t411\r\n"
                                    "25\t150\t40\t152\t118\t436\r\n"
                                    "25\t150\t41\t160\t125\t461\r\n"
                                    "25\t150\t42\t168\t132\t486\r\n"
                                    "25\t150\t42\t176\t139\t511\r\n"
                                    "25\t150\t42\t180\t146\t536\r\n"
                                    "25\t150\t42\t180\t148\t600\r\n"
                                    "25\t150\t42\t180\t148\t600\r\n"
                                    "25\t150\t42\t180\t148\t600\r\n"
                                    "25\t150\t42\t180\t148\t600";
    return text;
}

// The pointer refers to an element of `Chapters`, so adding or removing chapters can leave it
// dangling.
const Chapter* ChaptersSO::Find(int index) const {
    if (index < 0 || index >= static_cast<int>(Chapters.size()))
        return nullptr;
    return &Chapters[static_cast<std::size_t>(index)];
}

void ChaptersSO::ParseRewards() {
    // Clearing first keeps a second call from appending to the old levels and drops any levels
    // read from JSON. Chapters the text doesn't reach end up with none.
    for (Chapter& chapter : Chapters)
        chapter.LevelSafeRewards.clear();
    const std::vector<std::string_view> rows = Split(rewardsForParser, "\r\n");
    std::size_t chapter = 0;
    // `row` is advanced at the end of the body, where the step to the next chapter depends on it.
    for (std::size_t row = 0; row < rows.size() && chapter < Chapters.size();) {
        SafeRewards level;
        const std::vector<std::string_view> cells = Split(rows[row], "\t");
        // The column position alone decides the kind: the row "25\t150\t24\t24\t6\t36" gives
        // Energy 25 and 150, EnergyTime 24 and 24, Money 6 and 36.
        for (std::size_t column = 0; column < cells.size(); ++column) {
            SafeReward reward;
            reward.Count = ParseWholeNumber(cells[column], row, column);
            if (column < columnTypes.size())
                reward.ResourceType = columnTypes[column];
            level.Values.push_back(reward);
        }
        // Added only once the whole row has parsed, so a bad cell never leaves half a level
        // behind.
        Chapters[chapter].LevelSafeRewards.push_back(std::move(level));
        // Tests the count of rows done so far: after row index 4 it is 5, and 5 % 5 == 0 moves on
        // to the next chapter.
        if (++row % levelsPerChapter == 0)
            ++chapter;
    }
}

std::unique_ptr<ChaptersSO> ChaptersSO::FromJson(const std::string& text) {
    auto asset = engine::JsonUtility::FromJson<ChaptersSO>(text);
    // The null result makes DataAssets::Load log the asset and use an empty table.
    if (!asset)
        return nullptr;
    for (Chapter& chapter : asset->Chapters) {
        CheckDropRange(chapter.MinValueDrop, chapter.MaxValueDrop, "chapter " + std::to_string(chapter.ID));
        for (ChapterItem& item : chapter.ChapterItems)
            CheckDropRange(item.MinValueDrop, item.MaxValueDrop,
                           "item \"" + item.Title + "\" of chapter " + std::to_string(chapter.ID));
    }
    return std::make_unique<ChaptersSO>(std::move(*asset));
}

std::unique_ptr<ChaptersSO> ChaptersSO::Load() {
    return DataAssets::Load<ChaptersSO>(assetName, FromJson);
}

} // namespace game
