/*
 * Keeps one current state and its running time, and writes that state's clip onto the objects
 * below the animator. Play and Update both choose the state through Enter and then pose through
 * Apply, which samples each track and hands the numbers to the transform, the colour or frame
 * component, or the active flag. States are referred to by their index in `states`, with -1 for
 * none. Targets are looked up lazily and cached, so objects may be created after the states are
 * added. A missing target costs one warning, and the other tracks still play.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationTargets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

// Seconds into the clip for a time in the state: wrapped for a loop, held at the ends otherwise.
float ClipSeconds(const AnimationClip& clip, float stateSeconds) {
    // Dividing by a zero length would make fmod return NaN.
    if (clip.length <= 0.0f)
        return 0.0f;
    if (!clip.loop)
        return std::clamp(stateSeconds, 0.0f, clip.length);
    float wrapped = std::fmod(stateSeconds, clip.length);
    // fmod keeps the sign of the time, which is negative when playing backwards: with a length of
    // 2 s, -0.5 s becomes 1.5 s.
    return wrapped < 0.0f ? wrapped + clip.length : wrapped;
}

} // namespace

void Animator::AddState(std::string stateName, AnimationClip clip) {
    // Names must be unique because FindState returns the first match, which would hide a later
    // state of the same name.
    assert(FindState(stateName) < 0 && "Animator::AddState: each state needs its own name");
    states.push_back({std::move(stateName), std::move(clip)});
    if (defaultState < 0)
        defaultState = 0;
}

void Animator::SetDefaultState(const std::string& stateName) {
    int state = FindState(stateName);
    assert(state >= 0 && "Animator::SetDefaultState: add the state with AddState first");
    defaultState = state;
}

bool Animator::HasState(const std::string& stateName) const {
    return FindState(stateName) >= 0;
}

int Animator::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName)
            return static_cast<int>(i);
    return -1;
}

void Animator::Play(const std::string& stateName, [[maybe_unused]] int layer, float normalizedTime) {
    assert((layer == -1 || layer == 0) && "Animator has a single layer: pass 0, or -1 for the default layer");
    int state = FindState(stateName);
    if (state < 0) {
        Log::Warning("[Animator]: \"{}\" has no state \"{}\" to play", gameObject().Name(), stateName);
        return;
    }
    float seconds = 0.0f;
    // Negative infinity is keepTime. After a disable that forgot the state, `current` is -1, so
    // even the same state starts at 0 again. Other negative times also give 0; 0.25 of a 2 s clip
    // gives 0.5 s.
    if (std::isinf(normalizedTime) && normalizedTime < 0.0f)
        seconds = state == current ? stateTime : 0.0f;
    else if (normalizedTime > 0.0f)
        seconds = normalizedTime * states[static_cast<size_t>(state)].clip.length;
    Enter(state, seconds);
    if (IsActiveAndEnabled())
        Apply();
}

std::optional<AnimatorClipInfo> Animator::CurrentClipInfo([[maybe_unused]] int layer) const {
    assert((layer == -1 || layer == 0) && "Animator has a single layer: pass 0, or -1 for the default layer");
    if (current < 0)
        return std::nullopt;
    const State& state = states[static_cast<size_t>(current)];
    float length = state.clip.length;
    // The time is not wrapped or clamped here: 3 s into a 2 s clip reads 1.5. A clip without
    // length reads as finished.
    return AnimatorClipInfo{state.name, state.clip.name, length, length > 0.0f ? stateTime / length : 1.0f,
                            state.clip.loop};
}

void Animator::Enter(int state, float seconds) {
    // One flag per track, as ApplyTrack indexes them. Replaying the current state keeps the flags,
    // so its warnings are not logged again.
    if (state != current)
        reported.assign(states[static_cast<size_t>(state)].clip.tracks.size(), false);
    current = state;
    stateTime = seconds;
}

void Animator::OnEnable() {
    // There is a state here if it was kept through the disable or if Play was called while
    // disabled. Otherwise the next Update enters the default one.
    if (current >= 0)
        Apply();
}

void Animator::OnDisable() {
    if (!keepAnimatorStateOnDisable)
        current = -1;
}

void Animator::Update() {
    if (current < 0) {
        if (defaultState < 0)
            return;
        // The clock is not added in this frame, so the state's first pose is the one at 0 s.
        Enter(defaultState, 0.0f);
    } else {
        const Time& clock = engine().time();
        float delta =
            updateMode == AnimatorUpdateMode::UnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
        stateTime += delta * speed;
        // Played backwards, a clip that does not loop stops at its start instead of piling up
        // negative time, so it moves at once when the speed turns positive. The upper end stays
        // open for CurrentClipInfo.
        if (!states[static_cast<size_t>(current)].clip.loop)
            stateTime = std::max(stateTime, 0.0f);
    }
    Apply();
}

void Animator::Apply() {
    // Tracks may switch objects off, this one included, which can clear `current`: hold on to the state.
    const State& state = states[static_cast<size_t>(current)];
    float seconds = ClipSeconds(state.clip, stateTime);
    for (size_t i = 0; i < state.clip.tracks.size(); ++i)
        ApplyTrack(state, i, seconds);
}

const std::vector<Animator::Target>& Animator::Targets(const State& state) {
    const std::uint64_t version = gameObject().world().HierarchyVersion();
    // The subtraction gives the index only if `state` is an element of `states`, not a copy.
    const auto index = static_cast<size_t>(&state - states.data());
    if (targetsFound && targetsState == index && targetsVersion == version)
        return targets;
    targets.clear();
    for (const AnimationTrack& track : state.clip.tracks) {
        GameObject* object = track.path.empty() ? &gameObject() : gameObject().FindChild(track.path);
        // Missing objects get an entry too, so that targets[i] always belongs to tracks[i].
        targets.push_back({object, object ? object->GetComponent<ColorTarget>() : nullptr,
                           object ? object->GetComponent<SpriteFrameTarget>() : nullptr});
    }
    targetsState = index;
    targetsVersion = version;
    targetsFound = true;
    return targets;
}

void Animator::ApplyTrack(const State& state, size_t trackIndex, float seconds) {
    const AnimationTrack& track = state.clip.tracks[trackIndex];
    // Copied rather than referenced, so it stays valid if posing the object leads to `targets`
    // being filled again.
    const Target found = Targets(state)[trackIndex];
    GameObject* target = found.object;
    // Apply runs every frame; the flag limits a lasting problem to one message per track.
    auto report = [&](const char* problem) {
        if (reported[trackIndex])
            return;
        reported[trackIndex] = true;
        Log::Warning("[Animator]: state \"{}\" of \"{}\" animates \"{}\", {}", state.name,
                     gameObject().Name(), track.path, problem);
    };
    if (!target) {
        report("which does not exist");
        return;
    }
    std::array<float, 4> v = track.Sample(seconds);
    Transform& transform = target->transform();
    switch (track.property) {
    case AnimatedProperty::LocalScale:
        transform.SetLocalScale({v[0], v[1], v[2]});
        break;
    case AnimatedProperty::LocalPosition:
        transform.SetLocalPosition({v[0], v[1], v[2]});
        break;
    case AnimatedProperty::LocalRotationZ:
        transform.SetLocalRotation(Quaternion::AboutZ(v[0]));
        break;
    case AnimatedProperty::Color:
        if (found.color)
            found.color->SetAnimatedColor({v[0], v[1], v[2], v[3]});
        else
            report("which has no colour to animate");
        break;
    case AnimatedProperty::SpriteFrame:
        // The frame index travels as a float, so it is rounded to the nearest whole number, not
        // cut off.
        if (found.frames)
            found.frames->SetAnimatedFrame(static_cast<int>(std::lround(v[0])));
        else
            report("which has no sprite frames to animate");
        break;
    case AnimatedProperty::Active:
        target->SetActive(v[0] > 0.5f);
        break;
    }
}

} // namespace engine
