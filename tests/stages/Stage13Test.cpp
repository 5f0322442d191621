/*
 * Plays the bookshelf puzzle through simulated taps and checks the book order, the locks, the
 * sounds and the door. The fixture enters the stage and opens the shelf's view, so each test
 * starts with the books at 051432. The third exchange is judged: sorted books open the door,
 * others go back to the start. The helpers that read the locks and the door let game time pass
 * first, so their place in a test matters.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/Player.h"
#include "walkthroughs/Bookshelf.h"

namespace Pellmire {
namespace {

using testing::Contains;

constexpr int BookTotal = 6;
constexpr float OpenLockX = 0.4058f;

class Stage13Bookshelf : public testing::Test {
protected:
    Stage13Bookshelf() {
        player.EnterStage(13);
        EnterView();
    }

    void EnterView() {
        player.Tap("BookShelf/Door3");
        player.WaitForRest();
    }

    const Object& BookPart(int book) { return player.Part("BookShelf/Book" + std::to_string(book)); }

    void Pick(int first, int last) { PickBooks(player, first, last); }
    void Exchange(int first, int last) { ExchangeBooks(player, first, last); }
    // The qualified name is needed: inside the class the member hides the free function, and an
    // unqualified call would not compile.
    bool IsShelved(int book) { return Pellmire::IsShelved(player, book); }

    /// The books from the left slot to the right one. Slot 0 lies furthest along the shelf's local x.
    std::string Order() {
        std::array<int, BookTotal> books{0, 1, 2, 3, 4, 5};
        // The projection sorts by x and std::greater puts the largest first, so books[0] stands in
        // slot 0. Swapping 5 and 1 at the start turns 051432 into 015432.
        std::ranges::sort(books, std::greater{}, [&](int book) { return BookPart(book).LocalPosition().x; });
        std::string order;
        for (const int book : books) order += static_cast<char>('0' + book);
        return order;
    }

    /// Which of the locks are open, once they have had time to slide.
    std::string OpenLocks() {
        player.Wait(0.5f);
        std::string open;
        for (int lock = 0; lock < BookTotal; ++lock) {
            // An exact comparison, so a lock that is still sliding counts as shut; the wait above
            // has to outlast the slide.
            if (player.Part("BookShelf/Door3/" + std::to_string(lock)).LocalPosition().x == OpenLockX) {
                open += static_cast<char>('0' + lock);
            }
        }
        return open;
    }

    // Judges the door by whether item 4 can be reached. The four seconds give a late opening time
    // to happen, so false does not just mean asked too early.
    bool DoorOpens() {
        player.Wait(4);
        return player.CanReach(player.Item(4));
    }

    Player player;
};

TEST_F(Stage13Bookshelf, ALockOpensWhileItsSlotHoldsItsOwnBook) {
    EXPECT_EQ(Order(), "051432");
    EXPECT_EQ(OpenLocks(), "0");
    Exchange(4, 3);
    EXPECT_EQ(Order(), "051342");
    EXPECT_EQ(OpenLocks(), "034");
    Exchange(5, 2);
    EXPECT_EQ(OpenLocks(), "0345");
}

TEST_F(Stage13Bookshelf, AWrongThirdExchangeFailsAndStartsOverUntilTheRightOnes) {
    Exchange(5, 1);
    Exchange(4, 3);
    player.Sounds.clear();
    // The third exchange leaves 105342. The sounds were cleared just before it, so an earlier one
    // cannot have supplied the "wrong".
    Exchange(1, 0);
    player.Wait(1.5f);
    EXPECT_THAT(player.Sounds, Contains("wrong"));
    EXPECT_EQ(Order(), "051432");
    EXPECT_EQ(OpenLocks(), "0");
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);

    Exchange(5, 1);
    Exchange(5, 2);
    Exchange(4, 3);
    EXPECT_TRUE(DoorOpens());
    EXPECT_EQ(Order(), "012345");
}

TEST_F(Stage13Bookshelf, ABookChosenTwiceIsAnExchangeThatChangesNothing) {
    Exchange(5, 5);
    EXPECT_EQ(Order(), "051432");
    // The pair 5, 5 has used up one exchange, so the second of these is the third in all and is
    // judged at 015342.
    Exchange(5, 1);
    Exchange(4, 3);
    player.Wait(1.5f);
    EXPECT_THAT(player.Sounds, Contains("wrong"));
    EXPECT_EQ(Order(), "051432");
    EXPECT_FALSE(DoorOpens());
}

TEST_F(Stage13Bookshelf, BooksTappedWhileTheThreeExchangesAreJudgedAreLeftAlone) {
    // Right: the view closes on sorted books, and nothing counts a fourth exchange.
    Exchange(5, 1);
    Exchange(5, 2);
    Exchange(4, 3);
    Pick(0, 1);
    EXPECT_TRUE(DoorOpens());
    EXPECT_EQ(Order(), "012345");
    for (int book = 0; book < BookTotal; ++book) EXPECT_TRUE(IsShelved(book)) << "book " << book;
}

TEST_F(Stage13Bookshelf, BooksTappedWhileAWrongAnswerIsJudgedDoNotMixUpTheStartOrder) {
    Exchange(5, 1);
    Exchange(4, 3);
    Exchange(1, 0);
    Pick(2, 3);
    player.Wait(4);
    EXPECT_EQ(Order(), "051432");
    for (int book = 0; book < BookTotal; ++book) EXPECT_TRUE(IsShelved(book)) << "book " << book;
    // The count starts again from nothing.
    Exchange(5, 1);
    Exchange(5, 2);
    Exchange(4, 3);
    EXPECT_TRUE(DoorOpens());
}

TEST_F(Stage13Bookshelf, LeavingTheViewPutsTheBooksBackAtOnceAndForgetsTheExchanges) {
    Exchange(5, 1);
    Pick(5, 2);
    player.LeaveView();
    EXPECT_EQ(Order(), "051432");
    for (int book = 0; book < BookTotal; ++book) EXPECT_TRUE(IsShelved(book)) << "book " << book;
    EXPECT_EQ(OpenLocks(), "0");

    EnterView();
    // Had the exchange before leaving still counted, the second of these would be the third,
    // judged at 012435 and undone.
    Exchange(5, 1);
    Exchange(5, 2);
    EXPECT_FALSE(DoorOpens());
    Exchange(4, 3);
    EXPECT_TRUE(DoorOpens());
}

TEST_F(Stage13Bookshelf, LeavingWhileTheRightOrderIsJudgedStillUnboltsTheDoor) {
    Exchange(5, 1);
    Exchange(5, 2);
    Exchange(4, 3);
    player.LeaveView();
    // The books go back to their start order although the answer was right; the door opens all the
    // same.
    EXPECT_EQ(Order(), "051432");
    EXPECT_TRUE(DoorOpens());
}

TEST_F(Stage13Bookshelf, ARestartWhileTheRightOrderIsJudgedLeavesTheDoorBolted) {
    Exchange(5, 1);
    Exchange(5, 2);
    Exchange(4, 3);
    player.WaitFor(CurrentState::Play);
    player.Restart();
    EXPECT_FALSE(DoorOpens());
    EXPECT_EQ(Order(), "051432");
    EXPECT_EQ(OpenLocks(), "0");
    // The locked door still leads into the view, and the books can be sorted again.
    EnterView();
    EXPECT_EQ(player.State(), CurrentState::InPuzzle);
}

TEST_F(Stage13Bookshelf, OnceSolvedTheDoorSwingsOnTapsAndTheViewStaysShut) {
    Exchange(5, 1);
    Exchange(5, 2);
    Exchange(4, 3);
    ASSERT_TRUE(DoorOpens());
    player.Tap("BookShelf/Door3");
    // The tap has shut the open door; the last tap of the test opens it again.
    EXPECT_FALSE(DoorOpens());
    EXPECT_EQ(player.State(), CurrentState::Play);
    player.Tap("BookShelf/Book2");
    player.Wait(1);
    EXPECT_EQ(player.State(), CurrentState::Play);
    player.Tap("BookShelf/Door3");
    EXPECT_TRUE(DoorOpens());
}

}  // namespace
}  // namespace Pellmire
