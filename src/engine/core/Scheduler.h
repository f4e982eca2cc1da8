#pragma once
// Runs the coroutines and repeating timers of components. Owned by the World; components reach
// it through startRoutine() and invokeRepeating().

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Message.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs `routine` at once up to its first co_await, then keeps it until it ends.
    RoutineId start(Component& owner, Routine routine, const Time& time);
    void stop(RoutineId id);
    void stopAll(const Component& owner);

    void addTimer(Component& owner, Message method, double firstAt, double period);
    void cancelTimers(const Component& owner);

    // The frame loop's calls: after the updates, and at the end of the frame.
    void resumeDue(const Time& time);
    void resumeEndOfFrame(const Time& time);
    // Destroys the routines and timers of a component that is being destroyed.
    void forget(const Component& owner);

    std::size_t routineCount() const { return routines_.size(); }

  private:
    struct Entry {
        RoutineId id;
        Routine::Handle handle;
        const Component* owner;
        Ref<Component> ownerRef;
        WaitKind kind = WaitKind::NextFrame;
        double until = 0;
        std::uint64_t notBeforeFrame = 0;
        bool running = false;
        bool stopped = false;
    };
    struct Timer {
        const Component* owner;
        Ref<Component> ownerRef;
        Message method;
        double next;
        double period;
        bool stopped = false;
    };

    // Resumes one routine and files its next wait; false when it has finished.
    bool resume(Entry& entry, const Time& time);
    void arm(Entry& entry, const Time& time);
    void tickTimers(const Time& time);
    void sweep();

    std::vector<Entry> routines_;
    std::vector<Timer> timers_;
    RoutineId nextId_ = 1;
};

}  // namespace engine
