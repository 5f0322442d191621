// The captain's desk. The journal opens on object 1, and the pistol, cocked and fired, shoots out object 3. The
// compass, once its three rings show one needle, gives up the key to the strongbox with object 4.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/DigitRoller.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Sequence.h"
#include "puzzles/mechanisms/Slider.h"
#include "puzzles/mechanisms/Teleport.h"

namespace Pellmire {

class PuzzlePirate4 : public StageController {
public:
    PuzzlePirate4(Object& room, int stage);

private:
    static constexpr std::size_t RollerTotal = 3;

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void RestorePistol(bool fired);
    void TapPistol(const Object& hit);
    void Fire();
    void AnimatePistol();

    void RestoreCompass(bool solved);
    void TapCompass(const Object& hit);
    void AnimateCompass();
    Routine CheckPuzzle();

    void RestoreKeepBox(bool open);
    /// From the tap on the key to the open strongbox.
    Sequence KeyIntoLock();

    Hinge BookTop;

    /// The lever, which is open when it is cocked, and the trigger, which is open when it is pulled.
    std::array<Hinge, 2> Pistol;
    Object& PistolGunEffect;
    Object& Eye;
    bool EyeMove = false;
    /// The first shot has been fired.
    bool GetEye = false;
    bool HiddenEyeGet = false;
    /// Seconds since the trigger was pulled.
    float PistolMoveTime = 0;

    Hinge Top;
    Object& Lock;
    std::array<DigitRoller, RollerTotal> Roller;
    /// It slides out once the compass is solved.
    Slider KeyBox;
    PuzzleView Puzzle;

    Teleport Key;
    bool KeyClick = false;
    Sequence KeyMove;
    bool CameraMoved = false;

    Hinge KeepBoxTop;
    Hinge KeepBoxLock;
    /// Where the padlock hangs, as the room's file built it.
    Vector3 KeepBoxLockOrigin = KeepBoxLock.Part.LocalPosition();
    Hinge KeepBoxLid;
    Hinge BoxClip;
};

}  // namespace Pellmire
