/*
 * Checks that the chapter screen, the upgrade list, the item card and the rating dialog show the
 * right state for a given progress and balance. Most tests write the three stored values directly
 * through SetProgress and then read the widgets, which must follow the change without the popup
 * being reopened. Others tap buttons and check the stored values afterwards. The last test samples
 * rendered pixels and row positions, so it depends on colours and layout as well as on state.
 */
#include "MainScreens.h"

#include "app/art/SpriteLibrary.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/helpers/Ext.h"
#include "game/managers/MGame.h"
#include "game/ui/ChapterItemLine.h"
#include "game/ui/ChapterLine.h"
#include "game/ui/popups/ChapterItemInfoPopup.h"
#include "game/ui/popups/ChapterPopup.h"
#include "game/ui/popups/ChapterUpgradePopup.h"
#include "game/ui/popups/RateUsPopup.h"

namespace {

// Tests the whole parent chain, so an active object under an inactive parent counts as hidden.
// This overload wins over the template for a GameObject reference; the template reaches the object
// through its component.
bool Shown(const engine::ObjectRef<engine::GameObject>& object) {
    return object.Get()->ActiveInHierarchy();
}
template <typename T> bool Shown(const engine::ObjectRef<T>& part) {
    return part.Get()->gameObject().ActiveInHierarchy();
}

class ChapterScreens : public MainScreens {
protected:
    // The index must lie between 0 and the chapter count minus one; the cast would turn a negative
    // one into a huge position.
    const game::Chapter& Chapter(int index) const {
        return chapters->Chapters[static_cast<std::size_t>(index)];
    }
    engine::Sprite Art(const std::string& name) {
        return game.Engine().Service<app::SpriteLibrary>().Get(name);
    }
    // The item is the index of the last one bought in the open chapter, and -1 means none. With
    // (0, 0, 12) item 0 is bought and item 1 is next. The values are written one after another, so
    // between the calls the new chapter briefly stands beside the old item and balance.
    void SetProgress(int chapter, int item, float money) {
        Data().OpenChapter.SetValue(chapter);
        Data().OpenChapterItem.SetValue(item);
        Data().Money.SetValue(money);
    }
    game::ChapterLine& Row(int chapter) { return Get<game::ChapterUpgradePopup>().GetChapterLine(chapter); }
};

TEST_F(ChapterScreens, TheGameOpensOnTheChapterScreenWithTheBoardOutOfPlay) {
    auto& screen = Get<game::ChapterPopup>();
    EXPECT_TRUE(screen.IsOpen());
    EXPECT_FALSE(game.Resolve<game::MGame>().IsGameMode.Value());
    EXPECT_EQ(screen.chapterName.Get()->text, "Chapter 1");
}

TEST_F(ChapterScreens, TheBarShowsTheMoneyTowardTheNextItemOrTheNextChapter) {
    auto& screen = Get<game::ChapterPopup>();
    const game::ChapterItem& first = Chapter(0).ChapterItems[0];

    // Item 0 costs 5, so a balance of 2.5 fills half the bar.
    SetProgress(0, -1, static_cast<float>(first.Cost) * 0.5f);
    EXPECT_FLOAT_EQ(screen.slider.Get()->Value(), 0.5f);
    EXPECT_TRUE(screen.icon.Get()->sprite == Art(first.IconSprite));
    // The icon is switched through its parent object, so the parent's own flag is what gets
    // checked here and below.
    EXPECT_TRUE(screen.icon.Get()->transform().Parent()->gameObject().ActiveSelf());
    EXPECT_FALSE(Shown(screen.iconStar));
    EXPECT_FALSE(Shown(screen.marker));
    EXPECT_TRUE(screen.chapterImage.Get()->sprite == Art(Chapter(0).ChapretSprite));

    // Item 3 is the last of chapter 0, so the next thing to buy is chapter 1 and the star takes
    // the place of the item icon.
    SetProgress(0, 3, static_cast<float>(Chapter(1).Cost));
    EXPECT_FLOAT_EQ(screen.slider.Get()->Value(), 1.0f);
    EXPECT_TRUE(Shown(screen.iconStar));
    EXPECT_FALSE(screen.icon.Get()->transform().Parent()->gameObject().ActiveSelf());
    EXPECT_TRUE(Shown(screen.marker));

    const int last = static_cast<int>(chapters->Chapters.size()) - 1;
    // With the last item of the last chapter bought there is no next price. Even a huge balance
    // must leave the bar empty and the marker hidden, and must not make the screen look for a
    // further chapter.
    SetProgress(last, static_cast<int>(Chapter(last).ChapterItems.size()) - 1, 1.0e6f);
    EXPECT_FLOAT_EQ(screen.slider.Get()->Value(), 0.0f);
    EXPECT_FALSE(Shown(screen.marker));
    EXPECT_EQ(screen.chapterName.Get()->text, "Chapter " + std::to_string(last + 1));
    EXPECT_TRUE(screen.chapterImage.Get()->sprite == Art(Chapter(last).ChapretSprite));
}

TEST_F(ChapterScreens, ItemRowsShowBoughtNextAndLaterItemsByTheChapterProgress) {
    enum class State { Bought, Next, Later };
    struct Case {
        // Index of the last bought item, with -1 for none.
        int openItem;
        int item;
        State state;
        bool interactable;
        // True only for the next item when the money falls short; a later item shows no lock
        // although it cannot be bought either.
        bool locked;
        // The bar measures money only for the next item: 10 of 20 gives 0.5, and 10 of 5 is capped
        // at 1. A bought item stays full and a later one stays at 0 whatever the balance.
        float bar;
    };
    // With 10 money: item 0 costs 5, item 1 costs 20.
    const Case cases[] = {
        {-1, 0, State::Next, true, false, 1.0f},   {-1, 1, State::Later, false, false, 0.0f},
        {0, 0, State::Bought, false, false, 1.0f}, {0, 1, State::Next, false, true, 0.5f},
        {0, 2, State::Later, false, false, 0.0f},  {3, 3, State::Bought, false, false, 1.0f},
    };
    Open<game::ChapterUpgradePopup>();
    for (const Case& c : cases) {
        SCOPED_TRACE("bought up to " + std::to_string(c.openItem) + ", item " + std::to_string(c.item));
        // The list was opened once before the loop, so each case also checks that an open row
        // updates in place.
        SetProgress(0, c.openItem, 10.0f);
        game::ChapterItemLine& line = Row(0).GetItem(c.item);
        EXPECT_EQ(Shown(line.lockBuyButton), c.state == State::Bought);
        EXPECT_EQ(Shown(line.buyButton), c.state != State::Bought);
        // A bought item hides its buy button, so the interactable and locked values of those cases
        // are not compared.
        if (c.state != State::Bought) {
            EXPECT_EQ(line.buyButton.Get()->IsInteractable(), c.interactable);
            EXPECT_EQ(Shown(line.lockToggle), c.locked);
        }
        EXPECT_FLOAT_EQ(line.slider.Get()->Value(), c.bar);
        EXPECT_EQ(line.toggle.Get()->IsOn(), c.bar >= 1.0f);
    }
    game::ChapterItemLine& second = Row(0).GetItem(1);
    // Rows are numbered from 1 on screen, so the item at index 1 reads "2".
    EXPECT_EQ(second.idText.Get()->text, "2");
    EXPECT_EQ(second.percentText.Get()->text, "+10%"); // a bonus of 0.1
    EXPECT_EQ(second.title.Get()->text, Chapter(0).ChapterItems[1].Title);
    EXPECT_EQ(Row(1).nextCost.Get()->text, "1.2 K");
}

TEST_F(ChapterScreens, MoneyExactlyTheCostMakesTheItemBuyableWithAFullBar) {
    Open<game::ChapterUpgradePopup>();
    const game::ChapterItem& item = Chapter(0).ChapterItems[1];
    // One below the price, 19 of 20, must still refuse; the exact price set further down must be
    // enough. Together they pin the comparison as "at least", not "more than".
    SetProgress(0, 0, static_cast<float>(item.Cost) - 1.0f);
    game::ChapterItemLine& line = Row(0).GetItem(1);
    EXPECT_FALSE(line.buyButton.Get()->IsInteractable());
    EXPECT_FALSE(line.toggle.Get()->IsOn());
    Data().Money.SetValue(static_cast<float>(item.Cost));
    EXPECT_TRUE(line.buyButton.Get()->IsInteractable());
    EXPECT_FALSE(Shown(line.lockToggle));
    EXPECT_FLOAT_EQ(line.slider.Get()->Value(), 1.0f);
    EXPECT_TRUE(line.toggle.Get()->IsOn());
}

TEST_F(ChapterScreens, ABuyButtonThePlayerCannotAffordIsGreyWithItsPriceDimmed) {
    Open<game::ChapterUpgradePopup>();
    const game::ChapterItem& item = Chapter(0).ChapterItems[1];
    game::ChapterItemLine& line = Row(0).GetItem(1);
    // Reads the sprite anew on each call, because the button changes it as the balance crosses the
    // price.
    auto face = [&line] { return line.buyButton.Get()->gameObject().GetComponent<engine::Image>()->sprite; };
    // The final return to false checks that the button turns grey again, not just that it can turn
    // green.
    for (bool affordable : {false, true, false}) {
        SCOPED_TRACE(affordable ? "affordable" : "too dear");
        SetProgress(0, 0, static_cast<float>(item.Cost) - (affordable ? 0.0f : 1.0f));
        // The sprite and the price's alpha are read only after a frame has run, unlike the
        // interactable flag, which other tests read straight after the change.
        game.RunFrames(1);
        EXPECT_TRUE(face() == Art(affordable ? "ButtonGreen" : "ButtonGrey"));
        EXPECT_FLOAT_EQ(line.costText.Get()->color.a, affordable ? 1.0f : 0.45f);
    }

    // The next chapter's button, with its price beside it.
    const float chapterCost = static_cast<float>(Chapter(1).Cost);
    auto* open = Row(1).buyButton.Get();
    for (bool affordable : {false, true}) {
        SCOPED_TRACE(affordable ? "chapter affordable" : "chapter too dear");
        // Item 3 must count as bought here, otherwise the chapter's button would stay disabled at
        // any balance.
        SetProgress(0, 3, chapterCost - (affordable ? 0.0f : 1.0f));
        game.RunFrames(1);
        EXPECT_TRUE(open->gameObject().GetComponent<engine::Image>()->sprite ==
                    Art(affordable ? "ButtonGreen" : "ButtonGrey"));
        EXPECT_FLOAT_EQ(Row(1).nextCost.Get()->color.a, affordable ? 1.0f : 0.45f);
    }
}

TEST_F(ChapterScreens, TheNextChaptersTeaserFollowsTheCurrentChaptersItemsNotTheHeader) {
    Open<game::ChapterUpgradePopup>();
    SetProgress(0, -1, 0.0f);
    game.RunFrames(1);
    game::ChapterLine& current = Row(0);
    EXPECT_EQ(current.nextDescription.Get()->text, Chapter(1).Description);
    EXPECT_TRUE(Shown(current.nextDescription));
    // The teaser must not hang under the header, where it would move and hide together with it.
    EXPECT_FALSE(current.nextDescription.Get()->transform().IsChildOf(current.bodyHeader.Get()->transform()));
    // Corner 0 is used as the bottom left, 1 as the top left and 3 as the bottom right, with y
    // growing upwards. The cast is unchecked, so only UI parts with a RectTransform may be passed.
    const auto corners = [](const engine::Transform& part) {
        return static_cast<const engine::RectTransform&>(part).GetWorldCorners();
    };
    const float teaserTop = corners(current.nextDescription.Get()->transform())[1].y;
    const float lastItemBottom = corners(current.GetItem(current.ItemCount() - 1).transform())[0].y;
    // Lower on the screen means a smaller y; the small margin absorbs float rounding when the two
    // edges touch.
    EXPECT_LE(teaserTop, lastItemBottom + 1e-3f) << "it sits below the chapter's last item";
    EXPECT_FALSE(Shown(Row(1).nextDescription)) << "only the current chapter tells of the next";
}

TEST_F(ChapterScreens, TheChapterScreensBarReadsTheMoneyAgainstTheNextPrice) {
    auto& screen = Get<game::ChapterPopup>();
    const game::ChapterItem& first = Chapter(0).ChapterItems[0];
    // The balance is written with two decimals, while the price goes through the suffix formatter.
    SetProgress(0, -1, 2.5f);
    EXPECT_EQ(screen.progressText.Get()->text,
              "2.50 / " + game::Ext::FormatWithSuffix(static_cast<float>(first.Cost)));
    // After item 3 the price in the text switches from an item's to that of chapter 1.
    SetProgress(0, 3, 7.0f);
    EXPECT_EQ(screen.progressText.Get()->text,
              "7.00 / " + game::Ext::FormatWithSuffix(static_cast<float>(Chapter(1).Cost)));
    const int last = static_cast<int>(chapters->Chapters.size()) - 1;
    SetProgress(last, static_cast<int>(Chapter(last).ChapterItems.size()) - 1, 9.0f);
    EXPECT_EQ(screen.progressText.Get()->text, "");
}

TEST_F(ChapterScreens, BuyingAnItemWithItsButtonTakesItsCostAndShowsItsCard) {
    Open<game::ChapterUpgradePopup>();
    // Item 0 costs 5, so 12 leaves 7, which is too little for item 1 at 20.
    SetProgress(0, -1, 12.0f);
    Tap(*Row(0).GetItem(0).buyButton.Get());
    EXPECT_EQ(Data().OpenChapterItem.Value(), 0);
    EXPECT_FLOAT_EQ(Data().Money.Value(), 7.0f);
    auto& card = Get<game::ChapterItemInfoPopup>();
    EXPECT_TRUE(card.IsOpen());
    EXPECT_EQ(card.title.Get()->text, "Coin Jar");
    EXPECT_EQ(card.bonusText.Get()->text, "5%");
    // Item 1 has become the next item, so its button is visible even though it cannot be pressed
    // yet.
    EXPECT_TRUE(Shown(Row(0).GetItem(1).buyButton));
    EXPECT_FALSE(Row(0).GetItem(1).buyButton.Get()->IsInteractable()); // 7 of 20

    // A later item's button does nothing however much money there is.
    Tap(*card.closeButton.Get());
    Data().Money.SetValue(1.0e5f);
    Tap(*Row(0).GetItem(3).buyButton.Get());
    EXPECT_EQ(Data().OpenChapterItem.Value(), 0);
}

TEST_F(ChapterScreens, BuyingTheNextChapterLeavesTheChangeAndOpensItWithNoItemBought) {
    Open<game::ChapterUpgradePopup>();
    const int cost = Chapter(1).Cost;
    // The money already covers the chapter, so the disabled button and empty bar can only come
    // from the unbought item 3.
    SetProgress(0, 2, static_cast<float>(cost) + 50.0f);
    EXPECT_FALSE(Row(1).buyButton.Get()->IsInteractable()); // an item of chapter 0 is still to buy
    EXPECT_FLOAT_EQ(Row(1).buySlider.Get()->Value(), 0.0f);
    // Only the progress changes here, not the balance, which shows that the last item alone
    // unlocks the chapter's button and fills its bar.
    Data().OpenChapterItem.SetValue(3);
    EXPECT_TRUE(Row(1).buyButton.Get()->IsInteractable());
    EXPECT_FLOAT_EQ(Row(1).buySlider.Get()->Value(), 1.0f);
    EXPECT_TRUE(Shown(Row(1).finLineImage));
    EXPECT_FALSE(Shown(Row(1).backImage));
    EXPECT_FALSE(Shown(Row(2).finLineImage)); // only the next chapter is bought from the list
    EXPECT_TRUE(Shown(Row(2).lockImage));

    // The balance was the price plus 50, so 50 must remain. Progress moves to chapter 1 and the
    // item index falls back to -1; a stale 3 would mark all the new chapter's items as bought.
    Tap(*Row(1).buyButton.Get());
    EXPECT_EQ(Data().OpenChapter.Value(), 1);
    EXPECT_EQ(Data().OpenChapterItem.Value(), -1);
    EXPECT_FLOAT_EQ(Data().Money.Value(), 50.0f);
    EXPECT_TRUE(Shown(Row(1).content));
    EXPECT_TRUE(Shown(Row(1).bodyHeader));
    EXPECT_FALSE(Shown(Row(0).content));
    for (int item = 0; item < Row(1).ItemCount(); ++item)
        EXPECT_FALSE(Shown(Row(1).GetItem(item).lockBuyButton)) << item;
    // The chapter below the open one shows neither a lock nor a buying line; chapter 0 never has one.
    for (int chapter : {0, 1}) {
        EXPECT_FALSE(Shown(Row(chapter).lockImage)) << chapter;
        EXPECT_FALSE(Shown(Row(chapter).finLineImage)) << chapter;
        EXPECT_TRUE(Shown(Row(chapter).backImage)) << chapter;
    }
    // Buying chapter 1 moves the buying line one row down, to chapter 2.
    EXPECT_TRUE(Shown(Row(2).finLineImage));
    EXPECT_EQ(Get<game::ChapterPopup>().chapterName.Get()->text, "Chapter 2");
}

TEST_F(ChapterScreens, TheRatingDialogFollowsAnItemCardOnlyAfterTheUpgradeStepAndOnlyOnce) {
    struct Case {
        bool upgradeStepDone;
        int shownBefore;
        bool asks;
    };
    const Case cases[] = {{false, 0, false}, {true, 0, true}, {true, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.upgradeStepDone) + " " + std::to_string(c.shownBefore));
        // The second case leaves the dialog open, which would spoil the check in the third, so
        // every pass starts by closing it.
        popups->Close<game::RateUsPopup>(0.0f);
        if (c.upgradeStepDone)
            CompleteTutorialSteps(3);
        else
            UndoUpgradeStep();
        // Set on each pass because showing the dialog raises the count.
        Data().CountShowRateUs.SetValue(c.shownBefore);
        // Going back to -1 with exactly the price of item 0 lets every pass buy the same item
        // again.
        SetProgress(0, -1, 5.0f);
        Open<game::ChapterUpgradePopup>();
        Tap(*Row(0).GetItem(0).buyButton.Get());
        auto& card = Get<game::ChapterItemInfoPopup>();
        ASSERT_TRUE(card.IsOpen());
        // The purchase itself must not bring up the dialog; it waits until the card is closed.
        EXPECT_FALSE(Get<game::RateUsPopup>().IsOpen());
        Tap(*card.closeButton.Get());
        EXPECT_FALSE(card.IsOpen());
        EXPECT_EQ(Get<game::RateUsPopup>().IsOpen(), c.asks);
    }
    // Closed in another way, the card asks the same.
    popups->Close<game::RateUsPopup>(0.0f);
    Data().CountShowRateUs.SetValue(0);
    // The card is opened directly, without a purchase. The dialog can still follow because the
    // last case left the upgrade step completed and the count was just set to 0.
    Get<game::ChapterItemInfoPopup>().Open();
    popups->Close<game::ChapterItemInfoPopup>(0.2f);
    EXPECT_TRUE(Get<game::RateUsPopup>().IsOpen());
    EXPECT_EQ(Data().CountShowRateUs.Value(), 1);
}

TEST_F(ChapterScreens, TheChapterScreenAndTheListLookFinished) {
    // Item 0 is bought and item 1 costs 20, so the bar stands at 0.6. The list later needs the
    // same state for its bought mark in row 0.
    SetProgress(0, 0, 12.0f);
    game.RunFrames(2);
    auto& screen = Get<game::ChapterPopup>();
    Screenshot("chapter-screen");
    // The bar is filled to 12 of 20 with its gold, the rest of it is the dark groove.
    const auto bar =
        dynamic_cast<const engine::RectTransform&>(screen.slider.Get()->transform()).GetWorldCorners();
    const float barY = (bar[0].y + bar[1].y) * 0.5f;
    // Maps 0 to the bar's left edge and 1 to its right edge at half height. The samples at 0.3 and
    // 0.9 fall on either side of the fill's end at 0.6.
    auto along = [&](float fraction) {
        return engine::Vector2{bar[0].x + (bar[3].x - bar[0].x) * fraction, barY};
    };
    const engine::Color filled = Pixel(along(0.3f));
    const engine::Color empty = Pixel(along(0.9f));
    // Gold is strong in red and green while the groove is dark in both, so their sum separates the
    // two clearly.
    EXPECT_GT(filled.r + filled.g, empty.r + empty.g + 0.8f);
    // The picture is the chapter's, framed in gold and full of colour; the title sits on the red ribbon.
    const engine::Vector2 picture = Centre(screen.chapterImage.Get()->transform());
    const engine::Color middle = Pixel(picture);
    EXPECT_GT(middle.r, 0.6f); // the pink piggy bank
    // A grey picture has nearly equal channels, so a minimum difference between them proves there
    // is colour.
    EXPECT_GT(std::abs(middle.r - middle.b) + std::abs(middle.g - middle.b), 0.1f);
    const engine::Color ribbon =
        Pixel(Centre(screen.chapterName.Get()->transform()) + engine::Vector2{-9.0f, 0.0f});
    // Red must clearly exceed green, which a white or gold surface would not satisfy.
    EXPECT_GT(ribbon.r, ribbon.g + 0.3f);

    auto& list = Open<game::ChapterUpgradePopup>();
    Screenshot("chapter-list");
    // Every row is laid out, one under the other, inside the screen.
    float previousTop = 1.0e9f;
    for (int chapter = 0; chapter < list.ChapterLineCount(); ++chapter) {
        const auto corners =
            dynamic_cast<const engine::RectTransform&>(Row(chapter).transform()).GetWorldCorners();
        // Despite its name, the variable holds the bottom edge of the row above plus 0.01 of
        // slack, so this fails when two rows overlap. The huge starting value lets the first row
        // pass.
        EXPECT_LT(corners[1].y, previousTop) << chapter;
        EXPECT_GT(corners[0].y, -28.8f) << chapter; // above the bottom of the screen
        previousTop = corners[0].y + 0.01f;
    }
    const engine::Color bought = Pixel(Centre(Row(0).GetItem(0).lockBuyButton.Get()->transform()));
    const engine::Color rowBack = Pixel(Centre(Row(0).GetItem(1).transform()) + engine::Vector2{-2.0f, 0.0f});
    // The three channels add up to at most 3, so 2.4 asks for an average of 0.8.
    EXPECT_GT(rowBack.r + rowBack.g + rowBack.b, 2.4f); // the cream row
    // The mark of the bought item must stand out from the plain row colour, otherwise it would be
    // invisible.
    EXPECT_NE(bought, rowBack);
}

} // namespace
