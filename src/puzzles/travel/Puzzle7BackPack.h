// A hiker's camp. The backpack's four flaps open at a tap: the top lid and the front pocket hold objects 0 and 1, and
// the side pockets push up a torch and a notebook. The kettle pours into the tin mug until the float in it comes up
// to the brim. The compass on the stump is looked at from above: a finger held on it stops its spinning needle, and a
// needle stopped on the tent swings the compass's face aside from the object under it.
#pragma once

#include <array>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class Puzzle7BackPack : public StageController {
public:
    Puzzle7BackPack(Object& room, int stage);

    void PuzzleOut() override;

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void OnPress(Object& hit) override;
    void Animate() override;

    void AnimatePot();
    void AnimateCompass();
    void ShowNeedle();
    Routine PotSound();
    Routine CheckCompassAnswer();
    Routine PuzzleOutcheck();

    // The backpack: its flaps, and what each pocket holds; the torch and the notebook come up out of theirs.
    std::array<Hinge, 4> Pocket;
    std::array<Object*, 4> PocketObject;
    std::array<Slider, 2> PocketObjectSlide;

    // The mug, its water and the kettle.
    Object& CupWater;
    Vector3 CupWaterOriginScail;
    Vector3 CupWaterTargetScail;
    Object& CupLeaf;
    Object& Pot;
    Vector3 PotOriginPos;
    Quaternion PotOriginRot;
    /// The kettle goes to pour, until the mug is full.
    bool PotClick = false;
    bool WaterUp = false;
    /// The kettle pours once a visit.
    bool CanPotClick = true;

    // The compass: its case, which the finger holds; its face, which swings aside; the needle on the face.
    Object& Compass;
    Hinge CompassDoor;
    Object& CompassMagnet;
    Object& CompassLeaf;
    PuzzleView CompassView;
    /// The view is open; it is cleared a moment after the camera starts back.
    bool CompassZoom = false;
    /// A finger holds the needle.
    bool CompassStop = false;
    float CompassStopWaitingTime = 0;
    /// This hold has been checked.
    bool CheckCompass = false;
    /// The needle was stopped on the tent.
    bool CompassOpen = false;
    /// Counts up to the needle's next tick.
    float CompassMagnetDleay = 0;
    /// The needle's angle on the face, from 0 to 360, clockwise as seen from above.
    float MagnetDegrees = 0;
};

}  // namespace Pellmire
