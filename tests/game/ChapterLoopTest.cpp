/*
 * Plays the chapter economy through the popups and compares the stored progress with what the
 * screens show. One test taps every step itself for two chapters. The other hands the tapping to
 * the auto player and only grants money, opens the chapter screen and runs game time. Both buy a
 * chapter's items in order, then the next chapter, and end each round with the board in play.
 */
#include "MainScreens.h"

#include "app/ChapterAutoPlayer.h"

#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/managers/MGame.h"
#include "game/ui/ChapterItemLine.h"
#include "game/ui/ChapterLine.h"
#include "game/ui/popups/ChapterItemInfoPopup.h"
#include "game/ui/popups/ChapterPopup.h"
#include "game/ui/popups/ChapterUpgradePopup.h"
#include "game/ui/popups/RateUsPopup.h"

namespace {

class ChapterLoop : public MainScreens {
protected:
    // Finds the button by object name under the list's body, so renaming that child ends in this
    // exception, not a null dereference. The cast is unchecked: the object must have a
    // RectTransform.
    engine::RectTransform& BackButton() {
        engine::GameObject* back =
            Get<game::ChapterUpgradePopup>().body.Get()->gameObject().FindChild("BackButton");
        if (!back)
            throw std::logic_error("ChapterLoop: the chapter list has no back button");
        return static_cast<engine::RectTransform&>(back->transform());
    }
    void Grant(int money) { Data().Money.SetValue(Data().Money.Value() + static_cast<float>(money)); }
};

TEST_F(ChapterLoop, APlayerBuysEveryItemAndTheNextChapterTwiceThroughTheScreens) {
    UndoUpgradeStep(); // no rating dialog after the item cards
    auto& screen = Get<game::ChapterPopup>();
    auto& list = Get<game::ChapterUpgradePopup>();
    auto& card = Get<game::ChapterItemInfoPopup>();
    auto& mode = game.Resolve<game::MGame>().IsGameMode;
    for (int chapter = 0; chapter < 2; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        const game::Chapter& open = chapters->Chapters[static_cast<std::size_t>(chapter)];
        ASSERT_TRUE(screen.IsOpen());
        EXPECT_EQ(screen.chapterName.Get()->text, "Chapter " + std::to_string(chapter + 1));
        for (const game::ChapterItem& item : open.ChapterItems) {
            SCOPED_TRACE(item.Title);
            // Exactly the price is granted and the purchase takes all of it, so the balance is
            // back at zero after each item.
            Grant(item.Cost);
            EXPECT_TRUE(screen.marker.Get()->ActiveSelf());
            Tap(*screen.upgradeButton.Get());
            ASSERT_TRUE(list.IsOpen());
            // The item's ID serves both as row index and as expected progress value, so IDs must
            // run from 0 in list order.
            Tap(*list.GetChapterLine(chapter).GetItem(item.ID).buyButton.Get());
            EXPECT_EQ(Data().OpenChapterItem.Value(), item.ID);
            ASSERT_TRUE(card.IsOpen());
            EXPECT_EQ(card.title.Get()->text, item.Title);
            Tap(*card.closeButton.Get());
            EXPECT_FALSE(card.IsOpen());
            Tap(BackButton());
            EXPECT_FALSE(list.IsOpen());
        }
        EXPECT_FLOAT_EQ(Data().Money.Value(), 0.0f);
        // This reads one chapter ahead, so the two passes need at least three chapters.
        Grant(chapters->Chapters[static_cast<std::size_t>(chapter) + 1].Cost);
        EXPECT_FLOAT_EQ(screen.slider.Get()->Value(), 1.0f);
        Tap(*screen.upgradeButton.Get());
        // A chapter is bought with the button in its own row, not in the row of the open chapter.
        Tap(*list.GetChapterLine(chapter + 1).buyButton.Get());
        EXPECT_EQ(Data().OpenChapter.Value(), chapter + 1);
        EXPECT_EQ(Data().OpenChapterItem.Value(), -1);
        Tap(BackButton());
        EXPECT_EQ(screen.chapterName.Get()->text, "Chapter " + std::to_string(chapter + 2));
        EXPECT_FLOAT_EQ(screen.slider.Get()->Value(), 0.0f);

        // Back to the board for a round, and back to the chapter screen after it.
        Tap(*screen.continueButton.Get());
        EXPECT_FALSE(screen.IsOpen());
        EXPECT_TRUE(mode.Value());
        Open<game::ChapterPopup>();
        EXPECT_FALSE(mode.Value());
    }
    EXPECT_EQ(Data().OpenChapter.Value(), 2);
}

TEST_F(ChapterLoop, TheTestPlayerBuysWhatItCanAffordOnTheScreensAndContinuesToTheBoard) {
    app::AddChapterAutoPlayer(game.Engine(), BackButton());
    CompleteTutorialSteps(3); // so that the first item card is followed by the rating dialog
    auto& screen = Get<game::ChapterPopup>();
    auto& mode = game.Resolve<game::MGame>().IsGameMode;
    const auto& first = chapters->Chapters[0];
    // Items 0 and 1 cost 5 and 20, so the player starts with 28 and must stop with 3 left, too
    // little for item 2.
    Grant(first.ChapterItems[0].Cost + first.ChapterItems[1].Cost + 3);
    game.RunSeconds(20.0f);
    EXPECT_EQ(Data().OpenChapterItem.Value(), 1);
    EXPECT_FLOAT_EQ(Data().Money.Value(), 3.0f);
    EXPECT_EQ(Data().CountShowRateUs.Value(), 1);
    EXPECT_FALSE(Get<game::RateUsPopup>().IsOpen());
    EXPECT_FALSE(screen.IsOpen());
    EXPECT_TRUE(mode.Value());

    // After the next round: the rest of the chapter and the next chapter.
    Grant(first.ChapterItems[2].Cost + first.ChapterItems[3].Cost + chapters->Chapters[1].Cost);
    // The balance is now the 3 left over plus the exact prices of items 2 and 3 and of chapter 1,
    // so the run ends in chapter 1 with no item bought there.
    Open<game::ChapterPopup>();
    game.RunSeconds(30.0f);
    EXPECT_EQ(Data().OpenChapter.Value(), 1);
    EXPECT_EQ(Data().OpenChapterItem.Value(), -1);
    EXPECT_FALSE(screen.IsOpen());
    EXPECT_TRUE(mode.Value());
}

} // namespace
