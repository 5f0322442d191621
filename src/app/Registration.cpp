/*
 * Fills the registry through which scene files reach C++ code: one table ties names to component
 * types, the other ties names to member functions that buttons can call. RegisterGame runs both,
 * and has to run before a scene that uses these names is built. The names are plain strings that
 * the compiler does not compare with the scene files, so a renamed class or method must keep its
 * old string here unless the scene files change with it.
 */
#include "app/Registration.h"

#include "core/GameManager.h"
#include "core/HiddenFindMode.h"
#include "core/HiddenObject.h"
#include "core/HiddenSelelt.h"
#include "core/InputManager.h"
#include "core/SoundClip.h"
#include "core/SoundManager.h"
#include "core/StageData.h"
#include "core/StageManager.h"
#include "engine/content/Registry.h"
#include "hints/HintManager.h"
#include "interface/PanelManager.h"
#include "interface/TextManager.h"
#include "interface/local/LocalScreens.h"
#include "platform/Platform.h"
#include "puzzles/arcade/ElectricWire.h"
#include "puzzles/mechanisms/LightLine.h"
#include "services/AdsManager.h"
#include "services/MultiplayManager.h"
#include "timeattack/TimeFindMode.h"
#include "timeattack/TimeObject.h"
#include "timeattack/TimeStageManager.h"

namespace Pellmire {
namespace {

// Arguments after the name are what that component needs from outside the scene. They come from
// the caller, which must keep the platform and the mixer alive as long as the registry.
void RegisterComponents(Registry& registry, Platform& platform, Mixer& mixer) {
    registry.AddComponent<AdsManager>("AdsManager", platform);
    registry.AddComponent<ElectricWire>("ElectricWire");
    registry.AddComponent<GameManager>("GameManager");
    registry.AddComponent<HiddenFindMode>("HiddenFindMode");
    registry.AddComponent<HiddenObject>("HiddenObject");
    // The spelling is part of the name, and has to be the same in the scene files.
    registry.AddComponent<HiddenSelelt>("HiddenSelelt");
    registry.AddComponent<HintManager>("HintManager");
    registry.AddComponent<InputManager>("InputManager");
    registry.AddComponent<LightLine>("LightLine");
    registry.AddComponent<LocalScreens>("LocalScreens", platform);
    registry.AddComponent<MultiplayManager>("MultiplayManager", platform);
    registry.AddComponent<PanelManager>("PanelManager", platform);
    registry.AddComponent<SoundClip>("SoundClip");
    registry.AddComponent<SoundManager>("SoundManager", mixer);
    // Takes the device alone, not the whole platform as the panels and services do.
    registry.AddComponent<StageData>("StageData", platform.Device);
    registry.AddComponent<StageManager>("StageManager");
    registry.AddComponent<TextManager>("TextManager", platform);
    registry.AddComponent<TimeFindMode>("TimeFindMode");
    registry.AddComponent<TimeObject>("TimeObject");
    registry.AddComponent<TimeStageManager>("TimeStageManager");
}

// The part before the dot names the component's class, which keeps equal method names apart:
// StageManager and TimeStageManager both have a StartStage.
void RegisterOperations(Registry& registry) {
    // The panels' operations are listed elsewhere, so a new one does not belong in the lists
    // below.
    RegisterPanelOperations(registry);

    registry.AddOperation("HintManager.ChangePage", &HintManager::ChangePage);
    registry.AddOperation("HintManager.HintOut", &HintManager::HintOut);
    registry.AddOperation("HintManager.HintOutSound", &HintManager::HintOutSound);
    registry.AddOperation("HintManager.HintPanelClick", &HintManager::HintPanelClick);
    registry.AddOperation("HintManager.UseHint", &HintManager::UseHint);

    registry.AddOperation("InputManager.PuzzleOut", &InputManager::PuzzleOut);
    registry.AddOperation("InputManager.TutorialNext", &InputManager::TutorialNext);

    registry.AddOperation("LocalScreens.Close", &LocalScreens::Close);

    registry.AddOperation("MultiplayManager.GoServiceCenter", &MultiplayManager::GoServiceCenter);
    registry.AddOperation("MultiplayManager.ShowAchievement", &MultiplayManager::ShowAchievement);
    registry.AddOperation("MultiplayManager.ShowLeaderBoard", &MultiplayManager::ShowLeaderBoard);

    // A member function can be reached from a button only if it is named here or by
    // RegisterPanelOperations; being public is not enough.
    registry.AddOperation("StageManager.EventThemeOn", &StageManager::EventThemeOn);
    registry.AddOperation("StageManager.GoBrisklow", &StageManager::GoBrisklow);
    registry.AddOperation("StageManager.GoKVTL", &StageManager::GoKVTL);
    registry.AddOperation("StageManager.GoTarnvale", &StageManager::GoTarnvale);
    registry.AddOperation("StageManager.StartStage", &StageManager::StartStage);
    registry.AddOperation("StageManager.ThemeChange", &StageManager::ThemeChange);

    registry.AddOperation("TimeFindMode.GameContinue", &TimeFindMode::GameContinue);
    registry.AddOperation("TimeStageManager.ChangeStage", &TimeStageManager::ChangeStage);
    registry.AddOperation("TimeStageManager.StartStage", &TimeStageManager::StartStage);
}

}  // namespace

void RegisterGame(Registry& registry, Platform& platform, Mixer& mixer) {
    RegisterComponents(registry, platform, mixer);
    RegisterOperations(registry);
}

}  // namespace Pellmire
