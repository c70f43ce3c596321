#pragma once

#include "engine/routine/Promise.h"

#include <coroutine>

namespace engine {

// A coroutine that the `Scheduler` starts, owns and resumes once its wait has come: `co_await NextFrame{}`,
// `WaitSeconds`, `WaitSecondsUnscaled`, `EndOfFrame`, `WaitUntil` or a `Task`. It gives no result; an error
// inside ends it and goes to the log. Take parameters by value: the frame outlives the caller's arguments.
class [[nodiscard]] Routine {
public:
    class promise_type : public detail::PromiseBase {
    public:
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        void return_void() {}
    };

    Routine(Routine&&) noexcept = default;
    Routine& operator=(Routine&&) noexcept = default;

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> handle) : frame(handle) {}

    detail::UniqueFrame<promise_type> frame;
};

} // namespace engine
