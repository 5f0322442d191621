#include "puzzles/science/PuzzleScience1.h"

#include <algorithm>

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

constexpr int SafeSlot = 2, GlobeSlot = 3, BoxSlot = 4;

/// A drawer's local z, shut and pulled out, and how fast it runs.
constexpr float DrawerShutZ = 0.02752949f, DrawerOutZ = 0.336f, DrawerSpeed = 0.5f;
constexpr Quaternion BoxLidOpenRot{0.2011055f, 0.7860228f, 0.4855117f, -0.3255813f};
constexpr float BoxLidRate = 3;

/// The glass lying on the book, in the book and in the world; and the shot of it there.
constexpr Vector3 GlassOnBookPos{0.0553f, 0.0155f, 0.0158f};
constexpr Quaternion GlassOnBookRot{-0.05587813f, 0.98974f, 0.007412194f, -0.1312914f};
constexpr CameraPose GlassShot{{-5.68955f, 0, -8.88321f}, {0.2588191f, 0, 0, 0.9659259f}, -83.4f};
constexpr float GlassHideSeconds = 0.5f, GlassJumpSeconds = 1;
constexpr float GlassEffectAgainSeconds = 1, GlassShowSeconds = 1.5f, GlassDoneSeconds = 2;

/// Ten figures a dial, 36 degrees apart about its own -z; the door swings open about its hinge.
constexpr std::array<int, PuzzleScience1::DialCount> SafeCode{4, 0, 3, 5};
constexpr float DialRate = 4;
constexpr Quaternion SafeDoorOpenRot{-1.326238e-07f, 0.7348647f, 3.842953e-08f, 0.6782137f};
constexpr float SafeDoorRate = 3;

/// What each weight weighs: the first two are marked, the other six are the puzzle box's code.
constexpr std::array<int, PuzzleScience1::WeightCount> Weight{1, 3, 6, 1, 9, 3, 5, 8};
/// A lifted weight hovers at this height over the base, and rises at this speed.
constexpr float WeightOnPosY = 0.077f, LiftSpeed = 0.3f;
/// Where a weight stands in its pan, for each slot.
constexpr std::array<Vector3, PuzzleScience1::SlotCount> WeightInBalancePos{
    Vector3{0.01940608f, -0.2076706f, 0.01575462f}, Vector3{-0.0232f, -0.2076706f, -0.013f},
    Vector3{0.01940608f, -0.2076706f, 0.01575462f}, Vector3{-0.0232f, -0.2076706f, -0.013f}};
/// The beam leaning 20 degrees to the heavier side, or level; the pans always hang level.
constexpr Quaternion LeftHeavierRot{-0.16043f, 0.9098438f, 0.06645219f, -0.3768696f};
constexpr Quaternion LevelRot{-3.339542e-08f, 0.9238796f, -8.06237e-08f, -0.3826834f};
constexpr Quaternion RightHeavierRot{0.16043f, 0.9098438f, -0.06645237f, -0.3768696f};
constexpr float BeamRate = 2;
/// The steps of a weight's jump between the table and a pan, in seconds from its tap.
constexpr float JumpEffectSeconds = 0.5f, JumpHideSeconds = 1, JumpMoveSeconds = 1.1f, JumpEffectAgainSeconds = 1.6f,
                JumpSeconds = 2;
constexpr int NoWeight = -1;

/// Ten figures a roller, 36 degrees apart about its own -x.
constexpr std::array<int, PuzzleScience1::ButtonCount> BoxCode{6, 1, 9, 3, 5, 8};
constexpr float ButtonRate = 4;
constexpr Vector3 BoxLidOpenPos{-0.003f, 0.0325f, 0.0869f};
constexpr Vector3 BoxTopLidOpenPos{-0.002991524f, 0.0162f, 0.17f};
constexpr float BoxLidSpeed = 0.3f;
constexpr Quaternion BoxTopOpenRot{0.2221631f, 0.7522518f, 0.5363494f, -0.3115929f};
constexpr float BoxTopRate = 2, BoxTopAfterSeconds = 0.5f;

constexpr Quaternion GlobeOpenRot{-0.1152696f, 0.5977494f, 0.7790009f, 0.1502221f};
constexpr float GlobeRate = 3;

/// A solve leaves its view after this long, and opens what it guards this long after that.
constexpr float LeaveSeconds = 0.7f, OpenSeconds = 1.5f;

constexpr CameraPose SafePose{{12.6442f, 0, 1.41907f}, {0.2373916f, 0.3848282f, -0.1031144f, 0.8859571f}, -58.4f};
constexpr CameraPose MicroscopePose{
    {12.8092f, -0.39f, 28.1862f}, {0.2531612f, 0.2008748f, -0.05382435f, 0.9448078f}, -68.3999f};
constexpr CameraPose BalancePose{{29.3551f, 0, 4.93599f}, {0.2371594f, 0.3868167f, -0.1036472f, 0.8850907f}, -117.063f};
constexpr CameraPose BoxPose{{22.4668f, 0, -3.39705f}, {0.3528271f, 0.3577658f, -0.1481926f, 0.8517956f}, -73.1528f};

DigitRoller Roller(Object& part, Vector3 axis, float rate) {
    return DigitRoller{.Part = part, .Axis = axis, .Positions = 10, .Rate = rate};
}

template <std::size_t Count>
std::vector<Object*> Joined(std::vector<Object*> parts, const std::array<Object*, Count>& more) {
    parts.insert(parts.end(), more.begin(), more.end());
    return parts;
}

}  // namespace

PuzzleScience1::PuzzleScience1(Object& room, int stage)
    : StageController(room, stage),
      Shelf(Part("Shelf")),
      EquipmentShelf{Slider::Along(Shelf.Child("EquipmentShelf0"), 2, DrawerShutZ, DrawerOutZ, DrawerSpeed),
                     Slider::Along(Shelf.Child("EquipmentShelf1"), 2, DrawerShutZ, DrawerOutZ, DrawerSpeed)},
      EquipmentBoxLid{.Part = Shelf.Child("EquipmentShelf1/EquipmentBox/EquipmentBoxLid"),
                      .Opened = BoxLidOpenRot,
                      .Rate = BoxLidRate},
      EquipmentGlass(Shelf.Child("EquipmentGlass")),
      GlassPuzzle(EquipmentGlass.Child("GlassPuzzle")),
      GlassHintBook(Shelf.Child("EquipmentShelf1/GlassHintBook")),
      EquipmentGlassEffect(Part("GlassEffect")),
      EquipmentSafeDoor{
          .Part = Shelf.Child("EquipmentSafe/EquipmentSafeDoor"), .Opened = SafeDoorOpenRot, .Rate = SafeDoorRate},
      EquipmentSafeDoorLock(Parts<DialCount>("Shelf/EquipmentSafe/EquipmentSafeDoor/",
                                             [](Object& dial) { return Roller(dial, {0, 0, -1}, DialRate); })),
      EquipmentBalance(Shelf.Child("EquipmentBalance")),
      Balance(EquipmentBalance.Child("Balance")),
      Balances{&Balance.Child("0"), &Balance.Child("1")},
      BalanceWeight(Parts<WeightCount>("Shelf/EquipmentBalance/")),
      BalanceEffectPos(
          Parts<WeightCount>("Shelf/EquipmentBalance/", [](Object& weight) { return &weight.Child("Pos"); })),
      BalanceWeightEffect(Parts<WeightCount>("Shelf/EquipmentBalance/Effect")),
      BoxLid{.Part = Shelf.Child("EquipmentPuzzleBox/Lid"), .Target = BoxLidOpenPos, .Speed = BoxLidSpeed},
      BoxTop{.Part = Shelf.Child("EquipmentPuzzleBox/BoxTop"), .Opened = BoxTopOpenRot, .Rate = BoxTopRate},
      BoxTopLid{.Part = BoxTop.Part.Child("Lid"), .Target = BoxTopLidOpenPos, .Speed = BoxLidSpeed},
      BoxButton(Parts<ButtonCount>("Shelf/EquipmentPuzzleBox/BoxTop/",
                                   [](Object& button) { return Roller(button, {-1, 0, 0}, ButtonRate); })),
      EquipmentSphere1{
          .Part = Part("EquipmentGlobe/EquipmentSphere/EquipmentSphere1"), .Opened = GlobeOpenRot, .Rate = GlobeRate},
      SafeView(*this, {.Pose = SafePose, .Entry = &EquipmentSafeDoor.Part, .Inner = PartsOf(EquipmentSafeDoorLock)}),
      MicroscopeView(*this, {.Pose = MicroscopePose, .Entry = &Shelf.Child("LabMicroscope")}),
      BalanceView(*this, {.Pose = BalancePose,
                          .Entry = &EquipmentBalance,
                          .Inner = Joined({Balances.begin(), Balances.end()}, BalanceWeight)}),
      BoxView(*this, {.Pose = BoxPose, .Entry = &BoxTop.Part, .Inner = PartsOf(BoxButton)}) {
    for (int weight = 0; weight < WeightCount; ++weight) {
        BalanceWeightOriginPos[weight] = BalanceWeight[weight]->LocalPosition();
        BalanceWeightOriginScale[weight] = BalanceWeight[weight]->LocalScale();
    }
}

void PuzzleScience1::Restore() {
    for (Slider& drawer : EquipmentShelf) drawer.Set(false);
    EquipmentBoxLid.Set(false);

    // The glass stays where the last visit left it, on the book or on the bench, but is always shown: a visit that
    // ended while it was between the two would otherwise lose it, and half the safe's code with it.
    EquipmentGlassMove.Stop();
    GlassClick = false;
    EquipmentGlass.SetActive(true);
    EquipmentGlassEffect.SetActive(false);
    GlassPuzzle.SetActive(false);

    // The door shut before the dials are set, so that they turn with it as it opens.
    const bool safeSolved = GetHiddenItem[SafeSlot];
    EquipmentSafeDoor.Set(false);
    for (int dial = 0; dial < DialCount; ++dial) EquipmentSafeDoorLock[dial].Set(safeSolved ? SafeCode[dial] : 0);
    EquipmentSafeDoor.Set(safeSolved);
    SafeView.SetCleared(safeSolved);

    EquipmentSphere1.Set(GetHiddenItem[GlobeSlot]);

    for (int weight = 0; weight < WeightCount; ++weight) {
        PutOnTable(weight);
        BalanceWeight[weight]->SetActive(true);
        BalanceWeightEffect[weight]->SetActive(false);
        BalancesMoved[weight] = false;
        BalancesMovedTime[weight] = 0;
        BalanceWeightPos[weight] = Place::Table;
    }
    BalancesInOBJ.fill(NoWeight);
    LeftWeight = RightWeight = 0;
    WeightOn = false;
    Balance.SetRotation(LevelRot);
    for (Object* pan : Balances) pan->SetRotation(LevelRot);

    EquipmentPuzzleBoxMotionTime = 0;
    const bool boxSolved = GetHiddenItem[BoxSlot];
    EquipmentPuzzleBoxMotion = boxSolved;
    BoxLid.Set(boxSolved);
    BoxTopLid.Set(boxSolved);
    BoxTop.Set(boxSolved);
    BoxView.SetCleared(boxSolved);
    // The rollers are held to their rotations in the world in every step, so they are set after the top that carries
    // them. They read 0 even on a box that is open.
    for (DigitRoller& button : BoxButton) button.Set(0);
}

void PuzzleScience1::OnTap(Object& hit) {
    for (int drawer = 0; drawer < 2; ++drawer) {
        if (&hit == &EquipmentShelf[drawer].Part) TapDrawer(drawer);
    }

    if ((&hit == &GlassHintBook || &hit == &EquipmentGlass) && EquipmentShelf[1].IsOut && !GlassClick) {
        GlassClick = true;
        ShowGlassEffect();
        PlaySound(EquipmentGlassEffect);
        EquipmentGlassMove = MagnifyTheBook();
    }

    if (!SafeView.IsCleared()) {
        for (DigitRoller& dial : EquipmentSafeDoorLock) {
            if (SafeView.Takes(dial.Part) && &hit == &dial.Part) {
                dial.Position = (dial.Position + 1) % dial.Positions;
                if (Shows(EquipmentSafeDoorLock, SafeCode)) StartRoutine(ClearSafePuzzle());
            }
        }
        SafeView.EnterIfHit(hit);
    }

    MicroscopeView.EnterIfHit(hit);

    if (BalanceView.IsOpen()) {
        TapBalance(hit);
    } else {
        BalanceView.EnterIfHit(hit);
    }

    if (!BoxView.IsCleared()) {
        for (DigitRoller& button : BoxButton) {
            if (BoxView.Takes(button.Part) && &hit == &button.Part) {
                button.Position = (button.Position + 1) % button.Positions;
                if (Shows(BoxButton, BoxCode)) StartRoutine(ClearBoxPuzzle());
            }
        }
        BoxView.EnterIfHit(hit);
    }

    if (&hit == &EquipmentSphere1.Part) EquipmentSphere1.IsOpen = true;
    if (&hit == &EquipmentBoxLid.Part) EquipmentBoxLid.IsOpen = !EquipmentBoxLid.IsOpen;
}

void PuzzleScience1::TapDrawer(int drawer) {
    Slider& tapped = EquipmentShelf[drawer];
    tapped.IsOut = !tapped.IsOut;
    // Drawer 0 runs just over the little box's lid, and drawer 1 cannot go in with it open.
    if ((drawer == 0) == tapped.IsOut) EquipmentBoxLid.IsOpen = false;
}

void PuzzleScience1::ShowGlassEffect() {
    EquipmentGlassEffect.SetPosition(EquipmentGlass.Position());
    EquipmentGlassEffect.SetActive(true);
}

Sequence PuzzleScience1::MagnifyTheBook() {
    co_await During(GlassJumpSeconds, [this](float seconds) {
        if (seconds > GlassHideSeconds) EquipmentGlass.SetActive(false);
    });
    PlaySound(EquipmentGlassEffect);
    EquipmentGlassEffect.SetActive(false);
    Reveal(GlassShot);
    EquipmentGlass.SetParent(GlassHintBook, Object::Keep::WorldPose);
    EquipmentGlass.SetLocalPosition(GlassOnBookPos);
    EquipmentGlass.SetRotation(GlassOnBookRot);

    co_await During(GlassDoneSeconds, [this](float seconds) {
        if (seconds > GlassEffectAgainSeconds && !EquipmentGlassEffect.IsActive()) ShowGlassEffect();
        if (seconds > GlassShowSeconds) {
            EquipmentGlass.SetActive(true);
            GlassPuzzle.SetActive(true);
        }
    });
    // The effect is left to fade out by itself.
}

void PuzzleScience1::TapBalance(Object& hit) {
    if (WeightOn) {
        // Only the weight that still hovers can be put down; once it is on its way to a pan it is no longer in hand.
        if (BalanceWeightPos[NowWeight] != Place::Lifted) return;
        if (&hit == Balances[0]) PutOnPan(0);
        if (&hit == Balances[1]) PutOnPan(1);
        return;
    }
    for (int weight = 0; weight < WeightCount; ++weight) {
        // A weight on its way anywhere takes no tap.
        if (&hit != BalanceWeight[weight] || BalancesMoved[weight]) continue;
        if (BalanceWeightPos[weight] == Place::Table) {
            // None is lifted that could not be put down again.
            if (!HasFreeSlot()) return;
            WeightOn = true;
            NowWeight = weight;
            BalanceWeightPos[weight] = Place::Lifted;
            BalancesMoved[weight] = true;
        } else if (BalanceWeightPos[weight] != Place::Lifted) {
            BalanceWeightPos[weight] = Place::Table;
            BalancesMoved[weight] = true;
        }
    }
}

void PuzzleScience1::PutOnPan(int pan) {
    for (int slot = 2 * pan; slot < 2 * pan + 2; ++slot) {
        if (BalancesInOBJ[slot] != NoWeight) continue;
        BalancesInOBJ[slot] = NowWeight;
        BalanceWeightPos[NowWeight] = pan == 0 ? Place::LeftPan : Place::RightPan;
        BalancesMoved[NowWeight] = true;
        BalancesMovedTime[NowWeight] = 0;
        return;
    }
}

bool PuzzleScience1::HasFreeSlot() const {
    return std::ranges::find(BalancesInOBJ, NoWeight) != BalancesInOBJ.end();
}

int PuzzleScience1::SlotOf(int weight) const {
    const auto slot = std::ranges::find(BalancesInOBJ, weight);
    return slot == BalancesInOBJ.end() ? -1 : static_cast<int>(slot - BalancesInOBJ.begin());
}

void PuzzleScience1::AddToPan(int slot, int weight) {
    (slot < 2 ? LeftWeight : RightWeight) += weight;
}

void PuzzleScience1::PutOnTable(int weight) {
    Object& part = *BalanceWeight[weight];
    if (part.Parent() != &EquipmentBalance) part.SetParent(EquipmentBalance);
    part.SetLocalPose({BalanceWeightOriginPos[weight], {}, BalanceWeightOriginScale[weight]});
}

void PuzzleScience1::StepWeight(int weight) {
    Object& part = *BalanceWeight[weight];
    Object& effect = *BalanceWeightEffect[weight];
    const Place place = BalanceWeightPos[weight];
    if (place == Place::Lifted) {
        const Vector3 at = part.LocalPosition();
        SlideTowards(part, {at.x, WeightOnPosY, at.z}, LiftSpeed);
        return;
    }

    float& time = BalancesMovedTime[weight];
    time += FrameTime;
    const int slot = SlotOf(weight);
    // The sparkle shows where the weight leaves, and again where it is about to turn up.
    const bool sparkles = time <= JumpEffectSeconds || (time > JumpMoveSeconds && time <= JumpEffectAgainSeconds);
    if (sparkles) {
        if (effect.IsActive()) return;
        effect.SetPosition(BalanceEffectPos[weight]->Position());
        effect.SetActive(true);
    } else if (time <= JumpHideSeconds) {
        if (!part.IsActive()) return;
        part.SetActive(false);
        if (place == Place::Table && slot >= 0) {
            BalancesInOBJ[slot] = NoWeight;
            AddToPan(slot, -Weight[weight]);
        }
    } else if (time <= JumpMoveSeconds) {
        effect.SetActive(false);
        if (place == Place::Table) {
            PutOnTable(weight);
        } else if (slot >= 0) {
            // It keeps its size in the pan, which is scaled wider than it is high.
            part.SetParent(*Balances[slot / 2], Object::Keep::WorldPose);
            part.SetLocalPosition(WeightInBalancePos[slot]);
            part.SetLocalRotation({});
        }
    } else if (time <= JumpSeconds) {
        if (part.IsActive()) return;
        part.SetActive(true);
        if (place != Place::Table && slot >= 0) AddToPan(slot, Weight[weight]);
    } else {
        effect.SetActive(false);
        time = 0;
        BalancesMoved[weight] = false;
        // Only a weight that lands on a pan was in hand: one that goes back to the table leaves a lifted one lifted.
        if (place != Place::Table) WeightOn = false;
    }
}

void PuzzleScience1::StepBeam() {
    const Quaternion tilt = LeftWeight == RightWeight  ? LevelRot
                            : LeftWeight > RightWeight ? LeftHeavierRot
                                                       : RightHeavierRot;
    SwingTowards(Balance, tilt, BeamRate);
    for (Object* pan : Balances) SwingTowards(*pan, LevelRot, BeamRate);
}

Routine PuzzleScience1::ClearSafePuzzle() {
    SafeView.SetCleared(true);
    co_await Seconds(LeaveSeconds);
    PuzzleOut();
    co_await Seconds(OpenSeconds);
    EquipmentSafeClearMotion = true;
}

Routine PuzzleScience1::ClearBoxPuzzle() {
    BoxView.SetCleared(true);
    co_await Seconds(LeaveSeconds);
    PuzzleOut();
    co_await Seconds(OpenSeconds);
    EquipmentPuzzleBoxMotion = BoxTop.IsOpen = BoxLid.IsOut = BoxTopLid.IsOut = true;
}

void PuzzleScience1::Animate() {
    if (EquipmentSphere1.IsOpen) EquipmentSphere1.Step();
    for (int weight = 0; weight < WeightCount; ++weight) {
        if (BalancesMoved[weight]) StepWeight(weight);
    }
    StepBeam();
    for (Slider& drawer : EquipmentShelf) drawer.Step();
    EquipmentGlassMove.Step();
    if (SafeView.IsOpen()) {
        for (DigitRoller& dial : EquipmentSafeDoorLock) dial.Step();
    }
    if (EquipmentSafeClearMotion) EquipmentSafeDoor.Step();
    for (DigitRoller& button : BoxButton) button.Step();
    if (EquipmentPuzzleBoxMotion) {
        EquipmentPuzzleBoxMotionTime += FrameTime;
        BoxTopLid.Step();
        BoxLid.Step();
        if (EquipmentPuzzleBoxMotionTime > BoxTopAfterSeconds) BoxTop.Step();
    }
    EquipmentBoxLid.Step();
}

}  // namespace Pellmire
