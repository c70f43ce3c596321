#pragma once

#include "engine/routine/Cancellation.h"
#include "engine/routine/Promise.h"

#include <coroutine>
#include <functional>
#include <optional>

namespace engine {

// Receives a task's progress, a fraction from 0 to 1.
using Progress = std::function<void(float)>;

// An asynchronous operation written as a coroutine that gives a T: awaited by a routine or another task
// (`T value = co_await SomeTask();`) or started on its own by the `Scheduler`. It starts when awaited or
// started, runs until its first wait and goes on in later frames. Its errors reach whatever awaits it; at the
// top of a chain the scheduler logs them. Take parameters by value: the frame outlives the caller's
// arguments.
template <typename T> class [[nodiscard]] Task {
public:
    class promise_type;

    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;

    // Ends the task at its next suspension, without running any more of it, once `token` is cancelled; what
    // awaits it then gets `TaskCancelled`.
    Task WithCancellation(CancellationToken token) && {
        frame.Get().promise().token = std::move(token);
        return std::move(*this);
    }

private:
    friend class Scheduler;
    template <typename> friend class detail::TaskAwaiter;

    explicit Task(std::coroutine_handle<promise_type> handle) : frame(handle) {}

    detail::UniqueFrame<promise_type> frame;
};

namespace detail {

template <typename T> class ValuePromise : public PromiseBase {
public:
    void return_value(T result) { value.emplace(std::move(result)); }
    T TakeValue() { return std::move(*value); }

private:
    std::optional<T> value;
};

template <> class ValuePromise<void> : public PromiseBase {
public:
    void return_void() {}
    void TakeValue() {}
};

// Starts an awaited task and gives its result, or throws its error or its cancellation, in the awaiting
// frame.
template <typename T> class TaskAwaiter {
public:
    TaskAwaiter(PromiseBase& awaiting, Task<T>& task) : awaiting(awaiting), task(task) {}

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<>) { return awaiting.AwaitChild(task.frame.Get().promise()); }
    T await_resume() {
        auto& promise = task.frame.Get().promise();
        awaiting.ResumeFromChild(promise);
        return promise.TakeValue();
    }

private:
    PromiseBase& awaiting;
    Task<T>& task;
};

} // namespace detail

template <typename T> class Task<T>::promise_type : public detail::ValuePromise<T> {
public:
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
};

} // namespace engine
