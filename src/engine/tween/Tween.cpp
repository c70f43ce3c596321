/*
 * Plays a tween through its delay, its cycles and its end, and lets callers reach it through weak
 * handles. Advance spends the delay first, then carries the remaining time through as many cycles
 * as it covers. Finish writes the end value and runs the actions, both for a tween that runs out
 * and for one killed with completion. Callbacks may kill the tween or destroy its linked owner, so
 * activity is checked again after them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

// Sums of frame deltas miss round durations by float rounding; this much short counts as reached.
constexpr double timeEpsilon = 1e-6; // seconds

} // namespace

void TweenState::Advance(double seconds) {
    if (finished)
        return;
    if (!begun) {
        delayPlayed += seconds;
        if (delayPlayed < delay - timeEpsilon)
            return;
        // Time beyond the delay counts towards the first cycle: with a delay of 0.5 and 0.4
        // already played, a step of 0.2 leaves 0.1.
        seconds = std::max(0.0, delayPlayed - delay);
        Start();
        // Begin may call the caller's getter, which can end the tween.
        if (!IsActive())
            return;
    }
    position += seconds;
    for (;;) {
        // A cycle of no length skips this branch, which also keeps the divisions below from
        // dividing by zero.
        if (duration > 0.0f && position < duration - timeEpsilon) {
            Apply(Evaluate(ease, static_cast<float>(Forward(cyclesDone) ? position / duration
                                                                        : 1.0 - position / duration)));
            if (IsActive() && onUpdate)
                onUpdate();
            return;
        }
        if (loops >= 0 && cyclesDone + 1 >= loops) {
            Finish(cyclesDone);
            return;
        }
        ++cyclesDone;
        // The overshoot moves into the next cycle, so a long frame can end several: 2.5 seconds at
        // a duration of 1 runs onCycle twice and stops at 0.5. The clamp covers a cycle that ended
        // just short of its duration.
        position = duration > 0.0f ? std::max(0.0, position - duration) : 0.0;
        if (onCycle)
            onCycle();
        if (!IsActive())
            return;
        // A cycle of no length ends once per frame, not endlessly.
        if (duration <= 0.0f)
            return;
    }
}

void TweenState::Kill(bool complete) {
    if (finished)
        return;
    if (!complete || link.Expired()) {
        finished = true;
        return;
    }
    // A tween killed during its delay still takes its start value, which Apply may need.
    if (!begun)
        Start();
    // The last cycle decides where a yoyo tween lands: with 4 loops its index is 3, a backward
    // one, so it ends at its start value. An endless tween ends with its current cycle.
    if (IsActive())
        Finish(loops > 0 ? loops - 1 : cyclesDone);
}

void TweenState::Start() {
    begun = true;
    Begin();
}

void TweenState::Finish(int lastCycle) {
    // Set before the value is written and the actions run, so a Kill from inside them returns at
    // once instead of finishing twice.
    finished = true;
    cyclesDone = lastCycle;
    position = duration;
    Apply(Forward(lastCycle) ? 1.0f : 0.0f);
    // Each action may destroy what the tween is linked to; the rest then stay silent.
    for (auto* action : {&onUpdate, &onCycle, &onComplete}) {
        if (link.Expired())
            return;
        if (*action)
            (*action)();
    }
}

template <typename Change> Tween& Tween::Set(Change change) {
    if (auto live = state.lock(); live && live->IsActive())
        change(*live);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Set([&](TweenState& s) { s.ease = ease; });
}

Tween& Tween::SetDelay(float seconds) {
    assert(seconds >= 0.0f && "a tween's delay is seconds from now: pass 0 or more");
    return Set([&](TweenState& s) { s.delay = seconds; });
}

Tween& Tween::SetUpdate(bool unscaled) {
    return Set([&](TweenState& s) { s.unscaled = unscaled; });
}

Tween& Tween::SetTarget(const void* target) {
    return Set([&](TweenState& s) { s.target = target; });
}

Tween& Tween::SetLink(std::weak_ptr<const void> owner) {
    return Set([&](TweenState& s) { s.link = Link(std::move(owner)); });
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    return Set([&](TweenState& s) { s.onUpdate = std::move(action); });
}

Tween& Tween::OnComplete(std::function<void()> action) {
    return Set([&](TweenState& s) { s.onComplete = std::move(action); });
}

Tween& Tween::SetLoops(int count, LoopType type) {
    assert((count == -1 || count >= 1) && "a loop count is -1 (without end) or at least 1");
    return Set([&](TweenState& s) {
        s.loops = count;
        s.loopType = type;
    });
}

void Tween::Kill(bool complete) {
    // The locked pointer keeps the state alive while its own actions run.
    if (auto live = state.lock())
        live->Kill(complete);
}

bool Tween::IsActive() const {
    auto live = state.lock();
    return live && live->IsActive();
}

bool Tween::IsPlaying() const {
    auto live = state.lock();
    return live && live->IsPlaying();
}

float Tween::Elapsed() const {
    auto live = state.lock();
    return live && live->IsActive() ? static_cast<float>(live->Elapsed()) : 0.0f;
}

} // namespace engine
