// What the game screen calls attention to: the skip button with its notice, and the reminder that there are hints.
#include "core/GameManager.h"
#include "core/HiddenFindMode.h"
#include "core/Themes.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "interface/PanelManager.h"
#include "services/MultiplayManager.h"

namespace Pellmire {
namespace {

constexpr float ReminderSeconds = 30;
// The button swells this many times and then rests at its starting size, still visible and usable.
constexpr int SkipSwells = 3;

}  // namespace

// The notice's index doubles as its child number under "Infomation", so the order of the enum and
// of the scene must agree.
void PanelManager::BindNotices() {
    const Object& game = *_Panel[Panels::Game];
    SkipButton = &game.Child("Next");
    for (const NoticeIndex i : {AnotherStageNotice, HintNotice}) {
        InfomationLabel[i].Bind(game.Child("Infomation").Child(i).Get<Label>());
    }
}

void PanelManager::StepNotices() {
    const bool searching =
        GameManager::instance->_CurrentState == CurrentState::Play && _GameType == GameType::HiddenFind;
    // Time outside a search is not counted but does not clear the count either: 20 seconds of
    // play, a pause and a little over 10 more bring the reminder.
    if (searching && Record().CanHintOn) InfomationLabelUseHintInfomationDelay += FrameTime;
    if (InfomationLabelUseHintInfomationDelay > ReminderSeconds) {
        InfomationLabelUseHintInfomationDelay = 0;
        hintNotice_ = StartRoutine(UseHintInfomationOn());
    }
    for (Notice& notice : InfomationLabel) notice.Step();

    if (!SkipOn) return;
    SkipButtonScail.Step();
    // Clearing SkipOn ends the stepping from the next call on, while the line after this block
    // still runs once and puts the reset scale on the button.
    if (SkipButtonScail.Swells() == SkipSwells) {
        SkipOn = false;
        SkipButtonScail.Reset();
    }
    SkipButton->SetLocalScale({SkipButtonScail.Value(), SkipButtonScail.Value(), 1});
}

// The routines are stopped before anything is hidden. One left waiting would wake in the next
// stage and show or hide a notice there.
void PanelManager::ResetNotices() {
    for (const RoutineId routine : {skipOffer_, skipNotice_, hintNotice_}) StopRoutine(routine);
    SkipButtonOff();
    InfomationLabel[AnotherStageNotice].Hide();
    InfomationLabelDleayReset();
}

void PanelManager::SkipButtonOn() {
    SkipButton->SetActive(true);
    SkipOn = true;
    SkipButtonScail.Reset();
    // An earlier notice may still be waiting to hide its label, which would cut the new one short.
    StopRoutine(skipNotice_);
    skipNotice_ = StartRoutine(NextSkipLabelOn(NoticeSeconds));
}

void PanelManager::SkipButtonOff() {
    SkipButton->SetActive(false);
    SkipOn = false;
}

Routine PanelManager::NextSkipLabelOn(float seconds) {
    InfomationLabel[AnotherStageNotice].Show();
    co_await Seconds(seconds);
    InfomationLabel[AnotherStageNotice].Hide();
}

void PanelManager::InfomationLabelDleayReset() {
    InfomationLabelUseHintInfomationDelay = 0;
    InfomationLabel[HintNotice].Hide();
}

Routine PanelManager::UseHintInfomationOn() {
    // A stage without hints still has its unfound objects pulse, but no notice that points to hints it lacks.
    if (HasHints(Record().NowStage)) InfomationLabel[HintNotice].Show();
    // The pulse runs as a routine of the mode, not of this manager, and is not among those that
    // ResetNotices stops.
    _HiddenFindMode->StartRoutine(_HiddenFindMode->UiHiddenItemAnim());
    co_await Seconds(NoticeSeconds);
    InfomationLabel[HintNotice].Hide();
}

}  // namespace Pellmire
