#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/reactive/ReactiveCommand.h"

#include <vector>

namespace game {

class AnimatorWithEvents;

// Turns the event ids of one `AnimatorWithEvents` into transforms: event id n raises `TransformEvent` with
// `transforms[n]`.
class AnimationPositionEvent : public engine::Component {
public:
    engine::ReactiveCommand<engine::Transform*> TransformEvent;

    // Set up by the scene before the component starts:
    engine::ObjectRef<AnimatorWithEvents> animatorWithEvents;
    std::vector<engine::ObjectRef<engine::Transform>> transforms; // indexed by event id

    AnimatorWithEvents* GetAnimatorWithEvents() const { return animatorWithEvents.Get(); }

protected:
    void Start() override;

private:
    void OnEventID(int id);
};

} // namespace game
