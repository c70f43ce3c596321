#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/reactive/DisposableBag.h"
#include "game/ui/popups/Popup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class TextLabel;
} // namespace engine

namespace game {

class ChaptersSO;
class ISpriteSource;
class MData;
class MGame;

// The chapter screen between games: the open chapter's name and picture, the progress toward the next
// purchase (the next item, or the next chapter once every item is bought), the button back to the board
// and the one to the chapter list. The board is out of play while it is open.
class ChapterPopup : public Popup {
public:
    using Popup::Close;
    using Popup::Open;

    // Set up by the scene:
    engine::ObjectRef<engine::TextLabel> chapterName;
    engine::ObjectRef<engine::Button> upgradeButton; // its click is bound by the scene
    engine::ObjectRef<engine::Button> continueButton;
    engine::ObjectRef<engine::Slider> slider;
    // The money, as its counter reads, against the next price; may be empty.
    engine::ObjectRef<engine::TextLabel> progressText;
    engine::ObjectRef<engine::Image> chapterImage;
    engine::ObjectRef<engine::Image> icon; // the next item's; its parent is hidden when a chapter is next
    engine::ObjectRef<engine::Image> iconStar;
    engine::ObjectRef<engine::GameObject> marker; // shown while the next purchase is affordable

    void Inject(engine::DiContainer& container) override;
    // The base open, then the board is out of play.
    void Open(float duration) override;
    // The base close, then the board is in play.
    void Close(float duration) override;

protected:
    void Start() override;

private:
    void UpdateProgress();
    void UpdateChapterName(int chapter);
    void ShowChapterPicture(int chapter);
    void OnContinueClicked();

    MData* data = nullptr;
    MGame* game = nullptr;
    ChaptersSO* chapters = nullptr;
    ISpriteSource* sprites = nullptr;
    engine::DisposableBag subscriptions;
};

} // namespace game
