#pragma once

#include "engine/anim/AnimationClip.h"
#include "game/animator/AnimationData.h"

#include <vector>

namespace engine {
class Animator;
} // namespace engine

namespace game {

class AnimatorWithEvents;

// One state of an animated object: the clip its animator plays and that clip's entry in the clip table,
// with the same name and length.
struct AnimationState {
    AnimationData data;
    engine::AnimationClip clip;
};

// The states of one animated object.
struct AnimationSet {
    std::vector<AnimationState> states;

    // Adds every clip to `animator` as a state, the first one as its default state.
    void AddTo(engine::Animator& animator) const;
    // The same, and hands `player` the clip table; call before the object becomes active.
    void AddTo(engine::Animator& animator, AnimatorWithEvents& player) const;
    std::vector<AnimationData> ClipTable() const;
};

// The animations of the game's objects, in one place: the states, clip lengths and event ids the game's
// code relies on, with simple visual tracks on the animated object itself.
// The objects below the intro's animator that its clip moves, by name.
namespace IntroParts {
inline constexpr char box[] = "Box";
inline constexpr char leftCoin[] = "LeftCoin";
inline constexpr char rightCoin[] = "RightCoin";
inline constexpr char flash[] = "Flash";
inline constexpr char mergedCoin[] = "MergedCoin";
inline constexpr char shine[] = "Shine";
inline constexpr char title[] = "Title";
inline constexpr char tagline[] = "Tagline";
} // namespace IntroParts

class GameAnimations {
public:
    // Seconds into "intro" of its events 0, 1 and 2, as fractions of its length: where the skips jump to.
    static constexpr float introSkipPoints[] = {0.15f, 0.32f, 0.5f};
    static constexpr float introSeconds = 6.0f;

    // "merge": the flash where two items merged, fading out (a colour target on the effect); with more
    // than one frame it also steps through the effect's `frames` pictures (a sprite-frame target).
    static AnimationSet MergeEffect(int frames = 1);
    // The parts of the safe that its animations drive, by their path below the safe's object.
    struct SafeParts {
        static constexpr const char* body = "Safe";              // everything that shakes and bounces
        static constexpr const char* door = "Safe/Door";         // the closed door over the inside
        static constexpr const char* openDoor = "Safe/OpenDoor"; // the door swung open, hinged on the left
        static constexpr const char* burst = "Safe/Burst";       // the flash of the door bursting open
        static constexpr const char* reward = "Safe/Reward";     // what the safe holds
        // The shade of a safe that was not picked, over all of the above, and its part over the open door.
        static constexpr const char* shade = "Safe/Shadow";
        static constexpr const char* openDoorShade = "Safe/Shadow/OpenDoor";
    };
    // "Start": the closed safe drops into place, the default state; "safe_boom": the safe shakes, its door
    // bursts open in a flash and the reward pops out. Each state sets every part it drives.
    static AnimationSet Safe();
    // "intro": the launch animation: a box drops in, two coins fall into it and merge, the title springs up
    // (the parts of `IntroParts`); events 0, 1 and 2 at `introSkipPoints`.
    static AnimationSet Intro();
    // "bonus_active": the chapter-bonus icon pulses once.
    static AnimationSet BonusIcon();
};

} // namespace game
