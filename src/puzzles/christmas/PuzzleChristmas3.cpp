/*
 * Runs a sleigh with a seat that lifts at a tap and three panels of turning tiles, two on its
 * sides and one at its back, which open once their tiles all show the right face. A tap first
 * enters a panel's view; inside it, a tap flips which face a tile is heading for and locks the
 * panel for a moment. The frame step swings the tiles, ends the lock and only then checks for a
 * solve. A solve starts a routine that leaves the view and sets the panel's open flag, which the
 * frame step then follows. Restoring rebuilds all of this from which items have been found.
 */
#include "puzzles/christmas/PuzzleChristmas3.h"

#include <algorithm>

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

// Indexes into GetHiddenItem: the item found behind a panel is what marks that panel as cleared
// when the room is restored.
constexpr int Panel0Slot = 2, Panel1Slot = 3, Panel2Slot = 4;

/// The seat lifted, in the world; it rests as the room's file built it.
constexpr Quaternion SleighSeatTargetRot{0.4183743f, 0.8237211f, 0.1732961f, 0.3411964f};
constexpr float SeatRate = 3;

/// Each tile's right and wrong face, in the world.
constexpr std::array<Quaternion, 5> Panel0AnswerRot{Quaternion{0.2705981f, 0.270598f, -0.6532816f, -0.6532816f},
                                                    Quaternion{1.54463e-07f, 0.3826834f, -3.064506e-08f, -0.9238796f},
                                                    Quaternion{0.3826834f, -1.377354e-07f, -0.9238796f, -9.738987e-09f},
                                                    Quaternion{0.3826834f, -1.377354e-07f, -0.9238796f, -9.738994e-09f},
                                                    Quaternion{1.308912e-07f, 0.9238796f, -8.755254e-08f, 0.3826835f}};
// Rows go by tile number and must stay in step with the right faces above. One tile's wrong face
// can be another's right one: tile 3's here is the rotation that is right for tile 0.
constexpr std::array<Quaternion, 5> Panel0WrongRot{Quaternion{1.210077e-07f, 0.3826834f, 5.012305e-08f, -0.9238796f},
                                                   Quaternion{0.1464467f, 0.3535533f, -0.3535534f, -0.8535535f},
                                                   Quaternion{1.210077e-07f, 0.3826834f, 5.012305e-08f, -0.9238796f},
                                                   Quaternion{0.2705981f, 0.270598f, -0.6532816f, -0.6532816f},
                                                   Quaternion{1.54463e-07f, 0.3826834f, -3.064506e-08f, -0.9238796f}};
constexpr std::array<Quaternion, 6> Panel1AnswerRot{Quaternion{1.308912e-07f, 0.9238796f, -8.755256e-08f, 0.3826835f},
                                                    Quaternion{1.308912e-07f, 0.9238796f, -8.755255e-08f, 0.3826835f},
                                                    Quaternion{1.308912e-07f, 0.9238796f, -8.755255e-08f, 0.3826835f},
                                                    Quaternion{0.9238796f, -9.050714e-08f, 0.3826835f, 1.042802e-07f},
                                                    Quaternion{1.308912e-07f, 0.9238796f, -8.755255e-08f, 0.3826835f},
                                                    Quaternion{0.6532816f, 0.6532815f, 0.270598f, 0.2705982f}};
constexpr std::array<Quaternion, 6> Panel1WrongRot{Quaternion{0.9238796f, -9.050714e-08f, 0.3826835f, 1.042802e-07f},
                                                   Quaternion{1.54463e-07f, 0.3826834f, -3.064506e-08f, -0.9238796f},
                                                   Quaternion{0.3535535f, 0.8535534f, 0.1464465f, 0.3535535f},
                                                   Quaternion{5.012308e-08f, 0.9238796f, -1.210078e-07f, 0.3826835f},
                                                   Quaternion{0.6532816f, 0.6532815f, 0.270598f, 0.2705982f},
                                                   Quaternion{5.012308e-08f, 0.9238796f, -1.210078e-07f, 0.3826835f}};
/// The back panel's tiles share one wrong face; their right face is tile 0's as the room's file built it.
constexpr Quaternion SleighPuzzle2WrongRot{1.210078e-07f, 0.3826834f, 5.012306e-08f, -0.9238796f};
constexpr float TileRate = 8;

/// Which faces are right when the room is new.
const std::vector<bool> Panel0Start{true, false, false, false, true};
// Tiles 1, 3 and 4 start wrong, and a side tile turns alone, so three taps solve this panel.
const std::vector<bool> Panel1Start{true, false, true, false, false, true};
const std::vector<bool> Panel2Start(8, false);

/// A tap on a back tile turns it and these two.
constexpr std::array<std::array<int, 2>, 8> Panel2Group{
    {{3, 6}, {3, 6}, {4, 5}, {0, 1}, {2, 7}, {2, 7}, {0, 1}, {4, 5}}};

/// The side panels slide open to these, in the sleigh, and the back panel drops open to this, in the world.
constexpr Vector3 SleighPuzzle0TargetPos{0.4611f, 0.5056f, 0.6294f};
constexpr Vector3 SleighPuzzle1TargetPos{0.4605f, 0.5049f, -0.5942f};
constexpr float DoorSpeed = 0.4f;
constexpr Quaternion SleighPuzzle2TargetRot{0.6532816f, 0.6532815f, 0.2705979f, 0.2705982f};
constexpr float DropRate = 3;

/// How long a panel takes no taps after one, and then the solve: a wait, the view left, and a wait before it opens.
constexpr float LockSeconds = 0.7f, ClearSeconds = 1, OpenSeconds = 1.5f;

constexpr CameraPose Panel0Pose{{3.951594f, 0, -16.20436f}, {-0.2480065f, 0.2762756f, -0.07402769f, -0.9255725f}, -40};
constexpr CameraPose Panel1Pose{{-18.56945f, 0, 9.435977f}, {0.1010015f, 0.8893409f, -0.2382989f, 0.3769418f}, -40};
constexpr CameraPose Panel2Pose{{9.741474f, 0, 13.08863f}, {-0.1027856f, 0.8864896f, -0.2375348f, -0.3835995f}, -63.5f};

// Pairs child "0", "1" and so on with the same row of both arrays. The wrong face is the hinge's
// shut side and the right one its opened side, so a tile's IsOpen means "right" wherever it is
// read below.
template <std::size_t Count>
std::vector<Hinge> MakeTiles(Object& panel, const std::array<Quaternion, Count>& right,
                             const std::array<Quaternion, Count>& wrong) {
    std::vector<Hinge> tiles;
    for (std::size_t i = 0; i < Count; ++i) {
        tiles.push_back(
            {.Part = panel.Child(std::to_string(i)), .Shut = wrong[i], .Opened = right[i], .Rate = TileRate});
    }
    return tiles;
}

std::vector<Hinge> MakeBackTiles(Object& panel) {
    // Read while the tiles still stand as the room was built. Once tile 0 has been turned to its
    // wrong face, this would make that face the right one for all eight.
    const Quaternion right = panel.Child("0").Rotation();
    std::vector<Hinge> tiles;
    for (int i = 0; i < 8; ++i) {
        tiles.push_back(
            {.Part = panel.Child(std::to_string(i)), .Shut = SleighPuzzle2WrongRot, .Opened = right, .Rate = TileRate});
    }
    return tiles;
}

// The parts that take taps inside a view: the tiles, and for the back panel its reset button as
// well.
std::vector<Object*> TileParts(const std::vector<Hinge>& tiles, Object* also = nullptr) {
    std::vector<Object*> parts = PartsOf(tiles);
    if (also != nullptr) parts.push_back(also);
    return parts;
}

}  // namespace

// Goes by where the tiles are heading, not by how far they have swung, so it can be true while one
// is still turning; the lock gives the swing its time first. A panel without tiles would count as
// right.
bool PuzzleChristmas3::TilePanel::AllRight() const {
    return std::ranges::all_of(Tiles, [](const Hinge& tile) { return tile.IsOpen; });
}

// Clear must be set beforehand: on a cleared panel every tile is set right and the list is not
// read. Otherwise the list needs an entry for each tile. A lock still running from before is
// dropped.
void PuzzleChristmas3::TilePanel::SetFaces(const std::vector<bool>& faces) {
    CanTouch = true;
    Delay = 0;
    for (std::size_t i = 0; i < Tiles.size(); ++i) Tiles[i].Set(Clear || faces[i]);
}

// Runs whether or not the view is open, so a tile tapped just before leaving still finishes its
// turn.
void PuzzleChristmas3::TilePanel::Turn() {
    for (Hinge& tile : Tiles) tile.Step();
}

// True in the one frame in which a lock runs out, which is the caller's cue to check the panel.
// With frames of 0.25 s the sum goes 0.25, 0.5, 0.75, and the third frame ends the lock. The time
// is zeroed here so that the next lock starts afresh.
bool PuzzleChristmas3::TilePanel::LockEnds() {
    if (CanTouch) return false;
    Delay += FrameTime;
    if (Delay <= LockSeconds) return false;
    Delay = 0;
    CanTouch = true;
    return true;
}

// Members are built in the order the class declares them, whatever the order of this list. The
// sleigh has to come before the parts looked up through it, and the tiles, the doors and the reset
// button before the views that are given them.
PuzzleChristmas3::PuzzleChristmas3(Object& room, int stage)
    : StageController(room, stage),
      XmasSleigh(Part("XmasSleigh")),
      SleighSeat{.Part = XmasSleigh.Child("SleighSeat"), .Opened = SleighSeatTargetRot, .Rate = SeatRate},
      SleighPuzzle0{.Tiles = MakeTiles(XmasSleigh.Child("SleighPuzzle0"), Panel0AnswerRot, Panel0WrongRot)},
      SleighPuzzle0Door{
          .Part = XmasSleigh.Child("SleighPuzzle0"), .Target = SleighPuzzle0TargetPos, .Speed = DoorSpeed},
      SleighPuzzle1{.Tiles = MakeTiles(XmasSleigh.Child("SleighPuzzle1"), Panel1AnswerRot, Panel1WrongRot)},
      SleighPuzzle1Door{
          .Part = XmasSleigh.Child("SleighPuzzle1"), .Target = SleighPuzzle1TargetPos, .Speed = DoorSpeed},
      SleighPuzzle2{.Tiles = MakeBackTiles(XmasSleigh.Child("SleighPuzzle2"))},
      SleighPuzzle2Door{.Part = XmasSleigh.Child("SleighPuzzle2"), .Opened = SleighPuzzle2TargetRot, .Rate = DropRate},
      ResetButton(XmasSleigh.Child("ResetButton")),
      Puzzle0(*this, {.Pose = Panel0Pose, .Entry = &SleighPuzzle0Door.Part, .Inner = TileParts(SleighPuzzle0.Tiles)}),
      Puzzle1(*this, {.Pose = Panel1Pose, .Entry = &SleighPuzzle1Door.Part, .Inner = TileParts(SleighPuzzle1.Tiles)}),
      Puzzle2(*this, {.Pose = Panel2Pose,
                      .Entry = &SleighPuzzle2Door.Part,
                      .Inner = TileParts(SleighPuzzle2.Tiles, &ResetButton)}) {}

// A solve alone is not kept: a panel counts as cleared when its item has been found. One that was
// solved but whose item was left behind goes back to its starting faces and has to be solved
// again.
void PuzzleChristmas3::Restore() {
    SleighSeat.Set(false);
    ResetPuzzle2 = false;

    // Each panel as its object has it: the panel first, then its tiles' faces, which are set in the world.
    SleighPuzzle0.Clear = GetHiddenItem[Panel0Slot];
    SleighPuzzle0Door.Set(SleighPuzzle0.Clear);
    SleighPuzzle0.SetFaces(Panel0Start);
    Puzzle0.SetCleared(SleighPuzzle0.Clear);

    SleighPuzzle1.Clear = GetHiddenItem[Panel1Slot];
    SleighPuzzle1Door.Set(SleighPuzzle1.Clear);
    SleighPuzzle1.SetFaces(Panel1Start);
    Puzzle1.SetCleared(SleighPuzzle1.Clear);

    SleighPuzzle2.Clear = GetHiddenItem[Panel2Slot];
    SleighPuzzle2Door.Set(SleighPuzzle2.Clear);
    SleighPuzzle2.SetFaces(Panel2Start);
    Puzzle2.SetCleared(SleighPuzzle2.Clear);
}

// The tap is offered to the seat and to all three panels in turn; each compares it with its own
// parts and ignores the rest.
void PuzzleChristmas3::OnTap(Object& hit) {
    SleighSeat.ToggleIfHit(hit);
    TapSidePanel(SleighPuzzle0, Puzzle0, hit);
    TapSidePanel(SleighPuzzle1, Puzzle1, hit);
    TapBackPanel(hit);
}

// A cleared panel neither opens its view nor turns a tile, and that holds from the moment of the
// solve, before the view has been left.
void PuzzleChristmas3::TapSidePanel(TilePanel& panel, PuzzleView& view, const Object& hit) {
    if (panel.Clear) return;
    if (!view.IsOpen()) {
        // The tap that enters the view ends here, so it cannot turn a tile as well.
        view.EnterIfHit(hit);
        return;
    }
    // One tile at a time: a tap during the lock is dropped, not saved for later.
    if (!panel.CanTouch) return;
    for (Hinge& tile : panel.Tiles) {
        if (&hit != &tile.Part) continue;
        PlaySound(tile.Part);
        tile.IsOpen = !tile.IsOpen;
        panel.Lock();
    }
}

void PuzzleChristmas3::TapBackPanel(const Object& hit) {
    if (SleighPuzzle2.Clear) return;
    if (!Puzzle2.IsOpen()) {
        Puzzle2.EnterIfHit(hit);
        return;
    }
    if (!SleighPuzzle2.CanTouch) return;
    std::vector<Hinge>& tiles = SleighPuzzle2.Tiles;
    if (&hit == &ResetButton) {
        PlaySound(ResetButton);
        // Makes the frame step add a second swing towards the wrong face. The lock set with it
        // keeps tiles from being flipped meanwhile; a tile heading for its right face would be
        // pulled both ways.
        ResetPuzzle2 = true;
        SleighPuzzle2.Lock();
        for (Hinge& tile : tiles) tile.IsOpen = false;
        return;
    }
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        if (&hit != &tiles[k].Part) continue;
        // Every back tile rings with the first one's sound.
        PlaySound(tiles[0].Part);
        tiles[k].IsOpen = !tiles[k].IsOpen;
        // The tiles fall into two sets that never touch each other, 0, 1, 3, 6 and 2, 4, 5, 7.
        // Tapping 0 turns 0, 3 and 6. From all wrong, tapping each of the eight once, in any
        // order, solves the panel: tile 0 is turned by the taps on 0, 3 and 6, three times in all,
        // and ends right.
        for (const int other : Panel2Group[k]) tiles[other].IsOpen = !tiles[other].IsOpen;
        SleighPuzzle2.Lock();
    }
}

void PuzzleChristmas3::PuzzleOut() {
    // Only the open one of the three is left; each refuses while the camera is still flying in.
    Puzzle0.Leave();
    Puzzle1.Leave();
    Puzzle2.Leave();
}

// Called as a lock ends, so the last tile has had its time to turn. Any number but 0 and 1 means
// the back panel.
void PuzzleChristmas3::CheckPuzzle(int panel) {
    TilePanel& tiles = panel == 0 ? SleighPuzzle0 : panel == 1 ? SleighPuzzle1 : SleighPuzzle2;
    if (tiles.Clear || !tiles.AllRight()) return;
    // Set before the routine starts, so that no tap can undo the solve during its waits and the
    // routine is not started twice.
    tiles.Clear = true;
    StartRoutine(ClearMotion(panel));
}

// The panel starts to open 2.5 seconds after the check, which makes about 3.2 seconds after the
// last tap.
Routine PuzzleChristmas3::ClearMotion(int panel) {
    PuzzleView& view = panel == 0 ? Puzzle0 : panel == 1 ? Puzzle1 : Puzzle2;
    co_await Seconds(ClearSeconds);
    // Only this panel's view is left, if the player has not left it by the exit meanwhile.
    view.SetCleared(true);
    // Not PuzzleOut, which would also close another panel's view if the player had entered one
    // during the wait.
    view.Leave();
    co_await Seconds(OpenSeconds);
    Object& door = panel == 0 ? SleighPuzzle0Door.Part : panel == 1 ? SleighPuzzle1Door.Part : SleighPuzzle2Door.Part;
    // The side panels slide and the back one swings, hence the two kinds of flag. Setting it moves
    // nothing yet; the frame step carries the panel from here.
    if (panel == 0) SleighPuzzle0Door.IsOut = true;
    if (panel == 1) SleighPuzzle1Door.IsOut = true;
    if (panel == 2) SleighPuzzle2Door.IsOpen = true;
    PlaySound(door);
}

// For each panel the tiles turn first, then the lock is checked, then an opened panel moves on. A
// panel that is not open is not stepped at all and stays where Restore put it.
void PuzzleChristmas3::Animate() {
    SleighSeat.Step();

    SleighPuzzle0.Turn();
    if (SleighPuzzle0.LockEnds()) CheckPuzzle(0);
    if (SleighPuzzle0Door.IsOut) SleighPuzzle0Door.Step();

    SleighPuzzle1.Turn();
    if (SleighPuzzle1.LockEnds()) CheckPuzzle(1);
    if (SleighPuzzle1Door.IsOut) SleighPuzzle1Door.Step();

    SleighPuzzle2.Turn();
    // After the reset every tile turns back twice as fast.
    if (ResetPuzzle2) {
        // This comes on top of the step in Turn, which heads for the same face since the reset
        // marked all tiles wrong.
        for (Hinge& tile : SleighPuzzle2.Tiles) SwingTowards(tile.Part, SleighPuzzle2WrongRot, TileRate);
    }
    if (SleighPuzzle2.LockEnds()) {
        // The extra swing lasts as long as the lock and ends before taps are taken again. The
        // check that follows a reset finds all tiles wrong and does nothing.
        ResetPuzzle2 = false;
        CheckPuzzle(2);
    }
    if (SleighPuzzle2Door.IsOpen) SleighPuzzle2Door.Step();
}

}  // namespace Pellmire
