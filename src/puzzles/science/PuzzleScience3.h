// An astronomer's study. A brass telescope on a tripod turns (8 steps), tilts (5 steps) and focuses (8 steps); three
// settings show a picture through it, and one of them the comet marble. An orrery of six planets opens its sun once
// every planet stands where the chart on the wall has it. The desk's locked drawer opens to a column of four dials, and
// its top drawer holds a folding box whose four rollers let its walls fall open. The room makes no sound.
#pragma once

#include <array>

#include "core/StageController.h"
#include "puzzles/mechanisms/DigitRoller.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/ShowOneOf.h"
#include "puzzles/mechanisms/Slider.h"
#include "puzzles/mechanisms/SteppedTurn.h"

namespace Pellmire {

class PuzzleScience3 : public StageController {
public:
    static constexpr int DrawerCount = 4, DialCount = 4, FaceCount = 4, PlanetCount = 6;

    PuzzleScience3(Object& room, int stage);

    void PuzzleOut() override;

private:
    void Restore() override;
    void RestoreDesk();
    void RestoreScope();
    void OnTap(Object& hit) override;
    void Animate() override;

    // The desk, its lock and the puzzle box.
    void TapDesk(Object& hit);
    void AnimateDesk();
    void OpenLock();
    void OpenBox();

    // The telescope and the orrery.
    void TapScope(const Object& hit);
    /// Opens the view that the telescope's setting shows, if any, and hides the pictures of the others.
    void CheckScopeView();
    void TapOrrery(const Object& hit);
    void AnimateScope();
    void AnimateOrrery();

    // The desk: four drawers, the fourth locked by a column of four dials that slides down into the lock once they
    // show the code, after which the lock vanishes, the lid on the desk's top swings aside and the drawer comes out.
    std::array<Slider, DrawerCount> SpaceDeskPocket;
    Object& DeskLock;
    Slider LockPass;
    std::array<DigitRoller, DialCount> DeskLockButton;
    Object& DeskLockEffect;
    Hinge LockLid;
    bool DeskLockPuzzleClear = false;
    /// Drawer 3 is unlocked.
    bool DeskLockOpen = false;
    float DeskLockOpenDelay = 0;

    // The puzzle box in drawer 0: four walls, each with a roller on its top edge, that fall open on item 4.
    std::array<Hinge, FaceCount> BoxPocket;
    std::array<DigitRoller, FaceCount> BoxPocketButton;
    Object& BoxItem;
    bool PuzzleBoxClear = false;
    /// The walls have fallen open.
    bool BoxOpen = false;
    /// The walls fold back up, once item 4 is taken.
    bool BoxClose = false;
    float BoxOpenTime = 0;

    // The telescope: its turning head, the fork that tilts, the tube and its focusing lens, and the picture in it.
    Object& SpaceScope;
    /// Eight steps of 45 degrees about its own y, forward only.
    DigitRoller ScopeRotate;
    Object& Rotater;
    Object& Anchor;
    Object& Stick;
    Object& Body;
    Object& ViewPart;
    Object& lensBody;
    /// Eight steps of 45 degrees about its own z, forward only.
    DigitRoller lens;
    /// The item, the moon and the star as the telescope shows them.
    ShowOneOf ViewItem;
    int RotateX = 2;
    bool RotateXRotUp = true;
    /// The tube's tilt about its own x, a signed angle driven to the step's.
    SteppedTurn Tilt;
    int ScopeOnType = 0;
    /// Item 2 was taken through the telescope, which then takes no more taps.
    bool ItemGet = false;

    // The orrery: six planets (for the third, its moon) about a sun whose top opens.
    Object& SpaceSolar;
    std::array<DigitRoller, PlanetCount> Planet;
    Hinge SunTop;
    bool SunPuzzleClear = false;
    float SunPuzzleClearTime = 0;
    bool SunPuzzleClearCameraMove = false;

    /// The orrery from straight above, as its plan on the desk draws it; its planets take taps in the room as well.
    PuzzleView OrreryView;
    PuzzleView DeskLockPuzzle;
    PuzzleView BoxPuzzle;
    /// One view with three poses, one a picture.
    PuzzleView ScopeView;
};

}  // namespace Pellmire
