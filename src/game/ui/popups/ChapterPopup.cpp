/*
 * Keeps the chapter screen in step with the player's data and switches the board in and out of
 * play with its own opening and closing. Start binds the money and open-chapter values to the
 * drawing methods, so a purchase made elsewhere redraws the bar, name or picture without a call
 * from the buyer. Inject has to run before Start, since the subscriptions and the game mode go
 * through the pointers it resolves.
 */
#include "game/ui/popups/ChapterPopup.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/data/ChaptersSO.h"
#include "game/data/ISpriteSource.h"
#include "game/helpers/Ext.h"
#include "game/managers/MData.h"
#include "game/managers/MGame.h"
#include "game/managers/MPopup.h"
#include "game/managers/particle/ResourceView.h"
#include "game/ui/GameBoard.h"
#include "game/ui/PurchaseProgress.h"

#include <cassert>
#include <string>

namespace game {

void ChapterPopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    data = &container.Resolve<MData>();
    game = &container.Resolve<MGame>();
    chapters = &container.Resolve<ChaptersSO>();
    sprites = &container.Resolve<ISpriteSource>();
}

void ChapterPopup::Start() {
    Popup::Start();
    assert(slider.Get() && icon.Get() && iconStar.Get() && marker.Get() && chapterImage.Get() &&
           "ChapterPopup: set the screen's parts before it starts");
    data->Money.Subscribe([this](float) { UpdateProgress(); }).AddTo(subscriptions);
    data->OpenChapter.Subscribe([this](int) { UpdateProgress(); }).AddTo(subscriptions);
    data->OpenChapter.Subscribe([this](int chapter) { UpdateChapterName(chapter); }).AddTo(subscriptions);
    data->OpenChapter.Subscribe([this](int chapter) { ShowChapterPicture(chapter); }).AddTo(subscriptions);
    if (engine::Button* button = continueButton.Get())
        button->onClick.AddListener([this] { OnContinueClicked(); });
    // The game mode has to match the state the screen starts in: a screen that starts open takes
    // the board out of play without a call to Open.
    game->IsGameMode.SetValue(!IsOpen());
}

void ChapterPopup::Open(float duration) {
    Popup::Open(duration);
    game->IsGameMode.SetValue(false);
}

void ChapterPopup::Close(float duration) {
    Popup::Close(duration);
    game->IsGameMode.SetValue(true);
}

void ChapterPopup::OnContinueClicked() {
    // The board is opened first; the Close override then turns the game mode back on, so play
    // resumes only once the board popup has been asked to open.
    popupManager->Open<GameBoard>(defaultDuration);
    Close(defaultDuration);
}

void ChapterPopup::UpdateChapterName(int chapter) {
    // Chapters are counted from 0 in the data and from 1 on screen: chapter 0 reads "Chapter 1".
    if (engine::TextLabel* label = chapterName.Get())
        label->text = "Chapter " + std::to_string(chapter + 1);
}

void ChapterPopup::UpdateProgress() {
    const int open = data->OpenChapter.Value();
    const Chapter* openChapter = chapters->Find(open);
    if (!openChapter)
        return;
    const Chapter& current = *openChapter;
    // OpenChapterItem is the index of the last item bought, so -1 means none yet and makes item 0
    // the next one. With 5 items and a value of 4, nextItem is 5, which is past the end, and the
    // next chapter becomes the goal.
    const int nextItem = data->OpenChapterItem.Value() + 1;
    const float money = data->Money.Value();
    engine::Slider& bar = *slider.Get();
    engine::GameObject& iconHolder = icon.Get()->transform().Parent()->gameObject();
    // Stays 0 when neither an item nor a further chapter is left, which blanks the progress text
    // below.
    int price = 0;
    if (nextItem >= 0 && nextItem < static_cast<int>(current.ChapterItems.size())) {
        const ChapterItem& item = current.ChapterItems[static_cast<std::size_t>(nextItem)];
        price = item.Cost;
        bar.SetValue(PurchaseProgress(money, item.Cost));
        icon.Get()->sprite = sprites->Get(item.IconSprite);
        iconStar.Get()->gameObject().SetActive(false);
        iconHolder.SetActive(true);
    } else if (const Chapter* next = chapters->Find(open + 1)) {
        price = next->Cost;
        bar.SetValue(PurchaseProgress(money, price));
        iconStar.Get()->gameObject().SetActive(true);
        iconHolder.SetActive(false);
    } else {
        bar.SetValue(0.0f);
    }
    if (engine::TextLabel* label = progressText.Get())
        label->text = price > 0 ? ResourceView::FormatMoney(money) + " / " +
                                      Ext::FormatWithSuffix(static_cast<float>(price))
                                : "";
    // Reads the fill back from the bar, so it must come after the branches above have set it. With
    // nothing left to buy the bar is at 0 and the marker is hidden.
    marker.Get()->SetActive(bar.Value() >= 1.0f);
}

void ChapterPopup::ShowChapterPicture(int chapter) {
    const Chapter* shown = chapters->Find(chapter);
    if (!shown)
        return;
    engine::Image& image = *chapterImage.Get();
    image.sprite = {}; // let go before the next picture is drawn: never both at once
    image.sprite = sprites->Get(shown->ChapretSprite);
}

} // namespace game
