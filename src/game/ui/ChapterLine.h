#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/reactive/DisposableBag.h"
#include "game/data/ChaptersSO.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class TextLabel;
class Transform;
} // namespace engine

namespace game {

class ChapterItemLine;
class ISpriteSource;
class MData;
class MPool;

// One chapter's row in the chapter list: its card, its item rows while it is the open chapter, and, while
// it is the next one, the line that buys it once every item of the open chapter is bought.
class ChapterLine : public engine::Component {
public:
    // Set up by the row's template:
    engine::ObjectRef<engine::Image> backImage;    // the card; hidden while the chapter is the next one
    engine::ObjectRef<engine::Image> lockImage;    // over the card while the chapter is not open yet
    engine::ObjectRef<engine::Image> finLineImage; // the buying line of the next chapter
    engine::ObjectRef<engine::TextLabel> chapterId;
    engine::ObjectRef<engine::TextLabel> chapterLockId;
    engine::ObjectRef<engine::TextLabel> nextChapterId;
    engine::ObjectRef<engine::TextLabel> description;
    engine::ObjectRef<engine::TextLabel> nextDescription; // of the chapter after this one
    engine::ObjectRef<engine::TextLabel> nextCost;
    engine::ObjectRef<engine::Transform> content; // parent of the item rows
    engine::ObjectRef<engine::GameObject> bodyHeader;
    engine::ObjectRef<engine::GameObject> nextHolder; // holds the next chapter's teaser; may be empty
    engine::ObjectRef<engine::GameObject> body;       // not used by the row
    engine::ObjectRef<engine::Slider> buySlider;
    engine::ObjectRef<engine::Button> buyButton;

    void Inject(engine::DiContainer& container) override;

    // Fills the row from `chapter`, makes its item rows and follows the progress and the money; once per row.
    void Init(const Chapter& chapter);
    ChapterItemLine& GetItem(int index) const;
    int ItemCount() const { return static_cast<int>(itemLines.size()); }
    // Buys item `index` of this chapter through its row.
    void BuyItem(int index);
    engine::RectTransform& GetBuyButton() const;
    const Chapter& GetChapter() const { return chapter; }

private:
    void RefreshState();
    void RefreshBuyButton();
    // Moves on to this chapter with none of its items bought and pays for it.
    void OnBuyChapterClicked();
    bool IsPurchasable() const;

    MPool* pool = nullptr;
    MData* data = nullptr;
    ChaptersSO* chapters = nullptr;
    ISpriteSource* sprites = nullptr;
    Chapter chapter;
    std::vector<ChapterItemLine*> itemLines;
    engine::DisposableBag subscriptions;
};

} // namespace game
