#include "puzzles/mechanisms/DigitRoller.h"

#include <cmath>

namespace Pellmire {

void DigitRoller::Step() {
    if (DegreesPerSecond == 0) {
        if (InParent) {
            Part.SetLocalRotation(Slerp(Part.LocalRotation(), Rotation(), Rate * FrameTime));
        } else {
            SwingTowards(Part, Rotation(), Rate);
        }
        return;
    }
    const float target = DegreesAt(Position);
    const float way = DegreesPerSecond > 0 ? 1.0f : -1.0f;
    // How far it still has to go in the way that it turns, from 0 to 360.
    const float remaining = std::fmod(way * (target - Degrees) + 720, 360.0f);
    const float step = std::abs(DegreesPerSecond) * FrameTime;
    if (step >= remaining) {
        Degrees = target;
    } else {
        Degrees = std::fmod(Degrees + way * step + 360, 360.0f);
    }
    Pose(RotationAt(Degrees));
}

}  // namespace Pellmire
