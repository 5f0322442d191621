// The anchor room. Six buttons on a box, pressed in the right order, open its lid on object 4.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/SequenceLock.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzlePirate0 : public StageController {
public:
    PuzzlePirate0(Object& room, int stage);

private:
    static constexpr int ButtonCount = 6;

    void Restore() override;
    bool WorksIn(CurrentState state) const override;
    void OnTap(Object& hit) override;
    void Animate() override;

    Routine CheckPuzzle();

    Object& Box;
    Hinge Top;
    std::array<Slider, ButtonCount> Button;
    SequenceLock Lock{"032514"};
    Object& HiddenObj;
    PuzzleView Puzzle;
    /// A press is waiting for its check.
    bool ClickAnimPlay = false;
};

}  // namespace Pellmire
