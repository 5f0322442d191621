/*
 * Orders stage 31's steps so that the suitcase is opened before the steps that lift the cups in
 * it.
 */
#include "walkthroughs/Stage31.h"

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

using namespace Stage31;

const AddWalkthrough Suitcase({
    .Stage = 31,
    .Steps = {{0, [](Player& player) { LiftAndLook(player, {Pail(3)}, 0); }},
              {2, OpenTheCase},
              {3, {}},
              {1, [](Player& player) { LiftAndLook(player, {RedCup(0), RedCup(1), RedCup(2)}, 1); }},
              {4, [](Player& player) { LiftAndLook(player, {BlueCup(0), BlueCup(1)}, 4); }}},
    .Meddle =
        [](Player& player) {
            player.Tap(Pail(1));
            player.Tap(Pail(3));
            LookAtLatch(player, 0);
            // OpenLatch gives latch 0 the taps 5, 4, 5, so 5, 4, 4 stops its last wheel one tap
            // short.
            TurnWheels(player, 0, {5, 4, 4});
        },
});

}  // namespace
}  // namespace Pellmire
