/*
 * Checks the animation sets the game builds: each is added to an animator on a new object, must
 * offer the expected states, and must carry event data that fits its clips. A second test ties the
 * intro's events to the points its skips jump to.
 */
#include "game/animator/GameAnimations.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::AnimationSet;
using game::GameAnimations;

TEST(GameAnimations, EveryObjectHasTheStatesTheGameCodePlaysWithClipTablesThatMatchTheirClips) {
    struct Case {
        const char* object;
        AnimationSet set;
        std::vector<std::string> states; // the first is the default state
    };
    const Case cases[] = {
        {"merge effect", GameAnimations::MergeEffect(), {"merge"}},
        {"safe", GameAnimations::Safe(), {"Start", "safe_boom"}},
        {"intro", GameAnimations::Intro(), {"intro"}},
        {"bonus icon", GameAnimations::BonusIcon(), {"bonus_active"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // A new engine for each case, so no object or playing state carries over from the set
        // before.
        engine::Engine engine;
        auto& animator = engine.world().CreateObject(c.object).AddComponent<engine::Animator>();
        c.set.AddTo(animator);
        for (const std::string& state : c.states)
            EXPECT_TRUE(animator.HasState(state)) << state;
        // The animator needs a frame to enter its default state before the current clip can be
        // read.
        engine.RunFrames(1);
        EXPECT_EQ(animator.CurrentClipInfo()->stateName, c.states.front());

        // Equal counts rule out extra states; an ASSERT, since the rest would compare the wrong
        // sets.
        ASSERT_EQ(c.set.states.size(), c.states.size());
        for (const game::AnimationState& state : c.set.states) {
            SCOPED_TRACE(state.data.value);
            EXPECT_EQ(state.data.key, state.clip.name);
            EXPECT_GT(state.clip.length, 0.0f);
            EXPECT_EQ(state.data.animationDuration, state.clip.length);
            for (const game::AnimationEventClone& event : state.data.events) {
                EXPECT_GE(event.time, 0.0f);
                // Strictly less: an event at the very end would fall together with the clip's
                // completion.
                EXPECT_LT(event.time, state.clip.length)
                    << "event " << event.key << " comes before the completion";
            }
        }
    }
}

TEST(GameAnimations, TheIntroRaisesEventsZeroToTwoWhereTheSkipsJumpTo) {
    const AnimationSet set = GameAnimations::Intro();
    const game::AnimationState& intro = set.states.front();
    ASSERT_EQ(intro.data.events.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(intro.data.events[i].key, i);
        // Skip points are fractions of the clip, so the event's time in seconds is divided by the
        // length first.
        EXPECT_FLOAT_EQ(intro.data.events[i].time / intro.clip.length, GameAnimations::introSkipPoints[i]);
    }
}
