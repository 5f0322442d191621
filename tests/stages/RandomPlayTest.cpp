// One seed of random play in every room, named by both, as "RandomPlay.Stage07Seed07". `make soak` goes on from here.

#include "random/RandomPlay.h"

#include "stages/NumberedTest.h"

namespace Pellmire {
namespace {

const bool Registered = [] {
    for (int seed = 0, rooms = PlayableRoomCount(); seed < rooms; ++seed) {
        const PlayedRoom room = RoomOfSeed(seed);
        const std::string kind = Numbered(room.Timed ? "TimeRoom" : "Stage", room.Number) + "Seed";
        AddNumberedTest("RandomPlay", kind, seed, [seed] {
            Coverage coverage;
            PlayAtRandom({.Seed = seed, .Bouts = 2}, coverage);
        });
    }
    return true;
}();

}  // namespace
}  // namespace Pellmire
