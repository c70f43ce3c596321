#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace native {

// The substitute native side's own thread: runs posted actions once their delay has passed on its own
// steady clock, in order of due time and, for equal times, in order of posting.
class NativeThread {
public:
    NativeThread();
    ~NativeThread(); // Stop
    NativeThread(const NativeThread&) = delete;
    NativeThread& operator=(const NativeThread&) = delete;

    // About 115 days: any longer delay is cut to this.
    static constexpr double longestDelaySeconds = 1e7;

    // Any thread, also the worker itself. `seconds` (real time) of 0 or less, or NaN, runs it as soon as
    // possible.
    void Post(double seconds, std::function<void()> action);
    // Drops what is still pending and joins the thread; an action that runs meanwhile finishes first.
    // Never call it from an action.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;
    struct Timed {
        Clock::time_point due;
        std::uint64_t order = 0;
        std::function<void()> action;
    };
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::vector<Timed> pending; // a heap, earliest first
    std::uint64_t posted = 0;
    bool stopping = false;
    std::thread worker; // last: starts once the rest exists
};

} // namespace native
