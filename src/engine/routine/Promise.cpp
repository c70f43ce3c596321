/*
 * Records what a coroutine waits for in its promise, where the scheduler finds it, and links
 * awaiting frames into a parent-child chain that carries cancellation down and errors up.
 */
#include "engine/routine/Promise.h"

namespace engine::detail {

bool WaitAwaiter::await_suspend(std::coroutine_handle<>) {
    // A cancelled chain always suspends, so the scheduler can end it here.
    if (wait.kind == Wait::Kind::Until && !promise.IsChainCancelled() && wait.until())
        return false;
    promise.wait = std::move(wait);
    return true;
}

void WaitAwaiter::await_resume() {
    // Taken out first, because resetting the wait would drop the error.
    std::exception_ptr error = std::exchange(promise.wait.error, nullptr);
    promise.wait = {};
    if (error)
        std::rethrow_exception(error);
}

WaitAwaiter PromiseBase::await_transform(NextFrame) {
    return {*this, {.kind = Wait::Kind::NextFrame}};
}

WaitAwaiter PromiseBase::await_transform(WaitSeconds wait) {
    return {*this, {.kind = Wait::Kind::Seconds, .seconds = wait.seconds}};
}

WaitAwaiter PromiseBase::await_transform(WaitSecondsUnscaled wait) {
    return {*this, {.kind = Wait::Kind::Seconds, .seconds = wait.seconds, .unscaled = true}};
}

WaitAwaiter PromiseBase::await_transform(EndOfFrame) {
    return {*this, {.kind = Wait::Kind::EndOfFrame}};
}

WaitAwaiter PromiseBase::await_transform(WaitUntil wait) {
    assert(wait.condition && "WaitUntil needs a condition to check");
    return {*this, {.kind = Wait::Kind::Until, .until = std::move(wait.condition)}};
}

bool PromiseBase::IsChainCancelled() const {
    for (const PromiseBase* frame = this; frame; frame = frame->parent) {
        if (frame->IsCancelled())
            return true;
    }
    return false;
}

bool PromiseBase::AwaitChild(PromiseBase& awaited) {
    assert(!awaited.started && "a task runs once: await it once, or start it once, never both");
    awaited.started = true;
    awaited.parent = this;
    child = &awaited;
    wait = {.kind = Wait::Kind::Task};
    // The link is already set, so the scheduler can find the cancelled frame by walking down the
    // chain.
    if (IsChainCancelled() || awaited.IsCancelled())
        return true;
    // While this is set, a task that finishes returns to this call instead of resuming its parent,
    // which is still running.
    awaited.runningInline = true;
    awaited.self.resume();
    awaited.runningInline = false;
    return !awaited.self.done();
}

void PromiseBase::ResumeFromChild(PromiseBase& awaited) {
    // Unlinked before anything throws, so the chain doesn't keep a pointer to a frame that its
    // `Task` may destroy.
    child = nullptr;
    wait = {};
    if (awaited.cancelled)
        throw TaskCancelled();
    if (awaited.error)
        std::rethrow_exception(awaited.error);
}

} // namespace engine::detail
