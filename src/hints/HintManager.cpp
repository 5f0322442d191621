/*
 * Shows the hint pages of one slot at a time and sells them for the hints in the progress record.
 * A press on a slot goes through HintPanelClick to HintPanelOpen, which sets every part of the
 * panel from the slot's page and whether it is bought. Buying and paging change that state and
 * then take the same path, so the panel is redrawn in one place. Load must have found the parts,
 * and ChangeLanguage must have set the language, before a page is written.
 */
#include "hints/HintManager.h"

#include <algorithm>

#include "core/SoundClip.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "interface/Languages.h"
#include "interface/PanelManager.h"
#include "services/MultiplayManager.h"

namespace Pellmire {
namespace {

constexpr float OtherDotAlpha = 0.5f;

bool StageHasHints() {
    return HasHints(Record().NowStage);
}

/// The current stage's flags for a slot: one a page.
std::vector<bool>& BoughtPages(int slot) {
    // Both lookups throw when out of range, so the public operations ask StageHasHints first. The
    // result is a reference because UseHint marks the page through it.
    return Record().GetHint.at(Record().NowStage).at(slot);
}

}  // namespace

std::string HintPageText(Resources& resources, const Language& language, int stage, int slot, int page) {
    return resources.Read("texts/hints/" + std::to_string(stage)).At(slot).At(page)[language.Code].Text();
}

void HintManager::Load(const Field& settings) {
    settings.Allow({});
    const Object& root = GetScene().Find("UI Root");
    _PanelManager = &root.Get<PanelManager>();
    ButtonSound = &root.Child("Sounds/Button").Get<SoundClip>();

    HintPanel = &Owner().Child("HintPanel");
    HintButton = &HintPanel->Child("HintButton");
    HintLabel = &HintButton->Child("Label").Get<Label>();
    HintCount = &HintButton->Child("Alarm/HintCount").Get<Label>();
    Befour = &HintPanel->Child("Befour");
    After = &HintPanel->Child("After");
    NoHint = &HintPanel->Child("NoHint").Get<Label>();
    page_ = &HintPanel->Child("Hint").Get<Label>();
    // The dots are found by number, so the panel's children must keep their order.
    for (int dot = 0; dot < MaxPages; ++dot) CountSprite[dot] = &HintPanel->Child(dot).Get<Sprite>();
    for (int slot = 0; slot < ItemCount; ++slot) NowHintArrow[slot] = &HintPanel->Child("NowHint").Child(slot);
}

void HintManager::Start() {
    ChangeLanguage();
}

void HintManager::OnEnable() {
    // Each slot begins at its first page again; bought pages are kept in the record, not here.
    NowHintPage.fill(0);
    // Makes the next Update close the panel, once for each time it is enabled.
    HintPanelClose = false;
    StartRoutine(HintLanguage());
}

void HintManager::Update() {
    if (!HintPanelClose) {
        HintOut();
        HintPanelClose = true;
    }
    // The shown count starts at -1, so the first frame writes the label even for 0 hints. After
    // that it is written only on a change.
    if (shownCount_ != Record().HaveHint) {
        shownCount_ = Record().HaveHint;
        HintCount->SetText(std::to_string(shownCount_));
    }
}

Routine HintManager::HintLanguage() {
    co_await Seconds(0.1f);
    ChangeLanguage();
}

void HintManager::ChangeLanguage() {
    language_ = &CurrentLanguage();
    for (Label* label : {HintLabel, NoHint, page_}) label->SetFont(language_->Font);
    HintLabel->SetText(Translate(GetScene().GetResources(), *language_, "HintText"));
    NoHint->SetText(Translate(GetScene().GetResources(), *language_, "NoHintText"));
    // The page is active only when it is bought, so a change of language never reads out an
    // unbought one. Before the first close after enabling, its state is not yet reliable.
    if (HintPanelClose && page_->Owner().IsActive()) SetLanguage();
}

/// Writes the page shown. A stage's hints are read only here, once one of its pages is bought.
void HintManager::SetLanguage() {
    page_->SetText(
        HintPageText(GetScene().GetResources(), *language_, Record().NowStage, NowHint, NowHintPage[NowHint]));
}

void HintManager::HintPanelClick(const std::string& temp) {
    if (!Record().CanHintOn) return;
    ButtonSound->SoundOn();
    // "3" gives 3. An empty or longer text such as "12" gives -1, and a letter falls outside the
    // slots, so neither opens anything.
    const int slot = temp.size() == 1 ? temp[0] - '0' : -1;
    if (slot >= 0 && slot < ItemCount && StageHasHints()) HintPanelOpen(slot);
}

void HintManager::HintPanelOpen(int nowhint) {
    // Clears the arrow of the slot that was open before; otherwise two could be lit.
    HintOut();
    HintPanel->SetActive(true);
    NowHint = nowhint;
    NowHintArrow[NowHint]->SetActive(true);

    const int pageCount = static_cast<int>(BoughtPages(NowHint).size());
    const int page = NowHintPage[NowHint];
    const bool bought = BoughtPages(NowHint).at(page);
    // With three pages and only the first bought, page 0 shows just After, and page 1 shows just
    // Befour and the button to buy.
    Befour->SetActive(page > 0);
    // The answer comes last, so there is no paging past what has not been bought.
    After->SetActive(bought && page < pageCount - 1);
    HintButton->SetActive(!bought);
    NoHint->Owner().SetActive(!bought);
    page_->Owner().SetActive(bought);
    if (bought) SetLanguage();

    for (int dot = 0; dot < MaxPages; ++dot) {
        CountSprite[dot]->Owner().SetActive(dot < pageCount);
        CountSprite[dot]->Tint = {1, 1, 1, dot == page ? 1 : OtherDotAlpha};
    }
}

void HintManager::UseHint() {
    if (!StageHasHints()) return;
    // A cloud copy may have brought the page since the button was shown.
    if (!BoughtPages(NowHint).at(NowHintPage[NowHint])) {
        // Leaves before anything is changed or saved, so the page is still for sale when the
        // player comes back.
        if (Record().HaveHint <= 0) {
            _PanelManager->ShopOn();
            _PanelManager->ShopPanelChange("Button1");
            return;
        }
        // Both before the save, so that no stored record has paid for a page that it lacks.
        --Record().HaveHint;
        BoughtPages(NowHint).at(NowHintPage[NowHint]) = true;
        MultiplayManager::Instance->SaveProgress();
        _PanelManager->SettingHintLable();
    }
    // Redraws the panel with the page now open. It passes through the same gate as a press, so it
    // also clicks, and does nothing while CanHintOn is false.
    HintPanelClick(std::to_string(NowHint));
}

void HintManager::ChangePage(Object& temp) {
    if (!StageHasHints()) return;
    const int lastPage = static_cast<int>(BoughtPages(NowHint).size()) - 1;
    // Any name but "Befour" steps forward. From page 2 of three, a step forward stays at 2. The
    // slot needs at least one page, or the upper bound would lie below the lower.
    NowHintPage[NowHint] = std::clamp(NowHintPage[NowHint] + (temp.Name() == "Befour" ? -1 : 1), 0, lastPage);
    HintPanelClick(std::to_string(NowHint));
}

// NowHint and NowHintPage are left alone, so a slot opens again at the page where it was left.
void HintManager::HintOut() {
    HintPanel->SetActive(false);
    for (Object* marker : NowHintArrow) marker->SetActive(false);
    page_->Owner().SetActive(false);
}

void HintManager::HintOutSound() {
    ButtonSound->SoundOn();
}

}  // namespace Pellmire
