/*
 * Drives a coroutine one wait at a time, testing the current wait once per Step.
 */
#include "puzzles/mechanisms/Sequence.h"

#include "engine/scene/Component.h"

namespace Pellmire {

Wait During(float seconds, std::function<void(float)> action) {
    return Until([seconds, action = std::move(action), passed = 0.0f]() mutable {
        passed += FrameTime;
        action(passed);
        return passed > seconds;
    });
}

void Sequence::Step() {
    if (!IsRunning()) return;
    Wait& wait = handle_.promise().Waiting;
    // Without a condition the wait counts steps: 3 comes due on the third call.
    const bool due = wait.Condition ? wait.Condition() : --wait.Steps <= 0;
    if (due) handle_.resume();
}

void Sequence::Stop() {
    if (handle_) handle_.destroy();
    // Cleared so that a second Stop destroys nothing.
    handle_ = nullptr;
}

}  // namespace Pellmire
