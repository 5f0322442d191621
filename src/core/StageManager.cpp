// Starting, restarting and leaving a stage. The menu is in StageManagerMenu, -Locks and -Snow.cpp.
#include "core/StageManager.h"

#include "core/GameManager.h"
#include "core/HiddenSelelt.h"
#include "core/InputManager.h"
#include "core/SoundClip.h"
#include "core/StageController.h"
#include "engine/content/Resources.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "interface/PanelManager.h"
#include "services/MultiplayManager.h"

namespace Pellmire {

void StageManager::Load(const Field& settings) {
    Behaviour::Load(settings);
    Scene& scene = GetScene();
    _PanelManager = &scene.Find("UI Root").Get<PanelManager>();
    ButtonSound = &scene.Find("UI Root/Sounds/Button").Get<SoundClip>();
    _GameObject = &scene.Find("GameObject");
    _Light = &scene.Find("Directional Light").Get<Light>();
    MenuPanel = &Owner().Parent()->Get<Panel>();
    BindMenu();
    BindPromotions();
    BindSnow();
}

void StageManager::Start() {
    // Again: the menu's panel is first shown as the intro ends, so this runs only then. The menu thus shows a cloud
    // copy that has replaced the record meanwhile, with its scores and open themes, and a first lesson is not played
    // out of sight under the intro.
    StartMenu();
    NowStage = Record().NowStage;
    if (!Record().FirstGame) {
        StartStage(*Stage[0]);
        _PanelManager->StartRoutine(_PanelManager->FirstGameStart());
    }
}

bool StageManager::AcceptsStage() const {
    return MenuPanel->Alpha >= 1 && GameManager::instance->_CurrentState == CurrentState::Menu;
}

void StageManager::StartStage(Object& button) {
    const int stage = std::stoi(button.Name());
    if (!AcceptsStage()) return;
    if (IsAdLocked(stage) && !Record().StageOpen[stage]) {
        AdsLockClick(button);
        return;
    }

    Record().NowStage = NowStage = stage;
    Record().FirstGame = true;
    if (IsTutorialStage(stage)) {
        _PanelManager->_Panel[Panels::Tutorial]->SetActive(true);
    } else {
        ButtonSound->SoundLoopOn();
        // A lesson switches hints off, and the game may have been closed in the middle of one.
        Record().CanHintOn = true;
    }

    Object& room = PlaceRoom(stage);
    const auto& findable = room.Get<HiddenSelelt>()._HiddenObject;
    TouchHiddenObject.assign(findable.begin(), findable.end());
    HiddenObject.clear();
    for (int slot = 0; slot < ItemCount; ++slot) {
        HiddenObject.push_back(std::to_string(stage) + "_" + std::to_string(slot));
    }
    room.Get<StageController>().InitializationStage = true;

    GameManager::instance->ChangeState(CurrentState::Start);
    InputManager::instance->StageStartSetting();
    _PanelManager->GameStart(static_cast<int>(GameType::HiddenFind));
    _PanelManager->AddAnalyticsLogEvent("Stage" + std::to_string(stage) + "Enter");
}

/// Lights the stage's room and shows it in its place. A room is made once, and kept.
Object& StageManager::PlaceRoom(int stage) {
    const Placement placement = StagePlacement(stage);
    _Light->Tint = placement.LightColor;
    _Light->Owner().SetEulerAngles(placement.LightAngles);

    Object*& room = InstanceObject[stage];
    if (!room) {
        const std::string number = std::to_string(stage);
        room = &GetScene().GetResources().Instantiate("Object/" + number, *_GameObject, placement.Room);
        room->SetName(number);
    }
    room->SetActive(true);
    room->SetLocalPose(placement.Room);
    return *room;
}

void StageManager::ReStartStage() {
    StageController* controller = CurrentController();
    if (!controller) return;
    controller->ReStartGame = true;
    controller->Initialization();
}

void StageManager::StageOut() {
    if (Object* room = InstanceObject[NowStage]) room->SetActive(false);
}

StageController* StageManager::CurrentController() const {
    const Object* room = InstanceObject[NowStage];
    return room && room->IsShown() ? &room->Get<StageController>() : nullptr;
}

}  // namespace Pellmire
