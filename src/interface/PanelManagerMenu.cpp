// The intro with its loading wait, the choice of mode, the back key and the exit question.
#include "core/GameManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "hints/HintManager.h"
#include "interface/PanelManager.h"
#include "interface/TextManager.h"
#include "platform/Platform.h"
#include "services/AdsManager.h"
#include "services/MultiplayManager.h"

namespace Pellmire {
namespace {

constexpr float IntroFadePerSecond = 1;
constexpr float TitleSeconds = 2;
/// From the launch. Services that have not answered by then are not waited for.
constexpr double LoadingLimitSeconds = 10;
constexpr float BannerDelaySeconds = 10;
/// In world units a second.
constexpr float TitleDrift = -0.02f;
constexpr float WheelDegreesPerSecond = 300;

/// The logo follows the device's language, not the game's.
int LogoFor(const std::string& systemLanguage) {
    if (systemLanguage == "Japanese") return 1;
    return systemLanguage == "Russian" ? 2 : 0;
}

}  // namespace

void PanelManager::BindMenu() {
    const Object& intro = *_Panel[Panels::Intro];
    IntroPanel = &intro.Get<Panel>();
    PellmireImg = &intro.Child("Intro");
    const int logo = LogoFor(platform_.Device.SystemLanguage());
    for (int i = 0; i < std::ssize(Logos); ++i) {
        Logos[i] = &intro.Child("Logo" + std::to_string(i));
        Logos[i]->SetActive(i == logo);
    }
    Loading = &intro.Child("Loading");
    loadWheel_ = {&Loading->Child("Load"), WheelDegreesPerSecond};
    LoadIMG = {&Loading->Child("Load/IMG"), WheelDegreesPerSecond};

    const Object& menu = *_Panel[Panels::MainMenu];
    HintMenu = &menu.Child("Hint");
    TimeMenu = &menu.Child("Time");
    HiddenMode = {&menu.Child("Mode/HiddenMode"), &menu.Child("Mode/0")};
    TimeMode = {&menu.Child("Mode/TimeMode"), &menu.Child("Mode/1")};
    TimeObject = &GetScene().Find("TimeObject");
}

void PanelManager::StepIntro() {
    if (!IntroPanel->IsShown()) return;
    if (IntroStart) {
        // A new player reads even "Loading" in the device's language, though the first lesson, which sets it, starts
        // only after the intro.
        if (IntroPanelAlpha == 0 && !Record().FirstGame) SpeakSystemLanguage();
        IntroStart = !FadeIn(IntroPanelAlpha, IntroFadePerSecond);
        IntroPanel->Alpha = IntroPanelAlpha;
        if (!IntroStart) StartRoutine(Intro());
    }
    PellmireImg->Translate({TitleDrift * FrameTime, 0, 0});
    loadWheel_.Step();
    LoadIMG.Step();
}

void PanelManager::SpeakSystemLanguage() const {
    _TextManager->FirstDataCheck();
    _TextManager->SettingLanguage();
}

Routine PanelManager::Intro() {
    co_await Seconds(TitleSeconds);
    co_await Until([this] { return LoadData || GetScene().Time() >= LoadingLimitSeconds; });

    Show({Panels::MainMenu, Panels::MenuExtra});
    MainMenuSetting();
    SettingHintLable();
    SettingTimeLable();
    // The stage menu starts up in the next step, and sends a new player straight into the first lesson. Until then
    // the intro covers it, and keeps touches from it.
    if (!Record().FirstGame) co_await NextFrame();
    Hide({Panels::Intro});

    co_await Seconds(BannerDelaySeconds);
    AdsManager::instance->RequestBanner();
}

void PanelManager::ChangeMode(Object& button) {
    ModeType = std::stoi(button.Name());
    MainMenuSetting();
    ButtonSoundOn();
}

void PanelManager::MainMenuSetting() {
    const GameType type{ModeType};
    if (type != GameType::HiddenFind && type != GameType::TimeFind) return;
    _GameType = type;
    const bool timed = type == GameType::TimeFind;
    HintMenu->SetActive(!timed);
    TimeMenu->SetActive(timed);
    HiddenMode.Set(!timed);
    TimeMode.Set(timed);
    _Panel[Panels::StageMenu]->SetActive(!timed);
    _Panel[Panels::TimeMenu]->SetActive(timed);
    TimeObject->SetActive(timed);
}

void PanelManager::ShowModeTabs(bool shown) const {
    HiddenMode.Off->SetActive(shown);
    TimeMode.Off->SetActive(shown);
}

void PanelManager::PressBack() {
    // Between two lessons the state is Menu, and the exit question would open under the cover. During the intro of a
    // first launch it is Menu as well, but a lesson comes next, not the menu, and the question would be left over it.
    if (DontTouch->IsActive() || (IntroPanel->IsShown() && !Record().FirstGame)) return;

    switch (GameManager::instance->_CurrentState) {
        case CurrentState::Menu:
            ExitPanelOn();
            break;
        case CurrentState::Play:
            HintPanel->IsShown() ? _HintManager->HintOut() : GamePauseOn();
            break;
        case CurrentState::Pause:
            GamePauseOff();
            break;
        case CurrentState::Clear:
            _GameType == GameType::HiddenFind ? ClearOut() : TimeGameOut();
            break;
        default:
            break;
    }
}

bool PanelManager::IsMenuCovered() const {
    return IsAnyOpen({Panels::Options, Panels::Items, Panels::Attendance, Panels::Language, Panels::Exit});
}

void PanelManager::ExitPanelOn() {
    const auto isOpen = [this](Panels::Index panel) { return _Panel[panel]->IsActive(); };
    if (isOpen(Panels::Options)) {
        OptionOff();
    } else if (isOpen(Panels::Items)) {
        ShopOff();
    } else if (isOpen(Panels::Attendance)) {
        QuestOff();
    } else if (isOpen(Panels::Language)) {
        LanguageOff();
    } else {
        _Panel[Panels::Exit]->SetActive(!isOpen(Panels::Exit));
        ButtonSoundOn();
    }
}

void PanelManager::ExitChoise(const std::string& text) {
    if (text == "Yes") {
        platform_.Device.RequestQuit();
    } else {
        Hide({Panels::Exit});
    }
    ButtonSoundOn();
}

}  // namespace Pellmire
