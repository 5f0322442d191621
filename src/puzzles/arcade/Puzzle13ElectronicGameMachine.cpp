#include "puzzles/arcade/Puzzle13ElectronicGameMachine.h"

#include <algorithm>

#include "core/InputManager.h"
#include "engine/physics/Trigger.h"
#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

constexpr int CoinSlot = 1, PadSlot = 2, FlashlightSlot = 3, WireSlot = 4;

/// In room units a second.
constexpr float CoinSpeed = 0.2f;
constexpr std::array<float, Puzzle13ElectronicGameMachine::FigureCount> VillainSpeed{0.12f, 0.08f, 0.06f, 0.1f};

/// The board lifted, and a latch turned up, in the world.
constexpr Quaternion PacGamePadTargetRot{-0.1487129f, -0.8512666f, -0.3590248f, 0.3526061f};
constexpr Quaternion PacGamePadLockTarget{-0.2805187f, -0.6284188f, -0.6772321f, 0.2602995f};
/// The back door swung wide open, out past the machine's side, so that it shows from the front too; in the world.
constexpr Quaternion PacGamePuzzleDoorTargetRot{0.6272111f, -0.3265057f, -0.3265054f, -0.6272118f};
constexpr float SwingRate = 3;
/// How deep a pressed button sinks into its rim, in the board's units, and how fast; it stays down for a moment and
/// glows on a while after it has come back up.
constexpr float ButtonDepth = 0.0125f, ButtonSpeed = 0.25f, ButtonDownSeconds = 0.3f, ButtonLitSeconds = 1.5f;

/// From behind the machine, looking down a little onto the wire board.
constexpr CameraPose WireBoardPose{{0, -1.9f, 0}, {0.04995042f, -0.9159756f, 0.1205905f, 0.3794096f}, -130};
/// The whole machine from the front, as it comes to life.
constexpr CameraPose MachineShot{{0, 0, 0}, {0.2588191f, 0, 0, 0.9659259f}, -200};
constexpr float LeaveSeconds = 0.5f, ScreenSeconds = 1.5f;

template <std::size_t Count>
std::array<ElectricWire*, Count> Wires(const std::array<Object*, Count>& pieces) {
    std::array<ElectricWire*, Count> wires{};
    std::ranges::transform(pieces, wires.begin(), [](Object* piece) { return &piece->Get<ElectricWire>(); });
    return wires;
}

template <std::size_t Count>
std::vector<Object*> Owners(const std::array<ElectricWire*, Count>& wires) {
    std::vector<Object*> owners;
    for (const ElectricWire* wire : wires) owners.push_back(&wire->Owner());
    return owners;
}

}  // namespace

Puzzle13ElectronicGameMachine::Puzzle13ElectronicGameMachine(Object& room, int stage)
    : StageController(room, stage),
      CoinOutButton(Part("CoinOutButton")),
      GameCoin{.Part = *HiddenItem[CoinSlot], .Target = Part("CoinPos").LocalPosition(), .Speed = CoinSpeed},
      PacGamePad{.Part = Part("PacGamePad"), .Opened = PacGamePadTargetRot, .Rate = SwingRate},
      PacGamePadLock(Parts<2>(
          "Lock",
          [](Object& latch) { return Hinge{.Part = latch, .Opened = PacGamePadLockTarget, .Rate = SwingRate}; })),
      Button(Parts<7>("PacGamePad/Button",
                      [](Object& button) {
                          const float rest = button.LocalPosition().y;
                          return Slider::Along(button, 1, rest, rest - ButtonDepth, ButtonSpeed);
                      })),
      ButtonLight(Parts<7>("PacGamePad/Button", [](Object& button) { return &button.Child("Lit"); })),
      PacGamePuzzleDoor{.Part = Part("PacGamePuzzleDoor"), .Opened = PacGamePuzzleDoorTargetRot, .Rate = SwingRate},
      Pipe(Wires(Parts<TileCount>("PacGamePuzzle/Pipe/"))),
      _ElectricWire(Wires(Parts<TerminalCount>("PacGamePuzzle/Line/"))),
      LightOn(Parts<TerminalCount>("PacGamePuzzle/Light", [](Object& light) { return &light.Child("On"); })),
      LightOff(Parts<TerminalCount>("PacGamePuzzle/Light", [](Object& light) { return &light.Child("Off"); })),
      WireBoard(*this, {.Pose = WireBoardPose, .Entry = &PacGamePuzzleDoor.Part, .Inner = Owners(Pipe)}),
      PacGameScreen(Parts<2>("PacGameScreen")),
      Villain(Parts<FigureCount>("PacGameScreen1/")) {
    for (int figure = 0; figure < FigureCount; ++figure) {
        VillainOriginPos[figure] = Villain[figure]->LocalPosition();
        VillainTargetPos[figure] = Part("PacGameScreen1/Pos" + std::to_string(figure)).LocalPosition();
    }
}

void Puzzle13ElectronicGameMachine::Restore() {
    CoinOut = false;
    VillainMoveOrigin = {};
    ButtonHeld = {};
    for (Slider& button : Button) button.Set(false);
    for (Object* light : ButtonLight) light->SetActive(false);
    PacGameScreen[1]->SetActive(false);

    CanCoinOut = !GetHiddenItem[CoinSlot];
    if (CanCoinOut) GameCoin.Set(false);

    const bool padOpen = GetHiddenItem[PadSlot];
    PacGamePad.Set(padOpen);
    for (Hinge& latch : PacGamePadLock) latch.Set(padOpen);

    PuzzleClear = GetHiddenItem[WireSlot];
    // The flashlight in the door turns up once the machine runs and the camera stands, so that its first tap counts.
    if (!IsFound(FlashlightSlot)) HiddenItem[FlashlightSlot]->SetActive(PuzzleClear);
    WireBoard.SetCleared(PuzzleClear);
    PacGamePuzzleDoor.Set(PuzzleClear);
    ShowRunningScreen(PuzzleClear);
    for (int terminal = 0; terminal < TerminalCount; ++terminal) {
        LightOn[terminal]->SetActive(PuzzleClear);
        LightOff[terminal]->SetActive(!PuzzleClear);
    }
    if (PuzzleClear) return;
    for (ElectricWire* tile : Pipe) {
        tile->Straighten();
        // A drop that was cut short when the room was left would keep its tile out of touch for good.
        tile->_Collider->Enabled = true;
    }
    // Left powered, the terminals would solve the board as soon as the door is opened again.
    for (ElectricWire* terminal : _ElectricWire) terminal->ElectricOn = false;
}

void Puzzle13ElectronicGameMachine::ShowRunningScreen(bool running) {
    PacGameScreen[0]->SetActive(!running);
    PacGameScreen[1]->SetActive(running);
}

void Puzzle13ElectronicGameMachine::OnTap(Object& hit) {
    for (int button = 0; button < static_cast<int>(Button.size()); ++button) {
        if (&hit == &Button[button].Part) PressButton(button);
    }
    if (&hit == &CoinOutButton && CanCoinOut) {
        CoinOut = true;
        PlaySound(hit);
    }
    for (Hinge& latch : PacGamePadLock) {
        if (&hit == &latch.Part && !latch.IsOpen) {
            latch.IsOpen = true;
            PlaySound(hit);
        }
    }
    const bool unlatched = std::ranges::all_of(PacGamePadLock, &Hinge::IsOpen);
    if (&hit == &PacGamePad.Part && unlatched && !PacGamePadClick) {
        PacGamePadClick = true;
        PlaySound(hit);
    }
    if (!WireBoard.IsOpen() && WireBoard.EnterIfHit(hit)) PlaySound(hit);
    if (WireBoard.Takes(hit) && !PuzzleClear) TurnTile(hit.Get<ElectricWire>());
}

void Puzzle13ElectronicGameMachine::PressButton(int button) {
    Button[button].IsOut = true;
    ButtonHeld[button] = ButtonLitSeconds;
    ButtonLight[button]->SetActive(true);
    PlaySound(Button[button].Part);
}

void Puzzle13ElectronicGameMachine::MoveButtons() {
    for (std::size_t button = 0; button < Button.size(); ++button) {
        if (ButtonHeld[button] > 0) {
            ButtonHeld[button] -= FrameTime;
            if (ButtonHeld[button] <= 0) ButtonLight[button]->SetActive(false);
        }
        Button[button].IsOut = ButtonHeld[button] > ButtonLitSeconds - ButtonDownSeconds;
        Button[button].Step();
    }
}

void Puzzle13ElectronicGameMachine::TurnTile(ElectricWire& tile) {
    tile.SetRotate();
    for (ElectricWire* terminal : _ElectricWire) terminal->ElectricOn = false;
    for (ElectricWire* each : Pipe) each->StartRoutine(each->ColliderOff());
    PlaySound(tile.Owner());
}

void Puzzle13ElectronicGameMachine::PuzzleOut() {
    WireBoard.Leave();
}

void Puzzle13ElectronicGameMachine::Animate() {
    // A token that has been found is never drawn back from where the find put it.
    if (CoinOut && !IsFound(CoinSlot)) GameCoin.Step();
    for (Hinge& latch : PacGamePadLock) {
        if (latch.IsOpen) latch.Step();
    }
    if (PacGamePadClick) PacGamePad.Step();
    MoveButtons();

    if (WireBoard.IsOpen()) {
        PacGamePuzzleDoor.IsOpen = true;
        PacGamePuzzleDoor.Step();
        for (int terminal = 0; terminal < TerminalCount; ++terminal) {
            LightOn[terminal]->SetActive(_ElectricWire[terminal]->ElectricOn);
            LightOff[terminal]->SetActive(!_ElectricWire[terminal]->ElectricOn);
        }
        const bool powered = std::ranges::all_of(_ElectricWire, &ElectricWire::ElectricOn);
        if (!PuzzleClear && powered) StartRoutine(_Clear());
    } else if (!PuzzleClear) {
        PacGamePuzzleDoor.IsOpen = false;
        PacGamePuzzleDoor.Step();
    }

    if (PuzzleClear) MoveFigures();
}

void Puzzle13ElectronicGameMachine::MoveFigures() {
    for (int figure = 0; figure < FigureCount; ++figure) {
        const Vector3 target = VillainMoveOrigin[figure] ? VillainOriginPos[figure] : VillainTargetPos[figure];
        if (SlideTowards(*Villain[figure], target, VillainSpeed[figure])) {
            VillainMoveOrigin[figure] = !VillainMoveOrigin[figure];
        }
    }
}

Routine Puzzle13ElectronicGameMachine::_Clear() {
    PuzzleClear = true;
    WireBoard.SetCleared(true);
    co_await Seconds(LeaveSeconds);
    // A board that is solved the moment the door opens has to wait for the camera to arrive before it can leave.
    co_await Until([] { return !InputManager::instance->CameraInPuzzle; });
    PuzzleOut();
    // The machine is framed once the camera is back from the board, not while it is still on the way.
    co_await Until([] { return GameManager::instance->_CurrentState == CurrentState::Play; });
    Reveal(MachineShot);
    co_await Seconds(ScreenSeconds);
    ShowRunningScreen(true);
    PlaySound(*PacGameScreen[1]);
    co_await Until([] {
        return !InputManager::instance->HasHeldShot() &&
               GameManager::instance->_CurrentState != CurrentState::CameraMove;
    });
    if (PuzzleClear && !IsFound(FlashlightSlot)) HiddenItem[FlashlightSlot]->SetActive(true);
}

}  // namespace Pellmire
