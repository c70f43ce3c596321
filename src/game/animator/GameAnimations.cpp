/*
 * Builds the game's animations in code, as sets of named states made of keyed tracks. Each state
 * carries two matching halves: the clip the animator plays and the table entry from which
 * AnimatorWithEvents takes its timers. AddTo hands the clips to an animator and, when a player is
 * given, the table to that player. Key times are seconds from the clip's start.
 */
#include "game/animator/GameAnimations.h"

#include "engine/anim/Animator.h"
#include "game/animator/AnimatorWithEvents.h"

#include <string>
#include <utility>

namespace game {

namespace {

// Builds both halves from one name and one length, so the timers and the clip cannot drift apart.
// State and clip share the name, so the player's clip-to-state map leads from a name to itself.
AnimationState State(std::string name, float seconds, std::vector<AnimationEventClone> events,
                     std::vector<engine::AnimationTrack> tracks) {
    AnimationState state;
    // The name is copied here and moved only in the next statement; the other way round the table
    // entry would lose it.
    state.data = AnimationData{name, name, std::move(events), seconds};
    state.clip = engine::AnimationClip{std::move(name), seconds, false, std::move(tracks)};
    return state;
}

// The object's scale from 1 up to `peak` at the middle of `seconds` and back.
engine::AnimationTrack Pulse(float peak, float seconds) {
    // A peak of 1.3 over 0.4 s gives 1 at 0 s, 1.3 at 0.2 s and 1 again at 0.4 s; z stays 1.
    return engine::AnimationTrack::LocalScale("", {{0.0f, engine::Vector3::One()},
                                                   {seconds * 0.5f, {peak, peak, 1.0f}},
                                                   {seconds, engine::Vector3::One()}});
}

// The object's alpha from one value to another over `seconds`, white.
engine::AnimationTrack Fade(float fromAlpha, float toAlpha, float seconds) {
    return engine::AnimationTrack::Tint("", {{0.0f, engine::Color::White().WithAlpha(fromAlpha)},
                                             {seconds, engine::Color::White().WithAlpha(toAlpha)}});
}

} // namespace

void AnimationSet::AddTo(engine::Animator& animator) const {
    for (const AnimationState& state : states)
        animator.AddState(state.data.value, state.clip);
}

void AnimationSet::AddTo(engine::Animator& animator, AnimatorWithEvents& player) const {
    AddTo(animator);
    // Replaces the player's whole table. It must happen before the player's Awake, which builds
    // its clip-to-state map from the table once.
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
    // With one frame or none there is nothing to step through, and the effect is the fade alone.
    if (frames > 1) {
        std::vector<std::pair<float, int>> keys;
        // Each frame gets an equal share of the clip: four frames start at 0, 0.125, 0.25 and
        // 0.375 s, which leaves the last one 0.125 s before the end.
        for (int i = 0; i < frames; ++i)
            keys.emplace_back(seconds * static_cast<float>(i) / static_cast<float>(frames), i);
        tracks.push_back(engine::AnimationTrack::SpriteFrame("", keys));
    }
    return {{State("merge", seconds, {}, std::move(tracks))}};
}

AnimationSet GameAnimations::Safe() {
    using Parts = SafeParts;
    using engine::AnimationTrack;
    using engine::Vector3;
    auto scale = [](float s) { return Vector3{s, s, 1.0f}; };
    // Passing the same value twice pins the part's flag for the whole clip, as the closed state
    // does for its parts.
    auto shown = [](const char* part, bool from, float at, bool to) {
        return AnimationTrack::Active(part, {{0.0f, from}, {at, to}});
    };

    constexpr float closed = 0.35f;
    // Puts back the body's pose and the visibility of the parts that "safe_boom" changes. The
    // scales and the tint of the hidden parts need no reset, since that state keys them from the
    // moment they appear.
    std::vector<AnimationTrack> start{
        AnimationTrack::LocalScale(Parts::body,
                                   {{0.0f, scale(0.8f)}, {0.2f, scale(1.06f)}, {closed, scale(1.0f)}}),
        AnimationTrack::LocalRotationZ(Parts::body, {{0.0f, 0.0f}}),
        shown(Parts::door, true, closed, true),
        shown(Parts::openDoor, false, closed, false),
        shown(Parts::openDoorShade, false, closed, false),
        shown(Parts::burst, false, closed, false),
        shown(Parts::reward, false, closed, false),
    };

    // The last key is at 0.7 s, so the opened safe rests for 0.1 s before the state completes.
    constexpr float boom = 0.8f;
    // The closed door vanishes and the open door, burst and reward appear at this one time. It has
    // to stay between 0.2 and 0.35, the neighbouring keys of the body's tracks, to keep their
    // times rising.
    constexpr float burst = 0.25f; // seconds in: the door gives
    std::vector<AnimationTrack> open{
        AnimationTrack::LocalRotationZ(
            Parts::body,
            {{0.0f, 0.0f}, {0.05f, -6.0f}, {0.1f, 6.0f}, {0.15f, -4.0f}, {0.2f, 3.0f}, {burst, 0.0f}}),
        AnimationTrack::LocalScale(
            Parts::body,
            {{0.0f, scale(1.0f)}, {burst, scale(1.08f)}, {0.35f, scale(0.96f)}, {0.5f, scale(1.0f)}}),
        shown(Parts::door, true, burst, false),
        AnimationTrack::Active(Parts::burst, {{0.0f, false}, {burst, true}, {0.7f, false}}),
        AnimationTrack::LocalScale(Parts::burst, {{burst, scale(0.3f)}, {0.7f, scale(1.6f)}}),
        AnimationTrack::Tint(
            Parts::burst, {{burst, engine::Color::White()}, {0.7f, engine::Color::White().WithAlpha(0.0f)}}),
        shown(Parts::reward, false, burst, true),
        AnimationTrack::LocalScale(Parts::reward,
                                   {{burst, scale(0.2f)}, {0.45f, scale(1.25f)}, {0.6f, scale(1.0f)}}),
    };
    // The open door and its shade swing out together.
    for (const char* door : {Parts::openDoor, Parts::openDoorShade}) {
        open.push_back(shown(door, false, burst, true));
        // Only x is keyed away from 1, so the door widens sideways from 0.15 past its full width
        // to 1.1 and settles at 1.
        open.push_back(AnimationTrack::LocalScale(
            door, {{burst, {0.15f, 1.0f, 1.0f}}, {0.4f, {1.1f, 1.0f, 1.0f}}, {0.5f, scale(1.0f)}}));
    }
    // Neither state has events, so a player raises just the start and the completion for them.
    return {{State("Start", closed, {}, std::move(start)), State("safe_boom", boom, {}, std::move(open))}};
}

AnimationSet GameAnimations::Intro() {
    using engine::AnimationTrack;
    using engine::Vector3;
    // The keys below are fixed times up to 4.3 s; only the shine's turn and the skip points follow
    // this length, so a shorter intro would cut into the tag line's fade.
    constexpr float seconds = introSeconds;
    const Vector3 hidden{0.0f, 0.0f, 1.0f};
    const Vector3 one = Vector3::One();
    auto scale = [](float s) { return Vector3{s, s, 1.0f}; };
    // The coins reach these places at 1.4 s and 1.75 s. Their repeated keys at 2.0 s hold them
    // there; without those they would start drifting to the merge point on landing.
    const Vector3 leftRest{-110.0f, -330.0f, 0.0f};
    const Vector3 rightRest{110.0f, -330.0f, 0.0f};
    // Both coins arrive here at 2.35 s and are switched off at 2.4 s, just as the merged coin
    // starts to grow. The flash, growing from 2.3 s and opaque until 2.5 s, accompanies the swap.
    const Vector3 merged{0.0f, -300.0f, 0.0f};

    // Two equal keys at the start of a track make a part wait: the box stays at zero scale until
    // 0.25 s, the title until 3.0 s.
    std::vector<AnimationTrack> tracks{
        // The box drops in and settles.
        AnimationTrack::LocalScale(IntroParts::box,
                                   {{0.0f, hidden}, {0.25f, hidden}, {0.6f, scale(1.12f)}, {0.8f, one}}),
        // Two coins fall into it, one after the other.
        AnimationTrack::LocalPosition(IntroParts::leftCoin, {{0.0f, {-110.0f, 1100.0f, 0.0f}},
                                                             {0.9f, {-110.0f, 1100.0f, 0.0f}},
                                                             {1.4f, leftRest},
                                                             {2.0f, leftRest},
                                                             {2.35f, merged}}),
        AnimationTrack::LocalPosition(IntroParts::rightCoin, {{0.0f, {110.0f, 1100.0f, 0.0f}},
                                                              {1.25f, {110.0f, 1100.0f, 0.0f}},
                                                              {1.75f, rightRest},
                                                              {2.0f, rightRest},
                                                              {2.35f, merged}}),
        AnimationTrack::Active(IntroParts::leftCoin, {{0.0f, true}, {2.4f, false}}),
        AnimationTrack::Active(IntroParts::rightCoin, {{0.0f, true}, {2.4f, false}}),
        // They merge with a flash into the next nominal.
        AnimationTrack::LocalScale(
            IntroParts::flash, {{0.0f, hidden}, {2.3f, hidden}, {2.5f, scale(1.4f)}, {2.9f, scale(2.0f)}}),
        AnimationTrack::Tint(IntroParts::flash, {{0.0f, engine::Color::White()},
                                                 {2.5f, engine::Color::White()},
                                                 {2.9f, engine::Color::White().WithAlpha(0.0f)}}),
        AnimationTrack::LocalScale(IntroParts::mergedCoin,
                                   {{0.0f, hidden}, {2.4f, hidden}, {2.65f, scale(1.3f)}, {2.9f, one}}),
        // The title springs up over a turning shine, and the tag line fades in under it.
        AnimationTrack::LocalScale(IntroParts::title,
                                   {{0.0f, hidden}, {3.0f, hidden}, {3.35f, scale(1.15f)}, {3.55f, one}}),
        AnimationTrack::LocalScale(IntroParts::shine, {{0.0f, hidden}, {3.0f, hidden}, {3.4f, one}}),
        AnimationTrack::LocalRotationZ(IntroParts::shine, {{3.0f, 0.0f}, {seconds, 90.0f}}),
        AnimationTrack::Tint(IntroParts::tagline, {{0.0f, engine::Color::White().WithAlpha(0.0f)},
                                                   {3.7f, engine::Color::White().WithAlpha(0.0f)},
                                                   {4.3f, engine::Color::White()}}),
    };
    std::vector<AnimationEventClone> skips;
    // The keys 0, 1 and 2 are the ids the player raises. A skip point is a fraction of the clip,
    // so 0.5 would fall at half its length; `introSkipPoints` must hold at least three.
    for (int i = 0; i < 3; ++i)
        skips.emplace_back(i, "skip" + std::to_string(i), introSkipPoints[i] * seconds);
    return {{State("intro", seconds, std::move(skips), std::move(tracks))}};
}

AnimationSet GameAnimations::BonusIcon() {
    constexpr float seconds = 0.4f;
    // The icon peaks at 1.3 times its size after 0.2 s and ends at scale 1, so replaying it starts
    // without a jump.
    return {{State("bonus_active", seconds, {}, {Pulse(1.3f, seconds)})}};
}

} // namespace game
