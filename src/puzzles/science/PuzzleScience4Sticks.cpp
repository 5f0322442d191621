// The column sum in matchsticks on the bench, and the match that the right sum strikes to light the spirit lamp.
// Each of the 35 slots has its own stick, shown while the slot is filled; a move hides one and shows another.
#include "engine/render/Effect.h"
#include "puzzles/mechanisms/Part.h"
#include "puzzles/science/PuzzleScience4.h"

namespace Pellmire {
namespace {

constexpr int LampSlot = 2;

/// The sum is right once the upper right sticks of the first figure and of the first figure of the result have gone
/// to the lower left of the result's two figures: 99 + 9 = 99 becomes 59 + 9 = 68.
constexpr int FirstUpperRight = 2, ResultUpperRight = 23, ResultTensLowerLeft = 25, ResultUnitsLowerLeft = 32;

constexpr float LiftSpeed = 1.75f;

/// The match: at rest on the bench, then struck along the box's side, lifted, turned and held to the wick.
constexpr std::array<Vector3, 5> MatchstickPos{{{0.1187691f, 0.8047462f, -0.09165454f},
                                                {0.1967f, 0.8173f, -0.0708f},
                                                {0.0922f, 0.8022f, -0.0333f},
                                                {0.0067f, 0.8022f, -0.054f},
                                                {-0.0817f, 0.9672f, -0.0815f}}};
constexpr std::array<Quaternion, 5> MatchstickRot{{{8.22971e-8f, -0.4999999f, -1.002924e-7f, 0.8660254f},
                                                   {0.08884862f, -0.4973617f, 0.05129662f, 0.8614557f},
                                                   {5.335254e-8f, -0.1104136f, -6.668822e-8f, 0.9938857f},
                                                   {8.524046e-8f, 0.6620413f, -5.279654e-9f, 0.7494674f},
                                                   {8.524046e-8f, 0.6620413f, -5.279654e-9f, 0.7494674f}}};
constexpr float MatchSpeed = 0.1f, MatchTurnRate = 2;
/// Close on the spirit lamp, the matchbox behind it, as the struck match lights it.
constexpr CameraPose LampShot{{-20.37f, -1.5f, 3.37f}, {0.03925f, 0.9455578f, -0.2981332f, 0.124485f}, -28};
constexpr int StrikePoses = 4;
/// The match's flame shows from the third pose, the lamp's once the match has reached it.
constexpr int MatchLitFrom = 2;

/// A flame that breathes between two sizes; it starts from nothing, on its way down, and so turns at once.
void Breathe(Object& flame, float& scale, bool& rising, float speed, float smallest, float largest) {
    scale += (rising ? speed : -speed) * FrameTime;
    if (scale > largest) {
        rising = false;
    } else if (scale < smallest) {
        rising = true;
    }
    flame.SetLocalScale(Vector3(scale));
}

bool IsMissingAtStart(int slot) {
    return slot % PuzzleScience4::SegmentsPerGlyph == PuzzleScience4::MissingSegment;
}

}  // namespace

void PuzzleScience4::RestoreSticks() {
    MatchstickPuzzleClear = MatchstickPuzzleClearMotion = false;
    // A stick that was in the air when the stage was left lies back in its slot.
    for (int slot = 0; slot < SlotCount; ++slot) Stick[slot]->SetLocalPosition(Guide[slot]->LocalPosition());
    ShowStartLayout();
    StickEffect.SetActive(false);
    StickClick = ClickStick = ClickGuide = 0;
    MoveChance = 1;

    SetTouchable(AlcoholLamp, false);
    MatchstickFireScale = AlcoholLampFireScale = 0;
    MatchstickFireScaleUp = AlcoholLampFireScaleUp = false;
    MatchstickFire.SetLocalScale(Vector3(0));
    AlcoholLampFire.SetLocalScale(Vector3(0));
    ClearMotionCount = 0;
    ClearMotionTime = 0;
    Matchstick.SetLocalPosition(MatchstickPos[0]);
    Matchstick.SetRotation(MatchstickRot[0]);
}

void PuzzleScience4::ShowStartLayout() {
    for (int slot = 0; slot < SlotCount; ++slot) {
        StickOnPos[slot] = !IsMissingAtStart(slot);
        Stick[slot]->SetActive(StickOnPos[slot]);
        Guide[slot]->SetActive(false);
    }
}

void PuzzleScience4::SetStickColliders(bool on) const {
    SetTouchable(Stick, on);
}

void PuzzleScience4::ShowGuides(bool onEmptySlots) const {
    for (int slot = 0; slot < SlotCount; ++slot) Guide[slot]->SetActive(onEmptySlots && !StickOnPos[slot]);
}

void PuzzleScience4::ShowAt(Object& effect, const Object& part) const {
    effect.SetLocalPosition(part.LocalPosition());
    effect.SetActive(true);
    effect.Get<Effect>().Play();
}

void PuzzleScience4::TapSticks(Object& hit) {
    if (MatchstickPuzzleClear) return;
    if (!MatchstickView.IsOpen()) {
        MatchstickView.EnterIfHit(hit);
        return;
    }

    if (StickClick == 0) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            if (&hit != Stick[slot] || !StickOnPos[slot]) continue;
            ClickStick = slot;
            StickClick = 1;
            SetStickColliders(false);
            ShowGuides(true);
            return;
        }
    } else if (StickClick == 1) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            if (&hit != Guide[slot] || !Guide[slot]->IsActive()) continue;
            ClickGuide = slot;
            StickClick = 2;
            StickOnPos[ClickStick] = false;
            StickOnPos[ClickGuide] = true;
            ShowGuides(false);
            MoveChance = MoveChance == 1 ? 0 : 1;
            StartRoutine(StickMoveAnim());
            return;
        }
    }
}

void PuzzleScience4::AnimateSticks() {
    if (MatchstickView.IsOpen() && StickClick == 1) SlideTowards(*Stick[ClickStick], ClickPos[ClickStick], LiftSpeed);
}

Routine PuzzleScience4::StickMoveAnim() {
    Object& from = *Stick[ClickStick];
    Object& to = *Stick[ClickGuide];
    ShowAt(StickEffect, from);
    co_await Seconds(0.5f);
    from.SetActive(false);
    from.SetLocalPosition(Guide[ClickStick]->LocalPosition());
    co_await Seconds(0.5f);
    StickEffect.SetActive(false);
    co_await Seconds(0.1f);
    ShowAt(StickEffect, to);
    co_await Seconds(0.5f);
    to.SetActive(true);
    co_await Seconds(0.5f);
    StickEffect.SetActive(false);
    if (MoveChance == 1) {
        StartRoutine(StickPuzzleCheck());
        co_return;
    }
    StickClick = 0;
    // Outside the view they wait until it is entered again.
    SetStickColliders(MatchstickView.IsOpen());
}

Routine PuzzleScience4::StickPuzzleCheck() {
    co_await Seconds(0.5f);
    if (!StickOnPos[FirstUpperRight] && !StickOnPos[ResultUpperRight] && StickOnPos[ResultTensLowerLeft] &&
        StickOnPos[ResultUnitsLowerLeft]) {
        MatchstickPuzzleClear = true;
        MatchstickView.SetCleared(true);
        co_return;
    }
    // Wrong: the whole sum blinks twice between all its sticks and all its marks, and is laid out afresh.
    for (int blink = 0; blink < 2; ++blink) {
        for (int slot = 0; slot < SlotCount; ++slot) Stick[slot]->SetActive(true);
        ShowGuides(false);
        co_await Seconds(0.5f);
        for (int slot = 0; slot < SlotCount; ++slot) {
            Stick[slot]->SetActive(false);
            Guide[slot]->SetActive(true);
        }
        co_await Seconds(0.5f);
    }
    ShowStartLayout();
    StickClick = 0;
    SetStickColliders(MatchstickView.IsOpen());
}

void PuzzleScience4::AnimateStrike() {
    if (!MatchstickPuzzleClearMotion) {
        const std::size_t pose = static_cast<std::size_t>(ClearMotionCount) + 1;
        SlideTowards(Matchstick, MatchstickPos[pose], MatchSpeed);
        SwingTowards(Matchstick, MatchstickRot[pose], MatchTurnRate);
        ClearMotionTime += FrameTime;
        if (ClearMotionTime > 1) {
            ClearMotionTime = 0;
            ++ClearMotionCount;
        }
        if (ClearMotionCount == StrikePoses) {
            MatchstickPuzzleClearMotion = true;
            MatchstickView.Leave();
            // A lamp found on an earlier visit stays where it was put away; else the camera goes to it, for its
            // flame lights beside the bench, out of the sum's view.
            if (!IsFound(LampSlot)) {
                SetTouchable(AlcoholLamp, true);
                Reveal(LampShot);
            }
        }
    }
    if (ClearMotionCount >= MatchLitFrom) {
        Breathe(MatchstickFire, MatchstickFireScale, MatchstickFireScaleUp, 1, 0.8f, 1);
    }
    if (ClearMotionCount >= StrikePoses) {
        Breathe(AlcoholLampFire, AlcoholLampFireScale, AlcoholLampFireScaleUp, 2, 1.6f, 2);
    }
}

}  // namespace Pellmire
