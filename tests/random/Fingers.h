// Careless fingers. They aim at buttons and at the room's parts, but wait for nothing and get in each other's way.
#pragma once

#include <vector>

#include "random/Dice.h"
#include "support/Player.h"

namespace Pellmire {

class Fingers {
public:
    Fingers(Player& player, Dice& dice) : player_(player), dice_(dice) {}

    void TapButton();
    void TapPart();
    void TapAnywhere();
    void Drag();
    void Pinch();
    /// Several fingers come and go on buttons and parts, with the back key and a loss of focus in between.
    void Fumble();

private:
    /// One finger's way, from its landing to its last step. The steps count from the start of the gesture.
    struct Stroke {
        Vector2 From, To;
        int First = 0, Last = 1;
        TouchPhase Ending = TouchPhase::Ended;
    };

    void Tap(Vector2 point);
    /// The strokes are in the order of their landing.
    void Perform(const std::vector<Stroke>& strokes, bool disturbed = false);
    Vector2 AnyPoint();
    /// Each falls back on any point if there is nothing to aim at.
    Vector2 ButtonPoint();
    Vector2 PartPoint();

    Player& player_;
    Dice& dice_;
};

}  // namespace Pellmire
