/*
 * Plays states through an AnimatorWithEvents on a running engine and checks what it raises and
 * when. The fixture subscribes to the component's streams and writes them, together with the
 * completion actions, into one list, so a single comparison covers order, duplicates and
 * omissions. A test activates the object, marks time zero with Since, plays a state and then steps
 * to chosen moments with RunUntil. Timers follow unscaled time, while pause, disabling and the
 * speed boost act on the animator's own speed; several tests turn on that difference.
 */
#include "game/animator/AnimatorWithEvents.h"
#include "game/animator/AnimationPositionEvent.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injection.h"
#include "engine/log/Log.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/store/KeyValueStore.h"
#include "game/managers/MData.h"
#include "game/managers/MGame.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using game::AnimationData;
using game::AnimatorWithEvents;

namespace {

// One track scales x and y from 1 to 2 over the whole clip and leaves z at 1. The clip carries no
// events; those stand in the component's StateMotionNames.
engine::AnimationClip Clip(std::string name, float seconds) {
    return {std::move(name),
            seconds,
            false,
            {engine::AnimationTrack::LocalScale("", {{0.0f, {1, 1, 1}}, {seconds, {2, 2, 1}}})}};
}

// An animated object with two states: "idle" (clip "idle_clip", 2 s, no events, the default state) and
// "wave" (clip "wave_clip", 1 s, events 0 at 0.25 s and 1 at 0.5 s). What its streams raise goes to `raised`
// as "start wave", "event 0", "complete wave". The save model stays inactive: only its speed boost is used.
class AnimatedObject : public testing::Test {
protected:
    // Half a millisecond puts each checkpoint one frame from an event: 0.25 s is frame 500, so
    // 0.2495 s is frame 499 and 0.2505 s is frame 501.
    static constexpr float frame = 0.0005f; // seconds, unscaled

    AnimatedObject() {
        animator.AddState("idle", Clip("idle_clip", 2.0f));
        animator.AddState("wave", Clip("wave_clip", 1.0f));
        // Each entry ties a clip name to its state, its timed events and its length. The lengths
        // repeat those given to Clip above, and the two must agree for the expected times to hold.
        player.StateMotionNames = {
            AnimationData{"idle_clip", "idle", {}, 2.0f},
            AnimationData{"wave_clip", "wave", {{0, "first", 0.25f}, {1, "second", 0.5f}}, 1.0f},
        };
        // Subscribed while the object is still inactive, so a start raised during its activation
        // is recorded as well.
        player.OnAnimationStart.Subscribe([this](const std::string& s) { raised.push_back("start " + s); })
            .AddTo(bag);
        player.OnAnimationComplete
            .Subscribe([this](const std::string& s) { raised.push_back("complete " + s); })
            .AddTo(bag);
        player.AnimationEventID.Subscribe([this](int id) { raised.push_back("event " + std::to_string(id)); })
            .AddTo(bag);
    }

    // Injects and activates the object; its animator enters "idle" at the first frame.
    void Activate() {
        // Injection comes before activation, so the component has its services by the time it is
        // enabled.
        engine::InjectGameObject(container, object);
        object.SetActive(true);
        engine.RunFrames(1, frame);
        // Drops whatever the activation raised; a test that calls Activate starts from an empty
        // list.
        raised.clear();
    }

    // Runs frames until `seconds` have passed since the last call to `Since`.
    void RunUntil(float seconds) {
        // Rounded, because the float quotient may fall just below a whole number and a plain cast
        // would lose a frame. The count is taken from time zero less the frames already run, so
        // errors do not add up: 0.2495 s runs 499 frames, and 0.2505 s after it runs 501 - 499 =
        // 2. Moments must therefore be given in rising order.
        int frames = static_cast<int>(std::lround(seconds / frame)) - framesRun;
        engine.RunFrames(frames, frame);
        framesRun += frames;
    }
    // Moves only the zero point of RunUntil; the engine's clock and the pending timers go on.
    void Since() { framesRun = 0; }

    // Runs as the initializer of `game`, so `data` and `container` must be declared above that
    // member. The bindings are complete before Build, and Resolve follows it.
    game::MGame& BindServices() {
        container.BindInstance(data);
        container.BindSingle<game::MGame>();
        container.Build();
        return container.Resolve<game::MGame>();
    }
    // Components can be added and their fields set on such an object before it is enabled. It
    // needs `engine`, which is therefore declared before the members that call it.
    engine::GameObject& InactiveObject(std::string name) {
        engine::GameObject& made = engine.world().CreateObject(std::move(name));
        made.SetActive(false);
        return made;
    }

    // The name is captured by value, since the action runs long after the argument has gone.
    std::function<void()> Action(std::string name) {
        return [this, name] { raised.push_back("action " + name); };
    }

    // The order of these members matters. They are built from top to bottom, and several
    // initializers use the ones above. They are destroyed in reverse, so this list outlives the
    // engine and the subscriptions that append to it.
    std::vector<std::string> raised;
    engine::DisposableBag bag;
    TempFolder folder;
    // Opened inside the folder declared just before it, so the store is closed before the folder
    // is removed.
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::Open(folder / "prefs.sqlite");
    engine::Engine engine;
    game::MData& data = InactiveObject("project").AddComponent<game::MData>(*store);
    engine::DiContainer container;
    game::MGame& game = BindServices();
    engine::ReactiveProperty<float>& speedBoost = data.SpeedBoost;
    engine::ReactiveProperty<bool>& pause = game.Pause;
    engine::GameObject& object = InactiveObject("safe");
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    AnimatorWithEvents& player = object.AddComponent<AnimatorWithEvents>();
    int framesRun = 0;
};

using Strings = std::vector<std::string>;

} // namespace

TEST_F(AnimatedObject, AOneSecondClipRaisesItsEventsAtTheirTimesAndCompletesJustAfterItsEnd) {
    Activate();
    Since();
    player.Replay("wave", Action("done"), 0, 0.0f);
    // The start is raised inside Replay itself, before any frame has run.
    EXPECT_EQ(raised, Strings{"start wave"});
    EXPECT_EQ(player.CurrentAnimationName(), "wave");

    struct Checkpoint {
        float seconds; // since the play
        Strings raised;
    };
    // The moments come in pairs around each event. At 1.0005 s the clip's second is over but the
    // completion is still due; it has come by 1.0015 s, the stream first and the action after it.
    // The last entry shows that nothing repeats.
    const Checkpoint checkpoints[] = {
        {0.2495f, {"start wave"}},
        {0.2505f, {"start wave", "event 0"}},
        {0.4995f, {"start wave", "event 0"}},
        {0.5005f, {"start wave", "event 0", "event 1"}},
        {1.0005f, {"start wave", "event 0", "event 1"}},
        {1.0015f, {"start wave", "event 0", "event 1", "complete wave", "action done"}},
        {3.0f, {"start wave", "event 0", "event 1", "complete wave", "action done"}},
    };
    for (const Checkpoint& c : checkpoints) {
        RunUntil(c.seconds);
        EXPECT_EQ(raised, c.raised) << "at " << c.seconds << " s";
    }
}

TEST_F(AnimatedObject, APlayFromLaterInTheClipRaisesOnlyTheEventsAheadAndCompletesAtTheClipsEnd) {
    Activate();
    Since();
    // Starting 0.4 s into the clip shifts everything forward: event 1 comes after 0.5 - 0.4 = 0.1
    // s and the end after 1.0 - 0.4 = 0.6 s.
    player.Replay("wave", Action("done"), 0, 0.4f);
    RunUntil(0.0995f);
    EXPECT_EQ(raised, Strings{"start wave"}) << "event 0, at 0.25 s, lies behind the start";
    RunUntil(0.1005f);
    EXPECT_EQ(raised, (Strings{"start wave", "event 1"}));
    RunUntil(0.6005f);
    EXPECT_EQ(raised, (Strings{"start wave", "event 1"}));
    RunUntil(0.6015f);
    EXPECT_EQ(raised, (Strings{"start wave", "event 1", "complete wave", "action done"}));
}

TEST_F(AnimatedObject, PlayOfTheCurrentStateDoesNothingWhileReplayRestartsItAndDropsTheEarlierAction) {
    Activate();
    Since();
    player.Play("wave", Action("first"), 0, 0.0f);
    RunUntil(0.6f);
    // The ignored call also leaves its action behind: "action second" appears in neither list
    // below.
    player.Play("wave", Action("second"), 0, 0.0f);
    EXPECT_EQ(raised, (Strings{"start wave", "event 0", "event 1"}))
        << "the current state is not played again";
    EXPECT_NEAR(animator.CurrentClipInfo()->normalizedTime, 0.6f, 1e-3f);

    raised.clear();
    player.Replay("wave", Action("third"), 0, 0.0f);
    EXPECT_EQ(animator.CurrentClipInfo()->normalizedTime, 0.0f);
    // Still measured from the first play, so this is 1.0015 s after the replay at 0.6 s. Had the
    // first play's timers survived, its completion would have come at about 1.0 s and stood in the
    // list too.
    RunUntil(1.6015f);
    EXPECT_EQ(raised, (Strings{"start wave", "event 0", "event 1", "complete wave", "action third"}))
        << "the first play's timers and action were dropped";
}

TEST_F(AnimatedObject, HoldingTheCurrentAnimationBlocksEveryPlayUntilItCompletesOrIsReleased) {
    Activate();
    Since();
    player.Replay("wave", {}, 0, 0.0f);
    // The hold belongs to the animation that is current now. It ends by itself on completion, or
    // by hand with SetReplayCurrentAnimation, as in the second half.
    player.SetNotReplayCurrentAnimation();
    player.Play("idle");
    EXPECT_EQ(player.CurrentAnimationName(), "wave");
    RunUntil(1.0015f);
    player.Play("idle");
    EXPECT_EQ(player.CurrentAnimationName(), "idle") << "the completion released the hold";

    player.SetNotReplayCurrentAnimation();
    player.Play("wave");
    EXPECT_EQ(player.CurrentAnimationName(), "idle");
    player.SetReplayCurrentAnimation();
    player.Play("wave");
    EXPECT_EQ(player.CurrentAnimationName(), "wave");
}

TEST_F(AnimatedObject, TheSpeedBoostShortensTheEventTimersButNotTheCompletion) {
    // Set before the activation, to show that the component takes over a boost that already exists
    // and not just later changes.
    speedBoost.SetValue(2.0f);
    Activate();
    EXPECT_EQ(animator.speed, 2.0f);
    Since();
    player.Replay("wave", {}, 0, 0.0f);
    // At a boost of 2 the event times halve: 0.25 s becomes 0.125 s and 0.5 s becomes 0.25 s. The
    // completion still waits for the full second.
    RunUntil(0.1255f);
    EXPECT_EQ(raised, (Strings{"start wave", "event 0"}));
    RunUntil(0.2505f);
    EXPECT_EQ(raised, (Strings{"start wave", "event 0", "event 1"}));
    RunUntil(1.0005f);
    // The start and two events; the completion is the fourth entry and has not come yet.
    EXPECT_EQ(raised.size(), 3u);
    RunUntil(1.0015f);
    EXPECT_EQ(raised.back(), "complete wave");
}

TEST_F(AnimatedObject, PauseAndDisablingStopTheAnimatorWhileTheTimersRunOnUnscaledTime) {
    Activate();
    pause.SetValue(true);
    EXPECT_EQ(animator.speed, 0.0f);
    speedBoost.SetValue(1.5f);
    EXPECT_EQ(animator.speed, 0.0f) << "a boost does not wake a paused animator";
    pause.SetValue(false);
    EXPECT_EQ(animator.speed, 1.5f);

    object.SetActive(false);
    EXPECT_EQ(animator.speed, 0.0f);
    // With the object inactive and scaled time standing still, only unscaled time is left to drive
    // the timers.
    engine.SetTimeScale(0.0f);
    Since();
    player.Replay("wave", {}, 0, 0.0f);
    RunUntil(1.0015f);
    EXPECT_EQ(raised, (Strings{"start wave", "event 0", "event 1", "complete wave"}));
    object.SetActive(true);
    // Enabling restores the boost that was set during the pause, not a plain speed of 1.
    EXPECT_EQ(animator.speed, 1.5f);
}

TEST_F(AnimatedObject, TheAutoStartStateIsPlayedWheneverTheComponentIsEnabledUnlessItIsCurrent) {
    player.AutoStartAnimation = "wave";
    // Activate is not used here, since it clears the list and the start to be checked is raised by
    // SetActive itself.
    engine::InjectGameObject(container, object);
    object.SetActive(true);
    EXPECT_EQ(raised, Strings{"start wave"});

    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(raised, Strings{"start wave"}) << "the kept state is current";

    // Makes another state current, so that the next enabling has a reason to play the automatic
    // one again.
    player.Replay("idle");
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(raised, (Strings{"start wave", "start idle", "start wave"}));
}

TEST_F(AnimatedObject, ACompletionActionThatPlaysTheNextStateKeepsThatStatesAction) {
    Activate();
    Since();
    // The next state is played from inside the completion of the first. Its action must survive
    // the rest of that completion, which would fail if the stored action were cleared after it had
    // run. The wave ends just after 1 s and idle takes 2 s more, hence the 3.003 s below.
    player.Replay(
        "wave", [this] { player.Replay("idle", Action("idle done"), 0, 0.0f); }, 0, 0.0f);
    RunUntil(3.003f);
    EXPECT_EQ(raised, (Strings{"start wave", "event 0", "event 1", "complete wave", "start idle",
                               "complete idle", "action idle done"}));
}

TEST_F(AnimatedObject, AStateWithoutAClipTableEntryIsLoggedAndRaisesNothingMore) {
    // Known to the animator but not to the component's table: the start is still raised, but there
    // is no current name, no event and no completion.
    animator.AddState("jump", Clip("jump_clip", 0.5f));
    Activate();
    engine::LogCapture log;
    Since();
    player.Replay("jump", Action("never"), 0, 0.0f);
    EXPECT_TRUE(log.ContainsSubstring("\"safe\" has no clip for the state \"jump\""));
    EXPECT_EQ(player.CurrentAnimationName(), "");
    EXPECT_TRUE(log.ContainsSubstring("plays the clip \"jump_clip\", which its clip table lacks"));
    RunUntil(2.0f);
    EXPECT_EQ(raised, Strings{"start jump"});
}

TEST_F(AnimatedObject, AClipListedTwiceIsLoggedAndTheFirstEntryCounts) {
    // The second entry names another state and no events, so the current name below tells which
    // entry was used.
    player.StateMotionNames.push_back(AnimationData{"wave_clip", "idle", {}, 2.0f});
    // Capturing starts before Activate, because the double entry is reported during it.
    engine::LogCapture log;
    Activate();
    EXPECT_TRUE(log.ContainsSubstring("\"safe\" lists the clip \"wave_clip\" twice"));
    Since();
    player.Replay("wave", Action("done"), 0, 0.0f);
    EXPECT_EQ(player.CurrentAnimationName(), "wave");
    RunUntil(1.0015f);
    EXPECT_EQ(raised.back(), "action done") << "completions still run";
}

TEST_F(AnimatedObject, PendingTimersEndWithTheObject) {
    Activate();
    player.Replay("wave", Action("never"), 0, 0.0f);
    raised.clear();
    // From here on `object`, `animator` and `player` refer to destroyed things and must not be
    // used.
    engine.world().DestroyImmediate(object);
    // Past both events and the end of the clip, so any timer left over would have raised
    // something.
    RunUntil(1.5f);
    EXPECT_TRUE(raised.empty());
}

TEST_F(AnimatedObject, EventIdsBecomeTheTransformsListedForThem) {
    engine::GameObject& left = engine.world().CreateObject("left");
    engine::GameObject& right = engine.world().CreateObject("right");
    auto& positions = engine.world().CreateObject("positions").AddComponent<game::AnimationPositionEvent>();
    positions.animatorWithEvents = &player;
    // The event id is the index into this list: id 0 finds `left`, while id 1 finds nothing until
    // `right` is added further down.
    positions.transforms = {&left.transform()};
    std::vector<engine::Transform*> targets;
    positions.TransformEvent.Subscribe([&targets](engine::Transform* t) { targets.push_back(t); }).AddTo(bag);
    Activate();
    EXPECT_EQ(positions.GetAnimatorWithEvents(), &player);

    engine::LogCapture log;
    Since();
    player.Replay("wave", {}, 0, 0.0f);
    RunUntil(0.6f);
    EXPECT_EQ(targets, std::vector<engine::Transform*>{&left.transform()});
    EXPECT_TRUE(log.ContainsSubstring("\"positions\" has no transform for the event id 1"));

    positions.transforms.push_back(&right.transform());
    player.Replay("wave", {}, 0, 0.0f);
    // No frame runs between the replay and this call, so the zero point still matches the start of
    // the play.
    Since();
    RunUntil(0.6f);
    EXPECT_EQ(targets,
              (std::vector<engine::Transform*>{&left.transform(), &left.transform(), &right.transform()}));
}
