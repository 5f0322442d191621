/*
 * Exercises the pistol and the compass of stage 7, which both end in a camera shot and can get in
 * each other's way. The tests start one while the other is under way, or restart in between, then
 * check the state, the sounds and where the camera came to rest.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/InputManager.h"
#include "engine/scene/Camera.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

class Stage07CaptainsDesk : public testing::Test {
protected:
    // Rig().Z after each shot, which tells the two shots apart.
    static constexpr float PistolShotZ = -196, KeyShotZ = -85;

    Stage07CaptainsDesk() { player.EnterStage(7); }

    void TurnRings(std::string_view rings) { player.TapEach("Compass/#", rings); }

    auto TimesHeard(const std::string& sound) const { return std::ranges::count(player.Sounds, sound); }

    Player player;
};

TEST_F(Stage07CaptainsDesk, ThePistolFiresOnlyWhenCockedAndIsFilmedOnce) {
    player.Tap("PistolGun/1");
    player.Wait(2);
    EXPECT_FALSE(player.CanReach(player.Item(3)));

    // The first round is filmed and the second is not, and after both the shot has been heard
    // once.
    for (const CurrentState after : {CurrentState::CameraMove, CurrentState::Play}) {
        player.Tap("PistolGun/0");
        player.Tap("PistolGun/1");
        EXPECT_EQ(player.State(), after);
        player.Wait(2);
    }
    EXPECT_EQ(TimesHeard("shot"), 1);
    player.Find(3);
}

TEST_F(Stage07CaptainsDesk, AShotFiredOnTheWayOutOfTheCompassWaitsForTheCamera) {
    player.Tap("PistolGun/0");
    // Kept as a point in the room and projected only when it is tapped, as the camera is by then
    // on its way out of the compass.
    const Vector3 trigger = player.Part("PistolGun/1").Position() + Vector3(-1.5f, 0.8f, -1.7f);
    player.Tap("Compass/Top");
    player.Press("GamePanel/PuzzleExit");
    player.Wait(0.8f);
    player.TapAt(Vector2(InputManager::instance->MainCamera->WorldToScreenPoint(trigger)));
    ASSERT_EQ(TimesHeard("shot"), 1);
    // The shot is heard at once, but the state does not change until the camera has left the view.
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);

    player.Wait(3);
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_EQ(player.Rig().Z, PistolShotZ);
    // Neither the pause button nor the compass is lost.
    player.Tap("Compass/Top");
    player.LeaveView();
    player.Pause();
}

TEST_F(Stage07CaptainsDesk, TheRingsKeepTheirPlacesOutsideTheViewAndStopOnceSolved) {
    player.Tap("Compass/Top");
    TurnRings("0000000111");
    player.LeaveView();
    player.Tap("Compass/Top");
    TurnRings("22222");
    TurnRings("01");
    // Seven, three and five turns make 15 clicks. The 01 after them must add none, as the rings
    // are already solved.
    EXPECT_EQ(TimesHeard("dial-click"), 15);
    EXPECT_FALSE(player.CanReach("Compass/KeyBox/Key"));
    player.Wait(4);
    EXPECT_EQ(player.State(), CurrentState::Play);
    EXPECT_TRUE(player.CanReach("Compass/KeyBox/Key"));
}

TEST_F(Stage07CaptainsDesk, ARestartWhileTheKeyIsGoneBringsItBackWithItsShot) {
    for (const bool restart : {true, false}) {
        EXPECT_FALSE(player.CanReach("Compass/KeyBox/Key"));
        player.Tap("Compass/Top");
        TurnRings("000000011122222");
        player.Wait(4);
        player.Tap("Compass/KeyBox/Key");
        player.Wait(0.6f);
        // The first pass restarts while the key is gone, so the second begins by checking that it
        // is locked up again. The second pass stops here and lets the key finish its work.
        if (!restart) break;
        player.Restart();
        EXPECT_FALSE(player.Part("Compass/KeyBox/Effect").IsActive());
    }
    player.Wait(8);
    EXPECT_EQ(player.Rig().Z, KeyShotZ);
    player.Find(4);
}

}  // namespace
}  // namespace Pellmire
