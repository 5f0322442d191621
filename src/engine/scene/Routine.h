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

/// The promise of a coroutine that waits on Waits, kept by its owner's handle: a routine's, or a stage's sequence's.
/// `Start` says whether it runs up to its first wait as it is made.
template <class Owner, class Start>
struct WaitingPromise {
    Wait Waiting;

    Owner get_return_object() { return Owner(std::coroutine_handle<WaitingPromise>::from_promise(*this)); }
    Start initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    std::suspend_always await_transform(Wait wait) {
        Waiting = std::move(wait);
        return {};
    }
};

class [[nodiscard]] Routine {
public:
    using promise_type = WaitingPromise<Routine, std::suspend_always>;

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
    friend promise_type;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

/// Names a started routine, so that it can be stopped. The default names none.
enum class RoutineId : unsigned { None };

}  // namespace Pellmire
