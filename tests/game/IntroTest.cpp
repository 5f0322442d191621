// From the launch to the menu or the first lesson, and the layout on other screens.
#include <gmock/gmock.h>

#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "support/Player.h"
#include "support/ScriptedServices.h"
#include "support/TestSaves.h"

namespace Pellmire {
namespace {

using testing::Contains;
using testing::Not;

// Gives a player with scripted services that is handed back while the intro is still running, so a
// test can watch it end.
PlayerOptions BeforeTheIntro(std::function<void(Player&)> prepare) {
    return {.Scripted = true, .WaitForIntro = false, .Prepare = std::move(prepare)};
}

TEST(Intro, TheMenuOpensAfterThreeSecondsAndWaitsAtMostTenForTheServices) {
    struct Case {
        const char* Name;
        void (*Script)(ScriptedGameServices&);
        double Seconds;
    };
    // An early answer still waits for the three-second minimum. A refusal 300 steps late comes at
    // five seconds, at 60 steps a second, and ends the intro itself. With no answer at all, the
    // limit of ten seconds does.
    const Case cases[] = {
        {"signs in", [](auto&) {}, 3},
        {"already signed in", [](auto& games) { games.SignedIn = games.Held = true; }, 3},
        {"refused", [](auto& games) { games.AcceptsSignIn = false; }, 3},
        {"refused late", [](auto& games) { games.AcceptsSignIn = false, games.DelaySteps = 300; }, 5},
        {"silent", [](auto& games) { games.Held = true; }, 10},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Player player(BeforeTheIntro([&](Player& self) { test.Script(self.Scripted().Games); }));
        player.WaitUntil([&] { return !player.Ui("IntroPanel").IsShown(); });
        // The scene's clock is read as the intro disappears, and the tolerance of 0.1 seconds is
        // about six steps.
        EXPECT_NEAR(player.GetScene().Time(), test.Seconds, 0.1);
        EXPECT_TRUE(player.CanPress("MenuPanel/Option"));
    }
}

TEST(Intro, TheCountersShowTheCloudCopyAndTheBannerComesTenSecondsLater) {
    Player player({.Scripted = true, .Prepare = [](Player& self) {
                       // The copy starts as an ordinary open record and differs in its hint count,
                       // so a 17 on the counter can only have come from the cloud.
                       SaveData copy = OpenRecord();
                       copy.HaveHint = 17;
                       self.Scripted().Games.SavedGame = SaveText(copy);
                   }});
    EXPECT_EQ(player.Ui("MenuPanel/Hint/Label").Get<Label>().Text(), "17");

    player.Wait(9);
    EXPECT_THAT(player.Scripted().Ads.Requested, Not(Contains(AdKind::Banner)));
    // That makes 10.1 seconds in all, so the banner is requested after the ninth second and by
    // this point.
    player.Wait(1.1f);
    EXPECT_THAT(player.Scripted().Ads.Requested, Contains(AdKind::Banner));
}

TEST(Intro, TheLogoFollowsTheDeviceAndNotTheRecord) {
    // The first pair is spelled out because the type of the whole list is deduced from it; the
    // braces after it take that type.
    for (const auto& [language, logo] : {std::pair{"Japanese", 1}, {"Russian", 2}, {"Korean", 0}}) {
        Player player(BeforeTheIntro([name = language](Player& self) { self.Device.Language = name; }));
        player.Step();
        for (int i = 0; i < 3; ++i) {
            // Checking all three logos makes sure that exactly one is shown.
            EXPECT_EQ(player.Ui("IntroPanel/Logo" + std::to_string(i)).IsShown(), i == logo) << language;
        }
    }
}

TEST(Intro, AFirstLaunchGoesIntoTheLessonWithoutAGlimpseOfTheMenu) {
    // The empty save stands for a device on which the game has not been played.
    Player player({.Save = {}, .WaitForIntro = false});
    const Object& intro = player.Ui("IntroPanel");
    player.Step();
    EXPECT_EQ(intro.Child("Loading/Label").Get<Label>().Text(), "Loading...");
    // Something in the interface has to take a touch at this point while the intro is up.
    EXPECT_NE(player.GetScene().Find("UI Root").Get<Canvas>().HitTest({540, 1200}), nullptr);
    // On a first launch the back key must not bring up the question about quitting, which is
    // checked once the intro is gone.
    player.Back();

    player.WaitUntil([&] { return !intro.IsShown(); });
    EXPECT_FALSE(player.Ui("MenuPanel").IsShown());
    EXPECT_FALSE(player.Ui("HiddenModeMenu").IsShown());
    EXPECT_FALSE(player.Ui("ExitPanel").IsShown());
    EXPECT_TRUE(player.Ui("TutorialPanel").IsShown());
    EXPECT_EQ(player.Ui("GamePanel").Get<Panel>().Alpha, 1);

    // That stage began without a fade, which the later ones must not feel.
    player.Leave();
    player.EnterStage(3);
    // This stage is entered from the menu, so here the menu has to be hidden by the usual change
    // of screens.
    EXPECT_FALSE(player.Ui("MenuPanel").IsShown());
    EXPECT_TRUE(player.CanPress("GamePanel/Pause"));
}

TEST(Intro, TheBackKeyAsksWhetherToQuitOverTheIntro) {
    Player player({.WaitForIntro = false});
    player.Step();
    player.Back();
    // If the intro were already over, the rest would merely test the dialog over the menu, so the
    // test stops here.
    ASSERT_TRUE(player.Ui("IntroPanel").IsShown());
    EXPECT_TRUE(player.CanPress("ExitPanel/Yes"));
    player.Press("ExitPanel/No");
    EXPECT_FALSE(player.Ui("ExitPanel").IsShown());
}

TEST(Intro, AReinstallWhoseCloudCopyComesInTimeSkipsTheLessons) {
    // There is no save on the device, only one in the cloud. Landing in the menu and not in a
    // lesson shows that the copy was taken over before the intro chose where to go.
    Player player({.Save = {}, .Scripted = true, .Prepare = [](Player& self) {
                       self.Scripted().Games.SavedGame = SaveText(ReturningRecord());
                   }});
    EXPECT_EQ(player.State(), CurrentState::Menu);
    player.EnterStage(3);
}

TEST(Layout, EveryMenuButtonCanBeTouchedOnEveryShapeOfScreen) {
    for (const float ratio : {4.0f / 3, 1.5f, 16.0f / 10, 16.0f / 9, 19.5f / 9, 21.0f / 9}) {
        SCOPED_TRACE(ratio);
        Player player({.Ratio = ratio});
        // The wider angle is for ratios below 1.5: 4:3 is about 1.33 and gets 35, while 1.5 itself
        // already gets 30.
        EXPECT_EQ(Camera::Main(player.GetScene()).FieldOfView, ratio < 1.5f ? 35 : 30);
        for (const char* button : {"Quest", "Language", "Shop", "Option", "Hint", "Mode/1"}) {
            EXPECT_TRUE(player.CanPress(std::string("MenuPanel/") + button)) << button;
        }
        player.EnterStage(3);
        player.Leave();
    }
}

}  // namespace
}  // namespace Pellmire
