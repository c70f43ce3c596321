#pragma once

#include "engine/core/Link.h"
#include "engine/routine/Cancellation.h"
#include "engine/routine/Wait.h"

#include <cassert>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

template <typename T> class Task;

// Thrown into whatever awaits a task that was cancelled by its token or its owner. Left uncaught it ends the
// awaiting routine too, silently: a cancellation is never logged as an error.
class TaskCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the task was cancelled"; }
};

namespace detail {

// What a suspended coroutine waits for.
struct Wait {
    enum class Kind { None, NextFrame, Seconds, EndOfFrame, Until, Task };
    Kind kind = Kind::None;
    double seconds = 0.0;    // left to wait
    bool unscaled = false;   // seconds of unscaled time
    bool frameEnded = false; // a frame has ended since a next-frame wait began
    std::function<bool()> until{};
    std::exception_ptr error{}; // raised by `until`; thrown into the coroutine when it resumes
};

class PromiseBase;

// Suspends a coroutine on a `Wait` until the scheduler resumes it.
class WaitAwaiter {
public:
    WaitAwaiter(PromiseBase& promise, Wait wait) : promise(promise), wait(std::move(wait)) {}

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<>);
    void await_resume();

private:
    PromiseBase& promise;
    Wait wait;
};

template <typename T> class TaskAwaiter;

// What routines and tasks share: the frame's wait, its place in a chain of awaiting frames, its cancellation
// and its error. Frames start suspended; the `Scheduler` or an awaiting frame starts them.
class PromiseBase {
public:
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        // A task that finishes after a wait hands control straight back to the frame awaiting it; one that
        // finishes while its awaiter starts it returns there by itself.
        struct Final {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept {
                return promise.parent && !promise.runningInline ? promise.parent->self
                                                                : std::noop_coroutine();
            }
            void await_resume() const noexcept {}
            PromiseBase& promise;
        };
        return Final{*this};
    }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitSeconds wait);
    WaitAwaiter await_transform(WaitSecondsUnscaled wait);
    WaitAwaiter await_transform(EndOfFrame);
    WaitAwaiter await_transform(WaitUntil wait);
    template <typename T> TaskAwaiter<T> await_transform(Task<T>& task) {
        return TaskAwaiter<T>(*this, task);
    }
    template <typename T> TaskAwaiter<T> await_transform(Task<T>&& task) {
        return TaskAwaiter<T>(*this, task);
    }

    // Stopped, or cancelled by its own token or owner.
    bool IsCancelled() const { return stopped || token.IsCancellationRequested() || owner.Expired(); }
    // Cancelled itself or through a frame that awaits it.
    bool IsChainCancelled() const;

    // Links `awaited` below this frame and runs it to its first wait. True when this frame must suspend: the
    // awaited frame waits, or one of them is cancelled already (the scheduler then ends it before any code
    // runs). Running it here rather than by symmetric transfer keeps loops over tasks that finish at once off
    // the stack.
    bool AwaitChild(PromiseBase& awaited);
    // Unlinks the awaited frame again and throws what ended it, if anything did.
    void ResumeFromChild(PromiseBase& awaited);

    std::coroutine_handle<> self;
    PromiseBase* parent = nullptr; // the frame awaiting this one
    PromiseBase* child = nullptr;  // the frame this one awaits
    Wait wait;
    CancellationToken token;
    Link owner;
    std::exception_ptr error;
    bool started = false;
    bool runningInline = false; // started by its awaiter and not yet at its first wait
    bool stopped = false;       // by the scheduler's `Stop`
    bool cancelled = false;     // ended by its token or owner before completing
};

// Owns a coroutine frame: destroys it with itself unless a scheduler took it over.
template <typename Promise> class UniqueFrame {
public:
    UniqueFrame() = default;
    explicit UniqueFrame(std::coroutine_handle<Promise> frame) : handle(frame) {
        frame.promise().self = frame;
    }
    UniqueFrame(UniqueFrame&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    UniqueFrame& operator=(UniqueFrame&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~UniqueFrame() { Reset(); }

    std::coroutine_handle<Promise> Get() const { return handle; }
    std::coroutine_handle<Promise> Release() {
        assert(handle && "this routine or task was moved away or started already; make a new one");
        return std::exchange(handle, {});
    }

private:
    void Reset() {
        if (handle)
            handle.destroy();
        handle = {};
    }

    std::coroutine_handle<Promise> handle;
};

} // namespace detail
} // namespace engine
