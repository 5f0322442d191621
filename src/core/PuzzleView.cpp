#include "core/PuzzleView.h"

#include <algorithm>
#include <stdexcept>

#include "core/InputManager.h"
#include "core/StageController.h"
#include "engine/physics/Collider.h"

namespace Pellmire {
namespace {

void SetCollider(const Object& part, bool enabled) {
    part.Get<Collider>().Enabled = enabled;
}

}  // namespace

PuzzleView::PuzzleView(StageController& stage, Setup setup)
    : Pose(setup.Pose),
      Entry(setup.Entry),
      Inner(std::move(setup.Inner)),
      stage_(stage),
      entryDelay_(setup.EntryDelay) {
    if (stage.views_.size() == StageController::MaxViews) throw std::logic_error("a stage has too many views");
    stage.views_.push_back(this);
}

void PuzzleView::SetCleared(bool cleared) {
    cleared_ = cleared;
    SetEntryTouchable(!cleared && !open_);
}

bool PuzzleView::Enter() {
    GameManager& game = *GameManager::instance;
    InputManager& input = *InputManager::instance;
    if (open_ || stage_.openView_ || input.CameraOutPuzzle || !StageController::TakesTapsIn(game._CurrentState)) {
        return false;
    }
    open_ = true;
    stage_.openView_ = this;
    SetEntryTouchable(false);
    SetInnerTouchable(true);
    game.ChangeState(CurrentState::InPuzzle);
    input.CameraPuzzleIn(Pose);
    return true;
}

bool PuzzleView::EnterIfHit(const Object& hit) {
    return &hit == Entry && !cleared_ && Enter();
}

bool PuzzleView::Leave() {
    if (!open_ || InputManager::instance->CameraInPuzzle) return false;
    open_ = false;
    stage_.openView_ = nullptr;
    SetInnerTouchable(false);
    InputManager::instance->CameraPuzzleOut();
    if (entryDelay_ <= 0) {
        SetEntryTouchable(!cleared_);
    } else if (Entry) {
        stage_.StartRoutine([](PuzzleView& view, float delay) -> Routine {
            co_await Seconds(delay);
            view.SetEntryTouchable(!view.cleared_ && !view.open_);
        }(*this, entryDelay_));
    }
    return true;
}

bool PuzzleView::Takes(const Object& hit) const {
    return open_ && std::ranges::find(Inner, &hit) != Inner.end();
}

void PuzzleView::Reset() {
    open_ = cleared_ = false;
    SetEntryTouchable(true);
    SetInnerTouchable(false);
}

void PuzzleView::SetInnerTouchable(bool touchable) const {
    for (const Object* part : Inner) SetCollider(*part, touchable);
}

void PuzzleView::SetEntryTouchable(bool touchable) const {
    if (Entry) SetCollider(*Entry, touchable);
}

}  // namespace Pellmire
