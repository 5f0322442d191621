// The way into a room and out of it: the fades, the pause and result panels, the restart and the tutorial's hand-over.
#include "core/GameManager.h"
#include "core/HiddenFindMode.h"
#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "core/SoundClip.h"
#include "core/StageManager.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "hints/HintManager.h"
#include "interface/PanelManager.h"
#include "services/AdsManager.h"
#include "services/MultiplayManager.h"
#include "timeattack/TimeFindMode.h"

namespace Pellmire {
namespace {

// A full fade takes half a second, so menu out and game in take about one second together, which
// is also the length of HandOverSeconds.
constexpr float FadePerSecond = 2;
constexpr float EffectDegreesPerSecond = -90;
constexpr float FirstItemsSeconds = 0.1f;
constexpr float RestartItemsSeconds = 0.5f;
constexpr float RestartBlockSeconds = 0.3f;
constexpr float HandOverSeconds = 1;
constexpr float CoverLingerSeconds = 0.5f;
/// Longer than any result takes. If none comes, as when a late cloud copy has changed the score, the player can leave.
constexpr float LongestResultWaitSeconds = 4;

/// The places in _UIPanel.
enum FadingPanel { MainMenuFade, GameFade, StageMenuFade, TimeMenuFade };

}  // namespace

// The panels go into _UIPanel in the order of FadingPanel, which is used to index it; a change to
// one needs the same change in the other.
void PanelManager::BindGameScreen() {
    const Object& game = *_Panel[Panels::Game];
    _UIPanel = {&_Panel[Panels::MainMenu]->Get<Panel>(), &game.Get<Panel>(), &_Panel[Panels::StageMenu]->Get<Panel>(),
                &_Panel[Panels::TimeMenu]->Get<Panel>()};
    _HiddenFindModeObject = &game.Child("Hidden");
    _TimeFindModeObject = &game.Child("Time");
    _HiddenFindMode = &_HiddenFindModeObject->Get<HiddenFindMode>();
    _HintManager = &_HiddenFindModeObject->Get<HintManager>();
    _TimeFindMode = &_TimeFindModeObject->Get<TimeFindMode>();
    HintPanel = &game.Child("Hidden/HintPanel");
    PauseButton = &game.Child("Pause");

    ChangeSprite = &UiCamera->Owner().Child("ChangeSprite");
    ChangeSpriteRenderer = &ChangeSprite->Get<Sprite>();
    DontTouch = &Owner().Child("DontTouch");
    NoTouch = &Owner().Child("NoTouch");

    Medal = &_Panel[Panels::Perfect]->Child("Medal");
    PerpectEffect = {&_Panel[Panels::Perfect]->Child("Effect"), EffectDegreesPerSecond};
    const Object& timeClear = *_Panel[Panels::TimeClear];
    TimeClearEffect = {&timeClear.Child("Effect"), EffectDegreesPerSecond};
    TimeNowScoreLabel = &timeClear.Child("Information/Score").Get<Label>();
    TimeNextStageButton = &timeClear.Child("Next").Get<Button>();
}

// Only sets the change going. StepFades carries it out over the next frames, and the items are set
// up once the game screen is fully visible.
void PanelManager::GameStart(int mode) {
    StartGame = true;
    EndGame = false;
    GiveTouchesTo(GameScreen);
    ShowModeTabs(false);
    PauseButton->SetActive(true);
    ResetNotices();

    // The mode's half of the screen is chosen first, so that the other does not wake for a moment.
    const GameType type{mode};
    // A mode that is neither of the two leaves both halves off.
    _HiddenFindModeObject->SetActive(type == GameType::HiddenFind);
    _TimeFindModeObject->SetActive(type == GameType::TimeFind);
    Show({Panels::Game});

    InputManager& input = *InputManager::instance;
    if (type == GameType::TimeFind) {
        // A stage that was finished inside a puzzle view has left its exit button up and the turn strip hidden.
        input.StageStartSetting();
        PrepareTimeRun();
    } else if (type == GameType::HiddenFind) {
        _UIPanel[StageMenuFade]->Alpha = MenuPanelAlpha;
        input.CanZoom = input.CanRotated = input.CanMoved = true;
        // The id is kept so that ResetNotices can stop the offer when the stage is left or
        // restarted.
        skipOffer_ = _HiddenFindMode->StartRoutine(_HiddenFindMode->StartCheckFindItem());
    }
}

void PanelManager::StepFades() {
    // FirstStart keeps the fade from running over the first lesson, for which FirstGameStart shows
    // the game at once.
    if (StartGame && !FirstStart) FadeToGame();
    if (EndGame) FadeToMenu();

    // The cover is switched off only when it has faded out completely. Whoever raises it must
    // therefore activate the object as well as set the flag.
    if (ChangeSpriteOn) {
        FadeIn(ChangeSpriteAlpha, FadePerSecond);
    } else if (FadeOut(ChangeSpriteAlpha, FadePerSecond)) {
        ChangeSprite->SetActive(false);
    }
    ChangeSpriteRenderer->Tint.a = ChangeSpriteAlpha;
}

// Called once a frame. The game begins to appear only when the menus are quite gone, and until
// then each call returns early.
void PanelManager::FadeToGame() {
    const bool menuGone = FadeOut(MenuPanelAlpha, FadePerSecond);
    SetMenuAlpha(MenuPanelAlpha);
    if (!menuGone) return;

    Hide({Panels::MainMenu, Panels::StageMenu, Panels::TimeMenu});
    StartGame = !FadeIn(GamePanelAlpha, FadePerSecond);
    _UIPanel[GameFade]->Alpha = GamePanelAlpha;
    // Past this point StartGame has just turned false, so the set-up below happens once for each
    // start.
    if (StartGame) return;

    if (_GameType == GameType::TimeFind) {
        SetUpTimeRun(0);
    } else {
        _HiddenFindMode->StartRoutine(_HiddenFindMode->SettingItemUI(0));
    }
}

// The way back in mirror order: the game fades out and is hidden before the menus fade in. EndGame
// stays set until they are fully visible.
void PanelManager::FadeToMenu() {
    const bool gameGone = FadeOut(GamePanelAlpha, FadePerSecond);
    _UIPanel[GameFade]->Alpha = GamePanelAlpha;
    if (!gameGone) return;

    Hide({Panels::Game});
    EndGame = !FadeIn(MenuPanelAlpha, FadePerSecond);
    SetMenuAlpha(MenuPanelAlpha);
}

void PanelManager::SetMenuAlpha(float alpha) const {
    for (const FadingPanel menu : {MainMenuFade, StageMenuFade, TimeMenuFade}) _UIPanel[menu]->Alpha = alpha;
}

void PanelManager::GiveTouchesTo(Side side) const {
    // For GameScreen, the game panel compares true with true and can be touched, while a menu
    // compares false with true and cannot. For Menus, both results turn round.
    for (Panel* panel : _UIPanel) panel->Touchable = (panel == _UIPanel[GameFade]) == (side == GameScreen);
}

// Clears StartGame and sets the alphas directly, so the first lesson stands there without any
// fade.
Routine PanelManager::FirstGameStart() {
    FirstStart = true;
    StartGame = false;
    Hide({Panels::MainMenu, Panels::StageMenu});
    SetMenuAlpha(0);
    _UIPanel[GameFade]->Alpha = 1;
    SpeakSystemLanguage();

    co_await Seconds(FirstItemsSeconds);
    _HiddenFindMode->StartRoutine(_HiddenFindMode->SettingItemUI(0));
}

// LeaveStage starts the usual return to the menu, and the cover hides it until the next lesson has
// begun. It skips ArriveInMenu, so no advertisement comes between two lessons.
Routine PanelManager::TutorialNextStage(Object& button) {
    // PressBack checks this object too, so the back key is dead during the hand-over.
    DontTouch->SetActive(true);
    ChangeSpriteOn = true;
    ChangeSprite->SetActive(true);
    LeaveStage();

    co_await Seconds(HandOverSeconds);
    // The menu's fade ends at about the same moment, and a stage that is asked for too early does not start.
    co_await Until([] { return StageManager::instance->AcceptsStage(); });
    StageManager::instance->StartStage(button);

    co_await Seconds(CoverLingerSeconds);
    DontTouch->SetActive(false);
    ChangeSpriteOn = false;
}

// A running resultWait_ means that the last object has been found and a result is due, so nothing
// may open in its way.
bool PanelManager::CanPause() const {
    return GameManager::instance->_CurrentState == CurrentState::Play && resultWait_ <= 0;
}

void PanelManager::GamePauseOn() {
    if (!CanPause()) return;
    PauseButton->SetActive(false);
    GameManager::instance->ChangeState(CurrentState::Pause);
    ShowModal(_GameType == GameType::TimeFind ? Panels::TimePause : Panels::Pause);
    ButtonSoundOn();
}

// Hides both pause panels without asking for the mode, and leaves the return to Play to
// GameNextOff.
void PanelManager::GamePauseOff() {
    PauseButton->SetActive(true);
    Hide({Panels::Pause, Panels::TimePause});
    GameNextOff();
    ButtonSoundOn();
}

void PanelManager::GameSkipOn() {
    // Closing the panel sets Play, which would cut short a camera flight or a way back to the menu; and once the last
    // object is found, the 100% panel would open over this one and leave it behind.
    if (!CanPause()) return;
    GameManager::instance->ChangeState(CurrentState::Pause);
    ShowModal(Panels::Unfinished);
    ButtonSoundOn();
}

void PanelManager::GameNextOff() {
    GameManager::instance->ChangeState(CurrentState::Play);
    Hide({Panels::Unfinished});
    LayerItemModels();
}

void PanelManager::AwaitResult() {
    // Routines run on in a pause, so a mechanism may hand over the last object behind the pause panel.
    if (GameManager::instance->_CurrentState == CurrentState::Pause) GamePauseOff();
    resultWait_ = LongestResultWaitSeconds;
}

Routine PanelManager::GameNextOn(float delay) {
    AwaitResult();
    // Has to follow AwaitResult, which may close a pause and thereby bring the button back.
    PauseButton->SetActive(false);
    co_await Seconds(delay);
    MedalScail.Reset();
    ShowResult(Panels::Perfect);
}

// The wait ends here, and the state is Clear before the panel opens, so the back key leaves the
// stage instead of pausing it.
void PanelManager::ShowResult(Panels::Index panel) {
    resultWait_ = 0;
    GameManager::instance->ChangeState(CurrentState::Clear);
    ShowModal(panel);
    ClearSound->SoundOn();
    MultiplayManager::Instance->SaveProgress();
}

void PanelManager::ClearOut() {
    // Must come before ArriveInMenu, which sends the gathered events and empties the list.
    AddAnalyticsLogEvent("Stage" + std::to_string(Record().NowStage) + "success");
    Record().CanHintOn = true;
    PauseButton->SetActive(false);
    Hide({Panels::Tutorial});
    LeaveStage();
    ArriveInMenu();
}

void PanelManager::GameOut() {
    // The touched objects are finished while the stage is still there, ahead of the saving and of
    // StageOut in LeaveStage.
    for (const Object* item : StageManager::instance->TouchHiddenObject) item->Get<HiddenObject>().FinishFind();
    InputManager& input = *InputManager::instance;
    input.CanZoom = input.CanRotated = input.CanMoved = true;
    Record().CanHintOn = true;
    PauseButton->SetActive(false);
    MultiplayManager::Instance->SaveProgress();
    Hide({Panels::Tutorial});
    LeaveStage();
    ArriveInMenu();
}

// The part shared by a finished stage, an abandoned one and the change between lessons. Sound,
// mode tabs, events and advertisement belong to ArriveInMenu.
void PanelManager::LeaveStage() {
    InputManager& input = *InputManager::instance;
    input.CameraInPuzzle = input.CameraOutPuzzle = false;
    StageManager::instance->StageOut();
    Hide({Panels::Pause, Panels::Unfinished, Panels::Perfect});
    ResetNotices();
    _HiddenFindMode->GameOut();
    ReturnToMenu(Panels::StageMenu);
}

void PanelManager::ReturnToMenu(Panels::Index menu) {
    Show({menu, Panels::MainMenu});
    EndGame = true;
    GiveTouchesTo(Menus);
    // With StartGame still set, StepFades would run both fades in the same frame, and they would
    // pull the alphas in opposite directions.
    StartGame = FirstStart = false;
    LayerItemModels();
    InputManager::instance->CameraReset(1);
    GameManager::instance->ChangeState(CurrentState::ChangeToMenu);
}

void PanelManager::ArriveInMenu() {
    ShowModeTabs(true);
    AnalyticsLogEvent();
    EndAttempt();
}

void PanelManager::EndAttempt() {
    ButtonSoundOn();
    AdsManager::instance->ShowInterstitial();
}

void PanelManager::GameReStart() {
    PauseButton->SetActive(true);
    NoTouch->SetActive(true);
    // Touches are blocked for 0.3 seconds, so a second tap on the button does not restart the
    // stage again at once. The items follow after 0.5 seconds.
    StartRoutine(DontTouchPanel());
    FirstStart = false;
    Hide({Panels::Pause});
    LayerItemModels();
    ResetNotices();

    StageManager::instance->ReStartStage();
    _HiddenFindMode->StartRoutine(_HiddenFindMode->SettingItemUI(RestartItemsSeconds));
    InputManager::instance->RestartGame();
    EndAttempt();
}

Routine PanelManager::DontTouchPanel() {
    co_await Seconds(RestartBlockSeconds);
    NoTouch->SetActive(false);
}

void PanelManager::AddAnalyticsLogEvent(const std::string& name) {
    AnalyticsLog.push_back(name);
}

// Clearing the list keeps an event from being sent again with the next stage; an empty list sends
// nothing.
void PanelManager::AnalyticsLogEvent() {
    for (const std::string& name : AnalyticsLog) MultiplayManager::Instance->AnalyticsLogEvent(name);
    AnalyticsLog.clear();
}

}  // namespace Pellmire
