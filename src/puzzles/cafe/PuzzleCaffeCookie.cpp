/*
 * Bakes a bear cookie through a chain of taps, and opens the oven's back door with a code typed on
 * its panel; coffee beans and two countertop doors answer taps beside these. OnTap offers the hit
 * object to every handler, a handler checks the step counters and starts a Sequence, and Animate
 * advances the sequences and doors. RollinCount, CutterMove, CookieMove and TrayMove link the
 * baking stages: each stage waits for the counter before it to reach its end number. Restore
 * rebuilds the state from the found flags, so a new counter or sequence needs its reset there too.
 */
#include "puzzles/cafe/PuzzleCaffeCookie.h"

namespace Pellmire {
namespace {

constexpr CameraPose KeypadView{
    {-3.079146f, 0, 7.907178f}, {-0.09421342f, 0.8996576f, -0.2410626f, -0.3516091f}, -36.5f};

// The pin, the cutter, the bear and the tray, in the cookie maker (the bear in the tray).
constexpr std::array<Vector3, 2> RollingPos{{{-0.522f, -0.4395f, 0.65f}, {-0.522f, -0.0901f, 0.65f}}};
constexpr Quaternion RollingRot{-0.2705979f, 0.2705983f, 0.653281f, -0.653282f};
/// Each stroke runs this much lower than the one before.
constexpr float StrokeDrop = 0.03f;
constexpr float RollingSpeed = 0.5f, RollingPause = 0.5f;
/// How fast the dough spreads and flattens while the pin rolls, in its own axes.
constexpr Vector3 WheatSpread{0.1f, 0.1f, -0.15f};

// The cutter comes back to rest where the room's file put it.
constexpr Vector3 CutterAbovePos{-0.531f, -0.2508f, 0.6209f}, CutterPressedPos{-0.531f, -0.2508f, 0.4727f};
constexpr Quaternion CutterCuttingRot{0.270598f, 0.6532815f, 0.6532815f, -0.270598f};
constexpr float CutterSpeed = 0.5f, CutterRate = 3;

// The bear's way from the board onto the tray, whose child it is.
constexpr Vector3 CookieWayPos{-0.202f, 0.081f, 0.114f}, CookieOnTrayPos{0.0023f, -0.0006f, 0.0167f};
constexpr Quaternion CookieMovingRot{0.3851809f, 0.5929888f, 0.5929888f, -0.3851809f};
constexpr float CookieSpeed = 0.5f, CookieRate = 3;

constexpr Vector3 TrayWayPos{0.228f, -0.71f, 0.9f}, TrayInOvenPos{0.58f, 0.2139f, 0.6564f};
constexpr float TraySpeed = 0.5f;
// OvenHumAfter has to stay below BakeSeconds, because the hum is started from inside the bake's
// wait.
constexpr float OvenHumAfter = 1, BakeSeconds = 5.5f, DoorOpenSeconds = 1;

constexpr Quaternion FrontDoorTargetRot{0.04908118f, 0.9162495f, 0.1184924f, -0.3795228f};
constexpr float FrontDoorRate = 6;
constexpr Quaternion BackDoorTargetRot{-0.09633125f, 0.7005143f, 0.7005143f, 0.09633116f};
constexpr float BackDoorRate = 2;
constexpr float CheckWait = 1.5f;
/// How long the back door swings before the strawberry behind it takes taps: by then it stands well open.
constexpr float BackDoorSwingSeconds = 1;

constexpr Quaternion LeftDoorOpenRot{0.7064338f, 0.03084369f, 0.03084345f, -0.7064337f};
constexpr Quaternion RightDoorOpenRot{-0.4777145f, 0.5213337f, 0.5213338f, 0.4777144f};
constexpr float LeftDoorRate = 3, RightDoorRate = 6;

/// Moves and, where a rotation is given, turns one step; true once the position is reached.
bool Travel(Object& part, Vector3 position, float speed, const Quaternion* rotation = nullptr, float rate = 0) {
    // The turn has no say in the result: with a rate too low for the distance, the part is still
    // short of its rotation when the slide ends the step.
    if (rotation) SwingTowards(part, *rotation, rate);
    return SlideTowards(part, position, speed);
}

// The part is held by reference and the rotation by pointer until the wait ends, so pass a
// constant or a member for the rotation, never a temporary.
Wait Reaching(Object& part, Vector3 position, float speed, const Quaternion* rotation = nullptr, float rate = 0) {
    return Until([&part, position, speed, rotation, rate] { return Travel(part, position, speed, rotation, rate); });
}

}  // namespace

PuzzleCaffeCookie::PuzzleCaffeCookie(Object& room, int stage)
    : StageController(room, stage),
      CoffeeBox(Part("CoffeeBox")),
      Bean{&CoffeeBox.Child("0"), &CoffeeBox.Child("1"), &CoffeeBox.Child("2"), HiddenItem[2]},
      CookieMaker(Part("CookieMaker")),
      wheat(Parts<3>("CookieMaker/wheat")),
      Rolling(CookieMaker.Child("Rolling")),
      Tray(CookieMaker.Child("Tray")),
      Cookie(Tray.Child("Cookie")),
      Cutter(CookieMaker.Child("Cutter")),
      ComplateCookie(*HiddenItem[4]),
      Electricoven(Part("Electricoven")),
      FrontDoor{.Part = Electricoven.Child("FrontDoor"), .Opened = FrontDoorTargetRot, .Rate = FrontDoorRate},
      BackDoor{.Part = Electricoven.Child("BackDoor"), .Opened = BackDoorTargetRot, .Rate = BackDoorRate},
      BackDoorPanel(BackDoor.Part.Child("Panel")),
      PanelBar(Parts<PlaceTotal>("Electricoven/BackDoor/Panel/Bar")),
      Button(Parts<DigitTotal>("Electricoven/BackDoor/Panel/Button")),
      CheckButton(BackDoorPanel.Child("Enter")),
      Puzzle(*this, {.Pose = KeypadView, .Entry = &BackDoor.Part, .Inner = KeypadKeys()}),
      LeftDoor{.Part = Part("Countertop/LeftDoor"), .Opened = LeftDoorOpenRot, .Rate = LeftDoorRate},
      RightDoor{.Part = Part("Countertop/RightDoor"), .Opened = RightDoorOpenRot, .Rate = RightDoorRate} {
    // The glyphs of place p are the panel's children "p0" to "p9".
    for (int place = 0; place < PlaceTotal; ++place) {
        PanelNumber[place] = ShowOneOf(Parts<DigitTotal>("Electricoven/BackDoor/Panel/" + std::to_string(place)));
    }
    // The rest poses are read here, before any tap can move a bean, because RestoreBeans puts the
    // beans back to them.
    for (int i = 0; i < BeanTotal; ++i) {
        BeanOriginPos[i] = Bean[i]->LocalPosition();
        BeanOriginRot[i] = Bean[i]->Rotation();
        const Object& marker = CoffeeBox.Child("Pos" + std::to_string(i));
        BeanTargetPos[i] = marker.LocalPosition();
        BeanTargetRot[i] = marker.Rotation();
    }
}

// Called while the constructor is still initialising members, so Button and CheckButton must be
// declared ahead of Puzzle, and nothing declared after it may be read here.
std::vector<Object*> PuzzleCaffeCookie::KeypadKeys() const {
    std::vector<Object*> keys(Button.begin(), Button.end());
    keys.push_back(&CheckButton);
    return keys;
}

void PuzzleCaffeCookie::Restore() {
    LeftDoor.Set(false);
    RightDoor.Set(false);
    ElectricovenSoundOn = false;
    Check.clear();
    ShowCheck();
    RestoreBeans(GetHiddenItem[2]);
    const bool opened = GetHiddenItem[3];
    // The door's state and the cleared flag go together: Animate steps the back door only while
    // the puzzle is cleared.
    BackDoor.Set(opened);
    Puzzle.SetCleared(opened);
    // Behind the shut door the strawberry takes no taps, even while the door's own collider is off.
    SetTouchable(*HiddenItem[3], opened);
    RestoreDough(GetHiddenItem[4]);
    wheat[1]->SetActive(false);
}

void PuzzleCaffeCookie::RestoreBeans(bool found) {
    // The count says which beans have been let go: at BeanTotal further taps on the box do
    // nothing, and at 0 MoveBeans leaves all of them at rest.
    CoffeeBoxTouchCount = found ? BeanTotal : 0;
    for (int i = 0; i < BeanTotal; ++i) {
        // A found bean stays where its find parked it.
        if (Bean[i] == HiddenItem[2] && found) continue;
        Bean[i]->SetLocalPosition(found ? BeanTargetPos[i] : BeanOriginPos[i]);
        Bean[i]->SetRotation(found ? BeanTargetRot[i] : BeanOriginRot[i]);
    }
}

void PuzzleCaffeCookie::RestoreDough(bool found) {
    // The sequences stop before any pose is written, or a half-finished one would go on moving its
    // part away from the restored place.
    RollingMove.Stop();
    CutterSteps.Stop();
    CookieSteps.Stop();
    if (found) {
        // Nothing before the tray answers any more; the tray and the oven go on as they were, and may bake again.
        RollinCount = StrokeTotal;
        // The end numbers, not 0: TapDough starts the cutter and the cookie only from 0, while the
        // tray needs CookieMove at 3.
        CutterMove = 5;
        CookieMove = 3;
        wheat[0]->SetActive(false);
        wheat[2]->SetActive(true);
        return;
    }
    TraySteps.Stop();
    SetTouchable(Cookie, false);
    Cookie.SetActive(false);
    Cookie.SetLocalPosition(CookieOriginPos);
    Cookie.SetRotation(CookieOriginRot);
    ComplateCookie.SetActive(false);
    CookieMove = TrayMove = CutterMove = RollinCount = 0;
    // The bake leaves this flag true, so it is cleared here; the door itself then follows through
    // its Step in Animate.
    FrontDoor.IsOpen = false;
    Tray.SetLocalPosition(TrayOriginPos);
    wheat[0]->SetActive(true);
    // Each stroke adds to the scale, so without this the next dough would start out already
    // flattened.
    wheat[0]->SetLocalScale(WheatOriginScale);
    wheat[2]->SetActive(false);
}

void PuzzleCaffeCookie::OnTap(Object& hit) {
    if (&hit == &CoffeeBox && CoffeeBoxTouchCount < BeanTotal) {
        // Each tap lets one more bean go: after the second tap, beans 0 and 1 are on their way or
        // have arrived.
        ++CoffeeBoxTouchCount;
        PlaySound(CoffeeBox);
    }
    TapDough(hit);
    Puzzle.EnterIfHit(hit);
    TapKeypad(hit);
    LeftDoor.ToggleIfHit(hit);
    RightDoor.ToggleIfHit(hit);
}

void PuzzleCaffeCookie::TapDough(const Object& hit) {
    if (&hit == &Rolling && RollinCount < StrokeTotal && !RollingMove.IsRunning()) {
        // Counted before the stroke starts, since RollingStroke reads the number for its depth and
        // to know whether it is the last.
        ++RollinCount;
        RollingMove = RollingStroke();
    }
    if (&hit == &Cutter && RollinCount == StrokeTotal && CutterMove == 0) CutterSteps = CutterCut();
    if (&hit == &Cookie && CutterMove == 5 && CookieMove == 0) CookieSteps = CookieOntoTray();
    // 0 is before the bake and 7 after it. In between, taps leave the door alone, because TrayBake
    // is turning it.
    const bool trayAtRest = TrayMove == 0 || TrayMove == 7;
    if (trayAtRest) FrontDoor.ToggleIfHit(hit);
    // The tray goes in once: TrayMove ends at 7, and only RestoreDough brings it back to 0.
    if (&hit == &Tray && CookieMove == 3 && FrontDoor.IsOpen && TrayMove == 0) TraySteps = TrayBake();
}

void PuzzleCaffeCookie::TapKeypad(const Object& hit) {
    if (!Puzzle.IsOpen()) return;
    // The size is tested again on every pass, so a full display takes no more digits until the
    // check button empties it.
    for (int digit = 0; Check.size() < PlaceTotal && digit < DigitTotal; ++digit) {
        if (&hit != Button[digit]) continue;
        SettingAnswer(digit);
        PlaySound(hit);
    }
    // The check button answers at any length; a code that is still too short is compared as it
    // stands.
    if (&hit == &CheckButton) StartRoutine(CheckAnswer());
}

// The sequences advance only through these Step calls, so one that is left out here would stall at
// its first wait.
void PuzzleCaffeCookie::Animate() {
    MoveBeans();
    RollingMove.Step();
    CutterSteps.Step();
    CookieSteps.Step();
    TraySteps.Step();
    // While the tray is on its way the bake moves the front door itself.
    if (!TraySteps.IsRunning()) FrontDoor.Step();
    if (Puzzle.IsCleared()) BackDoor.Step();
    LeftDoor.Step();
    RightDoor.Step();
}

void PuzzleCaffeCookie::MoveBeans() {
    for (int i = 0; i < CoffeeBoxTouchCount; ++i) {
        // A found bean is never brought back from where its find parked it.
        if (Bean[i] == HiddenItem[2] && IsFound(2)) continue;
        SlideTowards(*Bean[i], BeanTargetPos[i], 0.5f);
        SwingTowards(*Bean[i], BeanTargetRot[i], 5);
    }
}

Sequence PuzzleCaffeCookie::RollingStroke() {
    // The tap has already raised RollinCount, so the first stroke runs 0.03 below RollingPos and
    // the second 0.06.
    const Vector3 drop{0, 0, -StrokeDrop * static_cast<float>(RollinCount)};
    Object& dough = *wheat[0];
    // Growth is scaled by frame time and so depends on how long the pin rolls: a slower
    // RollingSpeed also makes the dough wider and thinner.
    const auto spread = [&dough] { dough.SetLocalScale(dough.LocalScale() + WheatSpread * FrameTime); };
    co_await During(RollingPause, [this, drop](float) {
        Rolling.SetLocalPosition(RollingPos[0] + drop);
        Rolling.SetRotation(RollingRot);
    });
    PlaySound(Rolling);
    PlaySound(dough);
    co_await Until([this, drop, spread] {
        spread();
        return SlideTowards(Rolling, RollingPos[1] + drop, RollingSpeed);
    });
    co_await Until([this, drop, spread] {
        spread();
        return SlideTowards(Rolling, RollingPos[0] + drop, RollingSpeed);
    });
    // The last stroke swaps the lump for the rolled sheet while the pin is still over the board.
    if (RollinCount == StrokeTotal) {
        wheat[0]->SetActive(false);
        wheat[1]->SetActive(true);
    }
    // This closing pause counts as part of the stroke, so TapDough refuses another tap on the pin
    // until it is over.
    co_await During(RollingPause, [this](float) {
        Rolling.SetLocalPosition(RollingOriginPos);
        Rolling.SetRotation(RollingOriginRot);
    });
}

Sequence PuzzleCaffeCookie::CutterCut() {
    // TapDough looks only for 0 and 5; the numbers between keep a second tap from starting another
    // cut.
    CutterMove = 1;
    co_await Reaching(Cutter, CutterAbovePos, CutterSpeed, &CutterCuttingRot, CutterRate);
    CutterMove = 2;
    co_await Reaching(Cutter, CutterPressedPos, CutterSpeed);
    CutterMove = 3;
    // The sheet changes at the lowest point of the cut, so the bear is already there when the
    // cutter lifts.
    wheat[1]->SetActive(false);
    wheat[2]->SetActive(true);
    Cookie.SetActive(true);
    PlaySound(Cutter);
    co_await Reaching(Cutter, CutterAbovePos, CutterSpeed);
    CutterMove = 4;
    co_await Reaching(Cutter, CutterOriginPos, CutterSpeed, &CutterOriginRot, CutterRate);
    CutterMove = 5;
    SetTouchable(Cookie, true);
}

Sequence PuzzleCaffeCookie::CookieOntoTray() {
    CookieMove = 1;
    co_await Reaching(Cookie, CookieWayPos, CookieSpeed, &CookieMovingRot, CookieRate);
    CookieMove = 2;
    // The same rotation is passed on both legs, so a turn unfinished at the way point carries on
    // here.
    co_await Reaching(Cookie, CookieOnTrayPos, CookieSpeed, &CookieMovingRot, CookieRate);
    CookieMove = 3;
    PlaySound(Cookie);
}

// FrontDoor.IsOpen stays true from the tap to the end, although the door shuts and opens again in
// between. When the sequence is over, Animate's Step therefore finds the door open, as the flag
// says.
Sequence PuzzleCaffeCookie::TrayBake() {
    TrayMove = 1;
    co_await Reaching(Tray, TrayWayPos, TraySpeed);
    TrayMove = 2;
    co_await Reaching(Tray, TrayInOvenPos, TraySpeed);
    TrayMove = 3;
    PlaySound(FrontDoor.Part);
    // The door falls shut on the tray, and the oven hums a second later.
    co_await During(BakeSeconds, [this](float seconds) {
        FrontDoor.Part.SetRotation(Lerp(FrontDoor.Part.Rotation(), FrontDoor.Shut, FrontDoorRate * FrameTime));
        // The flag makes the hum start once, just after the first second, rather than on every
        // later frame of the 5.5.
        if (seconds > OvenHumAfter && !ElectricovenSoundOn) {
            PlaySound(Electricoven);
            ElectricovenSoundOn = true;
        }
    });
    PlaySound(Tray);
    TrayMove = 4;
    // The raw bear gives way to the baked one before the door begins to open, so the change is
    // hidden.
    Cookie.SetActive(false);
    ComplateCookie.SetActive(true);
    PlaySound(FrontDoor.Part);
    co_await During(DoorOpenSeconds, [this](float) { SwingTowards(FrontDoor.Part, FrontDoor.Opened, FrontDoorRate); });
    TrayMove = 5;
    co_await Reaching(Tray, TrayWayPos, TraySpeed);
    TrayMove = 6;
    co_await Reaching(Tray, TrayOriginPos, TraySpeed);
    TrayMove = 7;
}

void PuzzleCaffeCookie::SettingAnswer(int digit) {
    Check += static_cast<char>('0' + digit);
    ShowCheck();
}

void PuzzleCaffeCookie::ShowCheck() {
    // Digits fill from the right: after 4 and 2 the last two places show 4 and 2, and each place
    // before them shows its bar. Place "empty" holds Check[0].
    const int empty = PlaceTotal - static_cast<int>(Check.size());
    for (int place = 0; place < PlaceTotal; ++place) {
        PanelBar[place]->SetActive(place < empty);
        PanelNumber[place].Show(place < empty ? -1 : Check[place - empty] - '0');
    }
}

Routine PuzzleCaffeCookie::CheckAnswer() {
    if (Check != Answer) {
        PlaySound(CheckButton);
        // A wrong code is wiped whole, so the next try starts from an empty display.
        Check.clear();
        ShowCheck();
        co_return;
    }
    PlaySound(BackDoorPanel);
    PuzzleOut();
    // The door is also the way into the keypad view; with its touch off, a tap during the wait
    // cannot lead back in.
    SetTouchable(BackDoor.Part, false);
    co_await Seconds(CheckWait);
    // Both this and IsOpen are needed: the first lets Animate step the door, the second tells it
    // which way to swing.
    Puzzle.SetCleared(true);
    BackDoor.IsOpen = true;
    PlaySound(BackDoor.Part);
    co_await Seconds(BackDoorSwingSeconds);
    // The strawberry takes taps 2.5 seconds after the right code: 1.5 before the door moves and 1
    // while it swings.
    SetTouchable(*HiddenItem[3], true);
}

}  // namespace Pellmire
