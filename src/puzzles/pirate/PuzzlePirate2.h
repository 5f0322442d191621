// The wine barrel. Its four rings, turned until they show one picture, let out a basket with object 4.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/DigitRoller.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class PuzzlePirate2 : public StageController {
public:
    PuzzlePirate2(Object& room, int stage);

private:
    static constexpr std::size_t RingCount = 4;

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    Routine BasketOpend();

    std::array<DigitRoller, RingCount> Spiner;
    Slider Basket;
    /// The picture is whole, and the rings take no more taps.
    bool BasketOpen = false;
    /// The basket is sliding out.
    bool PuzzleClear = false;
};

}  // namespace Pellmire
