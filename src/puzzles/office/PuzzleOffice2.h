// The multifunction printer, played in the room itself. Its drawers slide, and five sheets lie under it, the last of
// which turns into object 1. Printing the sheet on the feeder jams the copier, which unlocks the side lid on the
// jammed sheet (object 3); a hand scanned on the glass sends out object 4.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzleOffice2 : public StageController {
public:
    PuzzleOffice2(Object& room, int stage);

private:
    static constexpr int SlidingDoorCount = 4;
    static constexpr int SideLid = SlidingDoorCount;
    static constexpr int DoorCount = SideLid + 1;
    static constexpr int PaperCount = 5;
    static constexpr int LastPaper = PaperCount - 1;

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void RunCopier();
    /// The lights round the hand, round the sheet on the feeder and round the copy on the tray.
    void PulseGlows();
    /// Runs the lamp under the glass from the back to the front while the scan's bar grows.
    void SweepScanLight();
    /// The screen's page for the mode that the scanner lid has chosen.
    void ShowMode();
    void GrowBar();
    void ResetBar();
    /// Whether the sheet has gone into the feeder.
    bool IsFedIn() const;

    /// Doors 0 to 3 slide; their open flags are the sliders' own.
    std::array<Slider, SlidingDoorCount> Door;
    /// The side lid: it takes taps only once the copier has jammed, or its sheet has been found.
    Hinge Door4;
    std::array<bool, DoorCount> CanDoorOpen{};

    /// Each goes out once, on its first tap.
    std::array<Slider, PaperCount> BottomPaper;
    /// Object 1, in the place where the last sheet comes to rest.
    Object& _HiddenObject;

    Object& CopyMLoading;
    Object& CopyMLoadingBar;
    Object& CopyMPrint;
    Object& CopyMScaner;
    Object& CopyMWarring;

    /// The scanner lid: shut in print mode, open in scan mode.
    Hinge Scaner;
    /// The sheet on the feeder, which rides on the lid.
    Slider Paper;
    Object& ScanPaper;
    Object& WarringPaper;
    Object& HandScan;
    /// The ring round the hand, which swells and shrinks while a tap on the hand would scan it.
    Object& HandGlow;
    float HandGlowTime = 0;
    /// The frame round the sheet on the feeder, which breathes while a tap on the sheet would print it.
    Object& PaperGlow;
    float PaperGlowTime = 0;
    /// The scanner's lamp, seen through the glass while a scan runs.
    Object& ScanLight;
    /// The frame round the copy on the tray, which breathes while the copy waits there to be found.
    Object& CopyGlow;
    float CopyGlowTime = 0;
    /// The camera has been taken to the tray for the copy that is coming out.
    bool CopyShown = false;

    bool CanPrint = true;
    bool paperJam = false;
    bool Scaning = false;
    bool Printing = false;
    float CopyMLoadingBarScailX = 1;
    /// The jam has been announced since the room was last restored.
    bool ErrorSoundOn = false;
};

}  // namespace Pellmire
