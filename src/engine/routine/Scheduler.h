#pragma once

#include "engine/core/Time.h"
#include "engine/routine/Promise.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Names a started routine or task; 0 names none.
using RoutineId = std::uint64_t;

// Runs routines and tasks for the frame loop: resumes those whose wait has come in `Update` (the update
// phase) and `EndOfFrame` (the frame's end), ends those whose owner has gone or whose token was cancelled,
// and logs the errors that end them. A frame ends with `EndOfFrame`; a next-frame wait resumes in the
// `Update` after it.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler(); // ends every routine without running any more of it

    // Runs the routine at once until its first wait and then from the frame loop. It ends silently, wherever
    // it waits, once `owner` has gone; an empty `owner` ties it to nothing.
    RoutineId Start(Routine routine, std::weak_ptr<const void> owner = {}) {
        auto handle = routine.frame.Release();
        return Start(handle, handle.promise(), std::move(owner));
    }
    // A task on its own, as a routine; its result is dropped.
    template <typename T> RoutineId Start(Task<T> task, std::weak_ptr<const void> owner = {}) {
        auto handle = task.frame.Release();
        return Start(handle, handle.promise(), std::move(owner));
    }

    // Ends a routine without running any more of it, also from inside itself (it then stops at its next
    // wait). An id that ended already, or 0, changes nothing.
    void Stop(RoutineId id);
    void StopAll();
    bool IsRunning(RoutineId id) const;

    void Update(const Time& time);
    void EndOfFrame();

private:
    enum class Phase { Update, EndOfFrame };
    struct Entry {
        RoutineId id = 0;
        std::coroutine_handle<> handle;
        detail::PromiseBase* top = nullptr;
        bool ended = false;
    };

    RoutineId Start(std::coroutine_handle<> handle, detail::PromiseBase& top,
                    std::weak_ptr<const void> owner);
    template <typename Predicate> void StopWhere(Predicate matches);
    void Pump(Entry& entry, Phase phase, const Time& time);
    void Resume(Entry& entry, detail::PromiseBase& frame);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries;
    RoutineId nextId = 1;
    int busy = 0; // passes and resumptions in progress; frames are destroyed only outside them
};

} // namespace engine
