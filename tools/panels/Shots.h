// The interface's screens, each with the way to it from a game that has just been launched.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Pellmire {

class Player;

struct Shot {
    std::string Name;
    std::function<void(Player&)> Reach;
};

std::vector<Shot> AllShots();

}  // namespace Pellmire
