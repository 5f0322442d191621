// The travel desk with its globe. The globe turns until a tap stops it, and it starts again by itself two seconds
// later. The toy plane on its stand folds its two wings up; under one of them lies a key that, tapped, vanishes and
// turns up at the keyhole of the stand's drawer, slides in and turns, and the drawer slides out with object 3 in it.
// The folded map opens its two halves; the postcard under the first one (object 4) can be tapped only while that
// half is open.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/KeyTeleport.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class Puzzle5TripPlane : public StageController {
public:
    Puzzle5TripPlane(Object& room, int stage);

private:
    static constexpr int BoxSlot = 3, CardSlot = 4;

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void TurnGlobe();

    // The globe.
    Object& Trip_Sphere;
    bool Trip_SphereRollin = true;
    /// Degrees a second.
    float RollinSpeed = 0;
    /// Seconds since it was stopped.
    float WaitingTime = 0;

    // The plane's wings.
    std::array<Hinge, 2> Trip_GlobePlaneWing;

    // The drawer of the plane's stand, and the key that opens it.
    Slider Trip_GlobeplaneBox;
    KeyTeleport Key;
    /// The key has turned and the drawer slides out.
    bool BoxOut = false;

    // The two halves of the map, and the postcard under the first.
    std::array<Hinge, 2> Trip_Map;
    Object& Trip_MapCard;
};

}  // namespace Pellmire
