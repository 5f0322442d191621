// Turns the real time between frames into a number of fixed logic steps.
#pragma once

namespace Pellmire {

class StepClock {
public:
    /// After a longer stall the game goes on from where it was instead of racing to catch up.
    static constexpr int MaxStepsAFrame = 8;

    /// How many steps fall due after `seconds` more; often none on a fast display.
    int Advance(double seconds);

private:
    double stepsOwed_ = 0;
};

}  // namespace Pellmire
