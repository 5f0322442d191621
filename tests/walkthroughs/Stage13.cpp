#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

/// A book's local z is below this only once it is all the way back in the row.
constexpr float ShelvedZ = 0.222f;

/// Takes out the two books, one after the other, and waits until they are back in each other's slots.
void Exchange(Player& player, char first, char last) {
    const std::string book = "BookShelf/Book";
    player.Tap(book + first);
    player.Wait(0.5f);
    player.Tap(book + last);
    // The first book stands out until the very end of the exchange.
    const auto shelved = [&](char which) { return player.Part(book + which).LocalPosition().z < ShelvedZ; };
    player.WaitUntil([&] { return shelved(first) && shelved(last); }, "the books to go back in");
}

/// Violet with orange, violet with yellow, blue with green: every book then stands under its lock's colour.
void SortTheBooks(Player& player) {
    player.Tap("BookShelf/Door3");
    player.WaitForRest();
    Exchange(player, '5', '1');
    Exchange(player, '5', '2');
    Exchange(player, '4', '3');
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
            Exchange(player, '5', '1');
            Exchange(player, '5', '2');
            player.Tap("BookShelf/Book4");
        },
});

}  // namespace
}  // namespace Pellmire
