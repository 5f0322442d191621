// What must hold after every step, whatever the player and the services do, and a tally of where the play has been.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/Player.h"

namespace Pellmire {

/// Steps, by names such as "stage 07: InPuzzle" and "panel: OptionPanel".
using Coverage = std::map<std::string, std::int64_t>;

class Watch {
public:
    /// `shakyCloud` says that the cloud copy may be older than the device's save, which it then replaces all the same.
    Watch(Player& player, bool shakyCloud) : player_(player), shakyCloud_(shakyCloud) {}

    /// For a game that has just been launched, and ought to have this progress.
    void Launched(const SaveData& expected);
    /// Throws a std::logic_error that says what does not hold.
    void Check();
    void AddTo(Coverage& coverage) const;

    /// The stage or time room that is being played, or -1.
    int Stage() const;
    int TimeRoom() const;

private:
    struct Dialog {
        Object* Panel;
        /// The states in which it may be up; any if there are none.
        std::vector<CurrentState> States;
    };

    void CheckProgress();
    bool CameFromTheCloud(int stage) const;
    void CheckScreen();
    void CheckItemModels() const;
    void CheckThatItMovesOn();

    Player& player_;
    bool shakyCloud_;

    std::vector<Dialog> dialogs_;
    Object* timeScreen_ = nullptr;
    Object* timeRooms_ = nullptr;
    Object* localScreens_ = nullptr;
    Object* shop_ = nullptr;
    Object* itemCamera_ = nullptr;

    // As of the step before.
    std::array<std::string, StageCount> scores_;
    int stage_ = -1;
    CurrentState state_ = CurrentState::Menu;
    int stepsInState_ = 0;
    /// Counts from the find that completes a stage until its result is up.
    std::optional<int> stepsSinceLastFind_;

    /// By place and state. The places are the stages, then the time rooms, then the menu.
    std::map<std::pair<int, CurrentState>, std::int64_t> steps_;
    Coverage panelSteps_;
};

}  // namespace Pellmire
