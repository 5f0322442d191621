// What the three tutorial stages share: a lesson that shows one instruction at a time in the tutorial panel's text box,
// and moves on when the player has pressed Next or done what it asks. A stage's class writes it in TutorialSetting.
#pragma once

#include "core/Pulse.h"
#include "core/StageController.h"

namespace Pellmire {

class SoundClip;
class Widget;

class LessonController : public StageController {
public:
    /// Which of the panel's labels belong to a lesson. Its pages count from 1.
    struct Pages {
        int FirstLabel;
        int Count;
    };

    LessonController(Object& room, int stage, Pages pages);

    void TutorialNext() final;
    void InitializationStageOn() { InitializationStage = true; }

protected:
    /// The lesson. It starts over with every restore.
    virtual Routine TutorialSetting() = 0;
    /// Puts the room's own mechanisms back to their start, just before the lesson begins.
    virtual void RestoreRoom() = 0;
    /// Next was pressed on the last page.
    virtual void EndLesson() = 0;
    void EveryStep() override;

    /// Turns to a page, and brings the text box up if it is away.
    void ShowPage(int page);
    void HideText() { IntroduceActiveOn = false; }
    /// Shows the Next button, and waits for it to be pressed.
    Wait NextPressed();
    /// Waits for a page that something other than the lesson turns to.
    Wait PageReached(int page) const;
    Wait AllFound() const;

    Object& TutorialPanel;
    Object& Introduce;
    Object& TutorialButton;
    Object& Tutorial_Hand;
    SoundClip& ClearSound;
    /// The page whose label is lit; 0 before the first.
    int TutorialType = 0;

private:
    static constexpr int LabelCount = 25;

    void Restore() final;
    void FadeText();

    Pages pages_;
    Widget& IntroduceUISprite;
    std::array<Widget*, LabelCount> _UILabel{};
    std::array<float, LabelCount> _UILabelAlpha{};
    float IntroduceAlpha = 0;
    bool IntroduceActiveOn = false;
    Pulse TutorialButtonScail{1.2f, 0.5f};
    bool NextTutorial = false;
    /// The objects that are really found. A tap that the core ignores, in a view or during a shot, finds nothing.
    std::array<bool, ItemCount> GetObject{};
    bool AllFind = false;
};

}  // namespace Pellmire
