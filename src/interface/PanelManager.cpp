// Set-up, the frame step, and the names by which buttons call the operations.
#include "interface/PanelManager.h"

#include <algorithm>

#include "core/SoundClip.h"
#include "engine/content/Registry.h"
#include "engine/scene/Camera.h"
#include "interface/TextManager.h"
#include "services/MultiplayManager.h"

namespace Pellmire {
namespace {

/// In the order of Panels::Index.
constexpr std::array<std::string_view, Panels::Count> PanelNames{
    "MenuPanel",   "OptionPanel", "ShopPanel",    "QuestPanel",    "LanguagePanel",  "GamePanel",
    "PausePanel",  "ClearPanel",  "PerpectPanel", "TutorialPanel", "HiddenModeMenu", "TimeModeMenu",
    "FooterPanel", "IntroPanel",  "ExitPanel",    "GameoverPanel", "TimePausePanel", "TimeClearPanel"};

/// The item camera's depths; that of the panels' own camera is 0.
constexpr int BehindPanels = -1;
constexpr int BeforePanels = 1;

}  // namespace

// Finds the shared parts first, then lets each group bind its own, so the panels and sounds are
// already set when the Bind functions run. It all happens before Start, which uses these parts.
void PanelManager::Load(const Field& settings) {
    Behaviour::Load(settings);
    const Object& root = Owner();
    // Names and indices are matched by position alone: Panels::Items is 2 and gets "ShopPanel". A
    // panel added to the enum needs its name at the same place in the list, or the later ones are
    // bound to the wrong objects.
    for (int i = 0; i < Panels::Count; ++i) _Panel[i] = &root.Child(PanelNames[i]);
    UiCamera = &root.Child("ItemCamera").Get<Camera>();
    // Taken from the root itself, not from a child, so both components must sit on the same
    // object.
    _TextManager = &root.Get<TextManager>();
    ButtonSound = &root.Child("Sounds/Button").Get<SoundClip>();
    ClearSound = &root.Child("Sounds/Clear").Get<SoundClip>();
    ItemGetSound = &root.Child("Sounds/ItemGet").Get<SoundClip>();
    PanelRatio = GetScene().GetScreen().Ratio();

    BindMenu();
    BindGameScreen();
    BindNotices();
    BindOptions();
    BindRewards();
}

void PanelManager::Start() {
    // Brings the game into line with the record by acting as if a button had been pressed. The
    // names look reversed because the button called "EffectSoundOff" is the one that switches the
    // sound on.
    SettingSound(Record().SoundOn ? "EffectSoundOff" : "EffectSoundOn");
    SettingBGMSound(Record().BGMSoundOn ? "BGMSoundOff" : "BGMSoundOn");
    SettingNotchStyle();
    HideEmptyLinks();
}

void PanelManager::Update() {
    // May end a little below 0: with 0.01 left, a frame of 0.02 gives -0.01. Code that asks
    // whether a result is awaited must therefore test for above 0, not for a difference from 0.
    if (resultWait_ > 0) resultWait_ -= FrameTime;
    StepNotices();
    if (GetScene().GetInput().BackPressed) PressBack();
    StepRewards();
    // Asked anew in each frame, so the sign-in and sign-out buttons follow the service without a
    // call from it.
    ServiceSign.Set(MultiplayManager::Instance->mSigningIn);

    // The pulse stands still while the medal is hidden and goes on from there. Width and height
    // share one scale, so the medal keeps its shape.
    if (Medal->IsShown()) {
        const float scale = MedalScail.Step();
        Medal->SetLocalScale({scale, scale, 1});
    }
    PerpectEffect.Step();
    TimeClearEffect.Step();
    StepFades();
    StepIntro();
}

// Does not touch the depth of the item camera. Whoever opens or closes a panel that covers the
// item models must also call LayerItemModels, or the models keep their old place. Hide works the
// same way.
void PanelManager::Show(std::initializer_list<Panels::Index> panels) const {
    for (const Panels::Index panel : panels) _Panel[panel]->SetActive(true);
}

void PanelManager::Hide(std::initializer_list<Panels::Index> panels) const {
    for (const Panels::Index panel : panels) _Panel[panel]->SetActive(false);
}

bool PanelManager::IsAnyOpen(std::initializer_list<Panels::Index> panels) const {
    return std::ranges::any_of(panels, [this](Panels::Index panel) { return _Panel[panel]->IsActive(); });
}

void PanelManager::ShowModal(Panels::Index panel) const {
    // The panel must be open first, because the layering looks at which panels are active.
    Show({panel});
    LayerItemModels();
}

void PanelManager::LayerItemModels() const {
    // Asks all the covering panels instead of trusting the one just changed. If the item panel
    // closes over an open pause panel, the models stay behind.
    const bool covered = IsAnyOpen({Panels::Items, Panels::Pause, Panels::Unfinished, Panels::Perfect, Panels::TimeOver,
                                    Panels::TimePause, Panels::TimeClear});
    UiCamera->Depth = covered ? BehindPanels : BeforePanels;
}

void PanelManager::ButtonSoundOn() {
    ButtonSound->SoundOn();
}

// Buttons find an operation by the text given here, with "PanelManager." put before it. Changing a
// text breaks the buttons that use it, even if the method keeps its name.
void RegisterPanelOperations(Registry& registry) {
    // The type is left open because the operations take different things: GamePauseOn nothing,
    // ExitChoise a text, UseTime a number and ChangeMode an object.
    const auto add = [&](const std::string& name, auto operation) {
        registry.AddOperation("PanelManager." + name, operation);
    };
    add("ChangeMode", &PanelManager::ChangeMode);
    add("ExitPanelOn", &PanelManager::ExitPanelOn);
    add("ExitChoise", &PanelManager::ExitChoise);
    add("GamePauseOn", &PanelManager::GamePauseOn);
    add("GamePauseOff", &PanelManager::GamePauseOff);
    add("GameSkipOn", &PanelManager::GameSkipOn);
    add("GameNextOff", &PanelManager::GameNextOff);
    add("ClearOut", &PanelManager::ClearOut);
    add("GameOut", &PanelManager::GameOut);
    add("GameReStart", &PanelManager::GameReStart);
    add("TimeGameOut", &PanelManager::TimeGameOut);
    add("TimeReStart", &PanelManager::TimeReStart);
    add("TimeNextStage", &PanelManager::TimeNextStage);
    add("OptionOn", &PanelManager::OptionOn);
    add("OptionOff", &PanelManager::OptionOff);
    add("SettingSound", &PanelManager::SettingSound);
    add("SettingBGMSound", &PanelManager::SettingBGMSound);
    add("GoAchievements", &PanelManager::GoAchievements);
    add("PRIVACY_POLICY", &PanelManager::PRIVACY_POLICY);
    add("MoreGame", &PanelManager::MoreGame);
    add("SignIn", &PanelManager::SignIn);
    add("SignOut", &PanelManager::SignOut);
    add("LanguageOn", &PanelManager::LanguageOn);
    add("LanguageOff", &PanelManager::LanguageOff);
    add("ChoiceLanguage", &PanelManager::ChoiceLanguage);
    add("ButtonSoundOn", &PanelManager::ButtonSoundOn);
    add("QuestOn", &PanelManager::QuestOn);
    add("QuestOff", &PanelManager::QuestOff);
    add("AttendanceCheck", &PanelManager::AttendanceCheck);
    add("ShopOn", &PanelManager::ShopOn);
    add("ShopOff", &PanelManager::ShopOff);
    add("ShopPanelChange", &PanelManager::ShopPanelChange);
    add("GetPayment", &PanelManager::GetPayment);
    add("PaymentComplatePanelClose", &PanelManager::PaymentComplatePanelClose);
    add("ClosePanel", &PanelManager::ClosePanel);
    add("UseTime", &PanelManager::UseTime);
}

}  // namespace Pellmire
