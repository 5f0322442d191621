// Routines: coroutines that a behaviour owns. One runs at once up to its first wait, and is resumed after the frame
// steps. A routine outlives the call that made it, so it takes its arguments by value.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace Pellmire {

/// What a routine waits for; made by Seconds, NextFrame and Until.
struct Wait {
    int Steps = 0;
    std::function<bool()> Condition;
};

/// Never ends in the step in which it began, even for 0 seconds.
Wait Seconds(float seconds);
Wait NextFrame();
/// The condition is tested once a step, after the frame steps.
Wait Until(std::function<bool()> condition);

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait Waiting;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait wait) {
            Waiting = std::move(wait);
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

/// Names a started routine, so that it can be stopped. The default names none.
enum class RoutineId : unsigned { None };

}  // namespace Pellmire
