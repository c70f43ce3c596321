/*
 * Steps an Engine by whole frames and checks what delayed calls, routines and tweens do when time
 * stands still or their object goes away. Routines and tweens are tied to an object through its
 * Lifetime(), so destroying the object is what ends them.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(EngineTiming, AnUnscaledDelayedCallRunsWhileTheGameIsPaused) {
    Engine engine;
    engine.SetTimeScale(0.0f);
    int unscaledCalls = 0;
    int scaledCalls = 0;
    engine.Tweens().DelayedCall(
        1.0f, [&] { ++unscaledCalls; }, true);
    engine.Tweens().DelayedCall(1.0f, [&] { ++scaledCalls; });
    // Seventy frames of 1/60 s make about 1.17 s of unscaled time, enough for the one-second
    // delay, while at scale 0 the scaled clock gains nothing.
    engine.RunFrames(70, 1.0f / 60.0f);
    EXPECT_EQ(unscaledCalls, 1);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(engine.time().time, 0.0);
}

TEST(EngineTiming, ARoutineEndsWithTheObjectThatOwnsIt) {
    Engine engine;
    GameObject& owner = engine.world().CreateObject("owner");
    int ticks = 0;
    auto counter = [](int& count) -> Routine {
        for (;;) {
            ++count;
            co_await NextFrame{};
        }
    };
    engine.Routines().Start(counter(ticks), owner.Lifetime());
    engine.RunFrames(3);
    int before = ticks;
    EXPECT_GE(before, 3);
    engine.world().Destroy(owner);
    engine.RunFrames(3);
    EXPECT_LE(ticks, before + 1) << "the routine may run in the frame of the destroy, never after";
}

TEST(EngineTiming, ATweenLinkedToAnObjectStopsWhenTheObjectIsDestroyed) {
    Engine engine;
    GameObject& coin = engine.world().CreateObject("coin");
    // Both tween lambdas hold this raw pointer, so neither may be called once the coin is
    // destroyed.
    Transform* transform = &coin.transform();
    bool completed = false;
    engine.Tweens()
        .To([transform] { return transform->LocalScale(); },
            [transform](Vector3 v) { transform->SetLocalScale(v); }, Vector3{2, 2, 2}, 1.0f)
        .SetLink(coin.Lifetime())
        .OnComplete([&] { completed = true; });
    engine.RunFrames(10);
    engine.world().DestroyImmediate(coin);
    engine.RunFrames(120);
    EXPECT_FALSE(completed);
}
