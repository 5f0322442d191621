// The car room. Its lesson introduces puzzles: the number plate is the code of a case in the trunk, which holds
// object 4. The bonnet, the two side doors and the trunk open and shut on every tap.
#pragma once

#include "puzzles/mechanisms/DigitRoller.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/tutorial/LessonController.h"

namespace Pellmire {

class PuzzleTutorial2 : public LessonController {
public:
    PuzzleTutorial2(Object& room, int stage);

    void PuzzleOut() override;

private:
    Routine TutorialSetting() override;
    void RestoreRoom() override;
    void EndLesson() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    Routine CheckPuzzle();

    std::array<Hinge, 4> Door;
    Object& ClasicCarCase;
    Hinge Lid;
    std::array<DigitRoller, 4> Button;
    /// The first tap on the lid is still to come.
    bool CanTutorialStart = true;
    PuzzleView Puzzle;
    /// The lesson has explained the lock, so the dials may be turned and the view left.
    bool FirstPuzzleIn = false;
};

}  // namespace Pellmire
