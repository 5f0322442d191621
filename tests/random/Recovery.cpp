/*
 * Drives the player on purpose, from any state back to the menu and from a room's start to its
 * end. It reads the game's state afresh before each action instead of assuming what earlier play
 * has left. Errors are not caught here, so a way that is blocked ends in an exception for the
 * caller.
 */
#include "random/Recovery.h"

#include "core/StageManager.h"
#include "timeattack/TimeFindMode.h"
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

// With the pause between looks this gives the game at least 30 seconds to get back to the menu.
constexpr int MostLooks = 100;
constexpr float SecondsBetweenLooks = 0.3f;

/// A lesson's Next comes last: it is needed only where the lesson keeps the player in a view.
constexpr const char* WaysOut[] = {"LocalScreens/Rewarded/Close",
                                   "LocalScreens/Interstitial/Close",
                                   "LocalScreens/Achievements/Close",
                                   "LocalScreens/Leaderboard/Close",
                                   "ShopPanel/Get0",
                                   "ShopPanel/Get1",
                                   "ShopPanel/Close",
                                   "QuestPanel/Get0",
                                   "QuestPanel/Get1",
                                   "QuestPanel/Get2",
                                   "QuestPanel/Close",
                                   "LanguagePanel/Close",
                                   "OptionPanel/Close",
                                   "ExitPanel/No",
                                   "PausePanel/MainMenu",
                                   "ClearPanel/MainMenu",
                                   "PerpectPanel/MainMenu",
                                   "TimePausePanel/MainMenu",
                                   "GameoverPanel/MainMenu",
                                   "TimeClearPanel/MainMenu",
                                   "GamePanel/Hidden/HintPanel/Close",
                                   "GamePanel/PuzzleExit",
                                   "GamePanel/Pause",
                                   "TutorialPanel/Next"};

}  // namespace

void ReturnToMenu(Player& player) {
    for (int look = 0; look < MostLooks; ++look) {
        player.Wait(SecondsBetweenLooks);
        // Both tests are needed: the stage manager has to be ready for a stage, and the menu's
        // button has to be within reach.
        if (StageManager::instance->AcceptsStage() && player.CanPress("MenuPanel/Option")) return;
        // Goes through the whole list at each look, so one look can close several panels in turn.
        // What a press opens further up the list waits for the next look.
        for (const char* button : WaysOut) player.PressIfOffered(button);
    }
    throw PlayerError("there is no way back to the menu from the state " + NameOf(player.State()));
}

void FindWhatLiesOpen(Player& player, int stage) {
    if (IsTutorialStage(stage)) return;
    player.Wait(2);
    for (const char* button : {"ShopPanel/Get0", "ShopPanel/Get1", "ShopPanel/Close", "PausePanel/Resume",
                               "ClearPanel/Continue", "GamePanel/Hidden/HintPanel/Close", "GamePanel/PuzzleExit"}) {
        player.WatchAdvertisement();
        player.PressIfOffered(button);
    }
    for (const Walkthrough::Step& step : Walkthrough::Of(stage).Steps) {
        // One that a mechanism shows only once it has run (and that the walkthrough seeks after it) lies hidden, and
        // one that a door or a lid has shut in again waits for the walkthrough to open it.
        if (!step.Uncover && player.Score().at(step.Slot) == '0' && player.CanReach(player.Item(step.Slot))) {
            // The score is read again for each step, so a find made here is not tried twice.
            player.Find(step.Slot);
        }
    }
}

void EnterFromEitherMenu(Player& player, int stage) {
    // Pressed only if that menu is not up yet, since EnterStage is called the same way from both.
    if (!player.Ui("HiddenModeMenu").IsShown()) player.Press("MenuPanel/Mode/0");
    player.EnterStage(stage);
}

void FinishStage(Player& player, int stage) {
    // With a full score the loop below would skip every step, and there would be no find left to
    // bring on the result.
    if (player.Score() == "11111") player.Restart();
    const Walkthrough& walkthrough = Walkthrough::Of(stage);
    walkthrough.Begin(player);
    for (const Walkthrough::Step& step : walkthrough.Steps) {
        // Steps already found are passed over: with "01000" the step for slot 1 is skipped and the
        // other four are taken.
        if (player.Score().at(step.Slot) == '0') Walkthrough::Take(player, step);
    }
    if (walkthrough.Conclusion) walkthrough.Conclusion(player);
    // The first two lessons lead on to the next instead.
    if (stage >= 2) player.WaitFor(CurrentState::Clear);
}

void FinishTimeRoom(Player& player) {
    const auto& run = player.Ui("GamePanel/Time").Get<TimeFindMode>();
    // The order matters: the target is looked up only once CheckAnimation is set. Both are read
    // anew at each call, so the test follows NowScore from one target to the next.
    const auto hasTarget = [&] { return run.CheckAnimation && run.NowTimeItem.at(run.NowScore)->IsActive(); };
    while (!run._GameClear) {
        player.WaitUntil(hasTarget, "the next target");
        // A tap that does not count leaves NowScore as it was, and the next round aims at the same
        // target again.
        player.Tap(*run.NowTimeItem[run.NowScore]);
    }
}

}  // namespace Pellmire
