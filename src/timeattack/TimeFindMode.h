// A run of the time-attack mode, on "UI Root/GamePanel/Time": it fills the room's spots with objects drawn at
// random, and has ten of them found in order against the clock.
#pragma once

#include "engine/scene/Component.h"

namespace Pellmire {

class TimeFindMode : public Behaviour {
public:
    void StartSetting();
    Routine Setting(float firstdelay, float delay);
    void _TimeFindCheck(Object& temp);
    void GameContinue();
    void ContinueTime();
    void GameOut();
    void AddTimeLabel();

    /// The index of the current target, which is also the number of targets found.
    int NowScore = 0;
    /// From the tenth find until the run is left or restarted.
    bool _GameClear = false;
};

}  // namespace Pellmire
