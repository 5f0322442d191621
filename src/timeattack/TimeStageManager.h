// The room menu of the time-attack mode, on "UI Root/TimeModeMenu/Stage". It shows one room at a time, slides
// between them and starts a run. A room is made when it is first shown, and kept.
#pragma once

#include <array>
#include <string>

#include "core/SingleInstance.h"
#include "engine/scene/Component.h"
#include "timeattack/TimeRooms.h"

namespace Pellmire {

class Button;
class Label;
class PanelManager;
class SoundClip;
class TextManager;

class TimeStageManager : public Behaviour {
public:
    static inline TimeStageManager* instance = nullptr;
    static constexpr int MaxStage = TimeRoomCount;

    void Load(const Field& settings) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    /// The arrows: "Left" steps back, any other text forward.
    void ChangeStage(const std::string& temp);
    /// Puts the next room in the middle at once, after a clear.
    void NextStage();
    void StartStage();
    /// Undoes the spin of the count-downs.
    void ResetStageRotate();
    void SettingMenuBestScore();
    /// Keeps Start and Rank off while the menu fades back in.
    Routine DonotTouchStart();

    /// The room shown.
    int NowStage = 0;

private:
    void InstantiateObject(int nowstage, bool spwanright);
    void ButtonSetting();
    void CheckOpenStage(bool check);
    void EnableButtons(bool enabled);
    void OfferRoom();
    void FadeNames();
    void SlideRooms();

    PanelManager* _PanelManager = nullptr;
    TextManager* _TextManager = nullptr;
    Object* StageClosePanel = nullptr;
    std::array<Label*, MaxStage> StageName{};
    std::array<float, MaxStage> StageAlpha{};
    /// Null until the room is made.
    std::array<Object*, MaxStage> InstanceObject{};
    Object* LeftButton = nullptr;
    Object* RightButton = nullptr;
    Button* StartButton = nullptr;
    Button* RankButton = nullptr;
    bool CanTouchButton = true;
    SoundClip* ButtonSound = nullptr;

    Object* roomsParent_ = nullptr;

    SingleInstance<TimeStageManager> single_{instance, this};
};

}  // namespace Pellmire
