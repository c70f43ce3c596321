#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/data/ChaptersSO.h"

#include <string>

namespace engine {
class Animator;
class Image;
class TextLabel;
} // namespace engine

namespace game {

class ISpriteSource;
class MData;

// One icon of the chapter-bonus row, a pooled template: a bought chapter item's icon that shows, whenever
// money is added, the share its bonus adds to that amount, and replays its highlight.
class BoostView : public engine::Component {
public:
    static constexpr const char* highlightState = "bonus_active";

    // Set up by the template:
    engine::ObjectRef<engine::TextLabel> text; // the share of the last amount
    engine::ObjectRef<engine::Animator> animator;
    engine::ObjectRef<engine::Image> icon;

    void Inject(engine::DiContainer& container) override;

    // Stands for `item` from now on and shows its icon.
    BoostView& Init(const ChapterItem& item);
    const ChapterItem& Item() const { return chapterItem; }

    // Shows the item's share of `amount` and replays the highlight.
    void ShowBonus(float amount);
    void OnMoneyAdded(float amount) { ShowBonus(amount); }

    // The share as shown: the single-precision value in up to seven significant digits ("0.1").
    static std::string FormatShare(float share);

protected:
    // Once in the object's life: follows every added amount, also while the icon rests in its pool.
    void Start() override;

private:
    void PlayHighlight();

    MData* data = nullptr;
    const ISpriteSource* sprites = nullptr;
    ChapterItem chapterItem;
};

} // namespace game
