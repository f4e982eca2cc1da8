/*
 * Keeps suspended coroutines and timers in two vectors and continues the ones that are due. A
 * started routine runs at once up to its first wait; after each resume the request left in its
 * promise is turned into a due time and an earliest frame. Stopping sets a flag, and sweep() later
 * destroys the flagged entries.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

Scheduler::~Scheduler() {
    for (Entry& entry : routines_) {
        entry.handle.destroy();
    }
}

RoutineId Scheduler::start(Component& owner, Routine routine, const Time& time) {
    Routine::Handle handle = routine.release();
    // An empty routine, such as one moved from, gets id 0; real ids start at 1.
    if (!handle) {
        return 0;
    }
    const RoutineId id = nextId_++;
    routines_.push_back(Entry{id, handle, &owner, Ref<Component>(&owner)});
    resume(routines_.back(), time);
    return id;
}

bool Scheduler::resume(Entry& entry, const Time& time) {
    // The routine may start others, which grows the list; find the entry again by index.
    const std::size_t index = static_cast<std::size_t>(&entry - routines_.data());
    Routine::Handle handle = entry.handle;
    // Makes sweep() pass over this entry, because a coroutine may be destroyed only while it is
    // suspended.
    entry.running = true;
    handle.resume();
    Entry& after = routines_[index];
    after.running = false;
    if (handle.done()) {
        // Set before the rethrow, so that a later sweep frees the finished frame even when its
        // error leaves through this call.
        after.stopped = true;
        if (std::exception_ptr error = handle.promise().error) {
            std::rethrow_exception(error);
        }
        return false;
    }
    arm(after, time);
    return true;
}

void Scheduler::arm(Entry& entry, const Time& time) {
    const WaitRequest& wait = entry.handle.promise().wait;
    entry.kind = wait.kind;
    // A wait for the end of the frame made in frame 10 can end in frame 10; the other kinds wait
    // for frame 11 at the earliest, even with 0 seconds.
    entry.notBeforeFrame = time.frameCount() + (wait.kind == WaitKind::EndOfFrame ? 0 : 1);
    switch (wait.kind) {
        case WaitKind::GameTime:
            entry.until = time.time() + wait.seconds;
            break;
        case WaitKind::UnscaledTime:
            entry.until = time.unscaledTime() + wait.seconds;
            break;
        default:
            entry.until = 0;
            break;
    }
}

// Sets the flag and leaves the frame alone, so a routine can stop itself while it is running. An
// unknown id does nothing.
void Scheduler::stop(RoutineId id) {
    for (Entry& entry : routines_) {
        if (entry.id == id) {
            entry.stopped = true;
        }
    }
}

void Scheduler::stopAll(const Component& owner) {
    for (Entry& entry : routines_) {
        if (entry.owner == &owner) {
            entry.stopped = true;
        }
    }
}

void Scheduler::addTimer(Component& owner, Message method, double firstAt, double period) {
    timers_.push_back(Timer{&owner, Ref<Component>(&owner), method, firstAt, period});
}

void Scheduler::cancelTimers(const Component& owner) {
    for (Timer& timer : timers_) {
        if (timer.owner == &owner) {
            timer.stopped = true;
        }
    }
}

void Scheduler::forget(const Component& owner) {
    stopAll(owner);
    cancelTimers(owner);
    // Sweeps at once, so that the owner's suspended frames and their locals are destroyed while
    // the component still exists.
    sweep();
}

void Scheduler::tickTimers(const Time& time) {
    // The count is taken once, so a timer added by a handler waits for the next tick. Entries are
    // read by index because such an addition can move the vector.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A repeating timer catches up on missed calls: with next at 1.0, a period of 0.25 and the
        // time at 1.6, it fires for 1.0, 1.25 and 1.5 and then stands at 1.75.
        while (!timers_[i].stopped && time.reached(timers_[i].next)) {
            Component* owner = timers_[i].ownerRef.get();
            if (!owner) {
                timers_[i].stopped = true;
                break;
            }
            const bool repeats = timers_[i].period > 0;
            timers_[i].next += repeats ? timers_[i].period : 0;
            // Written before the handler runs; written afterwards, it would undo a cancelTimers()
            // made by the handler. A period of 0 or less fires once.
            timers_[i].stopped = !repeats;
            const Message method = timers_[i].method;
            if (const MessageHandler* handler = owner->classInfo().handler(method)) {
                handler->call(*owner, Value());
            }
        }
    }
}

void Scheduler::resumeDue(const Time& time) {
    tickTimers(time);
    // Routines started during this pass lie beyond the count; they have already run up to their
    // first wait.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = routines_[i];
        if (entry.stopped || entry.kind == WaitKind::EndOfFrame ||
            time.frameCount() < entry.notBeforeFrame) {
            continue;
        }
        if (!entry.ownerRef) {
            entry.stopped = true;  // a routine whose component is gone never resumes
            continue;
        }
        const bool due =
            (entry.kind == WaitKind::NextFrame) ||
            (entry.kind == WaitKind::GameTime && time.reached(entry.until)) ||
            (entry.kind == WaitKind::UnscaledTime && time.reachedUnscaled(entry.until));
        if (due) {
            // Do not use entry after this call, since a routine that starts another can move the
            // vector.
            resume(entry, time);
        }
    }
    sweep();
}

void Scheduler::resumeEndOfFrame(const Time& time) {
    const std::size_t count = routines_.size();
    // Visits each index once, so a routine that waits for the end of the frame again goes on in
    // the next frame, not in this pass.
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = routines_[i];
        if (entry.stopped || entry.kind != WaitKind::EndOfFrame ||
            time.frameCount() < entry.notBeforeFrame) {
            continue;
        }
        if (!entry.ownerRef) {
            entry.stopped = true;
            continue;
        }
        resume(entry, time);
    }
    sweep();
}

void Scheduler::sweep() {
    std::erase_if(routines_, [](Entry& entry) {
        if (!entry.stopped || entry.running) {
            return false;
        }
        entry.handle.destroy();
        return true;
    });
    std::erase_if(timers_, [](const Timer& timer) { return timer.stopped; });
}

}  // namespace engine
