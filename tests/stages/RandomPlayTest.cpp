// One seed of random play in every room. `make soak` goes on from here.

#include "random/RandomPlay.h"

#include "stages/NumberedTest.h"

namespace Pellmire {
namespace {

const bool Registered = [] {
    for (int seed = 0, rooms = PlayableRoomCount(); seed < rooms; ++seed) {
        AddNumberedTest("RandomPlay", "Seed", seed, [seed] {
            Coverage coverage;
            PlayAtRandom({.Seed = seed, .Bouts = 2}, coverage);
        });
    }
    return true;
}();

}  // namespace
}  // namespace Pellmire
