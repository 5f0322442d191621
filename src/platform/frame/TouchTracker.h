// Turns the events of fingers, the wheel and the back key, which come at any time, into the input of fixed steps.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Input.h"
#include "platform/frame/WheelPinch.h"

namespace Pellmire {

class TouchTracker {
public:
    /// The device's own number for a finger, which it may use again.
    using Pointer = std::int64_t;

    explicit TouchTracker(Screen screen) : screen_(screen), wheel_(screen) {}

    /// Positions are the screen's. A press beside the screen is ignored.
    void Press(Pointer pointer, Vector2 position);
    void Move(Pointer pointer, Vector2 position);
    void Release(Pointer pointer, Vector2 position);
    /// Ends every touch without a tap, as when the system takes the fingers away.
    void CancelAll();
    /// Positive notches zoom in. Ignored while a finger is down.
    void Scroll(float notches);
    void PressBack() { ++backPresses_; }

    /// The movement so far is shared between the `stepsLeft` steps of this frame, this one included.
    Input NextStep(int stepsLeft = 1);

private:
    enum class Grip { Held, Released, Canceled };

    struct Contact {
        Pointer Source;
        int Finger;
        /// Fingers that are down together share a gesture. Gestures reach the game one after another.
        int Gesture;
        /// Where the game last saw the finger, and where it is.
        Vector2 Seen, Actual;
        Grip State = Grip::Held;
        bool Begun = false, Dragging = false, Over = false;

        Touch Advance(int stepsLeft);
    };

    Contact* Held(Pointer pointer);
    bool AnyHeld() const;
    Input NextTouches(int stepsLeft);

    Screen screen_;
    WheelPinch wheel_;
    /// Oldest first.
    std::vector<Contact> contacts_;
    int fingers_ = 0, gestures_ = 0, backPresses_ = 0;
    bool justLifted_ = false;
};

}  // namespace Pellmire
