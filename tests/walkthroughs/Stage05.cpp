/*
 * Registers stage 5, where the same row of basket taps serves as the way to object 4 and as the
 * Meddle move.
 */
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

void MendTheWhale(Player& player) {
    player.TapEach("SpinBasket/#", "00000111111122223");
}

const AddWalkthrough WineBarrel({
    .Stage = 5,
    .Steps = {{0}, {4, MendTheWhale}, {1}, {2}, {3}},
    .Meddle = MendTheWhale,
});

}  // namespace
}  // namespace Pellmire
