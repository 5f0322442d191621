// The radio cassette player. Four bolts hold its speaker grille, which hides object 3. The FM and MW buttons choose a
// band; holding an arrow beside the dial moves the tuning pin, and on FM at the station a note shows and plays, object
// 4. The cassette buttons drive the spools (the last ejects the lid), and the battery lid opens at a tap.
#pragma once

#include <array>

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/ShowOneOf.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class Puzzle2Radio : public StageController {
public:
    Puzzle2Radio(Object& room, int stage);

    /// The station's tune stops with the room, so that it does not play on in the menu.
    void OnDisable() override;

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void OnPress(Object& hit) override;
    void Animate() override;

    void MoveBolts();
    void MoveModeButtons();
    void Tune();
    /// An arrow sinks and lights while it is held, so that even a short tap shows that it was taken.
    void ShowArrows();
    void PlayStation();
    void HideStation();
    void MoveTapeButtons();
    void SpinSpools();
    /// The pin stands where the note can be heard, on either band.
    bool OnStation() const;

    // The speaker grille and its bolts: each slides out to the front and vanishes.
    std::array<Slider, 4> Bolt;
    std::array<bool, 4> BoltMoved{};
    Slider Speaker;
    bool SpeakerMoved = false;

    // The cassette deck: buttons 0 to 3 stay down once pressed, button 4 springs back and ejects the lid.
    std::array<Object*, 5> TapeButton;
    /// Released, as the room's file built them.
    float TapeButtonUpPos = TapeButton[0]->LocalPosition().z;
    int PlayType = 0;
    bool OpenComplate = false;
    std::array<Object*, 2> TapeRoller;
    Hinge TapeSlot;
    bool& TapeCaseOpen = TapeSlot.IsOpen;
    Hinge BatteryCase;
    bool& BatteryCaseOpen = BatteryCase.IsOpen;

    // The band: entry 0 is FM, entry 1 MW.
    std::array<Object*, 2> ModeButton;
    float ModeUp = ModeButton[0]->LocalPosition().z;
    ShowOneOf ModeLight;
    int ModeType = 1;

    // The tuner. Holding an arrow moves the pin; the dial turns with it and clicks.
    Object& RadioTunerPin;
    Vector3 RadioTunerPinPos = RadioTunerPin.LocalPosition();
    Object& Dial;
    Quaternion DialOriginRot = Dial.LocalRotation();
    std::array<Object*, 2> DialMoved;
    std::array<Vector3, 2> ArrowUpPos{DialMoved[0]->LocalPosition(), DialMoved[1]->LocalPosition()};
    std::array<Object*, 2> ArrowLight{&DialMoved[0]->Child("Lit"), &DialMoved[1]->Child("Lit")};
    bool RadioTunerUp = false;
    bool RadioTunerDown = false;
    float RadioTunerDelay = 0;

    // The note, object 4.
    Object& SoundEffect;
    Vector3 SoundEffectOriginScale = SoundEffect.LocalScale();
    bool SoundEffectScailUp = true;
    /// The note was tapped, or was found before this visit: it shows no more.
    bool SoundClick = false;
};

}  // namespace Pellmire
