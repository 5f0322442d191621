// The hub of the interface, on "UI Root": it shows and hides the panels and does what their buttons ask for. It binds
// its parts by the paths of docs/interface.md. Each group of operations below has a source file of its own.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Pulse.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class Button;
class Camera;
class HiddenFindMode;
class HintManager;
class Label;
class Panel;
class Registry;
class SoundClip;
class Sprite;
class TextManager;
class TimeFindMode;
struct Platform;

/// The stage game and the time-attack game.
enum class GameType { HiddenFind, TimeFind };

/// The places in PanelManager::_Panel.
namespace Panels {
enum Index {
    MainMenu,
    Options,
    Items,
    Attendance,
    Language,
    Game,
    Pause,
    Unfinished,
    Perfect,
    Tutorial,
    StageMenu,
    TimeMenu,
    MenuExtra,
    Intro,
    Exit,
    TimeOver,
    TimePause,
    TimeClear,
    Count
};
}  // namespace Panels

class PanelManager : public Behaviour {
public:
    explicit PanelManager(Platform& platform) : platform_(platform) {}

    void Load(const Field& settings) override;
    void Start() override;
    void Update() override;
    void OnFocusLost() override { GamePauseOn(); }
    /// Before the texts and the menus, which call it from their own start-ups.
    int Order() const override { return -2; }

    // The intro, the main menu and the back key (PanelManagerMenu.cpp).

    /// Ends the loading wait. Any number of calls is harmless.
    void SetLoadComplete() { LoadData = true; }
    Routine Intro();
    /// The button is named by the mode's number.
    void ChangeMode(Object& button);
    void MainMenuSetting();
    void ExitPanelOn();
    void ExitChoise(const std::string& text);

    // The layout by screen ratio (PanelManagerLayout.cpp).

    void SettingNotchStyle();

    // Into a stage and out of it (PanelManagerStage.cpp). Callers start the routines on this behaviour.

    /// The mode is a GameType's number.
    void GameStart(int mode);
    Routine FirstGameStart();
    Routine TutorialNextStage(Object& button);
    void GamePauseOn();
    void GamePauseOff();
    void GameSkipOn();
    void GameNextOff();
    /// For the moment of a room's last find: from now until the result panel is up, pause and skip are ignored.
    void AwaitResult() { resultDue_ = true; }
    Routine GameNextOn(float delay);
    void ClearOut();
    void GameOut();
    void GameReStart();
    Routine DontTouchPanel();
    void AddAnalyticsLogEvent(const std::string& name);
    void AnalyticsLogEvent();

    // The skip button and the two notices of the game screen (PanelManagerNotices.cpp).

    void SkipButtonOn();
    void SkipButtonOff();
    Routine NextSkipLabelOn(float seconds);
    void InfomationLabelDleayReset();
    Routine UseHintInfomationOn();

    // The ends of a time-attack run (PanelManagerTime.cpp). Scores are seconds.

    void TimeGameOver();
    void TimeGameContinue();
    Routine TimeClear(float delay, float score);
    void CheckTimeScore(float score);
    static float CheckTimeBestScore(const std::string& stored, float now);
    void TimeGameOut();
    void TimeReStart();
    void TimeNextStage();

    // Options and language (PanelManagerOptions.cpp).

    void OptionOn();
    void OptionOff();
    /// The text names the button that was pressed: "EffectSoundOff" switches on, and any other off.
    void SettingSound(const std::string& text);
    /// The same with "BGMSoundOff".
    void SettingBGMSound(const std::string& text);
    void GoAchievements();
    void PRIVACY_POLICY();
    void MoreGame();
    void SignIn();
    void SignOut();
    void LanguageOn();
    void LanguageOff();
    void SettingLanguage();
    /// The button is named by the language's number.
    void ChoiceLanguage(Object& button);
    void ButtonSoundOn();

    // Attendance, the item panel and the counters (PanelManagerRewards.cpp).

    void QuestOn();
    void QuestOff();
    void SettingQuest();
    void AttendanceCheck();
    void AttendanceCheckReward();
    void ShopOn();
    void ShopOff();
    void ShopPanelChange(const std::string& page);
    /// The button is named "0" for a hint and "1" for a timer item; `item` counts the same way.
    void GetPayment(Object& button);
    void ComplatePayment(int item);
    void PaymentComplatePanelClose(Object& panel);
    void ClosePanel(Object& panel);
    void SettingHintLable();
    void SettingTimeLable();
    void UseTime(int count);

    GameType _GameType = GameType::HiddenFind;
    std::array<Object*, Panels::Count> _Panel{};
    HiddenFindMode* _HiddenFindMode = nullptr;
    HintManager* _HintManager = nullptr;
    TimeFindMode* _TimeFindMode = nullptr;
    TextManager* _TextManager = nullptr;
    Object* HintPanel = nullptr;
    /// The screen's height divided by its width.
    float PanelRatio = 0;
    bool LoadData = false;
    /// The events that wait for the player to leave the room.
    std::vector<std::string> AnalyticsLog;

private:
    Platform& platform_;
    bool resultDue_ = false;
};

/// Lets buttons call the operations, as "PanelManager.OptionOn" and so on.
void RegisterPanelOperations(Registry& registry);

}  // namespace Pellmire
