// The bicycle room. Its lesson teaches turning, zooming and panning one at a time, and then points out the apple.
#pragma once

#include "puzzles/tutorial/GuidedLesson.h"

namespace Pellmire {

class PuzzleTutorial0 : public GuidedLesson {
public:
    PuzzleTutorial0(Object& room, int stage);

    void OnDisable() override;

private:
    Routine TutorialSetting() override;
    void RestoreRoom() override;
    void EveryStep() override;

    /// Turns to the page of a gesture, and has the panel's hand show it.
    void Demonstrate(int page, int clip, Vector3 from);
    /// The chime and the pause after a gesture has been made.
    Wait Praise();
    void MoveHand();
    bool HasMadeGesture() const;

    Animator& _Animator;
    Vector3 Tutorial_HandPos;
    /// The stroke that the hand is drawing to show panning: 0 along x, 1 along y.
    int Tutorial_HandMoved = 0;
    /// The frames round the part of the screen that takes the gesture being taught.
    Object& turnArea_;
    Object& roomArea_;
    /// The rays behind the apple's slot in the item bar. They spin while they are shown.
    Object& ItemEffect;
    SoundClip& ClearNext;
};

}  // namespace Pellmire
