#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/tween/Tween.h"
#include "game/animator/AnimationData.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

class MData;
class MGame;

// Plays states of an animator by name and raises the events of each state's clip, taken from its clip
// table, on timers of unscaled time (they run while the game is paused or slowed), then the state's
// completion and an optional action. Only the latest state's timers run. It sets the animator's speed from
// the save model's speed boost and the game's pause.
class AnimatorWithEvents : public engine::Component {
public:
    engine::ReactiveCommand<std::string> OnAnimationStart;    // the state, whenever one is played
    engine::ReactiveCommand<std::string> OnAnimationComplete; // the state, when its completion timer fires
    engine::ReactiveCommand<int> AnimationEventID;            // an event's key, when its timer fires

    // Set up by the scene before the object becomes active:
    engine::ObjectRef<engine::Animator> animator; // the animator driven; empty: the object's own one
    std::string AutoStartAnimation;               // played whenever the component is enabled; empty: none
    std::vector<AnimationData> StateMotionNames;  // the clip table: one entry per state played

    void Inject(engine::DiContainer& container) override;

    // Plays `state` unless the animator's current clip is that state's or `SetNotReplayCurrentAnimation` is
    // in force; a skipped call changes nothing. `onComplete` (may be empty) runs once when the state
    // completes. Layer -1 is the animator's default one; `normalizedTime` 0 is the clip's start, 1 its end.
    void Play(const std::string& state, std::function<void()> onComplete = {}, int layer = -1,
              float normalizedTime = engine::Animator::keepTime);
    // Plays `state` in any case, from its start (or the given time), also when it is the current state and
    // has run to its end; the earlier state's timers and action are dropped. The events before that time are
    // not raised.
    void Replay(const std::string& state, std::function<void()> onComplete = {}, int layer = -1,
                float normalizedTime = 0.0f);

    // While set, `Play` does nothing as long as the animator has a current clip; a completion clears it.
    void SetNotReplayCurrentAnimation() { notReplayCurrentAnimation = true; }
    void SetReplayCurrentAnimation() { notReplayCurrentAnimation = false; }
    void ClearFinAction() { finAction = nullptr; }

    // The state whose clip the animator plays now; "" (logged) when the clip is not in the clip table.
    std::string CurrentAnimationName() const;
    // The clips' own events may call this by name; the events reach listeners through the timers only.
    void SetAnimationEventID(int) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Animator& Driven() const;
    // Starts the state's timers for a play from `normalizedTime`: only the events still ahead are raised, each
    // at its distance from that time, and the completion at the clip's end.
    void ScheduleAnimationEvents(std::string state, float normalizedTime);
    engine::Tween Timer(float seconds, std::function<void()> action);
    void OnStateComplete();
    void ApplySpeed(); // the boost, or 0 while paused

    MData* data = nullptr; // source of the speed boost
    MGame* game = nullptr; // source of the pause
    std::function<void()> finAction;
    bool notReplayCurrentAnimation = false;
    std::unordered_map<std::string, std::string> clipToState; // clip name to state name
    engine::Tween completeTween;
    std::vector<engine::Tween> eventTweens;
};

} // namespace game
