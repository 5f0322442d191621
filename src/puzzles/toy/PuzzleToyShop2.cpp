/*
 * Plays a xylophone by mallet and slides it away once the right tune is heard. A tap on a bar
 * enters its note in Lock at once and starts a strike; Animate then takes the mallet through
 * reaching, striking and returning, and the lock is tested as the blow ends. StickMoved ties the
 * two together, since OnTap takes no further bar until the mallet is back. Solving starts the
 * routine PuzzleClearOut, which gets out of the view and then sets the flag that lets Animate move
 * the board. The wings and blocks toggle apart from all this.
 */
#include "puzzles/toy/PuzzleToyShop2.h"

namespace Pellmire {
namespace {

constexpr CameraPose XylophoneView{{8.05246f, 0, 8.003612f}, {-0.14128f, 0.8307346f, -0.4796249f, -0.2447041f}, -127};
constexpr Vector3 ToySoundBoardTargetPos{0.363f, -0.156f, 0.05000088f};
constexpr Quaternion ToyLadyBugWingTarget[] = {{0.2181182f, -0.6726251f, -0.6726251f, -0.2181182f},
                                               {0.6554645f, -0.2652668f, -0.2652668f, -0.6554644f}};
constexpr Vector3 SqureBlockTargetPos[] = {{-0.1912f, -0.063f, -0.0007f},
                                           {-0.1284f, 0.1771f, -0.0022f},
                                           {0.1347f, 0.1846f, -0.0017f},
                                           {0.2241f, -0.0717f, -0.0012f}};

// Indices into StickPos and StickRot.
constexpr int Lying = 0;
constexpr int Ready = 1;
constexpr Vector3 StickReadyPos{0.019f, -0.311f, 0.168f};
constexpr Quaternion StickReadyRot{0.7216924f, 0.5995346f, 0.05905214f, -0.3409273f};
// One entry for each bar, picked by NowBar, as in StickTouchRot below.
constexpr Vector3 StickTouchPos[] = {{0.111f, -0.239f, 0.1303f},    {0.0672f, -0.2343f, 0.1368f},
                                     {0.0525f, -0.2299f, 0.1384f},  {0.017f, -0.2218f, 0.1428f},
                                     {-0.0161f, -0.2139f, 0.1469f}, {-0.0529f, -0.2017f, 0.1353f},
                                     {-0.0941f, -0.1905f, 0.135f},  {-0.1102f, -0.1766f, 0.125f}};
constexpr Quaternion StickTouchRot[] = {
    {0.7107325f, 0.6886413f, -0.1383524f, 0.0386155f},   {0.7003834f, 0.6896995f, -0.1836992f, -0.005678065f},
    {0.6948761f, 0.6633715f, -0.2633801f, -0.08784337f}, {0.6914498f, 0.653936f, -0.2860046f, -0.1116531f},
    {0.6780766f, 0.6521218f, -0.3112358f, -0.134468f},   {0.6726416f, 0.6401694f, -0.3351325f, -0.1594451f},
    {0.6736355f, 0.6376154f, -0.3407822f, -0.1533931f},  {0.6508887f, 0.5930554f, -0.4134868f, -0.2316422f}};
constexpr float StrikeSeconds = 0.2f;

Hinge MakeWing(Object& part) {
    // The part's name is its index, so the wing named 1 takes the second target. A name that does
    // not start with a number makes std::stoi throw.
    return {.Part = part, .Shut = part.Rotation(), .Opened = ToyLadyBugWingTarget[std::stoi(part.Name())], .Rate = 5};
}

Slider MakeBlock(Object& part) {
    return {.Part = part, .Target = SqureBlockTargetPos[std::stoi(part.Name())], .Speed = 0.3f};
}

}  // namespace

// The shut wings and the lying mallet are read from the scene here, so the room must still be in
// its resting pose. SoundBoardStick is declared before StickPos and StickRot, which read it.
PuzzleToyShop2::PuzzleToyShop2(Object& room, int stage)
    : StageController(room, stage),
      ToyLadyBugWing(Parts<2>("ToyLadyBug/", MakeWing)),
      SqureBlock(Parts<4>("ToyPuzzleBall/PuzzleBall/", MakeBlock)),
      ToySoundBoard{.Part = Part("ToySoundBoard"), .Target = ToySoundBoardTargetPos, .Speed = 0.16f},
      SoundBoardStick(Part("SoundBoardStick")),
      ToySoundTire(Parts<2>("ToySoundBoard/Tire")),
      ToySoundBar(Parts<BarCount>("ToySoundBoard/")),
      StickPos{SoundBoardStick.LocalPosition(), StickReadyPos},
      StickRot{SoundBoardStick.Rotation(), StickReadyRot},
      Puzzle(*this, {.Pose = XylophoneView, .Entry = &ToySoundBoard.Part}) {}

void PuzzleToyShop2::Restore() {
    for (Slider& block : SqureBlock) block.Set(false);
    for (Hinge& wing : ToyLadyBugWing) wing.Set(false);

    Puzzle.SetCleared(GetHiddenItem[4]);
    ToySoundBoard.Set(GetHiddenItem[4]);
    Lock.Clear();

    SoundBoardStick.SetLocalPosition(StickPos[Lying]);
    SoundBoardStick.SetRotation(StickRot[Lying]);
    StickMoved = false;
    StickMotion = Motion::Reaching;
    StickMotionDelay = 0;
}

void PuzzleToyShop2::OnTap(Object& hit) {
    for (Hinge& wing : ToyLadyBugWing) wing.ToggleIfHit(hit);
    for (Slider& block : SqureBlock) block.ToggleIfHit(hit);
    // The wings and blocks come before this return, so they still answer once the tune is solved.
    if (Puzzle.IsCleared()) return;
    Puzzle.EnterIfHit(hit);
    if (!Puzzle.IsOpen() || StickMoved) return;
    for (int i = 0; i < BarCount; ++i) {
        if (&hit != ToySoundBar[i]) continue;
        StickMoved = true;
        NowBar = i;
        // The note counts from the tap, though it is judged only when the mallet lands. No other
        // bar can be entered in between.
        Lock.PressRolling(i);
    }
}

void PuzzleToyShop2::Animate() {
    for (Hinge& wing : ToyLadyBugWing) wing.Step();
    for (Slider& block : SqureBlock) block.Step();
    ToySoundBoard.Step();

    if (Puzzle.IsOpen() && StickMoved) {
        Strike();
    } else {
        // Leaving in mid-strike sends the mallet back to lying but keeps StickMotion and NowBar,
        // so the strike goes on from the same phase when the view is open again.
        const int pose = Puzzle.IsOpen() ? Ready : Lying;
        MoveStick(StickPos[pose], StickRot[pose], /*speed=*/1);
    }
}

bool PuzzleToyShop2::MoveStick(Vector3 position, Quaternion rotation, float speed) {
    SwingTowards(SoundBoardStick, rotation, /*rate=*/5);
    // Only the slide decides the result; the swing may still be short of its rotation.
    return SlideTowards(SoundBoardStick, position, speed);
}

void PuzzleToyShop2::Strike() {
    switch (StickMotion) {
        case Motion::Reaching:
            // The mallet keeps its tilt on the way to the bar; the blow itself is the fast swing
            // that follows.
            if (SlideTowards(SoundBoardStick, StickTouchPos[NowBar], /*speed=*/0.5f)) StickMotion = Motion::Striking;
            break;
        case Motion::Striking:
            SwingTowards(SoundBoardStick, StickTouchRot[NowBar], /*rate=*/20);
            StickMotionDelay += FrameTime;
            // The blow ends by time, not by angle. With a FrameTime of 0.03 the seventh step, at
            // 0.21, is the first to get past.
            if (StickMotionDelay <= StrikeSeconds) break;
            StickMotion = Motion::Returning;
            StickMotionDelay = 0;
            CheckAnswer();
            PlaySound(*ToySoundBar[NowBar]);
            break;
        case Motion::Returning:
            if (!MoveStick(StickPos[Ready], StickRot[Ready], /*speed=*/0.3f)) break;
            StickMotion = Motion::Reaching;
            StickMoved = false;
            break;
    }
}

void PuzzleToyShop2::CheckAnswer() {
    // Once cleared, OnTap starts no more strikes, so a solved tune starts the routine only once.
    if (!Lock.IsSolved()) return;
    Puzzle.SetCleared(true);
    StartRoutine(PuzzleClearOut());
}

Routine PuzzleToyShop2::PuzzleClearOut() {
    co_await Seconds(0.5f);
    // A strike that was resumed can solve it while the camera is still flying in, when leaving is refused.
    while (!Puzzle.Leave() && Puzzle.IsOpen()) co_await NextFrame();
    co_await Seconds(1);
    // This only sets the goal; the Step in Animate does the sliding.
    ToySoundBoard.IsOut = true;
    PlaySound(ToySoundBoard.Part);
}

}  // namespace Pellmire
