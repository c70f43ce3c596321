#include "game/animator/GameAnimations.h"

#include "engine/anim/Animator.h"
#include "game/animator/AnimatorWithEvents.h"

#include <string>
#include <utility>

namespace game {

namespace {

AnimationState State(std::string name, float seconds, std::vector<AnimationEventClone> events,
                     std::vector<engine::AnimationTrack> tracks) {
    AnimationState state;
    state.data = AnimationData{name, name, std::move(events), seconds};
    state.clip = engine::AnimationClip{std::move(name), seconds, false, std::move(tracks)};
    return state;
}

// The object's scale from 1 up to `peak` at the middle of `seconds` and back.
engine::AnimationTrack Pulse(float peak, float seconds) {
    return engine::AnimationTrack::LocalScale("", {{0.0f, engine::Vector3::One()},
                                                   {seconds * 0.5f, {peak, peak, 1.0f}},
                                                   {seconds, engine::Vector3::One()}});
}

// The object's alpha from one value to another over `seconds`, white.
engine::AnimationTrack Fade(float fromAlpha, float toAlpha, float seconds) {
    return engine::AnimationTrack::Tint("", {{0.0f, engine::Color::White().WithAlpha(fromAlpha)},
                                             {seconds, engine::Color::White().WithAlpha(toAlpha)}});
}

// The object at its own size.
engine::AnimationTrack Rest() {
    return engine::AnimationTrack::LocalScale("", {{0.0f, engine::Vector3::One()}});
}

} // namespace

void AnimationSet::AddTo(engine::Animator& animator) const {
    for (const AnimationState& state : states)
        animator.AddState(state.data.value, state.clip);
}

void AnimationSet::AddTo(engine::Animator& animator, AnimatorWithEvents& player) const {
    AddTo(animator);
    player.StateMotionNames = ClipTable();
}

std::vector<AnimationData> AnimationSet::ClipTable() const {
    std::vector<AnimationData> table;
    for (const AnimationState& state : states)
        table.push_back(state.data);
    return table;
}

AnimationSet GameAnimations::MergeEffect(int frames) {
    constexpr float seconds = 0.5f;
    std::vector<engine::AnimationTrack> tracks{Fade(1.0f, 0.0f, seconds)};
    if (frames > 1) {
        std::vector<std::pair<float, int>> keys;
        for (int i = 0; i < frames; ++i)
            keys.emplace_back(seconds * static_cast<float>(i) / static_cast<float>(frames), i);
        tracks.push_back(engine::AnimationTrack::SpriteFrame("", keys));
    }
    return {{State("merge", seconds, {}, std::move(tracks))}};
}

AnimationSet GameAnimations::Safe() {
    constexpr float closed = 0.5f;
    constexpr float boom = 0.6f;
    return {{State("Start", closed, {}, {Rest()}), State("safe_boom", boom, {}, {Pulse(1.25f, boom)})}};
}

AnimationSet GameAnimations::Intro() {
    constexpr float seconds = 8.0f;
    std::vector<AnimationEventClone> skips;
    for (int i = 0; i < 3; ++i)
        skips.emplace_back(i, "skip" + std::to_string(i), introSkipPoints[i] * seconds);
    return {{State("intro", seconds, std::move(skips), {Fade(0.0f, 1.0f, 1.0f)})}};
}

AnimationSet GameAnimations::BonusIcon() {
    constexpr float seconds = 0.4f;
    return {{State("bonus_active", seconds, {}, {Pulse(1.3f, seconds)})}};
}

} // namespace game
