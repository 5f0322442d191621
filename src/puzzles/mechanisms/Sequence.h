// A chain of steps that move or wait, written as a coroutine and driven by the controller's Animate, so that it holds
// still whenever the room's parts do: in a pause, during a drag, in a hidden room. (A routine, by contrast, goes on in
// a pause.) It runs at once up to its first wait, and each Step tests what it waits for:
//
//     Sequence PuzzleX::KeyIntoLock() {
//         co_await During(1, [this](float seconds) { Key.Part.SetActive(seconds <= 0.5f); });
//         co_await Until([this] { return SlideTowards(Key.Part, KeyInLockPos, 0.3f); });
//         PlaySound(Key.Part);
//     }
//
// A restore stops it, or puts a fresh one in its place.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/scene/Routine.h"

namespace Pellmire {

/// Calls `action` once a step with the seconds that have passed, this step's included, until they exceed `seconds`.
Wait During(float seconds, std::function<void(float)> action);

class [[nodiscard]] Sequence {
public:
    using promise_type = WaitingPromise<Sequence, std::suspend_never>;

    /// One that has ended.
    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept {
        Sequence old(std::move(*this));
        handle_ = std::exchange(other.handle_, nullptr);
        return *this;
    }
    ~Sequence() { Stop(); }

    /// Tests what it waits for, once, and if that has come, runs on to its next wait.
    void Step();
    bool IsRunning() const { return handle_ && !handle_.done(); }
    void Stop();

private:
    friend promise_type;
    explicit Sequence(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace Pellmire
