// The teddy bear's room. Toy vegetables open on the letters of a code; laid on the letter board, they lift its face
// off object 4.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/SequenceLock.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzleToyShop0 : public StageController {
public:
    PuzzleToyShop0(Object& room, int stage);

    void PuzzleOut() override;
    void CanButtonClickDelay(float temp);

private:
    static constexpr int VegetableCount = 5;
    static constexpr int TileCount = 10;
    static constexpr int SlotCount = 4;

    struct Vegetable {
        Object& Whole;
        Object& MoveObj;
        bool Move = false;
        bool MoveComplate = false;
    };

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void OpenVegetables();
    void OfferFreeTiles();
    void SeatTiles();
    void ReturnTiles();
    Routine AllowClickAfter(float seconds);

    std::array<Vegetable, VegetableCount> ToyVegetable;
    Object& ToyFontBoard;
    Hinge FailFace;
    Object& FindObj;
    /// A tile is out while it belongs to the attempt; its target is the slot that it was given.
    std::array<Slider, TileCount> ToyFontBoardButton;
    std::array<Vector3, SlotCount> ButtonMoveTarget;
    SequenceLock Checker{"6851"};
    /// Cleared once the face is lifted; object 4 is then taken inside it.
    PuzzleView Puzzle;
    /// Four tiles are seated, and are being judged or sent home.
    bool Checking = false;
    bool CanButtonClick = true;
    /// Seconds since a wrong code.
    float ToyFontBoardDealy = 0;
};

}  // namespace Pellmire
