/*
 * Presents one chapter of the list and sells it once the chapter before it is complete. Init fills
 * the card, spawns a row per item and then subscribes; progress changes go through RefreshState,
 * which also refreshes the buy button, while money changes refresh the button alone. A purchase
 * only writes OpenChapter, OpenChapterItem and Money, and the rows then update themselves from
 * those values. IDs count from 0 and must match positions in the chapter table, since Init reads
 * the following chapter by index.
 */
#include "game/ui/ChapterLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/data/ISpriteSource.h"
#include "game/helpers/Ext.h"
#include "game/managers/MData.h"
#include "game/managers/pool/MPool.h"
#include "game/ui/ChapterItemLine.h"
#include "game/ui/PurchaseProgress.h"

#include <cassert>
#include <string>

namespace game {

namespace {

constexpr const char* itemLineTemplate = "ChapterItemLine";

std::string ChapterTitle(int id) {
    return "Chapter " + std::to_string(id + 1);
}

} // namespace

void ChapterLine::Inject(engine::DiContainer& container) {
    pool = &container.Resolve<MPool>();
    data = &container.Resolve<MData>();
    chapters = &container.Resolve<ChaptersSO>();
    sprites = &container.Resolve<ISpriteSource>();
}

void ChapterLine::Init(const Chapter& value) {
    assert(data && "ChapterLine: inject the row (InjectGameObject) before Init");
    assert(itemLines.empty() && "ChapterLine: Init runs once per row");
    chapter = value;
    for (engine::TextLabel* label : {chapterId.Get(), chapterLockId.Get(), nextChapterId.Get()})
        label->text = ChapterTitle(chapter.ID);
    backImage.Get()->sprite = sprites->Get(chapter.BackSprite);
    finLineImage.Get()->sprite = sprites->Get(chapter.BackCloseSprite);
    lockImage.Get()->sprite = sprites->Get(chapter.BackCloseSprite);
    description.Get()->text = chapter.Description;
    // Rows are spawned for closed chapters too; RefreshState hides their parent, because each item
    // row compares itself with the same OpenChapterItem whatever its chapter.
    for (const ChapterItem& item : chapter.ChapterItems) {
        engine::Transform& row = pool->Spawn(itemLineTemplate, content.Get());
        auto* line = row.gameObject().GetComponent<ChapterItemLine>();
        assert(line && "ChapterLine: the \"ChapterItemLine\" template must carry a ChapterItemLine");
        line->Init(item);
        itemLines.push_back(line);
    }
    nextCost.Get()->text = Ext::FormatWithSuffix(static_cast<float>(chapter.Cost));
    // The last chapter has no successor: with 5 chapters, ID 4 gives 5, which is out of range, so
    // the text stays empty and RefreshState hides the teaser.
    const std::size_t after = static_cast<std::size_t>(chapter.ID) + 1;
    nextDescription.Get()->text =
        after < chapters->Chapters.size() ? chapters->Chapters[after].Description : "";
    buyButton.Get()->SetInteractable(false);

    // Subscribed after the texts are set, since RefreshState reads nextDescription.
    data->OpenChapter.Subscribe([this](int) { RefreshState(); }).AddTo(subscriptions);
    data->OpenChapterItem.Subscribe([this](int) { RefreshState(); }).AddTo(subscriptions);
    data->Money.Subscribe([this](float) { RefreshBuyButton(); }).AddTo(subscriptions);
    buyButton.Get()->onClick.AddListener([this] { OnBuyChapterClicked(); });
}

ChapterItemLine& ChapterLine::GetItem(int index) const {
    assert(index >= 0 && index < ItemCount() && "ChapterLine: no item row at that index");
    return *itemLines[static_cast<std::size_t>(index)];
}

void ChapterLine::BuyItem(int index) {
    GetItem(index).BuyChapter();
}

engine::RectTransform& ChapterLine::GetBuyButton() const {
    return static_cast<engine::RectTransform&>(buyButton.Get()->transform());
}

void ChapterLine::RefreshState() {
    const int open = data->OpenChapter.Value();
    const bool current = chapter.ID == open;
    // Chapter 0 is excluded, so it does not appear as the one for sale even if OpenChapter is -1.
    const bool next = chapter.ID != 0 && chapter.ID == open + 1;
    if (engine::Transform* rows = content.Get())
        rows->gameObject().SetActive(current);
    if (engine::GameObject* header = bodyHeader.Get())
        header->SetActive(current);
    if (engine::GameObject* teaser = nextHolder.Get())
        teaser->SetActive(current && !nextDescription.Get()->text.empty());
    finLineImage.Get()->gameObject().SetActive(next);
    backImage.Get()->gameObject().SetActive(!next);
    lockImage.Get()->gameObject().SetActive(open < chapter.ID);
    RefreshBuyButton();
}

bool ChapterLine::IsPurchasable() const {
    const int open = data->OpenChapter.Value();
    const Chapter* openChapter = chapters->Find(open);
    if (chapter.ID != open + 1 || !openChapter)
        return false;
    const auto itemCount = static_cast<int>(openChapter->ChapterItems.size());
    // If the open chapter has 4 items, OpenChapterItem must be 3, as 3 + 1 == 4; an open chapter
    // without items passes at once with -1.
    return data->OpenChapterItem.Value() + 1 == itemCount;
}

void ChapterLine::RefreshBuyButton() {
    // While the chapter is not for sale, the bar stays empty however much money there is.
    if (!IsPurchasable()) {
        buySlider.Get()->SetValue(0.0f);
        buyButton.Get()->SetInteractable(false);
        return;
    }
    const float money = data->Money.Value();
    buySlider.Get()->SetValue(PurchaseProgress(money, chapter.Cost));
    buyButton.Get()->SetInteractable(money >= static_cast<float>(chapter.Cost));
}

void ChapterLine::OnBuyChapterClicked() {
    data->OpenChapter.SetValue(data->OpenChapter.Value() + 1);
    // Without the reset to -1, the old chapter's progress would mark items of the new one as
    // bought.
    data->OpenChapterItem.SetValue(-1);
    data->Money.SetValue(data->Money.Value() - static_cast<float>(chapter.Cost));
}

} // namespace game
