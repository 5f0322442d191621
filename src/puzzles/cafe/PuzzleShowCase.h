// The dessert showcase. Eight push buttons on the left back door unlock both back doors on object 3; six desserts put
// onto the scale on top in the right weight show object 2; the front doors slide, and so do the back doors once they
// are unlocked, one of each pair at a time; and the plate inside lifts for a few seconds when it is tapped.
#pragma once

#include <array>

#include "core/StageController.h"
#include "puzzles/mechanisms/Rattle.h"
#include "puzzles/mechanisms/ShowOneOf.h"
#include "puzzles/mechanisms/Slider.h"
#include "puzzles/mechanisms/TimedLift.h"

namespace Pellmire {

class PuzzleShowCase : public StageController {
public:
    PuzzleShowCase(Object& room, int stage);

private:
    static constexpr std::size_t ButtonCount = 8, DessertCount = 6;

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void TapFrontDoor(const Object& hit);
    void TapDessert(const Object& hit);
    /// Points each front door's arrow the way a tap on it slides that door.
    void PointFrontDoorArrows();
    /// Shows the weight on the display, and solves the scale at the right one.
    void SettingScale();

    Routine CheckLock();
    /// Desserts take no taps for a moment after each one.
    Routine CanTouchScaleOBJ();

    Object& ShowcaseBody;
    /// Once unlocked, each opens only while the other is shut.
    std::array<Slider, 2> BackDoor;
    Object& Lock;
    Object& Open;
    /// Out while off, pressed in while on.
    std::array<Slider, ButtonCount> Button;
    /// The rim of each button, lit while it is pressed in.
    std::array<Object*, ButtonCount> ButtonLight;
    PuzzleView BackDoorPuzzle;

    /// Each opens only while the other is shut. Open, the inner one still stands out beside the outer one.
    std::array<Slider, 2> FrontDoor;
    /// A tap on the door that the other holds shut shakes it, so that the tap is seen to be taken.
    std::array<Rattle, 2> FrontDoorRefused;
    /// The arrows on each front door's sticker: the way it opens, and the way it shuts.
    std::array<Object*, 2> FrontDoorArrowOpen;
    std::array<Object*, 2> FrontDoorArrowShut;
    /// The glow on each front door's frame, and the seconds it still shows: a door lights when a tap slides it, and
    /// when it is the one that holds the tapped door shut.
    std::array<Object*, 2> FrontDoorLit;
    std::array<float, 2> FrontDoorLitLeft{};

    std::array<Object*, DessertCount> ScaleOBJ;
    Object& Scale;
    /// The ones glyph shows a 0 or a 5, since every weight is a multiple of 5.
    ShowOneOf Number0;
    ShowOneOf Number00;
    ShowOneOf Number000;
    Object& AnswerObject;
    PuzzleView ScalePuzzle;
    int NowWeight = 0;
    /// 0 at home or on the way there, 1 on the way to the point above the scale, 2 from there down onto it, 3 on it.
    std::array<int, DessertCount> ScaleOBJMove{};
    /// Bound for the scale rather than for home.
    std::array<bool, DessertCount> ScaleOBJInScale{};
    std::array<Vector3, DessertCount> ScaleOBJOriginPos;
    std::array<Vector3, DessertCount> ScaleOBJTargetPos;
    std::array<Quaternion, DessertCount> ScaleOBJOriginRot;
    std::array<Quaternion, DessertCount> ScaleOBJTargetRot;
    Vector3 MidPos;
    bool CanTouchScaleObj = true;

    TimedLift Plate;
};

}  // namespace Pellmire
