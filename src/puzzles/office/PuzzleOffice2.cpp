#include "puzzles/office/PuzzleOffice2.h"

#include <cmath>
#include <utility>

namespace Pellmire {
namespace {

constexpr Vector3 DoorTargetPos[4] = {
    {-0.003f, 0.123f, 0.834f}, {-0.003f, 0.2985946f, 0.834f}, {-0.003f, 0.4966152f, 0.834f}, {-0.583f, 1.161f, 0.252f}};
constexpr Quaternion DoorTargetRot{0.4851504f, 0.7862458f, -0.2009563f, -0.3256738f};
constexpr float DoorSpeed = 0.5f;
constexpr float DoorRate = 2;

constexpr Vector3 BottomPaperTargetPos[5] = {{0.668f, 0.02f, -0.191f},
                                             {0.05798886f, 0.002f, 0.514f},
                                             {-0.665f, 0.003f, 0.202f},
                                             {-0.343f, 0.003f, -0.426f},
                                             {0.336f, 0.003f, -0.471f}};
constexpr float PaperSpeed = 0.3f;

/// The lid in scan mode; in print mode it lies shut, as the room has it.
constexpr Quaternion ScanerOpenRot{0.3545417f, 0.3477377f, 0.8559391f, -0.1440377f};
constexpr float ScanerRate = 3;
/// Where the sheet stands once the feeder has taken it in.
constexpr Vector3 PaperFedInPos{0.309f, 0.085f, 0.221f};
constexpr float FeedSpeed = 0.2f;
/// Where the scanned sheet comes to rest, out of the machine.
constexpr Vector3 ScanPaperOutPos{0.167f, 1.145f, 0.113f};
constexpr float ScanPaperSpeed = 0.3f;
/// From in front and a little to the left, low enough to see under the scanner, the tray where the copy comes out and
/// the open lid above it are in sight together: pitch 35, yaw 30.
constexpr CameraPose CopyShot{{-3, 11, -1.5f}, {0.2904595f, 0.2468401f, -0.0778284f, 0.9212198f}, -85};
/// The lamp's run under the glass, along z from the back to the front, where the copy comes out below.
constexpr float ScanLightFromZ = -0.26f;
constexpr float ScanLightToZ = 0.26f;

/// The lights round the hand and round the sheet grow by this much of their size and back, once in each period of
/// seconds.
constexpr float GlowSwell = 0.2f;
constexpr float GlowPeriod = 1.2f;

/// The loading bar's stretch a second, and the stretch at which a scan is done.
constexpr float BarGrowth = 5;
constexpr float ScanDoneScale = 11.5f;

/// Shows the glow while a tap on what it surrounds would work, and swells it a little and back, in the ground plane.
void Pulse(Object& glow, bool ready, float& time) {
    glow.SetActive(ready);
    if (!ready) {
        time = 0;
        return;
    }
    time += FrameTime;
    const float swell = GlowSwell * (1 - std::cos(2 * Pi * time / GlowPeriod)) / 2;
    glow.SetLocalScale({1 + swell, 1, 1 + swell});
}

/// Numbered parts, each sliding to its own target.
template <std::size_t Count>
std::array<Slider, Count> Sliders(const std::array<Object*, Count>& parts, const Vector3 (&targets)[Count],
                                  float speed) {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return std::array{Slider{.Part = *parts[Index], .Target = targets[Index], .Speed = speed}...};
    }(std::make_index_sequence<Count>());
}

}  // namespace

PuzzleOffice2::PuzzleOffice2(Object& room, int stage)
    : StageController(room, stage),
      Door(Sliders(Parts<SlidingDoorCount>("Door"), DoorTargetPos, DoorSpeed)),
      Door4{.Part = Part("Door4"), .Opened = DoorTargetRot, .Rate = DoorRate},
      BottomPaper(Sliders(Parts<PaperCount>("BottomPaper"), BottomPaperTargetPos, PaperSpeed)),
      _HiddenObject(*HiddenItem[1]),
      CopyMLoading(Part("Screen/CopyMLoading")),
      CopyMLoadingBar(Part("Screen/CopyMLoading/CopyMLoadingBar")),
      CopyMPrint(Part("Screen/CopyMPrint")),
      CopyMScaner(Part("Screen/CopyMScaner")),
      CopyMWarring(Part("Screen/CopyMWarring")),
      Scaner{.Part = Part("Scaner"), .Opened = ScanerOpenRot, .Rate = ScanerRate},
      Paper{.Part = Part("Scaner/Paper"), .Target = PaperFedInPos, .Speed = FeedSpeed},
      ScanPaper(*HiddenItem[4]),
      WarringPaper(*HiddenItem[3]),
      HandScan(Part("CopyMachine/HandScan")),
      HandGlow(Part("CopyMachine/HandScan/Glow")),
      PaperGlow(Part("Scaner/Paper/Glow")),
      ScanLight(Part("CopyMachine/ScanLight")),
      CopyGlow(Part("CopyMachine/CopyGlow")) {}

void PuzzleOffice2::Restore() {
    for (int door = 0; door < SlidingDoorCount; ++door) {
        CanDoorOpen[door] = true;
        Door[door].Set(false);
    }
    Door4.Set(false);

    CopyMPrint.SetActive(true);
    for (Object* hidden :
         {&CopyMLoading, &CopyMScaner, &CopyMWarring, &_HiddenObject, &HandGlow, &PaperGlow, &ScanLight, &CopyGlow}) {
        hidden->SetActive(false);
    }
    // The lid is left where it stands, and swings back to print mode.
    CanPrint = true;
    ResetBar();
    SetTouchable(ScanPaper, false);
    Scaning = Printing = CopyShown = false;

    // Once object 1 is found, the sheets that went out stay out.
    BottomPaper[LastPaper].Part.SetActive(!GetHiddenItem[1]);
    if (!GetHiddenItem[1]) {
        for (Slider& paper : BottomPaper) paper.Set(false);
    }

    Paper.Part.SetActive(!GetHiddenItem[3]);
    if (!GetHiddenItem[3]) Paper.Set(false);
    CanDoorOpen[SideLid] = GetHiddenItem[3];
    // A jam never outlives a restore: with its sheet found, nothing else could clear it.
    paperJam = false;

    HandScan.SetActive(!GetHiddenItem[4]);
    ErrorSoundOn = false;
}

void PuzzleOffice2::OnTap(Object& hit) {
    for (int door = 0; door < SlidingDoorCount; ++door) {
        if (CanDoorOpen[door]) Door[door].ToggleIfHit(hit);
    }
    if (CanDoorOpen[SideLid]) Door4.ToggleIfHit(hit);

    for (Slider& paper : BottomPaper) {
        if (&hit != &paper.Part || paper.IsOut) continue;
        paper.IsOut = true;
        PlaySound(hit);
    }

    if (&hit == &Scaner.Part && !Printing) {
        CanPrint = !CanPrint;
        if (!paperJam) ShowMode();
        PlaySound(hit);
    }
    // A sheet that is already in the feeder would jam the copier at once, and for good once object 3 is found.
    if (!paperJam && &hit == &Paper.Part && CanPrint && !IsFedIn()) {
        CopyMLoading.SetActive(true);
        Printing = Paper.IsOut = true;
        PlaySound(hit);
    }
    // The core's own tap finds the jammed sheet.
    if (paperJam && &hit == &WarringPaper) {
        paperJam = false;
        ShowMode();
        CopyMWarring.SetActive(false);
    }
    if (!paperJam && !CanPrint && !Scaning && &hit == &HandScan) {
        CopyMLoading.SetActive(true);
        Scaning = true;
        PlaySound(hit);
        HandScan.SetActive(false);
    }
}

void PuzzleOffice2::Animate() {
    for (int door = 0; door < SlidingDoorCount; ++door) {
        if (CanDoorOpen[door]) Door[door].Step();
    }
    if (CanDoorOpen[SideLid]) Door4.Step();

    for (Slider& paper : BottomPaper) {
        if (paper.IsOut) paper.Step();
    }
    Slider& last = BottomPaper[LastPaper];
    if (last.Part.LocalPosition() == last.Target) {
        _HiddenObject.SetActive(true);
        last.Part.SetActive(false);
    }

    Scaner.IsOpen = !CanPrint;
    Scaner.Step();
    RunCopier();
    SweepScanLight();
    PulseGlows();
}

void PuzzleOffice2::PulseGlows() {
    Pulse(HandGlow, !CanPrint && !paperJam && !Scaning && HandScan.IsActive(), HandGlowTime);
    // The screen shows what a print would do but takes no taps, so the sheet itself shows where to tap.
    Pulse(PaperGlow, CanPrint && !paperJam && !Printing && Paper.Part.IsActive() && !IsFedIn(), PaperGlowTime);
    Pulse(CopyGlow, !Scaning && ScanPaper.LocalPosition() == ScanPaperOutPos && !IsFound(4), CopyGlowTime);
}

void PuzzleOffice2::SweepScanLight() {
    const bool lit = Scaning && !Printing && !paperJam && CopyMLoadingBarScailX <= ScanDoneScale;
    ScanLight.SetActive(lit);
    if (!lit) return;
    const float share = (CopyMLoadingBarScailX - 1) / (ScanDoneScale - 1);
    Vector3 at = ScanLight.LocalPosition();
    at.z = ScanLightFromZ + (ScanLightToZ - ScanLightFromZ) * share;
    ScanLight.SetLocalPosition(at);
}

void PuzzleOffice2::RunCopier() {
    if (paperJam) {
        if (!std::exchange(ErrorSoundOn, true)) PlaySound(CopyMWarring);
        // A scan that was under way waits for the jam to be cleared.
        return;
    }
    if (Printing) {
        GrowBar();
        if (!Paper.Step()) return;
        paperJam = CanDoorOpen[SideLid] = true;
        CopyMLoading.SetActive(false);
        CopyMPrint.SetActive(false);
        CopyMWarring.SetActive(true);
        ResetBar();
        Printing = false;
        return;
    }
    if (Scaning) {
        GrowBar();
        if (CopyMLoadingBarScailX <= ScanDoneScale) return;
        CopyMLoading.SetActive(false);
        // Seen from the glass, the tray lies under the scanner: the camera goes where the copy comes out.
        if (!std::exchange(CopyShown, true)) {
            Reveal(CopyShot);
            PlaySound(ScanPaper);
        }
        if (!SlideTowards(ScanPaper, ScanPaperOutPos, ScanPaperSpeed)) return;
        ResetBar();
        SetTouchable(ScanPaper, true);
        Scaning = false;
    }
}

void PuzzleOffice2::ShowMode() {
    CopyMPrint.SetActive(CanPrint);
    CopyMScaner.SetActive(!CanPrint);
}

void PuzzleOffice2::GrowBar() {
    CopyMLoadingBarScailX += BarGrowth * FrameTime;
    CopyMLoadingBar.SetLocalScale({CopyMLoadingBarScailX, 1, 1});
}

void PuzzleOffice2::ResetBar() {
    CopyMLoadingBarScailX = 1;
    CopyMLoadingBar.SetLocalScale(Vector3(1));
}

bool PuzzleOffice2::IsFedIn() const {
    return Paper.Part.LocalPosition() == Paper.Target;
}

}  // namespace Pellmire
