#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/PointerEvents.h"

#include <memory>

namespace engine {

class Camera;
class Engine;
class GameObject;
class Graphic;
class Input;

// Sends the primary pointer's presses, releases, clicks and drags to UI elements. In a frame in which the
// pointer moves, is pressed or released, right after `Input` has rolled, it finds the topmost raycast-target
// graphic under the pointer (the last hit in `DrawOrder::GraphicsInDrawOrder`; in other frames only when asked)
// and from it the nearest object up the hierarchy with an enabled handler:
// down goes to the object pressed, up to that same object, and a click when the release is over it too.
// A control that is not interactable still takes its events (and ignores them): it covers what lies below.
class EventSystem {
public:
    // Must be made after `input`, so that it runs after it in the input phase; add it as an engine service.
    EventSystem(Engine& engine, const Input& input, const Camera& camera);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The topmost raycast-target graphic under the pointer this frame, or nullptr.
    Graphic* RaycastTarget() const;
    bool IsPointerOverUi() const { return RaycastTarget() != nullptr; }
    // The topmost raycast-target graphic at a window point (in the viewport), or nullptr.
    Graphic* Raycast(Vector2 screenPoint) const;

private:
    void Process();
    // Events may destroy what they reach: targets are held as references that expire.
    template <typename Handler> static ObjectRef<GameObject> FindTarget(GameObject* from);
    template <typename Handler, typename Call>
    static void Send(const ObjectRef<GameObject>& target, Call call);

    Engine* engine;
    const Input* input;
    const Camera* camera;
    mutable DrawOrder drawOrder;
    mutable ObjectRef<Graphic> hovered;
    mutable long hoveredFrame = -1; // the frame `hovered` was found in
    ObjectRef<GameObject> pressed;
    ObjectRef<GameObject> dragged;
    std::shared_ptr<const void> alive = std::make_shared<int>(0);
};

} // namespace engine
