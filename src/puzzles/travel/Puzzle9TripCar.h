// The camping car. Its key lies on the back porch: a tap sends it into the lock of the driver's door, and from then
// on the car's eight doors open and shut at a tap. The crate beside the car unlocks when exactly the doors that its
// lid's plan shows open stand open, and its lid then opens. On the roof rack the luggage slides on a grid of 4 by 7
// cells, and the surfboard, which is object 3, must be brought off the back. Whatever is still locked rattles at a tap.
#pragma once

#include <array>
#include <vector>

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/KeyTeleport.h"
#include "puzzles/mechanisms/Rattle.h"
#include "puzzles/travel/CarPark.h"

namespace Pellmire {

class Puzzle9TripCar : public StageController {
public:
    Puzzle9TripCar(Object& room, int stage);

    void PuzzleOut() override;

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;
    void EveryStep() override;

    /// Pieces 0 to 8 of the rack, then the surfboard.
    std::array<Object*, CarPark::Pieces> FindCarriers() const;
    /// Every piece's two handles.
    std::vector<Object*> Handles() const;
    /// Before the key, a tapped door shakes and sounds locked.
    void RattleIfHit(const Object& hit);
    void TapDoors(const Object& hit);
    void TapCarPark(const Object& hit);
    void MoveCarrier(int carrier, bool up);
    /// A finger put on a piece and drawn along it moves the piece that way, as far as a tap on that end would.
    void FollowDrag();
    /// The start layout, every piece at its start with no move pending.
    void ResetPositionOnCarrier();
    void MoveCarriers();

    // The key and the doors that it lets open.
    KeyTeleport KeyChain;
    /// The key has turned in its lock.
    bool CanOpenDoor = false;
    /// Lights the lock and the handle of the driver's door once the key has turned, so that it plainly opens now.
    Object& DoorUnlocked;
    std::array<Hinge, 8> Door;
    /// The camera has come round to look into the lantern's locker, which it does once a run.
    bool LockerShown = false;
    /// Before the key, a tapped door shakes in its frame.
    std::array<Rattle, 8> DoorRattle;
    /// Plays the sound of a locked door or of the shut padlock.
    Object& Locked;

    // The crate, its padlock shut and open, and its lid.
    Object& Trip_Crate;
    Hinge Trip_CrateLid;
    Object& Lock;
    Object& Open;
    /// Bursts round the padlock as it springs.
    Object& Sparkle;
    /// A tap on the locked crate shakes its padlock on the hasp.
    Rattle LockRattle;
    /// Sprung by the doors, the padlock swings on the hasp until it hangs still.
    Rattle OpenSwing;
    /// Unlocked by the doors, whatever they do later.
    bool Trip_CrateClear = false;
    /// The lid is opening or open.
    bool& Trip_CrateOpen = Trip_CrateLid.IsOpen;

    // The roof rack. Each piece has a handle at either end, "+" and "-".
    Object& Trip_CarPuzzle;
    std::array<Object*, CarPark::Pieces> Carrier;
    std::array<Object*, CarPark::Pieces> CarrierUp;
    std::array<Object*, CarPark::Pieces> CarrierDown;
    std::array<Vector3, CarPark::Pieces> CarrierOriginPos;
    std::array<Vector3, CarPark::Pieces> CarrierTargetPos;
    CarPark Grid;
    /// The surfboard is sliding off the back; the other pieces stand still from then on.
    bool FindCarrierOn = false;
    /// A piece is on its way; the handles wait for it.
    bool CarrierMoved = false;
    /// The piece under the finger that came down in the rack, and where it came down on the screen.
    int DragCarrier = -1;
    Vector2 DragFrom{0};
    /// The finger was drawn along its piece: lifting it taps nothing on the rack.
    bool DragMoved = false;
    PuzzleView Rack;
    /// Square on to the board with the plan behind the crate, near enough to read every door.
    PuzzleView Plan;
};

}  // namespace Pellmire
