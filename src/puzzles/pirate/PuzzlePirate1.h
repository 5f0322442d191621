// The cannon room. Three pieces, tapped, fly together into the ship's wheel, which is object 3. The cannon, lit, fires
// a pole with a flag, which is object 4.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/Flame.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Sequence.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzlePirate1 : public StageController {
public:
    PuzzlePirate1(Object& room, int stage);

private:
    /// It slides and turns from where it lies to its slot on the wheel.
    struct Piece {
        Slider Flight;
        Hinge Turn;
    };

    void Restore() override;
    bool WorksIn(CurrentState state) const override;
    void OnTap(Object& hit) override;
    void Animate() override;

    Piece MakePiece(int index) const;
    void AnimateWheel();
    /// From the lit wick to the flag flying.
    Sequence FireCannon();
    void SetFlagWidth(float scale);
    Routine FlagSound();

    Object& Wheel;
    std::array<Piece, 3> WheelPeice;
    bool WheelComplate = false;

    Slider Pole;
    Object& Flag;
    /// The wick.
    Object& Clicker;
    Flame Fire;
    bool ClickerOn = false;
    Sequence Cannon;
    /// The camera has been sent to watch the flag.
    bool FlagOn = false;
    float FlagScaX = 0;
};

}  // namespace Pellmire
