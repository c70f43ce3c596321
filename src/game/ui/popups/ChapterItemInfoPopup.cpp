/*
 * Fills a card from one chapter item and, on closing, may lead on to the rating dialog. Init skips
 * any part the scene left unset. Close overrides the base version, so the close button goes
 * through the same check.
 */
#include "game/ui/popups/ChapterItemInfoPopup.h"

#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/data/ChaptersSO.h"
#include "game/data/ISpriteSource.h"
#include "game/managers/MData.h"
#include "game/managers/MPopup.h"
#include "game/ui/BonusPercent.h"
#include "game/ui/popups/RateUsPopup.h"

namespace game {

void ChapterItemInfoPopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    data = &container.Resolve<MData>();
    sprites = &container.Resolve<ISpriteSource>();
}

void ChapterItemInfoPopup::Start() {
    Popup::Start();
    if (engine::Button* button = closeButton.Get())
        button->onClick.AddListener([this] { Close(defaultDuration); });
}

void ChapterItemInfoPopup::Init(const ChapterItem& item) {
    if (engine::Image* picture = image.Get())
        picture->sprite = sprites->Get(item.IconSprite);
    if (engine::TextLabel* label = title.Get())
        label->text = item.Title;
    if (engine::TextLabel* label = description.Get())
        label->text = item.Description;
    if (engine::TextLabel* label = bonusText.Get())
        label->text = BonusPercent(item.Bonus) + "%";
}

void ChapterItemInfoPopup::Close(float duration) {
    // The start hook's close of a card that was never shown asks for nothing.
    const bool shown = IsOpen();
    // Whether the card was open is read before this call, because closing may change the answer.
    Popup::Close(duration);
    const auto& steps = data->CompleteTutorialSteps;
    // Index 3 is the fourth step; a list of three or fewer entries counts as not done.
    const bool upgradeStepDone = steps.Count() > 3 && steps[3];
    // The rating dialog opens only after this card's own close has been requested, and only while
    // its saved show count is 0; that count is not raised here.
    if (shown && upgradeStepDone && data->CountShowRateUs.Value() == 0)
        popupManager->Open<RateUsPopup>(defaultDuration);
}

} // namespace game
