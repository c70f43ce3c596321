/*
 * Steps a TweenSystem by hand with frames of chosen length and time scale, so every result can be
 * worked out without a clock. The fixture tweens one float and counts completions. Tests shape
 * tweens through chained setters, run some frames, then check the value, the counters and the
 * returned handle. They cover easing, delays, time scales, loops and killing, including callbacks
 * that start or kill tweens while the system is at work.
 */
#include "engine/FrameTime.h"
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// A float tweened by the system under test, with what happened to it.
class TweenFixture : public ::testing::Test {
protected:
    // Getter, setter and completion all work on the fixture's own fields. The getter matters
    // because a tween asks for its start value later, not when it is created.
    Tween TweenValue(float end, float seconds) {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, seconds)
            .OnComplete([this] { ++completions; });
    }
    // Each frame has the same unscaled length, while timeScale slows or stops scaled time only.
    void Run(int frames, float seconds, float timeScale = 1.0f) {
        for (int i = 0; i < frames; ++i)
            tweens.Update(FrameTime(seconds, timeScale));
    }

    TweenSystem tweens;
    float value = 0.0f;
    int completions = 0;
};

} // namespace

TEST(Ease, CurvesStartAtZeroEndAtOneAndPassTheirMidpoint) {
    struct Case {
        Ease ease;
        float half; // value at t = 0.5
    };
    // At the midpoint each In curve and its Out partner add up to 1, as 0.25 and 0.75 do for the
    // quadratic pair. The Back curves leave the range from 0 to 1 on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.5f},
        {Ease::InSine, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f},
        {Ease::InQuad, 0.25f},
        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},
        {Ease::InCubic, 0.125f},
        {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},
        {Ease::InBack, -0.0876975f},
        {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(Ease, InOutBackDipsBelowZeroBeforeItsMidpoint) {
    // The two quarter points also add up to 1: the second half is the first one turned about the
    // midpoint.
    EXPECT_NEAR(Evaluate(Ease::InOutBack, 0.25f), -0.0996818f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::InOutBack, 0.75f), 1.0996818f, 1e-5f);
}

TEST_F(TweenFixture, MovesFromTheValueAtItsStartToTheEndWithTheDefaultEase) {
    value = 2.0f;
    Tween tween = TweenValue(6.0f, 1.0f);
    EXPECT_EQ(TweenSystem::defaultEase, Ease::OutQuad);

    Run(5, 0.1f);
    // Halfway through, OutQuad has covered 0.75 of the way from 2 to 6, which gives 5.
    EXPECT_NEAR(value, 2.0f + 4.0f * 0.75f, 1e-4f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-5f);

    Run(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());

    // Frames after the end must not complete the tween a second time.
    Run(3, 0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, TakesItsStartValueWhenTheDelayHasPassed) {
    Tween tween = TweenValue(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(4, 0.1f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FLOAT_EQ(value, 0.0f);

    // Changed while the delay is still running, so the tween must start from 4 and not from the 0
    // it was created with.
    value = 4.0f;
    Run(1, 0.1f); // the delay ends exactly here
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_NEAR(value, 4.0f, 1e-4f);
    Run(5, 0.1f);
    // Half of the way from 4 to 10.
    EXPECT_NEAR(value, 7.0f, 1e-4f);
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTheTimeScaleIsZeroAndScaledOnesWait) {
    float unscaledValue = 0.0f;
    tweens.To([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    TweenValue(1.0f, 1.0f).SetEase(Ease::Linear);

    // At time scale 0 only the tween set to unscaled time moves.
    Run(5, 0.1f, 0.0f);
    EXPECT_NEAR(unscaledValue, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(value, 0.0f);

    // Five frames at half speed give 5 x 0.1 x 0.5 = 0.25 s of scaled time, while the unscaled
    // tween finishes its second.
    Run(5, 0.1f, 0.5f);
    EXPECT_FLOAT_EQ(unscaledValue, 1.0f);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
}

TEST_F(TweenFixture, DelayedCallsOnUnscaledTimeRunWhileTheTimeScaleIsZero) {
    int unscaledCalls = 0;
    int scaledCalls = 0;
    tweens.DelayedCall(
        1.0f, [&] { ++unscaledCalls; }, true);
    tweens.DelayedCall(1.0f, [&] { ++scaledCalls; });

    // Nine frames make 0.9 s, one frame short of the call.
    Run(9, 0.1f, 0.0f);
    EXPECT_EQ(unscaledCalls, 0);
    Run(1, 0.1f, 0.0f);
    EXPECT_EQ(unscaledCalls, 1);
    Run(20, 0.1f, 0.0f);
    EXPECT_EQ(unscaledCalls, 1);
    EXPECT_EQ(scaledCalls, 0);
}

TEST_F(TweenFixture, RepeatingCallsRunOncePerPeriodAndCatchUpOnLongFrames) {
    int calls = 0;
    Tween timer = tweens.Every(
        1.0f, [&] { ++calls; }, true);
    Run(30, 0.1f, 0.0f);
    EXPECT_EQ(calls, 3);
    // One frame of 2 s spans two periods, and both calls are made up in it: 3 + 2 = 5.
    Run(1, 2.0f);
    EXPECT_EQ(calls, 5);

    timer.Kill();
    Run(30, 0.1f);
    EXPECT_EQ(calls, 5);
}

TEST_F(TweenFixture, KillWithoutCompletionLeavesTheValueAndSkipsTheCompletion) {
    Tween tween = TweenValue(1.0f, 1.0f).SetEase(Ease::Linear);
    Run(3, 0.1f);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    Run(10, 0.1f);
    EXPECT_NEAR(value, 0.3f, 1e-4f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenFixture, KillWithCompletionJumpsToTheEndAndCompletesOnce) {
    // Still in its delay, the tween has not moved yet, but completing it must set the end value
    // all the same.
    Tween tween = TweenValue(1.0f, 1.0f).SetDelay(5.0f);
    tween.Kill(true);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);

    tween.Kill(true);
    tween.Complete();
    // An action added after the end must not run, and the 100 would give it away in the count.
    tween.OnComplete([this] { completions += 100; });
    Run(100, 0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenFixture, KillByTargetStopsEveryTweenOfThatTargetOnly) {
    int target = 0;
    int other = 0;
    float second = 0.0f;
    TweenValue(1.0f, 1.0f).SetTarget(&target);
    Tween ofTarget =
        tweens.To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f).SetTarget(&target);
    Tween ofOther = tweens.DelayedCall(0.5f, [] {}).SetTarget(&other);

    // Both tweens and the call are under way when the target is killed.
    Run(2, 0.1f);
    tweens.Kill(&target);
    EXPECT_FALSE(ofTarget.IsActive());
    EXPECT_TRUE(ofOther.IsActive());
    float frozen = value;
    Run(10, 0.1f);
    EXPECT_FLOAT_EQ(value, frozen);
    EXPECT_EQ(completions, 0);
    // The other target's call was left alone and simply ran out, as 1.2 s have passed and it was
    // due at 0.5 s.
    EXPECT_FALSE(ofOther.IsActive());
}

TEST_F(TweenFixture, KillByTargetWithCompletionCompletesEach) {
    int target = 0;
    TweenValue(1.0f, 1.0f).SetTarget(&target);
    TweenValue(1.0f, 2.0f).SetTarget(&target);
    tweens.Kill(&target, true);
    // Both tweens share the fixture's counter, so 2 means that each completed once.
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenFixture, LinkedTweensAndCallsAreDroppedSilentlyOnceTheirLinkHasGone) {
    auto owner = std::make_shared<int>(0);
    int calls = 0;
    Tween tween = TweenValue(1.0f, 1.0f).SetEase(Ease::Linear).SetLink(owner);
    Tween call = tweens.DelayedCall(0.5f, [&] { ++calls; }).SetLink(owner);
    Run(2, 0.1f);
    EXPECT_TRUE(tween.IsActive());

    // This drops the only owning pointer the test holds. The link must not keep the object alive,
    // and the handle has to notice at once, without an update in between.
    owner.reset();
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true); // nothing to complete for an object that is gone
    Run(20, 0.1f);
    EXPECT_NEAR(value, 0.2f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(call.IsActive());
}

TEST_F(TweenFixture, RestartLoopsReplayFromTheStartAndCompleteAfterTheLast) {
    TweenValue(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2);
    // 1.5 s is one full loop and half of the second, which began again at 0. Completion waits for
    // the last loop.
    Run(15, 0.1f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
    Run(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, YoyoLoopsComeBackTheWayTheyWent) {
    TweenValue(1.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Run(13, 0.1f);
    // At 1.3 s the way back is 0.3 done, so the curve is read backwards at 1 - 0.3 = 0.7, which
    // gives 0.49.
    EXPECT_NEAR(value, Evaluate(Ease::InQuad, 0.7f), 1e-4f);
    Run(7, 0.1f);
    // An even number of yoyo loops ends where the tween started.
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, EndlessLoopsRunUntilKilled) {
    Tween tween = TweenValue(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // Ten seconds are twenty passes of 0.5 s, and none of them counts as a completion.
    Run(100, 0.1f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    tween.Kill(true);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, ZeroDurationTweensCompleteOnTheNextUpdate) {
    Tween tween = TweenValue(3.0f, 0.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Even a frame of no length finishes it. Creating the tween alone must neither write the value
    // nor complete.
    Run(1, 0.0f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, ACompletionMayKillItsTargetAndStartTheNextTweenOnIt) {
    int target = 0;
    int secondCompletions = 0;
    TweenValue(1.0f, 0.5f).SetTarget(&target).OnComplete([&] {
        // Runs inside Update, while the finishing tween still belongs to this target, so killing
        // and adding must both work at that point.
        tweens.Kill(&target);
        tweens.To([&] { return value; }, [&](float v) { value = v; }, 0.0f, 0.5f)
            .SetTarget(&target)
            .OnComplete([&] { ++secondCompletions; });
    });
    Run(5, 0.1f);
    // The follow-up tween gets no time in the frame that created it, so the value still stands at
    // 1.
    EXPECT_FLOAT_EQ(value, 1.0f);
    Run(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(secondCompletions, 1);
}

TEST_F(TweenFixture, ATweenStartedByACompletionDuringKillByTargetLivesOn) {
    int target = 0;
    Tween next;
    TweenValue(1.0f, 1.0f).SetTarget(&target).OnComplete([&] {
        next = tweens.To([&] { return value; }, [&](float v) { value = v; }, 5.0f, 1.0f).SetTarget(&target);
    });
    // The completion starts a tween on the very target being killed. Only tweens that existed
    // before the kill may be stopped, or next would end at birth.
    tweens.Kill(&target, true);
    EXPECT_TRUE(next.IsActive());
    Run(10, 0.1f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenFixture, ACompletionThatKillsAnotherTweenDueInTheSameFrameStopsIt) {
    Tween other;
    int otherCalls = 0;
    // Captures other by reference because it is assigned only on the next line. Both fall due at
    // 0.5 s, and the kill must take effect before the call's turn in that frame.
    TweenValue(1.0f, 0.5f).OnComplete([&] { other.Kill(); });
    other = tweens.DelayedCall(0.5f, [&] { ++otherCalls; });
    Run(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(otherCalls, 0);
}

TEST_F(TweenFixture, TweensVectorsAndColours) {
    Vector3 position{1.0f, 1.0f, 0.0f};
    Color color = Color::White();
    tweens.To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{3.0f, 5.0f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear);
    tweens.To([&] { return color; }, [&](Color c) { color = c; }, Color::Clear(), 1.0f).SetEase(Ease::Linear);
    Run(5, 0.1f);
    // Halfway, x has gone from 1 to 2 on its way to 3, and y from 1 to 3 on its way to 5.
    EXPECT_NEAR(position.x, 2.0f, 1e-4f);
    EXPECT_NEAR(position.y, 3.0f, 1e-4f);
    EXPECT_NEAR(color.a, 0.5f, 1e-4f);
    Run(5, 0.1f);
    // Exact comparison: the last frame must land on the end value itself, without a rounding
    // remainder.
    EXPECT_EQ(position, (Vector3{3.0f, 5.0f, 0.0f}));
    EXPECT_EQ(color, Color::Clear());
}

TEST_F(TweenFixture, UpdateActionsSeeEachNewValue) {
    std::vector<float> seen;
    // The action reads the fixture's value, so it sees the new one only if it runs after the
    // setter. The finishing frame must report too.
    TweenValue(1.0f, 0.3f).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(value); });
    Run(3, 0.1f);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 1.0f / 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(seen[2], 1.0f);
}
