/*
 * Plays the intro animation and hands over to the tutorial when it ends or is skipped to the end.
 * skipIndex names the skip point the next tap jumps to; both taps and the animation's own events
 * move it.
 */
#include "game/ui/popups/IntroPopup.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/reactive/ObjectLifetime.h"
#include "engine/ui/Button.h"
#include "game/animator/AnimatorWithEvents.h"
#include "game/animator/GameAnimations.h"
#include "game/managers/MData.h"
#include "game/managers/MPopup.h"
#include "game/ui/popups/TutorialPopup.h"

#include <cassert>
#include <iterator>

namespace game {

namespace {

constexpr char introState[] = "intro";

} // namespace

void IntroPopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    data = &container.Resolve<MData>();
}

void IntroPopup::Start() {
    Popup::Start();
    assert(animator.Get() && skipButton.Get() && "IntroPopup: set `animator` and `skipButton` before it starts");
    skipButton.Get()->onClick.AddListener([this] { OnSkipClicked(); });
    // An event with id 1 sets the index to 2, so a tap after that point jumps forward, not back to
    // what has been seen.
    engine::AddTo(animator.Get()->AnimationEventID.Subscribe([this](int id) { skipIndex = id + 1; }),
                  gameObject());
    PlayFrom(0.0f);
}

void IntroPopup::OnSkipClicked() {
    const auto& skipPoints = GameAnimations::introSkipPoints;
    if (skipIndex >= static_cast<int>(std::size(skipPoints)) || data->TutorialStep.Value() > 0) {
        FinishIntro();
        return;
    }
    PlayFrom(skipPoints[skipIndex]);
    // Moved on at once, so a second tap goes further even if no event has come in between.
    ++skipIndex;
}

void IntroPopup::PlayFrom(float normalizedTime) {
    animator.Get()->Replay(introState, [this] { FinishIntro(); }, 0, normalizedTime);
}

void IntroPopup::FinishIntro() {
    animator.Get()->ClearFinAction(); // a skip ends it before the animation does
    Close(defaultDuration);
    TutorialPopup* tutorial = popupManager->Get<TutorialPopup>();
    // A tutorial that is already open is left as it is.
    if (!tutorial || !tutorial->IsOpen())
        popupManager->Open<TutorialPopup>(defaultDuration);
}

} // namespace game
