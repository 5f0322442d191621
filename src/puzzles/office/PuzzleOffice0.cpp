/*
 * Taps set state and Animate carries it out step by step: OnTap toggles doors, enters the book
 * view or hands a book to TapBook, which feeds the Exchange sequence. BookCount is the shared
 * record: Exchange updates it, SetLocks derives the locks from it, and CheckPuzzle judges those
 * locks after the third exchange. PuzzleCount picks the swap light and, at three, shuts out
 * further choices. Restore and an unsolved PuzzleOut both reset the row through StartOver.
 */
#include "puzzles/office/PuzzleOffice0.h"

#include <algorithm>
#include <string>

namespace Pellmire {
namespace {

constexpr CameraPose BookView{{-1.305211f, -13, -12.1867f}, {0.2401572f, 0.360139f, -0.0964992f, 0.896277f}, -86};

constexpr std::array DrawerOutPos{Vector3{0.0056f, 0.48f, 0.518f}, Vector3{0.0065f, 0.2554f, 0.518f}};
constexpr float DrawerSpeed = 1;
/// Doors 2, 3 and 4, open.
constexpr std::array DoorOpenRot{Quaternion{5.50986e-8f, 0.1018852f, -6.76726e-8f, -0.9947963f},
                                 Quaternion{-8.657477e-8f, 0.7903556f, -1.096573e-8f, 0.6126484f},
                                 Quaternion{-0.01693165f, 0.5774299f, -0.6691841f, -0.4674191f}};
constexpr float DoorRate = 3;

/// A book's local z: back in the row, pulled out as the first of two, and pulled out further as the second.
constexpr float BookOriginPosZ = 0.2210041f;
constexpr float BookFirstPosZ = 0.556f;
constexpr float BookSecondPosZ = 0.901f;
/// Books come out and go back at this speed, and pass each other more slowly.
constexpr float PullSpeed = 1;
constexpr float PassSpeed = 0.3f;

/// An open lock's local x; the room's file builds them shut.
constexpr float OpenPosX = 0.4058f;
constexpr float LockSpeed = 0.1f;

constexpr float BlinkSeconds = 1;
/// The looks of a swap light.
constexpr int Unlit = 0, Lit = 1;

// Three exchanges are just enough: 5 with 1 gives 0 1 5 4 3 2, then 5 with 2 gives 0 1 2 4 3 5,
// then 4 with 3 sorts the row. Any other start order must also be solvable in ExchangeTotal
// exchanges.
constexpr std::array StartOrder{0, 5, 1, 4, 3, 2};
constexpr std::array SortedOrder{0, 1, 2, 3, 4, 5};

Vector3 WithX(const Object& part, float x) {
    Vector3 position = part.LocalPosition();
    position.x = x;
    return position;
}

Vector3 WithZ(const Object& part, float z) {
    Vector3 position = part.LocalPosition();
    position.z = z;
    return position;
}

Vector3 WithXZ(const Object& part, float x, float z) {
    Vector3 position = WithZ(part, z);
    position.x = x;
    return position;
}

Slider MakeLock(Object& part) {
    return {.Part = part, .Target = WithX(part, OpenPosX), .Speed = LockSpeed};
}

}  // namespace

PuzzleOffice0::PuzzleOffice0(Object& room, int stage)
    : StageController(room, stage),
      SlidingDoor{Slider{.Part = Part("BookShelf/Door0"), .Target = DrawerOutPos[0], .Speed = DrawerSpeed},
                  Slider{.Part = Part("BookShelf/Door1"), .Target = DrawerOutPos[1], .Speed = DrawerSpeed}},
      SwingingDoor{Hinge{.Part = Part("BookShelf/Door2"), .Opened = DoorOpenRot[0], .Rate = DoorRate},
                   Hinge{.Part = Part("BookShelf/Door3"), .Opened = DoorOpenRot[1], .Rate = DoorRate},
                   Hinge{.Part = Part("BookShelf/Door4"), .Opened = DoorOpenRot[2], .Rate = DoorRate}},
      Door3(SwingingDoor[1]),
      SwapLight{LightAt(0), LightAt(1), LightAt(2)},
      Book(Parts<BookTotal>("BookShelf/Book")),
      Lock(Parts<BookTotal>("BookShelf/Door3/", MakeLock)),
      Effect(Part("BookShelf/Effect")),
      BookPuzzle(*this, {.Pose = BookView}) {
    // The places are read before Restore moves any book; read later, they would follow the
    // shuffled row.
    for (int slot = 0; slot < BookTotal; ++slot) BookPos[slot] = BookAt(slot).LocalPosition();
}

ShowOneOf PuzzleOffice0::LightAt(int exchange) const {
    const std::string number = std::to_string(exchange);
    // This order must match Unlit = 0 and Lit = 1.
    return ShowOneOf(std::array{&Part("BookShelf/Door3/Idle" + number), &Part("BookShelf/Door3/Sign" + number)});
}

void PuzzleOffice0::Restore() {
    const bool solved = GetHiddenItem[4];
    for (Slider& drawer : SlidingDoor) drawer.IsOut = false;
    for (Hinge& door : SwingingDoor) door.IsOpen = false;
    // Door 3 is also one of SwingingDoor, so this has to follow the loop that shuts them all.
    Door3.Set(solved);
    CanDoorOpen = solved;
    BookPuzzle.SetCleared(solved);
    Effect.SetActive(false);
    StartOver(solved ? SortedOrder : StartOrder);
    LightAll(solved);
}

void PuzzleOffice0::PuzzleIn() {
    if (!BookPuzzle.IsCleared()) BookPuzzle.Enter();
}

void PuzzleOffice0::PuzzleOut() {
    // CheckPuzzle marks the puzzle cleared before it comes here, so a solved row is not shuffled
    // again.
    if (BookPuzzle.Leave() && !BookPuzzle.IsCleared()) {
        StartOver(StartOrder);
        LightAll(false);
    }
}

void PuzzleOffice0::OnTap(Object& hit) {
    for (Slider& drawer : SlidingDoor) drawer.ToggleIfHit(hit);
    for (Hinge& door : SwingingDoor) {
        if (&door != &Door3 || CanDoorOpen) door.ToggleIfHit(hit);
    }
    // Bolted, door 3 leads into the book view.
    if (&hit == &Door3.Part && !CanDoorOpen) PuzzleIn();

    const auto book = std::ranges::find(Book, &hit);
    if (book == Book.end()) return;
    if (BookPuzzle.IsOpen()) {
        TapBook(static_cast<int>(book - Book.begin()));
    } else {
        PuzzleIn();
    }
}

void PuzzleOffice0::TapBook(int book) {
    PlaySound(BookAt(book));
    // The three exchanges are being judged: a fourth would count past the swap lights.
    if (PuzzleCount == ExchangeTotal) return;
    // The targets are crossed: in the start order, tapping book 5 and then book 1 stores slot 1
    // for book 1 and slot 2 for book 5. A tap while books are moving meets neither branch and
    // chooses nothing.
    if (!Exchanging.IsRunning()) {
        FirstBook = book;
        LastBookTarget = SlotOf(book);
        Exchanging = Exchange();
    } else if (WaitsForLastBook) {
        LastBook = book;
        FirstBookTarget = SlotOf(book);
        // This comes last, since Exchange goes on to use LastBook and both targets once it is
        // false.
        WaitsForLastBook = false;
    }
}

void PuzzleOffice0::Animate() {
    for (Slider& drawer : SlidingDoor) drawer.Step();
    for (Hinge& door : SwingingDoor) door.Step();
    if (BookPuzzle.IsOpen()) Blinking.Step();
    Exchanging.Step();
    for (Slider& lock : Lock) lock.Step();
}

Sequence PuzzleOffice0::Exchange() {
    Object& first = BookAt(FirstBook);
    co_await Until([&] { return SlideTowards(first, WithZ(first, BookFirstPosZ), PullSpeed); });
    WaitsForLastBook = true;
    co_await Until([this] { return !WaitsForLastBook; });

    // The same book may be chosen twice: it then goes out further, and back, as an exchange that changes nothing.
    Object& last = BookAt(LastBook);
    co_await Until([&] { return SlideTowards(last, WithZ(last, BookSecondPosZ), PullSpeed); });
    co_await Until([&, this] {
        const float firstX = BookPos[FirstBookTarget].x, lastX = BookPos[LastBookTarget].x;
        SlideTowards(first, WithXZ(first, firstX, BookFirstPosZ), PassSpeed);
        SlideTowards(last, WithXZ(last, lastX, BookSecondPosZ), PassSpeed);
        return first.LocalPosition().x == firstX && last.LocalPosition().x == lastX;
    });
    // Both slides run before the test; written straight into the &&, the last book would stand
    // still until the first was in.
    co_await Until([&] {
        const bool firstIn = SlideTowards(first, WithZ(first, BookOriginPosZ), PullSpeed);
        const bool lastIn = SlideTowards(last, WithZ(last, BookOriginPosZ), PullSpeed);
        return firstIn && lastIn;
    });

    SwapLight[PuzzleCount].Show(Lit);
    ++PuzzleCount;
    // SlotOf reads this record, so it changes only once both books are in. A book chosen twice has
    // equal targets, and both lines then write the same number to one slot.
    BookCount[LastBookTarget] = LastBook;
    BookCount[FirstBookTarget] = FirstBook;
    SetLocks();
    if (PuzzleCount == ExchangeTotal) StartRoutine(CheckPuzzle());
}

Sequence PuzzleOffice0::Blink() {
    while (true) {
        co_await During(2 * BlinkSeconds, [this](float seconds) {
            // While CheckPuzzle waits, the count is 3, one past the last light, and this test
            // keeps the index in range.
            if (PuzzleCount < ExchangeTotal) SwapLight[PuzzleCount].Show(seconds < BlinkSeconds ? Lit : Unlit);
        });
    }
}

Routine PuzzleOffice0::CheckPuzzle() {
    // The flags that SetLocks has just set are judged, so locks still sliding do not matter.
    if (std::ranges::all_of(Lock, &Slider::IsOut)) {
        co_await Seconds(1);
        BookPuzzle.SetCleared(true);
        PuzzleOut();
        co_await Seconds(1.5f);
        CanDoorOpen = true;
        Door3.IsOpen = true;
        PlaySound(Door3.Part);
        co_return;
    }
    co_await Seconds(0.5f);
    Effect.SetActive(true);
    PlaySound(Effect);
    co_await Seconds(0.5f);
    BookCount = StartOrder;
    for (int slot = 0; slot < BookTotal; ++slot) {
        Object& book = BookAt(BookCount[slot]);
        // Only x has to change: each exchange brought its books back to the row's depth and never
        // touched their height.
        book.SetLocalPosition(WithX(book, BookPos[slot].x));
    }
    LightAll(false);
    PuzzleCount = 0;
    SetLocks();
    co_await Seconds(1);
    Effect.SetActive(false);
}

void PuzzleOffice0::StartOver(const Order& order) {
    // An exchange left running would go on sliding its books away from the places set below.
    Exchanging.Stop();
    WaitsForLastBook = false;
    Blinking = Blink();
    PuzzleCount = 0;
    BookCount = order;
    for (int slot = 0; slot < BookTotal; ++slot) BookAt(BookCount[slot]).SetLocalPosition(BookPos[slot]);
    SetLocks();
}

void PuzzleOffice0::SetLocks() {
    // In the start order only slot 0 holds its own book, so one lock is open and five are shut.
    // Animate does the sliding.
    for (int slot = 0; slot < BookTotal; ++slot) Lock[slot].IsOut = BookCount[slot] == slot;
}

void PuzzleOffice0::LightAll(bool lit) {
    for (ShowOneOf& light : SwapLight) light.Show(lit ? Lit : Unlit);
}

int PuzzleOffice0::SlotOf(int book) const {
    // After StartOver each book stands in exactly one slot, so the search finds it; a missing book
    // would give 6, past the last slot.
    return static_cast<int>(std::ranges::find(BookCount, book) - BookCount.begin());
}

}  // namespace Pellmire
