// The bookshelf. Five doors, of which door 3 is bolted by six locks, one for each slot of the book row above it. In
// the book view the player exchanges two books at a time; after three exchanges the order is judged, and if every
// book stands in its own slot the locks are all open and door 3 swings open on object 4.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Sequence.h"
#include "puzzles/mechanisms/ShowOneOf.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzleOffice0 : public StageController {
public:
    PuzzleOffice0(Object& room, int stage);

    /// Leaving unsolved puts the books back in their start order.
    void PuzzleOut() override;

private:
    static constexpr int BookTotal = 6;
    static constexpr int ExchangeTotal = 3;
    /// Slot i holds book BookCount[i].
    using Order = std::array<int, BookTotal>;

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void PuzzleIn();
    void TapBook(int book);
    /// Takes the two books out, past each other and back in, then counts the exchange.
    Sequence Exchange();
    /// The swap light of the exchange under way blinks while the view is open.
    Sequence Blink();
    Routine CheckPuzzle();

    /// A fresh attempt: no exchange made or under way, and the books put in this order at once. The locks follow.
    void StartOver(const Order& order);
    void SetLocks();
    void LightAll(bool lit);
    ShowOneOf LightAt(int exchange) const;
    int SlotOf(int book) const;
    Object& BookAt(int book) const { return *Book[book]; }

    /// Doors 0 and 1 are drawers; doors 2, 3 and 4 swing.
    std::array<Slider, 2> SlidingDoor;
    std::array<Hinge, 3> SwingingDoor;
    Hinge& Door3;
    /// Door 3 is bolted until the books are sorted; every other door always opens.
    bool CanDoorOpen = false;

    /// Unlit and lit, for each of the three exchanges.
    std::array<ShowOneOf, ExchangeTotal> SwapLight;
    std::array<Object*, BookTotal> Book;
    /// Lock i is open (out) while slot i holds book i.
    std::array<Slider, BookTotal> Lock;
    Object& Effect;
    /// Where each slot stands: the place of its own book in the room's file.
    std::array<Vector3, BookTotal> BookPos;
    PuzzleView BookPuzzle;

    Order BookCount{};
    /// Exchanges completed in this attempt.
    int PuzzleCount = 0;
    Sequence Exchanging;
    Sequence Blinking;
    /// The first book is out, and a tap chooses the second.
    bool WaitsForLastBook = false;
    int FirstBook = 0;
    int LastBook = 0;
    /// Where each of the two books goes: the other one's slot.
    int FirstBookTarget = 0;
    int LastBookTarget = 0;
};

}  // namespace Pellmire
