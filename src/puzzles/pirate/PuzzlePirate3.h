// The treasure grotto. A candle on a skull, lit, burns down and bares object 3. Four dials open the chest on object 4.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/DigitRoller.h"
#include "puzzles/mechanisms/Flame.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzlePirate3 : public StageController {
public:
    PuzzlePirate3(Object& room, int stage);

private:
    static constexpr int DialCount = 4;

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void AnimateCandle();
    Routine CheckPuzzle();

    Slider Candle;
    /// The pool of wax.
    Slider CandleBottom;
    Flame Fire;
    /// Seconds for which the candle has burnt.
    float CandleMoveTime = 0;
    bool CandleClick = false;

    Hinge SpinBoxTop;
    Object& StartButton;
    std::array<DigitRoller, DialCount> Button;
    PuzzleView Puzzle;
};

}  // namespace Pellmire
