#include "puzzles/travel/Puzzle9TripCar.h"

#include <utility>

#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

constexpr int LanternSlot = 1, CrateSlot = 2, SurfboardSlot = 3;
/// The locker that holds the lantern.
constexpr int LanternDoor = 1;
constexpr int Surfboard = 9;

// The key's places on the driver's door: turned up in front of the lock, and in it. The door's frame is the car's.
constexpr Vector3 KeyShownPos{-0.3532f, 1.1083f, 0.3582f};
constexpr Vector3 KeyInLockPos{-0.097f, 1.1083f, 0.3582f};
constexpr Quaternion KeyShownRot{0.6532815f, -0.6532815f, -0.270598f, 0.270598f};
constexpr Quaternion KeyTurnedRot{0.3308234f, 0.2079752f, 0.6249448f, 0.6758301f};
constexpr float KeySpeed = 0.5f;
/// The camera looks at the driver's door from the front left as the key turns up there.
constexpr CameraPose KeyShot{{4.072376f, 0, -16.36305f}, {-0.2520883f, 0.2188525f, -0.05864137f, -0.9408062f}, -45};

/// The locker's door, hinged at its front edge, opens across the locker as the car is seen from the front; the camera
/// comes round behind it to where what is inside shows.
constexpr CameraPose LockerShot{{5.2f, -4.2f, -9}, {0.18744f, -0.48815f, 0.10822f, 0.84550f}, -70};

/// Each door opened, in the world: the driver's side and the back left door swing one way, the others the other.
constexpr std::array<Quaternion, 8> DoorTargetRotate{{
    {-0.5609855f, -0.4304593f, -0.4304593f, 0.560985f},
    {-0.6272114f, -0.3265056f, -0.3265056f, 0.6272114f},
    {0.09229599f, -0.7010574f, -0.7010574f, -0.09229599f},
    {0.2126312f, -0.6743798f, -0.6743798f, -0.2126312f},
    {0.2126312f, -0.6743798f, -0.6743798f, -0.2126312f},
    {-0.6272114f, -0.3265056f, -0.3265056f, 0.6272114f},
    {-0.6963646f, -0.1227883f, -0.1227875f, 0.6963639f},
    {0.4055799f, -0.5792279f, -0.5792279f, -0.4055798f},
}};
constexpr float DoorRate = 6;
/// The doors that the crate wants open; all the others shut.
constexpr std::array<bool, 8> CrateDoors{false, false, true, true, true, false, false, true};

constexpr Quaternion CrateLidOpened{-0.4284798f, 0.339037f, 0.1774817f, 0.8185105f};
constexpr float CrateLidRate = 3;
/// A locked door shakes about its hinge, the padlock about the hasp's pin.
constexpr float DoorRattleDegrees = 2.5f, LockRattleDegrees = 16;
/// The sprung padlock swings wide and slowly on the hasp, and comes to rest hanging as built.
constexpr float OpenSwingDegrees = 55, OpenSwingSeconds = 2.4f, OpenSwingsPerSecond = 1;

/// The rack seen from straight above, its front at the top.
constexpr CameraPose RackPose{{3, 0, 3}, {-0.2705979f, 0.6532816f, -0.6532816f, -0.2705979f}, -204};
/// The board behind the crate, its plan filling the screen's width.
constexpr CameraPose PlanPose{{-37.794f, -2.2f, -3.853f}, {0, 0.3826835f, 0, 0.9238796f}, -62};
/// One cell of the rack, in the rack's frame; pieces run along x by columns and along y by rows.
constexpr float CellSize = 0.315f;
constexpr float CarrierSpeed = 1;
/// How far along its piece a finger must be drawn to move it, as a share of the distance between the piece's handles.
constexpr float DragShare = 0.25f;
/// Past this the surfboard is on its way off the back, and past the second it is off.
constexpr float SurfboardLeavingY = 1.2f, SurfboardOffY = 1.5f;
/// Where it heads for: one row beyond the last.
constexpr float SurfboardTargetY = 1.575f;

using Carriers = std::array<Object*, CarPark::Pieces>;

/// The handle of that name on each piece.
Carriers ChildOfEach(const Carriers& carriers, const std::string& name) {
    Carriers children{};
    for (std::size_t carrier = 0; carrier < carriers.size(); ++carrier) {
        children[carrier] = &carriers[carrier]->Child(name);
    }
    return children;
}

}  // namespace

Puzzle9TripCar::Puzzle9TripCar(Object& room, int stage)
    : StageController(room, stage),
      KeyChain{.Jump = {.Part = Part("Trip_Car/Door0/Trip_CarKey"),
                        .Effect = Part("Trip_Car/Door0/Effect"),
                        .Target = KeyShownPos},
               .AtLock = KeyShownRot,
               .Home = KeyInLockPos,
               .Speed = KeySpeed,
               .Turned = KeyTurnedRot,
               .Shot = KeyShot},
      DoorUnlocked(Part("Trip_Car/Door0/Unlocked")),
      Door(Parts<8>("Trip_Car/Door", [](Object& door) { return Hinge{.Part = door, .Rate = DoorRate}; })),
      DoorRattle(
          Parts<8>("Trip_Car/Door",
                   [](Object& door) { return Rattle{.Part = door, .Axis = {0, 0, 1}, .Degrees = DoorRattleDegrees}; })),
      Locked(Part("Trip_Car/Locked")),
      Trip_Crate(Part("Trip_Car/Trip_Crate")),
      Trip_CrateLid{.Part = Trip_Crate.Child("Trip_CrateLid"), .Opened = CrateLidOpened, .Rate = CrateLidRate},
      Lock(Trip_CrateLid.Part.Child("Lock")),
      Open(Trip_CrateLid.Part.Child("Open")),
      Sparkle(Trip_CrateLid.Part.Child("Sparkle")),
      LockRattle{.Part = Lock, .Axis = {0, 0, 1}, .Degrees = LockRattleDegrees},
      OpenSwing{.Part = Open,
                .Axis = {0, 0, 1},
                .Degrees = OpenSwingDegrees,
                .Seconds = OpenSwingSeconds,
                .ShakesPerSecond = OpenSwingsPerSecond},
      Trip_CarPuzzle(Part("Trip_Car/Trip_CarPuzzle")),
      Carrier(FindCarriers()),
      CarrierUp(ChildOfEach(Carrier, "+")),
      CarrierDown(ChildOfEach(Carrier, "-")),
      Grid(CarPark::Start()),
      Rack(*this, {.Pose = RackPose, .Entry = &Trip_CarPuzzle, .Inner = Handles()}),
      Plan(*this, {.Pose = PlanPose, .Entry = &Trip_Crate.Child("PlanBoard")}) {
    for (int carrier = 0; carrier < CarPark::Pieces; ++carrier) {
        CarrierOriginPos[carrier] = Carrier[carrier]->LocalPosition();
    }
    for (int door = 0; door < 8; ++door) Door[door].Opened = DoorTargetRotate[door];
}

std::array<Object*, CarPark::Pieces> Puzzle9TripCar::FindCarriers() const {
    auto carriers = Parts<CarPark::Pieces - 1>("Trip_Car/Trip_CarPuzzle/");
    // The tenth piece is object 3 itself.
    return {carriers[0], carriers[1], carriers[2], carriers[3], carriers[4],
            carriers[5], carriers[6], carriers[7], carriers[8], HiddenItem[SurfboardSlot]};
}

std::vector<Object*> Puzzle9TripCar::Handles() const {
    std::vector<Object*> handles(CarrierUp.begin(), CarrierUp.end());
    handles.insert(handles.end(), CarrierDown.begin(), CarrierDown.end());
    return handles;
}

void Puzzle9TripCar::Restore() {
    // The doors before the key that hangs on the first of them.
    for (Rattle& rattle : DoorRattle) rattle.Stop();
    for (Hinge& door : Door) door.Set(false);
    LockRattle.Stop();
    OpenSwing.Stop();

    LockerShown = false;
    CanOpenDoor = GetHiddenItem[LanternSlot] || GetHiddenItem[CrateSlot] || GetHiddenItem[4];
    if (CanOpenDoor) {
        KeyChain.SetTurned();
    } else {
        KeyChain.Reset();
    }
    SetTouchable(KeyChain.Jump.Part, !CanOpenDoor);
    DoorUnlocked.SetActive(CanOpenDoor);

    Trip_CrateClear = GetHiddenItem[CrateSlot];
    Trip_CrateLid.Set(Trip_CrateClear);
    Lock.SetActive(!Trip_CrateClear);
    Open.SetActive(Trip_CrateClear);
    Sparkle.SetActive(false);

    FindCarrierOn = CarrierMoved = false;
    Rack.SetCleared(GetHiddenItem[SurfboardSlot]);
    SetTouchable(*HiddenItem[SurfboardSlot], false);
    ResetPositionOnCarrier();
}

void Puzzle9TripCar::ResetPositionOnCarrier() {
    Grid = CarPark::Start();
    for (int carrier = 0; carrier < CarPark::Pieces; ++carrier) {
        // A found surfboard stays where the find put it.
        if (carrier == Surfboard && GetHiddenItem[SurfboardSlot]) {
            CarrierTargetPos[carrier] = Carrier[carrier]->LocalPosition();
            continue;
        }
        Carrier[carrier]->SetLocalPosition(CarrierOriginPos[carrier]);
        CarrierTargetPos[carrier] = CarrierOriginPos[carrier];
    }
}

void Puzzle9TripCar::OnTap(Object& hit) {
    if (&hit == &KeyChain.Jump.Part && KeyChain.IsWaiting()) {
        KeyChain.Start();
        SetTouchable(hit, false);
    }
    if (CanOpenDoor) {
        TapDoors(hit);
    } else {
        RattleIfHit(hit);
    }
    const bool onCrate = &hit == &Trip_CrateLid.Part || &hit == &Trip_Crate;
    if (!Trip_CrateClear && onCrate) {
        LockRattle.Start();
        PlaySound(Locked);
    } else if (Trip_CrateClear && !Trip_CrateOpen && &hit == &Trip_CrateLid.Part) {
        Trip_CrateOpen = true;
        PlaySound(hit);
    }
    TapCarPark(hit);
    Plan.EnterIfHit(hit);
}

void Puzzle9TripCar::RattleIfHit(const Object& hit) {
    for (Rattle& rattle : DoorRattle) {
        if (&hit != &rattle.Part) continue;
        rattle.Start();
        PlaySound(Locked);
    }
}

void Puzzle9TripCar::TapDoors(const Object& hit) {
    for (Hinge& door : Door) door.ToggleIfHit(hit);
    const Hinge& locker = Door[LanternDoor];
    if (&hit == &locker.Part && locker.IsOpen && !IsFound(LanternSlot) && !std::exchange(LockerShown, true)) {
        Reveal(LockerShot);
    }
    if (Trip_CrateClear) return;
    for (std::size_t door = 0; door < Door.size(); ++door) {
        if (Door[door].IsOpen != CrateDoors[door]) return;
    }
    Trip_CrateClear = true;
    Lock.SetActive(false);
    Open.SetActive(true);
    Sparkle.SetActive(true);
    OpenSwing.Start();
    PlaySound(Trip_Crate);
}

void Puzzle9TripCar::TapCarPark(const Object& hit) {
    if (!Rack.IsOpen()) {
        Rack.EnterIfHit(hit);
        return;
    }
    if (CarrierMoved || DragMoved) return;
    for (int carrier = 0; carrier < CarPark::Pieces; ++carrier) {
        if (&hit == CarrierUp[carrier]) MoveCarrier(carrier, true);
        if (&hit == CarrierDown[carrier]) MoveCarrier(carrier, false);
    }
}

void Puzzle9TripCar::EveryStep() {
    const Input& input = GetScene().GetInput();
    if (!Rack.IsOpen() || input.TouchCount != 1) return;
    const Touch& touch = input.Touches[0];
    const Camera& camera = *InputManager::instance->MainCamera;
    if (touch.Phase == TouchPhase::Began) {
        DragMoved = false;
        DragCarrier = -1;
        DragFrom = touch.Position;
        const std::optional<RaycastHit> hit = Raycast(GetScene(), camera.ScreenPointToRay(touch.Position));
        for (int carrier = 0; hit && carrier < CarPark::Pieces; ++carrier) {
            if (hit->Target == CarrierUp[carrier] || hit->Target == CarrierDown[carrier]) DragCarrier = carrier;
        }
    } else if (touch.Phase == TouchPhase::Ended && DragCarrier >= 0) {
        FollowDrag();
        DragCarrier = -1;
    }
}

void Puzzle9TripCar::FollowDrag() {
    const Touch& touch = GetScene().GetInput().Touches[0];
    const Camera& camera = *InputManager::instance->MainCamera;
    // The piece's own line on the screen, from its "-" end to its "+" end.
    const Vector2 along = Vector2(camera.WorldToScreenPoint(CarrierUp[DragCarrier]->Position())) -
                          Vector2(camera.WorldToScreenPoint(CarrierDown[DragCarrier]->Position()));
    const float length = glm::length(along);
    if (length <= 0) return;
    const float drawn = glm::dot(touch.Position - DragFrom, along / length);
    if (std::abs(drawn) < DragShare * length) return;
    DragMoved = true;
    if (!CarrierMoved) MoveCarrier(DragCarrier, drawn > 0);
}

void Puzzle9TripCar::MoveCarrier(int carrier, bool up) {
    // A refused move also holds the handles until the next step.
    CarrierMoved = true;
    const CarPark::Piece before = Grid.Layout[carrier];
    if (!Grid.Move(carrier, up)) return;
    const CarPark::Piece& after = Grid.Layout[carrier];
    Vector3& target = CarrierTargetPos[carrier];
    target.x += static_cast<float>(after.Column - before.Column) * CellSize;
    target.y += static_cast<float>(after.Row - before.Row) * CellSize;
    PlaySound(*Carrier[carrier]);
}

void Puzzle9TripCar::PuzzleOut() {
    // An unsolved rack is put back as it was, at once, even in the middle of a slide.
    if (Rack.Leave() && !Rack.IsCleared()) ResetPositionOnCarrier();
    Plan.Leave();
}

void Puzzle9TripCar::Animate() {
    if (KeyChain.Step()) {
        CanOpenDoor = true;
        DoorUnlocked.SetActive(true);
    }
    if (CanOpenDoor) {
        for (Hinge& door : Door) door.Step();
    } else {
        for (Rattle& rattle : DoorRattle) rattle.Step();
    }
    LockRattle.Step();
    OpenSwing.Step();
    if (Trip_CrateOpen) Trip_CrateLid.Step();
    MoveCarriers();
}

void Puzzle9TripCar::MoveCarriers() {
    if (Rack.IsCleared()) return;
    Object& surfboard = *Carrier[Surfboard];
    if (!FindCarrierOn) {
        bool arrived = true;
        for (int carrier = 0; carrier < CarPark::Pieces; ++carrier) {
            arrived = SlideTowards(*Carrier[carrier], CarrierTargetPos[carrier], CarrierSpeed) && arrived;
        }
        if (!arrived) return;
        CarrierMoved = false;
        FindCarrierOn = surfboard.LocalPosition().y > SurfboardLeavingY;
        return;
    }
    Vector3 off = surfboard.LocalPosition();
    off.y = SurfboardTargetY;
    SlideTowards(surfboard, off, CarrierSpeed);
    if (surfboard.LocalPosition().y <= SurfboardOffY) return;
    SetTouchable(surfboard, true);
    Rack.SetCleared(true);
    PlaySound(Trip_CarPuzzle);
    PuzzleOut();
}

}  // namespace Pellmire
