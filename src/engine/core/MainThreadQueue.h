#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Actions handed over from any thread and run on the main thread, in the order they came, when the
// frame loop drains the queue once a frame.
class MainThreadQueue {
public:
    // Any thread. An absent action is skipped.
    void Enqueue(std::function<void()> action);
    // Main thread. Runs what was queued before the call; actions queued meanwhile run at the next drain.
    // An action that throws is logged and the rest still run.
    void Drain();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::atomic<bool> hasPending{false}; // lets a drain with nothing queued skip the lock
};

} // namespace engine
