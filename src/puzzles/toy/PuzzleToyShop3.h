// The castle of wooden blocks. A mixer lorry's lid covers object 2, and nesting dolls hold object 3. The buttons of six
// letter cubes, pressed in the right order, raise a turret with object 4.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/SequenceLock.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzleToyShop3 : public StageController {
public:
    PuzzleToyShop3(Object& room, int stage);

    void PuzzleCheck(int temp);

private:
    static constexpr int DollCount = 3;
    static constexpr int CubeCount = 6;

    struct LetterCube {
        /// It stays pressed in for as long as the panel spins.
        Slider Button;
        Object& Panel;
        /// In degrees a second.
        float PanelSpeed = 0;
    };

    static LetterCube MakeCube(Object& cube);

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void MoveDolls();

    Hinge ToyCarCornCase;
    /// The dolls' tops, the outermost first.
    std::array<Slider, DollCount> Dall;
    /// A top counts as up until it has landed again.
    std::array<bool, DollCount> DallUp{};
    /// Seconds since a doll was last tapped.
    float DollDelay = 0;
    Slider CubePopup;
    std::array<LetterCube, CubeCount> ToyEngCube;
    SequenceLock Lock{"450231"};
    bool PuzzleClear = false;
};

}  // namespace Pellmire
