// The partition. A phone hung on it shows the time, at which the wall clock's hands are set to swing its face open on
// object 3. On the far side, eight wheels of an electronic calendar set to the right date push a card, object 4, out of
// its top. A picture frame tilts on its nail, baring object 1 and knocking it loose.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/DigitRoller.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzleOffice3 : public StageController {
public:
    PuzzleOffice3(Object& room, int stage);

private:
    static constexpr std::size_t WheelCount = 8;
    static constexpr std::size_t Hour = 0, Minute = 1;

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void TapWheel(const Object& hit);
    bool CalendarShowsAnswer() const;
    void TapHand(const Object& hit);
    void SetHands();
    float HandTarget(std::size_t hand) const;
    void TurnHand(std::size_t hand);

    Routine CalendarPuzzleCheck();
    Routine ClockPuzzleCheck();

    /// Open while it is tilted (PhotoFrameClick).
    Hinge PhotoFrame;
    /// The envelope behind the frame. The first tilt knocks it loose, and it slips down until its corner shows below
    /// the frame, so that it is seen the moment it is bared and stays in sight when the frame swings back.
    Slider Envelope;
    /// Twinkles on the loose envelope, which is white on pale cloth and was passed over without it.
    Object& EnvelopeGlint;

    Object& WallCalendar;
    /// Out once the calendar is solved, up to its find.
    Slider WallCalendarCard;
    /// Years, months and days; the steps are their positions (CalenderButtonCount).
    std::array<DigitRoller, WheelCount> CalenderButton;
    PuzzleView CalendarPuzzle;

    Object& WallClock;
    /// The face, which carries the hands. Open once the clock is solved.
    Hinge Door;
    std::array<Object*, 2> Pins;
    /// Hours, and minutes in fives.
    std::array<int, 2> PinsCount{};
    /// Each hand's angle clockwise from twelve, kept here rather than read back from its rotation.
    std::array<float, 2> PinsAngle{};
    /// The hand stands at its step and takes a tap.
    std::array<bool, 2> CanTouchPin{};
    PuzzleView WallClockPuzzle;

    Object& WallPhone;
    Object& Screen;
    bool ScreenOn = false;
    /// Blinks while the screen is dark.
    Object& MessageLight;
    float BlinkTime = 0;
};

}  // namespace Pellmire
