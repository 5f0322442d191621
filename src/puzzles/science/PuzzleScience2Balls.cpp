// The ball sort: eight test tubes of four balls each, and the drawer in the rack's foot that the sorted balls free.
#include <algorithm>

#include "puzzles/science/PuzzleScience2.h"
#include "puzzles/science/PuzzleScience2Poses.h"

namespace Pellmire {

using namespace Science2;

void PuzzleScience2::RestoreBalls() {
    FlaskPuzzle1Clear = FlaskPuzzle1ClearMotion = false;
    FlaskPuzzle1ClearMotionTime = 0;
    BallClick = FlaskClick = false;
    WaitingTaps.clear();
    BallMoveTime = 0;
    ClickBall = BefourEffect = AfterEffect = nullptr;
    HideSortMarks();

    std::array<int, ColourCount> used{};
    for (int tube = 0; tube < TubeCount; ++tube) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            const int colour = StartLayout[tube][slot];
            Object* ball = colour < 0 ? nullptr : Ball[colour][used[colour]++];
            FlaskInBall[tube][slot] = ball;
            if (!ball) continue;
            // A ball left hidden on its way into a tube comes back too.
            ball->SetActive(true);
            ball->SetLocalPosition(BallPos[tube][slot]);
        }
        BallEffect[tube]->SetActive(false);
    }

    FlaskPuzzle1Box.Set(false);
    for (int lock = 0; lock < 2; ++lock) FlaskPuzzle1BoxLock[lock]->SetRotation(FlaskPuzzle1BoxLockOriginRot[lock]);
}

void PuzzleScience2::TapTube(int tube) {
    // Sorted, the rack takes no more moves in the moment before its drawer frees.
    if (Sorted()) return;
    if (FlaskClick) {
        // A tap is never lost while a ball drops: the next move, a pick and a drop, waits for it.
        if (WaitingTaps.size() < 2) WaitingTaps.push_back(tube);
        return;
    }
    std::array<Object*, SlotCount>& balls = FlaskInBall[tube];
    if (!BallClick) {
        // The top ball of the tube is taken up above it.
        const auto top = std::find_if(balls.rbegin(), balls.rend(), [](const Object* ball) { return ball; });
        if (top == balls.rend()) {
            ShowSortMark(tube, false);
            return;
        }
        ClickBall = std::exchange(*top, nullptr);
        BallClick = true;
        BefourEffect = BallEffect[tube];
        ClickPos = ClickBallPos[tube];
        return;
    }
    // It goes to the lowest free place of any tube that has one, its own included, whatever the colours there.
    const auto free = std::ranges::find(balls, nullptr);
    if (free == balls.end()) {
        ShowSortMark(tube, false);
        return;
    }
    ClickFlask = tube;
    ClickFlaskNullPoint = static_cast<int>(free - balls.begin());
    AfterEffect = BallEffect[tube];
    BefourEffect->SetActive(true);
    BallClick = false;
    FlaskClick = true;
}

void PuzzleScience2::AnimateBalls() {
    // The ball in hand, or on its way, holds still while the player is out of the view.
    if (BallSort.IsOpen() && BallClick) SlideTowards(*ClickBall, ClickPos, BallSpeed);
    if (BallSort.IsOpen() && FlaskClick) {
        BallMoveTime += FrameTime;
        if (BallMoveTime > BallHideSeconds && BallMoveTime <= BallDropSeconds) {
            ClickBall->SetActive(false);
            ClickBall->SetLocalPosition(ClickBallPos[ClickFlask]);
        }
        if (BallMoveTime > BallEffectSeconds) {
            BefourEffect->SetActive(false);
            AfterEffect->SetActive(true);
        }
        if (BallMoveTime > BallDropSeconds) {
            ClickBall->SetActive(true);
            if (SlideTowards(*ClickBall, BallPos[ClickFlask][ClickFlaskNullPoint], BallSpeed)) {
                if (ClickFlask == SpareTube) {
                    HideSortMarks();
                } else {
                    ShowSortMark(ClickFlask, ColourOf(ClickBall) == ClickFlask);
                }
                FlaskInBall[ClickFlask][ClickFlaskNullPoint] = std::exchange(ClickBall, nullptr);
                FlaskClick = false;
                BallMoveTime = 0;
                AfterEffect->SetActive(false);
                StartRoutine(FlaskPuzzle1ClearAnim());
                for (const int tube : std::exchange(WaitingTaps, {})) TapTube(tube);
            }
        }
    }

    if (SortMarkTime > 0) {
        SortMarkTime -= FrameTime;
        if (SortMarkTime <= 0) HideSortMarks();
    }

    if (!FlaskPuzzle1Clear || FlaskPuzzle1ClearMotion) return;
    FlaskPuzzle1ClearMotionTime += FrameTime;
    for (int lock = 0; lock < 2; ++lock) SwingTowards(*FlaskPuzzle1BoxLock[lock], LockOpenedRot[lock], LockRate);
    if (FlaskPuzzle1ClearMotionTime > BoxDelaySeconds && FlaskPuzzle1Box.Step()) {
        FlaskPuzzle1ClearMotion = true;
        PuzzleOut();
    }
}

bool PuzzleScience2::Sorted() const {
    for (int colour = 0; colour < ColourCount; ++colour) {
        for (const Object* ball : Ball[colour]) {
            if (std::ranges::find(FlaskInBall[colour], ball) == FlaskInBall[colour].end()) return false;
        }
    }
    return true;
}

int PuzzleScience2::ColourOf(const Object* ball) const {
    for (int colour = 0; colour < ColourCount; ++colour) {
        if (std::ranges::find(Ball[colour], ball) != Ball[colour].end()) return colour;
    }
    return -1;
}

void PuzzleScience2::ShowSortMark(int tube, bool right) {
    HideSortMarks();
    Object& mark = right ? SortRight : SortWrong;
    mark.SetLocalPosition(ClickBallPos[tube]);
    mark.SetActive(true);
    SortMarkTime = SortMarkSeconds;
}

void PuzzleScience2::HideSortMarks() {
    SortRight.SetActive(false);
    SortWrong.SetActive(false);
    SortMarkTime = 0;
}

Routine PuzzleScience2::FlaskPuzzle1ClearAnim() {
    if (!Sorted()) co_return;
    co_await Seconds(SortCheckSeconds);
    FlaskPuzzle1Clear = true;
    BallSort.SetCleared(true);
    FlaskPuzzle1Box.IsOut = true;
}

}  // namespace Pellmire
