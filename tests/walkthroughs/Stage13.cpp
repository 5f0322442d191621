#include "walkthroughs/Bookshelf.h"
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {

namespace {

/// A book's local z is below this only once it is all the way back in the row.
constexpr float ShelvedZ = 0.222f;

Object& Book(Player& player, int book) {
    return player.Part("BookShelf/Book" + std::to_string(book));
}

}  // namespace

void PickBooks(Player& player, int first, int last) {
    player.Tap(Book(player, first));
    player.Wait(0.5f);
    player.Tap(Book(player, last));
}

void ExchangeBooks(Player& player, int first, int last) {
    PickBooks(player, first, last);
    // The first book stands out until the very end of the exchange.
    player.WaitUntil([&] { return IsShelved(player, first) && IsShelved(player, last); }, "the books to go back in");
}

bool IsShelved(Player& player, int book) {
    return Book(player, book).LocalPosition().z < ShelvedZ;
}

namespace {

/// Violet with orange, violet with yellow, blue with green: every book then stands under its lock's colour.
void SortTheBooks(Player& player) {
    player.Tap("BookShelf/Door3");
    player.WaitForRest();
    ExchangeBooks(player, 5, 1);
    ExchangeBooks(player, 5, 2);
    ExchangeBooks(player, 4, 3);
    player.WaitFor(CurrentState::Play);
    player.Wait(2);
}

const AddWalkthrough Bookshelf({
    .Stage = 13,
    .Steps = {{0}, {1}, {2, TapAndWait("BookShelf/Door1", 0.5f)}, {3}, {4, SortTheBooks}},
    .Meddle =
        [](Player& player) {
            player.Tap("BookShelf/Door0");
            player.Tap("BookShelf/Door4");
            player.Tap("BookShelf/Book2");
            player.WaitForRest();
            ExchangeBooks(player, 5, 1);
            ExchangeBooks(player, 5, 2);
            player.Tap("BookShelf/Book4");
        },
});

}  // namespace
}  // namespace Pellmire
