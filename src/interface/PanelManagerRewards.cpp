// Hints and timer items: the daily attendance, the item panel and the counters. Every reward follows an advertisement.
#include "core/SoundClip.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "interface/PanelManager.h"
#include "platform/Platform.h"
#include "services/AdsManager.h"
#include "services/MultiplayManager.h"
#include "timeattack/TimeFindMode.h"

namespace Pellmire {
namespace {

constexpr float LightDegreesPerSecond = 50;

// What one reward adds to the record. The same gifts serve the attendance and the item panel.
struct Gift {
    int Hints;
    int Timers;
    /// The reward panel that announces it.
    int Announcement;
};

constexpr Gift OneHint{1, 0, 0};
constexpr Gift OneTimer{0, 1, 1};
constexpr Gift TwoHints{2, 0, 2};
// Indexed by QuestDay, so it needs an entry for each day of the cycle. A whole round gives 5 hints
// and 3 timers.
constexpr std::array AttendanceGifts{OneHint, OneTimer, OneHint, OneTimer, OneHint, OneTimer, TwoHints};

// Changes the record only. The counters and the saving are left to KeepReward, which both reward
// paths call at their end.
void Give(const Gift& gift) {
    Record().HaveHint += gift.Hints;
    Record().HaveTime += gift.Timers;
}

// Count comes from the arrays, which must be of equal length; the parent needs children "Get0" up
// to Count - 1. The panels start hidden, whatever the scene says.
template <std::size_t Count>
void BindAnnouncements(const Object& parent, std::array<Object*, Count>& panels, std::array<Spinner, Count>& lights) {
    for (std::size_t i = 0; i < Count; ++i) {
        panels[i] = &parent.Child("Get" + std::to_string(i));
        panels[i]->SetActive(false);
        lights[i] = {&panels[i]->Child("Light"), LightDegreesPerSecond};
    }
}

}  // namespace

// Starts from HintMenu and TimeMenu, so BindMenu must have run before.
void PanelManager::BindRewards() {
    HintCount = &HintMenu->Child("Label").Get<Label>();
    TimeCount = &TimeMenu->Child("Label").Get<Label>();
    QuastButton = &_Panel[Panels::MainMenu]->Child("Quest");
    NewQuestAlarm = &QuastButton->Child("Alarm");

    const Object& attendance = *_Panel[Panels::Attendance];
    for (int day = 0; day < CycleDays; ++day) QuestCheck[day] = &attendance.Child(day).Child("Check");
    QuestConfirmButton = &attendance.Child("Check").Get<Button>();
    BindAnnouncements(attendance, QuestComplatePanel, QuestLight);
    BindAnnouncements(*_Panel[Panels::Items], PaymentComplatePanel, PaymentLight);
}

void PanelManager::StepRewards() const {
    QuastButton->SetActive(true);
    for (const Spinner& light : PaymentLight) light.Step();
    for (const Spinner& light : QuestLight) light.Step();
    // Asking the calendar is not free, so it is left alone while a room is played.
    if (_Panel[Panels::MainMenu]->IsActive()) NewQuestAlarm->SetActive(Record().GetDay != Today());
}

// Always two characters, so that days compare as text: 7 becomes "07" and 23 becomes "23".
std::string PanelManager::Today() const {
    const int day = platform_.Device.DayOfMonth();
    return {static_cast<char>('0' + day / 10), static_cast<char>('0' + day % 10)};
}

void PanelManager::QuestOn() {
    Show({Panels::Attendance});
    SettingQuest();
    ButtonSoundOn();
}

void PanelManager::QuestOff() {
    ClosePanel(*_Panel[Panels::Attendance]);
}

void PanelManager::SettingQuest() {
    SaveData& record = Record();
    // A day other than the recorded one opens the claim again. With QuestDay at 3, the days 0, 1
    // and 2 are then ticked.
    if (record.GetDay != Today()) record.QuestGet = false;
    QuestConfirmButton->Enabled = !record.QuestGet;
    for (int day = 0; day < CycleDays; ++day) QuestCheck[day]->SetActive(day < record.QuestDay);
}

// Gives nothing yet: it asks for the advertisement, and the gift is handed out in
// AttendanceCheckReward.
void PanelManager::AttendanceCheck() {
    if (Record().QuestGet) return;
    ButtonSoundOn();
    AdsManager::instance->ShowRewardedAd(RewardAttendance);
}

void PanelManager::AttendanceCheckReward() {
    SaveData& record = Record();
    // A day outside the cycle earns no gift, but the step below brings it back into range: after
    // day 6 comes 0, and both -1 and 7 become 0 as well.
    if (record.QuestDay >= 0 && record.QuestDay < CycleDays) {
        const Gift& gift = AttendanceGifts[record.QuestDay];
        Give(gift);
        QuestComplatePanel[gift.Announcement]->SetActive(true);
    }
    record.QuestDay = record.QuestDay < CycleDays - 1 ? record.QuestDay + 1 : 0;
    // The date has to be set before SettingQuest, which would otherwise take the claim for an old
    // one and clear QuestGet again.
    record.GetDay = Today();
    record.QuestGet = true;
    SettingQuest();
    KeepReward();
}

void PanelManager::ShopOn() {
    ShowModal(Panels::Items);
    ButtonSoundOn();
}

// Unlike the other panels this one is opened as a modal, so closing it also has the item models
// layered anew.
void PanelManager::ShopOff() {
    ClosePanel(*_Panel[Panels::Items]);
    LayerItemModels();
    MultiplayManager::Instance->SaveProgress();
}

/// The items are the panel's only page.
void PanelManager::ShopPanelChange(const std::string& /*page*/) {
    _Panel[Panels::Items]->Child("1").SetActive(true);
    ButtonSoundOn();
}

void PanelManager::GetPayment(Object& button) {
    if (button.Name() == "0") AdsManager::instance->ShowRewardedAd(RewardHint);
    if (button.Name() == "1") AdsManager::instance->ShowRewardedAd(RewardTimer);
    ButtonSoundOn();
}

// Every item other than RewardHint counts as a timer.
void PanelManager::ComplatePayment(int item) {
    const Gift& gift = item == RewardHint ? OneHint : OneTimer;
    Give(gift);
    PaymentComplatePanel[gift.Announcement]->SetActive(true);
    KeepReward();
}

// Runs after the gift is in the record, since the labels and the saved progress both take their
// numbers from it.
void PanelManager::KeepReward() {
    ItemGetSound->SoundOn();
    SettingHintLable();
    SettingTimeLable();
    MultiplayManager::Instance->SaveProgress();
}

void PanelManager::PaymentComplatePanelClose(Object& panel) {
    ClosePanel(panel);
}

void PanelManager::ClosePanel(Object& panel) {
    panel.SetActive(false);
    ButtonSoundOn();
}

void PanelManager::SettingHintLable() {
    HintCount->SetText(std::to_string(Record().HaveHint));
}

void PanelManager::SettingTimeLable() {
    TimeCount->SetText(std::to_string(Record().HaveTime));
    // The time mode shows the number of timers too, and is told only while it is the chosen mode.
    if (_GameType == GameType::TimeFind) _TimeFindMode->AddTimeLabel();
}

// Refreshes the labels but does not save; that is left to a later SaveProgress.
void PanelManager::UseTime(int count) {
    Record().HaveTime -= count;
    SettingTimeLable();
}

}  // namespace Pellmire
