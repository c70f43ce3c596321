#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ColorTarget;
class SpriteFrameTarget;

// Which clock moves an animator.
enum class AnimatorUpdateMode {
    Normal,       // scaled time: stops while the game's time is paused
    UnscaledTime, // real time
};

// What an animator plays now.
struct AnimatorClipInfo {
    std::string stateName;
    std::string clipName;
    float length = 0.0f;         // seconds
    float normalizedTime = 0.0f; // time in the state over the clip's length; passes 1 (a loop counts on)
    bool loop = false;
};

// Plays named states, one at a time, each a clip whose tracks pose this object and its children every
// frame. An enabled animator without a state enters its default state (the first one added) at its next
// update. It has a single layer, 0.
class Animator : public Component {
public:
    // Play's default time: a state that is already current goes on from where it is, another starts at 0.
    static constexpr float keepTime = -std::numeric_limits<float>::infinity();

    float speed = 1.0f; // multiplies the clock; 0 holds the pose, negative plays backwards
    // Keep the current state and its time while disabled; otherwise a disabled animator forgets its state.
    bool keepAnimatorStateOnDisable = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Adds a state that plays `clip`. The first state added is the default one.
    void AddState(std::string stateName, AnimationClip clip);
    void SetDefaultState(const std::string& stateName);
    bool HasState(const std::string& stateName) const;

    // Makes `stateName` current on `layer` (-1 for the default layer, or 0) at `normalizedTime` (0 its start,
    // 1 its end) and poses the objects at once. An unknown state is logged and changes nothing. While
    // disabled, the state is taken on and shown when the animator is enabled.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = keepTime);

    // The state and clip that `layer` plays, or nothing before the first state.
    std::optional<AnimatorClipInfo> CurrentClipInfo(int layer = 0) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct State {
        std::string name;
        AnimationClip clip;
    };

    int FindState(const std::string& stateName) const;
    void Enter(int state, float seconds);
    // Poses every track's target with the current state at the current time.
    void Apply();
    void ApplyTrack(const State& state, size_t trackIndex, float seconds);
    // What a track poses: its object (nullptr: missing) and the object's colour and frame components.
    struct Target {
        GameObject* object = nullptr;
        ColorTarget* color = nullptr;
        SpriteFrameTarget* frames = nullptr;
    };
    // The current state's targets, track by track, found again when the hierarchy changed.
    const std::vector<Target>& Targets(const State& state);

    std::vector<State> states;
    int defaultState = -1;
    int current = -1;
    float stateTime = 0.0f;     // seconds since the current state's start, at speed
    std::vector<bool> reported; // per track of the current state: a missing target was logged
    std::vector<Target> targets;
    size_t targetsState = 0; // the state `targets` were found for
    bool targetsFound = false;
    std::uint64_t targetsVersion = 0;
};

} // namespace engine
