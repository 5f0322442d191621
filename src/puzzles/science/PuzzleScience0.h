// The anatomy corner of the lab. A chest of three drawers, the lowest one locked. A skeleton on its stand, whose arms
// and legs each swing through four positions and bend at the elbow or knee: posed as the runner on the poster, he drops
// his jaw on a key, which flies to the locked drawer and opens it. An anatomy torso, whose six ribs are shifted
// sideways in pairs in a close view: with every rib in line the rib cage swings up on the heart, and the painted lid on
// the belly will then open on a swallowed fish.
#pragma once

#include <array>
#include <string>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/KeyTeleport.h"
#include "puzzles/mechanisms/Slider.h"
#include "puzzles/mechanisms/SteppedTurn.h"

namespace Pellmire {

class PuzzleScience0 : public StageController {
public:
    PuzzleScience0(Object& room, int stage);

private:
    /// An arm or a leg, and its forearm or shin, which folds at the joint.
    struct Limb {
        SteppedTurn Swing;
        SteppedTurn Fold;
        /// The swing's angle in each of its four positions, and the fold's once folded.
        std::array<float, 4> SwingAngles;
        float FoldAngle;
        /// Its position, 0 to 3.
        int On = 0;
        bool LidOn = false;

        bool IsResting() const { return Swing.IsStill() && Fold.IsStill(); }
        /// Swings on by one position or folds, with its sound, if it was tapped while at rest.
        void TapIfHit(const Object& hit);
        void Step();
        void Set(int on, bool lidOn);
    };

    static std::array<Limb, 2> Limbs(Object& skeleton, const std::string& name, const std::array<float, 4>& angles,
                                     float fold);

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void RestoreTorso();
    void RestoreSkeleton();
    void StepTorso();
    void ShiftRib(int rib);
    void PlaceRib(int rib) const;
    bool IsPosed() const;
    Routine HeadMouseDown();
    /// The key's way from the jaw into the locked drawer, which then slides open.
    Sequence KeyIntoDrawer();

    // The chest: two free drawers, and the locked one.
    Object& Anatomy_Dresser;
    std::array<Slider, 2> FreeDrawers;
    Slider LockedDrawer;

    // The skeleton.
    Object& Lab_Skeleton;
    std::array<Limb, 2> Lab_SkeletonArm;
    std::array<Limb, 2> Lab_SkeletonLeg;
    /// The jaw; it drops once the pose is reached.
    Hinge Lab_SkeletonMouse;
    bool& Lab_SkeletonMouseOn = Lab_SkeletonMouse.IsOpen;
    bool Lab_SkeletonClear = false;
    KeyTeleport Key;

    // The torso.
    Object& Anatomy_Body;
    Hinge Body_Ribs;
    std::array<Object*, 6> Ribs;
    std::array<int, 6> RibsPos{};
    PuzzleView Torso;
    bool Anatomy_BodyPuzzleClear = false;
    /// The cage has swung open and the view has been left.
    bool Body_RibsOpen = false;
    float Body_RibsOpenTime = 0;
    /// A rib was tapped, and the others wait for its check.
    bool Body_RibsClick = false;
    float Body_RibsClickDelay = 0;
    Hinge Camouflage;
    bool& CamouflageOpen = Camouflage.IsOpen;

    /// A tap on the locked drawer, or a rib tapped too soon, stops the room for the rest of the step.
    bool holdStill_ = false;
};

}  // namespace Pellmire
