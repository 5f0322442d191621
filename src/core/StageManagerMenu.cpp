// The theme pages: sliding, their names and arrows, and the promotion buttons.
#include <algorithm>
#include <limits>

#include "core/SoundClip.h"
#include "core/StageManager.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/Platform.h"
#include "services/MultiplayManager.h"

namespace Pellmire {
namespace {

/// In interface units: how far to the side the other pages wait, and how far a page slides in a second.
constexpr float PageSpacing = 1000;
constexpr float PageSpeed = 3000;
constexpr float NameFadePerSecond = 2;

// LinkOf uses these values as indexes, so their order must match that of PromotionLinks.
enum Promotion { Tarnvale, Brisklow, KVTL };

constexpr std::pair<std::string_view, Promotion> PromotionCells[] = {
    {"1/AD", Tarnvale}, {"2/AD", Brisklow}, {"3/AD", KVTL},      {"4/AD", Tarnvale},
    {"5/AD", Brisklow}, {"6/AD", KVTL},     {"8/AD0", Tarnvale}, {"8/AD1", Brisklow},
};

const std::string& LinkOf(Promotion promotion) {
    return MultiplayManager::Instance->GetPlatform().Settings.PromotionLinks[promotion];
}

void Open(Promotion promotion) {
    if (!LinkOf(promotion).empty()) MultiplayManager::Instance->GetPlatform().Device.OpenLink(LinkOf(promotion));
}

/// The pages are laid out for a 19.5:9 screen, and shrink on others.
float IconScail(const Screen& screen) {
    // A Ratio() of 1.7778 gives 0.8205 here and a scale of 0.738. A result of 1.1 gives 0.955, and
    // one from 0.95 to 1.05 is itself the scale.
    const float ratio = screen.Ratio() / 2.166667f;
    if (ratio < 0.95f) return 0.9f * ratio;
    return ratio > 1.05f ? 2 - 0.95f * ratio : ratio;
}

void SetX(Object& object, float x) {
    object.SetLocalPosition({x, object.LocalPosition().y, object.LocalPosition().z});
}

}  // namespace

// The pages are bound first because the stage buttons are looked up beneath them.
void StageManager::BindMenu() {
    Object& names = Owner().Child("../Theme");
    LeftButton = &names.Child("Left");
    RightButton = &names.Child("Right");
    NewAlarm = &RightButton->Child("*");

    const float scale = IconScail(GetScene().GetScreen());
    for (int theme = 0; theme < ThemeCount; ++theme) {
        Theme[theme] = &Owner().Child(theme);
        Theme[theme]->SetLocalScale({scale, scale, 1});
        ThemeName[theme] = &names.Child(theme).Get<Label>();
        // Matches the zero that ThameAlpha starts from; FadeThemeNames then brings in the current
        // name.
        ThemeName[theme]->Tint.a = 0;
        ClearScore[theme] = &names.Child(theme).Child("ClearScore").Get<Label>();
        // The first theme has no lock mark, so each later one is stored a slot lower, as
        // EnableStages expects.
        if (theme > 0) Lock[theme - 1] = &Theme[theme]->Child("Lock");
    }
    for (int stage = 0; stage < StageCount; ++stage) {
        Stage[stage] = &Theme[ThemeOf(stage)]->Child(stage);
        ProposalPerPectClear[stage] = &Stage[stage]->Child("100%");
        for (int slot = 0; slot < ItemCount; ++slot) {
            FindUI[stage][slot] = &Stage[stage]->Child("Get" + std::to_string(slot));
        }
        // Needs the badge and the five marks bound just above. It hides them all until
        // SettingStageUI reads the real scores.
        ProposalPerPectClearSetting("00000", stage);
    }
}

/// Not at load, where each sprite would then read its own picture over the room's.
void StageManager::ShowRoomPictures() {
    for (int stage = 0; stage < StageCount; ++stage) {
        const std::string picture = "rooms/" + std::to_string(stage);
        // The file check needs the full path with its extension, while the sprite takes the
        // shorter name. A stage without a file keeps the picture it has.
        if (GetScene().GetResources().GetAssets().Exists("pictures/" + picture + ".png")) {
            Stage[stage]->Child("Picture").Get<Sprite>().SetPicture(picture);
        }
    }
}

void StageManager::BindPromotions() {
    for (const auto& [cell, promotion] : PromotionCells) Owner().Child(cell).SetActive(!LinkOf(promotion).empty());
}

// Runs from both Awake and Start, so it must stand being repeated. NowTheme is read first because
// the pages and the arrows are placed by it.
void StageManager::StartMenu() {
    NowTheme = Record().NowChapter;
    FirstOut = Record().FirstOut;
    NewAlarm->SetActive(!FirstOut);
    ShowRoomPictures();
    SettingAdsLockStageUI();
    // An unlimited distance puts every page in its place at once, without a slide.
    SlidePages(std::numeric_limits<float>::max());
    ShowArrows();
}

void StageManager::Update() {
    SlidePages(PageSpeed * FrameTime);
    // OnEnable clears the flag and SettingStageUI sets it, so the scores are worked out once each
    // time the menu is enabled, not in every step.
    if (!CheckUI) SettingStageUI();
    FadeThemeNames();
    if (!FirstOut) PulseRightArrow();
    StepSnow();
}

void StageManager::ThemeChange(Object& arrow) {
    const bool back = arrow.Name() == "Left";
    // Done before the range check, so the first press counts even if there is no further page.
    if (!back && !FirstOut) Record().FirstOut = FirstOut = true;
    const int theme = NowTheme + (back ? -1 : 1);
    if (theme < 0 || theme >= MaxChapter) return;
    ShowTheme(theme);
    // The mark goes out only on reaching the theme that was opened last, not on any other page.
    if (NowNewTheme == theme) NewAlarm->SetActive(false);
}

void StageManager::EventThemeOn() {
    if (NowTheme == MaxChapter - 1) return;
    // The pages in between would otherwise all fly past.
    for (int theme = 0; theme <= ChristmasTheme; ++theme) {
        // These pages then already stand where SlidePages wants them, so only the page being left
        // and the Christmas page still move.
        if (theme != NowTheme) SetX(*Theme[theme], -PageSpacing);
    }
    ShowTheme(ChristmasTheme);
}

void StageManager::ShowTheme(int theme) {
    // Only the number changes here; Update slides the pages and fades the names over the following
    // steps.
    Record().NowChapter = NowTheme = theme;
    ShowArrows();
    ButtonSound->SoundOn();
}

void StageManager::ShowArrows() {
    LeftButton->SetActive(NowTheme > 0);
    RightButton->SetActive(NowTheme < MaxChapter - 1);
}

void StageManager::SlidePages(float distance) {
    for (int theme = 0; theme < ThemeCount; ++theme) {
        const float x = Theme[theme]->LocalPosition().x;
        // With NowTheme at 3, page 2 belongs at -1000, page 3 at 0 and page 7 at 1000. Pages
        // further off share the same waiting place, so a slide is 1000 units at most and takes a
        // third of a second.
        const float target = static_cast<float>(std::clamp(theme - NowTheme, -1, 1)) * PageSpacing;
        if (x != target) SetX(*Theme[theme], MoveTowards(x, target, distance));
    }
}

void StageManager::FadeThemeNames() {
    for (int theme = 0; theme < ThemeCount; ++theme) {
        float& alpha = ThameAlpha[theme];
        // At 2 a second, a name takes half a second to fade in or out.
        alpha = MoveTowards(alpha, theme == NowTheme ? 1.0f : 0.0f, NameFadePerSecond * FrameTime);
        ThemeName[theme]->Tint = {1, 1, 1, alpha};
    }
}

void StageManager::PulseRightArrow() {
    NewAlarm->SetActive(true);
    const float scale = RightButtonScail.Step();
    // The arrow is the left one's mirror image.
    RightButton->SetLocalScale({-scale, scale, 1});
}

void StageManager::GoTarnvale() {
    Open(Tarnvale);
}

void StageManager::GoBrisklow() {
    Open(Brisklow);
}

void StageManager::GoKVTL() {
    Open(KVTL);
}

}  // namespace Pellmire
