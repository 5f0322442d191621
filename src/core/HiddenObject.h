// One of a stage's five findable objects, and the one way to report that it has been found.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Pellmire {

class HiddenObject : public Behaviour {
public:
    /// The local position at which a found object waits, out of sight.
    static constexpr Vector3 ParkingPosition{1000, 0, 0};

    void LateUpdate() override;

    /// Plays the find effect, and a moment later parks the object and records the find. Only the first report counts.
    void HiddenObjectTouch();
    /// Records at once a find that is still waiting for the object to vanish.
    void FinishFind();
    /// True from the first report on.
    bool IsFound() const { return state_ != State::Unfound; }
    /// Cancels a pending find. A found object is parked; an unfound one is free to be put back in its place.
    void Restore(bool found);

private:
    enum class State { Unfound, Reported, Parked };

    Routine Find();
    void Vanish();

    State state_ = State::Unfound;
    RoutineId find_ = RoutineId::None;
};

}  // namespace Pellmire
