#pragma once
// Coroutines (C++20) that wait on game time, unscaled time, the next frame or the end of the
// frame. A component starts one with startRoutine(); the engine resumes it between frames.
//
//     engine::Routine Door::flip() {
//         co_await engine::waitSeconds(0.2f);   // stops while the time scale is 0
//         hidePlayer(true);
//     }

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

enum class WaitKind { NextFrame, GameTime, UnscaledTime, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
};

class Routine {
  public:
    struct promise_type {
        WaitRequest wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine frame to the scheduler, which destroys it.
    Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) {
            handle_.destroy();
        }
    }
    Handle handle_;
};

// What co_await takes: the routine sleeps until the condition holds.
struct WaitFor {
    WaitRequest request;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = request; }
    void await_resume() const noexcept {}
};

// Resumes after `seconds` of scaled game time (not while the time scale is 0).
inline WaitFor waitSeconds(double seconds) {
    return {{WaitKind::GameTime, seconds}};
}
// Resumes after `seconds` of real time, whatever the time scale.
inline WaitFor waitUnscaledSeconds(double seconds) {
    return {{WaitKind::UnscaledTime, seconds}};
}
// Resumes in the next frame, after the updates.
inline WaitFor nextFrame() {
    return {{WaitKind::NextFrame, 0}};
}
// Resumes at the end of this frame, after rendering.
inline WaitFor endOfFrame() {
    return {{WaitKind::EndOfFrame, 0}};
}

}  // namespace engine
