/*
 * Checks after each step that scores, panels, rooms, camera and state agree, and throws at the
 * first contradiction. Launched looks up the scene's objects and takes the expected scores as a
 * baseline; Check then compares each step with what the one before it left in scores_, stage_ and
 * state_. The steps counted per place, state and panel are handed over at the end by AddTo.
 */
#include "random/Watch.h"

#include <algorithm>
#include <cmath>

#include "core/HiddenObject.h"
#include "core/StageManager.h"
#include "engine/scene/Camera.h"
#include "services/CGameServiceManager.h"
#include "support/TestSaves.h"

namespace Pellmire {
namespace {

using enum CurrentState;

// Places share one number range: the stages, then the time rooms, then the menu. Place StageCount
// + 3 is time room 3.
constexpr int MenuPlace = StageCount + TimeRoomCount;
/// No glide, shot or count-down takes so long.
constexpr int LongestPassageSteps = 10 * 60;

// Throws a logic error, not a runtime error, so that the random player's Attempt cannot take it
// for a failed plan.
[[noreturn]] void Broken(const std::string& what) {
    throw std::logic_error(what + " (state " + NameOf(GameManager::instance->_CurrentState) + ")");
}

std::string PlaceName(int place) {
    const auto twoDigits = [](int number) { return (number < 10 ? "0" : "") + std::to_string(number); };
    if (place == MenuPlace) return "menu";
    return place < StageCount ? "stage " + twoDigits(place) : "time room " + twoDigits(place - StageCount);
}

// True if a mark is set in the first score but not in the second: "01100" has a find beyond
// "01000", but not the other way round.
bool HasFindsBeyond(const std::string& score, const std::string& other) {
    return !std::ranges::equal(score, other, std::less_equal());
}

}  // namespace

void Watch::Launched(const SaveData& expected) {
    const auto ui = [this](const char* path) { return &player_.Ui(path); };
    const std::vector menu{Menu, ChangeToMenu};
    // A dialog may be shown only in the states listed with it.
    dialogs_ = {{ui("IntroPanel"), {Menu}},      {ui("OptionPanel"), menu},        {ui("LanguagePanel"), menu},
                {ui("QuestPanel"), menu},        {ui("ExitPanel"), menu},          {ui("PausePanel"), {Pause}},
                {ui("TimePausePanel"), {Pause}}, {ui("ClearPanel"), {Pause}},      {ui("PerpectPanel"), {Clear}},
                {ui("TimeClearPanel"), {Clear}}, {ui("GameoverPanel"), {GameOver}}};
    for (const char* path : {"ShopPanel", "TutorialPanel", "GamePanel/Hidden/HintPanel", "LocalScreens/Interstitial",
                             "LocalScreens/Rewarded", "LocalScreens/Achievements", "LocalScreens/Leaderboard"}) {
        // An empty list allows any state; such a panel is counted, but does not hold the game.
        dialogs_.push_back({ui(path), {}});
    }
    timeScreen_ = ui("GamePanel/Time");
    localScreens_ = ui("LocalScreens");
    shop_ = ui("ShopPanel");
    itemCamera_ = ui("ItemCamera");
    timeRooms_ = &player_.GetScene().Find("TimeObject");

    // The baseline is what should have survived, not what was loaded, so the check below finds
    // progress lost or gained in the launch.
    scores_ = expected.StageScore;
    stage_ = -1;
    stepsSinceLastFind_.reset();
    CheckProgress();
}

int Watch::Stage() const {
    return StageManager::instance->CurrentController() ? StageManager::instance->NowStage : -1;
}

int Watch::TimeRoom() const {
    const bool inMenu = player_.State() == Menu || player_.State() == ChangeToMenu;
    return timeScreen_->IsShown() && !inMenu ? Record().TimeNowStage : -1;
}

void Watch::Check() {
    // Has to run before CheckThatItMovesOn and the update of stage_, because it compares the
    // present with the state and stage of the step before.
    CheckProgress();
    CheckScreen();
    CheckItemModels();
    CheckThatItMovesOn();

    stage_ = Stage();
    const int place = stage_ >= 0 ? stage_ : TimeRoom() >= 0 ? StageCount + TimeRoom() : MenuPlace;
    ++steps_[{place, state_}];
}

void Watch::CheckProgress() {
    const SaveData& record = Record();
    if (record.HaveHint < 0 || record.HaveTime < 0) Broken("a counter is below zero");

    for (int stage = 0; stage < StageCount; ++stage) {
        const std::string& score = record.StageScore[stage];
        if (score == scores_[stage]) continue;
        // The new score becomes the baseline before it is judged, so an accepted change is not met
        // again at the next step.
        const std::string before = std::exchange(scores_[stage], score);
        const bool played = stage == Stage();
        // Here state_ is still that of the previous step, so this recognises the very step in
        // which a pause turns into a restart.
        const bool startedOver = played && (IsTutorialStage(stage) || (state_ == Pause && player_.State() == Restart));
        const auto isFound = [](const Object* item) { return item->Get<HiddenObject>().IsFound(); };
        if (played && !IsTutorialStage(stage) && state_ != Start && state_ != Menu &&
            std::ranges::all_of(StageManager::instance->TouchHiddenObject, isFound)) {
            // Starts the count within which the result has to appear.
            stepsSinceLastFind_ = 0;
        }
        const bool lost = HasFindsBeyond(before, score);
        // A gain is fine in the stage being played, or in the one just left. A loss is fine only
        // as a full reset: "01100" may become "00000" on starting over, but "00100" goes on to the
        // tests below.
        if (lost ? startedOver && score == "00000" : played || stage == stage_) continue;
        // Not even a cloud copy may take what has vanished from the room on the screen.
        if (!(played && stage == stage_) && CameFromTheCloud(stage)) continue;
        Broken("the score of stage " + std::to_string(stage) + " went from " + before + " to " + score);
    }
}

bool Watch::CameFromTheCloud(int stage) const {
    if (!shakyCloud_) return false;
    const std::string& copy = CGameServiceManager::Instance().loadedData();
    // The copy explains the change only if it holds exactly the score that the record has now.
    return !copy.empty() && ReadSaveText(copy).StageScore[stage] == Record().StageScore[stage];
}

void Watch::CheckScreen() {
    const CurrentState state = player_.State();
    int holdingTheGame = 0;
    for (Dialog& dialog : dialogs_) {
        if (!dialog.Panel->IsShown()) continue;
        ++panelSteps_[dialog.Panel->Name()];
        if (dialog.States.empty()) continue;
        if (std::ranges::count(dialog.States, state) == 0) Broken(dialog.Panel->Name() + " is up");
        ++holdingTheGame;
    }
    // With no panel the player would be stuck, and with two they would compete.
    if ((state == Pause || state == Clear) && holdingTheGame != 1) {
        Broken("there is not exactly one panel to go on from");
    }

    const auto rooms = std::ranges::count_if(StageManager::instance->InstanceObject,
                                             [](const Object* room) { return room && room->IsShown(); });
    const bool inMenu = state == Menu || state == ChangeToMenu;
    // In the menu no stage room may be shown. Elsewhere exactly one thing is: one stage room or
    // the time rooms' object.
    if (inMenu ? rooms > 0 : rooms + timeRooms_->IsShown() != 1) Broken("the wrong rooms are shown");

    const CameraPose rig = player_.Rig();
    // One test serves for all the summands, since an infinity or a NaN in any of them makes the
    // sum non-finite.
    if (!std::isfinite(glm::length(rig.Pivot) + rig.Rotation.w + rig.Z)) Broken("the camera is nowhere");
}

void Watch::CheckItemModels() const {
    const CurrentState state = player_.State();
    if (state == Menu) {
        for (const auto& model : itemCamera_->Children()) {
            if (model->IsShown() && model->Name() != "ChangeSprite") Broken(model->Name() + " is left over the menu");
        }
    } else if (state != GameOver) {
        const bool covered = state == Pause || state == Clear || shop_->IsShown();
        // The depth has to be negative exactly while something covers the room. A game over is
        // left out, and the menu has its own rule above.
        if (covered != (itemCamera_->Get<Camera>().Depth < 0)) Broken("the item models are on the wrong side");
    }
}

void Watch::CheckThatItMovesOn() {
    if (std::exchange(state_, player_.State()) != state_) stepsInState_ = 0;
    const bool passage = state_ == Start || state_ == ChangeToMenu || state_ == CameraMove || state_ == Restart;
    // The game stands still under an advertisement.
    const bool held = std::ranges::any_of(dialogs_, [this](const Dialog& dialog) {
        return dialog.Panel->IsShown() && dialog.Panel->Parent() == localScreens_;
    });
    // Returns before either count goes up, so time under such a screen is not held against the
    // game.
    if (held) return;
    if (passage && ++stepsInState_ > LongestPassageSteps) Broken("the state does not end");
    // The result has come, so the wait for it ends.
    if (state_ == Clear) stepsSinceLastFind_.reset();
    if (stepsSinceLastFind_ && ++*stepsSinceLastFind_ > LongestPassageSteps) Broken("the last find has no result");
}

void Watch::AddTo(Coverage& coverage) const {
    // Adds to what is there, so several sessions can share one coverage.
    for (const auto& [where, steps] : steps_) coverage[PlaceName(where.first) + ": " + NameOf(where.second)] += steps;
    for (const auto& [name, steps] : panelSteps_) coverage["panel: " + name] += steps;
}

}  // namespace Pellmire
