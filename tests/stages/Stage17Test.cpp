/*
 * Plays the puzzles on stage 17's monitor by taps and waits, and checks what is then shown, within
 * reach, heard or open. The fixture enters the stage on a save whose finds come as five digits, so
 * that a derived fixture can start from solved puzzles. Its small queries turn the scene's active
 * parts into numbers to compare, while helpers such as OpenWindow and TurnDials do the tapping.
 * Tests that look for a sound clear the log first, so that it can only come from the step at hand.
 */
#include <gmock/gmock.h>

#include "walkthroughs/Stage17.h"

namespace Pellmire {
namespace {

using testing::Contains;

constexpr float OpenY = 0.56f;

class Stage17Monitor : public testing::Test {
protected:
    explicit Stage17Monitor(const std::string& score = "00000") : player({.Save = RecordWithFinds(17, score)}) {
        player.EnterStage(17);
    }

    Object& Window(int window) { return player.Part("Monitor/Folder/" + std::to_string(window)); }
    // The match is exact, so a window counts as open only once it has come to rest at its open
    // height; one still on its way counts as shut.
    bool IsOpen(int window) { return Window(window).LocalPosition().y == OpenY; }
    int OpenWindows() {
        int open = 0;
        for (int window = 0; window < 9; ++window) open += IsOpen(window);
        return open;
    }
    /// The symbol that a dial shows, or -1 if it shows none or more than one.
    int Symbol(int dial) {
        const Object& lock = player.Part("Monitor/Folder/3/0/" + std::to_string(dial));
        int shown = -1;
        for (int symbol = 0; symbol < 5; ++symbol) {
            if (!lock.Child(symbol).IsActive()) continue;
            // A second active symbol makes the whole reading -1, so a test that expects a symbol
            // also proves that the dial shows no other.
            if (shown != -1) return -1;
            shown = symbol;
        }
        return shown;
    }
    /// The colour in which a figure is painted, or -1.
    int Colour(int figure) {
        const Object& looks = player.Part("Monitor/Folder/5/Painter/" + std::to_string(figure));
        for (int colour = 0; colour < 7; ++colour) {
            if (looks.Child(colour).IsActive()) return colour;
        }
        return -1;
    }
    // Does not ask whether the window is open: the restart test expects the lock shown while
    // window 3 is shut. CanReach is the question to ask about a tap.
    bool Shown(const std::string& path) { return player.Part(path).IsShown(); }

    Player player;
};

TEST_F(Stage17Monitor, OneWindowIsOpenAtATimeAndExitClosesIt) {
    EXPECT_EQ(OpenWindows(), 0);
    OpenWindow(player, 6);
    OpenWindow(player, 0);
    EXPECT_TRUE(IsOpen(0));
    // Window 6 was never closed by hand, so a count of one means that opening window 0 shut it.
    EXPECT_EQ(OpenWindows(), 1);
    player.Tap("Monitor/Folder/0/Exit");
    EXPECT_EQ(OpenWindows(), 0);
    // What a shut window holds is out of reach.
    EXPECT_FALSE(player.CanReach("Monitor/Folder/2/Camera"));
}

TEST_F(Stage17Monitor, TheSecondFolderComesBackOnItsFirstLevelAfterExit) {
    OpenWindow(player, 1);
    player.Tap("Monitor/Folder/1/3");
    EXPECT_FALSE(Shown("Monitor/Folder/1/0"));
    EXPECT_TRUE(player.CanReach(player.Item(1)));

    // Another window leaves the second level as it was; Exit shuts it.
    OpenWindow(player, 4);
    OpenWindow(player, 1);
    EXPECT_TRUE(Shown("Monitor/Folder/1/4"));
    player.Tap("Monitor/Folder/1/Exit");
    OpenWindow(player, 1);
    EXPECT_TRUE(Shown("Monitor/Folder/1/3"));
    EXPECT_FALSE(Shown("Monitor/Folder/1/4"));
    EXPECT_FALSE(player.Item(1).IsShown());
}

TEST_F(Stage17Monitor, TheLockOpensOnlyOnItsSymbolsAndThenTakesNoMoreTaps) {
    OpenWindow(player, 3);
    for (int dial = 0; dial < 4; ++dial) EXPECT_EQ(Symbol(dial), 1);
    // The first dial goes round from the last symbol to the first.
    TurnDials(player, {1, 1, 1, 1}, {4, 4, 2, 2});
    EXPECT_EQ(Symbol(0), 4);
    TurnDials(player, {4, 4, 2, 2}, {0, 4, 2, 2});
    EXPECT_EQ(Symbol(0), 0);
    // Three of the four symbols are right here and only the last is off, 2 for 3. The wait is
    // longer than the 1.2 seconds that the solved lock gets below, so a false opening would have
    // time to show.
    player.Wait(2);
    EXPECT_FALSE(player.CanReach(player.Item(4)));

    player.Sounds.clear();
    TurnDials(player, {0, 4, 2, 2}, {0, 4, 2, 3});
    EXPECT_THAT(player.Sounds, Contains("screen-unlock"));
    // Refused at once, before the folder shows what it holds.
    player.Tap("Monitor/Folder/3/0/0");
    EXPECT_EQ(Symbol(0), 0);
    player.Wait(1.2f);
    EXPECT_FALSE(Shown("Monitor/Folder/3/0"));
    EXPECT_TRUE(player.CanReach(player.Item(4)));
}

TEST_F(Stage17Monitor, TheCanvasTakesTheChosenColourAndIsSolvedOnlyInTheToysColours) {
    OpenWindow(player, 5);
    player.Tap("Monitor/Folder/5/Painter/0");
    EXPECT_EQ(Colour(0), -1);

    // Red for the top ring is wrong, and so is the bottom ring in green; both can be painted over.
    PaintFigures(player, "0324", "3210");
    EXPECT_EQ(Colour(3), 0);
    EXPECT_FALSE(Shown("Monitor/Folder/5/0/Select"));
    EXPECT_TRUE(Shown("Monitor/Folder/5/4/Select"));
    player.Wait(1);
    EXPECT_TRUE(Shown("Monitor/Folder/5/Painter"));
    EXPECT_FALSE(player.Item(3).IsShown());

    player.Sounds.clear();
    PaintFigures(player, "0324");
    EXPECT_THAT(player.Sounds, Contains("right"));
    player.Wait(0.5f);
    EXPECT_FALSE(Shown("Monitor/Folder/5/Painter"));
    EXPECT_TRUE(player.CanReach(player.Item(3)));
    // The palette no longer answers.
    player.Tap("Monitor/Folder/5/6");
    EXPECT_TRUE(Shown("Monitor/Folder/5/4/Select"));
}

TEST_F(Stage17Monitor, TheBinGivesUpItsObjectOnlyWhenAllThreeFilesAreDeleted) {
    OpenWindow(player, 8);
    player.Sounds.clear();
    player.TapEach("Monitor/Folder/8/#/Delete", "20");
    EXPECT_THAT(player.Sounds, Contains("trash").Times(2));
    EXPECT_TRUE(Shown("Monitor/Icon/8"));
    EXPECT_FALSE(player.Item(2).IsShown());
    player.Tap("Monitor/Folder/8/1/Delete");
    EXPECT_FALSE(Shown("Monitor/Icon/8"));
    EXPECT_TRUE(player.CanReach(player.Item(2)));
}

TEST_F(Stage17Monitor, AMailHidesTheListUntilItsBackButton) {
    OpenWindow(player, 6);
    player.Tap("Monitor/Folder/6/1");
    EXPECT_FALSE(Shown("Monitor/Folder/6/0"));
    EXPECT_FALSE(Shown("Monitor/Folder/6/1"));
    EXPECT_TRUE(Shown("Monitor/Folder/6/Mail1"));
    player.Tap("Monitor/Folder/6/Mail1/Back");
    EXPECT_TRUE(Shown("Monitor/Folder/6/0"));
    EXPECT_TRUE(Shown("Monitor/Folder/6/1"));
    EXPECT_FALSE(Shown("Monitor/Folder/6/Mail0"));
    EXPECT_FALSE(Shown("Monitor/Folder/6/Mail1"));
}

TEST_F(Stage17Monitor, TheStickyNoteTurnsOverAndBack) {
    const Quaternion rest = player.Part("Note/Paper").Rotation();
    player.Tap("Note/Paper");
    player.Wait(3);
    EXPECT_GT(Angle(rest, player.Part("Note/Paper").Rotation()), 160);
    player.Tap("Note/Paper");
    player.Wait(5);
    EXPECT_LT(Angle(rest, player.Part("Note/Paper").Rotation()), 1);
}

TEST_F(Stage17Monitor, ARestartDuringTheLocksWaitKeepsTheFreshLockShut) {
    OpenWindow(player, 3);
    // Sets the solving symbols and restarts before the lock's delayed opening. The wait after it
    // is longer than that delay, so an opening left over from the old room would show on the fresh
    // lock.
    TurnDials(player, {1, 1, 1, 1}, {0, 4, 2, 3});
    player.Back();
    player.Press("PausePanel/ReStart");
    player.Wait(3);
    EXPECT_TRUE(Shown("Monitor/Folder/3/0"));
    EXPECT_FALSE(Shown("Monitor/Folder/3/1"));
    EXPECT_FALSE(IsOpen(3));
    OpenWindow(player, 3);
    for (int dial = 0; dial < 4; ++dial) EXPECT_EQ(Symbol(dial), 1);
}

class Stage17MonitorFound : public Stage17Monitor {
protected:
    // The digits stand for slots 0 to 4 from the left, so slots 2, 3 and 4 are found: the objects
    // of the bin, the canvas and the lock.
    Stage17MonitorFound() : Stage17Monitor("00111") {}
};

TEST_F(Stage17MonitorFound, KeepsTheLockOpenTheCanvasGoneAndTheBinEmpty) {
    // With its icon gone, the bin cannot be opened again.
    EXPECT_FALSE(Shown("Monitor/Icon/8"));
    for (int file = 0; file < 3; ++file) {
        EXPECT_FALSE(player.Part("Monitor/Folder/8/" + std::to_string(file)).IsActive());
    }
    OpenWindow(player, 3);
    EXPECT_FALSE(Shown("Monitor/Folder/3/0"));
    EXPECT_TRUE(Shown("Monitor/Folder/3/1"));
    OpenWindow(player, 5);
    EXPECT_FALSE(Shown("Monitor/Folder/5/Painter"));
    for (const int slot : {2, 3, 4}) EXPECT_FALSE(player.CanReach(player.Item(slot)));
}

}  // namespace
}  // namespace Pellmire
