/*
 * Producers append under a mutex, and the main thread swaps the whole list out and runs it
 * unlocked.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/log/Log.h"

#include <exception>
#include <utility>

namespace engine {

void MainThreadQueue::Enqueue(std::function<void()> action) {
    // Calling an empty std::function would throw later, in Drain, far from the caller that queued
    // it.
    if (!action) {
        return;
    }
    std::lock_guard lock(mutex);
    pending.push_back(std::move(action));
    hasPending.store(true, std::memory_order_release);
}

void MainThreadQueue::Drain() {
    if (!hasPending.load(std::memory_order_acquire))
        return;
    std::vector<std::function<void()>> batch;
    {
        // The lock is held only to take the batch, so running actions may queue more.
        std::lock_guard lock(mutex);
        batch.swap(pending);
        // Cleared under the same lock as the swap: clearing it after unlocking could hide an
        // action queued in between until another Enqueue.
        hasPending.store(false, std::memory_order_relaxed);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error("[MainThreadQueue]: a queued action failed: {}", error.what());
        } catch (...) {
            Log::Error("[MainThreadQueue]: a queued action failed with an unknown error");
        }
    }
}

} // namespace engine
