/*
 * Shows one chapter item as bought, next or later and lets the player buy it. Init fills the fixed
 * texts and subscribes to OpenChapterItem and Money; the item's ID compared with OpenChapterItem
 * decides the state, and the balance matters only for the next item. BuyChapter writes those same
 * two values, so the rows redraw through their subscriptions and not by a direct call.
 */
#include "game/ui/ChapterItemLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/data/ISpriteSource.h"
#include "game/helpers/Ext.h"
#include "game/managers/MData.h"
#include "game/managers/MPopup.h"
#include "game/ui/BonusPercent.h"
#include "game/ui/PurchaseProgress.h"
#include "game/ui/popups/ChapterItemInfoPopup.h"

#include <cassert>
#include <string>

namespace game {

void ChapterItemLine::Inject(engine::DiContainer& container) {
    data = &container.Resolve<MData>();
    popupManager = &container.Resolve<MPopup>();
    sprites = &container.Resolve<ISpriteSource>();
}

void ChapterItemLine::Awake() {
    assert(buyButton.Get() && slider.Get() && toggle.Get() && lockBuyButton.Get() && lockToggle.Get() &&
           "ChapterItemLine: the row's template sets every part of the row");
    buyButton.Get()->onClick.AddListener([this] { BuyChapter(); });
    // The toggle follows the bar, so code that sets the bar needs no toggle update of its own.
    slider.Get()->onValueChanged.AddListener([this](float value) {
        if (engine::Toggle* full = toggle.Get())
            full->SetIsOn(value >= 1.0f);
    });
}

void ChapterItemLine::Init(const ChapterItem& item) {
    assert(data && "ChapterItemLine: inject the row (InjectGameObject) before Init");
    // A fresh bag drops the subscriptions of an earlier Init, so a reused row does not react twice
    // to one change.
    subscriptions = std::make_unique<engine::DisposableBag>();
    chapterItem = item;
    idText.Get()->text = std::to_string(item.ID + 1);
    icon.Get()->sprite = sprites->Get(item.IconSprite);
    title.Get()->text = item.Title;
    percentText.Get()->text = "+" + BonusPercent(item.Bonus) + "%";
    costText.Get()->text = Ext::FormatWithSuffix(static_cast<float>(item.Cost));
    data->OpenChapterItem.Subscribe([this](int openItem) { OnOpenChapterItemChanged(openItem); })
        .AddTo(*subscriptions);
    data->Money.Subscribe([this](float money) { OnMoneyChanged(money); }).AddTo(*subscriptions);
}

void ChapterItemLine::OnOpenChapterItemChanged(int openItem) {
    // With openItem 2, item 2 is bought, item 3 is next and item 4 is later; at -1 item 0 is next.
    const bool next = chapterItem.ID == openItem + 1;
    const float money = data->Money.Value();
    lockBuyButton.Get()->SetActive(openItem >= chapterItem.ID);
    buyButton.Get()->gameObject().SetActive(openItem < chapterItem.ID);
    buyButton.Get()->SetInteractable(next && money >= static_cast<float>(chapterItem.Cost));
    lockToggle.Get()->SetActive(next && money < static_cast<float>(chapterItem.Cost));
    OnMoneyChanged(money);
}

void ChapterItemLine::OnMoneyChanged(float money) {
    if (!IsNext()) {
        // Away from the next item the bar ignores the money: full when bought, empty when later.
        slider.Get()->SetValue(IsBought() ? 1.0f : 0.0f);
        return;
    }
    const bool affordable = money >= static_cast<float>(chapterItem.Cost);
    slider.Get()->SetValue(PurchaseProgress(money, chapterItem.Cost));
    buyButton.Get()->SetInteractable(affordable);
    lockToggle.Get()->SetActive(!affordable);
}

bool ChapterItemLine::IsNext() const {
    return chapterItem.ID == data->OpenChapterItem.Value() + 1;
}

bool ChapterItemLine::IsBought() const {
    return chapterItem.ID <= data->OpenChapterItem.Value();
}

void ChapterItemLine::BuyChapter() {
    // The item counts as bought first; the row after it briefly compares the old balance, and the
    // Money change below brings it up to date.
    data->OpenChapterItem.SetValue(data->OpenChapterItem.Value() + 1);
    data->Money.SetValue(data->Money.Value() - static_cast<float>(chapterItem.Cost));
    if (auto* card = popupManager->Open<ChapterItemInfoPopup>(Popup::defaultDuration))
        card->Init(chapterItem);
}

// The cast is unchecked, so the button must sit on a RectTransform.
engine::RectTransform& ChapterItemLine::GetBuyButton() const {
    return static_cast<engine::RectTransform&>(buyButton.Get()->transform());
}

} // namespace game
