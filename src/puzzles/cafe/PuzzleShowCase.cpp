#include "puzzles/cafe/PuzzleShowCase.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Pellmire {
namespace {

constexpr CameraPose BackDoorView{{9.590655f, 0, 13.02846f}, {-0.05453091f, 0.944243f, -0.2530126f, -0.2035094f}, -15};
constexpr CameraPose ScaleView{{11.95547f, 0, -0.08527359f}, {0.1763284f, 0.7070811f, -0.1894623f, 0.6580643f}, -117};

/// The left door slides behind the right one; the right one slides off the opening over the fixed panel beside it,
/// so that it bares all of the opening but the narrow left door, rather than stopping behind that door.
constexpr std::array<Vector3, 2> BackDoorTargetPos{
    {{0.061f, 0.4291318f, 0.001468163f}, {0.198f, 0.4291318f, 0.001468163f}}};
constexpr float BackDoorSpeed = 0.5f;
constexpr std::array<Vector3, 2> FrontDoorTargetPos{
    {{0.217f, -0.2104448f, -0.003828087f}, {-0.2f, -0.2104448f, -0.003828087f}}};
constexpr float FrontDoorSpeed = 1;
/// How far a front door that the other holds shut shakes in its own plane at a tap.
constexpr float FrontDoorRefusedDegrees = 1.2f;
/// How long a front door's frame glows after a tap: well past its slide, so that a glance afterwards still tells
/// which door the tap took.
constexpr float FrontDoorLitSeconds = 1.5f;
constexpr float ButtonTargetPosZ = -0.00359f;
constexpr float ButtonSpeed = 0.2f;
/// Buttons 1 to 4 pressed, the others out.
constexpr std::array<bool, 8> LockAnswer{false, true, true, true, true, false, false, false};
/// Seconds until the back door takes taps again after its view is left.
constexpr float BackDoorDelay = 0.5f;

constexpr std::array<int, 6> ScaleOBJWeight{75, 40, 45, 50, 90, 55};
constexpr int AnswerWeight = 185;
constexpr float DessertSpeed = 1;
constexpr float DessertRate = 5;

constexpr Vector3 PlateTargetPos{0.3763795f, 0.2087825f, -0.1026f};
constexpr float PlateSpeed = 0.5f;
/// Counted once the dish is all the way up: the apple under it has to be seen, and then reached behind the glass, by a
/// finger, and three seconds from the tap left it barely two in sight.
constexpr float PlateSeconds = 4;

/// A tap opens a shut door only while the other one is shut, and shuts an open one; it sounds either way. Gives the
/// door that was tapped but is held shut by the other, if any.
std::optional<std::size_t> ToggleOneOfTwo(std::array<Slider, 2>& doors, const Object& hit) {
    std::optional<std::size_t> held;
    for (std::size_t i = 0; i < doors.size(); ++i) {
        if (&hit != &doors[i].Part) continue;
        if (doors[i].IsOut) {
            doors[i].IsOut = false;
        } else if (!doors[1 - i].IsOut) {
            doors[i].IsOut = true;
        } else {
            held = i;
        }
        PlaySound(hit);
    }
    return held;
}

template <std::size_t Count>
std::vector<Object*> PartsOf(std::array<Slider, Count>& sliders) {
    std::vector<Object*> parts;
    for (Slider& slider : sliders) parts.push_back(&slider.Part);
    return parts;
}

}  // namespace

PuzzleShowCase::PuzzleShowCase(Object& room, int stage)
    : StageController(room, stage),
      ShowcaseBody(Part("ShowcaseBody")),
      BackDoor(Parts<2>("ShowcaseBody/BackDoor", [](Object& part) { return Slider{part, Vector3{}, BackDoorSpeed}; })),
      Lock(Part("ShowcaseBody/BackDoor0/Lock/Lock")),
      Open(Part("ShowcaseBody/BackDoor0/Lock/Open")),
      Button(Parts<ButtonCount>("ShowcaseBody/BackDoor0/Lock/",
                                [originZ = Part("ShowcaseBody/BackDoor0/Lock/0").LocalPosition().z](Object& part) {
                                    return Slider::Along(part, 2, originZ, ButtonTargetPosZ, ButtonSpeed);
                                })),
      ButtonLight(
          Parts<ButtonCount>("ShowcaseBody/BackDoor0/Lock/", [](Object& button) { return &button.Child("Lit"); })),
      // From the room a tap on the buttons falls through to the door behind them, which opens the lock's view.
      BackDoorPuzzle(
          *this,
          {.Pose = BackDoorView, .Entry = &BackDoor[0].Part, .Inner = PartsOf(Button), .EntryDelay = BackDoorDelay}),
      FrontDoor(
          Parts<2>("ShowcaseBody/FrontDoor", [](Object& part) { return Slider{part, Vector3{}, FrontDoorSpeed}; })),
      FrontDoorRefused(Parts<2>(
          "ShowcaseBody/FrontDoor",
          [](Object& door) { return Rattle{.Part = door, .Axis = {0, 1, 0}, .Degrees = FrontDoorRefusedDegrees}; })),
      FrontDoorArrowOpen(Parts<2>("ShowcaseBody/FrontDoor", [](Object& door) { return &door.Child("ArrowOpen"); })),
      FrontDoorArrowShut(Parts<2>("ShowcaseBody/FrontDoor", [](Object& door) { return &door.Child("ArrowShut"); })),
      FrontDoorLit(Parts<2>("ShowcaseBody/FrontDoor", [](Object& door) { return &door.Child("Lit"); })),
      ScaleOBJ(Parts<DessertCount>("ShowcaseBody/ScaleOBJ/")),
      Scale(Part("ShowcaseBody/Scale")),
      Number0(Parts<2>("ShowcaseBody/Scale/")),
      Number00(Parts<10>("ShowcaseBody/Scale/0")),
      Number000(Parts<4>("ShowcaseBody/Scale/00")),
      AnswerObject(*HiddenItem[2]),
      ScalePuzzle(*this, {.Pose = ScaleView, .Entry = &Scale}),
      MidPos(Part("ShowcaseBody/ScaleOBJ/MidPos").LocalPosition()),
      Plate{.Motion = {Part("ShowcaseBody/Plate"), PlateTargetPos, PlateSpeed},
            .Seconds = PlateSeconds,
            .FromArrival = true} {
    for (std::size_t i = 0; i < 2; ++i) {
        BackDoor[i].Target = BackDoorTargetPos[i];
        FrontDoor[i].Target = FrontDoorTargetPos[i];
    }
    for (std::size_t i = 0; i < DessertCount; ++i) {
        const Object& marker = Part("ShowcaseBody/ScaleOBJ/Pos" + std::to_string(i));
        ScaleOBJOriginPos[i] = ScaleOBJ[i]->LocalPosition();
        ScaleOBJOriginRot[i] = ScaleOBJ[i]->Rotation();
        ScaleOBJTargetPos[i] = marker.LocalPosition();
        ScaleOBJTargetRot[i] = marker.Rotation();
    }
}

void PuzzleShowCase::Restore() {
    CanTouchScaleObj = true;
    for (Slider& door : BackDoor) door.IsOut = false;
    for (Slider& door : FrontDoor) door.IsOut = false;
    for (Rattle& shake : FrontDoorRefused) shake.Stop();
    FrontDoorLitLeft = {};
    for (Object* lit : FrontDoorLit) lit->SetActive(false);
    Plate.Drop();

    for (std::size_t i = 0; i < DessertCount; ++i) {
        ScaleOBJ[i]->SetLocalPosition(ScaleOBJOriginPos[i]);
        ScaleOBJ[i]->SetRotation(ScaleOBJOriginRot[i]);
    }
    // A solved scale keeps its weight and its desserts' states from the last visit, though they are back home.
    if (GetHiddenItem[2]) {
        ScalePuzzle.SetCleared(true);
    } else {
        ScaleOBJMove = {};
        ScaleOBJInScale = {};
        NowWeight = 0;
        AnswerObject.SetActive(false);
    }
    SettingScale();

    const bool unlocked = GetHiddenItem[3];
    BackDoorPuzzle.SetCleared(unlocked);
    // An unlocked door is no longer a way in, but it still slides on a tap.
    SetTouchable(BackDoor[0].Part, true);
    Lock.SetActive(!unlocked);
    Open.SetActive(unlocked);
    if (!unlocked) {
        for (Slider& door : BackDoor) door.Set(false);
        // The buttons stay where they are until the view next moves them.
        for (Slider& button : Button) button.IsOut = false;
    }
}

void PuzzleShowCase::OnTap(Object& hit) {
    if (BackDoorPuzzle.IsCleared()) {
        ToggleOneOfTwo(BackDoor, hit);
    } else if (&hit == &BackDoor[0].Part || &hit == &BackDoor[1].Part) {
        BackDoorPuzzle.Enter();
    }
    for (Slider& button : Button) {
        if (BackDoorPuzzle.IsOpen() && button.ToggleIfHit(hit)) StartRoutine(CheckLock());
    }
    TapFrontDoor(hit);
    if (!ScalePuzzle.IsCleared()) {
        if (!ScalePuzzle.IsOpen()) {
            ScalePuzzle.EnterIfHit(hit);
        } else if (CanTouchScaleObj) {
            TapDessert(hit);
            // The view shuts the core's own tap out, so the dish on top is reported from here.
            if (&hit == HiddenItem[0]) Collect(0);
        }
    }
    if (&hit == &Plate.Motion.Part) {
        Plate.Lift();
        PlaySound(hit);
    }
}

void PuzzleShowCase::TapFrontDoor(const Object& hit) {
    if (const std::optional<std::size_t> held = ToggleOneOfTwo(FrontDoor, hit)) {
        // The held door shakes, and the open one lights, as the one in its way.
        FrontDoorRefused[*held].Start();
        FrontDoorLitLeft[1 - *held] = FrontDoorLitSeconds;
        return;
    }
    for (std::size_t i = 0; i < FrontDoor.size(); ++i) {
        if (&hit != &FrontDoor[i].Part) continue;
        FrontDoorLitLeft[i] = FrontDoorLitSeconds;
    }
}

void PuzzleShowCase::TapDessert(const Object& hit) {
    for (std::size_t i = 0; i < DessertCount; ++i) {
        if (&hit != ScaleOBJ[i]) continue;
        if (ScaleOBJMove[i] == 3) {
            ScaleOBJMove[i] = 1;
            ScaleOBJInScale[i] = false;
            NowWeight -= ScaleOBJWeight[i];
            SettingScale();
        } else if (ScaleOBJMove[i] == 0) {
            ScaleOBJMove[i] = 1;
            ScaleOBJInScale[i] = true;
        }
        StartRoutine(CanTouchScaleOBJ());
    }
}

void PuzzleShowCase::Animate() {
    // A button lights as it goes in and goes dark as it comes out. Outside the view neither changes, so a sunk
    // button is always a lit one.
    if (BackDoorPuzzle.IsOpen()) {
        for (std::size_t i = 0; i < ButtonCount; ++i) {
            Button[i].Step();
            ButtonLight[i]->SetActive(Button[i].IsOut);
        }
    }
    if (BackDoorPuzzle.IsCleared()) {
        for (Slider& door : BackDoor) door.Step();
    }
    for (Slider& door : FrontDoor) door.Step();
    for (Rattle& shake : FrontDoorRefused) shake.Step();
    for (std::size_t i = 0; i < FrontDoor.size(); ++i) {
        FrontDoorLitLeft[i] = std::max(FrontDoorLitLeft[i] - FrameTime, 0.0f);
        FrontDoorLit[i]->SetActive(FrontDoorLitLeft[i] > 0);
    }
    PointFrontDoorArrows();
    for (std::size_t i = 0; i < DessertCount; ++i) {
        Object& dessert = *ScaleOBJ[i];
        switch (ScaleOBJMove[i]) {
            case 0:
                SlideTowards(dessert, ScaleOBJOriginPos[i], DessertSpeed);
                SwingTowards(dessert, ScaleOBJOriginRot[i], DessertRate);
                break;
            case 1:
                if (SlideTowards(dessert, MidPos, DessertSpeed)) ScaleOBJMove[i] = ScaleOBJInScale[i] ? 2 : 0;
                break;
            case 2: {
                const bool arrived = SlideTowards(dessert, ScaleOBJTargetPos[i], DessertSpeed);
                SwingTowards(dessert, ScaleOBJTargetRot[i], DessertRate);
                if (!arrived) break;
                PlaySound(Scale);
                NowWeight += ScaleOBJWeight[i];
                SettingScale();
                ScaleOBJMove[i] = 3;
                break;
            }
            default:
                break;
        }
    }
    if (Plate.Step(FingerIsDown())) PlaySound(Plate.Motion.Part);
}

void PuzzleShowCase::PointFrontDoorArrows() {
    for (std::size_t i = 0; i < FrontDoor.size(); ++i) {
        // A door that the other holds shut goes nowhere, so it shows no arrow.
        FrontDoorArrowOpen[i]->SetActive(!FrontDoor[i].IsOut && !FrontDoor[1 - i].IsOut);
        FrontDoorArrowShut[i]->SetActive(FrontDoor[i].IsOut);
    }
}

void PuzzleShowCase::SettingScale() {
    Number0.Show(-1);
    Number00.Show(-1);
    Number000.Show(-1);
    if (NowWeight == AnswerWeight) {
        ScalePuzzle.SetCleared(true);
        // Found on an earlier visit, it stays gone.
        AnswerObject.SetActive(!IsFound(2));
        PuzzleOut();
        return;
    }
    const std::string text = std::to_string(NowWeight);
    if (text.size() >= 3) {
        Number000.Show(text[0] - '0');
        Number00.Show(text[1] - '0');
    } else if (text.size() == 2) {
        Number00.Show(text[0] - '0');
    }
    Number0.Show(text.back() == '0' ? 0 : 1);
}

Routine PuzzleShowCase::CheckLock() {
    for (std::size_t i = 0; i < ButtonCount; ++i) {
        if (Button[i].IsOut != LockAnswer[i]) co_return;
    }
    co_await Seconds(0.5f);
    Lock.SetActive(false);
    Open.SetActive(true);
    PlaySound(Open);
    co_await Seconds(1);
    PuzzleOut();
    SetTouchable(BackDoor[0].Part, false);
    co_await Seconds(1.5f);
    BackDoorPuzzle.SetCleared(true);
    SetTouchable(BackDoor[0].Part, true);
    PlaySound(BackDoor[1].Part);
    BackDoor[1].IsOut = true;
}

Routine PuzzleShowCase::CanTouchScaleOBJ() {
    CanTouchScaleObj = false;
    co_await Seconds(1);
    CanTouchScaleObj = true;
}

}  // namespace Pellmire
