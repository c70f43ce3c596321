/*
 * Drives an Animator with small hand-made clips and reads the results back from the objects it
 * poses. A test adds states, calls Play, then advances the engine in frames of 0.05 s, so the
 * expected values follow from frames times step, divided by the clip's length. Play on an enabled
 * animator poses at once, while later changes need a frame. The fixture's objects form the path
 * effect/arm/hand, and the tracks name their targets relative to "effect", with an empty path for
 * that object itself.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimationTargets.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Keeps the last colour a track gave it, so that a test can compare it.
class Tinted : public Component, public ColorTarget {
public:
    Color color = Color::White();
    void SetAnimatedColor(Color value) override { color = value; }
};

class Flipbook : public Component, public SpriteFrameTarget {
public:
    // No key uses -1, so a test that finds 0 here knows that a track has written it.
    int frame = -1;
    void SetAnimatedFrame(int index) override { frame = index; }
};

// 1 s: the object grows to 2 and back to 1, its child "arm/hand" moves right and turns a quarter.
AnimationClip Pulse() {
    // Keys are in seconds, and values between them are linear. At 0.25 s the scale is halfway from
    // 1 to 2, so 1.5; the hand is a quarter of the way, at x = 2.5 and 22.5 degrees.
    return {"pulse_clip",
            1.0f,
            false,
            {AnimationTrack::LocalScale("", {{0.0f, {1, 1, 1}}, {0.5f, {2, 2, 1}}, {1.0f, {1, 1, 1}}}),
             AnimationTrack::LocalPosition("arm/hand", {{0.0f, {0, 0, 0}}, {1.0f, {10, 0, 0}}}),
             AnimationTrack::LocalRotationZ("arm/hand", {{0.0f, 0.0f}, {1.0f, 90.0f}})}};
}

AnimationClip Spin(bool loop) {
    // Turns 90 degrees a second, and a normalised time of 1 stands for 2 s.
    return {"spin_clip", 2.0f, loop, {AnimationTrack::LocalRotationZ("", {{0.0f, 0.0f}, {2.0f, 180.0f}})}};
}

struct AnimatorFixture : testing::Test {
    // Comes first because the members below are created in its world, and members are initialised
    // in the order they are declared.
    Engine engine;
    GameObject& object = engine.world().CreateObject("effect");
    Transform& hand =
        engine.world()
            .CreateObject("hand", &engine.world().CreateObject("arm", &object.transform()).transform())
            .transform();
    Animator& animator = object.AddComponent<Animator>();

    float Scale() const { return object.transform().LocalScale().x; }
    float Turn() const { return object.transform().LocalRotation().ZDegrees(); }
    // Reads the optional without a check, so it may be called only while a state is current.
    float Normalized() const { return animator.CurrentClipInfo()->normalizedTime; }
};

} // namespace

TEST_F(AnimatorFixture, TracksInterpolateBetweenTheirKeysAndHoldTheEndOfAClipThatDoesNotLoop) {
    animator.AddState("pulse", Pulse());
    animator.Play("pulse", 0, 0.0f);
    struct Case {
        float elapsed; // seconds since Play
        float scale;
        float handX;
        float handDegrees;
    };
    const Case cases[] = {{0.25f, 1.5f, 2.5f, 22.5f},
                          {0.5f, 2.0f, 5.0f, 45.0f},
                          {0.75f, 1.5f, 7.5f, 67.5f},
                          {1.0f, 1.0f, 10.0f, 90.0f},
                          {1.5f, 1.0f, 10.0f, 90.0f}};
    float elapsed = 0.0f;
    for (const Case& c : cases) {
        // Runs just the frames since the previous case. The division may come out slightly under a
        // whole number, and a plain cast would then drop a frame, so it is rounded first.
        engine.RunFrames(static_cast<int>(std::lround((c.elapsed - elapsed) / 0.05f)), 0.05f);
        elapsed = c.elapsed;
        SCOPED_TRACE(testing::Message() << "at " << c.elapsed << " s");
        EXPECT_NEAR(Scale(), c.scale, 1e-4f);
        EXPECT_NEAR(hand.LocalPosition().x, c.handX, 1e-4f);
        EXPECT_NEAR(hand.LocalRotation().ZDegrees(), c.handDegrees, 1e-3f);
    }
    EXPECT_NEAR(Normalized(), 1.5f, 1e-4f) << "the state's time runs on past the clip's end";
}

TEST_F(AnimatorFixture, PlayFromANormalisedTimePosesAtOnceAndRunsOnFromThere) {
    animator.AddState("pulse", Pulse());
    animator.Play("pulse", 0, 0.25f);
    EXPECT_NEAR(Scale(), 1.5f, 1e-4f);
    EXPECT_NEAR(Normalized(), 0.25f, 1e-6f);
    // Five frames add 0.25 s to the start at 0.25, which reaches the key where the scale is 2.
    engine.RunFrames(5, 0.05f);
    EXPECT_NEAR(Normalized(), 0.5f, 1e-4f);
    EXPECT_NEAR(Scale(), 2.0f, 1e-4f);
}

TEST_F(AnimatorFixture, PlayWithoutATimeKeepsTheCurrentStateGoingAndStartsAnotherFromItsBeginning) {
    animator.AddState("pulse", Pulse());
    animator.AddState("spin", Spin(false));
    animator.Play("pulse");
    engine.RunFrames(5, 0.05f);
    // Naming the state that is already playing, without a time, does not restart it: the 0.25 s
    // from the five frames above is kept.
    animator.Play("pulse");
    EXPECT_NEAR(Normalized(), 0.25f, 1e-4f);
    animator.Play("spin");
    EXPECT_EQ(animator.CurrentClipInfo()->stateName, "spin");
    EXPECT_EQ(Normalized(), 0.0f);
    animator.Play("spin", -1, 0.0f);
    EXPECT_EQ(Normalized(), 0.0f);
}

TEST_F(AnimatorFixture, SpeedZeroHoldsThePoseAndOtherSpeedsScaleTheClock) {
    animator.AddState("spin", Spin(false));
    animator.Play("spin", 0, 0.0f);
    // Half a second at 90 degrees a second gives 45 degrees, a quarter of the clip.
    engine.RunFrames(10, 0.05f);
    EXPECT_NEAR(Turn(), 45.0f, 1e-3f);

    animator.speed = 0.0f;
    engine.RunFrames(40, 0.05f);
    EXPECT_NEAR(Turn(), 45.0f, 1e-3f);
    EXPECT_NEAR(Normalized(), 0.25f, 1e-4f);

    animator.speed = 2.0f;
    // Five frames are 0.25 s, which count double at this speed: 0.5 s more, or another 45 degrees.
    engine.RunFrames(5, 0.05f);
    EXPECT_NEAR(Turn(), 90.0f, 1e-3f);
}

TEST_F(AnimatorFixture, ALoopingClipWrapsWhileItsNormalisedTimeCountsOn) {
    animator.AddState("spin", Spin(true));
    animator.Play("spin", 0, 0.0f);
    engine.RunFrames(50, 0.05f); // 2.5 s
    // 2.5 s in a clip of 2 s is a normalised 1.25. The pose uses only the part after the whole
    // loops, 0.25, which is 45 degrees and not 225.
    EXPECT_NEAR(Turn(), 45.0f, 1e-2f);
    EXPECT_NEAR(Normalized(), 1.25f, 1e-4f);
    EXPECT_TRUE(animator.CurrentClipInfo()->loop);
}

TEST_F(AnimatorFixture, ColourAndFrameTracksReachTheirTargets) {
    Tinted& tint = object.AddComponent<Tinted>();
    GameObject& face = engine.world().CreateObject("face", &object.transform());
    Flipbook& flipbook = face.AddComponent<Flipbook>();
    animator.AddState("blink", {"blink_clip",
                                0.6f,
                                false,
                                {AnimationTrack::Tint("", {{0.0f, Color::White()}, {0.4f, Color::Clear()}}),
                                 AnimationTrack::SpriteFrame("face", {{0.0f, 0}, {0.2f, 1}, {0.4f, 2}})}});
    animator.Play("blink", 0, 0.0f);
    EXPECT_EQ(flipbook.frame, 0);
    EXPECT_EQ(tint.color, Color::White());

    // At 0.15 s the tint is 0.15 / 0.4 of the way to clear, so alpha is 1 - 0.375 = 0.625. The
    // sprite is three quarters of the way to its next key, where rounding would already show frame
    // 1.
    engine.RunFrames(3, 0.05f);
    EXPECT_EQ(flipbook.frame, 0) << "a frame steps, it does not round";
    EXPECT_NEAR(tint.color.a, 0.625f, 1e-4f);
    engine.RunFrames(1, 0.05f);
    EXPECT_EQ(flipbook.frame, 1);
    // At 0.2 s the tint is halfway. Red falls along with alpha, as all the channels of the colour
    // are interpolated.
    EXPECT_NEAR(tint.color.r, 0.5f, 1e-4f);
    engine.RunFrames(4, 0.05f);
    EXPECT_EQ(flipbook.frame, 2);
    EXPECT_EQ(tint.color, Color::Clear());
}

TEST_F(AnimatorFixture, ColourAndFrameComponentsAddedToATargetLaterAreAnimatedFromTheNextFrame) {
    GameObject& face = engine.world().CreateObject("face", &object.transform());
    face.SetActive(false); // an object that is not shown is posed too
    // A track with a single key holds that value for the whole clip, so the expected colour and
    // frame do not depend on when the components arrive.
    animator.AddState("glow", {"glow_clip",
                               1.0f,
                               true,
                               {AnimationTrack::Tint("face", {{0.0f, Color::Black()}}),
                                AnimationTrack::SpriteFrame("face", {{0.0f, 3}})}});
    animator.Play("glow", 0, 0.0f);
    // These frames run while the targets are missing, so the animator has already failed to find
    // them once before they are added.
    engine.RunFrames(2, 0.05f);
    Tinted& tint = face.AddComponent<Tinted>();
    Flipbook& flipbook = face.AddComponent<Flipbook>();
    engine.RunFrames(1, 0.05f);
    EXPECT_EQ(tint.color, Color::Black());
    EXPECT_EQ(flipbook.frame, 3);
}

TEST_F(AnimatorFixture, AnActiveTrackSwitchesItsObjectAtItsKeys) {
    GameObject& spark = engine.world().CreateObject("spark", &object.transform());
    animator.AddState(
        "flash",
        {"flash_clip", 1.0f, false, {AnimationTrack::Active("spark", {{0.0f, false}, {0.5f, true}})}});
    // The key at time 0 applies within Play itself, so the object is off before any frame has run.
    animator.Play("flash", 0, 0.0f);
    EXPECT_FALSE(spark.ActiveSelf());
    engine.RunFrames(10, 0.05f);
    EXPECT_TRUE(spark.ActiveSelf());
}

TEST_F(AnimatorFixture, TheDefaultStateStartsAtTheFirstUpdateAfterEnabling) {
    animator.AddState("idle", Spin(true));
    animator.AddState("pulse", Pulse());
    EXPECT_FALSE(animator.CurrentClipInfo().has_value());
    // With no call to Play, the first state added is the default. The step that enters it does not
    // count its own 0.05 s, so the normalised time is exactly 0.
    engine.Step(0.05f);
    ASSERT_TRUE(animator.CurrentClipInfo().has_value());
    EXPECT_EQ(animator.CurrentClipInfo()->stateName, "idle");
    EXPECT_EQ(animator.CurrentClipInfo()->clipName, "spin_clip");
    EXPECT_EQ(Normalized(), 0.0f);

    animator.SetDefaultState("pulse");
    // Disabling drops the current state here, so enabling again starts from the default, which is
    // now "pulse".
    object.SetActive(false);
    object.SetActive(true);
    engine.Step(0.05f);
    EXPECT_EQ(animator.CurrentClipInfo()->stateName, "pulse");
}

TEST_F(AnimatorFixture, AnAnimatorThatKeepsItsStateGoesOnWhereItWasWhenEnabledAgain) {
    animator.AddState("idle", Spin(true));
    animator.AddState("pulse", Pulse());
    animator.keepAnimatorStateOnDisable = true;
    animator.Play("pulse", 0, 0.5f);
    object.SetActive(false);
    engine.RunFrames(10, 0.05f);
    EXPECT_EQ(animator.CurrentClipInfo()->stateName, "pulse");
    EXPECT_NEAR(Normalized(), 0.5f, 1e-6f) << "a disabled animator does not move";
    object.SetActive(true);
    // The kept state goes straight on: this step counts, adding 0.05 s of a 1 s clip to 0.5.
    // Entering a default state would have left the time at 0.
    engine.Step(0.05f);
    EXPECT_NEAR(Normalized(), 0.55f, 1e-4f);

    animator.keepAnimatorStateOnDisable = false;
    object.SetActive(false);
    // The state is dropped as soon as the object is disabled, not when it is enabled again.
    EXPECT_FALSE(animator.CurrentClipInfo().has_value());
    object.SetActive(true);
    engine.Step(0.05f);
    EXPECT_EQ(animator.CurrentClipInfo()->stateName, "idle");
}

TEST_F(AnimatorFixture, UnscaledUpdateModeRunsWhileTheGameIsPaused) {
    animator.AddState("spin", Spin(false));
    animator.Play("spin", 0, 0.0f);
    engine.SetTimeScale(0.0f);
    engine.RunFrames(10, 0.05f);
    EXPECT_EQ(Normalized(), 0.0f);
    // Changing the mode does not restart the state. Ten frames of unscaled time are 0.5 s, a
    // quarter of the 2 s clip.
    animator.updateMode = AnimatorUpdateMode::UnscaledTime;
    engine.RunFrames(10, 0.05f);
    EXPECT_NEAR(Normalized(), 0.25f, 1e-4f);
}

TEST_F(AnimatorFixture, AnUnknownStateOrAMissingTargetIsLoggedAndSkipped) {
    LogCapture log;
    // Of the three tracks, the first is good, the second names an object that does not exist, and
    // the third names one that exists but has no component taking a colour.
    animator.AddState("reach", {"reach_clip",
                                1.0f,
                                false,
                                {AnimationTrack::LocalScale("", {{0.0f, {3, 3, 1}}}),
                                 AnimationTrack::LocalPosition("nobody", {{0.0f, {1, 0, 0}}}),
                                 AnimationTrack::Tint("arm", {{0.0f, Color::Black()}})}});
    animator.Play("missing", 0, 0.0f);
    EXPECT_FALSE(animator.CurrentClipInfo().has_value());
    EXPECT_TRUE(log.ContainsSubstring("\"effect\" has no state \"missing\""));

    animator.Play("reach", 0, 0.0f);
    engine.RunFrames(3, 0.05f);
    EXPECT_EQ(Scale(), 3.0f) << "the other tracks still apply";
    // One line for the unknown state and one for each of the two bad tracks, although the clip was
    // posed again on each of the three frames.
    EXPECT_EQ(log.Lines().size(), 3u) << "each missing target is reported once";
    EXPECT_TRUE(log.ContainsSubstring("animates \"nobody\", which does not exist"));
    EXPECT_TRUE(log.ContainsSubstring("animates \"arm\", which has no colour to animate"));
}

TEST_F(AnimatorFixture, AStatePlayedWhileDisabledIsShownOnceEnabled) {
    animator.AddState("idle", Spin(true));
    animator.AddState("pulse", Pulse());
    object.SetActive(false);
    animator.Play("pulse", 0, 0.5f);
    EXPECT_EQ(Scale(), 1.0f) << "nothing is posed while disabled";
    object.SetActive(true);
    // No frame runs in between: enabling the object poses the remembered state by itself, at 0.5
    // s, where the scale is 2.
    EXPECT_NEAR(Scale(), 2.0f, 1e-4f);
    EXPECT_EQ(animator.CurrentClipInfo()->stateName, "pulse");
}

TEST_F(AnimatorFixture, ATrackFollowsItsPathWhenTheObjectsOnItAreMovedRenamedOrDestroyed) {
    animator.AddState("pulse", Pulse());
    animator.Play("pulse", 0, 0.0f);
    engine.RunFrames(5, 0.05f);
    EXPECT_GT(hand.LocalPosition().x, 0.0f);

    // Fetched before the move below, after which the hand's parent is no longer the arm.
    Transform& arm = *hand.Parent();
    hand.SetParent(&object.transform(), false); // "hand" alone is not on the track's path
    // Five frames have run, so this is about 2.5. Time keeps going through every step below and
    // ends at 0.75 s, still inside the clip, so x on the path keeps growing and the later
    // comparisons with older positions hold.
    const float handAt = hand.LocalPosition().x;
    GameObject& other = engine.world().CreateObject("hand", &arm);
    engine.RunFrames(2, 0.05f);
    EXPECT_EQ(hand.LocalPosition().x, handAt) << "the moved object is no longer posed";
    EXPECT_GT(other.transform().LocalPosition().x, 0.0f) << "the new object on the path is";

    other.SetName("spare");
    const float otherAt = other.transform().LocalPosition().x;
    engine.RunFrames(2, 0.05f);
    EXPECT_EQ(other.transform().LocalPosition().x, otherAt) << "a renamed object leaves the path";

    // The other object is called "spare" by now, so the hand is the only match for "arm/hand".
    hand.SetParent(&arm, false);
    engine.RunFrames(2, 0.05f);
    EXPECT_GT(hand.LocalPosition().x, handAt) << "an object moved back onto the path is posed again";

    // `hand` refers to a destroyed object from here on and must not be used again in this test.
    engine.world().DestroyImmediate(hand.gameObject());
    engine.RunFrames(2, 0.05f); // a destroyed target is not touched
    other.SetName("hand");
    engine.RunFrames(2, 0.05f);
    EXPECT_GT(other.transform().LocalPosition().x, otherAt) << "an object renamed onto the path is posed";
}
