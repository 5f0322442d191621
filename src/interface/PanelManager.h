// The hub of the interface, on "UI Root": it shows and hides the panels and does what their buttons ask for. It binds
// its parts by the paths of docs/interface.md. Each group of operations below has a source file of its own.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "interface/PanelParts.h"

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
    /// Whether one of the main menu's dialogs is up.
    bool IsMenuCovered() const;
    void ExitPanelOn();
    void ExitChoise(const std::string& text);

    // The layout by screen ratio (PanelManagerLayout.cpp).

    void SettingNotchStyle();

    // Into a room and out of it (PanelManagerStage.cpp). Callers start the routines on this behaviour.

    /// The mode is a GameType's number.
    void GameStart(int mode);
    Routine FirstGameStart();
    Routine TutorialNextStage(Object& button);
    void GamePauseOn();
    void GamePauseOff();
    void GameSkipOn();
    void GameNextOff();
    /// For the moment of a room's last find: from now until the result panel is up, pause and skip are ignored.
    void AwaitResult();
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
    static constexpr int CycleDays = 7;
    /// How long the blinking notices stay up.
    static constexpr float NoticeSeconds = 12;
    enum Side { Menus, GameScreen };
    enum NoticeIndex { AnotherStageNotice, HintNotice };

    // PanelManager.cpp
    void Show(std::initializer_list<Panels::Index> panels) const;
    void Hide(std::initializer_list<Panels::Index> panels) const;
    bool IsAnyOpen(std::initializer_list<Panels::Index> panels) const;
    /// Opens a panel over the game screen, with the item models behind it.
    void ShowModal(Panels::Index panel) const;
    /// Puts them behind the panels while any such panel is open, and else in front.
    void LayerItemModels() const;

    // PanelManagerMenu.cpp
    void BindMenu();
    void StepIntro();
    void SpeakSystemLanguage() const;
    void PressBack();
    void ShowModeTabs(bool shown) const;

    // PanelManagerLayout.cpp
    void LayOutForTablet() const;
    void HideEmptyLinks() const;

    // PanelManagerStage.cpp
    void BindGameScreen();
    void StepFades();
    void FadeToGame();
    void FadeToMenu();
    void SetMenuAlpha(float alpha) const;
    /// The side that is fading out takes no more presses: what they opened would stay up over the other.
    void GiveTouchesTo(Side side) const;
    bool CanPause() const;
    void ShowResult(Panels::Index panel);
    /// Takes the stage's room away, then returns to the stage menu.
    void LeaveStage();
    void ReturnToMenu(Panels::Index menu);
    /// What follows when the player asked for the menu, and is not just passing it between two lessons.
    void ArriveInMenu();
    /// The click and the interstitial that go with every leave, restart and next room.
    void EndAttempt();

    // PanelManagerNotices.cpp
    void BindNotices();
    void StepNotices();
    /// Takes away the skip button and both notices, also those that are still to come.
    void ResetNotices();

    // PanelManagerTime.cpp
    void EndTimeRun() const;
    void PrepareTimeRun() const;
    void SetUpTimeRun(float delay) const;

    // PanelManagerOptions.cpp
    void BindOptions();

    // PanelManagerRewards.cpp
    void BindRewards();
    void StepRewards() const;
    /// The day of the month, in two digits.
    std::string Today() const;
    /// Sounds the reward, shows it on the counters and saves it.
    void KeepReward();

    Platform& platform_;
    Camera* UiCamera = nullptr;
    SoundClip* ButtonSound = nullptr;
    SoundClip* ClearSound = nullptr;
    SoundClip* ItemGetSound = nullptr;

    Panel* IntroPanel = nullptr;
    float IntroPanelAlpha = 0;
    /// The intro is still fading in.
    bool IntroStart = true;
    Object* PellmireImg = nullptr;
    std::array<Object*, 3> Logos{};
    Object* Loading = nullptr;
    /// The loading sign's wheel, and the one that it carries.
    Spinner loadWheel_, LoadIMG;

    /// The mode chosen with the tabs, as a GameType's number.
    int ModeType = 0;
    Object* HintMenu = nullptr;
    Object* TimeMenu = nullptr;
    /// Each tab's selected look and its button.
    Toggle HiddenMode, TimeMode;
    /// What is shown only in the time-attack mode: its rooms and objects.
    Object* TimeObject = nullptr;

    /// The panels that fade: the main menu, the game screen, the stage menu and the time-attack menu.
    std::array<Panel*, 4> _UIPanel{};
    float MenuPanelAlpha = 1;
    float GamePanelAlpha = 0;
    /// The fade from the menu to the game is running, or the one back. Never both: they would cancel out for ever.
    bool StartGame = false, EndGame = false;
    /// The first launch's stage is being played, which began with no fade.
    bool FirstStart = false;
    /// The cover over the way from one lesson to the next.
    Object* ChangeSprite = nullptr;
    Sprite* ChangeSpriteRenderer = nullptr;
    bool ChangeSpriteOn = false;
    float ChangeSpriteAlpha = 0;
    /// The touch blockers of that hand-over and of a restart.
    Object* DontTouch = nullptr;
    Object* NoTouch = nullptr;

    /// The two modes' halves of the game screen.
    Object* _HiddenFindModeObject = nullptr;
    Object* _TimeFindModeObject = nullptr;
    Object* PauseButton = nullptr;
    Object* SkipButton = nullptr;
    /// The skip button is swelling.
    bool SkipOn = false;
    Pulse SkipButtonScail{1.2f, 0.2f};
    std::array<Notice, 2> InfomationLabel;
    /// Seconds of play without a find.
    float InfomationLabelUseHintInfomationDelay = 0;
    /// Routines that must not act on a later attempt than the one that started them.
    RoutineId skipOffer_{}, skipNotice_{}, hintNotice_{};

    /// Above 0 from the room's last find until its result panel is up: the seconds that it may still take.
    float resultWait_ = 0;
    Object* Medal = nullptr;
    Pulse MedalScail{1.1f, 0.25f};
    Spinner PerpectEffect, TimeClearEffect;
    Label* TimeNowScoreLabel = nullptr;
    Button* TimeNextStageButton = nullptr;

    /// The switches of the options panel and of the two pause panels.
    std::array<Toggle, 3> SoundButton, BGMSoundButton;
    /// On is the sign-out button, Off the sign-in button.
    Toggle ServiceSign;
    /// By language: its selected look and its button.
    std::vector<Toggle> LanguageButton;

    Label* HintCount = nullptr;
    Label* TimeCount = nullptr;
    Object* QuastButton = nullptr;
    Object* NewQuestAlarm = nullptr;
    std::array<Object*, CycleDays> QuestCheck{};
    Button* QuestConfirmButton = nullptr;
    /// The panels that announce one hint, one timer item and (attendance only) two hints, and their lights.
    std::array<Object*, 3> QuestComplatePanel{};
    std::array<Object*, 2> PaymentComplatePanel{};
    std::array<Spinner, 3> QuestLight;
    std::array<Spinner, 2> PaymentLight;
};

/// Lets buttons call the operations, as "PanelManager.OptionOn" and so on.
void RegisterPanelOperations(Registry& registry);

}  // namespace Pellmire
