/*
 * Turns event ids into transforms: Start subscribes to the animator component, tied to this
 * object's lifetime, and OnEventID passes the matching entry on to TransformEvent.
 */
#include "game/animator/AnimationPositionEvent.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reactive/ObjectLifetime.h"
#include "game/animator/AnimatorWithEvents.h"

#include <cassert>

namespace game {

void AnimationPositionEvent::Start() {
    AnimatorWithEvents* source = animatorWithEvents.Get();
    assert(source && "AnimationPositionEvent: set `animatorWithEvents` before the component starts");
    engine::AddTo(source->AnimationEventID.Subscribe([this](int id) { OnEventID(id); }), gameObject());
}

void AnimationPositionEvent::OnEventID(int id) {
    // A negative id, one past the end and an empty slot all become null here. With three
    // transforms, id 3 is logged and raises nothing.
    engine::Transform* target = id >= 0 && static_cast<size_t>(id) < transforms.size()
                                    ? transforms[static_cast<size_t>(id)].Get()
                                    : nullptr;
    if (!target) {
        engine::Log::Error("[AnimationPositionEvent]: \"{}\" has no transform for the event id {}",
                           gameObject().Name(), id);
        return;
    }
    TransformEvent.Execute(target);
}

} // namespace game
