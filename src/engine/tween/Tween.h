#pragma once

#include "engine/core/Link.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine {

// How a looping tween starts its next cycle: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// One running tween or timer, owned by the `TweenSystem` and reached by callers through `Tween` handles.
// A timer is a tween without a value: its cycle action runs at the end of every cycle.
class TweenState {
public:
    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    float duration = 0.0f; // seconds of one cycle
    float delay = 0.0f;    // seconds before the first cycle starts, once
    Ease ease = Ease::Linear;
    bool unscaled = false; // runs on unscaled time
    const void* target = nullptr;
    Link link;
    int loops = 1; // cycles to play; -1 without end
    LoopType loopType = LoopType::Restart;
    std::function<void()> onUpdate;   // after every new value
    std::function<void()> onCycle;    // at the end of every cycle
    std::function<void()> onComplete; // once, at the end of the last cycle

    // Plays `seconds` more of the tween (its delay first).
    void Advance(double seconds);
    // Ends the tween; with `complete` it first jumps to its end value and runs the completion.
    void Kill(bool complete);

    bool IsActive() const { return !finished && !link.Expired(); }
    bool IsPlaying() const { return IsActive() && begun; }
    // seconds played after the delay, every cycle counted
    double Elapsed() const { return cyclesDone * static_cast<double>(duration) + position; }

protected:
    TweenState() = default;
    // Takes the start value; runs once, when the delay has passed.
    virtual void Begin() {}
    // Writes the value for an eased progress.
    virtual void Apply(float eased) { (void)eased; }

private:
    bool Forward(int cycle) const { return loopType == LoopType::Restart || cycle % 2 == 0; }
    void Start();
    void Finish(int lastCycle);

    double delayPlayed = 0.0; // seconds
    double position = 0.0;    // seconds into the current cycle
    int cyclesDone = 0;
    bool begun = false;
    bool finished = false;
};

// A caller's handle to a tween or timer. Setters return the handle for chaining; once the tween has finished
// or been killed the handle is inert: setters and kills do nothing and `IsActive` is false.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetUpdate(bool unscaled);      // true: unscaled time; scaled time by default
    Tween& SetTarget(const void* target); // `TweenSystem::Kill(target)` stops every tween of a target
    Tween& SetLink(std::weak_ptr<const void> owner); // dropped silently, with no completion, once it has gone
    Tween& OnUpdate(std::function<void()> action);
    Tween& OnComplete(std::function<void()> action);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart); // count -1 loops without end

    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsActive() const;
    bool IsPlaying() const; // active and past its delay
    float Elapsed() const;  // seconds played after the delay, every cycle counted

private:
    template <typename Change> Tween& Set(Change change);

    std::weak_ptr<TweenState> state;
};

} // namespace engine
