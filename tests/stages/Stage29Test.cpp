#include <gmock/gmock.h>

#include "walkthroughs/Stage29.h"

namespace Pellmire {
namespace {

using testing::Contains;
using namespace Stage29;

constexpr int Stage = 29;

class Stage29Cameras : public testing::Test {
protected:
    explicit Stage29Cameras(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }

    Vector3 Local(const std::string& part) { return player.Part(part).LocalPosition(); }

    Player player;
};

TEST_F(Stage29Cameras, TheCardComesOutOfItsSlot) {
    const Vector3 in = Local("Trip_DigitalCamera/MemoryCard");
    player.Tap(CardCap);
    player.Wait(2);
    const Vector3 out = Local("Trip_DigitalCamera/MemoryCard");
    EXPECT_NEAR(out.x, 0.1413f, 1e-5f) << in.x;
}

}  // namespace
}  // namespace Pellmire
