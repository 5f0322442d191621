// Every walkthrough trusts the player to tap only what a person could, and to find a way whenever there is one.
#include "support/Player.h"

#include <gmock/gmock.h>

#include "core/InputManager.h"
#include "engine/content/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"

namespace Pellmire {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Each part sets one difficulty: a wall that hides a ball until the view turns, a ball high up and
// far off, a speck too small for a finger, and a ball wholly inside a crate, which no turn of the
// view can uncover.
constexpr const char* Course = R"(
parts:
  - {name: Wall, box: [70, 30, 1], at: [0, 10, 0]}
  - {name: BehindWall, ball: 2, at: [14, 0, 4]}
  - {name: HighAndFar, ball: 1.5, at: [-22, 32, 18]}
  - {name: Speck, ball: 0.2, at: [0, 0, -15]}
  - {name: Crate, box: [6, 6, 6], at: [-12, 0, -12]}
  - {name: InCrate, ball: 2, at: [-12, 0, -12]}
)";

class TestPlayer : public testing::TestWithParam<float> {
protected:
    TestPlayer() {
        // A real stage is entered for its camera and input, then its room is hidden so that
        // nothing but the course can be hit.
        player.EnterStage(3);
        player.Room().SetActive(false);
        player.Files.Put("course.yaml", Course);
        player.GetScene().GetResources().Build("course", course);
    }

    Player player{{.Ratio = GetParam()}};
    // Declared after the player, since its initialiser needs the player's scene to exist already.
    Object& course = player.GetScene().Root().AddChild("Course");
};

TEST_P(TestPlayer, SteersUntilAFingersWidthOfTheTargetIsUnderTheRealRay) {
    for (const char* name : {"BehindWall", "HighAndFar", "Crate"}) {
        const Vector2 spot = player.Aim(course.Child(name));
        for (const Vector2 offset : {Vector2(-35, 0), Vector2(35, 0), Vector2(0, -35), Vector2(0, 35)}) {
            // The ray comes from the game's own camera and not from the player's reckoning, so an
            // error in Aim cannot confirm itself.
            const auto hit =
                Raycast(player.GetScene(), InputManager::instance->MainCamera->ScreenPointToRay(spot + offset));
            EXPECT_EQ(hit ? hit->Target->Name() : "nothing", name);
        }
    }
}

TEST_P(TestPlayer, SaysWhyItCannotTapAThing) {
    const auto tap = [&](const char* name) { return [this, name] { player.Tap(course.Child(name)); }; };
    // Reachable but not tappable: the speck can be brought into view, yet offers no spot wide
    // enough for a finger.
    EXPECT_TRUE(player.CanReach(course.Child("Speck")));
    EXPECT_THAT(tap("Speck"), ThrowsMessage<PlayerError>(HasSubstr("no clear spot")));
    EXPECT_FALSE(player.CanReach(course.Child("InCrate")));
    EXPECT_THAT(tap("InCrate"), ThrowsMessage<PlayerError>(HasSubstr("behind " + course.Child("Crate").Path())));

    EXPECT_TRUE(player.CanReach(course.Child("BehindWall")));
    // With turning switched off, the ball behind the wall can no longer be brought into view.
    InputManager::instance->CanRotated = false;
    EXPECT_FALSE(player.CanReach(course.Child("BehindWall")));

    player.Ui("NoTouch").SetActive(true);
    EXPECT_THAT(tap("Crate"), ThrowsMessage<PlayerError>(HasSubstr("the interface")));
}

INSTANTIATE_TEST_SUITE_P(TabletAndPhone, TestPlayer, testing::Values(4.0f / 3, 21.0f / 9));

}  // namespace
}  // namespace Pellmire
