#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/reactive/DisposableBag.h"
#include "game/data/ChaptersSO.h"

#include <memory>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class TextLabel;
class Toggle;
} // namespace engine

namespace game {

class ISpriteSource;
class MData;
class MPopup;

// One upgrade item's row in the chapter list: icon, title, bonus, cost, the money's progress toward the cost
// and the buy button, shown as bought, next (affordable or not) or later by the chapter's progress.
class ChapterItemLine : public engine::Component {
public:
    // Set up by the row's template:
    engine::ObjectRef<engine::Image> icon;
    engine::ObjectRef<engine::TextLabel> title;
    engine::ObjectRef<engine::TextLabel> percentText;
    engine::ObjectRef<engine::TextLabel> costText;
    engine::ObjectRef<engine::TextLabel> idText;
    engine::ObjectRef<engine::Button> buyButton;
    engine::ObjectRef<engine::Toggle> toggle;            // on while the bar is full
    engine::ObjectRef<engine::GameObject> lockBuyButton; // shown in place of the buy button once bought
    engine::ObjectRef<engine::GameObject> lockToggle;    // shown while the next item is not affordable
    engine::ObjectRef<engine::Slider> slider;

    void Inject(engine::DiContainer& container) override;

    // Fills the row from `item` and follows the chapter's progress and the money from now on.
    void Init(const ChapterItem& item);
    // Buys the row's item: one more item of the chapter bought, its cost taken from the money, and the item
    // card shown. It checks neither the money nor the order: the buy button allows only the next item when
    // it is affordable, and the tutorial's gift buys whatever the balance.
    void BuyChapter();
    engine::RectTransform& GetBuyButton() const;
    const ChapterItem& Item() const { return chapterItem; }

protected:
    void Awake() override;

private:
    void OnOpenChapterItemChanged(int openItem);
    void OnMoneyChanged(float money);
    bool IsNext() const;
    bool IsBought() const;

    MData* data = nullptr;
    MPopup* popupManager = nullptr;
    ISpriteSource* sprites = nullptr;
    ChapterItem chapterItem;
    std::unique_ptr<engine::DisposableBag> subscriptions; // of the latest Init
};

} // namespace game
