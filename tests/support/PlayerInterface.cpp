// The test player's way through the buttons and panels.
#include "core/HiddenFindMode.h"
#include "core/StageManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/local/LocalServices.h"
#include "support/Player.h"
#include "timeattack/TimeFindMode.h"

namespace Pellmire {
namespace {

/// A button that pulses may wander by so many pixels a step, and still count as at rest.
constexpr float RestingPixels = 2;

}  // namespace

void Player::Press(const std::string& path) {
    const Object& button = Ui(path);
    std::optional<Vector2> point;
    // Compares the point of this step with that of the step before, so it takes two sightings in a
    // row: a drift of 1.5 pixels passes, one of 2 does not. If a cover forces PointOn from the
    // centre to another spot, that counts as movement too.
    const auto isAtRest = [&] {
        const std::optional<Vector2> before = std::exchange(point, PointOn(button));
        return before && point && glm::distance(*before, *point) < RestingPixels;
    };
    WaitUntil(isAtRest, "the button " + path + " to be shown and uncovered");
    TapAt(*point);
}

bool Player::CanPress(const std::string& path) {
    return Ui(path).Get<Button>().Enabled && PointOn(Ui(path));
}

void Player::PressIfOffered(const std::string& path) {
    // No step passes between the two calls of PointOn, so the point that CanPress found is still
    // there to be read.
    if (CanPress(path)) TapAt(*PointOn(Ui(path)));
}

std::optional<Vector2> Player::PointOn(const Object& button) {
    if (!button.IsShown()) return {};
    const Canvas& canvas = GetScene().Find("UI Root").Get<Canvas>();
    const Rect screen{{0, 0}, {Screen::Width, GetScene().GetScreen().Height}};
    const Rect area = button.Get<Button>().ScreenRect();
    // The centre is tried first, then four points three tenths of the size away from it. On a
    // button of 100 by 40 pixels these lie 12 above and below and 30 to either side, so a partly
    // covered button can still be touched.
    for (const Vector2 share : {Vector2(0), {0, -0.3f}, {0, 0.3f}, {-0.3f, 0}, {0.3f, 0}}) {
        const Vector2 point = area.Centre() + area.Size() * share;
        // The hit has to be the button itself; any other object on top rules the point out.
        if (screen.Contains(point) && canvas.HitTest(point) == &button) return point;
    }
    return {};
}

void Player::WaitForMenu() {
    WaitUntil([] { return StageManager::instance->IsShown() && StageManager::instance->AcceptsStage(); },
              "the stage menu");
}

void Player::GoToTheme(int theme) {
    WaitForMenu();
    // The distance is taken once, before the first press. From theme 3 to theme 1 it is -2, which
    // gives two presses of Left. At 0 nothing is pressed, but the page must still be in place.
    for (int pages = theme - StageManager::instance->NowTheme; pages != 0; pages += pages > 0 ? -1 : 1) {
        Press(pages > 0 ? "HiddenModeMenu/Theme/Right" : "HiddenModeMenu/Theme/Left");
    }
    const Object& page = Ui("HiddenModeMenu/Stage").Child(theme);
    WaitUntil([&] { return page.LocalPosition().x == 0; }, "the page of theme " + std::to_string(theme));
}

void Player::EnterStage(int stage) {
    GoToTheme(ThemeOf(stage));
    const std::string button = "HiddenModeMenu/Stage/" + std::to_string(ThemeOf(stage)) + "/" + std::to_string(stage);
    // Press would touch a disabled button all the same, and the fault would show only later, as a
    // wait for the item bar that runs out.
    if (!Ui(button).Get<Button>().Enabled) Fail("the button of stage " + std::to_string(stage) + " is disabled");
    Press(button);
    if (!Record().StageOpen.at(stage)) WatchAdvertisement();
    const HiddenFindMode& mode = HiddenFindMode::Of(GetScene());
    WaitUntil([&] { return !mode.Now_HiddenObject.empty(); },
              "stage " + std::to_string(stage) + " to fill its item bar");
    WaitForRest();
}

void Player::EnterTimeRoom(int room) {
    if (!Ui("TimeModeMenu").IsShown()) Press("MenuPanel/Mode/1");
    for (int rooms = room - Record().TimeNowStage; rooms != 0; rooms += rooms > 0 ? -1 : 1) {
        Press(rooms > 0 ? "TimeModeMenu/Stage/Right" : "TimeModeMenu/Stage/Left");
    }
    // WaitUntil tests before it steps, so without this the start button would be judged just as
    // the last arrow's touch left it.
    Step();
    WaitUntil([this] { return CanPress("TimeModeMenu/Start"); }, "time room " + std::to_string(room) + " to arrive");
    Press("TimeModeMenu/Start");
    const auto& run = Ui("GamePanel/Time").Get<TimeFindMode>();
    WaitUntil([&] { return run.CheckAnimation && State() == CurrentState::Play; }, "the clock to run");
}

// Does nothing with scripted clients or when no card comes up, so callers need not know whether an
// advertisement is due.
void Player::WatchAdvertisement() {
    if (!local_) return;
    const AdCards& cards = local_->Cards;
    // A client answers a step or two after it is asked.
    Wait(0.1f);
    if (cards.Showing() == AdCards::Card::None) return;
    const bool rewarded = cards.Showing() == AdCards::Card::Rewarded;
    if (rewarded) WaitUntil([&] { return cards.RewardEarned(); }, "the reward");
    Press(rewarded ? "LocalScreens/Rewarded/Close" : "LocalScreens/Interstitial/Close");
    Wait(0.1f);
}

void Player::Pause() {
    if (State() == CurrentState::Pause) return;
    if (State() == CurrentState::InPuzzle) LeaveView();
    WaitForRest();
    Press("GamePanel/Pause");
    WaitFor(CurrentState::Pause, 1);
}

void Player::Restart() {
    Pause();
    Press(Ui("TimePausePanel").IsShown() ? "TimePausePanel/ReStart" : "PausePanel/ReStart");
    WatchAdvertisement();
    WaitForRest();
}

void Player::Leave() {
    const bool timeAttack = Ui("GamePanel/Time").IsShown();
    // With all five found and the pause button gone, Pause would wait in vain for that button, so
    // the clear screen is awaited instead. Time rooms and tutorial stages are left out of this.
    if (!timeAttack && !IsTutorialStage(Record().NowStage) && Score() == "11111" && State() != CurrentState::Pause &&
        !Ui("GamePanel/Pause").IsShown()) {
        WaitFor(CurrentState::Clear);
    }
    // A finished game already has its own panel up; otherwise Pause brings one, or returns at once
    // if the game is paused.
    if (State() != CurrentState::Clear && State() != CurrentState::GameOver) Pause();
    for (const std::string panel :
         {"PausePanel", "ClearPanel", "PerpectPanel", "TimePausePanel", "GameoverPanel", "TimeClearPanel"}) {
        if (Ui(panel).IsShown()) Press(panel + "/MainMenu");
    }
    WatchAdvertisement();
    // The stage menu's panel fades with the other menu's, shown or not.
    WaitUntil([] { return StageManager::instance->AcceptsStage(); }, "the menu");
}

void Player::LeaveView() {
    WaitForRest();
    // A solved puzzle leaves its view by itself.
    if (State() != CurrentState::InPuzzle) return;
    Press("GamePanel/PuzzleExit");
    WaitUntil([this] { return State() != CurrentState::InPuzzle; }, "the camera to leave the view");
    // The change of state alone is not enough: this also waits until CameraOutPuzzle is off and
    // the camera has stopped.
    WaitForRest();
}

}  // namespace Pellmire
