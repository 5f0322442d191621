// The options panel, with its sound switches, links and game services, and the choice of language.
#include "core/SoundManager.h"
#include "engine/scene/Object.h"
#include "interface/Languages.h"
#include "interface/PanelManager.h"
#include "interface/TextManager.h"
#include "platform/Platform.h"
#include "services/MultiplayManager.h"

namespace Pellmire {

void PanelManager::BindOptions() {
    constexpr std::array PanelsWithSwitches{Panels::Options, Panels::Pause, Panels::TimePause};
    // One index serves both arrays, so entry i of each belongs to the same panel and a setting can
    // be shown alike in all three.
    for (std::size_t i = 0; i < PanelsWithSwitches.size(); ++i) {
        const Object& panel = *_Panel[PanelsWithSwitches[i]];
        SoundButton[i] = {&panel.Child("SoundEffect/On"), &panel.Child("SoundEffect/Off")};
        BGMSoundButton[i] = {&panel.Child("BGM/On"), &panel.Child("BGM/Off")};
    }

    const Object& service = _Panel[Panels::Options]->Child("ServiceSign");
    ServiceSign = {&service.Child("LogOut"), &service.Child("LogIn")};

    const Object& languages = *_Panel[Panels::Language];
    // The place in LanguageButton is the language's number, the same one that is kept in the
    // record. Entries are appended, so binding twice would double the list.
    for (int i = 0; i < LanguageCount; ++i) {
        LanguageButton.push_back({&languages.Child("Selected").Child(i), &languages.Child("Button").Child(i)});
    }
}

void PanelManager::OptionOn() {
    Show({Panels::Options});
    ButtonSoundOn();
}

// ClosePanel plays the button sound itself, so none is added here.
void PanelManager::OptionOff() {
    ClosePanel(*_Panel[Panels::Options]);
}

// The text "EffectSoundOff" switches the effects on, and every other text switches them off. All
// panels with switches are updated at once, so that the pause panels agree with the options.
void PanelManager::SettingSound(const std::string& text) {
    Record().SoundOn = text == "EffectSoundOff";
    for (const Toggle& button : SoundButton) button.Set(Record().SoundOn);
}

void PanelManager::SettingBGMSound(const std::string& text) {
    Record().BGMSoundOn = text == "BGMSoundOff";
    for (const Toggle& button : BGMSoundButton) button.Set(Record().BGMSoundOn);
    SoundManager::instance->BGMSoundOnOff();
}

void PanelManager::GoAchievements() {
    ButtonSoundOn();
    MultiplayManager::Instance->GoGameServices();
}

void PanelManager::PRIVACY_POLICY() {
    ButtonSoundOn();
    MultiplayManager::Instance->PRIVACY_POLICY();
}

void PanelManager::MoreGame() {
    platform_.Device.OpenLink(platform_.Settings.StorePageLink);
    ButtonSoundOn();
}

void PanelManager::SignIn() {
    ButtonSoundOn();
    MultiplayManager::Instance->SocialLogin();
}

void PanelManager::SignOut() {
    ButtonSoundOn();
    MultiplayManager::Instance->SignOut();
}

// The marks are set on each opening, since the language may have changed elsewhere, as when a
// first launch takes the device's.
void PanelManager::LanguageOn() {
    Show({Panels::Language});
    SettingLanguage();
    ButtonSoundOn();
}

void PanelManager::LanguageOff() {
    ClosePanel(*_Panel[Panels::Language]);
}

// Exactly one entry is marked while the recorded number lies between 0 and LanguageCount - 1; with
// any other number none is.
void PanelManager::SettingLanguage() {
    for (int i = 0; i < LanguageCount; ++i) LanguageButton[i].Set(i == Record().Language);
}

// The button's name must be the language's number, as std::stoi throws on a name that does not
// begin with one. The record is written first because SettingLanguage reads the choice from there.
void PanelManager::ChoiceLanguage(Object& button) {
    Record().Language = std::stoi(button.Name());
    SettingLanguage();
    ButtonSoundOn();
    _TextManager->SettingLanguage();
}

}  // namespace Pellmire
