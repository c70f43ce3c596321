/*
 * Picks the next thing to tap while the intro or the tutorial is up, looking at the popups afresh
 * on each call. NextTap tries the intro, then the safe slide, then the highlighted target, and
 * DialogOverHole holds back the last of these while a canvas of higher order covers it.
 * AddTutorialAutoPlayer injects the object before switching it on, since NextTap needs the popup
 * manager that Inject stores.
 */
#include "app/TutorialAutoPlayer.h"

#include "app/ProjectContext.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/managers/MPopup.h"
#include "game/ui/popups/IntroPopup.h"
#include "game/ui/popups/TutorialPopup.h"

namespace app {

namespace {

constexpr int safeSlide = 2;
constexpr char safeSlideButton[] = "Panel/OkButton";

} // namespace

void TutorialAutoPlayer::Inject(engine::DiContainer& container) {
    popupManager = &container.Resolve<game::MPopup>();
}

const engine::Transform* TutorialAutoPlayer::NextTap() const {
    if (const auto* intro = popupManager->Get<game::IntroPopup>(); intro && intro->IsOpen())
        return &intro->skipButton.Get()->transform();
    const auto* tutorial = popupManager->Get<game::TutorialPopup>();
    if (!tutorial || !tutorial->IsOpen())
        return nullptr;
    // Slides count from zero, so index 2 needs at least three of them; a hidden slide, or one
    // without the button, falls through to the highlight check.
    if (static_cast<int>(tutorial->slides.size()) > safeSlide) {
        const engine::GameObject* slide = tutorial->slides[safeSlide].Get();
        if (slide && slide->ActiveInHierarchy())
            if (const engine::GameObject* button = slide->FindChild(safeSlideButton))
                return &button->transform();
    }
    // A dialog over the hole is left to the other test players; the hand waits under it.
    if (tutorial->HighlightShown() && !DialogOverHole(*tutorial))
        return tutorial->targetCenter.Get(); // a point on the target's pivot, its middle
    return nullptr;
}

// Compares canvas orders at the target's screen point: a top canvas of order 20 over a hand canvas
// of 10 covers the hole, an equal order does not, and a missing canvas counts as not covered.
bool TutorialAutoPlayer::DialogOverHole(const game::TutorialPopup& tutorial) const {
    const engine::Graphic* hand = tutorial.hand.Get()->GetComponent<engine::Graphic>();
    const engine::Canvas* highlight = hand ? hand->FindCanvas() : nullptr;
    const engine::Vector2 middle = tutorial.targetCenter.Get()->Position().XY();
    const engine::Vector2 onScreen = engine().Service<engine::Camera>().WorldToScreen(middle);
    const engine::Graphic* top = engine().Service<engine::EventSystem>().Raycast(onScreen);
    const engine::Canvas* covering = top ? top->FindCanvas() : nullptr;
    return highlight && covering && covering->sortingOrder > highlight->sortingOrder;
}

void AddTutorialAutoPlayer(engine::Engine& engine) {
    engine::GameObject& object = engine.world().CreateObject("TutorialAutoPlayer");
    // Held inactive so that the component is not running while popupManager is still null.
    object.SetActive(false);
    object.AddComponent<TutorialAutoPlayer>();
    engine.Service<ProjectContext>().Inject(object);
    object.SetActive(true);
}

} // namespace app
