// An old suitcase on the beach, used as a picnic case. Four sand pails stand upside down beside it, and a tap lifts one
// for a moment: a crab hides under the last. The case's two latches have three number wheels each, each latch seen in
// a view of its own; with both open the lid swings up on a tea set of cups turned over in their holders. Each cup lifts
// for a moment too, but the two patterned sets stay up until their last cup is lifted, in the order of their dots,
// and only that last one shows what is under it.
#pragma once

#include <array>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/DigitRoller.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/TimedLift.h"

namespace Pellmire {

class Puzzle8Carreir : public StageController {
public:
    Puzzle8Carreir(Object& room, int stage);

    void PuzzleOut() override;

private:
    /// Buttons that go in only one after another, and come out together a while after the last.
    template <std::size_t Count>
    struct ButtonChain {
        std::array<Slider, Count> Buttons;
        /// Seconds since the last went in.
        float Sign = 0;

        /// Sends one in, if it was what was tapped; the next then takes taps.
        void PushIfHit(const Object& hit);
        /// While held, its time does not run out.
        void Step(bool held);
        /// All of them back out, and only the first taking taps.
        void Release();
        /// What is under the last shows, while the last is up.
        bool ShowsTheLast() const;
    };

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void PuzzleIn(int lock);
    Routine Puzzle_In(int lock);
    Routine CheckAnswer(int lock);
    Routine WaitPuzzleClear();
    PuzzleView& View(int lock) { return lock == 0 ? LeftView : RightView; }
    /// Lifts a single button, and gives it back its taps once it is down again.
    static void Push(TimedLift& button, const Object& hit);
    static void StepAll(std::array<TimedLift, 4>& buttons, bool held);

    Object& Trip_Carrier;
    /// The lid.
    Hinge Trip_CarrierDoor;
    bool& CarrierDoorOpen = Trip_CarrierDoor.IsOpen;

    // The latches, left first.
    std::array<Object*, 2> Lock;
    std::array<Hinge, 2> LockBar;
    /// Each latch's glow once it is open, and the sparkles that burst as it opens: its bar alone hardly shows it.
    std::array<Object*, 2> LockOpened;
    std::array<Object*, 2> LockSparkle;
    /// Each latch's wheels, showing the digits that the player has set.
    std::array<std::array<DigitRoller, 3>, 2> LockButton;
    /// The latch's view has finished its flight, and its wheels take taps.
    std::array<bool, 2> ZoomIn{};

    std::array<TimedLift, 4> OutSingle;
    std::array<TimedLift, 4> InSingle;
    ButtonChain<3> InLink0;
    ButtonChain<2> InLink1;

    PuzzleView LeftView;
    PuzzleView RightView;
};

}  // namespace Pellmire
