/*
 * Leads the player to one object by hand: PointOut flies the camera there and raises the hand, a
 * tap on the object while the hand is up collects it, and its being found ends the wait. Restoring
 * the room lowers the hand. Pressing Next on the last page passes control to the panel manager.
 */
#include "puzzles/tutorial/GuidedLesson.h"

#include "core/InputManager.h"
#include "engine/scene/Animator.h"
#include "interface/PanelManager.h"

namespace Pellmire {
namespace {

/// The hand's clip.
constexpr int TapClip = 3;

}  // namespace

GuidedLesson::GuidedLesson(Object& room, int stage, Pages pages, int guidedSlot)
    : LessonController(room, stage, pages),
      Hand(Part("Hand")),
      guidedSlot_(guidedSlot),
      Hand_Animator(Hand.Get<Animator>()),
      NextGameObject(room.Child(stage + 1)) {}

void GuidedLesson::RestoreRoom() {
    Hand.SetActive(false);
}

void GuidedLesson::OnTap(Object& hit) {
    // The core takes no tap during the shot, but the hand is already asking for one.
    if (&hit == HiddenItem[guidedSlot_] && Hand.IsActive()) Collect(guidedSlot_);
}

// The flags sit on the shared input manager, so a setting holds until something sets it again.
void GuidedLesson::AllowGestures(bool allowed) {
    InputManager& input = *InputManager::instance;
    input.CanZoom = input.CanRotated = input.CanMoved = allowed;
}

Wait GuidedLesson::PointOut(const CameraPose& shot) {
    Reveal(shot);
    Hand.SetActive(true);
    Hand_Animator.SetInteger("Type", TapClip);
    return Until([this] { return IsFound(guidedSlot_); });
}

void GuidedLesson::EndLesson() {
    PanelManager& panels = *InputManager::instance->_PanelManager;
    panels.StartRoutine(panels.TutorialNextStage(NextGameObject));
}

}  // namespace Pellmire
