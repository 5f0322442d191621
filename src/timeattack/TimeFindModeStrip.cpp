// The strip of the ten targets. Its slots are widgets; the icons and check marks follow them under the item camera.
#include "core/ItemIcons.h"
#include "engine/scene/Object.h"
#include "interface/PanelManager.h"
#include "timeattack/TimeFindMode.h"

namespace Pellmire {
namespace {

/// In interface units.
constexpr float SlotSpacing = 160;
constexpr float SlotHeight = -200;
// One slot's step of 160 units takes 0.8 seconds.
constexpr float SlideSpeed = 200;

constexpr float CurrentSize = 1.2f;
// Growing from 1 to 1.2 takes 0.4 seconds, so a slot has its size before it reaches the middle.
constexpr float GrowthPerSecond = 0.5f;
/// In the world.
constexpr float IconZ = -0.6f;

/// The current target's slot is in the middle.
Vector3 SlotPosition(int target, int current) {
    // With target 2 current, target 0 stands at x = -320 and target 3 at 160.
    return {SlotSpacing * static_cast<float>(target - current), SlotHeight, 0};
}

float SlotSize(int target, int current) {
    return target == current ? CurrentSize : 1;
}

}  // namespace

void TimeFindMode::BindStrip() {
    for (int target = 0; target < TargetCount; ++target) {
        UItem[target] = &Owner().Child("Item").Child(target);
        HideItem[target] = &UItem[target]->Child("Hidden");
        UiCheck[target] = &UiCamera->Child("Check" + std::to_string(target));
    }
}

void TimeFindMode::StartSetting() {
    for (int target = 0; target < TargetCount; ++target) {
        // UISize is set along with the scale because MoveStrip eases on from it. The icons are
        // left alone, as they may not be chosen yet.
        UISize[target] = SlotSize(target, NowScore);
        UItem[target]->SetLocalPosition(SlotPosition(target, NowScore));
        UItem[target]->SetLocalScale({UISize[target], UISize[target], 1});
    }
}

void TimeFindMode::RevealTarget(int target) {
    NowUiTimeItem[target]->SetActive(true);
    HideItem[target]->SetActive(false);
}

void TimeFindMode::TickTarget() {
    // Goes by NowScore, so it must run before the find moves that on.
    UiCheck[NowScore]->SetLocalScale(Vector3(CheckMarkScale(_PanelManager->PanelRatio)));
    UiCheck[NowScore]->SetActive(true);
}

void TimeFindMode::CoverTargets() {
    for (int target = 0; target < TargetCount; ++target) {
        // Taking the pointer out makes a repeated call harmless, and a slot without an icon is
        // skipped. The angle is put back because later runs use the same icons.
        if (Object* icon = std::exchange(NowUiTimeItem[target], nullptr)) {
            icon->SetActive(false);
            icon->SetEulerAngles(Vector3(0));
        }
        UiCheck[target]->SetActive(false);
        HideItem[target]->SetActive(true);
    }
    // Counts the rest as already over, so the first turn of a run starts without a pause.
    AnimDelay = IconRestSeconds;
    CheckYAngle = 0;
}

void TimeFindMode::MoveStrip() {
    for (int target = 0; target < TargetCount; ++target) {
        Object& slot = *UItem[target];
        slot.SetLocalPosition(
            MoveTowards(slot.LocalPosition(), SlotPosition(target, NowScore), SlideSpeed * FrameTime));
        // Read after the slot has moved, or the icon and check mark would trail it by a frame.
        // Only x and y are taken; each has its own depth.
        const Vector2 centre = slot.Position();
        NowUiTimeItem[target]->SetPosition({centre, IconZ});
        UiCheck[target]->SetPosition({centre, CheckMarkZ});

        const float size = MoveTowards(UISize[target], SlotSize(target, NowScore), GrowthPerSecond * FrameTime);
        UISize[target] = size;
        slot.SetLocalScale({size, size, 1});
        NowUiTimeItem[target]->SetLocalScale(Vector3(size));
    }
}

void TimeFindMode::TurnIcons() {
    AnimDelay += FrameTime;
    if (AnimDelay < IconRestSeconds) return;
    CheckYAngle += IconTurnDegreesPerSecond * FrameTime;
    // AnimDelay keeps growing during a turn, so the test above stays passed until this reset
    // starts the next rest.
    if (CheckYAngle >= 360) {
        CheckYAngle = 0;
        AnimDelay = 0;
    }
    for (Object* icon : NowUiTimeItem) icon->SetEulerAngles({0, CheckYAngle, 0});
}

}  // namespace Pellmire
