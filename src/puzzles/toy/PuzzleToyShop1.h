// The remote-controlled car. It drives clear of a stray cube, which a tap sends home to the tray of blocks, where it
// turns up object 3. Six rings, sorted by size on the tallest of three pins, give object 4.
#pragma once

#include <string>

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Rattle.h"
#include "puzzles/mechanisms/Sequence.h"
#include "puzzles/mechanisms/Slider.h"
#include "puzzles/mechanisms/Teleport.h"

namespace Pellmire {

class PuzzleToyShop1 : public StageController {
public:
    PuzzleToyShop1(Object& room, int stage);

private:
    static constexpr int BlockCount = 13;
    static constexpr int PinCount = 3;
    static constexpr int RingCount = 6;

    enum class RingPhase { Idle, Lifting, Held, Crossing, Lowering };

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void RestoreCube();
    /// The cube's way home, from the tap to object 3.
    Sequence SendCubeHome();

    void RestoreRings();
    /// Takes the pin's top ring, or puts the held one on it. False if the pin has no room for it.
    bool UsePin(int pin);
    void MoveRing();
    void ShowRings(bool shown);
    Vector3 OnPin(int pin, float z) const;

    std::array<Slider, BlockCount> ToyBlock;
    Hinge JoysticFR;
    Slider ToyRcCar;
    bool CarMove = false;

    Teleport BlockCube1;
    /// The two halves of a picture of object 3: on the cube, and on the block beside its seat.
    std::array<Object*, 2> Sticker;
    Object& ToyObject;
    /// The cube has been sent home.
    bool BlockCube1Moved = false;
    Sequence BlockCube1Move;
    bool CameraMoved = false;

    std::array<Object*, PinCount> RingPin;
    std::array<Object*, RingCount> Ring;
    /// The ring in hand wobbles when a full pin will not take it.
    std::array<Rattle, RingCount> RingRefused;
    Object& HiddenObj;
    /// The rings on each pin as digits, top first. Ring 0 is the smallest.
    std::array<std::string, PinCount> Check;
    /// The ring in hand, and the pin that it is taken from or put on.
    int NowObject = 0;
    int NowRingPos = 0;
    RingPhase PuzzleAnimation = RingPhase::Idle;
    /// Entered from any pin, and cleared once the rings are sorted; object 4 is then taken inside it.
    PuzzleView Puzzle;
};

}  // namespace Pellmire
