#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cassert>

namespace engine {

class TweenSystem::Timer final : public TweenState {};

Tween TweenSystem::DelayedCall(float seconds, std::function<void()> action, bool unscaled) {
    auto timer = std::make_shared<Timer>();
    timer->duration = seconds;
    timer->unscaled = unscaled;
    timer->onCycle = std::move(action);
    return Add(std::move(timer));
}

Tween TweenSystem::Every(float seconds, std::function<void()> action, bool unscaled) {
    Tween tween = DelayedCall(seconds, std::move(action), unscaled);
    tween.SetLoops(-1);
    return tween;
}

Tween TweenSystem::Add(std::shared_ptr<TweenState> state) {
    assert(state->duration >= 0.0f && "a tween lasts seconds from now: pass 0 or more");
    Tween tween(state);
    tweens.push_back(std::move(state));
    return tween;
}

void TweenSystem::Kill(const void* target, bool complete) {
    if (target == nullptr)
        return;
    // Completions may add tweens, also of this target; those live on.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState* state = tweens[i].get();
        if (state->target == target)
            state->Kill(complete);
    }
}

void TweenSystem::KillAll(bool complete) {
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i)
        tweens[i]->Kill(complete);
}

void TweenSystem::Update(const Time& time) {
    assert(!updating &&
           "TweenSystem::Update runs once a frame, from the frame loop, never from a tween's action");
    updating = true;
    // Tweens started by actions during this pass wait for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState* state = tweens[i].get();
        if (state->link.Expired())
            state->Kill(false);
        else
            state->Advance(state->unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    auto active = [](const std::shared_ptr<TweenState>& state) { return state->IsActive(); };
    // Sorted out only from the first ended one: a frame where all go on allocates nothing.
    if (auto firstEnded = std::find_if_not(tweens.begin(), tweens.end(), active);
        firstEnded != tweens.end()) {
        auto ended = std::stable_partition(firstEnded, tweens.end(), active);
        // Ended tweens are released after the list is whole again: their actions' captures may reach back
        // here.
        std::vector<std::shared_ptr<TweenState>> released(std::make_move_iterator(ended),
                                                          std::make_move_iterator(tweens.end()));
        tweens.erase(ended, tweens.end());
    }
    updating = false;
}

} // namespace engine
