#include "puzzles/travel/Puzzle7BackPack.h"

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

constexpr int LidSlot = 0, FrontSlot = 1, CupSlot = 3, CompassSlot = 4;
/// The side pockets, whose things come up when they open.
constexpr int TorchPocket = 2, NotebookPocket = 3;

/// Each flap opened, in the world: the top lid and the front pocket's flap tip back, the side flaps stand up.
constexpr std::array<Quaternion, 4> PocketTargetRot{
    Quaternion{-0.3616679f, 0.3019491f, -0.8731439f, -0.1250714f},
    Quaternion{-0.3825417f, -0.02514142f, -0.9235374f, 0.01041392f},
    Quaternion{-0.9233341f, 0.01314819f, -0.3824576f, -0.03174254f},
    Quaternion{0.3826153f, 0.01743963f, -0.9237149f, 0.007223666f},
};
constexpr float PocketRate = 5;
/// How high the torch and the notebook come up, in the backpack; slowly out, and quicker back.
constexpr float PocketObjectOutZ = 0.2162f;
constexpr float PocketObjectOutSpeed = 0.1f, PocketObjectBackSpeed = 0.3f;

/// Where the kettle pours, in the room, and how it is tilted then, in the world.
constexpr Vector3 PotTargetPos{0.435f, -0.02f, 0.236f};
constexpr Quaternion PotTargetRot{0.1415949f, -0.3981922f, -0.3036506f, 0.8539264f};
constexpr float PotSpeed = 0.5f, PotTiltRate = 2, PotBackRate = 10;
constexpr float PotSoundSeconds = 1;
/// The water rises to three times its height, at one time its height a second.
constexpr float WaterFullZ = 3, WaterRise = 1;

/// The compass's face swung aside, in the world.
constexpr Quaternion CompassMagnetTargetRot{0.4419936f, -0.5519438f, -0.5519437f, -0.4419933f};
constexpr float CompassDoorRate = 3;
/// Straight down on the compass, turned 225 degrees about the vertical.
constexpr CameraPose CompassPose{{9.9f, 0, 9.9f}, {0.2705981f, -0.6532815f, 0.6532815f, 0.2705981f}, -30};
/// The needle turns back round at this rate, and ticks once a second.
constexpr float MagnetDegreesPerSecond = -100;
constexpr float MagnetTickSeconds = 1;
/// A needle held this long is checked; it must stand strictly inside the tent's sector, the red mark on the rim.
constexpr float HoldSeconds = 0.3f;
/// Where the tent is, and where a solved needle is left.
constexpr float SolvedDegrees = 120;
/// On a slow phone the game still draws at least every eighth step, so the needle jumps at most 13.3 degrees from one
/// picture to the next. The sector is wider than that jump, so that in every turn the needle is shown inside it at
/// least once, and a finger put down then stops it there, whatever the frame rate.
constexpr float SlowestFrameSteps = 8;
constexpr float TentHalfWidth = 7.5f;
static_assert(2 * TentHalfWidth > -MagnetDegreesPerSecond * SlowestFrameSteps * FrameTime);
constexpr float TentFrom = SolvedDegrees - TentHalfWidth, TentTo = SolvedDegrees + TentHalfWidth;
constexpr float OpenedSeconds = 1.5f;
/// The view's flag outlasts the exit by this much.
constexpr float OutcheckSeconds = 0.001f;

/// The torch or the notebook, which comes up straight out of its pocket.
Slider ComesUp(Object& thing) {
    return Slider::Along(thing, 2, thing.LocalPosition().z, PocketObjectOutZ, PocketObjectOutSpeed);
}

}  // namespace

Puzzle7BackPack::Puzzle7BackPack(Object& room, int stage)
    : StageController(room, stage),
      Pocket(Parts<4>("Trip_BackPack/Pocket",
                      [](Object& flap) { return Hinge{.Part = flap, .Rate = PocketRate, .Linear = true}; })),
      PocketObject{HiddenItem[LidSlot], HiddenItem[FrontSlot], &Part("Trip_BackPack/Trio_Flashlight"),
                   &Part("Trip_BackPack/Trip_NotePad")},
      PocketObjectSlide{ComesUp(*PocketObject[TorchPocket]), ComesUp(*PocketObject[NotebookPocket])},
      CupWater(Part("Trip_Cup/Trip_Water")),
      CupWaterOriginScail(CupWater.LocalScale()),
      CupWaterTargetScail(CupWaterOriginScail.x, CupWaterOriginScail.y, WaterFullZ),
      CupLeaf(*HiddenItem[CupSlot]),
      Pot(Part("Trip_Pot")),
      PotOriginPos(Pot.LocalPosition()),
      PotOriginRot(Pot.Rotation()),
      Compass(Part("Trip_Compass")),
      CompassDoor{.Part = Part("Trip_Compass/Trip_CompassDoor"),
                  .Opened = CompassMagnetTargetRot,
                  .Rate = CompassDoorRate,
                  .Linear = true},
      CompassMagnet(Part("Trip_Compass/Trip_CompassDoor/Trip_Magnet")),
      CompassLeaf(*HiddenItem[CompassSlot]),
      // The case is both what is tapped to go in and what the finger holds inside, so the view leaves its collider be.
      CompassView(*this, {.Pose = CompassPose}) {
    for (std::size_t pocket = 0; pocket < Pocket.size(); ++pocket) Pocket[pocket].Opened = PocketTargetRot[pocket];
}

void Puzzle7BackPack::Restore() {
    CompassMagnetDleay = 0;

    // The torch and the notebook slide back by themselves.
    for (Hinge& flap : Pocket) flap.Set(false);
    SetTouchable(PocketObject, false);

    PotClick = WaterUp = false;
    CanPotClick = !GetHiddenItem[CupSlot];
    CupWater.SetLocalScale(GetHiddenItem[CupSlot] ? CupWaterTargetScail : CupWaterOriginScail);
    SetTouchable(CupLeaf, GetHiddenItem[CupSlot]);

    CompassZoom = CompassStop = CheckCompass = false;
    CompassStopWaitingTime = 0;
    CompassOpen = GetHiddenItem[CompassSlot];
    CompassDoor.Set(CompassOpen);
    MagnetDegrees = CompassOpen ? SolvedDegrees : 0;
    ShowNeedle();
    SetTouchable(Compass, !CompassOpen);
    SetTouchable(CompassLeaf, CompassOpen);
}

void Puzzle7BackPack::OnTap(Object& hit) {
    for (std::size_t pocket = 0; pocket < Pocket.size(); ++pocket) {
        Hinge& flap = Pocket[pocket];
        if (&hit != &flap.Part) continue;
        flap.ToggleIfHit(hit);
        SetTouchable(*PocketObject[pocket], flap.IsOpen);
    }

    if (&hit == &Pot && CanPotClick) {
        CanPotClick = false;
        PotClick = true;
        StartRoutine(PotSound());
    }

    if (&hit != &Compass) return;
    if (CompassZoom) {
        // The finger comes up off the case, and lets the needle go.
        CompassStop = CheckCompass = false;
        CompassStopWaitingTime = 0;
        return;
    }
    // The top lid drops shut as the player turns to the compass; what it holds keeps its collider as it was.
    Pocket[LidSlot].IsOpen = false;
    CompassZoom = CompassView.Enter();
}

void Puzzle7BackPack::OnPress(Object& hit) {
    if (&hit != &Compass || !CompassZoom) return;
    CompassStop = true;
    PlaySound(Compass);
}

void Puzzle7BackPack::PuzzleOut() {
    if (CompassView.Leave()) StartRoutine(PuzzleOutcheck());
}

void Puzzle7BackPack::Animate() {
    for (Hinge& flap : Pocket) flap.Step();
    for (std::size_t slide = 0; slide < PocketObjectSlide.size(); ++slide) {
        Slider& thing = PocketObjectSlide[slide];
        thing.IsOut = Pocket[TorchPocket + slide].IsOpen;
        thing.Speed = thing.IsOut ? PocketObjectOutSpeed : PocketObjectBackSpeed;
        thing.Step();
    }
    AnimatePot();
    AnimateCompass();
}

void Puzzle7BackPack::AnimatePot() {
    if (PotClick) {
        if (SlideTowards(Pot, PotTargetPos, PotSpeed)) {
            WaterUp = true;
            BlendTowards(Pot, PotTargetRot, PotTiltRate);
        }
    } else {
        SlideTowards(Pot, PotOriginPos, PotSpeed);
        BlendTowards(Pot, PotOriginRot, PotBackRate);
    }

    if (!WaterUp) return;
    Vector3 scale = CupWater.LocalScale();
    if (scale.z < WaterFullZ) {
        scale.z += WaterRise * FrameTime;
        CupWater.SetLocalScale(scale);
        return;
    }
    WaterUp = false;
    CupWater.SetLocalScale(CupWaterTargetScail);
    SetTouchable(CupLeaf, true);
    PotClick = false;
}

void Puzzle7BackPack::AnimateCompass() {
    // A solved compass swings its face aside even when the player has already left the view, so that it never stays
    // over what it uncovered.
    if (CompassOpen) {
        CompassDoor.Step();
        return;
    }
    if (!CompassZoom) return;

    if (CompassStop) {
        if (CheckCompass) return;
        CompassStopWaitingTime += FrameTime;
        if (CompassStopWaitingTime > HoldSeconds) {
            CheckCompass = true;
            StartRoutine(CheckCompassAnswer());
        }
        return;
    }

    MagnetDegrees += MagnetDegreesPerSecond * FrameTime;
    if (MagnetDegrees < 0) MagnetDegrees += 360;
    ShowNeedle();
    CompassMagnetDleay += FrameTime;
    if (CompassMagnetDleay > 0) {
        CompassMagnetDleay = -MagnetTickSeconds;
        PlaySound(CompassMagnet);
    }
}

void Puzzle7BackPack::ShowNeedle() {
    CompassMagnet.SetLocalRotation(Quaternion::AngleAxis(MagnetDegrees, {0, 0, 1}));
}

Routine Puzzle7BackPack::PotSound() {
    co_await Seconds(PotSoundSeconds);
    PlaySound(Pot);
}

Routine Puzzle7BackPack::CheckCompassAnswer() {
    if (!(TentFrom < MagnetDegrees && MagnetDegrees < TentTo)) co_return;
    SetTouchable(Compass, false);
    SetTouchable(CompassLeaf, true);
    CompassOpen = CompassDoor.IsOpen = true;
    PlaySound(CompassDoor.Part);
    co_await Seconds(OpenedSeconds);
    PuzzleOut();
}

Routine Puzzle7BackPack::PuzzleOutcheck() {
    co_await Seconds(OutcheckSeconds);
    CompassZoom = false;
}

}  // namespace Pellmire
