/*
 * Runs one room whose puzzles share nothing but the taps and frames they are given. A tap mostly
 * changes state, such as a wheel's position or a lid's open flag, and the steps made in each frame
 * then bring the parts to that state. Solving the wheel lock also starts a routine that leaves the
 * view and opens the flap after timed waits, while the flag set at that moment keeps further taps
 * from the wheels. Restoring resets the rucksacks, both boxes and the sticks together.
 */
#include "puzzles/science/PuzzleScience4.h"

#include "engine/physics/Collider.h"
#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

constexpr int LampSlot = 2;

/// The world rotations of a wheel showing each of its six faces; the four wheels share them.
constexpr std::array<Quaternion, PuzzleScience4::DialFaces> Backpack0ButtonRot{{
    {8.062368e-8f, 0.3826835f, -3.339542e-8f, 0.9238795f},
    {0.1913418f, 0.3314136f, 0.4619397f, 0.8001031f},
    {0.3314137f, 0.1913417f, 0.8001032f, 0.4619398f},
    {0.3826835f, -1.044429e-7f, 0.9238795f, -4.051191e-9f},
    {0.3314136f, -0.1913418f, 0.8001031f, -0.4619398f},
    {-0.1913417f, 0.3314137f, -0.4619398f, 0.8001031f},
}};
// Positions counted from 0, one for each wheel in order. Restore puts every wheel at 0 and no
// entry here is 0, so each wheel has to be turned at least once.
constexpr std::array<int, PuzzleScience4::DialCount> Backpack0Code{3, 5, 2, 4};
constexpr float DialRate = 5;

// Shut is 45 degrees about the vertical for both flaps. Opened differs from it by a turn about the
// flap's own z: about 50 degrees one way for this one, about 54 degrees the other way for the
// second.
constexpr Quaternion Backpack0TopShut{8.062369e-8f, 0.3826835f, -3.339543e-8f, 0.9238795f};
constexpr Quaternion Backpack0TopOpened{-0.1624491f, 0.3464923f, -0.3921871f, 0.8365062f};
constexpr Quaternion Backpack1TopShut{5.032094e-8f, 0.3826835f, -2.084361e-8f, 0.9238795f};
constexpr Quaternion Backpack1TopOpened{0.1736249f, 0.3410294f, 0.4191674f, 0.8233178f};
constexpr float FlapRate = 3;

/// Close over the wheels of the rucksack's flap.
constexpr CameraPose Backpack0Pose{{1.45f, 0, -21.88f}, {-0.2586077f, 0.03903279f, -0.01045897f, -0.9651368f}, -10};

/// Straight down on each box's board.
constexpr CameraPose Box0Pose{
    {12.82836f, 0, 2.493109f}, {-0.2706828f, 0.6533398f, -0.6531142f, -0.2707763f}, -59.68367f};
constexpr CameraPose Box1Pose{
    {4.856769f, 0, 11.32519f}, {-0.2690446f, 0.6539228f, -0.6539228f, -0.2690446f}, -59.68367f};
/// From in front of the bench and above, onto the sum.
constexpr CameraPose MatchstickPose{
    {-10.29225f, 0, -8.685356f}, {-0.1894711f, 0.8014375f, -0.4627102f, -0.3281736f}, -76.71518f};

}  // namespace

// Members are built in the order the header declares them, so a part that a view takes as its
// entry or inner part must be declared above that view. The number after each box's pose is its
// count of tiles, and the list gives the contacts of each bulb: box 1 has 8 tiles and three bulbs
// with 3, 2 and 3 contacts.
PuzzleScience4::PuzzleScience4(Object& room, int stage)
    : StageController(room, stage),
      Backpack0(Part("Backpack0")),
      Backpack0Top(Backpack0.Child("Top")),
      Backpack0Button(Parts<DialCount>("Backpack0/Top/",
                                       [](Object& dial) {
                                           // Entry k of the table is entry 0 turned 60k degrees
                                           // about the wheel's own z, in keeping with the axis and
                                           // the six positions given here; entry 3 is half a turn.
                                           return DigitRoller{.Part = dial,
                                                              .Axis = {0, 0, 1},
                                                              .Positions = DialFaces,
                                                              .Rate = DialRate,
                                                              .Table = Backpack0ButtonRot,
                                                              .Quiet = true};
                                       })),
      Backpack0Lid{.Part = Backpack0Top, .Shut = Backpack0TopShut, .Opened = Backpack0TopOpened, .Rate = FlapRate},
      Backpack1Lid{
          .Part = Part("Backpack1/Top"), .Shut = Backpack1TopShut, .Opened = Backpack1TopOpened, .Rate = FlapRate},
      Backpack0View(*this, {.Pose = Backpack0Pose, .Entry = &Backpack0Top, .Inner = PartsOf(Backpack0Button)}),
      Box0(*this, Part("BulbBox0"), Box0Pose, 6, {2, 2}),
      Box1(*this, Part("BulbBox1"), Box1Pose, 8, {3, 2, 3}),
      BulbDesk0(Part("BulbDesk0")),
      StickGroup(BulbDesk0.Child("Stick")),
      Stick(Parts<SlotCount>("BulbDesk0/Stick/")),
      Guide(Parts<SlotCount>("BulbDesk0/Guide/")),
      StickEffect(StickGroup.Child("Effect")),
      MatchstickView(*this, {.Pose = MatchstickPose,
                             .Entry = &BulbDesk0,
                             .Inner =
                                 [this] {
                                     // Runs at once, while the view is being built, and so reads
                                     // Stick and Guide, which must be filled by then. The result
                                     // holds 70 pointers, the 35 sticks before the 35 marks.
                                     std::vector<Object*> inner(Stick.begin(), Stick.end());
                                     inner.insert(inner.end(), Guide.begin(), Guide.end());
                                     return inner;
                                 }()}),
      Matchstick(BulbDesk0.Child("Matchstick")),
      MatchstickFire(Matchstick.Child("Fire")),
      AlcoholLamp(*HiddenItem[LampSlot]),
      AlcoholLampFire(AlcoholLamp.Child("Fire")) {
    AlcoholLamp.Child("Cap");
    for (int slot = 0; slot < SlotCount; ++slot) {
        // A slot takes x and z from its mark but has a fixed height: a mark at (1, 0.2, 3) gives
        // (1, 0.05, 3), in the space of the mark's parent.
        const Vector3 mark = Guide[slot]->LocalPosition();
        ClickPos[slot] = {mark.x, 0.05f, mark.z};
    }
}

void PuzzleScience4::Restore() {
    for (DigitRoller& dial : Backpack0Button) dial.Position = 0;
    Backpack0PuzzleClear = false;
    Backpack0Lid.Set(false);
    Backpack1Lid.Set(false);
    RestoreBox(Box0);
    RestoreBox(Box1);
    RestoreSticks();
}

void PuzzleScience4::OnTap(Object& hit) {
    TapBackpacks(hit);
    TapBox(Box0, hit);
    TapBox(Box1, hit);
    TapSticks(hit);
}

void PuzzleScience4::Animate() {
    // The wheels turn back to their first faces by themselves after a new start, in the room as in the view.
    for (DigitRoller& dial : Backpack0Button) dial.Step();
    Backpack0Lid.Step();
    Backpack1Lid.Step();
    AnimateBox(Box0);
    AnimateBox(Box1);
    AnimateSticks();
    if (MatchstickPuzzleClear) AnimateStrike();
}

// Outside the view a tap on the rucksack or its flap only enters it; the wheels turn only once it
// is open.
void PuzzleScience4::TapBackpacks(Object& hit) {
    if (!Backpack0PuzzleClear) {
        if (Backpack0View.IsOpen()) {
            for (DigitRoller& dial : Backpack0Button) {
                if (&hit != &dial.Part) continue;
                dial.AdvanceIfHit(hit);
                // Tested only after a tap on a wheel. As a tap hits a single wheel, the lines
                // below run once at most for each tap.
                if (!Shows(Backpack0Button, Backpack0Code)) continue;
                // Set at once, not when the flap opens, so that taps during the routine's two
                // seconds can neither turn a wheel off the code nor start the routine again.
                Backpack0PuzzleClear = true;
                Backpack0View.SetCleared(true);
                StartRoutine(Backpack0PuzzleClearMotion());
            }
        } else if (&hit == &Backpack0 || &hit == &Backpack0Top) {
            Backpack0View.Enter();
        }
    }

    // Stands outside the check above, so this flap opens whether or not the wheels are solved. A
    // tap only ever opens it; Restore shuts it.
    if (&hit == &Backpack1Lid.Part) Backpack1Lid.IsOpen = true;
}

// Spread over frames: the view is left after one second and the flap released after two. Meanwhile
// Animate goes on stepping the wheels, so the last one can keep turning before the view is left.
Routine PuzzleScience4::Backpack0PuzzleClearMotion() {
    co_await Seconds(1);
    // Only the rucksack's own view: the player may have left it and gone into another by now.
    Backpack0View.Leave();
    co_await Seconds(1);
    // Only sets the goal; the lid's Step in Animate does the turning.
    Backpack0Lid.IsOpen = true;
}

}  // namespace Pellmire
