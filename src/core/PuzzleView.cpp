/*
 * Opens and closes a stage's close-ups by switching the colliders of their parts and asking the
 * InputManager for the camera flights. The stage's openView_ points at the view on top, and under_
 * leads from a view to the one beneath it, so the open views form a chain. Enter puts a view on
 * top of that chain, and Leave empties the whole chain before a single flight back.
 */
#include "core/PuzzleView.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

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
      entryDelay_(setup.EntryDelay),
      over_(setup.Over) {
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
    // Free means that nothing is open, or that the view on top is the very one that this view may
    // open over.
    const bool free = !stage_.openView_ || (over_ && stage_.openView_ == over_);
    if (open_ || !free || input.CameraOutPuzzle || !StageController::TakesTapsIn(game._CurrentState)) return false;
    open_ = true;
    // Null when nothing was open, which is what ends the walk in Leave.
    under_ = stage_.openView_;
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
    // From the view on top down to the first, whichever of them was asked.
    for (PuzzleView* view = stage_.openView_; view; view = std::exchange(view->under_, nullptr)) view->Close();
    stage_.openView_ = nullptr;
    InputManager::instance->CameraPuzzleOut();
    return true;
}

void PuzzleView::Close() {
    open_ = false;
    SetInnerTouchable(false);
    if (entryDelay_ <= 0) {
        SetEntryTouchable(!cleared_);
    } else if (Entry) {
        // The view and the delay are parameters, not captures: the coroutine outlives the lambda
        // object, but keeps its parameters in its own frame.
        stage_.StartRoutine([](PuzzleView& view, float delay) -> Routine {
            co_await Seconds(delay);
            // Tested again after the wait, because the view may have been entered or cleared in
            // the meantime.
            view.SetEntryTouchable(!view.cleared_ && !view.open_);
        }(*this, entryDelay_));
    }
}

bool PuzzleView::Takes(const Object& hit) const {
    return open_ && std::ranges::find(Inner, &hit) != Inner.end();
}

void PuzzleView::Reset() {
    open_ = cleared_ = false;
    under_ = nullptr;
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
