/*
 * Checks contact between box triggers, first by asking Overlap about two triggers directly and
 * then by running whole scene steps. In the step tests each object carries a Trigger and a
 * Listener, and all listeners append to one vector that the fixture owns. Step empties that
 * vector, runs the scene once and hands back what was written, so each expectation covers one step
 * and also fixes the order of the lines. The last two tests build rooms from text and look at the
 * boxes that come out of it.
 */
#include <gmock/gmock.h>

#include "engine/ContentFixture.h"
#include "engine/physics/Trigger.h"

namespace Pellmire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down every contact its object hears of.
class Listener : public Behaviour {
public:
    // Only a reference is kept, so the listeners of a test share one vector and the order of its
    // lines is the order of the callbacks.
    explicit Listener(std::vector<std::string>& lines) : lines_(lines) {}

    void OnContactStay(Object& other) override { Note("stays with", other); }
    void OnContactExit(Object& other) override { Note("leaves", other); }

private:
    void Note(const char* what, const Object& other) {
        lines_.push_back(Owner().Name() + " " + what + " " + other.Name());
    }

    std::vector<std::string>& lines_;
};

class TriggerTest : public ContentFixture {
protected:
    // Without a list of boxes the piece gets a single default box, which reaches half a unit to
    // each side of the object.
    Object& Piece(const std::string& name, Vector3 at, std::vector<Trigger::Box> boxes = {{}}) {
        Object& piece = scene.Root().AddChild(name);
        piece.SetLocalPosition(at);
        piece.Add<Trigger>(std::move(boxes));
        piece.Add<Listener>(lines);
        return piece;
    }
    std::vector<std::string> Step() {
        // Without this the lines of earlier steps would be returned again.
        lines.clear();
        scene.Step({});
        return lines;
    }

    std::vector<std::string> lines;
};

TEST_F(TriggerTest, OverlapFollowsTheBoxesAsTheyStand) {
    struct Case {
        const char* what;
        Vector3 at;
        Vector3 turn;
        Vector3 scale;
        Trigger::Box box;
        bool meets;
    };
    // The still box spans -0.5 to 0.5. A box turned by 45 degrees has its corner 0.707 from its
    // centre, so at x 1.1 it reaches in to 0.393. At (0.95, 0.95) it turns a face to the still box
    // instead: that face is 1.343 - 0.5 = 0.843 away along the diagonal, beyond the still corner
    // at 0.707. The box off its centre lies around 3 - 2.4 = 0.6, and the scaled one begins at 1.9
    // - 1.5 = 0.4.
    const Case cases[] = {
        {"apart along x", {1.2f, 0, 0}, {}, {1, 1, 1}, {}, false},
        {"overlapping", {0.9f, 0, 0}, {}, {1, 1, 1}, {}, true},
        {"face to face", {1, 0, 0}, {}, {1, 1, 1}, {}, true},
        {"corner near, turned away", {0.95f, 0.95f, 0}, {0, 0, 45}, {1, 1, 1}, {}, false},
        {"turned corner reaching in", {1.1f, 0, 0}, {0, 0, 45}, {1, 1, 1}, {}, true},
        {"box off its centre", {3, 0, 0}, {}, {1, 1, 1}, Trigger::Box::Of({-2.4f, 0, 0}, Vector3(1)), true},
        {"scaled to reach", {1.9f, 0, 0}, {}, {3, 1, 1}, {}, true},
        {"flat sheet through it", {0.2f, 0, 0}, {}, {1, 1, 1}, Trigger::Box::Of({}, {0, 2, 2}), true},
        {"shrunk to a point inside", {0.3f, 0, 0}, {}, {0, 0, 0}, {}, true},
        {"shrunk to a point outside", {0.6f, 0, 0}, {}, {0, 0, 0}, {}, false},
    };
    for (const Case& test : cases) {
        Object& still = scene.Root().AddChild("still");
        Object& moved = scene.Root().AddChild("moved");
        moved.SetLocalPose({test.at, Quaternion::Euler(test.turn), test.scale});
        const Trigger& one = still.Add<Trigger>(std::vector<Trigger::Box>{{}});
        const Trigger& other = moved.Add<Trigger>(std::vector{test.box});
        // No step runs between placing the object and asking, so Overlap has to work from the
        // current pose. Both orders of the arguments must agree.
        EXPECT_EQ(Overlap(one, other), test.meets) << test.what;
        EXPECT_EQ(Overlap(other, one), test.meets) << test.what;
    }
}

TEST_F(TriggerTest, BothSidesHearOfEveryStepTheyTouchAndOnceThatTheyParted) {
    Piece("a", {0, 0, 0});
    Object& b = Piece("b", {0.5f, 0, 0});
    Piece("far", {5, 0, 0});
    // There is no separate callback for a beginning contact here: the first step already reports a
    // stay.
    EXPECT_THAT(Step(), ElementsAre("a stays with b", "b stays with a"));
    EXPECT_THAT(Step(), ElementsAre("a stays with b", "b stays with a"));
    EXPECT_THAT(Step(), ElementsAre("a stays with b", "b stays with a"));

    b.SetLocalPosition({4.5f, 0, 0});
    // At 4.5 b is clear of a but only half a unit from far. The partings of old pairs are heard
    // before the stays of new ones.
    EXPECT_THAT(Step(), ElementsAre("a leaves b", "b leaves a", "b stays with far", "far stays with b"));
    b.SetLocalPosition({9, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("b leaves far", "far leaves b"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerTest, ASwitchedOffOrHiddenTriggerPartsFromWhatItTouched) {
    Object& a = Piece("a", {0, 0, 0});
    Object& b = Piece("b", {0.5f, 0, 0});
    Step();
    Step();

    b.Get<Trigger>().Enabled = false;
    // Only the Trigger of b is off, so its Listener still hears of the parting.
    EXPECT_THAT(Step(), ElementsAre("a leaves b", "b leaves a"));
    EXPECT_THAT(Step(), IsEmpty());
    b.Get<Trigger>().Enabled = true;
    EXPECT_THAT(Step(), ElementsAre("a stays with b", "b stays with a"));

    // A hidden object's behaviours hear nothing; the one still shown hears that they parted.
    a.SetActive(false);
    EXPECT_THAT(Step(), ElementsAre("b leaves a"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerTest, AFileGivesItsBoxesInItsOwnUnitsWhereverTheRoomStands) {
    // Each tile reaches 1.1 along x; the first two overlap by a tenth, the third misses the second by a tenth.
    const std::string tile = "box: [2, 0.2, 2], Trigger: {boxes: [{size: [0.4, 0.2, 2.2]}, {size: [2.2, 0.2, 0.4]}]}}";
    // The text of tile ends with the brace that closes each part. The room is scaled by 17, so A
    // and B stand 35.7 apart in the scene; boxes that kept their sizes in scene units would fall
    // far short of each other and the first check would fail.
    const Object& room = Build("parts:\n  - {name: A, at: [0, 0, 0], " + tile + "\n  - {name: B, at: [2.1, 0, 0], " +
                                   tile + "\n  - {name: C, at: [4.4, 0, 0], " + tile,
                               Pose{{5, 0, 5}, Quaternion::Euler({0, 45, 0}), Vector3(17)});
    const auto trigger = [&](const char* name) -> const Trigger& { return room.Child(name).Get<Trigger>(); };
    EXPECT_TRUE(Overlap(trigger("A"), trigger("B")));
    EXPECT_FALSE(Overlap(trigger("B"), trigger("C")));
}

TEST_F(TriggerTest, ABoxWhoseConditionIsFalseIsLeftOut) {
    // One entry makes a straight piece and an elbow; the elbow lacks the arm towards -x.
    const Object& room = Build(R"(
parts:
  - name: "$i"
    row: {count: 2, step: [0, 0, 5]}
    Trigger: {boxes: [{size: [1, 0.2, 0.3], at: [0.5, 0, 0]}, {if: $i == 0, size: [1, 0.2, 0.3], at: [-0.5, 0, 0]},
                      {if: $i == 1, size: [0.3, 0.2, 1], at: [0, 0, 0.5]}]}
)");
    // Of the three entries one is false for each piece: "0" keeps the arms towards +x and -x, "1"
    // those towards +x and +z.
    EXPECT_EQ(room.Child("0").Get<Trigger>().Boxes.size(), 2u);
    EXPECT_EQ(room.Child("1").Get<Trigger>().Boxes.size(), 2u);
}

}  // namespace
}  // namespace Pellmire
