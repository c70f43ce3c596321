/*
 * Turns the pointer's state into handler calls during the input phase. Process finds the topmost
 * graphic under the pointer, climbs to the nearest object with a fitting handler and sends the
 * event there. A press chooses the objects that later drags and the release go to, held in
 * `pressed` and `dragged` until the release clears them. The raycast result is cached by frame
 * number, and Process discards it before its own first lookup.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <array>
#include <utility>
#include <vector>

namespace engine {

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Whether the point lies in the quadrilateral of a rectangle's world corners (rotated or mirrored alike).
bool Contains(const std::array<Vector3, 4>& corners, Vector2 point) {
    bool anyNegative = false;
    bool anyPositive = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vector2 a = corners[i].XY();
        Vector2 b = corners[(i + 1) % corners.size()].XY();
        // The sign tells on which side of the edge the point lies. Inside, the sides share one
        // sign, whichever way the corners wind; zero, on the edge's line, rules nothing out.
        float side = Cross(b - a, point - a);
        anyNegative = anyNegative || side < 0.0f;
        anyPositive = anyPositive || side > 0.0f;
    }
    // The cross product of the diagonals is twice the signed area. A rectangle scaled down to a
    // point gives zero for every side and would otherwise contain every point.
    float area = Cross(corners[2].XY() - corners[0].XY(), corners[3].XY() - corners[1].XY());
    return area != 0.0f && !(anyNegative && anyPositive);
}

template <typename Handler>
std::vector<std::pair<Component*, Handler*>> EnabledHandlers(const GameObject& object) {
    // The component is kept beside its handler so that Send can check again whether it is enabled
    // just before the call.
    std::vector<std::pair<Component*, Handler*>> handlers;
    for (const auto& component : object.Components())
        if (component->IsActiveAndEnabled())
            if (auto* handler = dynamic_cast<Handler*>(component.get()))
                handlers.emplace_back(component.get(), handler);
    return handlers;
}

} // namespace

EventSystem::EventSystem(Engine& engine, const Input& input, const Camera& camera)
    : engine(&engine), input(&input), camera(&camera) {
    // The phase handler captures `this` and may outlive it. Destroying the system releases
    // `alive`, which expires the token and turns the handler into a no-op.
    std::weak_ptr<const void> token = alive;
    engine.AddPhaseHandler(FramePhase::Input, [this, token] {
        if (!token.expired())
            Process();
    });
}

EventSystem::~EventSystem() = default;

Graphic* EventSystem::Raycast(Vector2 screenPoint) const {
    if (!camera->screenInfo().InViewport(screenPoint))
        return nullptr; // the letterbox is no part of the game
    Vector2 world = camera->ScreenToWorld(screenPoint);
    drawOrder.Refresh(engine->world());
    std::vector<Graphic*> graphics = drawOrder.GraphicsInDrawOrder();
    // Walked backwards because what is drawn last lies on top.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if ((*it)->raycastTarget && Contains((*it)->rectTransform().GetWorldCorners(), world))
            return *it;
    return nullptr;
}

Graphic* EventSystem::RaycastTarget() const {
    // The first call in a frame does the search and later ones reuse it, even when it found
    // nothing.
    if (hoveredFrame != engine->time().frameCount) {
        hovered.Set(Raycast(input->PointerPosition()));
        hoveredFrame = engine->time().frameCount;
    }
    return hovered.Get();
}

template <typename Handler> ObjectRef<GameObject> EventSystem::FindTarget(GameObject* from) {
    // An object whose matching handlers are all disabled is passed over, and the climb goes on to
    // its parent.
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->Parent())
        if (!EnabledHandlers<Handler>(t->gameObject()).empty())
            return &t->gameObject();
    return {};
}

template <typename Handler, typename Call>
void EventSystem::Send(const ObjectRef<GameObject>& target, Call call) {
    GameObject* object = target.Get();
    if (!object)
        return;
    for (auto [component, handler] : EnabledHandlers<Handler>(*object)) {
        if (target.Expired())
            return; // an earlier handler destroyed the object
        // An earlier handler in this loop may have disabled this one.
        if (component->IsActiveAndEnabled())
            call(*handler);
    }
}

void EventSystem::Process() {
    PointerEventData data;
    data.delta = input->PointerDelta();
    // A still pointer needs no raycast: nothing is sent unless it moves, is pressed or released.
    if (data.delta == Vector2{} && !input->PointerPressedThisFrame() && !input->PointerReleasedThisFrame())
        return;
    data.position = input->PointerPosition();
    data.worldPosition = camera->ScreenToWorld(data.position);
    hoveredFrame = -1; // this frame's pointer, before any handler changes what lies under it
    Graphic* hit = RaycastTarget();
    GameObject* over = hit ? &hit->gameObject() : nullptr;

    if (input->PointerPressedThisFrame()) {
        // The nearest down handler wins over a click handler further up. A click then follows only
        // if this same object is also the nearest click handler at the release.
        pressed = FindTarget<PointerDownHandler>(over);
        if (!pressed.Get())
            pressed = FindTarget<PointerClickHandler>(over); // a click needs a press too
        dragged = FindTarget<PointerDragHandler>(over);
        // Does nothing when the pressed object was found by its click handler alone.
        Send<PointerDownHandler>(pressed, [&](PointerDownHandler& handler) { handler.OnPointerDown(data); });
    } else if (data.delta != Vector2{} && (input->PointerHeld() || input->PointerReleasedThisFrame())) {
        // the move that came with a release counts too
        Send<PointerDragHandler>(dragged, [&](PointerDragHandler& handler) { handler.OnDrag(data); });
    }

    if (input->PointerReleasedThisFrame()) {
        ObjectRef<GameObject> released = pressed;
        // Cleared before any release handler runs, so neither target lasts beyond this press; the
        // copy still serves the up and click events.
        pressed = dragged = {};
        Graphic* stillOver = RaycastTarget(); // a press handler of this frame may have destroyed it
        // Settled before the up handlers run, so whatever they move or open cannot change which
        // object counts as clicked.
        GameObject* clickedObject =
            FindTarget<PointerClickHandler>(stillOver ? &stillOver->gameObject() : nullptr).Get();
        Send<PointerUpHandler>(released, [&](PointerUpHandler& handler) { handler.OnPointerUp(data); });
        // A cancelled pointer still sends up, but no click. The null check keeps a release over
        // nothing from matching an empty press.
        if (!input->PointerCanceledThisFrame() && clickedObject && clickedObject == released.Get())
            Send<PointerClickHandler>(released,
                                      [&](PointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
}

} // namespace engine
