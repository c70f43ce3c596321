#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What a track of a clip drives on its target object.
enum class AnimatedProperty {
    LocalScale,
    LocalPosition,
    LocalRotationZ, // degrees, counter-clockwise
    Color,          // through the object's ColorTarget
    SpriteFrame,    // through the object's SpriteFrameTarget
    Active,         // the object's active flag
};

// One keyframe: its time and up to four numbers (x, y, z of a vector; r, g, b, a of a colour; degrees; a
// frame index; 1 or 0 for the active flag).
struct AnimationKey {
    float time = 0.0f; // seconds from the clip's start
    std::array<float, 4> value{};
};

// The keyframes of one property of one object below the animator. Vectors, angles and colours move linearly
// between keys; frames and the active flag step to each key's value when its time is reached. Before the
// first key the first value holds, after the last the last one.
struct AnimationTrack {
    std::string path; // of the target from the animator's object, '/' between names; "" for the object itself
    AnimatedProperty property = AnimatedProperty::LocalScale;
    std::vector<AnimationKey> keys; // in time order

    // Builders; each key is (seconds from the clip's start, value), in time order.
    static AnimationTrack LocalScale(std::string path, const std::vector<std::pair<float, Vector3>>& keys);
    static AnimationTrack LocalPosition(std::string path, const std::vector<std::pair<float, Vector3>>& keys);
    static AnimationTrack LocalRotationZ(std::string path, const std::vector<std::pair<float, float>>& keys);
    static AnimationTrack Tint(std::string path, const std::vector<std::pair<float, engine::Color>>& keys);
    static AnimationTrack SpriteFrame(std::string path, const std::vector<std::pair<float, int>>& keys);
    static AnimationTrack Active(std::string path, const std::vector<std::pair<float, bool>>& keys);

    bool Stepped() const;
    // The value at `seconds` from the clip's start; zeros for a track without keys.
    std::array<float, 4> Sample(float seconds) const;
};

// A named piece of animation: its length, whether it loops, and its tracks. Plain data, built in code.
struct AnimationClip {
    std::string name;
    float length = 0.0f; // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

} // namespace engine
