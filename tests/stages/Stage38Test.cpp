#include <gmock/gmock.h>

#include "core/HiddenObject.h"
#include "core/InputManager.h"
#include "support/Sight.h"
#include <iostream>
#include "walkthroughs/Stage38.h"

namespace Pellmire {
namespace {

using testing::Contains;
using namespace Stage38;

constexpr int Stage = 38;

class Stage38DanceMachine : public testing::Test {
protected:
    explicit Stage38DanceMachine(SaveData save = OpenRecord()) : player({.Save = std::move(save)}) {
        player.EnterStage(Stage);
    }
    Player player;
};

TEST_F(Stage38DanceMachine, Debug) {
    for (int slot : {2, 3}) {
        Object& item = player.Item(slot);
        Sight sight(*InputManager::instance->MainCamera, item);
        const Vector3 c = sight.Centre();
        for (float pitch : {10.0f, 30.0f, 50.0f, 70.0f}) {
            for (int yaw = 0; yaw < 360; yaw += 15) {
                for (float z : {-280.0f, -120.0f, -45.0f}) {
                    for (const Vector3 pivot : {Vector3(0), c}) {
                        const CameraPose pose{pivot, Quaternion::Euler({pitch, float(yaw), 0}), z};
                        if (sight.Glimpses(pose)) {
                            const Object* in = sight.InFront(pose);
                            std::cerr << item.Name() << " seen pitch " << pitch << " yaw " << yaw << " z " << z << " pivot " << pivot.x << "," << pivot.y << "," << pivot.z << " infront " << (in ? in->Name() : "-") << "\n";
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace Pellmire
