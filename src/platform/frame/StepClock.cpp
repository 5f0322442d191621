#include "platform/frame/StepClock.h"

#include <algorithm>
#include <cmath>

namespace Pellmire {

namespace {

constexpr double StepsPerSecond = 60;
constexpr double JitterSteps = 0.3;

}  // namespace

int StepClock::Advance(double seconds) {
    const double elapsed = std::clamp<double>(seconds * StepsPerSecond, 0, MaxStepsAFrame);
    stepsOwed_ += elapsed;
    // On a 60 Hz display, jitter alone would stutter between no step and two. The small debt is carried instead.
    const bool inStep = std::abs(elapsed - 1) < JitterSteps && stepsOwed_ > 0.5 && stepsOwed_ < 2.5;
    const int steps = inStep ? 1 : std::min(static_cast<int>(stepsOwed_), MaxStepsAFrame);
    stepsOwed_ -= steps;
    return steps;
}

}  // namespace Pellmire
