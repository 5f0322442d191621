/*
 * Handles three separate toys: a lid, a set of nesting dolls and a row of letter cubes. OnTap only
 * sets flags, speeds and timers, and Animate moves the parts to match. The cubes' presses go
 * through PuzzleCheck into Lock, and the right order raises the popup. The dolls share one timer,
 * which brings all their tops down together.
 */
#include "puzzles/toy/PuzzleToyShop3.h"

#include "engine/scene/Scene.h"

namespace Pellmire {
namespace {

constexpr Quaternion ToyCarCornCaseTarget{-0.1098722f, -0.3332855f, -0.6985185f, 0.6236354f};

constexpr float DallUpPos[] = {0.332f, 0.2629f, 0.2209f};
constexpr float DollOpenSeconds = 3;

constexpr Vector3 CubePopupTargetPos{0, 0, 0.0462f};
constexpr float ButtonOutPosY = 0.045f;
constexpr float ButtonInPosY = 0.035f;
/// In degrees a second, and what a second takes off that.
constexpr float SlowestSpin = 350, FastestSpin = 450;
// A spin lasts from 350 / 50 = 7 to 450 / 50 = 9 seconds.
constexpr float SpinFriction = 50;

Slider MakeDollTop(Object& doll, float upZ) {
    Object& top = doll.Child("Top");
    // The shut height is where the top stands now, so it must be down when this is called.
    return Slider::Along(top, /*axis=*/2, top.LocalPosition().z, upZ, /*speed=*/1);
}

}  // namespace

PuzzleToyShop3::LetterCube PuzzleToyShop3::MakeCube(Object& cube) {
    // For a button, IsOut means pressed in: its out position is the lower one, 0.035.
    return {.Button = Slider::Along(cube.Child("Button"), /*axis=*/1, ButtonOutPosY, ButtonInPosY, /*speed=*/0.1f),
            .Panel = cube.Child("Panel")};
}

PuzzleToyShop3::PuzzleToyShop3(Object& room, int stage)
    : StageController(room, stage),
      ToyCarCornCase{.Part = Part("ToyCar/ToyCarCorn/ToyCarCornCase"),
                     .Shut = Part("ToyCar/ToyCarCorn/ToyCarCornCase").Rotation(),
                     .Opened = ToyCarCornCaseTarget,
                     .Rate = 5},
      Dall{MakeDollTop(Part("ToyRussianDoll/0"), DallUpPos[0]), MakeDollTop(Part("ToyRussianDoll/1"), DallUpPos[1]),
           MakeDollTop(Part("ToyRussianDoll/2"), DallUpPos[2])},
      CubePopup{.Part = Part("ToyEngCube/ToyEngCubeBridge1/ToyEngCubeDeco/CubePopup"),
                .Target = CubePopupTargetPos,
                .Speed = 0.1f},
      ToyEngCube(Parts<CubeCount>("ToyEngCube/", MakeCube)) {}

void PuzzleToyShop3::Restore() {
    DallUp = {};
    DollDelay = 0;
    for (Slider& top : Dall) top.Set(false);
    for (LetterCube& cube : ToyEngCube) {
        // Not Set, so a pressed button slides back by its Step. PanelSpeed may stay as it is,
        // since the next press overwrites it.
        cube.Button.IsOut = false;
        cube.Panel.SetLocalEulerAngles({0, 0, 0});
    }
    ToyCarCornCase.Set(GetHiddenItem[2]);
    PuzzleClear = GetHiddenItem[4];
    CubePopup.Set(PuzzleClear);
    Lock.Clear();
}

void PuzzleToyShop3::OnTap(Object& hit) {
    ToyCarCornCase.ToggleIfHit(hit);
    for (int i = 0; i < DollCount; ++i) {
        if (&hit != &Dall[i].Part) continue;
        if (!std::exchange(DallUp[i], true)) PlaySound(hit);
        // A tap on a raised doll makes no sound but still restarts the wait for all of them.
        DollDelay = 0;
    }
    for (int i = 0; i < CubeCount; ++i) {
        LetterCube& cube = ToyEngCube[i];
        // A cube that is still spinning takes no press, so it cannot enter its index twice in one
        // spin.
        if (&hit != &cube.Button.Part || cube.Button.IsOut) continue;
        PlaySound(hit);
        cube.Button.IsOut = true;
        cube.PanelSpeed = GetScene().GetRandom().Range(SlowestSpin, FastestSpin);
        PuzzleCheck(i);
    }
}

void PuzzleToyShop3::PuzzleCheck(int temp) {
    Lock.PressRolling(temp);
    if (!Lock.IsSolved()) return;
    PuzzleClear = CubePopup.IsOut = true;
    PlaySound(CubePopup.Part);
}

void PuzzleToyShop3::Animate() {
    ToyCarCornCase.Step();
    MoveDolls();
    for (LetterCube& cube : ToyEngCube) {
        cube.Button.Step();
        if (!cube.Button.IsOut) continue;
        cube.PanelSpeed -= SpinFriction * FrameTime;
        // The button is let go when the speed drops below zero, which also ends the spin.
        cube.Button.IsOut = cube.PanelSpeed >= 0;
        cube.Panel.Rotate({0, 0, -cube.PanelSpeed * FrameTime});
    }
    if (PuzzleClear) CubePopup.Step();
}

void PuzzleToyShop3::MoveDolls() {
    // The timer runs only while the outermost top is up. Past the limit it keeps its value until
    // the next tap, so the other tops go on falling even if this one lands first.
    if (DallUp[0]) DollDelay += FrameTime;
    const bool falling = DollDelay > DollOpenSeconds;
    for (int i = 0; i < DollCount; ++i) {
        Dall[i].IsOut = DallUp[i] && !falling;
        // Step has to come first in the condition, or the tops would not move while they rise.
        if (Dall[i].Step() && falling) DallUp[i] = false;
    }
}

}  // namespace Pellmire
