#pragma once

#include "engine/core/ObjectRef.h"
#include "game/ui/popups/Popup.h"

namespace engine {
class Button;
class Image;
class TextLabel;
} // namespace engine

namespace game {

class ISpriteSource;
class MData;
struct ChapterItem;

// The card shown after an upgrade item is bought: its picture, name, description and bonus. Closing it is
// where the game asks once for a rating, after the tutorial's last guided step.
class ChapterItemInfoPopup : public Popup {
public:
    using Popup::Close;
    using Popup::Open;

    // Set up by the scene:
    engine::ObjectRef<engine::Image> image;
    engine::ObjectRef<engine::TextLabel> title;
    engine::ObjectRef<engine::TextLabel> description;
    engine::ObjectRef<engine::TextLabel> bonusText;
    engine::ObjectRef<engine::Button> closeButton;

    void Inject(engine::DiContainer& container) override;
    void Init(const ChapterItem& item);
    // The base close, then, when the card was open, the rating dialog if the tutorial's upgrade step is done
    // and the dialog was never shown.
    void Close(float duration) override;

protected:
    void Start() override;

private:
    MData* data = nullptr;
    ISpriteSource* sprites = nullptr;
};

} // namespace game
