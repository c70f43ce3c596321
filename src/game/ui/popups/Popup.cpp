/*
 * Runs the open and closed states of a panel, either at once or through a tween on its scale or
 * position. Inject must come before Start, which finds the rectangles that Open and Close work on.
 * Both first stop the tweens already running on the body, found by the shared target from
 * BodyTarget, so two animations do not fight over it. The manager's commands are executed when a
 * change begins, not when its animation ends.
 */
#include "game/ui/popups/Popup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/di/DiContainer.h"
#include "game/managers/MPopup.h"
#include "game/managers/MSound.h"

#include <cassert>

namespace game {

void Popup::Inject(engine::DiContainer& container) {
    popupManager = &container.Resolve<MPopup>();
    audioService = &container.Resolve<MSound>();
}

void Popup::Start() {
    assert(popupManager && "Popup: inject the popup's object (InjectGameObject) before it becomes active");
    popupManager->Register(*this);
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    assert(rectTransform.Get() &&
           "Popup: create the popup's object with a rectangle transform (rect = true)");
    engine::Transform* panel = body.Get();
    assert(panel && "Popup: set `body` to the panel the popup shows before the popup starts");
    assert(panel->IsChildOf(transform()) && "Popup: `body` must be the popup's own object or one below it");
    bodyRect = dynamic_cast<engine::RectTransform*>(panel);
    assert(bodyRect.Get() && "Popup: create the body's object with a rectangle transform (rect = true)");

    rectTransform.Get()->SetOffsetMin({0.0f, 0.0f});
    rectTransform.Get()->SetOffsetMax({1.0f, 1.0f});
    // Must be read before the first close, which in slide mode moves the body away from its
    // laid-out place.
    openPosition = bodyRect.Get()->AnchoredPosition();
    // These calls are virtual: a subclass's Open or Close override runs here, before the rest of
    // that subclass's own Start.
    if (closeOnStart)
        Close(0.0f);
    else
        Open(0.0f);
}

void Popup::Open(float duration) {
    if (isOpen)
        return;
    engine::RectTransform& panel = Body();
    isOpen = true;
    Show(true);
    if (Animates(duration)) {
        // Dropped without completing: the completion of a close still running would hide the body
        // just shown.
        StopBodyTweens(false);
        if (Slides()) {
            SlideBody(openPosition, duration).OnComplete([this] {
                if (engine::Transform* backdrop = background.Get())
                    backdrop->gameObject().SetActive(true);
            });
        } else {
            panel.SetLocalScale({0.0f, 0.0f, 0.0f});
            ScaleBody({1.0f, 1.0f, 1.0f}, duration);
        }
    } else {
        // An animated close left the body shrunk or slid away.
        StopBodyTweens(true);
        if (Slides())
            panel.SetAnchoredPosition(openPosition);
        else
            panel.SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    popupManager->OpenCommand.Execute(this);
}

void Popup::Close(float duration) {
    engine::RectTransform& panel = Body();
    if (!Animates(duration)) {
        // A running open or close would otherwise go on and undo this close later (reshow the backdrop,
        // move the body back, or close a popup opened again in the meantime).
        StopBodyTweens(true);
        // The state is set after the tweens were completed, so it overrides whatever their
        // completions did, such as a slide-in turning the backdrop on.
        isOpen = false;
        Show(false);
        if (Slides())
            panel.SetAnchoredPosition(ClosedPosition());
    } else {
        // Dropped where it stands, so the closing tween starts from the body's current scale or
        // position: a popup closed halfway through its opening shrinks from there.
        StopBodyTweens(false);
        engine::Tween tween =
            Slides() ? SlideBody(ClosedPosition(), duration) : ScaleBody({0.0f, 0.0f, 0.0f}, duration);
        tween.OnComplete([this] {
            // Until this runs the popup still counts as open, so an Open during the closing
            // animation returns early and the close goes on.
            isOpen = false;
            Show(false);
        });
    }
    popupManager->CloseCommand.Execute(this);
}

void Popup::SetOpen(bool open) {
    if (open)
        Open();
    else
        Close();
}

engine::RectTransform& Popup::Body() const {
    engine::RectTransform* panel = bodyRect.Get();
    assert(panel &&
           "Popup: open and close a popup once it has started, and keep its body alive while it lives");
    return *panel;
}

engine::Vector2 Popup::ClosedPosition() const {
    engine::RectTransform* own = rectTransform.Get();
    assert(own && "Popup: the popup's object was destroyed");
    engine::Rect rect = own->GetRect();
    // A direction of (0, -1) on a 1080 by 1920 popup gives (0, -1920), one full height down.
    return {closeDirection.x * rect.width, closeDirection.y * rect.height};
}

void Popup::Show(bool shown) {
    engine::Transform* backdrop = background.Get();
    if (shown && backdrop)
        backdrop->gameObject().SetActive(true);
    Body().gameObject().SetActive(shown);
    if (!shown && backdrop)
        backdrop->gameObject().SetActive(false);
}

void Popup::StopBodyTweens(bool complete) {
    engine().Tweens().Kill(BodyTarget(), complete);
}

const void* Popup::BodyTarget() const {
    // Setting and killing must use the same address. Converting to the base class before the
    // pointer becomes `const void*` fixes which one, as a base and a derived pointer to one object
    // may differ.
    return static_cast<const engine::Transform*>(&Body());
}

engine::Tween Popup::ScaleBody(engine::Vector3 to, float seconds) {
    engine::RectTransform& panel = Body();
    return OfBody(engine().Tweens().To([&panel] { return panel.LocalScale(); },
                                       [&panel](engine::Vector3 scale) { panel.SetLocalScale(scale); }, to,
                                       seconds));
}

engine::Tween Popup::SlideBody(engine::Vector2 to, float seconds) {
    engine::RectTransform& panel = Body();
    return OfBody(engine().Tweens().To(
        [&panel] { return panel.AnchoredPosition(); },
        [&panel](engine::Vector2 position) { panel.SetAnchoredPosition(position); }, to, seconds));
}

engine::Tween Popup::OfBody(engine::Tween tween) const {
    // The target lets StopBodyTweens find the tween. The link ends it with the body, which matters
    // because the tween's functions hold a plain reference to the panel.
    return tween.SetTarget(BodyTarget()).SetLink(Body().gameObject().Lifetime());
}

} // namespace game
