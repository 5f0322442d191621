// The scooter room. Its lesson shows that objects can lie behind things that open: a briefcase, and two doors.
#pragma once

#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/tutorial/GuidedLesson.h"

namespace Pellmire {

class PuzzleTutorial1 : public GuidedLesson {
public:
    PuzzleTutorial1(Object& room, int stage);

private:
    Routine TutorialSetting() override;
    void RestoreRoom() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    Hinge BikeBriefcaseLid;
    std::array<Hinge, 2> BikeDoor;
};

}  // namespace Pellmire
