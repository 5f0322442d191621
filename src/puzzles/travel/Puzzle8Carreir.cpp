#include "puzzles/travel/Puzzle8Carreir.h"

#include <algorithm>

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

constexpr int CrabSlot = 0, WatchSlot = 1, ShellSlot = 4;

/// The lid swung up, and a latch's bar flipped open, in the world.
constexpr Quaternion CarrierDoorTarget{0.06898583f, 0.9087441f, 0.1665465f, -0.376414f};
constexpr Quaternion LockBarTarget{-0.8424677f, 0.1570747f, 0.3489615f, 0.3792118f};
constexpr float TurnRate = 5;

/// A wheel's pose in the world for each digit, 36 degrees apart about its axle; both latches share it.
constexpr std::array<Quaternion, 10> LockWheelRot{{
    {-0.2705981f, -0.2705979f, 0.6532823f, 0.6532807f},
    {-0.3409737f, -0.1737341f, 0.8231834f, 0.4194314f},
    {-0.377972f, -0.05986437f, 0.9125053f, 0.1445253f},
    {-0.3779718f, 0.05986539f, 0.912505f, -0.1445279f},
    {-0.3409732f, 0.1737351f, 0.8231821f, -0.4194338f},
    {-0.2705976f, 0.2705984f, 0.6532806f, -0.6532825f},
    {0.1737341f, -0.3409737f, -0.4194314f, 0.8231833f},
    {0.05986434f, -0.3779721f, -0.1445253f, 0.9125053f},
    {-0.05986541f, -0.3779719f, 0.144528f, 0.9125049f},
    {-0.1737351f, -0.3409732f, 0.4194337f, 0.8231821f},
}};
constexpr int WheelDigits = 10;
constexpr std::array<std::array<int, 3>, 2> LockAnswer{{{5, 4, 5}, {7, 1, 4}}};

/// How far a button travels, along its parent's z: the pails outside lift up it, and so do the cups inside the case,
/// whose z points down.
constexpr float PushTravel = 0.4f;
constexpr float ButtonSpeed = 2;
/// Long enough to find what it uncovers and reach for it: a shorter wait let the pail come down under the finger, which
/// then lifted it again instead of taking the crab.
constexpr float ButtonSeconds = 3;
/// What a button uncovers takes taps while the player can see it: once the button has risen this far clear of it, and
/// until it has sunk back as low again. A window of fixed times left the object in plain sight without taking taps.
/// The button itself takes taps again only from there, so that a tap on what it uncovers never lands on it.
constexpr float UncoveredTravel = PushTravel / 3;

constexpr float ZoomSeconds = 1;
constexpr float ClearSeconds = 1, DoorSeconds = 1.5f;

constexpr CameraPose LeftLockPose{{-14.55f, -4.13f, -2.27f}, {0.2231961f, 0.4890392f, -0.1310377f, 0.8329786f}, -30};
constexpr CameraPose RightLockPose{{-3.88f, -2.01f, -18.53f}, {0.2520984f, 0.2186897f, -0.05859774f, 0.9408441f}, -28};

Slider PushedAlongZ(Object& part, float travel) {
    return {.Part = part, .Target = part.LocalPosition() + Vector3(0, 0, travel), .Speed = ButtonSpeed};
}

TimedLift SingleButton(Object& part, float travel) {
    return {.Motion = PushedAlongZ(part, travel), .Seconds = ButtonSeconds};
}

bool ShowsWhatIsUnder(const Slider& button) {
    return glm::distance(button.Part.LocalPosition(), button.Origin) > UncoveredTravel;
}

/// A chain's later cups hide what is under them from taps while they wait for their turn. Once up, a cup hovers over
/// what it uncovered, and a tap aimed there from above must reach it for as long as it shows.
void CoverWhatIsUnder(const Slider& button, bool covers) {
    if (const Object* cover = button.Part.TryChild("Cover")) SetTouchable(*cover, covers);
}

}  // namespace

Puzzle8Carreir::Puzzle8Carreir(Object& room, int stage)
    : StageController(room, stage),
      Trip_Carrier(Part("Trip_Carrier")),
      Trip_CarrierDoor{.Part = Part("Trip_Carrier/Trip_CarrierDoor"), .Opened = CarrierDoorTarget, .Rate = TurnRate},
      Lock(Parts<2>("Trip_Carrier/Trip_Lock")),
      LockBar{Hinge{.Part = Lock[0]->Child("Lock"), .Opened = LockBarTarget, .Rate = TurnRate},
              Hinge{.Part = Lock[1]->Child("Lock"), .Opened = LockBarTarget, .Rate = TurnRate}},
      LockOpened{&Lock[0]->Child("Opened"), &Lock[1]->Child("Opened")},
      LockSparkle{&Lock[0]->Child("Sparkle"), &Lock[1]->Child("Sparkle")},
      LockButton{Parts<3>("Trip_Carrier/Trip_Lock0/",
                          [](Object& wheel) {
                              return DigitRoller{
                                  .Part = wheel, .Positions = WheelDigits, .Rate = TurnRate, .Table = LockWheelRot};
                          }),
                 Parts<3>("Trip_Carrier/Trip_Lock1/",
                          [](Object& wheel) {
                              return DigitRoller{
                                  .Part = wheel, .Positions = WheelDigits, .Rate = TurnRate, .Table = LockWheelRot};
                          })},
      OutSingle(Parts<4>("OutSingle", [](Object& pail) { return SingleButton(pail, PushTravel); })),
      InSingle(Parts<4>("Trip_Carrier/InSingle", [](Object& cup) { return SingleButton(cup, -PushTravel); })),
      InLink0{Parts<3>("Trip_Carrier/InLink0_", [](Object& cup) { return PushedAlongZ(cup, -PushTravel); })},
      InLink1{Parts<2>("Trip_Carrier/InLink1_", [](Object& cup) { return PushedAlongZ(cup, -PushTravel); })},
      LeftView(*this, {.Pose = LeftLockPose, .Entry = Lock[0], .Inner = PartsOf(LockButton[0]), .Over = &RightView}),
      RightView(*this, {.Pose = RightLockPose, .Entry = Lock[1], .Inner = PartsOf(LockButton[1]), .Over = &LeftView}) {}

void Puzzle8Carreir::Restore() {
    for (const int slot : {CrabSlot, WatchSlot, ShellSlot}) SetTouchable(*HiddenItem[slot], false);

    // Every button is let go, and slides back from wherever it was.
    for (std::array<TimedLift, 4>* buttons : {&OutSingle, &InSingle}) {
        for (TimedLift& button : *buttons) {
            button.Drop();
            SetTouchable(button.Motion.Part, true);
        }
    }
    InLink0.Release();
    InLink1.Release();

    ZoomIn = {};
    for (auto& wheels : LockButton) {
        for (DigitRoller& wheel : wheels) wheel.Position = 0;
    }

    // Anything found inside the case means that it was opened.
    const bool opened = std::ranges::any_of(std::array{1, 2, 3, 4}, [&](int slot) { return GetHiddenItem[slot]; });
    for (int lock = 0; lock < 2; ++lock) {
        LockBar[lock].Set(opened);
        LockOpened[lock]->SetActive(opened);
        LockSparkle[lock]->SetActive(false);
        View(lock).SetCleared(opened);
    }
    Trip_CarrierDoor.Set(opened);
}

void Puzzle8Carreir::OnTap(Object& hit) {
    for (TimedLift& pail : OutSingle) Push(pail, hit);

    if (CarrierDoorOpen) {
        for (TimedLift& cup : InSingle) Push(cup, hit);
        InLink0.PushIfHit(hit);
        InLink1.PushIfHit(hit);
    } else {
        for (int lock = 0; lock < 2; ++lock) {
            if (&hit == Lock[lock] && !LockBar[lock].IsOpen) PuzzleIn(lock);
        }
    }

    for (int lock = 0; lock < 2; ++lock) {
        if (LockBar[lock].IsOpen || !ZoomIn[lock]) continue;
        for (DigitRoller& wheel : LockButton[lock]) {
            if (wheel.AdvanceIfHit(hit)) StartRoutine(CheckAnswer(lock));
        }
    }
}

void Puzzle8Carreir::Push(TimedLift& button, const Object& hit) {
    if (&hit != &button.Motion.Part) return;
    button.Lift();
    SetTouchable(hit, false);
    PlaySound(hit);
}

void Puzzle8Carreir::PuzzleIn(int lock) {
    if (View(lock).Enter()) StartRoutine(Puzzle_In(lock));
}

Routine Puzzle8Carreir::Puzzle_In(int lock) {
    co_await Seconds(ZoomSeconds);
    ZoomIn[lock] = View(lock).IsOpen();
}

void Puzzle8Carreir::PuzzleOut() {
    StageController::PuzzleOut();
    if (!LeftView.IsOpen() && !RightView.IsOpen()) ZoomIn = {};
}

Routine Puzzle8Carreir::CheckAnswer(int lock) {
    if (!Shows(LockButton[lock], LockAnswer[lock])) co_return;
    LockBar[lock].IsOpen = true;
    LockOpened[lock]->SetActive(true);
    LockSparkle[lock]->SetActive(true);
    View(lock).SetCleared(true);
    PlaySound(LockBar[lock].Part);
    co_await Seconds(ClearSeconds);
    StartRoutine(WaitPuzzleClear());
}

Routine Puzzle8Carreir::WaitPuzzleClear() {
    PuzzleOut();
    co_await Seconds(DoorSeconds);
    if (!LockBar[0].IsOpen || !LockBar[1].IsOpen || CarrierDoorOpen) co_return;
    CarrierDoorOpen = true;
    PlaySound(Trip_CarrierDoor.Part);
}

void Puzzle8Carreir::Animate() {
    // A tap counts when its finger lifts, so nothing that is up comes down under a finger: the chains no more than the
    // single cups and pails.
    const bool held = FingerIsDown();
    StepAll(OutSingle, held);
    SetTouchable(*HiddenItem[CrabSlot], ShowsWhatIsUnder(OutSingle[3].Motion));
    StepAll(InSingle, held);
    InLink0.Step(held);
    SetTouchable(*HiddenItem[WatchSlot], InLink0.ShowsTheLast());
    InLink1.Step(held);
    SetTouchable(*HiddenItem[ShellSlot], InLink1.ShowsTheLast());

    for (auto& wheels : LockButton) {
        for (DigitRoller& wheel : wheels) wheel.Step();
    }
    for (Hinge& bar : LockBar) {
        if (bar.IsOpen) bar.Step();
    }
    if (CarrierDoorOpen) Trip_CarrierDoor.Step();
}

void Puzzle8Carreir::StepAll(std::array<TimedLift, 4>& buttons, bool held) {
    for (TimedLift& button : buttons) {
        button.Step(held);
        if (!button.IsLifted() && !ShowsWhatIsUnder(button.Motion)) SetTouchable(button.Motion.Part, true);
    }
}

template <std::size_t Count>
void Puzzle8Carreir::ButtonChain<Count>::PushIfHit(const Object& hit) {
    for (std::size_t i = 0; i < Count; ++i) {
        if (&hit != &Buttons[i].Part) continue;
        Buttons[i].IsOut = true;
        SetTouchable(hit, false);
        if (i + 1 < Count) SetTouchable(Buttons[i + 1].Part, true);
        PlaySound(hit);
    }
}

template <std::size_t Count>
void Puzzle8Carreir::ButtonChain<Count>::Step(bool held) {
    for (Slider& button : Buttons) {
        if (button.IsOut) button.Step();
    }
    if (Buttons.back().IsOut && !held) {
        Sign += FrameTime;
        if (Sign > ButtonSeconds) Release();
    }
    // Those let go come back from the first on, as far as the first that is still in.
    for (Slider& button : Buttons) {
        if (button.IsOut) break;
        button.Step();
    }
    for (const Slider& button : Buttons) CoverWhatIsUnder(button, !ShowsWhatIsUnder(button));
}

template <std::size_t Count>
void Puzzle8Carreir::ButtonChain<Count>::Release() {
    for (std::size_t i = 0; i < Count; ++i) {
        Buttons[i].IsOut = false;
        SetTouchable(Buttons[i].Part, i == 0);
    }
    Sign = 0;
}

template <std::size_t Count>
bool Puzzle8Carreir::ButtonChain<Count>::ShowsTheLast() const {
    return ShowsWhatIsUnder(Buttons.back());
}

}  // namespace Pellmire
