// Three cameras on a traveller's table. The instant camera's shutter pushes out a photo; the digital camera's two
// buttons browse the pictures on its screen, and its side cap lets out the memory card; the classic camera's lens cap
// opens once the marks of its four lens rings all stand at the top, and its viewfinder shows the moon.
#pragma once

#include <array>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/DigitRoller.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/ShowOneOf.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class Puzzle6Camera : public StageController {
public:
    Puzzle6Camera(Object& room, int stage);

    void PuzzleOut() override;

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void Browse(int step);
    /// Shows picture PhotoType alone.
    void SettingPhoto();
    Routine CheckLense();

    // The instant camera and its photo.
    Object& Polarloid;
    Object& ShutterButton;
    Object& PolarloidPhoto;
    /// The photo is on its way out; the shutter takes no tap meanwhile.
    bool ShutterButtonOn = false;
    /// Seconds since the first press after the last restore.
    float PolarloidPhotoOutDelay = 0;

    // The digital camera: its buttons back and forward, its screen, and the memory card behind its side cap.
    std::array<Object*, 2> DigtalButton;
    ShowOneOf DigitalPhoto;
    Object& DigitalReady;
    /// The picture shown, or -1 for none.
    int PhotoType = -1;
    Hinge CardCap;
    Slider MemoryCard;
    /// The cap opens and the card comes out.
    bool MemoryCardOut = false;
    float MemoryCardOutDelay = 0;
    bool MemoryCardOutSoundOn = true;

    // The classic camera: its lens rings, the cap that they unlock, and its viewfinder.
    Object& ClassicButton;
    /// The housing over the viewfinder's picture, taken away while the player looks through it.
    Object& ClassicView;
    Hinge ClassicCap;
    /// Twelve notches each, turning one way only, a degree a step.
    std::array<DigitRoller, 4> CameraLense;
    /// The rings are solved, and take no more taps.
    bool ClassicCapOpen = false;
    /// The lens cap turns open.
    bool& CameraMove = ClassicCap.IsOpen;
    PuzzleView Viewfinder;
};

}  // namespace Pellmire
