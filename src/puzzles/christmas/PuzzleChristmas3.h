// Father Christmas's sleigh, loaded and waiting in the snow. Its seat lifts on the second object. Each of its three
// painted panels is a row of picture tiles that turn when tapped: once every picture stands right, the panel slides
// or drops open on the object kept behind it. On the back panel a tap turns three tiles at once, and a button beside
// it turns them all back.
#pragma once

#include <array>
#include <vector>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzleChristmas3 : public StageController {
public:
    PuzzleChristmas3(Object& room, int stage);

    void PuzzleOut() override;

private:
    /// A panel of tiles, each a hinge that is open when its right face shows, and the lock that follows each tap.
    struct TilePanel {
        std::vector<Hinge> Tiles;
        /// Taps on its tiles count; off for a while after each one.
        bool CanTouch = true;
        float Delay = 0;
        /// Every tile showed its right face when it was tested, and it takes no more taps.
        bool Clear = false;

        bool AllRight() const;
        /// Puts every tile at once on the face it is given, or on its right face when the panel is solved.
        void SetFaces(const std::vector<bool>& faces);
        /// Turns each tile one step towards its face.
        void Turn();
        /// Runs the lock for a step; true in the step that it ends.
        bool LockEnds();
        /// Starts the lock after a tap.
        void Lock() { CanTouch = false; }
    };

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    /// A tap on one of the two side panels, which turn one tile a tap.
    void TapSidePanel(TilePanel& panel, PuzzleView& view, const Object& hit);
    /// A tap in the back panel's view.
    void TapBackPanel(const Object& hit);
    void CheckPuzzle(int panel);
    /// From the solve to the open panel.
    Routine ClearMotion(int panel);

    Object& XmasSleigh;
    Hinge SleighSeat;

    TilePanel SleighPuzzle0;
    Slider SleighPuzzle0Door;
    TilePanel SleighPuzzle1;
    Slider SleighPuzzle1Door;
    TilePanel SleighPuzzle2;
    Hinge SleighPuzzle2Door;
    Object& ResetButton;
    /// The reset's quicker turn runs until the lock that follows it ends.
    bool ResetPuzzle2 = false;

    PuzzleView Puzzle0;
    PuzzleView Puzzle1;
    PuzzleView Puzzle2;
};

}  // namespace Pellmire
