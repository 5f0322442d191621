#include "puzzles/office/PuzzleOffice3.h"

#include <cmath>
#include <string>

#include "core/InputManager.h"

namespace Pellmire {
namespace {

constexpr CameraPose CalendarView{
    {-12.70685f, 14.7f, 3.852364f}, {-0.1819698f, 0.6868832f, -0.1840498f, -0.6791202f}, -36};
constexpr CameraPose ClockView{{9.9299f, 0, 12.59505f}, {0.2588191f, 0, 0, 0.9659259f}, -68};
/// Once a puzzle is solved, the camera comes back from its view to watch what it opens: the calendar from behind the
/// partition as its card rises, the clock face on as it swings open.
constexpr CameraPose CalendarShot{{-19, 0, -9}, {0.0990458f, -0.8923991f, 0.2391176f, 0.3696438f}, -115};
constexpr CameraPose ClockShot{{20, 0, -5}, {0.2391176f, 0.3696438f, -0.0990458f, 0.8923991f}, -90};

constexpr Quaternion PhotoFrameTiltedRot{0.1403413f, -0.3560212f, 0.3388133f, -0.8595108f};
constexpr float PhotoFrameRate = 3;
/// How far the envelope slips, straight down the cloth, and how fast.
constexpr float EnvelopeSlip = 0.14f;
constexpr float EnvelopeSpeed = 0.25f;

/// Seconds of the phone's light on and off.
constexpr float BlinkSeconds = 0.5f;

/// The wheels turn about their own x, from where the room's file built them at step 0.
constexpr Vector3 WheelAxis{1, 0, 0};
constexpr float WheelRate = 10;
/// The tens of the month and of the day have eight faces: 0 and 1 four times, and 0 to 3 twice.
constexpr std::size_t MonthTens = 4, DayTens = 6;
constexpr std::array<int, 8> StartDate{1, 9, 9, 8, 0, 7, 2, 8};
constexpr std::array<int, 8> AnswerDate{2, 0, 2, 1, 1, 2, 2, 5};
/// Up and out of the calendar's top, from where the room's file put it inside.
constexpr Vector3 CardOutPos{-0.001f, -0.0302493f, 0.117f};
constexpr float CardSpeed = 0.5f;

constexpr Quaternion DoorOpenRot{1.121982e-7f, 0.05791298f, -1.260172e-7f, -0.9983217f};
constexpr float DoorRate = 3;
/// Three o'clock, and ten past ten.
constexpr std::array<int, 2> StartTime{3, 0};
constexpr std::array<int, 2> AnswerTime{10, 2};
constexpr float HandDegreesPerSecond = 50;
constexpr int ClockSteps = 12;

DigitRoller MakeWheel(Object& part) {
    const bool eightFaces = part.Name() == std::to_string(MonthTens) || part.Name() == std::to_string(DayTens);
    return {.Part = part, .Axis = WheelAxis, .Positions = eightFaces ? 8 : 10, .Rate = WheelRate};
}

}  // namespace

PuzzleOffice3::PuzzleOffice3(Object& room, int stage)
    : StageController(room, stage),
      PhotoFrame{.Part = Part("PhotoFrame"), .Opened = PhotoFrameTiltedRot, .Rate = PhotoFrameRate},
      Envelope{.Part = *HiddenItem[1],
               .Target = HiddenItem[1]->LocalPosition() - Vector3{0, EnvelopeSlip, 0},
               .Speed = EnvelopeSpeed},
      EnvelopeGlint(HiddenItem[1]->Child("Glint")),
      WallCalendar(Part("WallCalendar")),
      WallCalendarCard{.Part = *HiddenItem[4], .Target = CardOutPos, .Speed = CardSpeed},
      CalenderButton(Parts<WheelCount>("WallCalendar/", MakeWheel)),
      CalendarPuzzle(*this, {.Pose = CalendarView, .Entry = &WallCalendar, .Inner = PartsOf(CalenderButton)}),
      WallClock(Part("WallClock")),
      Door{.Part = Part("WallClock/Door"), .Opened = DoorOpenRot, .Rate = DoorRate},
      Pins(Parts<2>("WallClock/Door/")),
      WallClockPuzzle(*this, {.Pose = ClockView, .Entry = &WallClock, .Inner = {Pins.begin(), Pins.end()}}),
      WallPhone(Part("WallPhone")),
      Screen(Part("WallPhone/Screen")),
      MessageLight(Part("WallPhone/Light")) {}

void PuzzleOffice3::Restore() {
    ScreenOn = false;
    Screen.SetActive(false);
    PhotoFrame.IsOpen = false;
    // A found envelope is parked elsewhere; one still to find waits behind the frame again.
    if (!GetHiddenItem[1]) Envelope.Set(false);

    const bool clockOpen = GetHiddenItem[3];
    WallClockPuzzle.SetCleared(clockOpen);
    Door.Set(clockOpen);
    // A clock that was solved before shows the time that solved it.
    PinsCount = clockOpen ? AnswerTime : StartTime;
    CanTouchPin = {true, true};
    SetHands();

    const bool calendarSolved = GetHiddenItem[4];
    CalendarPuzzle.SetCleared(calendarSolved);
    const std::array<int, 8>& date = calendarSolved ? AnswerDate : StartDate;
    // The wheels roll to the date by themselves.
    for (std::size_t i = 0; i < WheelCount; ++i) CalenderButton[i].Position = date[i];
    WallCalendarCard.IsOut = calendarSolved;
}

void PuzzleOffice3::OnTap(Object& hit) {
    // The phone and the frame answer from inside either view too.
    if (&hit == &WallPhone) {
        ScreenOn = !ScreenOn;
        Screen.SetActive(ScreenOn);
        PlaySound(WallPhone);
    }
    PhotoFrame.ToggleIfHit(hit);

    CalendarPuzzle.EnterIfHit(hit);
    // Once the date is right, nothing may change it while its check waits.
    if (CalendarPuzzle.Takes(hit) && !CalendarShowsAnswer()) TapWheel(hit);

    WallClockPuzzle.EnterIfHit(hit);
    if (WallClockPuzzle.Takes(hit) && PinsCount != AnswerTime) TapHand(hit);
}

void PuzzleOffice3::Animate() {
    BlinkTime = std::fmod(BlinkTime + FrameTime, 2 * BlinkSeconds);
    MessageLight.SetActive(ScreenOn || BlinkTime < BlinkSeconds);
    PhotoFrame.Step();
    if (PhotoFrame.IsOpen) Envelope.IsOut = true;
    if (!IsFound(1)) Envelope.Step();
    EnvelopeGlint.SetActive(Envelope.IsOut && !IsFound(1));
    for (DigitRoller& wheel : CalenderButton) wheel.Step();
    // A found card stays where it was parked.
    if (CalendarPuzzle.IsCleared() && !IsFound(4)) WallCalendarCard.Step();
    TurnHand(Hour);
    TurnHand(Minute);
    Door.Step();
}

void PuzzleOffice3::TapWheel(const Object& hit) {
    for (DigitRoller& wheel : CalenderButton) {
        if (wheel.AdvanceIfHit(hit)) StartRoutine(CalendarPuzzleCheck());
    }
}

bool PuzzleOffice3::CalendarShowsAnswer() const {
    // Of the eight-faced wheels, every other face shows a 1, and every fourth a 2.
    for (std::size_t i = 0; i < WheelCount; ++i) {
        const int position = CalenderButton[i].Position;
        const bool shows = i == MonthTens ? position % 2 == AnswerDate[i] % 2
                           : i == DayTens ? position % 4 == AnswerDate[i] % 4
                                          : position == AnswerDate[i];
        if (!shows) return false;
    }
    return true;
}

void PuzzleOffice3::TapHand(const Object& hit) {
    for (std::size_t hand : {Hour, Minute}) {
        if (&hit != Pins[hand] || !CanTouchPin[hand]) continue;
        PinsCount[hand] = (PinsCount[hand] + 1) % ClockSteps;
        // Past the hour, the hour hand goes on too.
        if (hand == Minute && PinsCount[Minute] == 0) PinsCount[Hour] = (PinsCount[Hour] + 1) % ClockSteps;
        CanTouchPin[hand] = false;
        PlaySound(hit);
        if (PinsCount == AnswerTime) StartRoutine(ClockPuzzleCheck());
    }
}

void PuzzleOffice3::SetHands() {
    for (std::size_t hand : {Hour, Minute}) {
        PinsAngle[hand] = HandTarget(hand);
        Pins[hand]->SetLocalRotation(Quaternion::Euler({0, 0, PinsAngle[hand]}));
    }
}

float PuzzleOffice3::HandTarget(std::size_t hand) const {
    const float minutes = static_cast<float>(PinsCount[Minute]);
    if (hand == Minute) return minutes * 30;
    return static_cast<float>(PinsCount[Hour]) * 30 + minutes * 2.5f;
}

void PuzzleOffice3::TurnHand(std::size_t hand) {
    float& angle = PinsAngle[hand];
    const float target = HandTarget(hand);
    // A hand on its way to twelve first goes round past it.
    const bool turns = PinsCount[hand] == 0 ? angle > (hand == Hour ? 180.0f : 5.0f) || angle < target : angle < target;
    if (turns) {
        angle += HandDegreesPerSecond * FrameTime;
        if (angle >= 360) angle -= 360;
    } else {
        angle = target;
        CanTouchPin[hand] = true;
    }
    Pins[hand]->SetLocalRotation(Quaternion::Euler({0, 0, angle}));
}

Routine PuzzleOffice3::CalendarPuzzleCheck() {
    if (!CalendarShowsAnswer()) co_return;
    co_await Seconds(1);
    PlaySound(WallCalendar);
    CalendarPuzzle.Leave();
    SetTouchable(WallCalendar, false);
    co_await Seconds(1.5f);
    if (CalendarPuzzle.IsCleared()) co_return;
    CalendarPuzzle.SetCleared(true);
    Reveal(CalendarShot);
    // The room takes no taps while the camera flies, so the card rises only once it stands: a card seen rising must
    // take the first tap.
    co_await Until([] {
        return !InputManager::instance->HasHeldShot() &&
               GameManager::instance->_CurrentState != CurrentState::CameraMove;
    });
    // A restart during the flight leaves the card in.
    if (!CalendarPuzzle.IsCleared()) co_return;
    WallCalendarCard.IsOut = true;
    PlaySound(WallCalendarCard.Part);
}

Routine PuzzleOffice3::ClockPuzzleCheck() {
    co_await Seconds(0.5f);
    PlaySound(WallClock);
    WallClockPuzzle.Leave();
    SetTouchable(WallClock, false);
    co_await Seconds(1.5f);
    if (WallClockPuzzle.IsCleared()) co_return;
    WallClockPuzzle.SetCleared(true);
    Door.IsOpen = true;
    PlaySound(Door.Part);
    Reveal(ClockShot);
}

}  // namespace Pellmire
