/*
 * Taps change flags and digits, and Animate turns them into motion and light. RollerCount holds
 * the digits of the four rollers: OnTap advances one and starts a CheckPuzzle, which compares them
 * all with Answer after a short wait and, on a match, leaves the close-up and sends the lid off.
 * Restore puts lamp, rollers and lid in their solved or unsolved state, depending on object 4.
 */
#include "puzzles/office/PuzzleOffice1.h"

namespace Pellmire {
namespace {

constexpr CameraPose PenView{{11.90787f, 0, -2.807018f}, {0.1725488f, 0.7199506f, -0.1929106f, 0.6439592f}, -28};
constexpr float DeskBriefcaseTargetPosY = -0.736f;
constexpr Quaternion DeskFolderTopOpenRot{0.6237879f, 0.2056183f, -0.3329995f, 0.6765508f};
constexpr Quaternion ButtonOnRot{-0.01612806f, -0.9282484f, -0.3693943f, 0.04052809f};
constexpr Vector3 DeskPenLidOffPos{0, 0.3749f, 0.0002f};

/// A roller turns about its own y, the pen's length, 36 degrees a digit; the last stop lies two degrees further on.
constexpr Vector3 RollerAxis{0, -1, 0};
constexpr std::array<float, PuzzleOffice1::DigitTotal> RollerDegrees{0, 36, 72, 108, 144, 180, 216, 252, 288, 326};

Vector3 WithY(Vector3 position, float y) {
    position.y = y;
    return position;
}

}  // namespace

PuzzleOffice1::PuzzleOffice1(Object& room, int stage)
    : StageController(room, stage),
      DeskBriefcase{.Part = Part("DeskBriefcase"),
                    .Target = WithY(Part("DeskBriefcase").LocalPosition(), DeskBriefcaseTargetPosY),
                    .Speed = 0.5f},
      DeskFolderTop{.Part = Part("DeskFolder/Top"), .Opened = DeskFolderTopOpenRot, .Rate = 3},
      Sign(Part("DeskBook/Sign")),
      Light(Part("DeskLamp/Light")),
      Button{.Part = Part("DeskLamp/Button"), .Opened = ButtonOnRot, .Rate = 2},
      DeskPen(Part("DeskPen")),
      DeskPenLid{.Part = Part("DeskPen/DeskPenLid"), .Target = DeskPenLidOffPos, .Speed = 0.3f},
      PenRoller(Parts<RollerTotal>("DeskPen/")),
      Puzzle(*this, {.Pose = PenView, .Entry = &DeskPen, .Inner = {PenRoller.begin(), PenRoller.end()}}) {
    // Roller 0 as the room built it stands for digit 0 on all four rollers, so it must be read
    // before any roller turns. Digit 7, for instance, is that rotation turned 252 degrees about
    // the roller's own y.
    const Quaternion zero = PenRoller[0]->Rotation();
    for (int digit = 0; digit < DigitTotal; ++digit) {
        RollerRot[digit] = zero * Quaternion::AngleAxis(RollerDegrees[digit], RollerAxis);
    }
}

void PuzzleOffice1::Restore() {
    const bool solved = GetHiddenItem[4];
    DeskBriefcase.Set(false);
    DeskFolderTop.Set(false);
    SetLamp(solved);
    Puzzle.SetCleared(solved);
    SetRollers(solved ? Answer : std::array<int, RollerTotal>{});
    DeskPenLid.Set(solved);
}

void PuzzleOffice1::SetLamp(bool on) {
    Button.Set(on);
    Sign.SetActive(!on);
    Light.SetActive(on);
}

void PuzzleOffice1::SetRollers(const std::array<int, RollerTotal>& digits) {
    RollerCount = digits;
    for (int i = 0; i < RollerTotal; ++i) PenRoller[i]->SetRotation(RollerRot[RollerCount[i]]);
}

void PuzzleOffice1::OnTap(Object& hit) {
    DeskBriefcase.ToggleIfHit(hit);
    DeskFolderTop.ToggleIfHit(hit);
    Button.ToggleIfHit(hit);
    Puzzle.EnterIfHit(hit);
    if (!Puzzle.Takes(hit)) return;
    for (int i = 0; i < RollerTotal; ++i) {
        if (&hit != PenRoller[i]) continue;
        // Digits only go up, and 9 wraps to 0. From 0 0 0 0 the code is 7 + 5 + 6 + 1 = 19 taps
        // away.
        RollerCount[i] = (RollerCount[i] + 1) % DigitTotal;
        StartRoutine(CheckPuzzle());
        PlaySound(hit);
    }
}

void PuzzleOffice1::Animate() {
    DeskBriefcase.Step();
    DeskFolderTop.Step();
    Button.Step();
    // Sign and light follow the button's flag, not its rotation, so they change before it has
    // finished turning.
    Sign.SetActive(!Button.IsOpen);
    Light.SetActive(Button.IsOpen);
    // Outside the view a roller holds still, even in mid-turn.
    for (int i = 0; Puzzle.IsOpen() && i < RollerTotal; ++i) SwingTowards(*PenRoller[i], RollerRot[RollerCount[i]], 3);
    // A lid that is not out gets no step, so Restore has to put it back through Set.
    if (DeskPenLid.IsOut) DeskPenLid.Step();
}

Routine PuzzleOffice1::CheckPuzzle() {
    // The digits are read after the wait: a further tap within it that moves on from the code
    // makes this check fail too.
    co_await Seconds(0.4f);
    if (RollerCount != Answer) co_return;
    // Every check that finds the code opens the lid with its own sound, as each tap has its own check.
    Puzzle.SetCleared(true);
    Puzzle.Leave();
    co_await Seconds(1.5f);
    DeskPenLid.IsOut = true;
    PlaySound(DeskPenLid.Part);
}

}  // namespace Pellmire
