#include "puzzles/science/PuzzleScience3.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/math/Math.h"
#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

constexpr int ScopeItemSlot = 2;
/// The telescope's picture that is the comet, in ViewItem and ScopeSettings; then the moon and the star.
constexpr int ItemPicture = 0;

constexpr int TurnSteps = 8, TiltSteps = 5, FocusSteps = 8;
constexpr float ScopeDegreesPerSecond = 100;
/// The tilt of each step about the tube's own x, from lowest to highest; step 2 is level.
constexpr std::array<float, TiltSteps> TiltDegreesAt{-70, -35, 0, 35, 70};
constexpr int RestTilt = 2;

struct ScopeSetting {
    int Turn, Tilt, Focus;
    CameraPose Pose;
};
/// Turn, tilt and focus steps that show a picture, and where the camera looks at it from.
constexpr std::array<ScopeSetting, 3> ScopeSettings{{
    {5, 1, 4, {{-15.02f, 0.1f, -9.79f}, {0.4193978f, 0.3710892f, -0.1931769f, 0.8056557f}, -18}},
    {4, 2, 6, {{-13.96627f, 0.1f, -14.60113f}, {0.7068987f, 0.01715109f, -0.01715109f, 0.7068987f}, -20}},
    {7, 0, 1, {{-11.68806f, 0.1f, -6.315823f}, {-0.1053566f, 0.8822752f, -0.2364057f, -0.3931957f}, -15}},
}};

/// Each planet's rotation at position 0; position k is turned k twelfths further about the vertical.
constexpr Quaternion PlanetZero{1.008157e-07f, 0.3826835f, -4.175924e-08f, 0.9238795f};
constexpr int PlanetPositions = 12;
constexpr float PlanetRate = 3;
constexpr std::array<int, PuzzleScience3::PlanetCount> PlanetStart{0, 0, 6, 0, 0, 0};
constexpr std::array<int, PuzzleScience3::PlanetCount> PlanetCode{1, 8, 9, 0, 6, 10};
/// Planet 2 stands still while its moon goes round it.
constexpr int MoonPlanet = 2;

constexpr Quaternion SunTopOpened{-0.6853774f, 0.2566157f, 0.2838926f, 0.6195249f};
constexpr float SunTopRate = 3;
constexpr float SunShotSeconds = 0.5f, SunOpenSeconds = 1.5f;
/// Straight down on the orrery, its back at the top as on the plan, far enough for the outer planet at 21:9.
constexpr CameraPose OrreryTop{{-20.207f, -4, -2.119f}, {-0.2705981f, 0.6532815f, -0.6532815f, -0.2705981f}, -100};
/// The whole orrery from afar as its sun opens.
constexpr CameraPose SunShot{
    {-15.68427f, 0, -5.109686f}, {-0.1913245f, 0.6505154f, -0.1743051f, -0.7140325f}, -88.84727f};

/// The drawers slide out along the desk's z, in room units a second.
constexpr float DrawerOpenZ = 0.511f, DrawerSpeed = 0.5f;
/// The column of dials slides this far down into the lock as it opens.
constexpr float LockPassDownY = -0.0581f, LockPassSpeed = 0.2f;
/// A dial at its 0, in the world; each digit is a tenth of a turn about its own y further.
constexpr Quaternion DialZero{6.029702e-07f, -0.3826833f, 2.663666e-07f, -0.9238796f};
constexpr int DialPositions = 10;
constexpr float DialRate = 3;
/// The swivel cover on the desk's top, shut and swung aside, in the world.
constexpr Quaternion LidShut{-4.181002e-07f, 0.9238795f, -2.72142e-07f, -0.3826835f};
constexpr Quaternion LidOpened{7.468373e-08f, 0.03403166f, -4.932457e-07f, -0.9994207f};
constexpr float LidRate = 3;

/// Down on the box in its pulled-out drawer, large and in the middle, so that every roller's number can be read.
constexpr CameraPose BoxView{{11.43f, -4.9f, -2.3f}, {-0.2510629f, 0.6972607f, -0.2888149f, -0.6061195f}, -24};
/// The puzzle box's walls folded out, in the world, and each wall's roller at its 0.
constexpr std::array<Quaternion, PuzzleScience3::FaceCount> FaceOpened{{
    {-0.4545195f, 0.5416753f, -0.4545193f, -0.5416753f},
    {2.02449e-07f, 0.7660446f, -0.6427876f, 1.192093e-07f},
    {-0.4545196f, -0.5416751f, 0.4545194f, -0.5416752f},
    {-0.6427877f, 2.682209e-07f, -1.315438e-07f, -0.7660444f},
}};
constexpr std::array<Quaternion, PuzzleScience3::FaceCount> ButtonZero{{
    {1.301394e-06f, -0.7071069f, -1.073342e-06f, -0.7071067f},
    {4.221037e-07f, 4.768372e-07f, -4.498256e-07f, -1},
    {3.989919e-07f, 0.707107f, 6.148844e-07f, -0.7071065f},
    {1.612577e-07f, -1, -8.798395e-07f, -2.980232e-07f},
}};
constexpr int ButtonPositions = 8;
constexpr float BoxRate = 3;

std::string BoxFace(std::size_t face) {
    return "SpaceDesk/0/PuzzleBox/" + std::to_string(face);
}

/// What `make` makes of 0, 1, 2 and 3.
template <class Make>
auto Four(const Make& make) {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return std::array{make(Index)...};
    }(std::make_index_sequence<4>());
}

}  // namespace

PuzzleScience3::PuzzleScience3(Object& room, int stage)
    : StageController(room, stage),
      SpaceDeskPocket(Parts<DrawerCount>(
          "SpaceDesk/",
          [](Object& drawer) { return Slider::Along(drawer, 2, drawer.LocalPosition().z, DrawerOpenZ, DrawerSpeed); })),
      DeskLock(Part("SpaceDesk/3/DeskLock")),
      LockPass(Slider::Along(Part("SpaceDesk/3/DeskLock/LockPass"), 1,
                             Part("SpaceDesk/3/DeskLock/LockPass").LocalPosition().y, LockPassDownY, LockPassSpeed)),
      DeskLockButton(Parts<DialCount>(
          "SpaceDesk/3/DeskLock/LockPass/",
          [](Object& dial) {
              return DigitRoller{
                  .Part = dial, .Zero = DialZero, .Axis = {0, 1, 0}, .Positions = DialPositions, .Rate = DialRate};
          })),
      DeskLockEffect(Part("SpaceDesk/3/DeskLock/Effect")),
      LockLid{.Part = Part("SpaceDesk/Lid"), .Shut = LidShut, .Opened = LidOpened, .Rate = LidRate},
      BoxPocket(Four([&](std::size_t face) {
          return Hinge{.Part = Part(BoxFace(face)), .Opened = FaceOpened[face], .Rate = BoxRate};
      })),
      BoxPocketButton(Four([&](std::size_t face) {
          return DigitRoller{.Part = Part(BoxFace(face) + "/Button"),
                             .Zero = ButtonZero[face],
                             .Axis = {1, 0, 0},
                             .Positions = ButtonPositions,
                             .Rate = BoxRate};
      })),
      BoxItem(*HiddenItem[4]),
      SpaceScope(Part("SpaceScope")),
      ScopeRotate{.Part = Part("SpaceScope/ScopeRotate"),
                  .Axis = {0, 1, 0},
                  .Positions = TurnSteps,
                  .DegreesPerSecond = ScopeDegreesPerSecond},
      Rotater(Part("SpaceScope/ScopeRotate/Rotater")),
      Anchor(Part("SpaceScope/ScopeRotate/Rotater/Anchor")),
      Stick(Part("SpaceScope/ScopeRotate/Rotater/Anchor/Stick")),
      Body(Part("SpaceScope/ScopeRotate/Rotater/Anchor/Body")),
      ViewPart(Part("SpaceScope/ScopeRotate/Rotater/Anchor/Body/Viewer/View")),
      lensBody(Part("SpaceScope/ScopeRotate/Rotater/Anchor/Body/lensBody")),
      lens{.Part = Part("SpaceScope/ScopeRotate/Rotater/Anchor/Body/lensBody/lens"),
           .Zero = Part("SpaceScope/ScopeRotate/Rotater/Anchor/Body/lensBody/lens").LocalRotation(),
           .Axis = {0, 0, 1},
           .Positions = FocusSteps,
           .DegreesPerSecond = ScopeDegreesPerSecond,
           .InParent = true},
      ViewItem(std::array{HiddenItem[ScopeItemSlot], &ViewPart.Child("Moon"), &ViewPart.Child("Star")}),
      Tilt{.Part = Anchor, .Axis = {1, 0, 0}, .DegreesPerSecond = ScopeDegreesPerSecond},
      SpaceSolar(Part("SpaceSolar")),
      Planet(Parts<PlanetCount>("SpaceSolar/",
                                [](Object& planet) {
                                    Object& turning = planet.Name() == "2" ? planet.Child("Moon") : planet;
                                    return DigitRoller{.Part = turning,
                                                       .Zero = PlanetZero,
                                                       .Axis = {0, 1, 0},
                                                       .Positions = PlanetPositions,
                                                       .Rate = PlanetRate};
                                })),
      SunTop{.Part = Part("SpaceSolar/Sun/Top"), .Shut = PlanetZero, .Opened = SunTopOpened, .Rate = SunTopRate},
      OrreryView(*this, {.Pose = OrreryTop, .Entry = &SpaceSolar}),
      DeskLockPuzzle(
          *this, {.Pose = {{-0.2060211f, -2.3f, 17.15653f}, {-0.03286873f, 0.9581051f, -0.2567236f, -0.1226677f}, -10},
                  .Entry = &DeskLock,
                  .Inner = PartsOf(DeskLockButton)}),
      BoxPuzzle(*this, {.Pose = BoxView}),
      ScopeView(*this, {.Pose = ScopeSettings[0].Pose}) {}

void PuzzleScience3::Restore() {
    // Every visit starts with every puzzle of the room unsolved, whatever was found.
    RestoreDesk();
    RestoreScope();
}

void PuzzleScience3::RestoreScope() {
    ScopeRotate.Set(0);
    RotateX = RestTilt;
    RotateXRotUp = true;
    Tilt.Set(TiltDegreesAt[RestTilt]);
    lens.Set(0);
    ViewItem.Show(-1);
    SetTouchable(ViewPart, true);
    ItemGet = false;
    ScopeOnType = 0;

    for (int planet = 0; planet < PlanetCount; ++planet) Planet[planet].Set(PlanetStart[planet]);
    SunPuzzleClear = SunPuzzleClearCameraMove = false;
    SunPuzzleClearTime = 0;
    SunTop.Set(false);
}

void PuzzleScience3::OnTap(Object& hit) {
    TapDesk(hit);
    TapScope(hit);
    TapOrrery(hit);
}

void PuzzleScience3::TapScope(const Object& hit) {
    if (ItemGet) return;
    if (ScopeView.IsOpen()) {
        // Inside a view the telescope's controls rest; only the comet can be taken.
        if (&hit == HiddenItem[ScopeItemSlot]) {
            Collect(ScopeItemSlot);
            ItemGet = true;
        }
        return;
    }
    if (&hit == &SpaceScope) {
        ScopeRotate.Position = (ScopeRotate.Position + 1) % TurnSteps;
    } else if (&hit == &Rotater || &hit == &Stick || &hit == &Body) {
        // The tilt rocks up to its highest step and back down to its lowest.
        if (RotateXRotUp) {
            if (RotateX == TiltSteps - 1) RotateXRotUp = false;
        } else if (RotateX == 0) {
            RotateXRotUp = true;
        }
        RotateX += RotateXRotUp ? 1 : -1;
    } else if (&hit == &lensBody || &hit == &lens.Part) {
        lens.Position = (lens.Position + 1) % FocusSteps;
    } else {
        return;
    }
    CheckScopeView();
}

void PuzzleScience3::CheckScopeView() {
    const auto setting = std::ranges::find_if(ScopeSettings, [&](const ScopeSetting& candidate) {
        return candidate.Turn == ScopeRotate.Position && candidate.Tilt == RotateX && candidate.Focus == lens.Position;
    });
    if (setting == ScopeSettings.end()) {
        ViewItem.Show(-1);
        return;
    }
    ScopeOnType = static_cast<int>(setting - ScopeSettings.begin());
    ScopeView.Pose = setting->Pose;
    const bool entered = ScopeView.Enter();
    // A comet that was taken on an earlier visit is not shown again.
    const bool shown = entered && (ScopeOnType != ItemPicture || !IsFound(ScopeItemSlot));
    ViewItem.Show(shown ? ScopeOnType : -1);
    if (entered && ScopeOnType == ItemPicture) SetTouchable(ViewPart, false);
}

void PuzzleScience3::TapOrrery(const Object& hit) {
    if (SunPuzzleClear) return;
    OrreryView.EnterIfHit(hit);
    for (int planet = 0; planet < PlanetCount; ++planet) {
        // The third planet takes the tap and its moon turns.
        Object& tapped = planet == MoonPlanet ? *Planet[planet].Part.Parent() : Planet[planet].Part;
        if (&hit != &tapped) continue;
        Planet[planet].Position = (Planet[planet].Position + 1) % PlanetPositions;
        SunPuzzleClear = std::ranges::equal(Planet, PlanetCode, {}, &DigitRoller::Position);
        if (SunPuzzleClear) OrreryView.SetCleared(true);
    }
}

void PuzzleScience3::PuzzleOut() {
    if (!ScopeView.IsOpen()) {
        StageController::PuzzleOut();
    } else if (ScopeView.Leave()) {
        // The moon and the star stand before the view's camera, out in the room: left there, they would hang in the
        // air. A comet left untaken stays, for the room to take.
        if (ScopeOnType != ItemPicture) ViewItem.Show(-1);
        SetTouchable(ViewPart, false);
    }
}

void PuzzleScience3::Animate() {
    AnimateDesk();
    AnimateScope();
    AnimateOrrery();
}

void PuzzleScience3::AnimateScope() {
    // Each part is driven to its step's angle, so quick taps never leave it between steps.
    ScopeRotate.Step();
    lens.Step();
    Tilt.Target = TiltDegreesAt[RotateX];
    Tilt.Step();
}

void PuzzleScience3::AnimateOrrery() {
    for (DigitRoller& planet : Planet) planet.Step();
    if (!SunPuzzleClear) return;
    SunPuzzleClearTime += FrameTime;
    if (SunPuzzleClearTime > SunShotSeconds) {
        // Solved from above, the player is taken out first, once the flight in is over; the shot waits for the flight
        // back.
        if (OrreryView.IsOpen()) PuzzleOut();
        if (!std::exchange(SunPuzzleClearCameraMove, true)) Reveal(SunShot);
    }
    if (SunPuzzleClearTime > SunOpenSeconds) {
        SunTop.IsOpen = true;
        SunTop.Step();
    }
}

}  // namespace Pellmire
