// Christmas morning round a big puzzle present. A music box wrapped as a present plays a carol for as long as its key
// is wound, one phrase a wind up to four, and lifts a crystal for each phrase; the fourth is a snowflake to keep. Six
// small presents lift their lids for a moment, and three of them hold what the snowman lacks, a fourth piece lying in
// the snow; each piece flies onto him, and once he has all four he can be taken. The big present's lid is a fifteen
// tile sliding puzzle: put in order, it takes its last tile, opens its front and its lid, and shows what is inside.
#pragma once

#include <array>
#include <vector>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Rattle.h"
#include "puzzles/mechanisms/TimedLift.h"

namespace Pellmire {

class PuzzleChristmas1 : public StageController {
public:
    static constexpr int CrystalCount = 4;
    static constexpr int NoteCount = 12;
    static constexpr int BoxCount = 6;
    static constexpr int PieceCount = 4;
    static constexpr int TileCount = 15;
    static constexpr int BoardSide = 4;
    /// What a cell of the board holds when it is empty.
    static constexpr int Empty = 15;

    PuzzleChristmas1(Object& room, int stage);

    void PuzzleOut() override;

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    // The music box.
    void WindGear();
    void AnimateGear();
    void AnimateCrystal();
    /// Back as it stood before the view was entered: no tune, no crystal, the key at rest.
    void SettleMusicBox();
    void PutAway(int crystal);
    /// The carol, one phrase for each wind that is still in the key when the last phrase ends.
    Routine MusicOn();
    /// Leaves the view a moment after the snowflake is taken.
    Routine LeaveMusicBoxSoon();

    // The presents and the snowman.
    void AnimateBoxes();
    void AnimatePieces();

    // The sliding puzzle.
    void ResetSlidePuzzle();
    /// While the board's view is open, the tiles beside the empty cell take taps; no other tile ever does.
    void FreeTilesBesideGap();
    void AnimateSlide();
    bool IsSolved() const;
    void AnimateClear();

    // The music box, its key, the turntable on top, the crystals (the last is object 3) and its twelve notes.
    Object& PresentMusicBox;
    Object& MusicBoxGear;
    Object& Turn;
    std::array<Object*, CrystalCount> Crystal;
    std::array<Object*, NoteCount> _AudioClip;
    Quaternion GearRest;
    Quaternion TurnRest;
    float CrystalOriginPosY;
    /// The key's angle about its own axis, from 0 to 360, and the turntable's; kept here, not read back.
    float GearDegrees = 0;
    float TurnDegrees = 0;
    float CrystalDegrees = 0;
    int RotateCount = 0;
    bool CanTouchGear = true;
    bool GearBack = false;
    /// 0, or 1 + the crystal that rises.
    int CrystalMove = 0;
    bool MusicBoxPuzzleClear = false;
    std::vector<RoutineId> Carols;

    // The six presents, and what their lids are hiding.
    std::array<TimedLift, BoxCount> BoxTop;

    // The snowman (object 2): his pieces in place, the pieces as they are found, and the sparkle that carries them.
    Object& SnowMan;
    /// His body, which wobbles at a tap while he still lacks a piece, and what he wears once it has arrived.
    Object& SnowBody;
    Rattle SnowWobble;
    std::array<Object*, PieceCount> SnowmanPiece;
    std::array<Object*, PieceCount> SnowmanPieceInBox;
    Object& SnowmanPieceEffect;
    std::array<int, PieceCount> SnowmanPieceMove{};
    std::array<float, PieceCount> SnowmanPieceMoveTime{};
    std::array<bool, PieceCount> CameraMoved{};
    bool ComplateSnowman = false;

    // The big present: its lid with the board, its front flap with the reset button, and the board's sixteen tiles.
    Object& PuzzleBox;
    Hinge PuzzleBoxTop;
    Hinge TopLid;
    Object& ResetButton;
    std::array<Object*, TileCount> SlidePuzzle;
    Object& LastSlide;
    Vector3 LastSlideOriginPos;
    Vector3 LastSlideTargetPos;
    /// Each cell's local position, and the tile in it; indexed [c][r], column from the left and row from the far side.
    std::array<std::array<Vector3, BoardSide>, BoardSide> SlidePos{};
    std::array<std::array<int, BoardSide>, BoardSide> SlideInCardCount{};
    Vector3 NullPos;
    int TouchSlide = 0;
    bool SlideMoved = false;
    bool SlidePuzzleClear = false;
    bool PuzzleBoxOpen = false;
    float ClearActionTime = 0;
    std::array<bool, 3> ClearSoundOn{};

    PuzzleView MusicBoxView;
    PuzzleView SlideView;
};

}  // namespace Pellmire
