#pragma once

#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// Values a tween can move: float, Vector2, Vector3 and Color.
template <typename T>
concept Tweenable =
    std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Color>;

// Tweens of values and delayed calls, advanced once a frame by the frame loop on scaled or unscaled time.
// Work may start, kill and complete tweens from inside any tween's actions.
class TweenSystem {
public:
    static constexpr Ease defaultEase = Ease::OutQuad;

    TweenSystem() = default;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Moves a value from what `getter` gives when the tween starts (after any delay) to `end` over `seconds`,
    // writing each step through `setter`; eased with `defaultEase` on scaled time unless set otherwise.
    template <typename Getter, typename Setter>
    Tween To(Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter&>> end, float seconds);

    // Runs `action` once after `seconds`.
    Tween DelayedCall(float seconds, std::function<void()> action, bool unscaled = false);
    // Runs `action` every `seconds`, without end, until the handle or its link ends it.
    Tween Every(float seconds, std::function<void()> action, bool unscaled = false);

    // Kills every tween of `target`; with `complete` each first jumps to its end and runs its completion.
    void Kill(const void* target, bool complete = false);
    void KillAll(bool complete = false);

    // Advances every tween by this frame's scaled or unscaled delta.
    void Update(const Time& time);

private:
    template <Tweenable T> class ValueTween;
    class Timer;

    Tween Add(std::shared_ptr<TweenState> state);

    std::vector<std::shared_ptr<TweenState>> tweens;
    bool updating = false;
};

template <Tweenable T> class TweenSystem::ValueTween final : public TweenState {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter(std::move(getter)), setter(std::move(setter)), to(end) {}

private:
    void Begin() override { from = getter(); }
    void Apply(float eased) override {
        if constexpr (std::same_as<T, float>)
            setter(from + (to - from) * eased);
        else
            setter(T::Lerp(from, to, eased));
    }

    std::function<T()> getter;
    std::function<void(T)> setter;
    T from{};
    T to;
};

template <typename Getter, typename Setter>
Tween TweenSystem::To(Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter&>> end,
                      float seconds) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    static_assert(Tweenable<T>,
                  "a tween moves a float, Vector2, Vector3 or Color: make the getter return one");
    auto state = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end);
    state->duration = seconds;
    state->ease = defaultEase;
    return Add(std::move(state));
}

} // namespace engine
