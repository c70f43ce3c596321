#include "app/TutorialAutoPlayer.h"

#include "app/ProjectContext.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/managers/MPopup.h"
#include "game/ui/popups/IntroPopup.h"
#include "game/ui/popups/TutorialPopup.h"

namespace app {

namespace {

constexpr int safeSlide = 2;
constexpr char safeSlideButton[] = "Panel/OkButton";

engine::Vector2 Middle(const engine::Transform& part) {
    const auto corners = dynamic_cast<const engine::RectTransform&>(part).GetWorldCorners();
    return ((corners[0] + corners[2]) * 0.5f).XY();
}

} // namespace

void TutorialAutoPlayer::Inject(engine::DiContainer& container) {
    popupManager = &container.Resolve<game::MPopup>();
}

void TutorialAutoPlayer::Update() {
    engine::Vector2 point;
    if (!NextTap(point)) {
        looked = 0.0f;
        return;
    }
    looked += engine().time().deltaTime;
    if (looked < lookSeconds)
        return;
    looked = 0.0f;
    engine().Service<engine::Input>().TapWorld(point);
}

bool TutorialAutoPlayer::NextTap(engine::Vector2& point) const {
    if (const auto* intro = popupManager->Get<game::IntroPopup>(); intro && intro->IsOpen()) {
        point = Middle(intro->skipButton.Get()->transform());
        return true;
    }
    const auto* tutorial = popupManager->Get<game::TutorialPopup>();
    if (!tutorial || !tutorial->IsOpen())
        return false;
    if (static_cast<int>(tutorial->slides.size()) > safeSlide) {
        const engine::GameObject* slide = tutorial->slides[safeSlide].Get();
        if (slide && slide->ActiveInHierarchy())
            if (const engine::GameObject* button = slide->FindChild(safeSlideButton)) {
                point = Middle(button->transform());
                return true;
            }
    }
    if (tutorial->HighlightShown()) {
        point = tutorial->targetCenter.Get()->Position().XY(); // on the target's pivot, its middle
        return true;
    }
    return false;
}

void AddTutorialAutoPlayer(engine::Engine& engine) {
    engine::GameObject& object = engine.world().CreateObject("TutorialAutoPlayer");
    object.SetActive(false);
    object.AddComponent<TutorialAutoPlayer>();
    engine.Service<ProjectContext>().Inject(object);
    object.SetActive(true);
}

} // namespace app
