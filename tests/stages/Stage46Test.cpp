#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "walkthroughs/Stage46.h"

namespace Pellmire {
namespace {

using namespace Stage46;

constexpr int Stage = 46;
constexpr int RockSlot = 1, CometSlot = 2, ChartSlot = 3, AstronautSlot = 4;
const std::string Head = "SpaceScope/ScopeRotate", Anchor = Head + "/Rotater/Anchor";
const std::string View = Tube + "/Viewer/View", Comet = "CometMarble";
const std::string SunTop = "SpaceSolar/Sun/Top";
constexpr Vector3 ItemPivot{-15.02f, 0.1f, -9.79f}, MoonPivot{-13.96627f, 0.1f, -14.60113f};
constexpr Vector3 SunShotPivot{-15.68427f, 0, -5.109686f};
constexpr Quaternion SunTopOpened{-0.6853774f, 0.2566157f, 0.2838926f, 0.6195249f};
constexpr Quaternion LidOpened{7.468373e-08f, 0.03403166f, -4.932457e-07f, -0.9994207f};
constexpr Quaternion WallOpened{-0.4545196f, -0.5416751f, 0.4545194f, -0.5416752f};

class Stage46Study : public testing::Test {
protected:
    explicit Stage46Study(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }

    bool Shows(const std::string& part) { return player.Part(part).IsActive(); }
    float Local(const std::string& part, int axis) { return player.Part(part).LocalPosition()[axis]; }
    /// How far a part stands turned from its pose in a new room, about the given axis of its own, in degrees from
    /// -180 to 180.
    float TurnedBy(const std::string& part, Quaternion rest, Vector3 axis) {
        const Quaternion turn = rest.Inverse() * player.Part(part).LocalRotation();
        const float degrees = Angle(Quaternion{}, turn);
        const float along = turn.x * axis.x + turn.y * axis.y + turn.z * axis.z;
        return along * turn.w < 0 ? -degrees : degrees;
    }
    bool ViewTouchable() { return player.Part(View).Get<Collider>().Enabled; }

    Player player;
};

TEST_F(Stage46Study, QuickTapsLeaveTheTelescopeExactlyOnItsStepsAndTheTiltRocksUpAndDown) {
    const Quaternion head = player.Part(Head).LocalRotation(), anchor = player.Part(Anchor).LocalRotation();
    const Quaternion lens = player.Part(Focus).LocalRotation();
    // Each tap comes long before the part has finished turning to the last one.
    for (int tap = 0; tap < 3; ++tap) player.Tap(Scope);
    for (int tap = 0; tap < 2; ++tap) player.Tap(Focus);
    player.Wait(3);
    EXPECT_NEAR(TurnedBy(Head, head, {0, 1, 0}), 135, 0.01f);
    EXPECT_NEAR(TurnedBy(Focus, lens, {0, 0, 1}), 90, 0.01f);

    // From level and rising: up to the highest step, down to the lowest, and up again.
    const float tilts[] = {35, 70, 35, 0, -35, -70, -35, 0, 35};
    for (const float tilt : tilts) {
        player.Tap(Tube);
        player.Wait(1);
        EXPECT_NEAR(TurnedBy(Anchor, anchor, {1, 0, 0}), tilt, 0.01f);
    }
    EXPECT_EQ(player.State(), CurrentState::Play);
}

TEST_F(Stage46Study, TheMoonsSettingShowsTheMoonAndTheTelescopeRestsWhileTheViewIsOpen) {
    SetScope(player, 4, 0, 6);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.WaitForRest();
    EXPECT_EQ(player.Rig().Pivot, MoonPivot);
    EXPECT_TRUE(Shows(View + "/Moon"));
    EXPECT_FALSE(Shows(View + "/Star"));
    EXPECT_FALSE(Shows(Comet));
    // The picture stands before the camera, on its axis.
    const Object& camera = InputManager::instance->MainCamera->Owner();
    const Vector3 toPicture = glm::normalize(player.Part(View + "/Moon").Position() - camera.Position());
    EXPECT_GT(glm::dot(toPicture, camera.Rotation() * Vector3{0, 0, 1}), 0.9998f);

    // It goes with the view, and does not hang over the room.
    player.LeaveView();
    EXPECT_FALSE(Shows(View + "/Moon"));
}

TEST_F(Stage46Study, TheCometIsTakenOnlyThroughTheEyepieceAndThenTheTelescopeGoesStill) {
    EXPECT_FALSE(player.CanReach(Comet));
    SetScope(player, 5, 5, 4);
    player.WaitForRest();
    EXPECT_EQ(player.Rig().Pivot, ItemPivot);
    EXPECT_FALSE(ViewTouchable());
    player.Find(CometSlot);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.LeaveView();

    const Quaternion head = player.Part(Head).Rotation();
    player.Tap(Scope);
    player.Wait(1);
    EXPECT_LT(Angle(player.Part(Head).Rotation(), head), 0.01f);

    // A new visit wakes it, and its setting no longer shows the comet.
    player.Leave();
    player.EnterStage(Stage);
    player.WaitFor(CurrentState::Play);
    EXPECT_TRUE(ViewTouchable());
    SetScope(player, 5, 5, 4);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_FALSE(Shows(Comet));
    EXPECT_EQ(player.Part(Comet).LocalPosition(), HiddenObject::ParkingPosition);
}

TEST_F(Stage46Study, LeavingTheCometsViewWithoutItLeavesItShownAndTheEyepieceUntouchable) {
    SetScope(player, 5, 5, 4);
    player.WaitForRest();
    player.LeaveView();
    EXPECT_TRUE(Shows(Comet));
    EXPECT_FALSE(ViewTouchable());
    // From the room the core takes it.
    player.Find(CometSlot);
}

TEST_F(Stage46Study, ThePlanetsAsOnThePlanShowTheOrreryOnceAndThenOpenTheSun) {
    const Quaternion shut = player.Part(SunTop).Rotation();
    TapTimes<6>(player, Planet, {1, 8, 3, 0, 6, 9});
    player.Wait(1);
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_FALSE(player.CanReach(player.Item(RockSlot)));
    player.Tap(Planet(5));
    player.Wait(0.45f);
    EXPECT_EQ(player.State(), CurrentState::Play);
    player.Wait(0.1f);
    EXPECT_EQ(player.State(), CurrentState::CameraMove);
    player.WaitFor(CurrentState::Play);
    EXPECT_EQ(player.Rig().Pivot, SunShotPivot);
    EXPECT_GT(Angle(player.Part(SunTop).Rotation(), shut), 1);
    player.Wait(3);
    EXPECT_LT(Angle(player.Part(SunTop).Rotation(), SunTopOpened), 1);
    // A solved orrery takes no more taps, and shows the orrery only once.
    const Quaternion planet = player.Part(Planet(0)).Rotation();
    player.Tap(Planet(0));
    player.Wait(2);
    EXPECT_LT(Angle(player.Part(Planet(0)).Rotation(), planet), 0.01f);
    EXPECT_EQ(player.State(), CurrentState::Play);
    player.Find(RockSlot);
}

TEST_F(Stage46Study, TheOrrerysTableOpensAViewFromAboveInWhichItIsSolvedAndThatThenLetsThePlayerOut) {
    // All but the first planet are set from the room; the view shows them all, small, and takes the last tap.
    TapTimes<6>(player, Planet, {0, 8, 3, 0, 6, 10});
    player.Tap("SpaceSolar");
    player.WaitForRest();
    ASSERT_EQ(player.State(), CurrentState::InPuzzle);
    // Straight down, so that the planets can be laid against the plan.
    EXPECT_NEAR(Angle(player.Rig().Rotation, Quaternion::Euler({90, 225, 0})), 0, 0.01f);
    player.Tap(Planet(0));
    player.Wait(0.6f);
    player.WaitForRest();
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_EQ(player.Rig().Pivot, SunShotPivot);
    EXPECT_FALSE(InputManager::instance->CameraOutPuzzle);
    // Solved, its table no longer leads anywhere.
    EXPECT_FALSE(player.Part("SpaceSolar").Get<Collider>().Enabled);
}

TEST_F(Stage46Study, FromAboveThePlanetsCanBeTappedRoundPastTheFrontOfTheTable) {
    // The planets that turn are brought from the room to just short of the front, the edge nearest the desk; the third
    // stays at the back while its moon goes round.
    const std::array planets{0, 1, 3, 4, 5};
    const auto tapAndSettle = [&](int planet) {
        player.Tap(Planet(planet));
        player.Wait(1.2f);
    };
    for (const int planet : planets) {
        for (int tap = 0; tap < 5; ++tap) tapAndSettle(planet);
    }
    player.Tap("SpaceSolar");
    player.WaitForRest();
    ASSERT_EQ(player.State(), CurrentState::InPuzzle);
    // From above, each is tapped on to the front and past it: nothing on the desk stands over that edge.
    for (const int planet : planets) {
        tapAndSettle(planet);
        tapAndSettle(planet);
        EXPECT_EQ(PlanetPlace(player, planet), 7) << "planet " << planet;
    }
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

TEST_F(Stage46Study, AnOrrerySolvedJustBeforeAViewIsEnteredIsShownOnceThePlayerIsBackOut) {
    // The telescope one focus short of the moon, and the planets one tap short of the plan.
    SetScope(player, 4, 0, 5);
    TapTimes<6>(player, Planet, {1, 8, 3, 0, 6, 9});
    // Both taps from one spot, the second well within the half second before the orrery's shot.
    const Vector2 focus = player.Aim(Focus);
    const CameraPose rig = player.Rig();
    const Vector2 planet = player.Aim(Planet(5));
    ASSERT_EQ(player.Rig().Pivot, rig.Pivot);
    ASSERT_EQ(player.Rig().Z, rig.Z);
    player.TapAt(planet);
    player.TapAt(focus);
    player.Wait(2);
    ASSERT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_EQ(player.Rig().Pivot, MoonPivot);
    player.LeaveView();
    player.WaitForRest();
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_EQ(player.Rig().Pivot, SunShotPivot);
    EXPECT_FALSE(InputManager::instance->CameraOutPuzzle);
}

TEST_F(Stage46Study, TheLockIsInPlainSightATurnFromTheStartAndATapOnItLeadsToItsDials) {
    const Object& lock = player.Part(Lock);
    // How many of a grid of points over the lock's face a ray from the camera reaches first.
    const auto pointsInSight = [&] {
        player.WaitForRest();
        const Camera& camera = *InputManager::instance->MainCamera;
        const Bounds box = lock.Get<Collider>().Shape->Box();
        int seen = 0;
        for (const float x : {0.2f, 0.5f, 0.8f}) {
            for (const float y : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
                const Vector3 local = box.Min + box.Size() * Vector3(x, y, 0.9f);
                const Vector3 point(lock.WorldMatrix() * glm::vec4(local, 1));
                const auto hit = Raycast(player.GetScene(), camera.ScreenPointToRay(camera.WorldToScreenPoint(point)));
                seen += hit && hit->Target == &lock ? 1 : 0;
            }
        }
        return seen;
    };
    // From an eighth to a quarter of a turn from the start, the chair stands clear of the lock.
    player.Turn(-30);
    for (int turn = 0; turn < 4; ++turn) {
        player.Turn(-15);
        EXPECT_EQ(pointsInSight(), 15) << "at " << player.Rig().Rotation.EulerAngles().y << " degrees";
    }
    const Vector2 middle(InputManager::instance->MainCamera->WorldToScreenPoint(lock.Position()));
    player.TapAt(middle);
    player.WaitForRest();
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

TEST_F(Stage46Study, TheDialsOpenTheLockStepByStepAndTheLockedDrawerOnlyLeadsToThem) {
    const float shut = Local(Drawer(3), 2);
    player.Tap(Drawer(3));
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.WaitForRest();
    EXPECT_EQ(Local(Drawer(3), 2), shut);
    // A tenth tap brings a dial back to 0.
    TapTimes<4>(player, Dial, {0, 0, 0, 10});
    TapTimes<4>(player, Dial, {4, 3, 7, 0});
    player.Wait(3);
    EXPECT_TRUE(Shows(Lock));
    player.Tap(Dial(3));

    const float pass = Local(Lock + "/LockPass", 1);
    player.Wait(0.9f);
    EXPECT_EQ(Local(Lock + "/LockPass", 1), pass);
    player.Wait(0.5f);
    EXPECT_EQ(Local(Lock + "/LockPass", 1), -0.0581f);
    player.Wait(0.3f);
    EXPECT_TRUE(Shows(Lock + "/Effect"));
    player.Wait(0.5f);
    EXPECT_FALSE(Shows(Lock));
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.Wait(0.5f);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.WaitFor(CurrentState::Play);
    player.Wait(1);
    EXPECT_EQ(Local(Drawer(3), 2), 0.511f);
    // The lid on the desk's top has swung most of the way aside in its half second, and stays there.
    EXPECT_LT(Angle(player.Part("SpaceDesk/Lid").Rotation(), LidOpened), 35);
    player.Find(ChartSlot);

    // A new visit locks it again.
    player.Leave();
    player.EnterStage(Stage);
    player.WaitFor(CurrentState::Play);
    player.Wait(1);
    EXPECT_TRUE(Shows(Lock));
    EXPECT_EQ(Local(Lock + "/LockPass", 1), pass);
    player.Tap(Drawer(3));
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.WaitForRest();
    player.LeaveView();
    player.Wait(1);
    EXPECT_EQ(Local(Drawer(3), 2), shut);
}

TEST_F(Stage46Study, TheBoxOpensFromAWallAndFallsOpenOnTheCode) {
    player.Tap(Drawer(0));
    player.Wait(1.2f);
    player.Tap(Wall(1));
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.WaitForRest();
    // An eighth tap brings a roller back to 0.
    TapTimes<4>(player, Wall, {0, 0, 0, 8});
    TapTimes<4>(player, Wall, {2, 3, 5, 0});
    player.Wait(2);
    const Quaternion shut = player.Part(Wall(2)).Rotation();
    player.Tap(Wall(3));
    player.Wait(0.9f);
    EXPECT_LT(Angle(player.Part(Wall(2)).Rotation(), shut), 0.01f);
    player.Wait(0.6f);
    EXPECT_GT(Angle(player.Part(Wall(2)).Rotation(), shut), 20);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.Wait(0.6f);
    player.WaitFor(CurrentState::Play);
    EXPECT_LT(Angle(player.Part(Wall(2)).Rotation(), WallOpened), 6);

    // Taking the astronaut folds the walls back up.
    player.Find(AstronautSlot);
    player.Wait(3);
    EXPECT_LT(Angle(player.Part(Wall(2)).Rotation(), shut), 1);
}

TEST_F(Stage46Study, TheAstronautTappedFromInsideTheViewIsNotTakenAndLeavesTheBoxOpen) {
    player.Tap(Drawer(0));
    player.Wait(1.2f);
    player.Tap(Wall(1));
    player.WaitForRest();
    TapTimes<4>(player, Wall, {2, 3, 5, 1});
    // The walls are falling, and the view has not ended yet.
    player.Wait(1.7f);
    player.Tap(player.Item(AstronautSlot));
    ASSERT_EQ(player.State(), CurrentState::InPuzzle);
    player.WaitFor(CurrentState::Play);
    player.Wait(2);
    EXPECT_EQ(player.Score()[AstronautSlot], '0');
    EXPECT_LT(Angle(player.Part(Wall(2)).Rotation(), WallOpened), 6);
    player.Find(AstronautSlot);
}

class Stage46Found : public Stage46Study {
protected:
    Stage46Found() : Stage46Study(RecordWithFinds(Stage, "11111")) {}
};

TEST_F(Stage46Found, EveryPuzzleCanBePlayedAgainWithItsObjectsLeftInTheirParking) {
    SetScope(player, 5, 5, 4);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.WaitForRest();
    player.LeaveView();
    SolveOrrery(player);
    OpenLock(player);
    OpenBox(player);
    player.Wait(5);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(player.Item(slot).LocalPosition(), HiddenObject::ParkingPosition) << "object " << slot;
    }
    EXPECT_FALSE(Shows(Comet));
}

}  // namespace
}  // namespace Pellmire
