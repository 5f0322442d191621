// The item bar: its models, their check marks, and what draws the eye to them.
#include <algorithm>

#include "core/HiddenFindMode.h"
#include "core/InputManager.h"
#include "core/ItemIcons.h"
#include "core/StageManager.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "interface/PanelManager.h"

namespace Pellmire {
namespace {

/// In the world, in front of the slots.
constexpr float ModelZ = -0.5f;

constexpr Pulse SlotPulse{1.1f, 0.2f};
constexpr float PulseSeconds = 10;

bool IsFoundIn(const std::string& score, std::size_t slot) {
    return slot < score.size() && score[slot] == '1';
}

}  // namespace

void HiddenFindMode::Update() {
    PulseSlots();
    if (CheckAnimation) TurnModels();
}

Routine HiddenFindMode::SettingItemUI(float delay) {
    InputManager& input = *InputManager::instance;
    NowScore.clear();
    // The skip button may have been offered a moment ago, and must then still come back after a puzzle view.
    input.NextButtonOn = input.NextButton->IsActive();
    co_await Seconds(delay);

    ResetItem();
    AddHiddenTouchObject();
    for (int slot = 0; slot < ItemCount; ++slot) {
        const Vector2 place = UiHiddenItem[slot]->Position();
        Object& model = ItemModel(slot);
        model.SetPosition({place, ModelZ});
        model.SetActive(true);
        Now_HiddenObject.push_back(&model);
        UiFindItem[slot]->SetPosition({place, CheckMarkZ});
        UiFindItem[slot]->SetLocalScale(Vector3(CheckMarkScale(_PanelManager->PanelRatio)));
    }
    CheckYAngle = Now_HiddenObject.front()->EulerAngles().y;
    AnimDelay = IconRestSeconds;
    CheckAnimation = true;
}

/// Each model is made once, and kept for the next visit.
Object& HiddenFindMode::ItemModel(int slot) {
    const std::string& item = StageManager::instance->HiddenObject.at(slot);
    const auto made = std::ranges::find(_HiddenObject, item + std::string(Resources::CopySuffix), &Object::Name);
    if (made != _HiddenObject.end()) return **made;
    return *_HiddenObject.emplace_back(&GetScene().GetResources().Instantiate("UIObject/" + item, *UiCamera));
}

void HiddenFindMode::ResetItem() {
    CheckNowScore();
    SettingUi(NowScore);
    EmptyBar();
}

void HiddenFindMode::GameOut() {
    StopAllRoutines();
    UiHiddenItemScail.fill({});
    SettingUi("00000");
    EmptyBar();
    _CheckFind = 0;
    InputManager::instance->NextButtonOn = false;
}

void HiddenFindMode::EmptyBar() {
    _HiddenFind.fill(false);
    for (Object* model : Now_HiddenObject) model->SetActive(false);
    Now_HiddenObject.clear();
    DeleteHiddenTouchObject();
}

void HiddenFindMode::SettingUi(const std::string& score) {
    for (int slot = 0; slot < ItemCount; ++slot) UiFindItem[slot]->SetActive(IsFoundIn(score, slot));
}

Routine HiddenFindMode::UiHiddenItemAnim() {
    CheckNowScore();
    for (int slot = 0; slot < ItemCount; ++slot) {
        UiHiddenItemScail[slot] = IsFoundIn(NowScore, slot) ? std::nullopt : std::optional(SlotPulse);
    }
    co_await Seconds(PulseSeconds);
    UiHiddenItemScail.fill({});
}

void HiddenFindMode::PulseSlots() {
    for (int slot = 0; slot < ItemCount; ++slot) {
        std::optional<Pulse>& pulse = UiHiddenItemScail[slot];
        const float scale = pulse ? pulse->Step() : 1;
        UiHiddenItem[slot]->SetLocalScale({scale, scale, 1});
    }
}

/// All make one full turn together, and then rest facing forward.
void HiddenFindMode::TurnModels() {
    AnimDelay += FrameTime;
    if (AnimDelay < IconRestSeconds || Now_HiddenObject.empty()) return;

    CheckYAngle += IconTurnDegreesPerSecond * FrameTime;
    if (CheckYAngle >= 360) CheckYAngle = AnimDelay = 0;
    for (Object* model : Now_HiddenObject) model->SetEulerAngles({0, CheckYAngle, 0});
}

}  // namespace Pellmire
