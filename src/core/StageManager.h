// The stages and their menu. It starts, restarts and takes away a stage's room, and drives the theme pages with their
// scores, locks and snow.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Pulse.h"
#include "core/SingleInstance.h"
#include "core/StageCatalogue.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class Label;
class Light;
class Panel;
class PanelManager;
class SoundClip;
class Sprite;
class StageController;

class StageManager : public Behaviour {
public:
    static constexpr int MaxChapter = ThemeCount;
    /// How many stages each theme has.
    static constexpr auto& StageIndex = StagesPerTheme;

    static inline StageManager* instance = nullptr;

    void Load(const Field& settings) override;
    void OnEnable() override { CheckUI = false; }
    void Awake() override { StartMenu(); }
    void Start() override;
    void Update() override;

    /// Whether the menu is fully shown and at rest, so that StartStage would act.
    bool AcceptsStage() const;
    /// Starts the stage whose number is the button's name.
    void StartStage(Object& button);
    void ReStartStage();
    void StageOut();
    /// The controller of the stage that is being played, or null.
    StageController* CurrentController() const;

    /// The arrow named "Left" goes a page back, any other a page on.
    void ThemeChange(Object& arrow);
    /// Jumps to the Christmas page.
    void EventThemeOn();

    void AdsLockClick(Object& button);
    /// The reward for the advertisement that AdsLockClick asked for.
    void AdsStageOpen();
    void SettingAdsLockStageUI();
    void _SettingAdsLockStageUI(bool opened, int stage);

    /// Works out the theme scores, marks, achievements and unlocks from the stages' scores.
    void SettingStageUI();
    void ProposalPerPectClearSetting(const std::string& score, int stage);
    static int ChapterScoreSetting(int score, const std::string& stageScore);

    /// The promotion buttons.
    void GoTarnvale();
    void GoBrisklow();
    void GoKVTL();

    PanelManager* _PanelManager = nullptr;
    int NowNewTheme = 1;
    int NowTheme = 0;
    int NowStage = 0;
    /// The stage buttons.
    std::array<Object*, StageCount> Stage{};
    /// The rooms that have been made so far.
    std::array<Object*, StageCount> InstanceObject{};
    /// The current stage's item names, such as "3_0", and its findable objects, in slot order.
    std::vector<std::string> HiddenObject;
    std::vector<Object*> TouchHiddenObject;

private:
    static constexpr int ChristmasTheme = 8;
    static constexpr int FlakeCount = 30;

    Object& PlaceRoom(int stage);

    // StageManagerMenu.cpp
    void BindMenu();
    void BindPromotions();
    void ShowRoomPictures();
    void StartMenu();
    void ShowTheme(int theme);
    void ShowArrows();
    void SlidePages(float distance);
    void FadeThemeNames();
    void PulseRightArrow();

    // StageManagerLocks.cpp
    void OpenThemeOnce(int theme);
    void EnableStages(int theme, bool enabled);

    // StageManagerSnow.cpp
    void BindSnow();
    void StepSnow();
    void ReleaseFlake();

    Object* _GameObject = nullptr;
    Panel* MenuPanel = nullptr;
    Light* _Light = nullptr;
    SoundClip* ButtonSound = nullptr;

    std::array<Object*, ThemeCount> Theme{};
    std::array<Label*, ThemeCount> ThemeName{};
    std::array<float, ThemeCount> ThameAlpha{};
    std::array<Label*, ThemeCount> ClearScore{};
    /// The lock marks of the themes after the tutorial.
    std::array<Object*, ThemeCount - 1> Lock{};
    /// On each stage button: the badge of a stage that is begun but not finished, and the marks of its finds.
    std::array<Object*, StageCount> ProposalPerPectClear{};
    std::array<std::array<Object*, ItemCount>, StageCount> FindUI{};
    Object* LeftButton = nullptr;
    Object* RightButton = nullptr;
    Object* NewAlarm = nullptr;
    /// The scores and locks have been worked out since the menu was last shown.
    bool CheckUI = false;
    /// The right arrow has been pressed once, and calls no more attention to itself.
    bool FirstOut = false;
    Pulse RightButtonScail{1.2f, 0.5f};
    /// The locked stage button whose advertisement is playing.
    Object* OpenStage = nullptr;

    std::array<Object*, FlakeCount> EventSnow{};
    std::array<Sprite*, FlakeCount> EventSnowUISprite{};
    /// The flake that was released last, and the seconds since.
    int EventSnowStart = -1;
    float EventSnowTime = 0.5f;
    float EventSnowAlpha = 1;

    SingleInstance<StageManager> single_{instance, this};
};

}  // namespace Pellmire
