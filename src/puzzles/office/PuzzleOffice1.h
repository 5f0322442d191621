// The desk. A pen with four digit rollers keeps its lid on object 4 until it shows the code that the lamp's light
// brings out on the open book. The briefcase, the folder and the lamp toggle at every tap.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzleOffice1 : public StageController {
public:
    PuzzleOffice1(Object& room, int stage);

    static constexpr int RollerTotal = 4;
    static constexpr int DigitTotal = 10;
    static constexpr std::array<int, RollerTotal> Answer{7, 5, 6, 1};

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    Routine CheckPuzzle();
    void SetLamp(bool on);
    void SetRollers(const std::array<int, RollerTotal>& digits);

    Slider DeskBriefcase;
    Hinge DeskFolderTop;
    Object& Sign;
    Object& Light;
    /// The lamp's switch; it is open while the lamp is on.
    Hinge Button;
    Object& DeskPen;
    Slider DeskPenLid;
    std::array<Object*, RollerTotal> PenRoller;
    /// The world rotation of a roller by the digit it shows.
    std::array<Quaternion, DigitTotal> RollerRot;
    std::array<int, RollerTotal> RollerCount{};
    /// The pen's close-up. It is cleared from the moment a check accepts the code.
    PuzzleView Puzzle;
};

}  // namespace Pellmire
