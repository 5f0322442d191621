// The decanting: the three flasks on their stand, and the burner that the measured water goes to.
#include "core/InputManager.h"
#include "puzzles/science/PuzzleScience2.h"
#include "puzzles/science/PuzzleScience2Poses.h"

namespace Pellmire {

using namespace Science2;

void PuzzleScience2::RestoreFlasks() {
    Pouring.Stop();
    Torching.Stop();
    FlaskPuzzle0Clear = FlaskPuzzle0Motion = false;
    FlaskAnim = MinusFlask = AddFlask = 0;
    TriangleFlaskInWater = {FlaskCapacity[0], 0, 0};
    for (int flask = 0; flask < FlaskCount; ++flask) {
        // A flask left lifted in mid-pour stands back on the stand.
        TriangleFlask[flask]->SetLocalPosition(TriangleFlaskOriginPos[flask]);
        TriangleFlaskEffect[flask]->SetActive(false);
        ShowWater(flask);
    }
    FlaskTorchEffect.SetActive(false);
    Beaker1Liquid.SetActive(false);
    Beaker1Liquid.SetLocalScale(Vector3(1));
    FlaskTorchReward.SetActive(false);
}

void PuzzleScience2::ShowWater(int flask) {
    TriangleFlaskWater[flask].ShowFirst(TriangleFlaskInWater[flask]);
}

void PuzzleScience2::TapFlask(int flask) {
    if (FlaskAnim == 0) {
        MinusFlask = flask;
        FlaskAnim = 1;
    } else if (FlaskAnim == 1 && flask != MinusFlask) {
        // Once lifted, the flask is poured: the choice cannot be taken back.
        AddFlask = flask;
        TriangleFlaskEffect[MinusFlask]->SetActive(true);
        PlaySound(*TriangleFlaskEffect[MinusFlask]);
        Pouring = Pour();
    }
}

void PuzzleScience2::AnimateFlasks() {
    // A pour holds still while the player is out of the view, and goes on when they come back.
    if (Decanting.IsOpen()) {
        if (FlaskAnim == 1) {
            SlideTowards(*TriangleFlask[MinusFlask], TriangleFlaskTargetPos[MinusFlask], FlaskSpeed);
        }
        Pouring.Step();
    }
    Torching.Step();
}

Sequence PuzzleScience2::Pour() {
    const auto phase = [] { return During(PourPhaseSeconds, [](float) {}); };
    FlaskAnim = 2;
    co_await phase();
    // The target fills as far as it holds, and the source keeps the rest. A pour that changes nothing still runs.
    int& source = TriangleFlaskInWater[MinusFlask];
    int& target = TriangleFlaskInWater[AddFlask];
    const int total = source + target;
    target = std::min(total, FlaskCapacity[AddFlask]);
    source = total - target;
    ShowWater(MinusFlask);
    FlaskAnim = 3;
    co_await phase();
    TriangleFlaskEffect[MinusFlask]->SetActive(false);
    TriangleFlaskEffect[AddFlask]->SetActive(true);
    PlaySound(*TriangleFlaskEffect[AddFlask]);
    FlaskAnim = 4;
    co_await phase();
    ShowWater(AddFlask);
    FlaskAnim = 5;
    co_await Until(
        [this] { return SlideTowards(*TriangleFlask[MinusFlask], TriangleFlaskOriginPos[MinusFlask], FlaskSpeed); });
    TriangleFlaskEffect[AddFlask]->SetActive(false);
    FlaskAnim = 0;
    if (TriangleFlaskInWater[GoalFlask] == FlaskGoal) StartRoutine(FlaskPuzzle0ClearAnim());
}

Routine PuzzleScience2::FlaskPuzzle0ClearAnim() {
    FlaskPuzzle0Clear = true;
    Decanting.SetCleared(true);
    // A view that the player has just come back into can only be left once the camera is there.
    co_await Until([] { return !InputManager::instance->CameraInPuzzle; });
    PuzzleOut();
    // The burner is shown once the camera is back in the room, not while it is still on its way.
    co_await Until([] { return GameManager::instance->_CurrentState == CurrentState::Play; });
    Reveal(TorchShot);
    co_await Seconds(TorchShotSeconds);
    FlaskPuzzle0Motion = true;
    TriangleFlaskEffect[GoalFlask]->SetActive(true);
    PlaySound(*TriangleFlaskEffect[GoalFlask]);
    Torching = TorchMotion();
}

Sequence PuzzleScience2::TorchMotion() {
    const auto step = [](float seconds) { return During(seconds, [](float) {}); };
    co_await step(TorchStepSeconds);
    // The four parts leave flask 2 for the beaker.
    TriangleFlaskWater[GoalFlask].ShowFirst(0);
    co_await step(TorchStepSeconds);
    TriangleFlaskEffect[TriangleFlaskInWater[0] == FlaskGoal ? 0 : GoalFlask]->SetActive(false);
    co_await step(TorchStepSeconds);
    FlaskTorchEffect.SetActive(true);
    PlaySound(FlaskTorchEffect);
    co_await step(TorchStepSeconds);
    Beaker1Liquid.SetActive(true);
    // A potion that has been taken already is not made twice.
    if (!IsFound(PotionSlot)) FlaskTorchReward.SetActive(true);
    co_await step(DrainDelaySeconds);
    float height = 1;
    co_await Until([this, &height] {
        height -= DrainPerSecond * FrameTime;
        if (height < 0) height = 0;
        Beaker1Liquid.SetLocalScale({1, height, 1});
        return height == 0;
    });
    Beaker1Liquid.SetActive(false);
}

}  // namespace Pellmire
