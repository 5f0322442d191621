// A chemist's bench. Its two drawers hold a hint book and a little box; laid on the book, the magnifying glass shows
// half of the safe's code, and the microscope the other half. The safe has four dials. A balance weighs eight brass
// weights, two of them marked: the other six weigh what the puzzle box's six rollers must read. The globe beside the
// bench opens with a tap.
#pragma once

#include <array>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/DigitRoller.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Sequence.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzleScience1 : public StageController {
public:
    static constexpr int WeightCount = 8;
    static constexpr int SlotCount = 4;
    static constexpr int DialCount = 4;
    static constexpr int ButtonCount = 6;

    /// Where a weight is, or is going.
    enum class Place { Table, Lifted, LeftPan, RightPan };

    PuzzleScience1(Object& room, int stage);

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    // Drawers, the little box and the magnifying glass.
    void TapDrawer(int drawer);
    Sequence MagnifyTheBook();
    /// Shows the glass's effect where the glass stands.
    void ShowGlassEffect();

    // The balance.
    void TapBalance(Object& hit);
    /// Puts the weight in hand into the first free slot of the pan, if there is one.
    void PutOnPan(int pan);
    bool HasFreeSlot() const;
    void StepWeight(int weight);
    /// Where the weight lies now, or -1.
    int SlotOf(int weight) const;
    void AddToPan(int slot, int weight);
    void StepBeam();
    void PutOnTable(int weight);

    Routine ClearSafePuzzle();
    Routine ClearBoxPuzzle();

    // The bench, its drawers (0 above 1), and the little box in drawer 1.
    Object& Shelf;
    std::array<Slider, 2> EquipmentShelf;
    Hinge EquipmentBoxLid;

    // The magnifying glass, what it shows on the book, the book and the glass's effect.
    Object& EquipmentGlass;
    Object& GlassPuzzle;
    Object& GlassHintBook;
    Object& EquipmentGlassEffect;
    bool GlassClick = false;
    Sequence EquipmentGlassMove;

    // The safe: its door and the four dials on it.
    Hinge EquipmentSafeDoor;
    std::array<DigitRoller, DialCount> EquipmentSafeDoorLock;
    /// The door swings open.
    bool& EquipmentSafeClearMotion = EquipmentSafeDoor.IsOpen;

    // The balance: its base, the beam and its pans, the weights with their effects.
    Object& EquipmentBalance;
    Object& Balance;
    std::array<Object*, 2> Balances;
    std::array<Object*, WeightCount> BalanceWeight;
    std::array<Object*, WeightCount> BalanceEffectPos;
    std::array<Object*, WeightCount> BalanceWeightEffect;
    std::array<Vector3, WeightCount> BalanceWeightOriginPos{};
    std::array<Vector3, WeightCount> BalanceWeightOriginScale{};
    int LeftWeight = 0, RightWeight = 0;
    std::array<Place, WeightCount> BalanceWeightPos{};
    std::array<bool, WeightCount> BalancesMoved{};
    std::array<float, WeightCount> BalancesMovedTime{};
    /// The weight in each pan slot, or -1: slots 0 and 1 on the left pan, 2 and 3 on the right.
    std::array<int, SlotCount> BalancesInOBJ{};
    int NowWeight = 0;
    /// A weight is in hand: lifted, or put on a pan and not yet landed.
    bool WeightOn = false;

    // The puzzle box: its lid, the top that opens with the six rollers on it, and the top's little lid.
    Slider BoxLid;
    Hinge BoxTop;
    Slider BoxTopLid;
    std::array<DigitRoller, ButtonCount> BoxButton;
    bool EquipmentPuzzleBoxMotion = false;
    float EquipmentPuzzleBoxMotionTime = 0;

    // The globe's upper shell.
    Hinge EquipmentSphere1;

    PuzzleView SafeView;
    PuzzleView MicroscopeView;
    PuzzleView BalanceView;
    PuzzleView BoxView;
};

}  // namespace Pellmire
