/*
 * Plays one seeded session: the seed picks the room and feeds the dice, and the dice decide the
 * save, the device and every deed. Bouts of weighted random deeds alternate with a recovery to the
 * menu, and the session ends by finishing the room. Hooks around each player step count it, let
 * the Watch check it and can break off a plan by throwing. The members patience_ and inStep_ carry
 * that control between the hooks and Attempt, which tells a plan's failure from the game's.
 */
#include "random/RandomPlay.h"

#include <algorithm>
#include <cstdio>

#include "core/ItemModels.h"
#include "core/StageCatalogue.h"
#include "random/Fingers.h"
#include "random/Recovery.h"
#include "random/Weather.h"
#include "support/TestSaves.h"
#include "timeattack/TimeFindMode.h"
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

constexpr int LongestBoutSteps = 5000;
// The first ratio stands twice, so it is drawn two times in five.
constexpr std::array Ratios{19.5f / 9, 19.5f / 9, 16.0f / 9, 21.0f / 9, 4.0f / 3};

// The order is what RoomOfSeed indexes, so a change here gives seeds other rooms.
std::vector<PlayedRoom> PlayableRooms() {
    std::vector<PlayedRoom> rooms;
    for (int stage = 0; stage < StageCount; ++stage) rooms.push_back({false, stage});
    for (int room = 0; room < TimeRoomCount; ++room) rooms.push_back({true, room});
    return rooms;
}

/// Any finds, few hints, and perhaps stages that an advertisement has yet to open.
SaveData AnyRecord(Dice& dice) {
    SaveData record = OpenRecord();
    if (dice.OneIn(2)) record.StageOpen = SaveData().StageOpen;
    record.HaveHint = dice.Range(0, 3);
    record.HaveTime = dice.Range(0, 3);
    for (std::string& score : record.StageScore) {
        // About half of the scores stay as OpenRecord gave them; in the others each mark is drawn
        // on its own.
        if (dice.OneIn(2)) continue;
        for (char& mark : score) mark = dice.OneIn(2) ? '1' : '0';
    }
    return record;
}

class RandomPlayer {
public:
    RandomPlayer(int seed, PlayedRoom room, Coverage& coverage, bool narrate)
        : dice_(seed), room_(room), coverage_(coverage), narrate_(narrate), player_(Options(seed)) {
        watch_.Launched(Record());
        player_.BeforeStep = [this] {
            // Throws before the step begins, while inStep_ is still false. A patience of 3 lets
            // three steps pass and throws at the fourth; a patience of 0 throws at the first.
            if (patience_ && --*patience_ < 0) throw Distracted();
            inStep_ = true;
        };
        player_.AfterStep = [this] {
            ++steps_;
            watch_.Check();
            // Reached only if the step and its checks have passed. An exception from either leaves
            // inStep_ true, which is how Attempt knows that the plan is not to blame.
            inStep_ = false;
        };
    }

    // Also runs while an exception unwinds, so the places and panels seen before a fault still
    // reach the coverage.
    ~RandomPlayer() { watch_.AddTo(coverage_); }

    void Play(int bouts) {
        for (int bout = 0; bout < bouts; ++bout) {
            // The first bout starts wherever the launch leads. Each later one tries to enter the
            // room first, seven times in eight.
            Counted("steps: random", [&] { PlayBout(/*inTheRoom=*/bout > 0 && !dice_.OneIn(8)); });
            Counted("steps: recovery", [this] { Recover(); });
        }
        Counted("steps: recovery", [this] { FinishRoom(); });
    }

private:
    /// Thrown between two steps, to break off whatever the player was doing on purpose.
    struct Distracted {};

    struct Deed {
        const char* Name;
        int Weight;
        std::function<void()> Do;
    };

    // Runs while player_ is being constructed, so it may use only members declared above player_.
    PlayerOptions Options(int seed) {
        const bool firstLaunch = !room_.Timed && IsTutorialStage(room_.Number) && dice_.OneIn(2);
        return {.Save = firstLaunch ? std::nullopt : std::optional(AnyRecord(dice_)),
                .Ratio = dice_.Pick(Ratios),
                .Seed = static_cast<std::uint64_t>(seed),
                .Scripted = scripted_,
                .WaitForIntro = false,
                .Prepare = [this](Player& player) {
                    if (!scripted_) return;
                    const std::string own = player.Device.ReadPreference("gamestate").value_or("");
                    const std::array<std::string, 4> copies{"", "damaged", own, SaveText(AnyRecord(dice_))};
                    player.Scripted().Games.SavedGame = dice_.Pick(copies);
                    ChangeWeather(player.Scripted(), dice_);
                }};
    }

    void Counted(const char* name, const std::function<void()>& play) {
        const std::int64_t before = steps_;
        play();
        coverage_[name] += steps_ - before;
    }

    void Say(const char* deed) {
        ++coverage_[std::string("deed: ") + deed];
        if (!narrate_) return;
        std::printf("%7lld  stage %d, time room %d, %s, %s: %s\n", static_cast<long long>(steps_), watch_.Stage(),
                    watch_.TimeRoom(), player_.Score().c_str(), NameOf(player_.State()).c_str(), deed);
    }

    void PlayBout(bool inTheRoom) {
        // The end is tested only between deeds, so a long deed can carry the bout past it.
        const std::int64_t end = steps_ + dice_.Range(0, inTheRoom ? LongestBoutSteps : LongestBoutSteps / 3);
        if (scripted_) ChangeWeather(player_.Scripted(), dice_);
        // The patience may run out on the way, and the bout then goes on from wherever the player
        // has got to.
        if (inTheRoom) Attempt(dice_.Range(0, 900), [this] { EnterRoom(); });

        int total = 0;
        for (const Deed& deed : deeds_) total += deed.Weight;
        while (steps_ < end) {
            auto deed = deeds_.begin();
            // Draws a deed in proportion to its weight. With weights 300, 170 and 60 in front, a
            // lot of 350 passes the first, leaves 50, and stops at the second. The lot is below
            // the total, so the search cannot run off the end.
            for (int lot = dice_.Range(0, total); lot >= deed->Weight; ++deed) lot -= deed->Weight;
            Say(deed->Name);
            deed->Do();
            if (player_.Device.QuitRequested) Relaunch(/*killed=*/false);
            if (!dice_.OneIn(4)) Idle(dice_.OneIn(12) ? 120 : 12);
        }
    }

    void Idle(int mostSteps) {
        for (int steps = dice_.Range(1, mostSteps); steps > 0; --steps) player_.Step();
    }

    /// Follows a plan for at most so many steps. The plan may fail, since the room is not as it expects; the game may
    /// not.
    void Attempt(int steps, const std::function<void()>& plan) {
        // Attempts must not be nested: the inner one would clear the patience and the haste of the
        // outer one.
        patience_ = steps;
        player_.Hasty = true;
        try {
            plan();
        } catch (const Distracted&) {
            // Must come before the step below. The count is already negative, so BeforeStep would
            // otherwise throw Distracted again, this time out of the handler.
            patience_.reset();
            // Cancels the touch that the plan may have left down when it was cut short.
            player_.Step({.Touches = {{{.Phase = TouchPhase::Canceled}}}, .TouchCount = 1});
        } catch (const std::runtime_error&) {
            // An error raised between steps is the plan's own and ends only the plan; one raised
            // within a step goes on up. The Watch's faults are logic errors and pass by this
            // handler altogether.
            if (inStep_) throw;
        }
        patience_.reset();
        player_.Hasty = false;
    }

    void EnterRoom() {
        Say("enter the room");
        room_.Timed ? player_.EnterTimeRoom(room_.Number) : EnterFromEitherMenu(player_, room_.Number);
    }

    /// Random taps alone would hardly ever open a lock, or find ten things in order.
    void PlayOnPurpose() {
        // Comes before the state is read, since a game still paused would fail the test below.
        GoOn();
        const CurrentState state = player_.State();
        if (state != CurrentState::Play && state != CurrentState::InPuzzle) return;
        const int steps = dice_.Range(0, 2000);
        if (watch_.Stage() < 0) {
            Attempt(steps, [this] { FinishTimeRoom(player_); });
            return;
        }
        const Walkthrough& walkthrough = Walkthrough::Of(watch_.Stage());
        Attempt(steps, [&] {
            if (walkthrough.Meddle && dice_.OneIn(5)) return walkthrough.Meddle(player_);
            if (player_.Score() == "00000") walkthrough.Begin(player_);
            const bool inOrder = dice_.OneIn(2);
            for (const Walkthrough::Step& next : walkthrough.Steps) {
                // Out of order, each turn draws from all steps, so a step can come up twice and
                // others not at all.
                const Walkthrough::Step step = inOrder ? next : dice_.Pick(walkthrough.Steps);
                if (player_.Score().at(step.Slot) == '1') continue;
                Walkthrough::Take(player_, step);
                // Leaves the room half finished one time in three after each take, so the
                // conclusion is reached only by plans that get through the loop.
                if (dice_.OneIn(3)) return;
            }
            if (walkthrough.Conclusion) walkthrough.Conclusion(player_);
        });
        if (dice_.OneIn(6)) StartOver();
    }

    /// Else most of the play would be spent behind the pause panel.
    void GoOn() {
        for (const char* button : {"PausePanel/Resume", "TimePausePanel/Resume", "ClearPanel/Continue",
                                   "GamePanel/Hidden/HintPanel/Close", "TutorialPanel/Next"}) {
            player_.PressIfOffered(button);
        }
    }

    /// The one liberty that the player takes: it moves the clock on, and does not wait for minutes.
    void RunShortOfTime() {
        auto& run = player_.Ui("GamePanel/Time").Get<TimeFindMode>();
        // The minimum means that the time is only ever cut, never given back.
        if (run.CheckAnimation && !run._GameOver) run.PlayTime = std::min(run.PlayTime, dice_.Range(0.0f, 4.0f));
    }

    /// At once, so that the mechanisms are caught in mid-run.
    void StartOver() {
        if (watch_.Stage() < 0 && watch_.TimeRoom() < 0) return;
        player_.Back();
        Attempt(dice_.Range(0, 400), [this] {
            if (dice_.OneIn(2)) return player_.Restart();
            player_.Leave();
            EnterRoom();
        });
    }

    /// A quit must keep all progress, and a kill all that had been saved.
    void Relaunch(bool killed) {
        const bool hasSaved = player_.Device.Preferences.contains("gamestate");
        // Must be read before the relaunch. A quit is held to the live record, a kill to the
        // stored one, or to a fresh record if nothing was stored.
        SaveData expected = !killed ? Record() : hasSaved ? player_.Stored() : SaveData();
        player_.Device.Day = dice_.Range(1, 4);
        killed ? player_.KillAndRelaunch() : player_.Relaunch();
        // The Watch holds pointers into the scene, so it has to look its objects up again after
        // each relaunch.
        watch_.Launched(expected);
    }

    void Recover() {
        Say("return to the menu");
        if (scripted_) CalmWeather(player_.Scripted());
        // The watched stage may differ from room_, since random taps can lead into any room.
        if (watch_.Stage() >= 0 && dice_.OneIn(4)) FindWhatLiesOpen(player_, watch_.Stage());
        ReturnToMenu(player_);
    }

    void FinishRoom() {
        EnterRoom();
        if (room_.Timed) {
            FinishTimeRoom(player_);
            player_.WaitFor(CurrentState::Clear);
        } else {
            FinishStage(player_, room_.Number);
        }
        Recover();
    }

    Dice dice_;
    PlayedRoom room_;
    Coverage& coverage_;
    bool narrate_;
    // The order of these members matters: this roll needs dice_, and the construction of player_
    // calls Options, which reads scripted_.
    bool scripted_ = dice_.OneIn(2);
    Player player_;
    Fingers fingers_{player_, dice_};
    Watch watch_{player_, scripted_};

    std::int64_t steps_ = 0;
    /// The steps left for the plan that is being followed.
    std::optional<int> patience_;
    bool inStep_ = false;

    // The weights add up to 1012, so a quit and a kill each come up about once in a thousand
    // deeds.
    const std::vector<Deed> deeds_{
        {"tap a part", 300, [this] { fingers_.TapPart(); }},
        {"tap a button", 170, [this] { fingers_.TapButton(); }},
        {"tap anywhere", 60, [this] { fingers_.TapAnywhere(); }},
        {"drag", 70, [this] { fingers_.Drag(); }},
        {"pinch", 40, [this] { fingers_.Pinch(); }},
        {"fumble", 100, [this] { fingers_.Fumble(); }},
        {"back key", 30, [this] { player_.Back(); }},
        {"lose focus", 15, [this] { player_.LoseFocus(); }},
        {"go on", 120, [this] { GoOn(); }},
        {"play on purpose", 45, [this] { PlayOnPurpose(); }},
        {"change the weather", 40, [this] { scripted_ ? ChangeWeather(player_.Scripted(), dice_) : Idle(30); }},
        {"run short of time", 12, [this] { RunShortOfTime(); }},
        {"start over", 8, [this] { StartOver(); }},
        {"quit", 1, [this] { Relaunch(/*killed=*/false); }},
        {"be killed", 1, [this] { Relaunch(/*killed=*/true); }},
    };
};

}  // namespace

int PlayableRoomCount() {
    return static_cast<int>(PlayableRooms().size());
}

PlayedRoom RoomOfSeed(int seed) {
    const std::vector<PlayedRoom> rooms = PlayableRooms();
    // Seed 0 plays stage 0, seed StageCount the first time room, and after the last room the seeds
    // start over.
    return rooms.at(seed % rooms.size());
}

void PlayAtRandom(const Outing& outing, Coverage& coverage) {
    RandomPlayer(outing.Seed, RoomOfSeed(outing.Seed), coverage, outing.Narrate).Play(outing.Bouts);
}

}  // namespace Pellmire
