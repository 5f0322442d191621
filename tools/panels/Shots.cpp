/*
 * Builds the named list of ways to the game's screens, each a function that drives a Player. Then
 * and Both wrap shorter ways into longer ones, so a longer way replays everything the shorter one
 * does, from the launch on. Building the list plays nothing; the work happens when a Shot's Reach
 * is called. Every way but the intro's starts with Menu, so each needs a freshly launched game.
 */
#include "panels/Shots.h"

#include "interface/PanelManager.h"
#include "platform/local/LocalServices.h"
#include "support/Player.h"

// Buttons are pressed where that is quick. What would take a whole room's play is asked of the PanelManager.

namespace Pellmire {
namespace {

using Way = std::function<void(Player&)>;

constexpr int ShownStage = 3;

PanelManager& PanelsOf(Player& player) {
    return player.GetScene().Find("UI Root").Get<PanelManager>();
}

void Menu(Player& player) {
    player.WaitUntil([&] { return !player.Ui("IntroPanel").IsShown(); }, "the intro to end");
    player.Wait(0.5f);
}

/// Goes one way, and then presses buttons.
Way Then(Way first, std::vector<std::string> buttons) {
    // Both arguments are moved into the closure because the way is kept and called after this
    // function has returned. The pause comes after every press, the last one too, so what a button
    // opens has time to appear before the next press looks for something in it.
    return [first = std::move(first), buttons = std::move(buttons)](Player& player) {
        first(player);
        for (const std::string& button : buttons) {
            player.Press(button);
            player.Wait(0.5f);
        }
    };
}

/// Goes one way, and then another.
Way Both(Way first, Way second) {
    // The closing half second also runs after a Waiting, so nested ways add up to more than the
    // seconds they name.
    return [first = std::move(first), second = std::move(second)](Player& player) {
        first(player);
        second(player);
        player.Wait(0.5f);
    };
}

Way Theme(int theme) {
    return Both(Menu, [theme](Player& player) { player.GoToTheme(theme); });
}

Way Stage(int stage) {
    return Both(Menu, [stage](Player& player) { player.EnterStage(stage); });
}

Way Waiting(float seconds) {
    return [seconds](Player& player) { player.Wait(seconds); };
}

void Watch(Player& player) {
    player.WatchAdvertisement();
}

// Starts the routine directly rather than solving the room; the pause in Both then lets it run for
// half a second before the way ends.
void WinStage(Player& player) {
    PanelsOf(player).StartRoutine(PanelsOf(player).GameNextOn(0));
}

void WinTimeRoom(Player& player) {
    PanelsOf(player).StartRoutine(PanelsOf(player).TimeClear(0, 87.65f));
}

// Index 3 is skipped, so that achievement stays unreported beside the finished ones. All four
// scores go to leaderboard 0, the one that ShowLeaderboard opens.
void EarnSome(Player& player) {
    LocalGameServices& games = player.Local().Games;
    for (const int achievement : {0, 1, 2, 4}) {
        games.ReportAchievement(player.Settings.AchievementIds.at(achievement), 100);
    }
    for (const int time : {6204, 7150, 8765, 10210}) games.ReportScore(player.Settings.LeaderboardIds.at(0), time);
}

void ShowLeaderboard(Player& player) {
    player.Local().Games.ShowLeaderboard(player.Settings.LeaderboardIds.at(0));
}

void ShowInterstitial(Player& player) {
    player.Local().Cards.Open(AdCards::Card::Interstitial, [](bool /*rewardEarned*/) {});
}

}  // namespace

std::vector<Shot> AllShots() {
    const Way game = Stage(ShownStage);
    const Way shop = Then(Menu, {"MenuPanel/Shop"});
    const Way quest = Then(Menu, {"MenuPanel/Quest"});
    // Ends with the advertisement's button pressed. Three shots share it: one goes on to watch,
    // one stops there, and one waits RewardSeconds.
    const Way rewarded = Then(shop, {"ShopPanel/1/Ads/0"});
    const Way timeMenu = Both(Then(Menu, {"MenuPanel/Mode/1"}), Waiting(1));
    const Way countDown = Both(Then(timeMenu, {"TimeModeMenu/Start"}), Waiting(2));
    // After Start is pressed the waits add up to 0.5 + 2 + 0.5 + 10 + 0.5 = 13.5 seconds.
    const Way timeGame = Both(countDown, Waiting(10));
    return {
        {"intro", Waiting(1.5f)},
        {"menu", Theme(0)},
        {"pirate", Theme(1)},
        {"arcade", Theme(7)},
        {"christmas", Both(Theme(8), Waiting(6))},
        {"last-theme", Theme(9)},
        {"options", Then(Menu, {"MenuPanel/Option"})},
        {"language", Then(Menu, {"MenuPanel/Language"})},
        {"shop", shop},
        {"shop-reward", Both(rewarded, Watch)},
        {"quest", quest},
        {"quest-reward", Both(Then(quest, {"QuestPanel/Check"}), Watch)},
        {"exit", Both(Menu, &Player::Back)},
        {"lesson", Both(Stage(0), Waiting(3))},
        {"game", game},
        {"banner", Both(game, Waiting(10))},
        {"hint", Then(game, {"GamePanel/Hidden/Item/3"})},
        {"hint-page", Then(game, {"GamePanel/Hidden/Item/3", "GamePanel/Hidden/HintPanel/HintButton"})},
        {"pause", Then(game, {"GamePanel/Pause"})},
        {"unfinished", Both(game, [](Player& player) { PanelsOf(player).GameSkipOn(); })},
        {"perfect", Both(game, WinStage)},
        {"time-menu", timeMenu},
        {"count-down", countDown},
        {"time-game", timeGame},
        {"time-pause", Then(timeGame, {"GamePanel/Pause"})},
        {"time-over", Both(timeGame, [](Player& player) { player.WaitFor(CurrentState::GameOver, 200); })},
        {"time-clear", Both(timeGame, WinTimeRoom)},
        {"achievements", Then(Both(Menu, EarnSome), {"MenuPanel/Option", "OptionPanel/Achievements"})},
        {"leaderboard", Both(Both(Menu, EarnSome), ShowLeaderboard)},
        {"leaderboard-empty", Both(Menu, ShowLeaderboard)},
        {"interstitial", Both(Menu, ShowInterstitial)},
        {"rewarded", rewarded},
        {"rewarded-earned", Both(rewarded, Waiting(AdCards::RewardSeconds))},
    };
}

}  // namespace Pellmire
