/*
 * Drives a lesson as a routine that waits on flags. Restore clears those flags and starts the
 * routine; EveryStep then fades the text box and the current page's label, and refreshes which
 * objects are found. A press of Next sets a flag that NextPressed consumes, or ends the lesson on
 * the last page.
 */
#include "puzzles/tutorial/LessonController.h"

#include <algorithm>

#include "core/SoundClip.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "interface/PanelParts.h"

namespace Pellmire {
namespace {

constexpr float LabelFadePerSecond = 2;
constexpr float BoxFadePerSecond = 1;
constexpr Vector3 Ink{0.2f, 0.2f, 0.2f};

void Fade(float& alpha, bool in, float perSecond) {
    if (in) {
        FadeIn(alpha, perSecond);
    } else {
        FadeOut(alpha, perSecond);
    }
}

}  // namespace

LessonController::LessonController(Object& room, int stage, Pages pages)
    : StageController(room, stage),
      TutorialPanel(room.GetScene().Find("UI Root/TutorialPanel")),
      Introduce(TutorialPanel.Child("Introduce")),
      TutorialButton(TutorialPanel.Child("Next")),
      Tutorial_Hand(TutorialPanel.Child("Tutorial_Hand")),
      ClearSound(room.GetScene().Find("GameObject/Clear").Get<SoundClip>()),
      pages_(pages),
      IntroduceUISprite(Introduce.Get<Sprite>()) {
    for (int i = 0; i < LabelCount; ++i) _UILabel[i] = &Introduce.Child(i).Get<Label>();
}

void LessonController::Restore() {
    GetObject = {};
    // Page 0 lights no label, so one still showing from the last run fades out in FadeText.
    TutorialType = 0;
    IntroduceAlpha = IntroduceUISprite.Tint.a = 0;
    NextTutorial = IntroduceActiveOn = AllFind = false;
    TutorialButtonScail.Reset();
    TutorialButton.SetActive(false);
    Tutorial_Hand.SetActive(false);
    TutorialPanel.SetActive(true);
    RestoreRoom();
    // Started last, so that a press or a find left over from an earlier run cannot end the
    // lesson's first waits.
    StartRoutine(TutorialSetting());
}

void LessonController::EveryStep() {
    if (TutorialButton.IsActive()) {
        const float scale = TutorialButtonScail.Step();
        TutorialButton.SetLocalScale({scale, scale, 1});
    }
    FadeText();
    for (int slot = 0; slot < ItemCount; ++slot) GetObject[slot] = IsFound(slot);
    AllFind = std::ranges::all_of(GetObject, std::identity());
}

void LessonController::FadeText() {
    // Pages count from 1 and labels from 0: with FirstLabel 4, page 2 lights label 4 + 2 - 1 = 5.
    const int lit = pages_.FirstLabel + TutorialType - 1;
    for (int i = 0; i < LabelCount; ++i) {
        // Before the first page that is the last label of the lesson before, which would show as the box fades in.
        Fade(_UILabelAlpha[i], i == lit && TutorialType > 0, LabelFadePerSecond);
        _UILabel[i]->Tint = Color(Ink, _UILabelAlpha[i]);
    }
    Fade(IntroduceAlpha, IntroduceActiveOn, BoxFadePerSecond);
    IntroduceUISprite.Tint.a = IntroduceAlpha;
}

void LessonController::TutorialNext() {
    TutorialButton.SetActive(false);
    // On the last page NextTutorial stays false, so a routine waiting in NextPressed does not go
    // on; EndLesson takes over.
    if (TutorialType == pages_.Count) {
        IntroduceUISprite.Tint.a = 0;
        EndLesson();
    } else {
        NextTutorial = true;
    }
}

void LessonController::ShowPage(int page) {
    TutorialType = page;
    IntroduceActiveOn = true;
}

Wait LessonController::NextPressed() {
    TutorialButton.SetActive(true);
    // Reading the flag also clears it, so one press ends one wait and cannot skip the page after.
    return Until([this] { return std::exchange(NextTutorial, false); });
}

Wait LessonController::PageReached(int page) const {
    return Until([this, page] { return TutorialType == page; });
}

Wait LessonController::AllFound() const {
    return Until([this] { return AllFind; });
}

}  // namespace Pellmire
