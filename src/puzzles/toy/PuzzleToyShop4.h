// The spaceship room. Two spinning roulettes, both stopped on a mark, open the rabbit robot's back on object 3. The
// aeroplane's rockets go into the ship's holes, one of which makes the spaceman jump up with object 4.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/toy/RocketGame.h"

namespace Pellmire {

class PuzzleToyShop4 : public StageController {
public:
    PuzzleToyShop4(Object& room, int stage);

private:
    static constexpr int RouletteCount = 2;

    struct Roulette {
        Object& Part;
        Quaternion Upright = Part.LocalRotation();
        /// About its own z axis, from 0 to 360.
        float Degrees = 0;
        bool IsStopped = false;

        void Step();
        bool IsOnAMark() const;
    };

    void Restore() override;
    void OnTap(Object& hit) override;
    /// A button stops or restarts its roulette as the finger goes down, not when it lifts, so that the wheel stands
    /// where the player saw it.
    void OnPress(Object& hit) override;
    void Animate() override;

    void SpinRoulettes();
    Routine CheckRabbitDoor();

    Hinge RabbitDoor;
    std::array<Object*, RouletteCount> RabbitDoorButton;
    std::array<Roulette, RouletteCount> RabbitDoorRoller;
    /// Cleared once the lock is found open, which freezes the buttons.
    PuzzleView RabbitDoorPuzzle;
    /// The door is swinging open.
    bool RabbitDoorPuzzleClear = false;
    /// Seconds since the roulettes last ticked.
    float RabbitDoorRolled = 0;
    RocketGame rockets_;
};

}  // namespace Pellmire
