// What the shared frame of the stages' controllers hands them: taps, presses, moves and holds, and animation in every
// step that passes its gates.

#include <gtest/gtest.h>

#include "core/StageController.h"
#include "support/Player.h"

namespace Pellmire {
namespace {

/// A second controller for the anchor room, which notes what the frame gives it.
class Recorder : public StageController {
public:
    Recorder(Object& room, int stage) : StageController(room, stage) { FollowsMoves = true; }

    std::vector<std::string> Log;
    int Animations = 0;
    const Object* HeldWhileAnimating = nullptr;

private:
    void Restore() override {}
    void OnTap(Object& hit) override { Note("tap", hit); }
    void OnPress(Object& hit) override { Note("press", hit); }
    void OnMove(Object& hit) override { Note("move", hit); }
    void OnLift() override { Log.emplace_back("lift"); }
    // What is held is noted only when animation runs, so the pointer keeps its last value through
    // steps in which the gates stop it.
    void Animate() override {
        ++Animations;
        HeldWhileAnimating = Held();
    }
    void Note(const std::string& what, const Object& hit) {
        // Equal entries in a row are written once. A move of several steps over one object thus
        // gives a single line, whatever the number of steps.
        if (Log.empty() || Log.back() != what + " " + hit.Name()) Log.push_back(what + " " + hit.Name());
    }
};

class StageFrame : public testing::Test {
protected:
    // The stage must be entered first, since the room that takes the recorder does not exist
    // before. The extra step gives the new controller one turn before a test counts anything.
    StageFrame() {
        player.EnterStage(3);
        recorder = &player.Room().Add<Recorder>(player.Room(), 3);
        player.Step();
    }

    Player player;
    Recorder* recorder = nullptr;
};

TEST_F(StageFrame, APressAMoveAndALiftReachTheStageWithWhatIsUnderTheFinger) {
    const Vector2 starfish = player.Aim(player.Item(0));
    player.TouchDown(starfish);
    EXPECT_EQ(recorder->HeldWhileAnimating, &player.Item(0));
    // The finger moves by 2 over three steps, too little to become a drag, so the lift still
    // counts as a tap.
    player.MoveTo(starfish + Vector2(2, 0), 3);
    EXPECT_EQ(recorder->HeldWhileAnimating, &player.Item(0)) << "a finger that moves a little still holds it";
    player.Lift();
    EXPECT_EQ(recorder->HeldWhileAnimating, nullptr);
    // The order is part of the promise: the tap comes before the lift.
    EXPECT_EQ(recorder->Log, (std::vector<std::string>{"press Starfish", "move Starfish", "tap Starfish", "lift"}));
}

TEST_F(StageFrame, AFingerLiftedOverNothingIsStillTold) {
    const Vector2 starfish = player.Aim(player.Item(0));
    player.TouchDown(starfish);
    // Up to the empty backdrop over the room.
    player.MoveTo({starfish.x, player.GetScene().GetScreen().Height * 0.8f}, 3);
    // The press and the moves are dropped from the log, so what remains comes from the lift alone.
    recorder->Log.clear();
    player.Lift();
    EXPECT_EQ(recorder->Log, (std::vector<std::string>{"lift"})) << "no tap, and yet a lift";
}

TEST_F(StageFrame, PartsMoveInTheStepOfATapButHoldStillDuringADrag) {
    const Vector2 sand = player.Aim(player.Item(0)) + Vector2(200, 0);
    int before = recorder->Animations;
    player.TapAt(sand);
    EXPECT_EQ(recorder->Animations, before + 3) << "the press's step, the tap's step and the one after";

    player.TouchDown(sand);
    // This first move turns the touch into a drag. The count is taken only after it, because steps
    // before the drag is recognised may still animate.
    player.MoveTo(sand + Vector2(300, 0), 30);
    before = recorder->Animations;
    player.MoveTo(sand + Vector2(400, 0), 10);
    EXPECT_EQ(GameManager::instance->_CurrentTouch, CurrentTouch::Drag);
    // Ten steps of dragging and not one animation.
    EXPECT_EQ(recorder->Animations, before);
    player.Lift();
}

}  // namespace
}  // namespace Pellmire
