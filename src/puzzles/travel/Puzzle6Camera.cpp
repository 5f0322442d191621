#include "puzzles/travel/Puzzle6Camera.h"

#include <utility>

#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

constexpr int PhotoSlot = 0, PictureSlot = 1, CardSlot = 2, LensSlot = 3, MoonSlot = 4;
/// The screen's picture that is object 1.
constexpr int PicturePhoto = 2;

/// Where the instant photo lies once it is out, in the instant camera.
constexpr Vector3 PhotoTargetPos{-0.002854157f, -0.1533f, -0.05268506f};
constexpr float PhotoSpeed = 0.3f, PhotoOutSeconds = 0.5f, ShutterSeconds = 3;

/// The card out of its slot, in the digital camera; and its side cap opened, in the world.
constexpr Vector3 MemoryCardTargetPos{0.1413f, -0.0256f, -0.0361f};
constexpr float MemoryCardSpeed = 0.2f, MemoryCardOutSeconds = 1;
constexpr Quaternion CardCapTargetRot{7.301569e-07f, 0.7903025f, -2.980232e-08f, -0.612717f};
constexpr float CardCapRate = 10;

/// The lens cap opened, in the world.
constexpr Quaternion ClassicCapTargetRot{0.6826363f, -0.184413f, -0.1844127f, -0.6826358f};
constexpr float ClassicCapRate = 5;
/// How the rings stand when the room is new: 6, 9, 1 and 4 taps from the code.
constexpr std::array<int, 4> LenseStart{6, 3, 11, 8};
constexpr std::array<int, 4> LenseCode{0, 0, 0, 0};
constexpr int LenseNotches = 12;
constexpr float LenseDegreesPerSecond = 60;
constexpr float CheckSeconds = 0.5f, CapSeconds = 1;

/// Through the viewfinder: turned 157.9 degrees about the vertical and tilted down by 30, from close by.
constexpr CameraPose ViewfinderPose{{4.4f, 8.3f, -4.4f}, {0.04961563f, 0.948011f, -0.2540197f, 0.1851685f}, -30};
/// The whole classic camera as its cap opens: turned 201.16 degrees and tilted down by 30.
constexpr CameraPose LensShot{{6.581975f, 0, -6.952304f}, {-0.04752444f, 0.9495022f, -0.2544192f, -0.1773636f}, -145};

}  // namespace

Puzzle6Camera::Puzzle6Camera(Object& room, int stage)
    : StageController(room, stage),
      Polarloid(Part("Trip_Polarloid")),
      ShutterButton(Part("Trip_Polarloid/Trip_ShutterButton")),
      PolarloidPhoto(*HiddenItem[PhotoSlot]),
      DigtalButton(Parts<2>("Trip_DigitalCamera/Button")),
      DigitalPhoto(
          std::array{&Part("Trip_DigitalCamera/Photo0"), &Part("Trip_DigitalCamera/Photo1"), HiddenItem[PictureSlot]}),
      DigitalReady(Part("Trip_DigitalCamera/Trip_DiCaPhotoIcon")),
      CardCap{
          .Part = Part("Trip_DigitalCamera/Trio_DiCaMemortCardCap"), .Opened = CardCapTargetRot, .Rate = CardCapRate},
      MemoryCard{.Part = *HiddenItem[CardSlot], .Target = MemoryCardTargetPos, .Speed = MemoryCardSpeed},
      ClassicButton(Part("Trip_ClassicCamera/Trip_ClassicButton")),
      ClassicView(Part("Trip_ClassicCamera/Trip_ClassicView")),
      ClassicCap{
          .Part = Part("Trip_ClassicCamera/Trip_ClassicCap"), .Opened = ClassicCapTargetRot, .Rate = ClassicCapRate},
      CameraLense(Parts<4>("Trip_ClassicCamera/",
                           [](Object& ring) {
                               return DigitRoller{.Part = ring,
                                                  .Axis = {0, 1, 0},
                                                  .Positions = LenseNotches,
                                                  .DegreesPerSecond = LenseDegreesPerSecond};
                           })),
      Viewfinder(*this, {.Pose = ViewfinderPose, .Entry = &ClassicButton, .Inner = {HiddenItem[MoonSlot]}}) {}

void Puzzle6Camera::Restore() {
    MemoryCardOutSoundOn = true;
    ShutterButtonOn = false;
    PolarloidPhotoOutDelay = 0;

    // The screen is blank until a button is pressed; the ready sign stays as the last visit left it.
    PhotoType = -1;
    DigitalPhoto.Show(-1);

    ClassicView.SetActive(true);

    if (GetHiddenItem[CardSlot]) {
        CardCap.Set(true);
    } else {
        MemoryCardOutDelay = 0;
        MemoryCard.Set(false);
        CardCap.Set(false);
        MemoryCardOut = false;
    }

    // The rings come back to where they stood when the room was new, so that a shut cap never shows its code.
    ClassicCapOpen = GetHiddenItem[LensSlot];
    ClassicCap.Set(ClassicCapOpen);
    for (std::size_t ring = 0; ring < CameraLense.size(); ++ring) {
        CameraLense[ring].Set(ClassicCapOpen ? LenseCode[ring] : LenseStart[ring]);
    }
}

void Puzzle6Camera::OnTap(Object& hit) {
    if (&hit == &ShutterButton && !GetHiddenItem[PhotoSlot] && !ShutterButtonOn) {
        ShutterButtonOn = true;
        PlaySound(Polarloid);
        PlaySound(ShutterButton);
    }
    if (&hit == &CardCap.Part && !GetHiddenItem[CardSlot] && !MemoryCardOut) {
        MemoryCardOut = CardCap.IsOpen = MemoryCard.IsOut = true;
        PlaySound(hit);
    }
    if (&hit == DigtalButton[0]) Browse(-1);
    if (&hit == DigtalButton[1]) Browse(+1);

    if (Viewfinder.IsOpen()) {
        if (&hit == HiddenItem[MoonSlot]) Collect(MoonSlot);
    } else if (Viewfinder.EnterIfHit(hit)) {
        ClassicView.SetActive(false);
        PlaySound(ClassicButton);
    }

    if (ClassicCapOpen) return;
    for (DigitRoller& ring : CameraLense) {
        if (ring.AdvanceIfHit(hit)) StartRoutine(CheckLense());
    }
}

void Puzzle6Camera::Browse(int step) {
    const int count = static_cast<int>(DigitalPhoto.Choices.size());
    if (PhotoType == -1) {
        PhotoType = 0;
        DigitalReady.SetActive(false);
    } else {
        PhotoType = (PhotoType + step + count) % count;
    }
    PlaySound(*DigtalButton[step < 0 ? 0 : 1]);
    SettingPhoto();
}

void Puzzle6Camera::SettingPhoto() {
    // A picture that has been found stays in the item bar.
    DigitalPhoto.Show(PhotoType == PicturePhoto && IsFound(PictureSlot) ? -1 : PhotoType);
}

void Puzzle6Camera::PuzzleOut() {
    if (Viewfinder.Leave()) ClassicView.SetActive(true);
}

Routine Puzzle6Camera::CheckLense() {
    // The rings need not have come to rest.
    if (Shows(CameraLense, LenseCode) && !ClassicCapOpen) ClassicCapOpen = true;
    co_await Seconds(CheckSeconds);
    if (!ClassicCapOpen) co_return;
    Reveal(LensShot);
    co_await Seconds(CapSeconds);
    PlaySound(ClassicCap.Part);
    CameraMove = true;
}

void Puzzle6Camera::Animate() {
    if (ShutterButtonOn) {
        PolarloidPhotoOutDelay += FrameTime;
        // A photo that has been found is never drawn back from where the find put it.
        if (PolarloidPhotoOutDelay > PhotoOutSeconds && !IsFound(PhotoSlot)) {
            SlideTowards(PolarloidPhoto, PhotoTargetPos, PhotoSpeed);
        }
        if (PolarloidPhotoOutDelay > ShutterSeconds) ShutterButtonOn = false;
    }

    if (MemoryCardOut) {
        CardCap.Step();
        MemoryCardOutDelay += FrameTime;
        if (MemoryCardOutDelay > MemoryCardOutSeconds) {
            if (std::exchange(MemoryCardOutSoundOn, false)) PlaySound(MemoryCard.Part);
            // Likewise the card, which can be taken while it is still coming out.
            if (IsFound(CardSlot) || MemoryCard.Step()) MemoryCardOut = false;
        }
    }

    if (GetHiddenItem[LensSlot]) return;
    for (DigitRoller& ring : CameraLense) ring.Step();
    if (CameraMove) ClassicCap.Step();
}

}  // namespace Pellmire
