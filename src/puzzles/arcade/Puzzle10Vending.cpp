/*
 * Runs a room of small puzzles around one vending machine: a bin emptied tap by tap, two drinks of
 * which the second needs a coin, a picture of turning tiles, a four-colour keypad and a note.
 * OnTap sets flags and counters, starts coroutines and swaps parts, and Animate moves things from
 * that state one step at a time. HiddenItem holds the finds by slot, and IsFound keeps a replay
 * from giving one out twice. Solving the keypad lets the service door swing and changes the view
 * in which the picture is entered. Restore sets the puzzles up again for another visit.
 */
#include "puzzles/arcade/Puzzle10Vending.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Model.h"
#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

// The first two slots double as drink numbers, so IsFound(drink) and HiddenItem agree with the
// loops over the two drinks.
constexpr int BottleSlot = 0, CartonSlot = 1, TrashSlot = 2, PictureSlot = 3;
// Four loose pieces, children 0 to 3 of the bin, and the hidden item as the fifth.
constexpr int TrashCount = 5;

/// Each piece of trash, and then object 2, rises this far out of the bin and this fast.
constexpr float TrashLift = 0.3f, TrashSpeed = 1;
/// How long a tapped bin rocks, how far at first, and how fast it swings to and fro (radians a second).
constexpr float ShakeSeconds = 0.5f, ShakeDegrees = 7, ShakeRate = 30;

constexpr float TurnRate = 5;
/// The coin flap turned down, in the world.
constexpr Quaternion CoinDoorTarget{-0.161729f, -0.8373193f, -0.3904483f, 0.3468289f};
/// The coin as it turns up before the slot, on its edge, and in the slot; in the machine.
constexpr Vector3 CoinBeforeSlot{-0.4308f, 1.1333f, 0.1812f}, CoinInSlot{-0.4308f, 1.1333f, -0.087f};
constexpr Quaternion CoinOnEdge{-2.980232e-8f, -0.3826835f, 8.940697e-8f, 0.9238795f};
constexpr float CoinSpeed = 0.5f;
/// The whole front of the machine as the coin turns up.
constexpr CameraPose CoinShot{{-2.503326f, 0, -3.378763f}, {0.2588191f, 0, 0, 0.9659259f}, -100};

constexpr Quaternion DropDoorTarget{0.1913417f, -0.8001031f, 0.4619399f, 0.3314135f};
/// With nothing behind it, the drop door shuts by itself after this long.
constexpr float DropDoorSeconds = 3;

/// The service door swung open, in the world.
constexpr Quaternion ServiceDoorTarget{4.470348e-8f, -0.624972f, 6.705523e-8f, 0.7806472f};
/// Twelve steps of 30 degrees each, turning one way only; the picture is whole at step 0.
constexpr int TileSteps = 12;
constexpr float TileDegreesPerSecond = 60;
// If all four started at 0, StepPicture would take the picture for solved on its first step.
constexpr std::array<int, 4> TileStart{3, 10, 5, 7};

/// The picture from behind the machine, with its door shut and swung open; and the keypad on its side.
constexpr CameraPose PictureShutPose{
    {-1.952934f, 2.89f, 3.822618f}, {2.146045e-7f, -0.9238796f, -8.88921e-8f, 0.3826835f}, -125};
constexpr CameraPose PictureOpenPose{
    {2.68f, 3.62f, 12.34f}, {-1.241332e-7f, 0.6273357f, 1.540938e-7f, -0.778749f}, -125};
constexpr CameraPose KeypadPose{{2.243618f, 0, 5.12107f}, {0.09904598f, 0.892399f, -0.2391183f, 0.3696437f}, -45};

/// The buttons that stay dark for each colour's digit: red 8, yellow 5, green 0 and blue 3.
constexpr std::array<std::array<bool, Puzzle10Vending::ButtonCount>, Puzzle10Vending::ColourCount> DarkButtons = [] {
    // Row order is colour order and must match ColourNames, since NowCount picks from both. Red
    // lists 4 and 10, so every other button must be lit for it.
    const std::array<std::initializer_list<int>, Puzzle10Vending::ColourCount> dark{
        {{4, 10}, {4, 5, 9, 10}, {4, 7, 10}, {3, 4, 9, 10}}};
    std::array<std::array<bool, Puzzle10Vending::ButtonCount>, Puzzle10Vending::ColourCount> table{};
    for (std::size_t colour = 0; colour < dark.size(); ++colour) {
        for (const int button : dark[colour]) table[colour][static_cast<std::size_t>(button)] = true;
    }
    return table;
}();
constexpr int LastColour = Puzzle10Vending::ColourCount - 1;
constexpr float BlinkSeconds = 0.5f;
constexpr float FlashSeconds = 0.2f, DoorAfterSeconds = 0.5f;
constexpr std::array<const char*, Puzzle10Vending::ColourCount> ColourNames{"Red_", "Yellow_", "Green_", "Blue_"};

/// The note slid out from under the machine, in the room.
constexpr Vector3 PaperOut{-0.215f, 0.532f, 0.018f};
constexpr float PaperSpeed = 0.5f;

// Undraws the model and leaves the object active, because a lit keypad button is replaced by its
// coloured face yet is still the object that TapKeypad matches.
void SetDrawn(const Object& part, bool drawn) {
    part.Get<Model>().Drawn = drawn;
}

}  // namespace

// Members are built in the order of their declaration, not of this list. DoorPuzzle must be
// declared after VendingDoor and VendingDoorPuzzle, and PasswordPuzzle after VendingPassword and
// OffButton, because their initialisers use those.
Puzzle10Vending::Puzzle10Vending(Object& room, int stage)
    : StageController(room, stage),
      Vending_TrashBin(Part("Vending_TrashBin")),
      Vending_TrashObject([&]<std::size_t... Index>(std::index_sequence<Index...>) {
          const auto lifted = [](Object& part) {
              // The height is read here once, so the part must still be at rest. A piece at y 0.5
              // would slide between 0.5 and 0.8.
              const float rest = part.LocalPosition().y;
              return Slider::Along(part, 1, rest, rest + TrashLift, TrashSpeed);
          };
          return std::array{lifted(Part("Vending_TrashBin/" + std::to_string(Index)))...,
                            lifted(*HiddenItem[TrashSlot])};
      }(std::make_index_sequence<TrashCount - 1>())),
      VendingMachines(Part("VendingMachines")),
      Vanding_CoinDoor{.Part = Part("VendingMachines/Vanding_CoinDoor"), .Opened = CoinDoorTarget, .Rate = TurnRate},
      Tencent{.Jump = {.Part = Part("VendingMachines/Tencent"),
                       .Effect = Part("VendingMachines/Effect"),
                       .Target = CoinBeforeSlot},
              .AtLock = CoinOnEdge,
              .Home = CoinInSlot,
              .Speed = CoinSpeed,
              .Turned = CoinOnEdge,
              .Shot = CoinShot},
      DropButton{&Part("VendingMachines/Vanding_Button01_Get"), &Part("VendingMachines/Vanding_Button03_Get")},
      SoldOutButton{&Part("VendingMachines/Vanding_Button01_Sold"), &Part("VendingMachines/Vanding_Button03_Sold")},
      StopButton(Part("VendingMachines/Vanding_Button03_Idle")),
      DropDoorCan{HiddenItem[BottleSlot], HiddenItem[CartonSlot]},
      ShelfCan{&Part("VendingMachines/Vanding_Shelf01"), &Part("VendingMachines/Vanding_Shelf03")},
      Vanding_CanDropDoor{
          .Part = Part("VendingMachines/Vanding_CanDropDoor"), .Opened = DropDoorTarget, .Rate = TurnRate},
      VendingDoor{.Part = Part("VendingMachines/VendingDoor"), .Opened = ServiceDoorTarget, .Rate = TurnRate},
      VendingDoorPuzzle(Parts<4>("VendingMachines/VendingDoor/",
                                 [](Object& tile) {
                                     // On the door, so that they swing open with it.
                                     return DigitRoller{.Part = tile,
                                                        .Zero = tile.LocalRotation(),
                                                        .Axis = {0, 0, 1},
                                                        .Positions = TileSteps,
                                                        .DegreesPerSecond = TileDegreesPerSecond,
                                                        .InParent = true};
                                 })),
      VendingDoorPuzzleBack(Part("VendingMachines/VendingDoor/Back")),
      DoorPuzzle(*this, {.Pose = PictureShutPose, .Entry = &VendingDoor.Part, .Inner = PartsOf(VendingDoorPuzzle)}),
      VendingPassword(Part("VendingMachines/VendingPassword")),
      OffLight(Parts<ColourCount>("VendingMachines/VendingPassword/Off")),
      Light(Parts<ColourCount>("VendingMachines/VendingPassword/Light")),
      OffButton(Parts<ButtonCount>("VendingMachines/VendingPassword/")),
      ColourFace{Parts<ButtonCount>(std::string("VendingMachines/VendingPassword/") + ColourNames[0]),
                 Parts<ButtonCount>(std::string("VendingMachines/VendingPassword/") + ColourNames[1]),
                 Parts<ButtonCount>(std::string("VendingMachines/VendingPassword/") + ColourNames[2]),
                 Parts<ButtonCount>(std::string("VendingMachines/VendingPassword/") + ColourNames[3])},
      PasswordPuzzle(*this, {.Pose = KeypadPose,
                             .Entry = &VendingPassword,
                             .Inner = std::vector<Object*>(OffButton.begin(), OffButton.end())}),
      Vending_HintPaper04{.Part = Part("Vending_HintPaper04"), .Target = PaperOut, .Speed = PaperSpeed} {}

void Puzzle10Vending::Restore() {
    // Every puzzle here can be played again at each visit; what was found stays found, and is left where it is.
    GetHiddenItem = {};

    Vending_TrashBinTouch = 0;
    BinShake = 0;
    Vending_TrashBin.SetLocalRotation(BinRest);
    for (Slider& trash : Vending_TrashObject) {
        // A found piece is skipped, so it is neither lowered into the bin nor shown again.
        if (&trash.Part == HiddenItem[TrashSlot] && IsFound(TrashSlot)) continue;
        trash.Set(false);
        trash.Part.SetActive(true);
    }

    // Stopped before the coin is reset; a chain left halfway would go on moving it from the next
    // Animate.
    CoinChain.Stop();
    Vanding_CoinDoor.Set(false);
    Tencent.Reset();
    TencentIn = false;
    SetTouchable(Tencent.Jump.Part, false);
    StopButton.SetActive(true);

    DropCan = {};
    Vanding_CanDropDoor.Set(false);
    DoorCloseTime = 0;
    for (int drink = 0; drink < 2; ++drink) {
        // Drink 0 can be bought at once. Drink 1 keeps its StopButton until the coin is in.
        DropButton[drink]->SetActive(drink == 0);
        SoldOutButton[drink]->SetActive(false);
        ShelfCan[drink]->SetActive(true);
        if (!IsFound(drink)) DropDoorCan[drink]->SetActive(false);
    }

    for (std::size_t tile = 0; tile < VendingDoorPuzzle.size(); ++tile) {
        VendingDoorPuzzle[tile].Set(TileStart[tile]);
        VendingDoorPuzzle[tile].Part.SetActive(true);
    }
    VendingDoorPuzzleBack.SetActive(true);
    CanClickVendingDoorFindObject = false;
    if (!IsFound(PictureSlot)) HiddenItem[PictureSlot]->SetActive(false);

    VendingDoor.Set(false);
    LightOn = false;
    NowCount = 0;
    ButtonOn = {};
    Flashing = false;
    ShowLitFaces(false);
    for (int lamp = 0; lamp < ColourCount; ++lamp) ShowLamp(lamp, false);
    LightDelay = BlinkSeconds;

    Vending_HintPaper04.Set(false);
}

void Puzzle10Vending::OnTap(Object& hit) {
    // The note comes out at a tap and stays out, to be read at leisure.
    if (&hit == &Vending_HintPaper04.Part && !Vending_HintPaper04.IsOut) {
        Vending_HintPaper04.IsOut = true;
        PlaySound(hit);
    }
    TapTrash(hit);

    if (&hit == &Vanding_CoinDoor.Part && !ClickCoinDoor) {
        ClickCoinDoor = true;
        SetTouchable(Tencent.Jump.Part, true);
        PlaySound(hit);
    }
    // A second tap while the coin moves would start the chain anew, and one after it has gone in
    // would run it again.
    if (&hit == &Tencent.Jump.Part && !CoinChain.IsRunning() && !TencentIn) {
        PlaySound(Tencent.Jump.Effect);
        CoinChain = CoinIntoSlot();
    }

    TapDrinks(hit);
    TapPicture(hit);
    TapKeypad(hit);
}

void Puzzle10Vending::TapTrash(const Object& hit) {
    if (&hit != &Vending_TrashBin || Vending_TrashBinTouch >= TrashCount) return;
    // The count before it goes up is the index of the piece that rises now: the first tap plays
    // piece 0, the fifth the hidden item at 4, and a sixth tap does nothing.
    PlaySound(Vending_TrashObject[static_cast<std::size_t>(Vending_TrashBinTouch)].Part);
    ++Vending_TrashBinTouch;
    BinShake = ShakeSeconds;
}

void Puzzle10Vending::TapDrinks(const Object& hit) {
    if (&hit == &Vanding_CanDropDoor.Part && !DropDoorOpen) {
        DropDoorOpen = true;
        PlaySound(hit);
    }
    for (std::size_t drink = 0; drink < 2; ++drink) {
        // A button works only while the drop door is shut, and gives its drink once in a visit.
        if (&hit != DropButton[drink] || DropDoorOpen || DropCan[drink]) continue;
        DropCan[drink] = true;
        // A drink that was found on an earlier visit is not shown again.
        if (!IsFound(static_cast<int>(drink))) DropDoorCan[drink]->SetActive(true);
        ShelfCan[drink]->SetActive(false);
        SoldOutButton[drink]->SetActive(true);
        DropButton[drink]->SetActive(false);
        PlaySound(hit);
        PlaySound(VendingMachines);
    }
}

void Puzzle10Vending::TapPicture(const Object& hit) {
    if (DoorPuzzle.IsOpen()) {
        for (DigitRoller& tile : VendingDoorPuzzle) {
            if (tile.IsStill()) tile.AdvanceIfHit(hit);
        }
    } else if (&hit == &VendingDoor.Part && !CanClickVendingDoorFindObject) {
        // The open door carries the tiles to another place, so the camera pose is chosen anew at
        // each entry.
        DoorPuzzle.Pose = PasswordOpen ? PictureOpenPose : PictureShutPose;
        DoorPuzzle.Enter();
    }
}

void Puzzle10Vending::TapKeypad(const Object& hit) {
    // Until the code is solved, a tap from outside the close view can only enter it; it presses no
    // button.
    if (!PasswordPuzzle.IsOpen() && !PasswordOpen) {
        PasswordPuzzle.EnterIfHit(hit);
        return;
    }
    // While a matched digit flashes, a second match would skip a colour.
    if (Flashing) return;
    const auto button = std::ranges::find(OffButton, &hit);
    if (button == OffButton.end()) return;
    const auto index = static_cast<std::size_t>(button - OffButton.begin());
    // A press toggles. The plain button is undrawn and the face in the current colour takes its
    // place, or the other way round.
    ButtonOn[index] = !ButtonOn[index];
    SetDrawn(hit, !ButtonOn[index]);
    ColourFace[static_cast<std::size_t>(NowCount)][index]->SetActive(ButtonOn[index]);
    PlaySound(hit);
    StartRoutine(CaculateDoorPuzzle());
}

Sequence Puzzle10Vending::CoinIntoSlot() {
    co_await Tencent.Vanishing();
    co_await Tencent.TurningUp();
    ClickCoinDoor = false;
    Tencent.Jump.Effect.SetActive(false);
    co_await Tencent.SlidingIn();
    TencentIn = true;
    // The coin does not drop a drink by itself: the idle button gives way to the live one of drink
    // 1.
    StopButton.SetActive(false);
    DropButton[1]->SetActive(true);
}

Routine Puzzle10Vending::CaculateDoorPuzzle() {
    const auto& dark = DarkButtons[static_cast<std::size_t>(NowCount)];
    for (int button = 0; button < ButtonCount; ++button) {
        // Equal means wrong: a button must be on exactly when it is not dark. For red, buttons 4
        // and 10 must be off and all others on.
        if (ButtonOn[button] == dark[button]) co_return;
    }
    // Set before the first wait, so that no tap changes ButtonOn or starts a second match. Five
    // waits of 0.2 seconds follow, one second in all, and the faces come back twice in that time.
    Flashing = true;
    co_await Seconds(FlashSeconds);
    PlaySound(VendingPassword);
    ShowLitFaces(false);
    for (const bool shown : {true, false, true}) {
        co_await Seconds(FlashSeconds);
        ShowLitFaces(shown);
    }
    co_await Seconds(FlashSeconds);
    ShowLitFaces(false);
    // The lamp goes out before NowCount moves on, or the solved colour's lamp could stay lit.
    ShowLamp(NowCount, false);
    LightDelay = BlinkSeconds;
    LightOn = false;
    // Cleared only now, because ShowLitFaces needed the pattern for the flashes.
    ButtonOn = {};
    if (NowCount < LastColour) {
        ++NowCount;
        Flashing = false;
        co_return;
    }
    PuzzleOut();
    // Flashing stays set through this wait, so the keypad takes no taps until the door is
    // released.
    co_await Seconds(DoorAfterSeconds);
    PasswordOpen = true;
    PasswordPuzzle.SetCleared(true);
    SetTouchable(OffButton, true);
    PlaySound(VendingDoor.Part);
    Flashing = false;
}

void Puzzle10Vending::ShowLitFaces(bool shown) {
    const auto& faces = ColourFace[static_cast<std::size_t>(NowCount)];
    for (int button = 0; button < ButtonCount; ++button) {
        const bool lit = shown && ButtonOn[button];
        // All four colours are set for each button, so a face left from another colour goes dark.
        // The plain button is drawn just when no face is shown.
        for (const auto& colour : ColourFace) colour[button]->SetActive(lit && &colour == &faces);
        SetDrawn(*OffButton[button], !lit);
    }
}

void Puzzle10Vending::ShowLamp(int lamp, bool lit) {
    OffLight[lamp]->SetActive(!lit);
    Light[lamp]->SetActive(lit);
}

void Puzzle10Vending::Animate() {
    Vending_HintPaper04.Step();
    StepTrash();
    Vanding_CoinDoor.Step();
    CoinChain.Step();
    StepDropDoor();
    StepPicture();
    StepLamp();
    if (PasswordOpen) VendingDoor.Step();
}

void Puzzle10Vending::StepTrash() {
    if (BinShake > 0) {
        BinShake = std::max(0.0f, BinShake - FrameTime);
        // The swing shrinks with the time left: at most 7 degrees at the start, 3.5 with 0.25
        // seconds to go, and 0 at the end, so the last step leaves the bin exactly at BinRest.
        const float tilt = ShakeDegrees * BinShake / ShakeSeconds * std::sin(ShakeRate * BinShake);
        Vending_TrashBin.SetLocalRotation(BinRest * Quaternion::AngleAxis(tilt, {0, 0, 1}));
    }
    for (int index = 0; index < Vending_TrashBinTouch; ++index) {
        Slider& trash = Vending_TrashObject[static_cast<std::size_t>(index)];
        if (!trash.Part.IsActive() || (&trash.Part == HiddenItem[TrashSlot] && IsFound(TrashSlot))) continue;
        trash.IsOut = true;
        // Once Step answers true, the four loose pieces are put away; the hidden item at index 4
        // stays up to be taken.
        if (trash.Step() && index < TrashCount - 1) trash.Part.SetActive(false);
    }
}

void Puzzle10Vending::StepDropDoor() {
    Vanding_CanDropDoor.Step();
    if (!DropDoorOpen) return;
    // A drink behind the open door keeps it open until it is taken.
    for (int drink = 0; drink < 2; ++drink) {
        if (DropDoorCan[drink]->IsActive() && !IsFound(drink)) return;
    }
    DoorCloseTime += FrameTime;
    if (DoorCloseTime <= DropDoorSeconds) return;
    // Reset with the door, so that the next opening gets its full three seconds.
    DoorCloseTime = 0;
    DropDoorOpen = false;
}

void Puzzle10Vending::StepPicture() {
    if (CanClickVendingDoorFindObject) return;
    for (DigitRoller& tile : VendingDoorPuzzle) tile.Step();
    // Position alone is not enough: a tile must also have stopped, so the picture does not give
    // way to the prize in mid-turn.
    const bool whole = std::ranges::all_of(
        VendingDoorPuzzle, [](const DigitRoller& tile) { return tile.Position == 0 && tile.IsStill(); });
    if (!whole) return;
    Object& prize = *HiddenItem[PictureSlot];
    PlaySound(prize);
    CanClickVendingDoorFindObject = true;
    // On a replay the tiles still go, but a prize already found is not shown again.
    if (!IsFound(PictureSlot)) prize.SetActive(true);
    for (DigitRoller& tile : VendingDoorPuzzle) tile.Part.SetActive(false);
    VendingDoorPuzzleBack.SetActive(false);
    PuzzleOut();
}

void Puzzle10Vending::StepLamp() {
    if (!PasswordPuzzle.IsOpen()) return;
    LightDelay -= FrameTime;
    if (LightDelay > 0) return;
    // Adding keeps the overshoot: from -0.01 the next wait is 0.49 seconds, so the beat does not
    // drift.
    LightDelay += BlinkSeconds;
    LightOn = !LightOn;
    ShowLamp(NowCount, LightOn);
}

}  // namespace Pellmire
