/*
 * Steps the coroutine scheduler by hand with fixed frame lengths, so that waits end at a
 * predictable frame. The coroutines record the points they reach in a list of steps, and a
 * FrameGuard shows whether a coroutine's frame still exists. The first Update after Start belongs
 * to the starting frame: NextFrame does not resume in it, but waits in seconds already count its
 * time. The coroutines keep pointers to the tests' variables, which must outlive them.
 */
#include "engine/FrameTime.h"
#include "engine/log/Log.h"
#include "engine/routine/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Counts the coroutine frames alive that hold one; a destroyed frame gives its count back.
struct FrameGuard {
    // As a local of the coroutine, the guard exists only once the body has begun, and it goes away
    // when the body ends, unwinds or is destroyed while suspended.
    explicit FrameGuard(int& count) : count(count) { ++count; }
    ~FrameGuard() { --count; }
    int& count;
};

using Steps = std::vector<std::string>;

class RoutineFixture : public ::testing::Test {
protected:
    // A whole frame as the frame loop runs it: the update phase, then the frame's end.
    void RunFrames(int frames, float seconds = 0.1f, float timeScale = 1.0f) {
        for (int i = 0; i < frames; ++i) {
            scheduler.Update(FrameTime(seconds, timeScale));
            scheduler.EndOfFrame();
        }
    }

    Scheduler scheduler;
    Steps steps;
    int framesAlive = 0;
};

Routine TwoFrames(Steps* steps) {
    steps->push_back("start");
    co_await NextFrame{};
    steps->push_back("second frame");
    co_await NextFrame{};
    steps->push_back("third frame");
}

Routine WaitThenMark(float seconds, bool unscaled, bool* done) {
    if (unscaled)
        co_await WaitSecondsUnscaled{seconds};
    else
        co_await WaitSeconds{seconds};
    *done = true;
}

Routine EndOfFrames(Steps* steps) {
    co_await EndOfFrame{};
    steps->push_back("first end");
    // Awaited during an end-of-frame phase, this waits for the end of the next frame and not for
    // the phase already running.
    co_await EndOfFrame{};
    steps->push_back("second end");
    co_await NextFrame{};
    steps->push_back("next update");
}

Routine Until(const bool* condition, Steps* steps) {
    steps->push_back("before");
    co_await WaitUntil{[condition] { return *condition; }};
    steps->push_back("after");
}

Task<int> CountFrames(int frames, Progress progress) {
    // With zero frames the loop is skipped, and the division with it, so the task returns 0
    // without suspending.
    for (int i = 1; i <= frames; ++i) {
        co_await NextFrame{};
        progress(static_cast<float>(i) / static_cast<float>(frames));
    }
    co_return frames * 10;
}

Task<int> Immediate(int value) {
    co_return value;
}

Task<int> SumOfTwo(int frames) {
    int first = co_await CountFrames(frames, [](float) {});
    int second = co_await Immediate(5);
    co_return first + second;
}

Routine AwaitSum(int frames, int* result) {
    *result = co_await SumOfTwo(frames);
}

Routine SumImmediates(int count, long* sum) {
    for (int i = 0; i < count; ++i)
        *sum += co_await Immediate(1);
}

Routine AwaitCount(int frames, int* result, std::vector<float>* progress) {
    *result = co_await CountFrames(frames, [progress](float fraction) { progress->push_back(fraction); });
}

Task<void> WaitLong(int* alive, Steps* steps) {
    // Counted only when the body starts, which tells a task that never began from one destroyed
    // while waiting.
    FrameGuard guard(*alive);
    steps->push_back("task waits");
    // Longer than the cancelling tests run, so "task resumed" in their steps would mean the task
    // ran on instead of being ended.
    co_await WaitSeconds{100.0f};
    steps->push_back("task resumed");
}

Routine AwaitCancellable(CancellationToken token, int* alive, Steps* steps, bool catchIt) {
    FrameGuard guard(*alive);
    try {
        co_await WaitLong(alive, steps).WithCancellation(token);
    } catch (const TaskCancelled&) {
        // Passing the exception on lets the cancellation leave the routine, which the scheduler
        // takes as a quiet end and not as an error to log.
        if (!catchIt)
            throw;
        steps->push_back("cancelled");
    }
    steps->push_back("routine goes on");
}

Routine GuardedWait(int* alive, Steps* steps) {
    FrameGuard guard(*alive);
    co_await WaitLong(alive, steps);
    steps->push_back("routine resumed");
}

Task<int> FailsNextFrame() {
    co_await NextFrame{};
    throw std::runtime_error("the pool has no template named Coin3");
}

Routine AwaitFailing(Steps* steps) {
    steps->push_back("awaits");
    co_await FailsNextFrame();
    steps->push_back("after the failure");
}

Routine FailsAtOnce() {
    throw std::runtime_error("failed before any wait");
    // Never reached, but its presence makes this function a coroutine; without it the exception
    // would be thrown to the caller before Start is entered.
    co_return;
}

Routine CountEveryFrame(int* frames) {
    for (;;) {
        co_await NextFrame{};
        ++*frames;
    }
}

Routine StopsItself(Scheduler* scheduler, RoutineId* self, int* alive, Steps* steps) {
    co_await NextFrame{};
    // The routine is running while it is stopped, so it carries on to its next await, which must
    // then not start the task.
    scheduler->Stop(*self);
    steps->push_back("stopped");
    co_await WaitLong(alive, steps);
    steps->push_back("after the stop");
}

} // namespace

TEST_F(RoutineFixture, ARoutineRunsAtOnceToItsFirstWaitAndResumesInTheUpdateOfEachNextFrame) {
    RoutineId id = scheduler.Start(TwoFrames(&steps));
    EXPECT_EQ(steps, (Steps{"start"}));

    scheduler.Update(FrameTime(0.1f)); // the frame it started in
    EXPECT_EQ(steps, (Steps{"start"}));
    scheduler.EndOfFrame();

    scheduler.Update(FrameTime(0.1f));
    EXPECT_EQ(steps, (Steps{"start", "second frame"}));
    scheduler.EndOfFrame();
    EXPECT_TRUE(scheduler.IsRunning(id));

    RunFrames(1);
    EXPECT_EQ(steps, (Steps{"start", "second frame", "third frame"}));
    EXPECT_FALSE(scheduler.IsRunning(id));
}

TEST_F(RoutineFixture, SecondsOfScaledTimeWaitWhileTheScaleIsZeroAndUnscaledOnesRunOn) {
    bool scaledDone = false;
    bool unscaledDone = false;
    scheduler.Start(WaitThenMark(0.3f, false, &scaledDone));
    scheduler.Start(WaitThenMark(0.3f, true, &unscaledDone));

    // At scale zero scaled time stands still, while unscaled time gains 0.1 s a frame: 0.2 s after
    // two frames, 0.3 s after the third.
    RunFrames(2, 0.1f, 0.0f);
    EXPECT_FALSE(unscaledDone);
    RunFrames(1, 0.1f, 0.0f);
    EXPECT_TRUE(unscaledDone);
    RunFrames(10, 0.1f, 0.0f);
    EXPECT_FALSE(scaledDone);

    // At half scale a frame adds 0.05 s, so five frames give 0.25 s and the sixth reaches 0.3 s.
    RunFrames(5, 0.1f, 0.5f);
    EXPECT_FALSE(scaledDone);
    RunFrames(1, 0.1f, 0.5f);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineFixture, EndOfFrameResumesAfterTheUpdateOfTheSameFrame) {
    scheduler.Start(EndOfFrames(&steps));
    scheduler.Update(FrameTime(0.1f));
    EXPECT_TRUE(steps.empty());
    scheduler.EndOfFrame();
    EXPECT_EQ(steps, (Steps{"first end"}));

    scheduler.Update(FrameTime(0.1f));
    scheduler.EndOfFrame();
    EXPECT_EQ(steps, (Steps{"first end", "second end"}));
    // NextFrame awaited in an end phase needs no extra frame; the very next Update resumes it.
    scheduler.Update(FrameTime(0.1f));
    EXPECT_EQ(steps, (Steps{"first end", "second end", "next update"}));
}

TEST_F(RoutineFixture, WaitUntilGoesOnAtOnceWhenTheConditionHoldsAndOtherwiseInTheUpdateWhereItDoes) {
    bool yes = true;
    scheduler.Start(Until(&yes, &steps));
    EXPECT_EQ(steps, (Steps{"before", "after"}));

    steps.clear();
    bool condition = false;
    scheduler.Start(Until(&condition, &steps));
    RunFrames(3);
    EXPECT_EQ(steps, (Steps{"before"}));
    condition = true;
    scheduler.Update(FrameTime(0.1f));
    EXPECT_EQ(steps, (Steps{"before", "after"}));
}

TEST_F(RoutineFixture, AnAwaitedTaskReportsItsProgressAndGivesItsResult) {
    int result = 0;
    std::vector<float> progress;
    RoutineId id = scheduler.Start(AwaitCount(4, &result, &progress));
    RunFrames(1); // the frame it started in
    RunFrames(3);
    // Three counted frames give the fractions 1/4 to 3/4. The result appears only with the fourth,
    // when the task returns 4 x 10 = 40.
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(result, 0);
    RunFrames(1);
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(result, 40);
    EXPECT_FALSE(scheduler.IsRunning(id));
}

TEST_F(RoutineFixture, TasksAwaitTasksAndOneWithoutWaitsCompletesInTheSameStep) {
    int result = 0;
    scheduler.Start(AwaitSum(0, &result));
    // CountFrames(0) gives 0 and Immediate gives 5, both without suspending, so the sum is there
    // when Start returns.
    EXPECT_EQ(result, 5);

    scheduler.Start(AwaitSum(2, &result));
    // The starting frame plus the two that are counted give 2 x 10 + 5 = 25.
    RunFrames(3);
    EXPECT_EQ(result, 25);
}

TEST_F(RoutineFixture, ALongLoopOverTasksThatFinishAtOnceKeepsTheStackFlat) {
    long sum = 0;
    // If each finished task resumed its awaiter through a nested call, 200000 rounds could exhaust
    // the stack. No frame is run, so the loop has to finish inside Start.
    scheduler.Start(SumImmediates(200000, &sum));
    EXPECT_EQ(sum, 200000);
}

TEST_F(RoutineFixture, ATaskCancelledByItsTokenEndsWithoutRunningOnAndItsAwaiterMayCatchThat) {
    CancellationSource source;
    RoutineId id = scheduler.Start(AwaitCancellable(source.Token(), &framesAlive, &steps, true));
    RunFrames(2);
    EXPECT_EQ(framesAlive, 2);

    source.Cancel();
    EXPECT_TRUE(source.IsCancellationRequested());
    RunFrames(1);
    EXPECT_EQ(steps, (Steps{"task waits", "cancelled", "routine goes on"}));
    EXPECT_EQ(framesAlive, 0);
    EXPECT_FALSE(scheduler.IsRunning(id));
}

TEST_F(RoutineFixture, AnUncaughtCancellationEndsTheAwaitingRoutineSilently) {
    LogCapture log;
    CancellationSource source;
    source.Cancel();
    scheduler.Start(AwaitCancellable(source.Token(), &framesAlive, &steps, false));
    RunFrames(1);
    EXPECT_TRUE(steps.empty()); // the task was cancelled before it could start
    EXPECT_EQ(framesAlive, 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RoutineFixture, ATaskEndsWithTheObjectThatOwnsItsToken) {
    auto owner = std::make_shared<int>(0);
    CancellationSource source(owner);
    scheduler.Start(AwaitCancellable(source.Token(), &framesAlive, &steps, true));
    RunFrames(1);
    EXPECT_FALSE(source.IsCancellationRequested());

    // Dropping the last reference cancels without a call to Cancel, so the source cannot be
    // keeping the owner alive itself.
    owner.reset();
    EXPECT_TRUE(source.IsCancellationRequested());
    RunFrames(1);
    EXPECT_EQ(steps, (Steps{"task waits", "cancelled", "routine goes on"}));
    EXPECT_EQ(framesAlive, 0);
}

TEST_F(RoutineFixture, ARoutineEndsWithItsOwnerAndTakesTheTaskItAwaitsAlong) {
    auto owner = std::make_shared<int>(0);
    RoutineId id = scheduler.Start(GuardedWait(&framesAlive, &steps), owner);
    RunFrames(2);
    EXPECT_TRUE(scheduler.IsRunning(id));
    EXPECT_EQ(framesAlive, 2);

    owner.reset();
    RunFrames(1);
    EXPECT_FALSE(scheduler.IsRunning(id));
    EXPECT_EQ(framesAlive, 0);
    // Neither "task resumed" nor "routine resumed" appears, yet both guards are gone: the frames
    // were destroyed while suspended.
    EXPECT_EQ(steps, (Steps{"task waits"}));
}

TEST_F(RoutineFixture, AnErrorInATaskIsLoggedEndsWhatAwaitsItAndTheLoopGoesOn) {
    LogCapture log;
    int frames = 0;
    scheduler.Start(CountEveryFrame(&frames));
    RoutineId failing = scheduler.Start(AwaitFailing(&steps));

    EXPECT_NO_THROW(RunFrames(3));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Scheduler]: the pool has no template named Coin3"));
    EXPECT_EQ(steps, (Steps{"awaits"}));
    EXPECT_FALSE(scheduler.IsRunning(failing));
    // The starting frame does not count, so three frames give 2. The failure falls in the second
    // frame, and the count from the third shows that the other routine kept running.
    EXPECT_EQ(frames, 2);
}

TEST_F(RoutineFixture, AnErrorBeforeTheFirstWaitIsLoggedByStart) {
    LogCapture log;
    RoutineId id = 0;
    // The body runs inside Start up to the throw. The exception ends in the log, and the caller
    // still gets an id, though of a routine that is no longer running.
    EXPECT_NO_THROW(id = scheduler.Start(FailsAtOnce()));
    EXPECT_FALSE(scheduler.IsRunning(id));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Scheduler]: failed before any wait"));
}

TEST_F(RoutineFixture, AnErrorInAWaitConditionEndsTheRoutineThroughTheLog) {
    LogCapture log;
    bool thrown = false;
    // Its inputs are parameters because those are copied into the coroutine's frame; captures
    // would stay in the lambda object, which would then have to outlive the routine.
    auto routine = [](const bool* fail, Steps* out) -> Routine {
        co_await WaitUntil{[fail]() -> bool {
            if (*fail)
                throw std::runtime_error("the condition failed");
            return false;
        }};
        out->push_back("after");
    };
    scheduler.Start(routine(&thrown, &steps));
    RunFrames(1);
    // The condition has returned false until now, so the throw comes from a poll during Update and
    // not from Start.
    thrown = true;
    RunFrames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Scheduler]: the condition failed"));
    EXPECT_TRUE(steps.empty());
}

TEST_F(RoutineFixture, StopEndsARoutineAndTheTaskItAwaitsWithoutRunningThem) {
    RoutineId id = scheduler.Start(GuardedWait(&framesAlive, &steps));
    EXPECT_EQ(framesAlive, 2);
    scheduler.Stop(id);
    EXPECT_FALSE(scheduler.IsRunning(id));
    EXPECT_EQ(framesAlive, 0);
    // These are 200 simulated seconds, twice the wait in WaitLong, so a task that survived the
    // stop would have resumed by now.
    RunFrames(2000, 0.1f);
    EXPECT_EQ(steps, (Steps{"task waits"}));
    scheduler.Stop(id);
    scheduler.Stop(0);
}

TEST_F(RoutineFixture, ARoutineThatStopsItselfStartsNothingMore) {
    // The id goes in by pointer because Start returns it only after the routine's first step; the
    // routine reads it a frame later, once it has been assigned.
    RoutineId id = 0;
    id = scheduler.Start(StopsItself(&scheduler, &id, &framesAlive, &steps));
    RunFrames(3);
    EXPECT_EQ(steps, (Steps{"stopped"}));
    EXPECT_FALSE(scheduler.IsRunning(id));
    EXPECT_EQ(framesAlive, 0);
}

TEST_F(RoutineFixture, StopAllEndsEveryRoutine) {
    int frames = 0;
    RoutineId a = scheduler.Start(CountEveryFrame(&frames));
    RoutineId b = scheduler.Start(GuardedWait(&framesAlive, &steps));
    scheduler.StopAll();
    RunFrames(3);
    EXPECT_FALSE(scheduler.IsRunning(a));
    EXPECT_FALSE(scheduler.IsRunning(b));
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(framesAlive, 0);
}

TEST_F(RoutineFixture, ATaskStartedOnItsOwnRunsAsARoutine) {
    std::vector<float> progress;
    RoutineId id = scheduler.Start(CountFrames(2, [&](float fraction) { progress.push_back(fraction); }));
    RunFrames(3);
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FALSE(scheduler.IsRunning(id));
}

TEST(Scheduler, DestroyingItEndsEveryRoutineAndFreesTheirFrames) {
    // Declared outside the block so that the count outlives the scheduler, whose destruction ends
    // frames that still decrement it.
    int alive = 0;
    Steps steps;
    {
        Scheduler scheduler;
        scheduler.Start(GuardedWait(&alive, &steps));
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
}
