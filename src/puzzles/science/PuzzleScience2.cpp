/*
 * Finds the bench's parts in the room once, remembers where they start, and hands each restore,
 * tap and frame on to three groups of mechanisms: the flasks, the balls and the room's own
 * devices. The poses recorded in the constructor are what the restores later put back, so they
 * must be read before anything moves. A tap goes to the room's devices first, then to each
 * unsolved puzzle, which takes it as a move if its view is open and as a way in if not. The two
 * clear flags, set by the puzzles' own routines, end that routing.
 */
#include "puzzles/science/PuzzleScience2.h"

#include "puzzles/science/PuzzleScience2Poses.h"

namespace Pellmire {

using namespace Science2;

// Members are built in the order the header declares them, not the order of this list. The flask
// and tube arrays must stay declared above Decanting and BallSort, whose Inner lists are copied
// from them.
PuzzleScience2::PuzzleScience2(Object& room, int stage)
    : StageController(room, stage),
      FlaskTable(Part("FlaskTable")),
      TriangleFlask(Parts<FlaskCount>("FlaskTable/FlaskPuzzle0/")),
      TriangleFlaskEffect(
          Parts<FlaskCount>("FlaskTable/FlaskPuzzle0/", [](Object& flask) { return &flask.Child("Effect"); })),
      Decanting(*this, {.Pose = DecantingPose,
                        .Entry = &Part("FlaskTable/FlaskPuzzle0"),
                        .Inner = {TriangleFlask.begin(), TriangleFlask.end()}}),
      FlaskTorchEffect(Part("FlaskTable/FlaskTorch/Effect")),
      Beaker1Liquid(Part("FlaskTable/FlaskTorch/Beaker1Liquid")),
      FlaskTorchReward(*HiddenItem[PotionSlot]),
      ColorFlask(Parts<TubeCount>("FlaskTable/FlaskPuzzle1/")),
      BallEffect(Parts<TubeCount>("FlaskTable/FlaskPuzzle1/ClickBallPos",
                                  [](Object& point) { return &point.Child("Effect"); })),
      BallSort(*this, {.Pose = BallSortPose,
                       .Entry = &Part("FlaskTable/FlaskPuzzle1"),
                       .Inner = {ColorFlask.begin(), ColorFlask.end()}}),
      SortRight(Part("FlaskTable/FlaskPuzzle1/SortRight")),
      SortWrong(Part("FlaskTable/FlaskPuzzle1/SortWrong")),
      FlaskPuzzle1Box{.Part = Part("FlaskTable/FlaskPuzzle1/Box"), .Target = BoxOpenPos, .Speed = BoxSpeed},
      FlaskPuzzle1BoxLock(Parts<2>("FlaskTable/FlaskPuzzle1/Lock")),
      FlaskExtinguisher{.Motion = {.Part = Part("FlaskTable/ExtinguisherProp/FlaskExtinguisher"),
                                   .Target = ExtinguisherUpPos,
                                   .Speed = ExtinguisherSpeed},
                        .Seconds = ExtinguisherSeconds},
      Key{.Jump = {.Part = Part("FlaskTable/ExtinguisherProp/Key"),
                   .Effect = Part("FlaskTable/ExtinguisherProp/Effect"),
                   .Target = KeyAtLockPos,
                   .EffectFollowsPart = true},
          .AtLock = KeyAtLockRot,
          .Home = KeyInLockPos,
          .Speed = KeySpeed,
          .Turned = KeyTurnedRot,
          .Shot = KeyShot},
      Box2keyHole(Part("FlaskTable/FlaskCabinets/2/Box2keyHole")),
      FlaskCabinetsBox(Parts<3>(
          "FlaskTable/FlaskCabinets/",
          [](Object& cabinet) { return Slider::Along(cabinet, 2, CabinetShutZ, CabinetOpenZ, CabinetSpeed); })),
      Fruit{&Part("FlaskTable/FlaskSet/Line/Fruit0"), &Part("FlaskTable/FlaskSet/Line/Fruit1"),
            &Part("FlaskTable/FlaskCabinets/1/Fruit2")},
      Line(Part("FlaskTable/FlaskSet/Line")),
      Water(Parts<FruitCount>("FlaskTable/FlaskSet/Line/")),
      WaterLine(Parts<FruitCount>("FlaskTable/FlaskSet/Line/Line")),
      Reward{&Part("FlaskTable/FlaskSet/Line/Reward0"), &Part("FlaskTable/FlaskSet/Line/Reward1"),
             HiddenItem[JuiceSlot]},
      RewardPos(Parts<FruitCount>("FlaskTable/FlaskSet/Line/Pos")),
      FruitEffect(Parts<FruitCount>("FlaskTable/FlaskSet/Line/Effect")),
      RewardEffect(Parts<FruitCount>("FlaskTable/FlaskSet/Line/RewardEffect")) {
    for (int flask = 0; flask < FlaskCount; ++flask) {
        std::vector<Object*> marks;
        // One mark per part of capacity, so the flasks get 8, 3 and 5. ShowWater lights the first
        // marks up to the amount held, which makes the order of the children the order of the
        // levels.
        for (int mark = 0; mark < FlaskCapacity[flask]; ++mark) marks.push_back(&TriangleFlask[flask]->Child(mark));
        TriangleFlaskWater[flask].Choices = std::move(marks);
        TriangleFlaskOriginPos[flask] = TriangleFlask[flask]->LocalPosition();
        TriangleFlaskTargetPos[flask] = TriangleFlaskOriginPos[flask] + Vector3(0, FlaskLift, 0);
    }

    Object& rack = Part("FlaskTable/FlaskPuzzle1");
    for (int tube = 0; tube < TubeCount; ++tube) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            // The name joins tube and slot, so Pos23 is tube 2, slot 3, with slot 0 at the bottom.
            // One digit for each index keeps the names distinct.
            BallPos[tube][slot] = rack.Child("Pos" + std::to_string(tube) + std::to_string(slot)).LocalPosition();
        }
        ClickBallPos[tube] = rack.Child("ClickBallPos" + std::to_string(tube)).LocalPosition();
    }
    for (int colour = 0; colour < ColourCount; ++colour) {
        for (int ball = 0; ball < SlotCount; ++ball) {
            // The first index is also the number of the tube where the colour belongs, which
            // Sorted relies on. RestoreBalls deals each colour's balls out in this order: tube 0,
            // laid out as 5, 0, 0, 3, receives balls 50, 00, 01 and 30.
            Ball[colour][ball] = &rack.Child(std::to_string(colour) + std::to_string(ball));
        }
    }
    for (int lock = 0; lock < 2; ++lock) FlaskPuzzle1BoxLockOriginRot[lock] = FlaskPuzzle1BoxLock[lock]->Rotation();

    for (int fruit = 0; fruit < FruitCount; ++fruit) {
        // Pressing moves a fruit under Line, and the third one starts inside a cabinet. Its local
        // position only means something under this parent, so the two are kept together.
        FruitParent[fruit] = Fruit[fruit]->Parent();
        FruitOriginPos[fruit] = Fruit[fruit]->LocalPosition();
        FruitOriginRot[fruit] = Fruit[fruit]->Rotation();
        RewardStart[fruit] = Reward[fruit]->LocalPosition();
    }
}

void PuzzleScience2::Restore() {
    // Every mechanism starts over at every visit, whatever has been found.
    RestoreFlasks();
    RestoreBalls();
    RestoreRoom();
}

void PuzzleScience2::OnTap(Object& hit) {
    TapRoom(hit);

    if (!FlaskPuzzle0Clear) {
        if (Decanting.IsOpen()) {
            for (int flask = 0; flask < FlaskCount; ++flask) {
                // The first flask tapped is the source and a different one the target. From 8, 0,
                // 0, tapping flask 0 and then 2 gives 3, 0, 5.
                if (&hit == TriangleFlask[flask]) TapFlask(flask);
            }
        } else {
            Decanting.EnterIfHit(hit);
        }
    }

    // This flag rises only half a second after the last ball lands; until then TapTube itself
    // turns taps away once the rack is sorted.
    if (!FlaskPuzzle1Clear) {
        if (BallSort.IsOpen()) {
            for (int tube = 0; tube < TubeCount; ++tube) {
                if (&hit == ColorFlask[tube]) TapTube(tube);
            }
        } else {
            BallSort.EnterIfHit(hit);
        }
    }
}

// The ball in hand and the pour advance only while their views are open, but the burner and the
// room's devices run on regardless, so all three are called each time.
void PuzzleScience2::Animate() {
    AnimateBalls();
    AnimateFlasks();
    AnimateRoom();
}

}  // namespace Pellmire
