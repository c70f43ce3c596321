/*
 * Connects the stream of added money to one icon: Start subscribes for the object's whole life,
 * and each amount is multiplied by the bonus of the item last passed to Init, printed and
 * highlighted.
 */
#include "game/ui/BoostView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/reactive/ObjectLifetime.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/data/ISpriteSource.h"
#include "game/managers/MData.h"

#include <cassert>
#include <cstdio>

namespace game {

void BoostView::Inject(engine::DiContainer& container) {
    data = &container.Resolve<MData>();
    sprites = &container.Resolve<ISpriteSource>();
}

void BoostView::Start() {
    assert(text.Get() && animator.Get() && icon.Get() &&
           "BoostView: the \"BoostView\" template sets its text, animator and icon");
    engine::AddTo(data->AddMoney.Subscribe([this](float amount) { OnMoneyAdded(amount); }), gameObject());
    PlayHighlight();
}

BoostView& BoostView::Init(const ChapterItem& item) {
    chapterItem = item;
    icon.Get()->sprite = sprites->Get(item.IconSprite);
    return *this;
}

void BoostView::ShowBonus(float amount) {
    // With a bonus of 0.05, an added 200 is shown as "10".
    text.Get()->text = FormatShare(chapterItem.Bonus * amount);
    PlayHighlight();
}

std::string BoostView::FormatShare(float share) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(share));
    return buffer;
}

void BoostView::PlayHighlight() {
    // Time 0 starts the state from its beginning, so amounts in quick succession each restart the
    // highlight.
    animator.Get()->Play(highlightState, 0, 0.0f);
}

} // namespace game
