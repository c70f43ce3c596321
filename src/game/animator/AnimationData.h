#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// One event of a clip: the id raised and when, for `AnimatorWithEvents`.
struct AnimationEventClone {
    AnimationEventClone() = default;
    AnimationEventClone(int eventKey, std::string eventName, float eventTime)
        : key(eventKey), name(std::move(eventName)), time(eventTime) {}

    int key = 0; // the event id
    std::string name;
    float time = 0.0f; // seconds from the clip's start
};

// One clip of an animated object's clip table: which state plays it, its events and its length.
struct AnimationData {
    std::string key;   // the clip's name
    std::string value; // the animator state that plays the clip
    std::vector<AnimationEventClone> events;
    float animationDuration = 0.0f; // seconds
};

} // namespace game
