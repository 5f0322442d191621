// A chemist's bench. Three measuring flasks of 8, 3 and 5 parts stand on a stand: pour between them until the 5-part
// flask holds 4, and that water goes into the beaker over the burner, which lights, brews it and leaves a potion
// behind. A rack of eight test tubes holds 28 balls of seven colours: sorted into their own tubes, they free the drawer
// in the rack's foot, and each drop is answered by a tick or a cross. The fire extinguisher lifts for a moment; the key
// at its foot unlocks the third of three cabinets; the second holds an orange, and the fruit press squeezes each fruit
// into a glass.
#pragma once

#include <array>
#include <vector>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/KeyTeleport.h"
#include "puzzles/mechanisms/Sequence.h"
#include "puzzles/mechanisms/ShowOneOf.h"
#include "puzzles/mechanisms/Slider.h"
#include "puzzles/mechanisms/TimedLift.h"

namespace Pellmire {

class PuzzleScience2 : public StageController {
public:
    static constexpr int FlaskCount = 3, TubeCount = 8, SlotCount = 4, ColourCount = 7, FruitCount = 3;

    PuzzleScience2(Object& room, int stage);

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    // The decanting, in PuzzleScience2Flasks.cpp.
    void RestoreFlasks();
    void TapFlask(int flask);
    /// Shows as many of the flask's level marks as it holds parts.
    void ShowWater(int flask);
    void AnimateFlasks();
    /// A pour from the source into the target, once the target is chosen.
    Sequence Pour();
    Routine FlaskPuzzle0ClearAnim();
    /// The poured water heats in the beaker over the burner, and leaves the potion.
    Sequence TorchMotion();

    // The ball sort, in PuzzleScience2Balls.cpp.
    void RestoreBalls();
    void TapTube(int tube);
    /// Every ball stands in the tube of its colour.
    bool Sorted() const;
    /// The colour of one of the balls.
    int ColourOf(const Object* ball) const;
    /// The rack's answer over a tube for a moment: a tick, or a cross.
    void ShowSortMark(int tube, bool right);
    void HideSortMarks();
    void AnimateBalls();
    Routine FlaskPuzzle1ClearAnim();

    // The room's own mechanisms, in PuzzleScience2Room.cpp.
    void RestoreRoom();
    void TapRoom(Object& hit);
    void AnimateRoom();
    Sequence KeyIntoCabinet();
    Sequence PressFruit(int fruit);
    /// Puts the fruit's effect where the fruit stands, and shows it.
    void ShowFruitEffect(int fruit, Object& at);

    Object& FlaskTable;

    // The decanting: the flasks, their effects and level marks, and what each holds.
    std::array<Object*, FlaskCount> TriangleFlask;
    std::array<Object*, FlaskCount> TriangleFlaskEffect;
    std::array<ShowOneOf, FlaskCount> TriangleFlaskWater;
    std::array<int, FlaskCount> TriangleFlaskInWater{};
    std::array<Vector3, FlaskCount> TriangleFlaskOriginPos{};
    std::array<Vector3, FlaskCount> TriangleFlaskTargetPos{};
    /// 0 waits for a source, 1 for a target, 2 to 5 pour (see Pour).
    int FlaskAnim = 0;
    int MinusFlask = 0, AddFlask = 0;
    Sequence Pouring;
    PuzzleView Decanting;
    bool FlaskPuzzle0Clear = false;
    bool FlaskPuzzle0Motion = false;
    Sequence Torching;

    // The burner, its flame and beaker, and the potion that it leaves.
    Object& FlaskTorchEffect;
    Object& Beaker1Liquid;
    Object& FlaskTorchReward;

    // The ball sort: the tubes, the balls, what each tube holds from the bottom up, and where its balls and the ball
    // over it stand.
    std::array<Object*, TubeCount> ColorFlask;
    std::array<std::array<Object*, SlotCount>, TubeCount> FlaskInBall{};
    std::array<std::array<Vector3, SlotCount>, TubeCount> BallPos{};
    std::array<Vector3, TubeCount> ClickBallPos{};
    std::array<Object*, TubeCount> BallEffect;
    /// The balls of each colour, in the order in which the start fills the tubes.
    std::array<std::array<Object*, SlotCount>, ColourCount> Ball{};
    Object* ClickBall = nullptr;
    Vector3 ClickPos{};
    int ClickFlask = 0, ClickFlaskNullPoint = 0;
    Object* BefourEffect = nullptr;
    Object* AfterEffect = nullptr;
    float BallMoveTime = 0;
    /// A ball is in hand; a ball is on its way into a tube.
    bool BallClick = false, FlaskClick = false;
    /// Tubes tapped while a ball was on its way, oldest first: they are taken in turn once it has dropped in.
    std::vector<int> WaitingTaps;
    PuzzleView BallSort;
    /// A ball that drops into the tube of its colour earns a tick over it; one that drops into another colour's tube,
    /// or a tap that a tube refuses, a cross. The spare tube belongs to no colour and says nothing.
    Object& SortRight;
    Object& SortWrong;
    float SortMarkTime = 0;
    bool FlaskPuzzle1Clear = false, FlaskPuzzle1ClearMotion = false;
    float FlaskPuzzle1ClearMotionTime = 0;
    Slider FlaskPuzzle1Box;
    std::array<Object*, 2> FlaskPuzzle1BoxLock;
    std::array<Quaternion, 2> FlaskPuzzle1BoxLockOriginRot{};

    // The extinguisher and the key under it, which opens cabinet 2.
    TimedLift FlaskExtinguisher;
    KeyTeleport Key;
    Object& Box2keyHole;
    bool KeyOn = false;

    // The three cabinets.
    std::array<Slider, 3> FlaskCabinetsBox;

    // The fruit press: each fruit with its juice, its stream and its glass.
    std::array<Object*, FruitCount> Fruit;
    std::array<Object*, FruitCount> FruitParent{};
    std::array<Vector3, FruitCount> FruitOriginPos{};
    std::array<Quaternion, FruitCount> FruitOriginRot{};
    Object& Line;
    std::array<Object*, FruitCount> Water;
    std::array<Object*, FruitCount> WaterLine;
    std::array<Object*, FruitCount> Reward;
    std::array<Vector3, FruitCount> RewardStart{};
    std::array<Object*, FruitCount> RewardPos;
    std::array<Object*, FruitCount> FruitEffect;
    std::array<Object*, FruitCount> RewardEffect;
    std::array<bool, FruitCount> FruitClick{};
    std::array<Sequence, FruitCount> Pressing;
    std::array<bool, FruitCount> fruitCameraMoved{};
};

}  // namespace Pellmire
