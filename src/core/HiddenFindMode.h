// The find logic of the stage game and its item bar: five turning models, with a check mark over each that is found.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Pulse.h"
#include "core/StageCatalogue.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class PanelManager;

class HiddenFindMode : public Behaviour {
public:
    /// The scene's one instance.
    static HiddenFindMode& Of(Scene& scene);

    void Load(const Field& settings) override;
    void Update() override;

    /// Records the find of the object with this name. "Next" ends the tutorial instead.
    void CheckFind(const std::string& name);
    void Add_CheckFind();
    /// Shows the skip button a second into a stage that was entered with four objects found.
    Routine StartCheckFindItem();

    /// Fills the bar for the current stage.
    Routine SettingItemUI(float delay);
    /// Pulses the unfound slots for a while.
    Routine UiHiddenItemAnim();
    void GameOut();
    void ResetItem();
    void SettingUi(const std::string& score);

    void CheckNowScore();
    static int FindCopuntSetting(const std::string& score);
    void AddHiddenTouchObject();
    void DeleteHiddenTouchObject() { HiddenTouchObject.clear(); }

    PanelManager* _PanelManager = nullptr;
    Object* UiCamera = nullptr;
    /// The slots and their check marks.
    std::array<Object*, ItemCount> UiHiddenItem{};
    std::array<Object*, ItemCount> UiFindItem{};
    std::vector<Object*> HiddenTouchObject;
    /// Every item model made so far, and the five that are shown.
    std::vector<Object*> _HiddenObject;
    std::vector<Object*> Now_HiddenObject;
    std::array<bool, ItemCount> _HiddenFind{};
    /// Finds since the stage was entered, restarts included.
    int _CheckFind = 0;
    std::string NowScore;

private:
    void OfferSkip() const;
    Object& ItemModel(int slot);
    void EmptyBar();
    void PulseSlots();
    void TurnModels();

    /// Each slot's pulse; empty while it is at rest.
    std::array<std::optional<Pulse>, ItemCount> UiHiddenItemScail;
    bool CheckAnimation = false;
    /// Seconds since the models last came to rest.
    float AnimDelay = 0;
    /// How far they have turned.
    float CheckYAngle = 0;
};

}  // namespace Pellmire
