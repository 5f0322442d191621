#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "core/InputManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/scene/Camera.h"
#include "walkthroughs/Stage35.h"

namespace Pellmire {
namespace {

using namespace Stage35;

constexpr int Stage = 35;
constexpr int RocketSlot = 0, PenguinSlot = 1;
/// The coin in its slot, and in its return cup as the room's file puts it.
constexpr Vector3 InSlot{0.2829908f, 0.5293465f, 0.417f}, InCup{0.41f, 0.52f, 0.45f};
/// The claw's head at rest below its carriage.
constexpr float HeadAtRest = -0.07245278f;
/// A chick on the heap, in seconds of steering from the chute.
constexpr std::pair<float, float> Chick{0.8f, 0.68f};
constexpr int ChickPrize = 5;

class Stage35ClawMachine : public testing::Test {
protected:
    /// By default the rocket has been found, so that nothing holds the coin back.
    explicit Stage35ClawMachine(const std::string& score = "10000") : player({.Save = RecordWithFinds(Stage, score)}) {
        player.EnterStage(Stage);
        for (const std::string& door : {Flap, Machine + "Door1"}) shut[door] = player.Part(door).LocalRotation();
    }

    Vector3 Local(const std::string& part) { return player.Part(part).LocalPosition(); }
    bool CoinIsAt(Vector3 place) { return glm::distance(Local(Coin), place) < 1e-5f; }
    bool HasArrived(int prize, int place) {
        return glm::distance(Local(Prize(prize)), Local(Prizes + "Pos" + std::to_string(place))) < 1e-4f;
    }
    /// Turned well away from where the room's file shuts it.
    bool IsOpen(const std::string& door) { return Angle(player.Part(door).LocalRotation(), shut.at(door)) > 60; }
    float HeadHeight() { return Local(Machine + "CraneVirtical/Cranehorizintal/CraneCrab/CraneCrabBody").y; }

    /// One game in which the arrow buttons are pressed in turn, each for a moment, and then the claw grabs.
    void PressArrows(const std::vector<Button>& arrows) {
        StartCrane(player);
        for (const Button arrow : arrows) HoldButton(player, arrow, 0.1f);
        GrabAndWait(player);
    }

    Player player;
    std::map<std::string, Quaternion> shut;
};

class Stage35ClawMachineFresh : public Stage35ClawMachine {
protected:
    Stage35ClawMachineFresh() : Stage35ClawMachine("00000") {}
};

TEST_F(Stage35ClawMachineFresh, TheCoinInTheSlotStartsTheCraneOnTheTapAndStaysThereAfterAGrabWhileTheRocketWaits) {
    ASSERT_TRUE(CoinIsAt(InSlot));
    player.Tap(Coin);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    player.WaitForRest();
    GrabAndWait(player);
    player.Wait(1);
    EXPECT_TRUE(CoinIsAt(InSlot));

    // The rocket lets it go; a tap on it as it rolls back turns it round, into the slot again.
    player.Tap(Flap);
    player.Wait(0.6f);
    player.Find(RocketSlot);
    ASSERT_FALSE(CoinIsAt(InCup)) << "the coin should still be on its way back";
    player.Tap(Coin);
    player.WaitFor(CurrentState::InPuzzle, 2);
    EXPECT_TRUE(CoinIsAt(InSlot));
}

TEST_F(Stage35ClawMachine, AnEmptyGrabSendsTheCoinBackOnceTheRocketIsFound) {
    ASSERT_TRUE(CoinIsAt(InCup));
    StartCrane(player);
    GrabAndWait(player);
    player.Wait(1);
    EXPECT_TRUE(CoinIsAt(InCup));
}

TEST_F(Stage35ClawMachine, EveryPrizeAtTheDropPointCanBeLetOutAndEachBringsTheCoinBack) {
    PlayFor(player, Chick.first, Chick.second);
    player.Wait(1);
    EXPECT_TRUE(CoinIsAt(InSlot)) << "the chick waits to be let out";

    // A second win lands on the first; the first is still let out by a tap, and so is the second.
    PlayFor(player, YellowCapsule.first, YellowCapsule.second);
    player.Tap(Prize(ChickPrize));
    player.Wait(3);
    EXPECT_TRUE(HasArrived(ChickPrize, ChickPrize));
    EXPECT_TRUE(CoinIsAt(InCup));
    player.Tap(Prize(0));
    player.Wait(3);
    EXPECT_TRUE(HasArrived(0, 0));
    EXPECT_EQ(player.Part(Prize(0)).LocalScale(), Vector3(2));
}

TEST_F(Stage35ClawMachine, AWonCapsuleInTheChuteTakesTheTapWhereItIsSeenThoughTheCoinStandsInFront) {
    PlayFor(player, YellowCapsule.first, YellowCapsule.second);
    player.Wait(1);
    ASSERT_TRUE(CoinIsAt(InSlot));
    // Looked at from in front and above, past either side of the coin and over it: wherever the shell shows beside
    // the coin, the ray meets the shell.
    const Vector3 shell = player.Part(Prize(0)).Position();
    const Vector3 pastTheCoin = player.Part(Coin).Position() - shell;
    const Vector3 up{0, 1, 0};
    const Vector3 across = glm::normalize(glm::cross(pastTheCoin, up));
    for (const auto& [aside, above] : {std::pair{25.0f, 0.0f}, {-25.0f, 0.0f}, {0.0f, 25.0f}}) {
        const Vector3 towards = Quaternion::AngleAxis(above, across) * (Quaternion::AngleAxis(aside, up) * pastTheCoin);
        const Vector3 eye = shell + towards * 20.0f;
        const std::optional<RaycastHit> hit = Raycast(player.GetScene(), {eye, glm::normalize(shell - eye)});
        ASSERT_TRUE(hit) << aside << ", " << above;
        EXPECT_EQ(hit->Target, &player.Part(Prize(0))) << aside << ", " << above << ": " << hit->Target->Name();
    }
}

TEST_F(Stage35ClawMachine, AHeldArrowSinksIntoThePadUntilTheFingerLifts) {
    StartCrane(player);
    const float rest = Local(CraneButton(Left)).y;
    player.TouchDown(player.Aim(CraneButton(Left)));
    player.Hold(0.5f);
    EXPECT_LT(Local(CraneButton(Left)).y, rest - 0.01f);
    EXPECT_EQ(Local(CraneButton(Right)).y, rest) << "only the arrow under the finger";
    player.Lift();
    player.Wait(0.5f);
    EXPECT_EQ(Local(CraneButton(Left)).y, rest);
}

TEST_F(Stage35ClawMachine, ThePadTakesPressesOnlyInAGameWhereAShortTapSinksAndLightsItsKeyForAMoment) {
    const Object& lit = player.Part(CraneButton(Right) + "/Lit");
    const std::string rail = Machine + "CraneVirtical/Cranehorizintal";
    const float rest = Local(CraneButton(Right)).y;
    const Vector3 railAt = Local(rail);
    // Without a coin the keys are not there to press: a tap where one is seen sinks, lights and moves nothing.
    for (const Button key : {Right, Grab}) {
        const Object& part = player.Part(CraneButton(key));
        const Vector3 middle = TransformPoint(part.WorldMatrix(), part.Get<Model>().Shape->Box().Centre());
        player.TapAt(Vector2(InputManager::instance->MainCamera->WorldToScreenPoint(middle)));
        player.Wait(0.15f);
        EXPECT_EQ(Local(CraneButton(Right)).y, rest) << key;
        EXPECT_FALSE(lit.IsActive()) << key;
        EXPECT_EQ(Local(rail), railAt) << key;
        EXPECT_EQ(player.State(), CurrentState::Play) << key;
    }

    StartCrane(player);
    player.Tap(CraneButton(Right));
    player.Wait(0.15f);
    EXPECT_LT(Local(CraneButton(Right)).y, rest - 0.01f);
    EXPECT_TRUE(lit.IsActive());
    player.Wait(0.5f);
    EXPECT_EQ(Local(CraneButton(Right)).y, rest);
    EXPECT_FALSE(lit.IsActive());
}

TEST_F(Stage35ClawMachine, AGrabLeftHalfWayWaitsInTheMachineAndTheNextCoinFinishesIt) {
    StartCrane(player);
    HoldButton(player, Right, YellowCapsule.first);
    HoldButton(player, Up, YellowCapsule.second);
    player.Tap(CraneButton(Grab));
    const Object& capsule = player.Part(Prize(0));
    player.WaitUntil([&] { return capsule.Parent()->Name() == "CraneCrabBody"; }, "the claw to take the capsule");
    player.Wait(1);
    player.LeaveView();
    player.WaitFor(CurrentState::Play);
    const float head = HeadHeight();
    player.Wait(GrabSeconds);
    EXPECT_EQ(HeadHeight(), head);
    EXPECT_EQ(capsule.Parent()->Name(), "CraneCrabBody");

    // Played again, the claw goes on from where it stood and ends the game with the capsule at the drop point.
    StartCrane(player);
    player.WaitFor(CurrentState::Play, GrabSeconds);
    ASSERT_EQ(capsule.Parent(), &player.Part(Machine + "Dalls/Dall/DDD"));
    EXPECT_LT(glm::distance(capsule.LocalPosition(), Local(Prizes + "DropPos")), 1e-4f);
    player.Tap(Prize(0));
    player.Wait(3);
    EXPECT_TRUE(HasArrived(0, 0));
}

TEST_F(Stage35ClawMachine, AGrabCutShortByLeavingStartsOverWithADescent) {
    StartCrane(player);
    player.Tap(CraneButton(Grab));
    // Down, closed, and on the way up again.
    float lowest = HeadHeight();
    player.WaitUntil(
        [&] {
            lowest = std::min(lowest, HeadHeight());
            return HeadHeight() > lowest + 0.02f;
        },
        "the claw to rise");
    player.LeaveView();
    player.Leave();
    player.EnterStage(Stage);
    EXPECT_EQ(HeadHeight(), HeadAtRest);

    StartCrane(player);
    player.Tap(CraneButton(Grab));
    player.Wait(2);
    EXPECT_LT(HeadHeight(), -0.2f);
}

TEST_F(Stage35ClawMachine, TheLastSixPressesOpenTheMiddleLockerWhenTheClawGrabs) {
    const std::string locker = Machine + "Door1";
    PressArrows({Up, Down, Right, Left, Up});
    EXPECT_FALSE(IsOpen(locker));
    // Whatever came before, the last five arrows count, and only once the grab is pressed.
    StartCrane(player);
    for (const Button arrow : {Left, Left, Up, Down, Left, Right, Up}) HoldButton(player, arrow, 0.1f);
    player.Wait(1);
    EXPECT_FALSE(IsOpen(locker));
    GrabAndWait(player);
    EXPECT_TRUE(IsOpen(locker));
}

TEST_F(Stage35ClawMachine, TheFlapShutsThreeSecondsAfterItsLastTap) {
    player.Tap(Flap);
    player.Wait(2.5f);
    ASSERT_TRUE(IsOpen(Flap));
    player.Tap(Flap);
    player.Wait(2.5f);
    EXPECT_TRUE(IsOpen(Flap));
    player.Wait(2);
    EXPECT_FALSE(IsOpen(Flap));
}

TEST_F(Stage35ClawMachineFresh, TheFlapStaysDownWhileTheRocketLiesBehindItAndTheRocketTakesTheFirstTap) {
    player.Tap(Flap);
    player.Wait(0.3f);
    // Seen while the flap still falls, the rocket already takes the tap; a slow finger finds the flap still down.
    player.Find(RocketSlot);
    EXPECT_TRUE(IsOpen(Flap));
    player.Wait(3.5f);
    EXPECT_FALSE(IsOpen(Flap)) << "with the rocket gone, the flap shuts by itself again";
}

TEST_F(Stage35ClawMachineFresh, TheFlapWaitsForASlowFinger) {
    player.Tap(Flap);
    player.Wait(20);
    ASSERT_TRUE(IsOpen(Flap));
    player.Find(RocketSlot);
}

class Stage35Lock : public Stage35ClawMachine {
protected:
    std::string Key(int key) { return LockBox + "/" + std::to_string(key); }
    float Depth(int key) { return Local(Key(key)).z; }
};

TEST_F(Stage35Lock, AWrongCodeSendsEveryKeyAllTheWayBackAndTheRightOneOpensTheBackDoor) {
    std::array<float, 9> rest{};
    for (int key = 0; key < 9; ++key) rest[key] = Depth(key);
    player.Tap(LockBox);
    player.WaitForRest();
    player.TapEach(LockBox + "/#", "0123", 0.1f);
    player.Wait(0.3f);
    // A key that is in is lit; the others are dark.
    for (int key = 0; key < 9; ++key) EXPECT_EQ(player.Part(Key(key) + "/Lit").IsActive(), key < 4) << "key " << key;
    player.TapEach(LockBox + "/#", "45678", 0.1f);
    player.Wait(0.5f);
    for (int key = 0; key < 9; ++key) {
        EXPECT_EQ(Depth(key), rest[key]) << "key " << key;
        EXPECT_TRUE(player.Part(Key(key)).Get<Collider>().Enabled) << "key " << key;
        EXPECT_FALSE(player.Part(Key(key) + "/Lit").IsActive()) << "key " << key;
    }

    // Eight keys of the code leave the box shut; the ninth, once it is in, opens it.
    player.TapEach(LockBox + "/#", "38015472", 0.1f);
    player.Wait(1);
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
    EXPECT_TRUE(player.Part(LockBox).IsActive());
    player.Tap(Key(6));
    player.WaitFor(CurrentState::Play);
    EXPECT_FALSE(player.Part(LockBox).IsActive());
    player.WaitForRest();
    player.Tap(BackDoor);
    player.Wait(1);
    player.Find(PenguinSlot);
}

TEST_F(Stage35Lock, TheBoardsBlinkThreeTimesThenLightTheCodeOneBulbASecond) {
    std::vector<int> order;
    std::set<std::string> phases;
    for (int sample = 0; sample < 260; ++sample) {
        player.Wait(0.1f);
        std::vector<std::string> boards;
        for (int board = 0; board < 4; ++board) {
            const Object& lights = player.Part(Machine + "CraneLockHint" + std::to_string(board));
            std::string lit = lights.Child("All").IsActive() ? "all" : "";
            for (int bulb = 0; bulb < 9; ++bulb) {
                if (lights.Child(bulb).IsActive()) lit += std::to_string(bulb);
            }
            boards.push_back(lit.empty() ? "none" : lit);
        }
        ASSERT_THAT(boards, testing::Each(boards[0])) << "the four boards agree";
        phases.insert(boards[0]);
        if (boards[0].size() == 1 && (order.empty() || order.back() != boards[0][0] - '0')) {
            order.push_back(boards[0][0] - '0');
        }
    }
    EXPECT_TRUE(phases.contains("all") && phases.contains("none"));
    // Two rounds of the code at least, in its order from wherever the watching began.
    const std::string code = "380154726";
    std::string seen;
    for (const int bulb : order) seen += static_cast<char>('0' + bulb);
    ASSERT_GE(seen.size(), code.size() + 1);
    EXPECT_NE((code + code + code).find(seen), std::string::npos) << seen;
}

TEST_F(Stage35Lock, ATappedBoardStartsItsShowAgainFromTheBlinks) {
    const std::string board = Machine + "CraneLockHint2";
    player.Wait(5);
    ASSERT_FALSE(player.Part(board + "/All").IsActive()) << "one bulb at a time by now";
    player.Tap(board);
    player.Wait(0.1f);
    EXPECT_TRUE(player.Part(board + "/All").IsActive());
}

}  // namespace
}  // namespace Pellmire
