// What the first two lessons add to the machinery: they hold the camera, point a hand at one object, and lead on into
// the next stage.
#pragma once

#include "puzzles/tutorial/LessonController.h"

namespace Pellmire {

class Animator;

class GuidedLesson : public LessonController {
public:
    /// `guidedSlot` is the object at which the hand points.
    GuidedLesson(Object& room, int stage, Pages pages, int guidedSlot);

protected:
    void RestoreRoom() override;
    void OnTap(Object& hit) override;

    /// Switches turning, zooming and panning.
    static void AllowGestures(bool allowed);
    /// Flies to the guided object, shows the hand, and waits until the object is found.
    Wait PointOut(const CameraPose& shot);

    Object& Hand;

private:
    void EndLesson() final;

    int guidedSlot_;
    Animator& Hand_Animator;
    /// Stands in for the next stage's button in the menu, whose name it has.
    Object& NextGameObject;
};

}  // namespace Pellmire
