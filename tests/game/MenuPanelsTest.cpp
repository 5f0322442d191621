// The dialogs of the main menu: options, language, attendance, items and the exit question.
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "support/Player.h"
#include "support/ScriptedServices.h"

namespace Pellmire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Back does one thing per press: it closes what is open, and brings up the exit question only from
// the bare menu.
TEST(BackKey, ClosesAnOpenDialogBeforeItAsksToExit) {
    Player player;
    // Each name serves twice, as the menu button and, with "Panel" added, as the dialog it opens.
    for (const std::string dialog : {"Option", "Shop", "Quest", "Language"}) {
        player.Press("MenuPanel/" + dialog);
        ASSERT_TRUE(player.Ui(dialog + "Panel").IsShown()) << dialog;
        player.Back();
        EXPECT_FALSE(player.Ui(dialog + "Panel").IsShown()) << dialog;
        EXPECT_FALSE(player.Ui("ExitPanel").IsShown()) << dialog;
    }

    // The first press raises the exit question and the second takes it away again, so the next one
    // has to raise it anew before No can be pressed.
    player.Back();
    player.Back();
    EXPECT_FALSE(player.Ui("ExitPanel").IsShown());
    player.Back();
    player.Press("ExitPanel/No");
    EXPECT_FALSE(player.Device.QuitRequested);
    player.Back();
    player.Press("ExitPanel/Yes");
    EXPECT_TRUE(player.Device.QuitRequested);
}

// A switch is named for the state it shows, so pressing On turns the sound off and pressing Off
// turns it on again.
TEST(Options, TheSoundSwitchesAreSharedWithThePausePanelAndRemembered) {
    Player player;
    player.Press("MenuPanel/Option");
    player.Press("OptionPanel/SoundEffect/On");
    player.Press("OptionPanel/BGM/On");
    // Forgets the sounds of the presses so far, so that only closing the panel is judged; with
    // effects off it must be silent.
    player.Sounds.clear();
    player.Press("OptionPanel/Close");
    EXPECT_THAT(player.Sounds, IsEmpty());

    player.Relaunch();
    player.EnterStage(3);
    player.Pause();
    player.Sounds.clear();
    player.Press("PausePanel/SoundEffect/Off");
    player.Press("PausePanel/Resume");
    // Effects were turned back on in the pause panel, and exactly one click is heard. The music
    // was left alone, so its switch is still off from before the relaunch.
    EXPECT_THAT(player.Sounds, ElementsAre("click"));
    EXPECT_FALSE(Record().BGMSoundOn);
}

TEST(Options, ALinkIsOfferedOnlyIfTheBuildHasOne) {
    // The settings are changed in Prepare, before the game starts, so that the panel is set up
    // with one link present and the other missing.
    Player player({.Prepare = [](Player& self) {
        self.Settings.PrivacyPolicyLink = "https://example.org/privacy";
        self.Settings.StorePageLink.clear();
    }});
    player.Press("MenuPanel/Option");
    player.Press("OptionPanel/Privacy");
    EXPECT_THAT(player.Device.OpenedLinks, ElementsAre("https://example.org/privacy"));
    EXPECT_FALSE(player.Ui("OptionPanel/MoreGame").IsShown());
}

TEST(Options, TheSignButtonFollowsTheServiceAlsoWhenItRefuses) {
    Player player({.Scripted = true});
    player.Press("MenuPanel/Option");
    // The player begins signed in, so it signs out first; only then can a refused sign-in be told
    // from one that was already there.
    player.Press("OptionPanel/ServiceSign/LogOut");
    player.Scripted().Games.AcceptsSignIn = false;
    player.Press("OptionPanel/ServiceSign/LogIn");
    // The answer of the service arrives a little after the press, so the button is judged only
    // after a short wait.
    player.Wait(0.2f);
    EXPECT_FALSE(player.CanPress("OptionPanel/ServiceSign/LogOut"));

    player.Scripted().Games.AcceptsSignIn = true;
    player.Press("OptionPanel/ServiceSign/LogIn");
    player.Wait(0.2f);
    EXPECT_TRUE(player.CanPress("OptionPanel/ServiceSign/LogOut"));
}

TEST(LanguageChoice, RewritesTheLabelsAndMarksTheChosenOne) {
    Player player;
    player.Press("MenuPanel/Language");
    // The reference is held across both changes: the same label must take new text, without the
    // panel being opened again.
    const Label& title = player.Ui("LanguagePanel/Front/Label").Get<Label>();
    player.Press("LanguagePanel/Button/7");
    EXPECT_NE(title.Text(), "Language");
    player.Press("LanguagePanel/Button/0");
    EXPECT_EQ(title.Text(), "Language");
    EXPECT_TRUE(player.Ui("LanguagePanel/Selected/0").IsShown());
    EXPECT_FALSE(player.Ui("LanguagePanel/Selected/7").IsShown());
}

// The totals start at 3 hints and 3 timers. Visits pay a hint and a timer in turn, the seventh
// pays two hints, and the eighth begins the cycle again with one hint, making 9 and 6.
TEST(Attendance, PaysOnceADayThroughTheCycleHoweverManyDaysAreMissed) {
    struct Visit {
        int Day, Hints, Timers, Announcement;
    };
    Player player({.Scripted = true});
    // The days skip from 6 to 20 and run from 31 into 1, so neither a gap nor a new month may
    // restart the cycle or block a payment. The last number picks the announcement to close.
    for (const Visit visit : {Visit{5, 4, 3, 0},
                              {6, 4, 4, 1},
                              {20, 5, 4, 0},
                              {31, 5, 5, 1},
                              {1, 6, 5, 0},
                              {2, 6, 6, 1},
                              {3, 8, 6, 2},
                              {4, 9, 6, 0}}) {
        SCOPED_TRACE(visit.Day);
        player.Device.Day = visit.Day;
        player.Press("MenuPanel/Quest");
        EXPECT_TRUE(player.Ui("MenuPanel/Quest/Alarm").IsShown());
        player.Press("QuestPanel/Check");
        player.Press("QuestPanel/Get" + std::to_string(visit.Announcement));
        // A second press on the same day must add nothing to the totals checked below.
        player.Press("QuestPanel/Check");
        player.Press("QuestPanel/Close");

        EXPECT_FALSE(player.Ui("MenuPanel/Quest/Alarm").IsShown());
        EXPECT_EQ(player.Stored().HaveHint, visit.Hints);
        EXPECT_EQ(player.Stored().HaveTime, visit.Timers);
    }
    EXPECT_EQ(player.Stored().GetDay, "04");
    // After the eighth visit only the first of these two marks is set, as the new cycle has
    // cleared the one before.
    EXPECT_TRUE(player.Ui("QuestPanel/0/Check").IsActive());
    EXPECT_FALSE(player.Ui("QuestPanel/1/Check").IsActive());
}

TEST(Attendance, AnAdvertisementThatIsNotWatchedLeavesTheDayOpen) {
    Player player({.Scripted = true});
    // The service shows its advertisement but reports it as not watched, so the day stays open and
    // can be tried again.
    player.Scripted().Ads.Watched = false;
    player.Press("MenuPanel/Quest");
    player.Press("QuestPanel/Check");
    player.Wait(1);
    EXPECT_EQ(Record().HaveHint, 3);
    EXPECT_TRUE(player.CanPress("QuestPanel/Check"));
}

TEST(ItemPanel, ACardThatIsWatchedPaysAndIsCountedAndSaved) {
    Player player;
    player.Press("MenuPanel/Shop");
    // One card for item 0 and two for item 1 take hints from 3 to 4 and timers from 3 to 5, both
    // in the menu's labels and in the save.
    for (const std::string item : {"0", "1", "1"}) {
        player.Press("ShopPanel/1/Ads/" + item);
        player.WatchAdvertisement();
        player.Press("ShopPanel/Get" + item);
    }
    EXPECT_EQ(player.Ui("MenuPanel/Hint/Label").Get<Label>().Text(), "4");
    EXPECT_EQ(player.Ui("MenuPanel/Time/Label").Get<Label>().Text(), "5");
    EXPECT_EQ(player.Stored().HaveHint, 4);
    EXPECT_EQ(player.Stored().HaveTime, 5);
}

TEST(ItemPanel, WithNoAdvertisementFromEitherServiceNothingIsPaidAndItStillCloses) {
    Player player({.Scripted = true, .Prepare = [](Player& self) {
                       // Both services have to fail, because the second stands in when the first
                       // has nothing to show.
                       self.Scripted().Ads.Loads = false;
                       self.Scripted().SpareAds.Works = false;
                   }});
    player.Press("MenuPanel/Shop");
    player.Press("ShopPanel/1/Ads/0");
    player.Wait(1);
    // A panel still waiting for an advertisement that never comes would block this press.
    player.Press("ShopPanel/Close");
    EXPECT_EQ(player.Stored().HaveHint, 3);
}

}  // namespace
}  // namespace Pellmire
