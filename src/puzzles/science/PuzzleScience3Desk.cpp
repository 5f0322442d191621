// The desk of the astronomer's study: its drawers, the dial lock on the fourth and the puzzle box in the first.

#include "core/GameManager.h"
#include "puzzles/mechanisms/Part.h"
#include "puzzles/science/PuzzleScience3.h"

namespace Pellmire {
namespace {

constexpr int BoxDrawer = 0, LockedDrawer = 3;
constexpr std::array<int, PuzzleScience3::DialCount> LockCode{4, 3, 7, 1};
constexpr std::array<int, PuzzleScience3::FaceCount> BoxCode{2, 3, 5, 1};

/// After the dials show the code: they slide down into the lock, it sparkles, vanishes while the lid on the desk's top
/// swings aside, and the drawer comes out.
constexpr float LockSlideSeconds = 1, LockEffectSeconds = 1.5f, LockVanishSeconds = 2, LockOpenSeconds = 2.5f;
/// After the rollers show the code, the walls fall open for a second, and then the view ends.
constexpr float BoxFallSeconds = 1, BoxOpenSeconds = 2;

}  // namespace

void PuzzleScience3::RestoreDesk() {
    // The drawers slide shut from wherever they are, once play resumes.
    for (Slider& drawer : SpaceDeskPocket) drawer.IsOut = false;

    DeskLockPuzzleClear = DeskLockOpen = false;
    DeskLockOpenDelay = 0;
    for (DigitRoller& dial : DeskLockButton) dial.Position = 0;
    DeskLockEffect.SetActive(false);
    DeskLock.SetActive(true);
    LockPass.Set(false);
    LockLid.Set(false);

    PuzzleBoxClear = BoxOpen = BoxClose = false;
    BoxOpenTime = 0;
    for (DigitRoller& button : BoxPocketButton) button.Position = 0;
    for (Hinge& face : BoxPocket) face.Set(false);
}

void PuzzleScience3::TapDesk(Object& hit) {
    for (int drawer = 0; drawer < DrawerCount; ++drawer) {
        if (&hit != &SpaceDeskPocket[drawer].Part) continue;
        if (drawer != LockedDrawer || DeskLockOpen) {
            SpaceDeskPocket[drawer].IsOut = !SpaceDeskPocket[drawer].IsOut;
        } else if (!DeskLockPuzzleClear) {
            // A locked drawer leads to its lock.
            DeskLockPuzzle.Enter();
        }
    }

    if (!DeskLockPuzzleClear) {
        DeskLockPuzzle.EnterIfHit(hit);
        if (DeskLockPuzzle.IsOpen()) {
            for (DigitRoller& dial : DeskLockButton) {
                if (&hit == &dial.Part) dial.Position = (dial.Position + 1) % dial.Positions;
            }
            if (Shows(DeskLockButton, LockCode)) {
                DeskLockPuzzleClear = true;
                DeskLockPuzzle.SetCleared(true);
            }
        }
    }

    if (!PuzzleBoxClear) {
        for (std::size_t face = 0; face < BoxPocket.size(); ++face) {
            if (&hit != &BoxPocket[face].Part) continue;
            if (!BoxPuzzle.IsOpen()) {
                SpaceDeskPocket[BoxDrawer].IsOut = true;
                BoxPuzzle.Enter();
                continue;
            }
            DigitRoller& button = BoxPocketButton[face];
            button.Position = (button.Position + 1) % button.Positions;
            PuzzleBoxClear = Shows(BoxPocketButton, BoxCode);
        }
    }

    // The walls fold back up once the item is taken. Only a tap in play takes it, so a tap from inside the view, or
    // while the camera is still on its way out, leaves the box open with the item in it.
    if (&hit == &BoxItem && GameManager::instance->_CurrentState == CurrentState::Play) BoxClose = true;
}

void PuzzleScience3::AnimateDesk() {
    for (Slider& drawer : SpaceDeskPocket) drawer.Step();
    for (DigitRoller& dial : DeskLockButton) dial.Step();
    if (DeskLockPuzzleClear && !DeskLockOpen) OpenLock();

    for (DigitRoller& button : BoxPocketButton) button.Step();
    if (PuzzleBoxClear && !BoxOpen) OpenBox();
    if (BoxClose) {
        for (Hinge& face : BoxPocket) {
            face.IsOpen = false;
            face.Step();
        }
    }
}

void PuzzleScience3::OpenLock() {
    DeskLockOpenDelay += FrameTime;
    const float t = DeskLockOpenDelay;
    if (t > LockSlideSeconds && t <= LockEffectSeconds) {
        LockPass.IsOut = true;
        LockPass.Step();
    } else if (t > LockEffectSeconds && t <= LockVanishSeconds) {
        DeskLockEffect.SetActive(true);
    } else if (t > LockVanishSeconds && t <= LockOpenSeconds) {
        if (DeskLock.IsActive()) DeskLock.SetActive(false);
        LockLid.IsOpen = true;
        LockLid.Step();
    } else if (t > LockOpenSeconds) {
        DeskLockOpen = true;
        SpaceDeskPocket[LockedDrawer].IsOut = true;
        DeskLockEffect.SetActive(false);
        PuzzleOut();
    }
}

void PuzzleScience3::OpenBox() {
    BoxOpenTime += FrameTime;
    if (BoxOpenTime > BoxFallSeconds && BoxOpenTime <= BoxOpenSeconds) {
        for (Hinge& face : BoxPocket) {
            face.IsOpen = true;
            face.Step();
        }
    } else if (BoxOpenTime > BoxOpenSeconds) {
        BoxOpen = true;
        PuzzleOut();
    }
}

}  // namespace Pellmire
