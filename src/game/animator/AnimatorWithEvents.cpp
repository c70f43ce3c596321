/*
 * Plays animator states by name and runs timers beside them for the clip events and the
 * completion. Play filters out needless restarts and hands over to Replay, which stores the
 * action, starts the animator and then schedules the timers. The completion timer raises
 * OnAnimationComplete, and the component's own subscription to it runs the stored action. Speed is
 * handled apart from this, recomputed from boost and pause whenever either changes.
 */
#include "game/animator/AnimatorWithEvents.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/reactive/ObjectLifetime.h"
#include "game/managers/MData.h"
#include "game/managers/MGame.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace game {

namespace {

// The completion fires just after the clip's last frame.
constexpr float completionMargin = 0.001f; // seconds

} // namespace

void AnimatorWithEvents::Inject(engine::DiContainer& container) {
    data = &container.Resolve<MData>();
    game = &container.Resolve<MGame>();
}

void AnimatorWithEvents::Awake() {
    if (!animator.Get())
        animator = gameObject().GetComponent<engine::Animator>();
    engine::Animator& driven = Driven();
    // Each clip name leads back to its state here, because the animator reports clips while
    // callers think in states; Play and CurrentAnimationName both rely on this map.
    driven.keepAnimatorStateOnDisable = true;
    for (const AnimationData& clip : StateMotionNames)
        if (!clipToState.emplace(clip.key, clip.value).second)
            engine::Log::Error(
                "[AnimatorWithEvents]: \"{}\" lists the clip \"{}\" twice; the first entry counts",
                gameObject().Name(), clip.key);
    // The timer itself only executes the command; this subscription is what lifts the replay lock
    // and runs the action.
    OnAnimationComplete.Subscribe([this](const std::string&) { OnStateComplete(); });
}

void AnimatorWithEvents::OnEnable() {
    assert(data && game &&
           "AnimatorWithEvents: inject the object (InjectGameObject) before it becomes active");
    // This goes through Play, so nothing restarts if the animator still has that state's clip as
    // its current one.
    if (!AutoStartAnimation.empty())
        Play(AutoStartAnimation);
    // OnDisable left the speed at 0, so it has to be set again at every enabling.
    ApplySpeed();
}

void AnimatorWithEvents::Start() {
    // Subscribed here and not in OnEnable, which runs at every enabling and would add another pair
    // of subscriptions each time.
    engine::AddTo(data->SpeedBoost.Subscribe([this](float) { ApplySpeed(); }), gameObject());
    engine::AddTo(game->Pause.Subscribe([this](bool) { ApplySpeed(); }), gameObject());
}

void AnimatorWithEvents::OnDisable() {
    if (engine::Animator* driven = animator.Get())
        driven->speed = 0.0f;
}

void AnimatorWithEvents::ApplySpeed() {
    // Pause wins over the boost: with a boost of 2 the speed is 0 while paused and 2 again
    // afterwards.
    Driven().speed = game->Pause.Value() ? 0.0f : data->SpeedBoost.Value();
}

engine::Animator& AnimatorWithEvents::Driven() const {
    engine::Animator* driven = animator.Get();
    assert(driven &&
           "AnimatorWithEvents: add an engine::Animator to the object (before this component) or set "
           "`animator`");
    return *driven;
}

void AnimatorWithEvents::Play(const std::string& state, std::function<void()> onComplete, int layer,
                              float normalizedTime) {
    if (auto current = Driven().CurrentClipInfo(0)) {
        // A clip missing from the table counts as not playing, so the state is played unless the
        // lock is set. Without a current clip this block is skipped and the lock has no effect.
        auto found = clipToState.find(current->clipName);
        bool playing = found != clipToState.end() && found->second == state;
        if (playing || notReplayCurrentAnimation)
            return;
    }
    Replay(state, std::move(onComplete), layer, normalizedTime);
}

void AnimatorWithEvents::Replay(const std::string& state, std::function<void()> onComplete, int layer,
                                float normalizedTime) {
    std::string played = state; // the caller's string may change under the handlers below
    // Overwriting drops the interrupted state's action without running it; an empty one simply
    // clears it.
    finAction = std::move(onComplete);
    // Keeping the time would go on from where a finished run of the same state stopped.
    if (normalizedTime == engine::Animator::keepTime)
        normalizedTime = 0.0f;
    Driven().Play(played, layer, normalizedTime);
    ScheduleAnimationEvents(std::move(played), normalizedTime);
}

void AnimatorWithEvents::ScheduleAnimationEvents(std::string state, float normalizedTime) {
    OnAnimationStart.Execute(state);
    auto entry = std::find_if(StateMotionNames.begin(), StateMotionNames.end(),
                              [&state](const AnimationData& clip) { return clip.value == state; });
    if (entry == StateMotionNames.end()) {
        engine::Log::Error(
            "[AnimatorWithEvents]: \"{}\" has no clip for the state \"{}\"; no events are raised",
            gameObject().Name(), state);
        return;
    }
    // An interrupted state's completion would otherwise still fire and run the action that now
    // belongs to the new state.
    completeTween.Kill();
    for (engine::Tween& timer : eventTweens)
        timer.Kill();
    eventTweens.clear();

    const float boost = data->SpeedBoost.Value();
    // Playing a 2 s clip from 0.5 gives a start of 1 s: an event at 0.5 s is skipped, and one at
    // 1.5 s has 0.5 s of clip time left. An event exactly at the start is still raised.
    const float start = std::clamp(normalizedTime, 0.0f, 1.0f) * entry->animationDuration;
    for (const AnimationEventClone& event : entry->events)
        if (event.time >= start)
            eventTweens.push_back(
                Timer((event.time - start) / boost, [this, key = event.key] { AnimationEventID.Execute(key); }));
    // The state is captured by value because the timer fires after this call has returned.
    completeTween = Timer(entry->animationDuration - start + completionMargin,
                          [this, state] { OnAnimationComplete.Execute(state); });
}

engine::Tween AnimatorWithEvents::Timer(float seconds, std::function<void()> action) {
    // The actions capture `this`, so each timer is linked to the object's lifetime.
    return engine().Tweens().DelayedCall(seconds, std::move(action), true).SetLink(gameObject().Lifetime());
}

void AnimatorWithEvents::OnStateComplete() {
    // Taken out first, so that an action that plays the next state keeps that state's action.
    std::function<void()> action = std::exchange(finAction, nullptr);
    // Cleared before the action runs, so that a Play inside it is not refused, and a lock the
    // action sets stays in force.
    notReplayCurrentAnimation = false;
    if (action)
        action();
}

std::string AnimatorWithEvents::CurrentAnimationName() const {
    auto current = Driven().CurrentClipInfo(0);
    if (!current) {
        engine::Log::Error("[AnimatorWithEvents]: \"{}\" plays no clip yet", gameObject().Name());
        return {};
    }
    auto found = clipToState.find(current->clipName);
    if (found == clipToState.end()) {
        engine::Log::Error("[AnimatorWithEvents]: \"{}\" plays the clip \"{}\", which its clip table lacks",
                           gameObject().Name(), current->clipName);
        return {};
    }
    return found->second;
}

} // namespace game
