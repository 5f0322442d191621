// The xylophone's room. Five notes, shown by the blocks of a puzzle ball, make the xylophone roll off object 4. A
// ladybug's wings open too.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/SequenceLock.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzleToyShop2 : public StageController {
public:
    PuzzleToyShop2(Object& room, int stage);

    void CheckAnswer();

private:
    static constexpr int BarCount = 8;

    enum class Motion { Reaching, Striking, Returning };

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    /// One step towards a local position and a world rotation. True once the position is reached.
    bool MoveStick(Vector3 position, Quaternion rotation, float speed);
    void Strike();
    Routine PuzzleClearOut();

    std::array<Hinge, 2> ToyLadyBugWing;
    std::array<Slider, 4> SqureBlock;
    Slider ToySoundBoard;
    Object& SoundBoardStick;
    std::array<Object*, 2> ToySoundTire;
    std::array<Object*, BarCount> ToySoundBar;
    /// The mallet's poses: lying in the room, and held ready in the view.
    std::array<Vector3, 2> StickPos;
    std::array<Quaternion, 2> StickRot;
    PuzzleView Puzzle;
    int NowBar = 0;
    /// A strike is under way. It waits while the view is left.
    bool StickMoved = false;
    Motion StickMotion = Motion::Reaching;
    /// Seconds spent striking.
    float StickMotionDelay = 0;
    SequenceLock Lock{"26053"};
};

}  // namespace Pellmire
