/*
 * Runs posted actions one at a time on a worker thread, ordered by due time. Post puts an action
 * on a heap and wakes the worker; Run sleeps until the front entry is due, takes it off and calls
 * it without the lock. The heap, the posting counter and the stop flag are shared and used only
 * under the mutex. Stop sets the flag, empties the heap and joins.
 */
#include "native/NativeThread.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <exception>

namespace native {

namespace {
// The standard heap keeps its greatest element in front, so "greater" must mean "later" here. With
// equal due times, orders 4 and 5 compare as 5 later than 4, and 4 runs first.
template <class Timed> bool Later(const Timed& a, const Timed& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}
} // namespace

NativeThread::NativeThread() : worker([this] { Run(); }) {}

NativeThread::~NativeThread() {
    Stop();
}

void NativeThread::Post(double seconds, std::function<void()> action) {
    // NaN and negative delays run at once; very long ones (infinity included) wait the longest delay, which
    // the clock's tick count can hold
    const double bounded = seconds > 0.0 ? std::min(seconds, longestDelaySeconds) : 0.0;
    const auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bounded));
    {
        std::lock_guard lock(mutex);
        // After Stop the action is dropped silently, since no worker would take it.
        if (stopping)
            return;
        pending.push_back(Timed{Clock::now() + delay, posted++, std::move(action)});
        std::push_heap(pending.begin(), pending.end(), Later<Timed>);
    }
    wake.notify_one();
}

void NativeThread::Stop() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        pending.clear();
    }
    wake.notify_one();
    if (worker.joinable())
        worker.join();
}

void NativeThread::Run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (pending.empty()) {
            wake.wait(lock);
            continue;
        }
        // Any wake leads back to the loop's start, so a spurious wake or a newly posted earlier
        // action is checked afresh.
        if (const Clock::time_point due = pending.front().due; Clock::now() < due) {
            wake.wait_until(lock, due);
            continue;
        }
        std::pop_heap(pending.begin(), pending.end(), Later<Timed>);
        std::function<void()> action = std::move(pending.back().action);
        pending.pop_back();
        // Released so the action can call Post, which takes this same non-recursive mutex.
        lock.unlock();
        try {
            action();
        } catch (const std::exception& error) {
            engine::Log::Error("[KovalinthNative]: an action of the native thread failed: {}", error.what());
        }
        lock.lock();
    }
}

} // namespace native
