/*
 * Steps small scenes by hand and checks the order of callbacks, the life of routines, poses,
 * raycasts and effects. Order and timing are read from a list of lines: behaviours append to it as
 * they are called, and the tests compare or count its entries afterwards.
 */
#include <gmock/gmock.h>

#include "engine/ContentFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/View.h"

namespace Pellmire {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Diary : public Behaviour {
public:
    explicit Diary(std::vector<std::string>& lines, int order = 0) : lines_(lines), order_(order) {}

    int Order() const override { return order_; }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        // The hook is taken out before it is called, so it runs in one update only.
        if (InUpdate) std::exchange(InUpdate, nullptr)();
    }
    void LateUpdate() override { Note("late"); }

    // Notes "resumed" when the wait is over and "ended" a frame later, so a test can tell a
    // routine that was cut off in between, for instance by its own callback.
    Routine After(Wait wait, std::function<void()> then = {}) {
        co_await std::move(wait);
        Note("resumed");
        if (then) then();
        co_await NextFrame();
        Note("ended");
    }

    std::function<void()> InUpdate;

private:
    void Note(const std::string& what) { lines_.push_back(Owner().Name() + " " + what); }

    std::vector<std::string>& lines_;
    int order_;
};

class SceneTest : public ContentFixture {
protected:
    Diary& Add(const std::string& name, int order = 0) { return scene.Root().AddChild(name).Add<Diary>(lines, order); }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) scene.Step({});
    }
    long Count(const std::string& line) const { return std::ranges::count(lines, line); }

    std::vector<std::string> lines;
};

TEST_F(SceneTest, StepsItsPhasesInOrder) {
    Diary& a = Add("a");
    Add("b", -1);
    // The condition is already true, so the routine resumes in the same step, after the updates
    // and before the late ones.
    a.InUpdate = [&] { a.StartRoutine(a.After(Until([] { return true; }))); };
    Step();
    EXPECT_THAT(lines, ElementsAre("b start", "a start", "b update", "a update", "a resumed", "b late", "a late"));
}

TEST_F(SceneTest, AWaitCountsFromTheStepAfterItBegan) {
    Diary& a = Add("a");
    a.InUpdate = [&] { a.StartRoutine(a.After(Seconds(0.1f))); };
    // The first step only begins the wait; the 0.1 seconds then take six more, so it ends in the
    // seventh.
    Step(6);
    EXPECT_EQ(Count("a resumed"), 0);
    Step();
    EXPECT_EQ(Count("a resumed"), 1);
}

TEST_F(SceneTest, RoutinesEndWhenStoppedOrHiddenEvenByThemselves) {
    Diary &stopped = Add("stopped"), &hidden = Add("hidden"), &self = Add("self");
    Step();
    stopped.StopRoutine(stopped.StartRoutine(stopped.After(NextFrame())));
    hidden.StartRoutine(hidden.After(NextFrame()));
    hidden.Owner().SetActive(false);
    // Showing the object again does not bring back the routine that hiding it ended.
    hidden.Owner().SetActive(true);
    // This one hides its own object while running: "resumed" is noted already, but the wait that
    // follows does not come back.
    self.StartRoutine(self.After(NextFrame(), [&] { self.Owner().SetActive(false); }));
    Step(3);
    EXPECT_EQ(Count("stopped resumed") + Count("hidden resumed") + Count("self ended"), 0);
    EXPECT_EQ(Count("self resumed"), 1);
}

TEST_F(SceneTest, ABehaviourOutOfTheStepsIsOnlyToldWhenItIsShownAndHidden) {
    struct Follower : Behaviour {
        explicit Follower(std::vector<std::string>& lines) : Lines(lines) {}
        bool IsStepped() const override { return false; }
        void Start() override { Lines.push_back("start"); }
        void Update() override { Lines.push_back("update"); }
        void OnEnable() override { Lines.push_back("shown"); }
        void OnDisable() override { Lines.push_back("hidden"); }
        std::vector<std::string>& Lines;
    };
    Object& object = scene.Root().AddChild("follower");
    object.Add<Follower>(lines);
    Step();
    object.SetActive(false);
    Step();
    object.SetActive(true);
    Step();
    EXPECT_THAT(lines, ElementsAre("shown", "hidden", "shown"));
}

TEST_F(SceneTest, MovesInWorldUnitsAndKeepsThePoseOnReparenting) {
    Object& room = scene.Root().AddChild("Room");
    room.SetLocalPose({{0, -10, 0}, Quaternion::Euler({90, 225, 0}), Vector3(-70)});
    Object& part = room.AddChild("Part");
    part.SetEulerAngles({0, 90, 0});
    part.Translate({0, 0, 5});
    // The part starts at the room's origin. Turned by 90 about y, its forward points along x, so
    // it moves 5 world units there, untouched by the room's -70.
    EXPECT_TRUE(IsNear(part.Position(), {5, -10, 0}));

    part.SetParent(scene.Root(), Object::Keep::WorldPose);
    EXPECT_TRUE(IsNear(part.Position(), {5, -10, 0}));
    EXPECT_TRUE(IsNear(part.EulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(IsNear(part.LocalScale(), Vector3(-70)));
}

TEST_F(SceneTest, AMissingChildOrComponentNamesThePath) {
    const Object& box = scene.Root().AddChild("Room").AddChild("Box");
    EXPECT_THAT([&] { box.Child("Top/0"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Room/Box/Top/0")));
    EXPECT_THAT([&] { box.Get<Collider>(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Room/Box")));
}

TEST_F(SceneTest, ARayFindsTheNearestEnabledColliderInAMirroredRoom) {
    const Object& room = Build(R"(
parts:
  - {name: Far, box: 2, at: [0, 0, 20]}
  - {name: Near, ball: 1, at: [0, 0, 10]}
  - {name: Ghost, ball: 1, at: [0, 0, 5], collider: none}
  - {name: Speck, ball: 0.1, at: [9, 0, 5], collider: {box: 4}})",
                               Pose{{0, -10, 0}, Quaternion::Euler({90, 225, 0}), Vector3(-70)});
    const auto hit = [&](float x) {
        const std::optional<RaycastHit> found = Raycast(scene, {{x, 0.1f, 0}, {0, 0, 1}});
        return found ? found->Target->Name() : "nothing";
    };
    // Speck is a ball of 0.1, but its box collider of 4 spans x 7 to 11, which 10.5 meets. At 0
    // the ray misses it, passes through Ghost and hits Near at 10 - 1 = 9.
    EXPECT_EQ(hit(10.5f), "Speck");
    EXPECT_EQ(hit(0), "Near");
    EXPECT_NEAR(Raycast(scene, {{0, 0, 0}, {0, 0, 1}})->Distance, 9, 0.1f);
    room.Child("Near").Get<Collider>().Enabled = false;
    EXPECT_EQ(hit(0), "Far");
    room.Child("Far").SetLocalScale({1, 0, 1});
    EXPECT_EQ(hit(0), "nothing");
    // Far, flattened to nothing, is left out of the drawing as well as the rays. Near is still
    // drawn, as only its collider is off, which makes three of the four.
    EXPECT_EQ(Frame(scene).World.Models.size(), 3u);
}

TEST_F(SceneTest, AnEffectRestartsWheneverItIsShown) {
    Object& object = Build("Effect: {kind: puff}");
    Step(120);
    EXPECT_TRUE(Frame(scene).World.Particles.empty());
    object.SetActive(false);
    object.SetActive(true);
    // No step is taken in between, so showing the effect must give particles at once.
    EXPECT_FALSE(Frame(scene).World.Particles.empty());
}

}  // namespace
}  // namespace Pellmire
