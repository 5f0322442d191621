// The refrigerator. A pattern drawn in one stroke across the nine dots on the freezer door unlocks it on object 4;
// the lower door opens on two shelves and two drawers; and a padlock of four rings, set to the right digits, drops
// from the backboard at the back, which slides away from object 3.
#pragma once

#include <string>

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzleRefrigerator : public StageController {
public:
    PuzzleRefrigerator(Object& room, int stage);

    void PuzzleOut() override;

private:
    static constexpr std::size_t DotCount = 9, LineCount = 20, RollerCount = 4;

    void Restore() override;
    void OnTap(Object& hit) override;
    void OnPress(Object& hit) override;
    void OnMove(Object& hit) override;
    void Animate() override;

    /// Ends the stroke: a new one starts from its next dot.
    void ClearStroke();
    /// Puts the dots and lines back as they stand with no stroke.
    void ClearStrokeLook();
    void TapRoller(const Object& hit);

    Routine CheckPettern();
    Routine CheckLocker();
    /// The lower door takes taps again a little after the pattern's view is left.
    Routine LowerDoorBack();

    Hinge UpperDoor;
    Hinge LowerDoor;
    Object& Lock;
    Object& Open;
    Quaternion LockRestRot;
    /// Seconds left of the lock's rattle on its hasp, which shows that a lifted stroke did not open it.
    float LockRattle = 0;
    /// The board's rim: green once a stroke opens the lock, red for a moment after one that did not.
    Object& Right;
    Object& Wrong;
    /// Seconds left of a failed stroke's red rim, during which the stroke still shows, though it is over.
    float WrongLeft = 0;
    std::array<Object*, DotCount> PetternTouch;
    /// Entered from the upper door; once it is solved, the door opens and shuts on a tap instead.
    PuzzleView UpperDoorPuzzle;

    std::array<Object*, DotCount> PetternOn;
    std::array<Object*, LineCount> Line;
    /// The last dot of the stroke, or -1 while it is empty, and the one before it.
    int NowTouchPettern = -1;
    int PreTouchPettern = -1;
    /// The last six dots of the stroke at most.
    std::string Check;

    std::array<Slider, 2> Drawer;
    /// Seconds left of the lower door's knock on a drawer that is out.
    float DoorKnock = 0;

    Slider RefrigeratorBackboard;
    Object& Locker;
    Object& Body;
    /// The padlock's body as the room's file hangs it, and dropped off its shackle.
    Vector3 BodyLockedPos;
    Quaternion BodyLockedRot;
    std::array<Object*, RollerCount> LockerRoller;
    std::array<int, RollerCount> LockerRollerCount{};
    /// The body drops and turns.
    bool LockAnim = false;
    /// The bands that light, with a click, while the padlock waits to open.
    Object& LockerSet;
    PuzzleView LockerPuzzle;
};

}  // namespace Pellmire
