/*
 * Follows a stage from its placement text to a running room. The first tests parse and log
 * placements directly; the later ones let a Player enter, leave, pause or relaunch around stage 3
 * and then inspect the scene, the state, the sound and the saved finds. The managers are reached
 * through static instance pointers, so a Player has to clear them when it is destroyed, which the
 * last test checks.
 */
#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "core/StageData.h"
#include "core/StageManager.h"
#include "services/AdsManager.h"
#include "support/Listening.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

TEST(StageCatalogue, EveryPlacementIsReadAsWritten) {
    for (int stage = 0; stage < StageCount; ++stage) EXPECT_NO_THROW(StagePlacement(stage)) << stage;
    EXPECT_EQ(StagePlacement(7).Room.Position, Vector3(0, -8.309999f, 0));
    EXPECT_EQ(StagePlacement(24).Room.Scale, Vector3(-70));
    EXPECT_EQ(StagePlacement(43).Room.Rotation, Quaternion::Euler({1e-5f, 135, 0}));
    EXPECT_EQ(StagePlacement(43).LightAngles, Vector3(53.37721f, -70.76837f, -143.9472f));

    // Malformed in three ways: empty, a head with no pose after it, and a position of two numbers
    // instead of three.
    for (const char* text : {"", "1@1@1@1@0@0@0%3", "1@1@1@1@0@0@0%3@(0,0)@(0,0,0)@(1,1,1)"}) {
        EXPECT_THROW(ParsePlacement(text), std::invalid_argument) << text;
    }
}

TEST(StageData, LogsThePlacementsOfTheRoomsUnderIt) {
    Player player;
    player.GetScene().Find("Directional Light").SetEulerAngles({0, 0, 0});
    Object& rooms = player.GetScene().Root().AddChild("Rooms");
    // 0.000012 is logged as 1E-05 and -0.000001 as 0 without a minus sign, and the " (1)" is
    // dropped from the name.
    rooms.AddChild("12 (1)").SetLocalPose({{0.000012f, -8.25f, -0.000001f}, {}, Vector3(-70)});
    rooms.AddChild("07");
    rooms.Add<StageData>(player.Device);
    player.Step();
    EXPECT_THAT(player.Device.LogLines, testing::Contains("1@1@1@1@0@0@0%12@(1E-05,-8.25,0)@(0,0,0)@(-70,-70,-70)#"
                                                          "07@(0,0,0)@(0,0,0)@(1,1,1)#"));
}

TEST(StageStart, TheRoomIsPlacedAndLitAndMadeOnlyOnce) {
    Player player;
    player.EnterStage(3);
    const Object& room = player.Room();
    EXPECT_EQ(room.Path(), player.GetScene().Find("GameObject").Path() + "/3");
    EXPECT_EQ(room.Position(), Vector3(1.95161f, -8.22f, 0));
    const Quaternion light = player.GetScene().Find("Directional Light").Rotation();
    EXPECT_LT(Angle(light, Quaternion::Euler({53.37721f, -70.76837f, -143.9472f})), 0.1f);
    EXPECT_FALSE(player.Ui("TutorialPanel").IsShown());

    player.Leave();
    EXPECT_FALSE(room.IsShown());
    EXPECT_EQ(player.Rig().Z, -320);
    player.EnterStage(3);
    // The same address shows that the second entry brought back the hidden room; an equal but
    // newly built one would fail.
    EXPECT_EQ(&player.Room(), &room);
}

TEST(StageStart, APressIsIgnoredUntilTheMenuIsFullyBack) {
    Player player;
    player.EnterStage(3);
    player.Pause();
    player.Press("PausePanel/MainMenu");
    // First while the state is still changing, then while the menu is still fading in.
    for (const float seconds : {0.2f, 0.5f}) {
        // The waits add up, so the start is tried 0.2 and then 0.7 seconds after the press.
        player.Wait(seconds);
        const CurrentState before = player.State();
        // Called on the manager itself, so the refusal must be its own and not that of a button
        // that is out of reach.
        StageManager::instance->StartStage(*StageManager::instance->Stage[3]);
        EXPECT_EQ(player.State(), before);
    }
    EXPECT_EQ(player.State(), CurrentState::Menu);
}

TEST(StageStart, ItsClickIsHeardOnceAndALessonHasNone) {
    SaveData withoutMusic = OpenRecord();
    withoutMusic.BGMSoundOn = false;
    Player player({.Save = withoutMusic});
    // Stage 3 comes twice because its room is made on the first entry and reused on the second,
    // and the click must sound both times.
    for (const int stage : {3, 3, 0}) {
        player.GoToTheme(ThemeOf(stage));
        // Two seconds are listened away first, so that sounds from the menu do not count as the
        // click.
        Listen(player.GetMixer(), 2);
        player.EnterStage(stage);
        EXPECT_EQ(Peak(Listen(player.GetMixer(), 1)) > 0, stage == 3);
        EXPECT_EQ(Peak(Listen(player.GetMixer(), 1)), 0);
        player.Leave();
    }
}

TEST(Game, QuittingInMidStageSavesTheFinds) {
    Player player;
    player.EnterStage(3);
    player.Find(1);
    player.Relaunch();
    player.EnterStage(3);
    EXPECT_EQ(player.Score(), "01000");
    EXPECT_EQ(player.Item(1).LocalPosition(), HiddenObject::ParkingPosition);
}

TEST(Game, LeavesNoStaticBehind) {
    // The temporary Player is destroyed at the end of this statement, so the pointers are read
    // after its teardown.
    Player().EnterStage(3);
    EXPECT_FALSE(GameManager::instance || InputManager::instance || StageManager::instance ||
                 MultiplayManager::Instance || AdsManager::instance);
}

}  // namespace
}  // namespace Pellmire
