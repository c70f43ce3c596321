#pragma once

#include "engine/math/Color.h"
#include "game/constants/ResourceType.h"
#include "game/game/NominalType.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// One candidate reward of a safe: an amount of a resource.
struct SafeReward {
    int Count = 0;
    game::ResourceType ResourceType{};

    bool operator==(const SafeReward&) const = default;
    template <class V> void Fields(V& v) {
        v("Count", Count);
        v("ResourceType", ResourceType);
    }
};

// The candidate safe rewards of one chapter level.
struct SafeRewards {
    std::vector<SafeReward> Values;

    bool operator==(const SafeRewards&) const = default;
    template <class V> void Fields(V& v) { v("Values", Values); }
};

// An upgrade item of a chapter. Sprites are named by their name in the game's art set.
struct ChapterItem {
    int ID = 0; // its index in the chapter's items
    std::string IconSprite;
    std::string Title;
    std::string Description;
    float Bonus = 0.0f; // income bonus as a fraction (0.1 = 10 %)
    int Cost = 0;       // money
    // The nominals that fall while this item is the last one bought: MinValueDrop <= n < MaxValueDrop.
    NominalType MinValueDrop = NominalType::Coin1;
    NominalType MaxValueDrop = NominalType::Coin1;
    std::string BackAnimationName; // pool template of the board's background animation

    template <class V> void Fields(V& v) {
        v("ID", ID);
        v("IconSprite", IconSprite);
        v("Title", Title);
        v("Description", Description);
        v("Bonus", Bonus);
        v("Cost", Cost);
        v("MinValueDrop", MinValueDrop);
        v("MaxValueDrop", MaxValueDrop);
        v("BackAnimationName", BackAnimationName);
    }
};

// A chapter of the progression: its look, its price, the nominals that fall while none of its items is
// bought, its items in buying order and the safe rewards of each of its levels (level n: n items bought).
struct Chapter {
    int ID = 0; // its index in the chapter list
    std::string BackSprite;
    std::string BackCloseSprite;
    std::string ChapretSprite;
    std::string PreviewSprite;
    std::string BoxSprite;
    engine::Color BackColor;
    int Cost = 0; // money to open it
    std::string Description;
    std::string BackAnimationName;
    NominalType MinValueDrop = NominalType::Coin1;
    NominalType MaxValueDrop = NominalType::Coin1;
    std::vector<ChapterItem> ChapterItems;
    std::vector<SafeRewards> LevelSafeRewards;

    template <class V> void Fields(V& v) {
        v("ID", ID);
        v("BackSprite", BackSprite);
        v("BackCloseSprite", BackCloseSprite);
        v("ChapretSprite", ChapretSprite);
        v("PreviewSprite", PreviewSprite);
        v("BoxSprite", BoxSprite);
        v("BackColor", BackColor);
        v("Cost", Cost);
        v("Description", Description);
        v("BackAnimationName", BackAnimationName);
        v("MinValueDrop", MinValueDrop);
        v("MaxValueDrop", MaxValueDrop);
        v("ChapterItems", ChapterItems);
        v("LevelSafeRewards", LevelSafeRewards);
    }
};

// The chapter table, a data asset the game only reads: the chapters in play order (the index is
// MData.OpenChapter) and the tab-separated safe-rewards text they were filled from.
class ChaptersSO {
public:
    // 25 rows of six whole numbers: two energy counts, two endless-energy times (seconds), two money counts.
    static const std::string& DefaultRewardsText();

    std::string rewardsForParser = DefaultRewardsText();
    std::vector<Chapter> Chapters;

    // Rebuilds every chapter's LevelSafeRewards from `rewardsForParser`: five rows per chapter, in order;
    // rows left over once the chapters run out are ignored. A cell that is no whole number (an empty row
    // included) raises engine::Error, leaving the chapters filled so far.
    void ParseRewards();
    // The chapter at `index` of `Chapters`; nullptr when there is none.
    const Chapter* Find(int index) const;

    template <class V> void Fields(V& v) {
        v("rewardsForParser", rewardsForParser);
        v("Chapters", Chapters);
    }

    // The asset read from the data file "ChaptersSO"; a missing or unreadable file is logged and gives an
    // empty table.
    static std::unique_ptr<ChaptersSO> Load();
    // The asset read from its JSON text; nothing for a text that is no JSON object. A drop range that reaches
    // past the nominals (MinValueDrop 0, say) is logged and moved to the nearest nominals.
    static std::unique_ptr<ChaptersSO> FromJson(const std::string& text);
};

} // namespace game
