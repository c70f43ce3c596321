#include "engine/routine/Scheduler.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

// Sums of frame deltas miss round waits by float rounding; this much short counts as reached.
constexpr double timeEpsilon = 1e-6; // seconds

using detail::PromiseBase;
using detail::Wait;

detail::PromiseBase& Innermost(PromiseBase& top) {
    PromiseBase* frame = &top;
    while (frame->child)
        frame = frame->child;
    return *frame;
}

bool Due(Wait& wait, bool updatePhase, const Time& time) {
    switch (wait.kind) {
    case Wait::Kind::NextFrame:
        return updatePhase && wait.frameEnded;
    case Wait::Kind::Seconds:
        if (!updatePhase)
            return false;
        wait.seconds -= wait.unscaled ? time.unscaledDeltaTime : time.deltaTime;
        return wait.seconds <= timeEpsilon;
    case Wait::Kind::EndOfFrame:
        return !updatePhase;
    case Wait::Kind::Until:
        if (!updatePhase)
            return false;
        try {
            return wait.until();
        } catch (...) {
            wait.error = std::current_exception();
            return true;
        }
    case Wait::Kind::None:
    case Wait::Kind::Task:
        return false;
    }
    return false;
}

void Report(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCancelled&) {
    } catch (const std::exception& exception) {
        Log::Error("[Scheduler]: {}", exception.what());
    } catch (...) {
        Log::Error("[Scheduler]: a routine ended with an error that is not a std::exception");
    }
}

} // namespace

Scheduler::~Scheduler() {
    // Frames being destroyed may start others; end those too.
    while (!entries.empty())
        StopAll();
}

RoutineId Scheduler::Start(std::coroutine_handle<> handle, PromiseBase& top,
                           std::weak_ptr<const void> owner) {
    assert(!top.started && "a task runs once: await it once, or start it once, never both");
    top.started = true;
    top.owner = Link(std::move(owner));
    RoutineId id = nextId++;
    entries.push_back(std::make_unique<Entry>(Entry{id, handle, &top}));
    Entry& entry = *entries.back();
    if (top.IsCancelled())
        entry.ended = true;
    else
        Resume(entry, top);
    if (busy == 0)
        Sweep();
    return id;
}

template <typename Predicate> void Scheduler::StopWhere(Predicate matches) {
    for (auto& entry : entries) {
        if (matches(*entry)) {
            // A frame that runs now goes on to its next wait and is destroyed after that.
            entry->ended = true;
            entry->top->stopped = true;
        }
    }
    if (busy == 0)
        Sweep();
}

void Scheduler::Stop(RoutineId id) {
    StopWhere([id](const Entry& entry) { return entry.id == id; });
}

void Scheduler::StopAll() {
    StopWhere([](const Entry&) { return true; });
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::unique_ptr<Entry>& entry) { return entry->id == id && !entry->ended; });
}

void Scheduler::Update(const Time& time) {
    assert(busy == 0 &&
           "Scheduler::Update runs once a frame, from the frame loop, never from inside a routine");
    ++busy;
    // Routines started during this pass ran their first step already; they wait for the next pass.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i)
        Pump(*entries[i], Phase::Update, time);
    --busy;
    Sweep();
}

void Scheduler::EndOfFrame() {
    assert(busy == 0 &&
           "Scheduler::EndOfFrame runs once a frame, from the frame loop, never from inside a routine");
    ++busy;
    for (std::size_t i = 0, count = entries.size(); i < count; ++i)
        Pump(*entries[i], Phase::EndOfFrame, Time{});
    // The frame is over: every next-frame wait begun until now resumes in the coming update.
    for (auto& entry : entries) {
        Wait& wait = Innermost(*entry->top).wait;
        if (!entry->ended && wait.kind == Wait::Kind::NextFrame)
            wait.frameEnded = true;
    }
    --busy;
    Sweep();
}

void Scheduler::Pump(Entry& entry, Phase phase, const Time& time) {
    if (entry.ended)
        return;
    for (PromiseBase* frame = entry.top; frame; frame = frame->child) {
        if (frame->IsCancelled()) {
            if (!frame->parent) {
                entry.ended = true;
                return;
            }
            // The awaiting frame goes on with `TaskCancelled`; the cancelled one is destroyed with its
            // `Task`.
            frame->cancelled = true;
            Resume(entry, *frame->parent);
            return;
        }
        if (!frame->child) {
            if (Due(frame->wait, phase == Phase::Update, time))
                Resume(entry, *frame);
            return;
        }
    }
}

void Scheduler::Resume(Entry& entry, PromiseBase& frame) {
    ++busy;
    frame.self.resume();
    --busy;
    if (entry.handle.done()) {
        entry.ended = true;
        if (entry.top->error)
            Report(entry.top->error);
    }
}

void Scheduler::Sweep() {
    auto running = [](const std::unique_ptr<Entry>& entry) { return !entry->ended; };
    // Sorted out only from the first ended one: a frame where all go on allocates nothing.
    auto firstEnded = std::find_if_not(entries.begin(), entries.end(), running);
    if (firstEnded == entries.end())
        return;
    auto ended = std::stable_partition(firstEnded, entries.end(), running);
    // Destroying frames runs their locals' destructors, which may start or stop routines: take them out
    // first.
    std::vector<std::unique_ptr<Entry>> finished(std::make_move_iterator(ended),
                                                 std::make_move_iterator(entries.end()));
    entries.erase(ended, entries.end());
    ++busy;
    for (auto& entry : finished)
        entry->handle.destroy();
    --busy;
}

} // namespace engine
