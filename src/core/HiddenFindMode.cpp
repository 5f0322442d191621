// The finds and what follows from them. The item bar is in HiddenFindModeBar.cpp.
#include "core/HiddenFindMode.h"

#include <algorithm>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "core/StageManager.h"
#include "engine/scene/Scene.h"
#include "interface/PanelManager.h"
#include "services/MultiplayManager.h"

namespace Pellmire {
namespace {

// Compared for equality, so the offer belongs to exactly four finds, not to more.
constexpr int FindsToSkip = 4;
constexpr float SkipOfferSeconds = 1;
constexpr float ResultPanelSeconds = 1.5f;

/// The current stage's score in the record, or null if there is no such stage.
std::string* StoredScore() {
    SaveData& record = Record();
    return record.NowStage >= 0 && record.NowStage < StageCount ? &record.StageScore[record.NowStage] : nullptr;
}

}  // namespace

HiddenFindMode& HiddenFindMode::Of(Scene& scene) {
    return scene.Find("UI Root/GamePanel/Hidden").Get<HiddenFindMode>();
}

// Fetches the panels and the bar's objects once. Items are taken by their order under "Item",
// check marks by name, so slot 2 pairs the third child with "Check2".
void HiddenFindMode::Load(const Field& settings) {
    Behaviour::Load(settings);
    Object& root = GetScene().Find("UI Root");
    _PanelManager = &root.Get<PanelManager>();
    UiCamera = &root.Child("ItemCamera");
    for (int slot = 0; slot < ItemCount; ++slot) {
        UiHiddenItem[slot] = &Owner().Child("Item").Child(slot);
        UiFindItem[slot] = &UiCamera->Child("Check" + std::to_string(slot));
        UiFindItem[slot]->SetActive(false);
    }
}

// Counts finds as they are reported, apart from the score that CheckFind keeps. The result is
// awaited once each of the stage's hidden objects says it is found, except in tutorial stages.
void HiddenFindMode::Add_CheckFind() {
    if (++_CheckFind == ItemCount) _PanelManager->SkipButtonOff();

    const auto isFound = [](const Object* object) { return object->Get<HiddenObject>().IsFound(); };
    if (!IsTutorialStage(Record().NowStage) &&
        std::ranges::all_of(StageManager::instance->TouchHiddenObject, isFound)) {
        _PanelManager->AwaitResult();
    }
}

// Enters a find, given by the object's name, into the score, the bar and the record, then decides
// what follows. "Next" is no object but a request to go on at once.
void HiddenFindMode::CheckFind(const std::string& name) {
    if (name == "Next") {
        _PanelManager->StartRoutine(_PanelManager->GameNextOn(0));
        return;
    }
    const bool tutorial = IsTutorialStage(Record().NowStage);
    if (tutorial) _PanelManager->AddAnalyticsLogEvent("Tutorial" + name + "Get");

    // Play begins before the bar is filled, and a quick find must not be lost.
    if (HiddenTouchObject.empty()) AddHiddenTouchObject();
    // Starts from the recorded score, so that earlier finds are kept when the new one is written
    // back.
    CheckNowScore();
    // Stops at the shorter of the two, since a slot needs both an object and a character in the
    // score. There is no early exit: objects of the same name are all marked.
    for (std::size_t slot = 0; slot < std::min(HiddenTouchObject.size(), NowScore.size()); ++slot) {
        if (HiddenTouchObject[slot]->Name() == name) {
            NowScore[slot] = '1';
            UiFindItem[slot]->SetActive(!Now_HiddenObject.empty());
            UiHiddenItemScail[slot].reset();
        }
        // Runs for every slot visited, not just the one found, so the flags also take in earlier
        // finds: a score of 1010 with slot 1 found becomes 1110, and the count below is 3.
        _HiddenFind[slot] = NowScore[slot] == '1';
    }
    if (std::string* stored = StoredScore()) *stored = NowScore;
    _PanelManager->InfomationLabelDleayReset();

    const auto found = std::ranges::count(_HiddenFind, true);
    if (found == ItemCount) UiHiddenItemScail.fill({});
    // Tutorial stages keep their score, but get neither the skip offer nor the result from here.
    if (tutorial) return;
    if (found == FindsToSkip) OfferSkip();
    if (found == ItemCount) _PanelManager->StartRoutine(_PanelManager->GameNextOn(ResultPanelSeconds));
}

// Makes the skip offer for a stage that already has four finds in the record. The count is taken
// before the wait; when a fourth find falls during it, CheckFind makes the offer itself.
Routine HiddenFindMode::StartCheckFindItem() {
    const std::string* stored = StoredScore();
    const int found = stored ? FindCopuntSetting(*stored) : 0;
    co_await Seconds(SkipOfferSeconds);
    if (found == FindsToSkip) OfferSkip();
}

// The button and the flag in InputManager are set together, so that the input side knows of the
// offer too.
void HiddenFindMode::OfferSkip() const {
    _PanelManager->SkipButtonOn();
    InputManager::instance->NextButtonOn = true;
}

// Without a valid stage, NowScore stays as it was.
void HiddenFindMode::CheckNowScore() {
    if (const std::string* stored = StoredScore()) NowScore = *stored;
}

// A score shorter than ItemCount is fine, since substr stops at its end; an empty one counts 0.
int HiddenFindMode::FindCopuntSetting(const std::string& score) {
    return static_cast<int>(std::ranges::count(std::string_view(score).substr(0, ItemCount), '1'));
}

// Appends without clearing, so a call on a filled list would enter each object twice. CheckFind
// calls it only when the list is empty.
void HiddenFindMode::AddHiddenTouchObject() {
    const std::vector<Object*>& objects = StageManager::instance->TouchHiddenObject;
    HiddenTouchObject.insert(HiddenTouchObject.end(), objects.begin(), objects.end());
}

}  // namespace Pellmire
