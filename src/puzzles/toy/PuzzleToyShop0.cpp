/*
 * Turns taps into flags, targets and a typed sequence in OnTap, which Animate then plays out frame
 * by frame. A pressed tile adds its index to Checker and gets the next slot; SeatTiles slides the
 * laid tiles and raises Checking once the last one arrives. On the next frame a right code clears
 * the puzzle and swings the face open, while a wrong one lets ReturnTiles send the tiles home and
 * empty Checker. Which tiles take taps depends on the view and on Checker, so OfferFreeTiles must
 * follow a change of either.
 */
#include "puzzles/toy/PuzzleToyShop0.h"

namespace Pellmire {
namespace {

constexpr CameraPose BoardView{{-6.57f, -2.76f, -15.87f}, {0.4994888f, 0.03917946f, -0.0226202f, 0.8651383f}, -70};
constexpr Quaternion FailFaceTarget{0.7038514f, 0.06777319f, -0.06777313f, 0.7038514f};

/// The pea pod swings open; the others' halves slide and spin.
constexpr int PeaPod = 2;
constexpr Quaternion ToyVegetableMoveObjTargetRot{0.01432851f, -0.0443911f, -0.3068388f, 0.9506179f};
// Indexed by vegetable, like the spins below; entry 2 only fills the pea pod's place, as
// OpenVegetables turns that one instead.
constexpr Vector3 ToyVegetableMoveObjTargetPos[] = {{0.0469f, 1.907349e-8f, -0.118f},
                                                    {-0.0713f, -0.0001f, -0.0944f},
                                                    {0, 0, 0},
                                                    {0.0002f, 0.0621f, 0.0552f},
                                                    {-0.0668f, 0, -0.133f}};
constexpr float SpinDegreesPerSecond[] = {100, -100, 0, -100, -100};

constexpr float TileGapSeconds = 0.2f;
constexpr float ReturnSeconds = 1;

Slider MakeTile(Object& part) {
    return {.Part = part, .Target = part.LocalPosition(), .Speed = 0.2f};
}

}  // namespace

// FailFace takes its shut rotation from ToyFontBoard, so the board must stay declared before it in
// the class.
PuzzleToyShop0::PuzzleToyShop0(Object& room, int stage)
    : StageController(room, stage),
      ToyVegetable(
          Parts<VegetableCount>("ToyVegetable/", [](Object& whole) { return Vegetable{whole, whole.Child("Move")}; })),
      ToyFontBoard(Part("ToyFontBoard")),
      FailFace{
          .Part = Part("ToyFontBoard/FailFace"), .Shut = ToyFontBoard.Rotation(), .Opened = FailFaceTarget, .Rate = 8},
      FindObj(*HiddenItem[4]),
      ToyFontBoardButton(Parts<TileCount>("ToyFontBoard/", MakeTile)),
      ButtonMoveTarget(Parts<SlotCount>("ToyFontBoard/Pos", [](Object& slot) { return slot.LocalPosition(); })),
      Puzzle(*this, {.Pose = BoardView, .Entry = &ToyFontBoard}) {}

void PuzzleToyShop0::Restore() {
    // A vegetable that was opened stays open.
    for (Vegetable& vegetable : ToyVegetable) vegetable.Move = vegetable.MoveComplate = false;

    Puzzle.SetCleared(GetHiddenItem[4]);
    FailFace.Set(GetHiddenItem[4]);
    SetTouchable(FindObj, GetHiddenItem[4]);
    // With object 4 taken the tiles are left as they are, and the face stands open from the start.
    if (!GetHiddenItem[4]) {
        for (Slider& tile : ToyFontBoardButton) tile.Set(false);
    }
    Checker.Clear();
    Checking = false;
    CanButtonClick = true;
    ToyFontBoardDealy = 0;
    // Comes last, since it reads the emptied Checker.
    OfferFreeTiles();
}

void PuzzleToyShop0::PuzzleOut() {
    if (Puzzle.Leave()) OfferFreeTiles();
}

// Outside the view a tile takes no tap, or it would shield the board.
void PuzzleToyShop0::OfferFreeTiles() {
    for (int i = 0; i < TileCount; ++i) {
        SetTouchable(ToyFontBoardButton[i].Part, Puzzle.IsOpen() && !Checker.WasPressed(i));
    }
}

void PuzzleToyShop0::OnTap(Object& hit) {
    for (Vegetable& vegetable : ToyVegetable) {
        if (vegetable.MoveComplate || (&hit != &vegetable.Whole && &hit != &vegetable.MoveObj)) continue;
        vegetable.Move = true;
        PlaySound(vegetable.Whole);
    }
    if (Puzzle.EnterIfHit(hit)) OfferFreeTiles();
    if (!Puzzle.IsOpen()) return;

    if (Puzzle.IsCleared() && &hit == &FindObj) Collect(4);
    // A fifth tile is refused while four are laid, which keeps the slot index below within 0 to 3.
    if (Puzzle.IsCleared() || !CanButtonClick || Checker.IsFull()) return;
    for (int i = 0; i < TileCount; ++i) {
        Slider& tile = ToyFontBoardButton[i];
        if (&hit != &tile.Part) continue;
        // Read before Press lengthens Check: with 6 and 8 laid its size is 2, so the next tile
        // goes to the third slot.
        tile.Target = ButtonMoveTarget[Checker.Check.size()];
        tile.IsOut = true;
        Checker.Press(i);
        OfferFreeTiles();
        PlaySound(hit);
        CanButtonClick = false;
        CanButtonClickDelay(TileGapSeconds);
    }
}

void PuzzleToyShop0::CanButtonClickDelay(float temp) {
    StartRoutine(AllowClickAfter(temp));
}

Routine PuzzleToyShop0::AllowClickAfter(float seconds) {
    co_await Seconds(seconds);
    CanButtonClick = true;
}

void PuzzleToyShop0::Animate() {
    OpenVegetables();
    // Judged before the branches below, or a right code, which also has Checking set, would be
    // sent home by ReturnTiles.
    if (Checking && Checker.IsSolved()) {
        Checking = false;
        Puzzle.SetCleared(true);
        FailFace.IsOpen = true;
        SetTouchable(FindObj, true);
        PlaySound(FailFace.Part);
    }
    if (Puzzle.IsCleared()) {
        FailFace.Step();
    } else if (Checking) {
        ReturnTiles();
    } else {
        SeatTiles();
    }
}

void PuzzleToyShop0::OpenVegetables() {
    for (int i = 0; i < VegetableCount; ++i) {
        Vegetable& vegetable = ToyVegetable[i];
        if (!vegetable.Move || vegetable.MoveComplate) continue;
        if (i == PeaPod) {
            SwingTowards(vegetable.MoveObj, ToyVegetableMoveObjTargetRot, /*rate=*/1);
        } else {
            vegetable.MoveComplate = SlideTowards(vegetable.MoveObj, ToyVegetableMoveObjTargetPos[i], /*speed=*/0.1f);
            vegetable.MoveObj.Rotate({0, 0, SpinDegreesPerSecond[i] * FrameTime});
        }
    }
}

void PuzzleToyShop0::SeatTiles() {
    bool lastIsSeated = false;
    // Check holds tile indices as digits, so '8' steps tile 8. Each step overwrites the flag,
    // which therefore tells about the tile pressed last; with nothing laid it stays false.
    for (const char digit : Checker.Check) lastIsSeated = ToyFontBoardButton[digit - '0'].Step();
    Checking = Checker.IsFull() && lastIsSeated;
}

void PuzzleToyShop0::ReturnTiles() {
    for (Slider& tile : ToyFontBoardButton) {
        tile.IsOut = false;
        tile.Step();
    }
    ToyFontBoardDealy += FrameTime;
    // Checker stays full during this second, which keeps OnTap from taking tiles. Afterwards
    // SeatTiles steps only the laid tiles, so this is all the time they have to get home.
    if (ToyFontBoardDealy <= ReturnSeconds) return;
    ToyFontBoardDealy = 0;
    Checking = false;
    Checker.Clear();
    OfferFreeTiles();
}

}  // namespace Pellmire
