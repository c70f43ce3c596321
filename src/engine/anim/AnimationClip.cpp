/*
 * Turns typed keyframes into tracks of four floats and reads values back for a given time. The
 * builders differ only in the property they name and in how they pack a value; the copying and the
 * order check are in MakeTrack. Sample works on the bare numbers and asks only Stepped whether
 * they may be blended. Whoever uses the result has to unpack it in the same layout, as Animator
 * does.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

template <typename Value, typename ToArray>
AnimationTrack MakeTrack(std::string path, AnimatedProperty property,
                         const std::vector<std::pair<float, Value>>& keys, ToArray toArray) {
    AnimationTrack track{std::move(path), property, {}};
    track.keys.reserve(keys.size());
    for (const auto& [time, value] : keys) {
        // Sample's binary search relies on this order. Equal times are allowed and make a jump: at
        // that time the last of the equal keys already counts.
        assert((track.keys.empty() || track.keys.back().time <= time) &&
               "AnimationTrack keys must be given in time order");
        track.keys.push_back({time, toArray(value)});
    }
    return track;
}

std::array<float, 4> FromVector(Vector3 v) {
    return {v.x, v.y, v.z, 0.0f};
}

} // namespace

AnimationTrack AnimationTrack::LocalScale(std::string path,
                                          const std::vector<std::pair<float, Vector3>>& keys) {
    return MakeTrack(std::move(path), AnimatedProperty::LocalScale, keys, FromVector);
}

AnimationTrack AnimationTrack::LocalPosition(std::string path,
                                             const std::vector<std::pair<float, Vector3>>& keys) {
    return MakeTrack(std::move(path), AnimatedProperty::LocalPosition, keys, FromVector);
}

AnimationTrack AnimationTrack::LocalRotationZ(std::string path,
                                              const std::vector<std::pair<float, float>>& keys) {
    return MakeTrack(std::move(path), AnimatedProperty::LocalRotationZ, keys, [](float degrees) {
        return std::array<float, 4>{degrees, 0.0f, 0.0f, 0.0f};
    });
}

AnimationTrack AnimationTrack::Tint(std::string path,
                                    const std::vector<std::pair<float, engine::Color>>& keys) {
    return MakeTrack(std::move(path), AnimatedProperty::Color, keys, [](engine::Color c) {
        return std::array<float, 4>{c.r, c.g, c.b, c.a};
    });
}

AnimationTrack AnimationTrack::SpriteFrame(std::string path, const std::vector<std::pair<float, int>>& keys) {
    return MakeTrack(std::move(path), AnimatedProperty::SpriteFrame, keys, [](int frame) {
        return std::array<float, 4>{static_cast<float>(frame), 0.0f, 0.0f, 0.0f};
    });
}

AnimationTrack AnimationTrack::Active(std::string path, const std::vector<std::pair<float, bool>>& keys) {
    return MakeTrack(std::move(path), AnimatedProperty::Active, keys, [](bool active) {
        return std::array<float, 4>{active ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f};
    });
}

// A value between two frame indexes, or between on and off, has no meaning, so these properties
// are not blended.
bool AnimationTrack::Stepped() const {
    return property == AnimatedProperty::SpriteFrame || property == AnimatedProperty::Active;
}

std::array<float, 4> AnimationTrack::Sample(float seconds) const {
    if (keys.empty())
        return {};
    // The first key later than `seconds`; the one before it is the last key reached.
    auto next = std::upper_bound(keys.begin(), keys.end(), seconds,
                                 [](float t, const AnimationKey& key) { return t < key.time; });
    // Also keeps std::prev below from stepping in front of the first key.
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end() || Stepped())
        return std::prev(next)->value;
    const AnimationKey& from = *std::prev(next);
    // Here from.time <= seconds < next->time, so the divisor is above zero even where keys share a
    // time. Keys of 10 at 1 s and 20 at 3 s give t = 0.25 at 1.5 s, hence 12.5.
    float t = (seconds - from.time) / (next->time - from.time);
    std::array<float, 4> result;
    for (size_t i = 0; i < result.size(); ++i)
        result[i] = from.value[i] + (next->value[i] - from.value[i]) * t;
    return result;
}

} // namespace engine
