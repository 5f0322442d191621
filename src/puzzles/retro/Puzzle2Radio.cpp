/*
 * Simulates a radio with a cassette deck: a grille held by four bolts, five tape buttons, a
 * battery cover, two mode buttons and a tuner. Taps and presses record the wanted state in flags
 * and indices, and Animate moves the parts towards it each frame. The station is heard only when
 * ModeType is FM and the pin stands in the right band, which PlayStation checks after Tune has
 * moved the pin. Leaving either condition, or disabling the stage, goes through HideStation, which
 * also ends the looping sound.
 */
#include "puzzles/retro/Puzzle2Radio.h"

#include <algorithm>

#include "core/SoundClip.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace Pellmire {
namespace {

// The bolts and the grille come out to the front, to this depth, and vanish there.
constexpr float BoltOutY = -0.2f, SpeakerOutY = -0.2f;
constexpr float BoltSpeed = 0.2f, SpeakerSpeed = 0.2f;

// Heights of the buttons on the top, pressed; they rise back to where the room's file put them.
constexpr float TapeButtonDownPos = 0.1971f, ModeDown = 0.2075f;
// A pressed button sinks slowly, while a released one rises four times as fast.
constexpr float PressSpeed = 0.05f, ReleaseSpeed = 0.2f;
constexpr int EjectButton = 4;

constexpr Quaternion TapeSlotTargetRot{-0.1560099f, -0.8436201f, -0.3766411f, 0.3494388f};
constexpr Quaternion BatteryCaseTargetRot{-0.3710565f, -0.2260056f, -0.8958097f, 0.09361461f};
constexpr float TapeSlotOpenRate = 3, TapeSlotShutRate = 7, BatteryCaseRate = 5;

constexpr int FM = 0, MW = 1;
// The pin moves one world unit a second along its own x, between these bounds in the room.
constexpr float TunerLowest = -0.1153f, TunerHighest = 0.004f;
constexpr float DialDegreesPerSecond = 100;
// RadioTunerDelay is set to minus this value at each click and has to climb above 0 before the
// next.
constexpr float DialClickSeconds = 0.3f;
// How far a held arrow sinks into the front, in room units.
constexpr Vector3 ArrowSink{0, 0.004f, 0};
// The station lies strictly between these.
constexpr float StationFrom = -0.1624f, StationTo = -0.0981f;

// The note pulses between these scales.
constexpr float NoteLargest = 1.2f, NoteSmallest = 1, NotePulseRate = 0.5f;

// How the spools turn for each cassette button, in degrees a second.
constexpr float SpoolDegreesPerSecond[] = {0, -100, 400, -400, 0};

// Takes the position by value, so the caller's vector is left as it was.
Vector3 WithZ(Vector3 position, float z) {
    position.z = z;
    return position;
}

/// Moves only the part's local z.
bool SlideZTowards(Object& part, float z, float speed) {
    return SlideTowards(part, WithZ(part.LocalPosition(), z), speed);
}

void SetZ(Object& part, float z) {
    part.SetLocalPosition(WithZ(part.LocalPosition(), z));
}

Vector3 WithY(Vector3 position, float y) {
    position.y = y;
    return position;
}

}  // namespace

// The bolts and the speaker take their targets from their built positions with only y replaced, so
// they come straight out without drifting sideways.
Puzzle2Radio::Puzzle2Radio(Object& room, int stage)
    : StageController(room, stage),
      Bolt(Parts<4>("Bolt",
                    [](Object& bolt) {
                        return Slider{
                            .Part = bolt, .Target = WithY(bolt.LocalPosition(), BoltOutY), .Speed = BoltSpeed};
                    })),
      Speaker{.Part = Part("Speaker"),
              .Target = WithY(Part("Speaker").LocalPosition(), SpeakerOutY),
              .Speed = SpeakerSpeed},
      TapeButton(Parts<5>("Button")),
      TapeRoller(Parts<2>("TapeSpin")),
      TapeSlot{.Part = Part("TapeSlot"), .Opened = TapeSlotTargetRot, .Rate = TapeSlotOpenRate},
      BatteryCase{.Part = Part("BatteryCase"), .Opened = BatteryCaseTargetRot, .Rate = BatteryCaseRate},
      ModeButton{&Part("ButtonFM"), &Part("ButtonMW")},
      ModeLight(std::array{&Part("LightFM"), &Part("LightMW")}),
      RadioTunerPin(Part("RadioTunerPin")),
      Dial(Part("Dial")),
      DialMoved{&Part("DialMovedUp"), &Part("DialMovedDown")},
      SoundEffect(*HiddenItem[4]) {}

void Puzzle2Radio::Restore() {
    // With PlayType 0, the first tape button sinks again over the next frames, although all five
    // are set to their upper height here.
    PlayType = 0;
    OpenComplate = false;
    for (Object* button : TapeButton) SetZ(*button, TapeButtonUpPos);
    for (Object* button : ModeButton) SetZ(*button, ModeUp);
    // Starting on MW keeps the station silent until the other mode is chosen, wherever the pin
    // stands.
    ModeType = MW;
    ModeLight.Show(MW);
    RadioTunerPin.SetLocalPosition(RadioTunerPinPos);
    Dial.SetLocalRotation(DialOriginRot);
    RadioTunerUp = RadioTunerDown = false;
    // Has to follow the clearing of the two flags, because the arrows are drawn from them.
    ShowArrows();
    RadioTunerDelay = 0;
    TapeSlot.Set(false);
    BatteryCase.Set(false);

    HideStation();
    SoundEffect.SetLocalScale(SoundEffectOriginScale);
    SoundEffectScailUp = true;
    SoundClick = GetHiddenItem[4];

    // Once object 3 has been found, the bolts and the speaker stay hidden.
    const bool grilleOff = GetHiddenItem[3];
    for (std::size_t i = 0; i < Bolt.size(); ++i) {
        Bolt[i].Set(false);
        Bolt[i].Part.SetActive(!grilleOff);
        BoltMoved[i] = false;
    }
    Speaker.Set(false);
    Speaker.Part.SetActive(!grilleOff);
    SpeakerMoved = false;
}

// Stops the loop along with the stage. PlayStation turns it on again later if the pin and the mode
// still match.
void Puzzle2Radio::OnDisable() {
    HideStation();
}

void Puzzle2Radio::OnTap(Object& hit) {
    for (std::size_t i = 0; i < Bolt.size(); ++i) {
        if (&hit != &Bolt[i].Part || BoltMoved[i]) continue;
        BoltMoved[i] = true;
        PlaySound(hit);
    }
    // BoltMoved stays set after a bolt has vanished, so this holds from the fourth bolt's tap
    // onwards. The speaker can be tapped while the last bolt is still sliding.
    const bool unbolted = std::all_of(BoltMoved.begin(), BoltMoved.end(), [](bool moved) { return moved; });
    if (&hit == &Speaker.Part && unbolted && !SpeakerMoved) {
        SpeakerMoved = true;
        PlaySound(hit);
    }
    for (int i = 0; i < static_cast<int>(TapeButton.size()); ++i) {
        if (&hit != TapeButton[i]) continue;
        // Cleared on each press, so that a second tap on the eject button sends it down again
        // instead of leaving it up.
        OpenComplate = false;
        PlayType = i;
        if (i == EjectButton) TapeCaseOpen = true;
        PlaySound(hit);
    }
    // Pushing the slot shut borrows the sound of button 0 and leaves PlayType as it is, so the
    // pressed button does not change.
    if (&hit == &TapeSlot.Part && TapeCaseOpen) {
        TapeCaseOpen = false;
        PlaySound(*TapeButton[0]);
    }
    BatteryCase.ToggleIfHit(hit);
    for (int i = 0; i < static_cast<int>(ModeButton.size()); ++i) {
        if (&hit != ModeButton[i]) continue;
        ModeType = i;
        ModeLight.Show(i);
        PlaySound(hit);
    }
    if (&hit == &SoundEffect) {
        // From here on PlayStation no longer starts the sound or the pulse. The note itself stays
        // visible until the radio leaves the station.
        SoundClick = true;
        SoundEffect.Get<SoundClip>().SoundLoopOff();
    }
}

// A press only sets the flags; Animate clears them when no finger touches the screen. A finger
// that slides off the arrow therefore keeps the dial turning.
void Puzzle2Radio::OnPress(Object& hit) {
    if (&hit == DialMoved[0]) RadioTunerUp = true;
    if (&hit == DialMoved[1]) RadioTunerDown = true;
    if (&hit == DialMoved[0] || &hit == DialMoved[1]) PlaySound(hit);
}

void Puzzle2Radio::Animate() {
    // The arrows are held only while a finger is down.
    if (GetScene().GetInput().TouchCount == 0) RadioTunerUp = RadioTunerDown = false;
    // Tune comes before PlayStation, so the station is judged by where the pin stands in this
    // frame.
    MoveBolts();
    MoveModeButtons();
    Tune();
    ShowArrows();
    PlayStation();
    MoveTapeButtons();
    SpinSpools();
    // The slot is swung directly because it opens at rate 3 and shuts at rate 7, while the hinge
    // holds a single rate.
    SwingTowards(TapeSlot.Part, TapeCaseOpen ? TapeSlot.Opened : TapeSlot.Shut,
                 TapeCaseOpen ? TapeSlotOpenRate : TapeSlotShutRate);
    BatteryCase.Step();
}

void Puzzle2Radio::MoveBolts() {
    for (std::size_t i = 0; i < Bolt.size(); ++i) {
        // The test for an active part ends the work on a bolt that has vanished, since its flag is
        // never cleared here.
        if (!BoltMoved[i] || !Bolt[i].Part.IsActive()) continue;
        Bolt[i].IsOut = true;
        if (Bolt[i].Step()) Bolt[i].Part.SetActive(false);
    }
    if (!SpeakerMoved || !Speaker.Part.IsActive()) return;
    Speaker.IsOut = true;
    if (!Speaker.Step()) return;
    SpeakerMoved = false;
    Speaker.Part.SetActive(false);
}

// One button is down at a time: choosing a mode lets the other button rise.
void Puzzle2Radio::MoveModeButtons() {
    for (int i = 0; i < static_cast<int>(ModeButton.size()); ++i) {
        if (i == ModeType) {
            SlideZTowards(*ModeButton[i], ModeDown, PressSpeed);
        } else {
            SlideZTowards(*ModeButton[i], ModeUp, ReleaseSpeed);
        }
    }
}

void Puzzle2Radio::Tune() {
    // Each bound is tested before the step, so the pin may end a step beyond it.
    bool moved = false;
    if (RadioTunerUp && RadioTunerPin.LocalPosition().x > TunerLowest) {
        RadioTunerPin.Translate({-FrameTime, 0, 0});
        // Dial and pin move by the same frame time, so they stop together at a bound. The other
        // arrow turns the dial the opposite way.
        Dial.Rotate({0, 0, DialDegreesPerSecond * FrameTime});
        moved = true;
    }
    if (RadioTunerDown && RadioTunerPin.LocalPosition().x < TunerHighest) {
        RadioTunerPin.Translate({FrameTime, 0, 0});
        Dial.Rotate({0, 0, -DialDegreesPerSecond * FrameTime});
        moved = true;
    }
    if (!moved) return;
    // A click as the dial starts to turn after a rest, and then one every so often while it turns.
    RadioTunerDelay += FrameTime;
    // Restore sets the count to 0, so the first frame of turning clicks. From -0.3 it then takes
    // 0.3 seconds of turning to get above 0 again.
    if (RadioTunerDelay > 0) {
        RadioTunerDelay = -DialClickSeconds;
        PlaySound(Dial);
    }
}

void Puzzle2Radio::ShowArrows() {
    const std::array held{RadioTunerUp, RadioTunerDown};
    for (std::size_t i = 0; i < DialMoved.size(); ++i) {
        // The position is worked out from ArrowUpPos each time and not from the current one, so a
        // long hold does not sink the arrow deeper and deeper.
        DialMoved[i]->SetLocalPosition(held[i] ? ArrowUpPos[i] + ArrowSink : ArrowUpPos[i]);
        ArrowLight[i]->SetActive(held[i]);
    }
}

// Tune stops pushing the pin down once x is -0.1153 or less, which lies inside the band from
// -0.1624 to -0.0981. At x = -0.11 the station is on, at -0.09 it is off.
bool Puzzle2Radio::OnStation() const {
    const float x = RadioTunerPin.LocalPosition().x;
    return StationFrom < x && x < StationTo;
}

void Puzzle2Radio::PlayStation() {
    if (!OnStation() || ModeType != FM) {
        if (SoundEffect.IsActive()) HideStation();
        return;
    }
    // Comes after the check above, so a note that has been tapped is still hidden when the pin
    // leaves the station.
    if (SoundClick || GetHiddenItem[4]) return;
    SoundEffect.SetActive(true);
    SoundEffect.Get<SoundClip>().SoundLoopOn();
    // The same amount is added on each axis. Growing from 1 to 1.2 at 0.5 a second takes 0.4
    // seconds, and a full pulse about 0.8.
    const float step = NotePulseRate * FrameTime * (SoundEffectScailUp ? 1 : -1);
    SoundEffect.SetLocalScale(SoundEffect.LocalScale() + Vector3(step));
    const float scale = SoundEffect.LocalScale().x;
    // The scale may pass a limit by one step before the direction turns, as it is tested after the
    // change.
    if (SoundEffectScailUp && scale > NoteLargest) SoundEffectScailUp = false;
    if (!SoundEffectScailUp && scale < NoteSmallest) SoundEffectScailUp = true;
}

// Does nothing for a note that is already hidden, so callers need not check first.
void Puzzle2Radio::HideStation() {
    if (!SoundEffect.IsActive()) return;
    SoundEffect.SetActive(false);
    SoundEffect.Get<SoundClip>().SoundLoopOff();
}

// The chosen button stays down until another is tapped, except the eject button. That one sinks to
// 0.1971, sets OpenComplate and rises again at the slow press speed, while PlayType stays 4.
void Puzzle2Radio::MoveTapeButtons() {
    for (int i = 0; i < static_cast<int>(TapeButton.size()); ++i) {
        Object& button = *TapeButton[i];
        if (i != PlayType) {
            SlideZTowards(button, TapeButtonUpPos, ReleaseSpeed);
        } else if (i != EjectButton) {
            SlideZTowards(button, TapeButtonDownPos, PressSpeed);
        } else if (OpenComplate) {
            SlideZTowards(button, TapeButtonUpPos, PressSpeed);
        } else if (SlideZTowards(button, TapeButtonDownPos, PressSpeed)) {
            // The eject button springs back once it is all the way down.
            OpenComplate = true;
        }
    }
}

void Puzzle2Radio::SpinSpools() {
    // PlayType indexes the table directly, so each tape button needs an entry. Button 2 gives 400
    // degrees a second, or 8 degrees in a frame of 0.02 seconds; buttons 0 and 4 leave the spools
    // still.
    const float degrees = SpoolDegreesPerSecond[PlayType] * FrameTime;
    if (degrees == 0) return;
    for (Object* spool : TapeRoller) spool->Rotate({0, degrees, 0});
}

}  // namespace Pellmire
