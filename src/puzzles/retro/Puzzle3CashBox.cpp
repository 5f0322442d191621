#include "puzzles/retro/Puzzle3CashBox.h"

namespace Pellmire {
namespace {

constexpr std::string_view Answer = "154";
constexpr std::size_t DisplayLength = 3;
constexpr int Backspace = 10, Enter = 11;
/// How long the display keeps a rung-up sum, and the cross its place.
constexpr float CheckSeconds = 1.5f;

// The key's places in the drawer, and its world rotations there: turned up in front of the lock, slid in, and turned.
constexpr Vector3 KeyShownPos{-0.0026f, -0.2238f, -0.00094f};
constexpr Vector3 KeyInLockPos{-0.0026f, -0.1578f, -0.00094f};
constexpr Quaternion KeyShownRot{0, -0.9238796f, 0, 0.3826834f};
constexpr Quaternion KeyTurnedRot{0.6532815f, -0.6532815f, -0.270598f, 0.270598f};
/// How a restore leaves it in the lock, in the drawer: the same turn, the other way up.
constexpr Vector3 KeyRestoredEuler{90, -90, 0};
constexpr float KeySpeed = 0.2f;
/// The camera looks at the drawer's front from the right as the key turns up there.
constexpr CameraPose KeyShot{{0, 0, 0}, {0.2497332f, 0.2536878f, -0.06797549f, 0.9320168f}, -219};

constexpr Vector3 SlideBoxTargetPos{-0.000185356f, -0.275f, -0.04177075f};
constexpr float SlideBoxSpeed = 0.2f;

constexpr Quaternion BackPlateTargetRotate{-0.3779477f, 0.1448967f, -0.9124463f, -0.06001806f};
constexpr float BackPlateRate = 5;

}  // namespace

Puzzle3CashBox::Puzzle3CashBox(Object& room, int stage)
    : StageController(room, stage),
      Button(Parts<12>("Button/Button")),
      PanelNumber_0(Parts<10>("Button/00_")),
      PanelNumber_1(Parts<10>("Button/01_")),
      PanelNumber_2(Parts<10>("Button/02_")),
      PanelImage{&Part("DislikeImage"), HiddenItem[4]},
      SlideBox{.Part = Part("SlideBox"), .Target = SlideBoxTargetPos, .Speed = SlideBoxSpeed},
      KeyChain{.Jump = {.Part = Part("SlideBox/Key1"), .Effect = Part("SlideBox/Effect"), .Target = KeyShownPos},
               .AtLock = KeyShownRot,
               .Home = KeyInLockPos,
               .Speed = KeySpeed,
               .Turned = KeyTurnedRot,
               .Shot = KeyShot},
      BackPlate(Parts<2>("BackPlate", [](Object& plate) {
          return Hinge{.Part = plate, .Opened = BackPlateTargetRotate, .Rate = BackPlateRate};
      })) {}

void Puzzle3CashBox::Restore() {
    Check.clear();
    ViewNumber();
    for (Object* image : PanelImage) image->SetActive(false);
    for (Hinge& plate : BackPlate) plate.Set(false);

    // The drawer before the key that it holds.
    const bool drawerEmptied = GetHiddenItem[2] || GetHiddenItem[3];
    SlideBox.Set(drawerEmptied);
    CanOpenSlideBox = drawerEmptied;
    // A key turned in its lock lets a tap through to the drawer's front, which it stands in.
    SetTouchable(KeyChain.Jump.Part, !drawerEmptied);
    if (drawerEmptied) {
        KeyChain.SetTurned();
        KeyChain.Jump.Part.SetLocalRotation(Quaternion::Euler(KeyRestoredEuler));
    } else {
        KeyChain.Reset();
    }

    // A found object 4 keeps the keypad shut; else the sum must be rung up again before it shows.
    NumberClear = GetHiddenItem[4];
}

void Puzzle3CashBox::OnTap(Object& hit) {
    for (Hinge& plate : BackPlate) plate.ToggleIfHit(hit);
    if (&hit == &KeyChain.Jump.Part) KeyChain.Start();
    if (&hit == &SlideBox.Part && CanOpenSlideBox && !SlideBoxOpen) {
        SlideBoxOpen = true;
        PlaySound(Owner());
        PlaySound(SlideBox.Part);
    }
    if (!NumberClear) TapKeypad(hit);
}

void Puzzle3CashBox::TapKeypad(const Object& hit) {
    for (int digit = 0; digit < 10; ++digit) {
        if (&hit != Button[digit] || Check.size() >= DisplayLength) continue;
        PlaySound(hit);
        Check += static_cast<char>('0' + digit);
        ViewNumber();
    }
    if (&hit == Button[Backspace] && !Check.empty()) {
        Check.pop_back();
        PlaySound(hit);
        ViewNumber();
    }
    if (&hit == Button[Enter]) {
        PlaySound(hit);
        StartRoutine(CheckAnswer());
    }
}

void Puzzle3CashBox::ViewNumber() {
    // Right-aligned: the last digit typed stands in the units.
    const auto digitFromRight = [this](std::size_t place) {
        return place < Check.size() ? Check[Check.size() - 1 - place] - '0' : -1;
    };
    PanelNumber_0.Show(digitFromRight(0));
    PanelNumber_1.Show(digitFromRight(1));
    PanelNumber_2.Show(digitFromRight(2));
}

Routine Puzzle3CashBox::CheckAnswer() {
    const bool right = Check == Answer;
    Object& image = *PanelImage[right ? 1 : 0];
    PlaySound(image);
    image.SetActive(true);
    if (right) NumberClear = true;
    // The display keeps the sum until the wait is over; what is typed meanwhile shows at once.
    Check.clear();
    co_await Seconds(CheckSeconds);
    ViewNumber();
    if (!right) image.SetActive(false);
}

void Puzzle3CashBox::Animate() {
    for (Hinge& plate : BackPlate) plate.Step();
    if (KeyChain.Step()) {
        CanOpenSlideBox = true;
        SetTouchable(KeyChain.Jump.Part, false);
    }
    if (SlideBoxOpen) SlideBox.Step();
}

}  // namespace Pellmire
