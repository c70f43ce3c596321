/*
 * Checks an object pool through a journal that its create, get, release and destroy actions write
 * to, so a test sees which actions ran and in what order. Instances are numbered from 1 as they
 * are created, which makes each one recognisable in the journal. Tests clear the journal after
 * their preparations, so that it holds just the step under test.
 */
#include "engine/core/ObjectPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

// A pool of numbered instances whose actions write into `journal`.
class ObjectPoolTest : public ::testing::Test {
protected:
    // The actions capture the fixture, so a pool must not outlive it.
    ObjectPool<int> MakePool(int maxSize, bool collectionCheck = true) {
        return ObjectPool<int>(
            [this] {
                journal.push_back("create " + std::to_string(next));
                return next++;
            },
            [this](int& i) { journal.push_back("get " + std::to_string(i)); },
            [this](int& i) { journal.push_back("release " + std::to_string(i)); },
            [this](int& i) { journal.push_back("destroy " + std::to_string(i)); }, collectionCheck, 2,
            maxSize);
    }

    int next = 1;
    std::vector<std::string> journal;
};

TEST_F(ObjectPoolTest, GetCreatesWithoutASpareAndHandsOutTheSpareReleasedLast) {
    ObjectPool<int> pool = MakePool(10);
    const int a = pool.Get();
    const int b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    journal.clear();

    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    // Both spares are out by now, so the pool creates number 3, and the get action runs on the new
    // instance as well.
    EXPECT_EQ(pool.Get(), 3);
    EXPECT_THAT(journal, ElementsAre("get 2", "get 1", "create 3", "get 3"));
}

TEST_F(ObjectPoolTest, AReleaseBeyondTheMaximumOfSparesDestroysTheInstance) {
    ObjectPool<int> pool = MakePool(2);
    std::vector<int> out{pool.Get(), pool.Get(), pool.Get()};
    EXPECT_EQ(pool.CountActive(), 3);
    journal.clear();

    for (int instance : out) {
        pool.Release(instance);
    }

    // The release action runs even for an instance that no longer fits: 1 and 2 fill the two
    // places, so 3 is released and then destroyed.
    EXPECT_THAT(journal, ElementsAre("release 1", "release 2", "release 3", "destroy 3"));
    // A destroyed instance leaves the total: three created less one destroyed is 2.
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.CountActive(), 0);
}

TEST_F(ObjectPoolTest, ClearDestroysEverySpare) {
    ObjectPool<int> pool = MakePool(5);
    const int a = pool.Get();
    const int kept = pool.Get();
    pool.Release(a);
    journal.clear();

    pool.Clear();

    EXPECT_THAT(journal, ElementsAre("destroy 1"));
    // The instance still in use is not touched by Clear and stays in the total.
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountActive(), 1);
    EXPECT_EQ(pool.Get(), 3);
    pool.Release(kept);
}

TEST_F(ObjectPoolTest, AMaximumBelowOneIsRejected) {
    for (int maxSize : {0, -1}) {
        EXPECT_THROW(MakePool(maxSize), Error) << "maxSize " << maxSize;
    }
    EXPECT_NO_THROW(MakePool(1));
}

TEST_F(ObjectPoolTest, WithTheCheckADoubleReleaseRaisesBeforeAnyAction) {
    ObjectPool<int> pool = MakePool(5);
    const int a = pool.Get();
    pool.Release(a);
    journal.clear();

    EXPECT_THROW(pool.Release(a), Error);
    // The refused release leaves no journal entry and no second spare, which would later hand one
    // instance to two users.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(pool.CountInactive(), 1);
}

TEST(ObjectPool, AbsentActionsAreSkipped) {
    int made = 0;
    ObjectPool<int> pool([&] { return ++made; });
    pool.Release(pool.Get());
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(made, 1);
}

} // namespace
} // namespace engine
