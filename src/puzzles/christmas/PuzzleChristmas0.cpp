#include "puzzles/christmas/PuzzleChristmas0.h"

#include <utility>

#include "engine/scene/Animator.h"
#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

constexpr int MittenSlot = 0, SoldierSlot = 1, ReindeerSlot = 3, StarSlot = 4;
constexpr int SoldierStocking = 1;

/// The four tunes, one digit a bell: red 0, green 1, blue 2, yellow 3.
constexpr std::array<std::string_view, 4> BellPuzzleAnswer{"0123", "1302", "20310", "031321"};
constexpr int LastTune = 3;
/// The bell whose light comes on as each tune is rung back.
constexpr std::array<int, 4> ProgressLight{3, 2, 0, 1};
/// The stand waits so long before a tune's first bell, and the last tune longer; then a bell a second.
constexpr float TuneStartSeconds = 1, LastTuneStartSeconds = 2, BellSeconds = 1;
/// A tapped bell swings at once; its note counts once the swing is over.
constexpr float TouchSwingSeconds = 0.05f, TouchRestSeconds = 0.95f;
/// A ringing bell glows for most of its swing, so that a tune can be watched as well as heard.
constexpr float GlowSeconds = 0.9f;

/// Where the reindeer stands once it is out, in the room.
constexpr Vector3 BellPuzzleRewardTargetPos{0.375322f, 0.143f, -0.08545411f};
constexpr float RewardSpeed = 2;

/// A stocking's toy rises so far out of its stocking, and stays up long enough for a player to see it and tap it.
constexpr float ToyRise = 0.4f, ToySpeed = 1, ToyUpSeconds = 8;

constexpr std::string_view StarAnswer = "2310";
/// The lid thrown back, in the world.
constexpr Quaternion TreePowerBoxTopTargetRot{-0.3175005f, 0.2136352f, -0.7665144f, 0.5157607f};
constexpr float LidRate = 3;
constexpr float BlinkSeconds = 0.5f;
/// The light show after the last button: the view closes at 1 s; the tree flickers on, off, on and off, and stays lit
/// from 3 s.
constexpr float ShowLeaveSeconds = 1, ShowEndSeconds = 3;
constexpr std::array<float, 4> ShowFlickerSeconds{2.5f, 2.1f, 1.7f, 1.5f};

/// Over the bell stand, from the front and a little above.
constexpr CameraPose BellPose{{11.30572f, 0, -18.13535f}, {-0.2502053f, 0.2471222f, -0.06621628f, -0.9337791f}, -79};
/// Straight down on the open power box.
constexpr CameraPose StarPose{{-13.21597f, 0, 8.358818f}, {0.2329629f, -0.7329627f, 0.5624228f, 0.3036029f}, -25};
/// The whole tree with the power box in front of it, so that the player sees what the box lit.
constexpr CameraPose TreeShot{{-5, 0, 8}, {0.1226545f, 0.3390941f, -0.0446426f, 0.9316534f}, -130};

Slider Raised(Object& toy) {
    Vector3 up = toy.LocalPosition();
    up.y += ToyRise;
    return {.Part = toy, .Target = up, .Speed = ToySpeed};
}

}  // namespace

PuzzleChristmas0::PuzzleChristmas0(Object& room, int stage)
    : StageController(room, stage),
      Bell(Part("Bell")),
      Bells(Parts<BellCount>("Bell/")),
      BellLight(Parts<BellCount>("Bell/", [](Object& bell) { return &bell.Child("Light"); })),
      BellsAnimator(Parts<BellCount>("Bell/", [](Object& bell) { return &bell.Get<Animator>(); })),
      TuneLamp(Parts<BellCount>("Bell/Lamp")),
      BellGlow(Parts<BellCount>("Bell/", [](Object& bell) { return &bell.Child("Glow"); })),
      BellPuzzleReward{.Part = *HiddenItem[ReindeerSlot], .Target = BellPuzzleRewardTargetPos, .Speed = RewardSpeed},
      Socks(Parts<StockingCount>("XmasTree/Socks")),
      SocksObj{Raised(Part("XmasTree/Socks0/Toy")), Raised(*HiddenItem[SoldierSlot]),
               Raised(Part("XmasTree/Socks2/Toy"))},
      Line(Parts<2>("XmasTree/Line")),
      Star{&Part("XmasTree/Star"), HiddenItem[StarSlot]},
      TreePowerBox(Part("TreePowerBox")),
      PuzzleFail(Part("TreePowerBox/TreePowerBoxTop/PowerBoxOnOff")),
      TreePowerBoxTop{
          .Part = Part("TreePowerBox/TreePowerBoxTop"), .Opened = TreePowerBoxTopTargetRot, .Rate = LidRate},
      Light(Parts<ButtonCount>("TreePowerBox/")),
      LightIdle(Parts<ButtonCount>("TreePowerBox/Idel")),
      LightNext(Parts<ButtonCount>("TreePowerBox/Next")),
      Button(Parts<ButtonCount>("TreePowerBox/Button")),
      BottinOn(Parts<ButtonCount>("TreePowerBox/Button", [](Object& button) { return &button.Child("On"); })),
      StarPuzzle{.Answer = StarAnswer},
      BellView(*this, {.Pose = BellPose, .Entry = &Bell, .Inner = {Bells.begin(), Bells.end()}}),
      StarView(*this, {.Pose = StarPose, .Entry = &TreePowerBoxTop.Part, .Inner = {Button.begin(), Button.end()}}) {}

void PuzzleChristmas0::Restore() {
    for (int stocking = 0; stocking < StockingCount; ++stocking) {
        SocksOn[stocking] = false;
        SocksOnTime[stocking] = 0;
        if (stocking != SoldierStocking) SocksObj[stocking].Set(false);
    }
    // The restore pass has put the soldier back in its stocking, or parked it.
    GetItem = GetHiddenItem[SoldierSlot];
    RestoreBells();
    RestorePowerBox();
}

void PuzzleChristmas0::RestoreBells() {
    for (int bell = 0; bell < BellCount; ++bell) {
        Still(bell);
        BellGlowTime[bell] = 0;
        BellGlow[bell]->SetActive(false);
    }
    BellPuzzleClear = RewardDown = GetHiddenItem[ReindeerSlot];
    BellView.SetCleared(BellPuzzleClear);
    for (Object* light : BellLight) light->SetActive(BellPuzzleClear);
    SetTuneLamps(BellPuzzleClear ? BellCount : 0);
    if (BellPuzzleClear) return;
    BellCheckTime = false;
    PuzzleCount = NowCount = TouchBellCount = 0;
    BellPuzzlTime = 0;
    BellPuzzleCheck = {.Answer = BellPuzzleAnswer[0]};
    // The restore pass has put the reindeer back in the floor.
    BellPuzzleReward.IsOut = false;
    SetTouchable(BellPuzzleReward.Part, false);
}

void PuzzleChristmas0::RestorePowerBox() {
    // A stage left with the box open finds it shut again.
    TreePowerBoxTop.Set(false);
    ShowNext(-1);
    StarPuzzleClear = StarOn = GetHiddenItem[StarSlot];
    StarView.SetCleared(StarPuzzleClear);
    SetLampsLit(StarPuzzleClear);
    if (StarPuzzleClear) {
        Line[0]->SetActive(false);
        Line[1]->SetActive(true);
        Star[0]->SetActive(false);
        return;
    }
    ClearSoundOn = LightOn = false;
    StarPuzzle.Clear();
    LightDelay = StaronDelay = 0;
    SetTreeLit(false);
    for (Object* mark : BottinOn) mark->SetActive(false);
}

void PuzzleChristmas0::OnTap(Object& hit) {
    if (!BellPuzzleClear) {
        BellView.EnterIfHit(hit);
        // Inside the view the stand reports the mitten itself; in the room the core's own tap finds it too.
        if (&hit == HiddenItem[MittenSlot]) Collect(MittenSlot);
        const int tuneLength = static_cast<int>(BellPuzzleCheck.Answer.size());
        for (int bell = 0; bell < BellCount; ++bell) {
            if (&hit != Bells[bell] || !BellCheckTime || TouchBellCount == tuneLength) continue;
            StartRoutine(TouchBell(bell));
            ++TouchBellCount;
        }
    }

    for (int stocking = 0; stocking < StockingCount; ++stocking) {
        if (&hit != Socks[stocking] || SocksOn[stocking]) continue;
        SocksOn[stocking] = true;
        PlaySound(hit);
    }
    if (&hit == HiddenItem[SoldierSlot]) GetItem = true;

    if (StarPuzzleClear) return;
    if (StarView.IsOpen()) {
        for (int button = 0; button < ButtonCount; ++button) {
            if (&hit != Button[button]) continue;
            PlaySound(hit);
            CheckStarPuzzle(button);
        }
    } else if (StarView.EnterIfHit(hit)) {
        PlaySound(TreePowerBoxTop.Part);
    }
}

void PuzzleChristmas0::PuzzleOut() {
    if (BellView.Leave()) {
        NowCount = 0;
        BellPuzzlTime = 0;
        for (int bell = 0; bell < BellCount; ++bell) Still(bell);
    }
    StarView.Leave();
}

void PuzzleChristmas0::Animate() {
    AnimateBlink();
    TreePowerBoxTop.IsOpen = StarView.IsOpen();
    TreePowerBoxTop.Step();
    AnimateLightShow();
    AnimateStockings();
    AnimateReward();
    AnimateDemonstration();
    AnimateGlows();
}

void PuzzleChristmas0::Ring(int bell) {
    // The swing plays to its end, however soon the flag is taken back.
    BellsAnimator[bell]->SetBool("move", true);
    PlaySound(*Bells[bell]);
    BellGlowTime[bell] = GlowSeconds;
    BellGlow[bell]->SetActive(true);
}

void PuzzleChristmas0::AnimateGlows() {
    for (int bell = 0; bell < BellCount; ++bell) {
        if (BellGlowTime[bell] <= 0) continue;
        BellGlowTime[bell] -= FrameTime;
        if (BellGlowTime[bell] <= 0) BellGlow[bell]->SetActive(false);
    }
}

void PuzzleChristmas0::SetTuneLamps(int lit) {
    for (int lamp = 0; lamp < BellCount; ++lamp) TuneLamp[lamp]->SetActive(lamp < lit);
}

void PuzzleChristmas0::Still(int bell) {
    BellsAnimator[bell]->SetBool("move", false);
}

void PuzzleChristmas0::AnimateDemonstration() {
    if (!BellView.IsOpen()) return;
    const std::string_view tune = BellPuzzleCheck.Answer;
    const int length = static_cast<int>(tune.size());
    BellPuzzlTime += FrameTime;
    const auto next = [this] {
        ++NowCount;
        BellPuzzlTime = 0;
    };
    if (NowCount == 0) {
        if (BellPuzzlTime <= (PuzzleCount == LastTune ? LastTuneStartSeconds : TuneStartSeconds)) return;
        Ring(tune[0] - '0');
        next();
    } else if (NowCount < length) {
        Still(tune[NowCount - 1] - '0');
        if (BellPuzzlTime <= BellSeconds) return;
        Ring(tune[NowCount] - '0');
        next();
    } else if (NowCount == length) {
        Still(tune[length - 1] - '0');
        if (BellPuzzlTime <= BellSeconds) return;
        BellCheckTime = true;
        next();
    }
}

Routine PuzzleChristmas0::TouchBell(int temp) {
    Ring(temp);
    co_await Seconds(TouchSwingSeconds);
    Still(temp);
    co_await Seconds(TouchRestSeconds);
    BellPuzzleCheck.Press(temp);
    if (BellPuzzleCheck.Check.size() != BellPuzzleCheck.Answer.size()) co_return;

    if (BellPuzzleCheck.IsSolved()) {
        Object& light = *BellLight[ProgressLight[PuzzleCount]];
        light.SetActive(true);
        PlaySound(light);
        SetTuneLamps(PuzzleCount + 1);
        if (PuzzleCount == LastTune) {
            BellPuzzleClear = BellPuzzleReward.IsOut = true;
            BellView.SetCleared(true);
            co_return;
        }
        ++PuzzleCount;
    }
    // A wrong tune is shown again, with no sound of its own.
    StartTuneAgain();
}

void PuzzleChristmas0::StartTuneAgain() {
    // The pause before the first bell is counted afresh, so that it never rings together with the light of a tune
    // just rung back.
    BellPuzzlTime = 0;
    NowCount = TouchBellCount = 0;
    BellCheckTime = false;
    BellPuzzleCheck = {.Answer = BellPuzzleAnswer[PuzzleCount]};
}

void PuzzleChristmas0::AnimateReward() {
    if (!BellPuzzleClear || RewardDown) return;
    if (!BellPuzzleReward.Step()) return;
    PlaySound(BellPuzzleReward.Part);
    RewardDown = true;
    SetTouchable(BellPuzzleReward.Part, true);
    SetTouchable(Bells, false);
    PuzzleOut();
}

void PuzzleChristmas0::AnimateStockings() {
    for (int stocking = 0; stocking < StockingCount; ++stocking) {
        bool& on = SocksOn[stocking];
        if (on) SocksOnTime[stocking] += FrameTime;
        if (on && SocksOnTime[stocking] > ToyUpSeconds) {
            on = false;
            SocksOnTime[stocking] = 0;
        }
        Slider& toy = SocksObj[stocking];
        toy.IsOut = on;
        // Once tapped the soldier is left where it is, and once found it is never moved again.
        const bool soldier = stocking == SoldierStocking;
        if (soldier && (IsFound(SoldierSlot) || (GetItem && !on))) continue;
        toy.Step();
    }
}

void PuzzleChristmas0::CheckStarPuzzle(int temp) {
    const int step = static_cast<int>(StarPuzzle.Check.size());
    StarPuzzle.Press(temp);
    // The ring moves on with the next blink.
    ShowNext(-1);
    if (!StarPuzzle.IsRightSoFar()) {
        PlaySound(PuzzleFail);
        StarPuzzle.Clear();
        for (Object* mark : BottinOn) mark->SetActive(false);
        if (step > 0) SetLampsLit(false);
        if (step < ButtonCount - 1) LightDelay = 0;
        return;
    }
    SetLamp(step, true);
    BottinOn[temp]->SetActive(true);
    if (StarPuzzle.IsSolved()) {
        StarPuzzleClear = true;
        StarView.SetCleared(true);
        return;
    }
    LightDelay = 0;
}

void PuzzleChristmas0::SetLamp(int lamp, bool lit) {
    Light[lamp]->SetActive(lit);
    LightIdle[lamp]->SetActive(!lit);
}

void PuzzleChristmas0::SetLampsLit(bool lit) {
    for (int lamp = 0; lamp < ButtonCount; ++lamp) SetLamp(lamp, lit);
}

void PuzzleChristmas0::SetTreeLit(bool lit) {
    Line[0]->SetActive(!lit);
    Line[1]->SetActive(lit);
    Star[0]->SetActive(!lit);
    // The lit star is object 4: once found it is never shown again.
    Star[1]->SetActive(lit && !IsFound(StarSlot));
}

void PuzzleChristmas0::AnimateBlink() {
    if (!StarView.IsOpen() || StarPuzzleClear) return;
    LightDelay += FrameTime;
    if (LightDelay <= BlinkSeconds) return;
    LightOn = !LightOn;
    // The ring round the lamp of the next button blinks; the lamp itself lights only once its button is pressed, so
    // that an unsolved box never looks as if it were on its way.
    ShowNext(LightOn ? static_cast<int>(StarPuzzle.Check.size()) : -1);
    LightDelay = 0;
}

void PuzzleChristmas0::ShowNext(int lamp) {
    for (int ring = 0; ring < ButtonCount; ++ring) LightNext[ring]->SetActive(ring == lamp);
}

void PuzzleChristmas0::AnimateLightShow() {
    if (!StarPuzzleClear || StarOn) return;
    StaronDelay += FrameTime;
    if (StaronDelay > ShowLeaveSeconds && !std::exchange(ClearSoundOn, true)) {
        PlaySound(TreePowerBox);
        PuzzleOut();
        // Once the camera is out, it turns to the tree as its lights come on.
        Reveal(TreeShot);
    }
    if (StaronDelay > ShowEndSeconds) {
        StarOn = true;
        SetTreeLit(true);
        return;
    }
    // Lit from 1.5 s, unlit from 1.7, lit from 2.1 and unlit from 2.5.
    for (std::size_t flicker = 0; flicker < ShowFlickerSeconds.size(); ++flicker) {
        if (StaronDelay <= ShowFlickerSeconds[flicker]) continue;
        SetTreeLit(flicker % 2 == 1);
        return;
    }
}

}  // namespace Pellmire
