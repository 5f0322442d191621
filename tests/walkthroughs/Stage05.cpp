#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

void MendTheWhale(Player& player) {
    for (const char ring : std::string_view("00000111111122223")) player.Tap(std::string("SpinBasket/") + ring);
}

const AddWalkthrough WineBarrel({
    .Stage = 5,
    .Steps = {{0}, {4, MendTheWhale}, {1}, {2}, {3}},
    .Meddle = MendTheWhale,
});

}  // namespace
}  // namespace Pellmire
