/*
 * Events only change the list of contacts; NextStep then plays that list to the game, one gesture
 * at a time and in order. A contact stays listed after its finger has left, until its last phase
 * has been played, so even a tap that falls between two steps reaches the game. The wheel plays
 * its own fingers through the same steps, and a press stops it first.
 */
#include "platform/frame/TouchTracker.h"

#include <algorithm>

namespace Pellmire {

namespace {

/// A finger counts as still within so many screen pixels: generously until it first moves, then closely.
constexpr float RestingTremble = 12;
constexpr float DraggingTremble = 2;

bool IsLifting(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

}  // namespace

void TouchTracker::Press(Pointer pointer, Vector2 position) {
    // A second press means that the release was lost.
    if (Contact* stale = Held(pointer)) stale->State = Grip::Canceled;
    if (position.x < 0 || position.y < 0 || position.x > Screen::Width || position.y > screen_.Height) return;

    wheel_.Stop();
    // Fingers that have lifted but are still to be played do not count as held, so this press
    // opens a new gesture and waits behind theirs.
    if (!AnyHeld()) ++gestures_;
    // Keeps NextTouches, which plays one gesture a step, within Input::MaxTouches.
    if (std::ranges::count(contacts_, gestures_, &Contact::Gesture) == Input::MaxTouches) return;
    contacts_.push_back({pointer, fingers_++, gestures_, position, position});
}

void TouchTracker::Move(Pointer pointer, Vector2 position) {
    // Held skips a finger that has lifted, so a late event cannot move a contact that is still
    // being played.
    if (Contact* contact = Held(pointer)) contact->Actual = position;
}

void TouchTracker::Release(Pointer pointer, Vector2 position) {
    Move(pointer, position);
    if (Contact* contact = Held(pointer)) contact->State = Grip::Released;
}

void TouchTracker::CancelAll() {
    wheel_.Stop();
    // The game has not seen these yet, so they need no cancelling.
    std::erase_if(contacts_, [](const Contact& contact) { return !contact.Begun; });
    for (Contact& contact : contacts_) contact.State = Grip::Canceled;
}

void TouchTracker::Scroll(float notches) {
    if (contacts_.empty()) wheel_.Scroll(notches);
}

Input TouchTracker::NextStep(int stepsLeft) {
    // The game forgets a drag or a pinch only in a step without fingers, so one lies between any two gestures.
    Input input = justLifted_ ? Input{} : wheel_.IsPlaying() ? wheel_.NextStep() : NextTouches(stepsLeft);
    justLifted_ =
        input.TouchCount > 0 && std::all_of(input.Touches.begin(), input.Touches.begin() + input.TouchCount, IsLifting);

    input.BackPressed = backPresses_ > 0;
    // One press a step, so that two quick ones both count.
    if (input.BackPressed) --backPresses_;
    return input;
}

Input TouchTracker::NextTouches(int stepsLeft) {
    Input input;
    for (Contact& contact : contacts_) {
        // Contacts stand in the order of their gestures, so the first of a later one ends the
        // search.
        if (contact.Gesture != contacts_.front().Gesture) break;
        const Touch touch = contact.Advance(stepsLeft);
        contact.Over = IsLifting(touch);
        input.Touches[input.TouchCount++] = touch;
    }
    std::erase_if(contacts_, [](const Contact& contact) { return contact.Over; });
    return input;
}

Touch TouchTracker::Contact::Advance(int stepsLeft) {
    // Began comes alone and at the place of the press, even if the finger has since moved or
    // lifted.
    if (!Begun) {
        Begun = true;
        return {Finger, TouchPhase::Began, Seen};
    }
    if (State == Grip::Canceled) return {Finger, TouchPhase::Canceled, Seen};
    // A released finger that is still far from its last place moves there first and ends in a
    // later step.
    if (glm::distance(Seen, Actual) <= (Dragging ? DraggingTremble : RestingTremble)) {
        return {Finger, State == Grip::Released ? TouchPhase::Ended : TouchPhase::Stationary, Seen};
    }
    Dragging = true;
    // With 30 pixels to go and 3 steps left, the steps move 30 / 3, 20 / 2 and 10 / 1, so 10 each.
    const Vector2 delta = (Actual - Seen) / static_cast<float>(stepsLeft);
    Seen += delta;
    return {Finger, TouchPhase::Moved, Seen, delta};
}

// The pointer holds only until contacts_ next grows or shrinks.
TouchTracker::Contact* TouchTracker::Held(Pointer pointer) {
    const auto found = std::ranges::find_if(
        contacts_, [&](const Contact& contact) { return contact.Source == pointer && contact.State == Grip::Held; });
    return found == contacts_.end() ? nullptr : &*found;
}

bool TouchTracker::AnyHeld() const {
    return std::ranges::count(contacts_, Grip::Held, &Contact::State) > 0;
}

}  // namespace Pellmire
