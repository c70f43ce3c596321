/*
 * Pins down a queue that threads fill with actions and that runs them on the thread calling Drain.
 * The tests cover the order, actions queued while a drain runs, actions that throw or are empty,
 * and several threads queueing at once.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(MainThreadQueue, RunsTheActionsOnlyWhenDrainedAndInTheOrderTheyCame) {
    MainThreadQueue queue;
    std::vector<int> ran;
    for (int i = 0; i < 3; ++i) {
        queue.Enqueue([&ran, i] { ran.push_back(i); });
    }
    EXPECT_TRUE(ran.empty());
    queue.Drain();
    // The second drain finds nothing: had the first left its actions in place, ran would hold six
    // entries.
    queue.Drain();
    EXPECT_THAT(ran, ElementsAre(0, 1, 2));
}

TEST(MainThreadQueue, AnActionQueuedDuringADrainRunsAtTheNextDrain) {
    MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Enqueue([&] {
        ran.push_back("first");
        queue.Enqueue([&] { ran.push_back("queued by first"); });
    });
    queue.Enqueue([&] { ran.push_back("second"); });

    // Takes just the two actions present at its start, so an action that queues another cannot
    // keep one drain going for ever.
    queue.Drain();
    EXPECT_THAT(ran, ElementsAre("first", "second"));
    queue.Drain();
    EXPECT_THAT(ran, ElementsAre("first", "second", "queued by first"));
}

TEST(MainThreadQueue, AFailingActionIsLoggedAndTheRestStillRun) {
    LogCapture log;
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Enqueue([&] { ran.push_back(1); });
    queue.Enqueue([] { throw std::runtime_error("payload unreadable"); });
    // An action with nothing to call must not keep the one after it from running.
    queue.Enqueue({});
    queue.Enqueue([&] { ran.push_back(3); });

    queue.Drain();

    EXPECT_THAT(ran, ElementsAre(1, 3));
    EXPECT_TRUE(log.ContainsSubstring("payload unreadable"));
}

TEST(MainThreadQueue, KeepsEveryActionAndEachThreadsOrderWhenSeveralThreadsQueue) {
    constexpr int threads = 4;
    constexpr int perThread = 500;
    MainThreadQueue queue;
    std::vector<std::vector<int>> ranByThread(threads);
    {
        // The jthreads join at the end of this block, so the drain after it finds whatever is left
        // of the 2000 actions.
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&queue, &ranByThread, t] {
                for (int i = 0; i < perThread; ++i) {
                    queue.Enqueue([&ranByThread, t, i] { ranByThread[t].push_back(i); });
                }
            });
            // Drains while workers may still be queueing. ranByThread needs no lock, since the
            // actions touch it on this thread alone.
            queue.Drain();
        }
    }
    queue.Drain();

    std::vector<int> expected(perThread);
    for (int i = 0; i < perThread; ++i) {
        expected[i] = i;
    }
    for (int t = 0; t < threads; ++t) {
        EXPECT_EQ(ranByThread[t], expected) << "thread " << t;
    }
}

} // namespace
} // namespace engine
