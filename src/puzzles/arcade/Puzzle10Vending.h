// A drink vending machine in a corner of the arcade. Its lit button drops a bottle behind the drop door; someone's
// change still lies in the coin return, and once it is in the slot the dark button drops a carton too. Five taps empty
// the bin beside it. On its back, the service door carries a picture of four turning tiles with something behind
// them, and the keypad on its side opens that door when it is lit in four colours, one digit each, as the note
// tucked under the machine shows.
#pragma once

#include <array>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/DigitRoller.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/KeyTeleport.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class Puzzle10Vending : public StageController {
public:
    /// Keypad buttons, three wide and five high, numbered row by row from the top left.
    static constexpr int ButtonCount = 15;
    /// The keypad's colours, in the order in which they are entered.
    static constexpr int ColourCount = 4;

    Puzzle10Vending(Object& room, int stage);

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void TapTrash(const Object& hit);
    void TapDrinks(const Object& hit);
    void TapPicture(const Object& hit);
    void TapKeypad(const Object& hit);
    void StepTrash();
    void StepDropDoor();
    void StepPicture();
    void StepLamp();

    /// The coin vanishes from the return, turns up before the slot and slides in; the dark button then lights.
    Sequence CoinIntoSlot();
    /// Compares the lit buttons with the current colour's digit, and flashes them when they match.
    Routine CaculateDoorPuzzle();
    /// The current colour's face on every lit button, or the plain faces on all.
    void ShowLitFaces(bool shown);
    void ShowLamp(int lamp, bool lit);

    // The bin and what is in it, the last being object 2.
    Object& Vending_TrashBin;
    std::array<Slider, 5> Vending_TrashObject;
    /// Taps on the bin so far, from 0 to 5.
    int Vending_TrashBinTouch = 0;
    /// Every tap rocks the bin for a moment, so that even one that only stirs the rubbish shows.
    Quaternion BinRest = Vending_TrashBin.LocalRotation();
    float BinShake = 0;

    // The coin in the return under its flap, which goes into the slot.
    Object& VendingMachines;
    Hinge Vanding_CoinDoor;
    bool& ClickCoinDoor = Vanding_CoinDoor.IsOpen;
    /// Only its vanishing, turning up and sliding in: the coin does not turn in the slot.
    KeyTeleport Tencent;
    Sequence CoinChain;
    /// The coin is in the slot.
    bool TencentIn = false;

    // The two drinks, their buttons and the drop door.
    std::array<Object*, 2> DropButton;
    std::array<Object*, 2> SoldOutButton;
    Object& StopButton;
    std::array<Object*, 2> DropDoorCan;
    /// The same drinks on show behind the glass, which leave the shelf as they drop, so that none is seen twice.
    std::array<Object*, 2> ShelfCan;
    std::array<bool, 2> DropCan{};
    Hinge Vanding_CanDropDoor;
    bool& DropDoorOpen = Vanding_CanDropDoor.IsOpen;
    /// Seconds the drop door has been open.
    float DoorCloseTime = 0;

    // The service door with its picture of four tiles; object 3 is behind them.
    Hinge VendingDoor;
    std::array<DigitRoller, 4> VendingDoorPuzzle;
    Object& VendingDoorPuzzleBack;
    bool CanClickVendingDoorFindObject = false;
    PuzzleView DoorPuzzle;

    // The keypad and its four lamps.
    Object& VendingPassword;
    std::array<Object*, ColourCount> OffLight;
    std::array<Object*, ColourCount> Light;
    std::array<Object*, ButtonCount> OffButton;
    /// Each button's lit face in each colour.
    std::array<std::array<Object*, ButtonCount>, ColourCount> ColourFace;
    PuzzleView PasswordPuzzle;
    /// The service door has been opened by the keypad.
    bool& PasswordOpen = VendingDoor.IsOpen;
    bool LightOn = false;
    /// The colour being entered.
    int NowCount = 0;
    std::array<bool, ButtonCount> ButtonOn{};
    /// Seconds until the current lamp blinks.
    float LightDelay = 0;
    /// A matched digit is flashing, and the keypad takes no taps meanwhile.
    bool Flashing = false;

    /// The note under the machine, which slides out and back.
    Slider Vending_HintPaper04;
};

}  // namespace Pellmire
