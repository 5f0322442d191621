#include "puzzles/cafe/PuzzleCakeTable.h"

#include <string>

#include "core/InputManager.h"

namespace Pellmire {
namespace {

constexpr CameraPose CakeView{{-12.1147f, 3.5f, -8.383009f}, {-0.1713715f, 0.7238571f, -0.1939574f, -0.6395649f}, -60};
constexpr CameraPose BreadView{{-6.237487f, 0, 8.79888f}, {-0.1543232f, 0.7754384f, -0.2077789f, -0.5759407f}, -117};

constexpr Vector3 CupTargetPos{0.1591f, 0.4f, 0.2273f};
constexpr float CupSpeed = 0.4f, CupSeconds = 3;
constexpr Vector3 GiftTopTargetPos{-0.0265f, 0, 0.1206f};
constexpr float GiftTopSpeed = 0.2f;

/// The candles that the card's date names.
constexpr int FirstCandle = 1, SecondCandle = 7;
constexpr float CandleCheckWait = 0.5f, GiftOpenWait = 1.5f;
// A flame swells to its largest, then breathes between these two sizes; blown out it shrinks away fast.
constexpr float FlameLargest = 0.5f, FlameSmallest = 0.4f;
constexpr float FlameGrow = 1, FlameBreathe = 0.3f, FlameDie = 2;
/// A tapped candle's hop, in the cake's units and seconds.
constexpr float CandleHopHeight = 0.02f, CandleHopSeconds = 0.3f;

/// The jars' numbers add up to the sum that a mark shows: the marks in the slice's order.
constexpr std::array<int, PuzzleCakeTable::MarkTotal> MarkSums{4, 16, 6, 3, 13, 7, 15, 12, 14, 2, 10, 5, 1, 9, 11};
constexpr std::array<int, PuzzleCakeTable::JamTotal> JamNumbers{1, 2, 4, 9};
constexpr float KnifeSpeed = 0.2f, KnifeRate = 3, MarkWiden = 3;
constexpr float JarLock = 1, LoafLock = 3;
/// How far a spent jar stands lifted, in the tray's units, and how fast it goes.
constexpr float JarLiftHeight = 0.03f, JarLiftSpeed = 0.15f;
/// A mark that shows nothing: it widens along x.
constexpr Vector3 MarkHidden{0, 1, 1};

Slider LiftOf(Object& jar) {
    return {.Part = jar, .Target = jar.LocalPosition() + Vector3(0, JarLiftHeight, 0), .Speed = JarLiftSpeed};
}

}  // namespace

PuzzleCakeTable::PuzzleCakeTable(Object& room, int stage)
    : StageController(room, stage),
      Cup{.Motion = {.Part = Part("Cup"), .Target = CupTargetPos, .Speed = CupSpeed}, .Seconds = CupSeconds},
      TeatableCake(Part("TeatableCake")),
      Gift(TeatableCake.Child("Gift")),
      GiftTop{.Part = Gift.Child("Top"), .Target = GiftTopTargetPos, .Speed = GiftTopSpeed},
      Candle(Parts<CandleTotal>("TeatableCake/")),
      CandleHop(Parts<CandleTotal>(
          "TeatableCake/",
          [](Object& candle) { return Hop{.Part = candle, .Height = CandleHopHeight, .Seconds = CandleHopSeconds}; })),
      Light(Parts<CandleTotal>("TeatableCake/", [](Object& candle) { return &candle.Child("Fire"); })),
      TeatableCakePuzzle(*this, {.Pose = CakeView, .Entry = &TeatableCake, .Inner = {Candle.begin(), Candle.end()}}),
      BreadTray(Part("BreadTray")),
      MainBread(BreadTray.Child("MainBread")),
      Knife(BreadTray.Child("Knife")),
      Bread(BreadTray.Child("Bread")),
      HiddenBread(*HiddenItem[4]),
      Jams{&BreadTray.Child(JamNumbers[0]), &BreadTray.Child(JamNumbers[1]), &BreadTray.Child(JamNumbers[2]),
           &BreadTray.Child(JamNumbers[3])},
      JarLift{LiftOf(*Jams[0]), LiftOf(*Jams[1]), LiftOf(*Jams[2]), LiftOf(*Jams[3])},
      BreadPuzzle(*this,
                  {.Pose = BreadView, .Entry = &BreadTray, .Inner = {Jams[0], Jams[1], Jams[2], Jams[3], &MainBread}}) {
    for (int mark = 0; mark < MarkTotal; ++mark) BreadJam[mark] = &Bread.Child(MarkSums[mark]);
    KnifePos[0] = Knife.LocalPosition();
    for (int i = 0; i < 4; ++i) KnifePos[i + 1] = BreadTray.Child("KnifePos" + std::to_string(i)).LocalPosition();
    KnifeRot = {Knife.Rotation(), BreadTray.Child("KnifePos0").Rotation(), BreadTray.Child("KnifePos2").Rotation()};
}

void PuzzleCakeTable::Restore() {
    // The cup is not put down: it sinks back from wherever it is.
    Cup.Drop();
    for (Slider& jar : JarLift) jar.Set(false);
    RestoreCake(GetHiddenItem[3]);
    RestoreBread(GetHiddenItem[4]);
}

void PuzzleCakeTable::RestoreCake(bool found) {
    SetTouchable(*HiddenItem[3], false);
    for (int i = 0; i < CandleTotal; ++i) {
        CandleHop[i].Stop();
        CandleOn[i] = false;
        LightScale[i] = 0;
        LightScaleUp[i] = true;
        Light[i]->SetLocalScale(Vector3(0));
    }
    GiftTop.Set(found);
    TeatableCakePuzzle.SetCleared(found);
    // A solved cake burns its two candles again, their flames growing from nothing.
    CandleOn[FirstCandle] = CandleOn[SecondCandle] = found;
}

void PuzzleCakeTable::RestoreBread(bool found) {
    CanTouchJam = true;
    HiddenBread.SetActive(false);
    KnifeMove = 0;
    WipeSlice();
    Knife.SetLocalPosition(KnifePos[0]);
    Knife.SetRotation(KnifeRot[0]);
    BreadPuzzle.SetCleared(found);
    // A solved tray keeps whatever its slice shows.
    if (!found) Bread.SetActive(true);
}

void PuzzleCakeTable::WipeSlice() {
    NowJam = 0;
    for (Slider& jar : JarLift) jar.IsOut = false;
    for (Object* mark : BreadJam) mark->SetLocalScale(MarkHidden);
    SetTouchable(Jams, BreadPuzzle.IsOpen());
}

void PuzzleCakeTable::OnTap(Object& hit) {
    if (&hit == &Cup.Motion.Part) {
        if (!Cup.IsLifted()) PlaySound(hit);
        Cup.Lift();
    }
    TeatableCakePuzzle.EnterIfHit(hit);
    TapCandle(hit);
    if (BreadPuzzle.EnterIfHit(hit)) KnifeMove = 1;
    TapBread(hit);
    // In the room the core's own tap finds the jam bread; inside the view it casts none.
    if (&hit == &HiddenBread && GameManager::instance->_CurrentState == CurrentState::InPuzzle) Collect(4);
}

void PuzzleCakeTable::TapCandle(const Object& hit) {
    for (int i = 0; i < CandleTotal; ++i) {
        if (!TeatableCakePuzzle.Takes(hit) || &hit != Candle[i]) continue;
        CandleOn[i] = !CandleOn[i];
        CandleHop[i].Start();
        if (CandleOn[i]) {
            LightScaleUp[i] = true;
            PlaySound(hit);
        }
        SayIfWrong();
        StartRoutine(CheckCandle());
    }
}

void PuzzleCakeTable::SayIfWrong() {
    int burning = 0;
    bool right = true;
    for (int i = 0; i < CandleTotal; ++i) {
        burning += CandleOn[i];
        right = right && CandleOn[i] == (i == FirstCandle || i == SecondCandle);
    }
    // A single candle may yet become the date.
    if (right || burning < 2) return;
    PlaySound(TeatableCake);
    for (int i = 0; i < CandleTotal; ++i) {
        if (CandleOn[i]) CandleHop[i].Start();
    }
}

void PuzzleCakeTable::TapBread(const Object& hit) {
    if (!CanTouchJam || !BreadPuzzle.Takes(hit)) return;
    for (int i = 0; i < JamTotal; ++i) {
        if (&hit != Jams[i]) continue;
        StartRoutine(JamTouch(JarLock));
        PlaySound(Knife);
        KnifeMove = 2;
        NowJam += JamNumbers[i];
        // Each jar counts once until the slice is wiped, and stands lifted meanwhile.
        SetTouchable(*Jams[i], false);
        JarLift[i].IsOut = true;
        for (Object* mark : BreadJam) mark->SetLocalScale(MarkHidden);
    }
    if (&hit == &MainBread) {
        KnifeMove = 3;
        StartRoutine(JamTouch(LoafLock));
    }
}

void PuzzleCakeTable::PuzzleOut() {
    const bool breadOpen = BreadPuzzle.IsOpen();
    StageController::PuzzleOut();
    // An unsolved slice is wiped as the view is left; the knife stays where it was.
    if (breadOpen && !BreadPuzzle.IsOpen() && !BreadPuzzle.IsCleared()) WipeSlice();
}

void PuzzleCakeTable::Animate() {
    if (Cup.Step(FingerIsDown())) PlaySound(Cup.Motion.Part);
    MoveFlames();
    for (Hop& candle : CandleHop) candle.Step();
    for (Slider& jar : JarLift) jar.Step();
    if (GiftTop.IsOut) GiftTop.Step();
    if (BreadPuzzle.IsOpen() && !BreadPuzzle.IsCleared()) MoveKnife();
}

void PuzzleCakeTable::MoveFlames() {
    for (int i = 0; i < CandleTotal; ++i) {
        float& size = LightScale[i];
        if (!CandleOn[i]) {
            size = size > 0 ? size - FlameDie * FrameTime : 0;
        } else if (LightScaleUp[i]) {
            if (size < FlameLargest) {
                size += FlameGrow * FrameTime;
            } else {
                LightScaleUp[i] = false;
            }
        } else if (size > FlameSmallest) {
            size -= FlameBreathe * FrameTime;
        } else {
            LightScaleUp[i] = true;
        }
        Light[i]->SetLocalScale(Vector3(size));
    }
}

void PuzzleCakeTable::MoveKnife() {
    switch (KnifeMove) {
        case 1:
            SwingTowards(Knife, KnifeRot[1], KnifeRate);
            SlideTowards(Knife, KnifePos[1], KnifeSpeed);
            break;
        case 2: {
            const bool arrived = SlideTowards(Knife, KnifePos[2], KnifeSpeed);
            for (int mark = 0; mark < MarkTotal; ++mark) {
                if (MarkSums[mark] != NowJam) continue;
                const float width = BreadJam[mark]->LocalScale().x;
                BreadJam[mark]->SetLocalScale(width < 1 ? Vector3(width + MarkWiden * FrameTime, 1, 1) : Vector3(1));
            }
            if (!arrived) break;
            KnifeMove = 1;
            if (NowJam == JamAnswer) {
                BreadPuzzle.SetCleared(true);
                Bread.SetActive(false);
                HiddenBread.SetActive(true);
                // Their work done, the jars are put down.
                for (Slider& jar : JarLift) jar.IsOut = false;
            }
            break;
        }
        case 3:
            SwingTowards(Knife, KnifeRot[2], KnifeRate);
            if (SlideTowards(Knife, KnifePos[3], KnifeSpeed)) KnifeMove = 4;
            break;
        case 4:
            if (!SlideTowards(Knife, KnifePos[4], KnifeSpeed)) break;
            PlaySound(MainBread);
            KnifeMove = 5;
            WipeSlice();
            break;
        case 5:
            if (SlideTowards(Knife, KnifePos[3], KnifeSpeed)) KnifeMove = 1;
            break;
        default:
            break;
    }
}

Routine PuzzleCakeTable::CheckCandle() {
    // The verdict is taken at the tap; a candle tapped during the wait does not undo it.
    for (int i = 0; i < CandleTotal; ++i) {
        if (CandleOn[i] != (i == FirstCandle || i == SecondCandle)) co_return;
    }
    co_await Seconds(CandleCheckWait);
    // Only the cake's own view is left, and the cake opens it no more.
    TeatableCakePuzzle.Leave();
    TeatableCakePuzzle.SetCleared(true);
    co_await Seconds(GiftOpenWait);
    PlaySound(GiftTop.Part);
    SetTouchable(*HiddenItem[3], true);
    GiftTop.IsOut = true;
}

Routine PuzzleCakeTable::JamTouch(float seconds) {
    CanTouchJam = false;
    co_await Seconds(seconds);
    CanTouchJam = true;
}

}  // namespace Pellmire
