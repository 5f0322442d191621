/*
 * Builds small scenes from YAML and checks the objects, meshes and error messages that come out.
 * Unnamed shapes join the mesh of the object around them, while a named entry becomes a child with
 * its own. Sizes and "at" are upright world units, whatever the room's placement; "frame" sets the
 * object's transform, and the mesh is made to fit it.
 */
#include <gmock/gmock.h>

#include "engine/ContentFixture.h"
#include "engine/render/Model.h"
#include "engine/render/Occlusion.h"

namespace Pellmire {
namespace {

using SceneFormat = ContentFixture;

// Local z points up here and one local unit is 35 in the world, so anything that leaked from this
// frame into the looks would show.
const Pose ZUpRoom{{2, -8, 0}, Quaternion::Euler({270, 45, 0}), Vector3(35)};

Bounds LooksInWorld(const Object& object) {
    Bounds box;
    for (const Vertex& vertex : object.Get<Model>().Shape->Vertices) {
        box.Add(TransformPoint(object.WorldMatrix(), vertex.Position));
    }
    return box;
}

/// Comes out right only for a surface that is closed and faces outwards.
float Volume(const Mesh& mesh) {
    // Adds the signed volume of the tetrahedron between the origin and each triangle; a face
    // turned inwards counts against the sum.
    float volume = 0;
    const std::vector<std::uint32_t>& corners = mesh.Batches.front().Indices;
    // A closed surface has the same volume wherever it stands. Without the shift, a missing face
    // in a plane through the origin, such as a base at y 0, would add nothing anyway and go
    // unnoticed.
    const auto at = [&](std::size_t i) { return mesh.Vertices[corners[i]].Position + Vector3(3, 4, 5); };
    for (std::size_t i = 0; i < corners.size(); i += 3) volume += glm::dot(at(i), glm::cross(at(i + 1), at(i + 2))) / 6;
    return volume;
}

TEST_F(SceneFormat, EveryShapeIsClosedAndFacesOutwards) {
    // The arc from 30 to 120 keeps a quarter of 12 pi, 9.42. A capsule's length includes its caps:
    // 2 pi + 4/3 pi = 10.47. A tube's caps come on top: 5 pi + 4/3 pi = 19.9. The second lathe is
    // a cup, 12 pi less a bore of 2 pi. The path with two holes has 24 - pi - 4 = 16.86. A
    // mirroring scale must still give a positive volume.
    const std::pair<const char*, float> shapes[] = {
        {"box: [2, 3, 4], round: 0.05", 24},
        {"box: 2, round: 1", 4.19f},
        {"box: 2, round: 0, scale: [-1, 2, 1]", 16},
        {"cylinder: [2, 3], round: 0, axis: x", 37.7f},
        {"cylinder: [2, 3], round: 0, arc: [30, 120]", 9.42f},
        {"cylinder: [2, 1], round: 0, sides: 6", 10.39f},
        {"cone: [2, 0, 3], round: 0", 12.57f},
        {"ball: [1, 2, 3]", 25.13f},
        {"capsule: [1, 4], axis: z", 10.47f},
        {"torus: [3, 1], arc: [0, 180]", 29.6f},
        {"lathe: [[2, 3], [2, 0]]", 37.7f},
        {"lathe: [[2, 0], [2, 3], [1, 3], [1, 1]]", 31.4f},
        {"extrude: [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], depth: 2, round: 0", 6},
        {"extrude: 'M0 0 H6 V4 H0 Z O1.5 2 1 m1 -1 h2 v2 h-2 z', depth: 1, round: 0", 16.86f},
        {"extrude: [[-2, 0], [2, 0], [2, 1], [-2, 1]], depth: 1, round: 0, bend: 2", 4},
        {"extrude: 'M0 0 H6 V4 H0 Z M1 1 H5 V3 H1 Z', depth: 1, corners: 0.1", 15.6f},
        {"tube: [[0, 0, 0], [0, 5, 0]], radius: 1", 19.9f},
    };
    for (const auto& [shape, volume] : shapes) {
        const Object& object = Build(std::string("parts: [{detail: 3, ") + shape + "}]");
        EXPECT_NEAR(Volume(*object.Get<Model>().Shape), volume, volume * 0.02f) << shape;
    }
}

TEST_F(SceneFormat, LooksStayUprightWhateverTheFrame) {
    const Object& room = Build(R"(
parts:
  - name: Lid
    at: [5, 1, 0]
    frame: {rotation: [0.5, 0.5, 0.5, 0.5]}
    parts:
      - {box: [4, 1, 2], at: [0, 0, -1]}
      - {name: Button, ball: 1, at: [0, 2, 0], frame: {local-position: [~, -0.398, ~]}}
  - {name: Key, box: [1, 6, 1], frame: {local-position: [0, 0, 0.2]}})",
                               ZUpRoom);
    const Object& lid = room.Child("Lid");
    EXPECT_TRUE(IsNear(lid.Position(), {5, 1, 0}));
    EXPECT_LT(Angle(lid.Rotation(), {0.5f, 0.5f, 0.5f, 0.5f}), 0.01f);
    // The box reaches from x 3 to 7 and z -2 to 0, as written around [5, 1, 0], though the frame's
    // rotation swaps the axes.
    EXPECT_TRUE(IsNear(LooksInWorld(lid).Min, {3, 0.5f, -2}));
    EXPECT_TRUE(IsNear(LooksInWorld(lid).Max, {7, 1.5f, 0}));

    const Object& button = lid.Child("Button");
    EXPECT_EQ(button.LocalPosition().y, -0.398f);
    EXPECT_LT(Angle(button.LocalRotation(), {}), 0.01f);
    // The frame moved the button's transform, but its looks stay 2 above the lid's "at".
    EXPECT_TRUE(IsNear(LooksInWorld(button).Centre(), {5, 3, 0}, 0.05f));
    // The key has no "at", so its looks go with its frame: 0.2 * 35 = 7 above the room's -8.
    EXPECT_TRUE(IsNear(LooksInWorld(room.Child("Key")).Centre(), {2, -1, 0}));
}

TEST_F(SceneFormat, AFrameCanBeGivenInTheRoomsOwnFrame) {
    // A stage's placement: z up, front -y, and tiny local units under an arm that is turned and squashed.
    const Pose placement{{0, -10, 0}, Quaternion::Euler({270, 225, 0}), Vector3(50)};
    const Vector3 inRoom(0.1f, -0.05f, 0.02f);
    const Quaternion turnInRoom = Quaternion::Euler({0, 90, 30});
    const auto room = [&](const std::string& hand) -> Object& {
        return Build(R"(
parts:
  - name: Arm
    at: [3, 2, 1]
    frame: {rotation: [0, 0, 40], local-scale: [2, 1, 0.5]}
    parts:
      - {name: Hand, box: 1, frame: )" +
                         hand + R"(}
      - {name: Foot, box: 1, at: [1, 2, 3], frame: {room-position: [~, ~, 0]}})",
                     placement);
    };
    const auto written = [](auto... numbers) {
        std::string text;
        ((text += (text.empty() ? "[" : ", ") + std::to_string(numbers)), ...);
        return text + "]";
    };
    const Vector3 world = TransformPoint(placement.ToMatrix(), inRoom);
    const Quaternion turn = placement.Rotation * turnInRoom;

    const Object& byRoom = room("{room-position: " + written(inRoom.x, inRoom.y, inRoom.z) +
                                ", room-rotation: " + written(0, 90, 30) + "}")
                               .Child("Arm/Hand");
    const Object& byWorld = room("{position: " + written(world.x, world.y, world.z) +
                                 ", rotation: " + written(turn.x, turn.y, turn.z, turn.w) + "}")
                                .Child("Arm/Hand");
    for (const Object* hand : {&byRoom, &byWorld}) {
        EXPECT_TRUE(IsNear(hand->Position(), world, 1e-4f));
        EXPECT_LT(Angle(hand->Rotation(), turn), 0.01f);
        // The box stays upright with sides of 1 around the hand, despite the scale of 50 and the
        // turned, squashed arm.
        EXPECT_TRUE(IsNear(LooksInWorld(*hand).Min, world - Vector3(0.5f), 0.01f));
    }
    EXPECT_TRUE(IsNear(byRoom.LocalPosition(), byWorld.LocalPosition(), 1e-5f));

    // "~" keeps what the rest of the entry gives.
    const Object& foot = byRoom.Child("../Foot");
    // By its "at" the foot stands at (4, 4, 4), since the arm's frame does not turn that offset.
    // Room z is world height, so a room z of 0 takes it down to the placement's -10 and leaves the
    // rest: (4, -10, 4).
    const Vector3 footInRoom = TransformPoint(Inverse(placement.ToMatrix()), Vector3(3, 2, 1) + Vector3(1, 2, 3));
    EXPECT_TRUE(IsNear(foot.Position(), TransformPoint(placement.ToMatrix(), {footInRoom.x, footInRoom.y, 0}), 1e-4f));
}

TEST_F(SceneFormat, APartThatStartsShrunkToNothingGrowsToItsModelledSize) {
    // A flame or a mark that the controller grows from nothing, under a scaled parent.
    for (const char* scale : {"0", "[0, 1, 1]"}) {
        SCOPED_TRACE(scale);
        Object& room = Build(std::string(R"(
parts:
  - name: Candle
    at: [2, 0, 0]
    frame: {local-scale: 2}
    parts:
      - {name: Flame, at: [0, 3, 0], frame: {local-scale: )") +
                             scale + "}, box: 1}");
        Object& flame = room.Child("Candle/Flame");
        // A scale of 0 cannot be divided out of the mesh, so that axis is modelled for a scale of
        // 1. The parent's 2 is still allowed for: the box ends up 1 wide, not 2.
        flame.SetLocalScale(Vector3(1));
        EXPECT_TRUE(IsNear(LooksInWorld(flame).Min, {1.5f, 2.5f, -0.5f}));
        EXPECT_TRUE(IsNear(LooksInWorld(flame).Max, {2.5f, 3.5f, 0.5f}));
    }
}

TEST_F(SceneFormat, ExpressionsCompareAndCombine) {
    // "1 or 1 and 0" takes "and" first, and "not 1 == 2" negates the comparison. A remainder keeps
    // the sign of its left side, so -9 % 4 is -1. Logic yields 1 or 0, not an operand: "0 or 0.5"
    // is 1.
    const std::pair<const char*, float> sums[] = {
        {"1 + 2 * 3", 7},
        {"(1 + 2) * -3 % 4", -1},
        {"2 == 2", 1},
        {"2 != 2", 0},
        {"1 < 2", 1},
        {"2 <= 2", 1},
        {"3 > 3", 0},
        {"3 >= 3", 1},
        {"1 + 2 == 3", 1},
        {"2 * ($two > 1) + 1", 3},
        {"$x == 0.1", 1},
        {"$x * 10 == 1", 1},
        {"abs($two - 5) == 3", 1},
        {"1 == 1 and 2 < 1", 0},
        {"0 or 0.5", 1},
        {"1 or 1 and 0", 1},
        {"(1 or 1) and 0", 0},
        {"not 0", 1},
        {"not not 3", 1},
        {"not 1 == 2", 1},
        {"not $yes or $no", 0},
        {"$yes and $notes > 3", 1},
    };
    std::string file = "let: {two: 2, x: 0.1, yes: true, no: false, notes: 4}\nparts:\n";
    for (std::size_t i = 0; i < std::size(sums); ++i) {
        // The result of an expression is read back as the x of an empty object.
        file += "  - {name: \"" + std::to_string(i) + "\", at: [" + sums[i].first + ", 0, 0]}\n";
    }
    file += "  - {name: Kept, if: $two >= 2 and not $no}\n  - {name: Left, if: $two < 2 or $no}\n";
    // The condition is worked out for each copy, so Row1 drops out and Row2 keeps its number.
    file += "  - {name: \"Big$($two > 1)\"}\n  - {name: \"Row$i\", if: $i != 1, row: {count: 3, step: 1}}\n";
    const Object& room = Build(file);
    for (std::size_t i = 0; i < std::size(sums); ++i) {
        EXPECT_EQ(room.Child(static_cast<int>(i)).Position().x, sums[i].second) << sums[i].first;
    }
    EXPECT_TRUE(room.TryChild("Kept"));
    EXPECT_FALSE(room.TryChild("Left"));
    EXPECT_TRUE(room.TryChild("Big1"));
    EXPECT_TRUE(room.TryChild("Row0") && room.TryChild("Row2"));
    EXPECT_FALSE(room.TryChild("Row1"));
}

TEST_F(SceneFormat, PropsTakeParametersAndRepeatsCountTheirCopies) {
    assets.Put("props/post.yaml", "{params: {height: 1, half: $height / 2}, box: [1, $height, 1], at: [0, $half, 0]}");
    const Object& room = Build(R"(
parts:
  - {name: "Post$i", prop: post, with: {height: 2 + $i}, row: {count: 3, step: [4, 0, 0], centred: true}}
  - {name: Hour$(3 * $i), ring: {count: 4, radius: 2, axis: z}}
  - {name: "Listed$i", each: [[1, 2, 3], {at: [4, 5, 6]}]})");
    // The centred row stands at x -4, 0 and 4, and Post2 is 2 + 2 = 4 high. Its $half follows the
    // height passed in, not the default: 4 / 2 puts the base on the ground.
    EXPECT_TRUE(IsNear(LooksInWorld(room.Child("Post2")).Max, {4.5f, 4, 0.5f}));
    EXPECT_TRUE(IsNear(room.Child("Hour3").Position(), {2, 0, 0}));
    EXPECT_TRUE(IsNear(room.Child("Listed0").Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(room.Child("Listed1").Position(), {4, 5, 6}));
}

TEST_F(SceneFormat, ThingsComeToRestOnWhatIsBelowThem) {
    // A part rests on those listed before it. The slab fills y 0 to 2, the cube lands on it and
    // reaches 4, and the tilted one touches 4 with its edge, then sinks to 3.5.
    const Object& room = Build(R"(
parts:
  - {box: [9, 2, 9], on: [0, 0, 0]}
  - {box: 2, drop: [0, 30, 0]}
  - {name: Tilted, box: 2, turn: [0, 0, 45], drop: [0, 30, 0], sink: 0.5})",
                               ZUpRoom);
    EXPECT_NEAR(LooksInWorld(room).Max.y, 4, 0.01f);
    EXPECT_NEAR(LooksInWorld(room.Child("Tilted")).Min.y, 3.5f, 0.01f);
}

TEST_F(SceneFormat, SceneryShadesItsCornersButNotItsFlatFaces) {
    const Object& room = Build("parts: [{box: [60, 6, 60], at: [0, -3, 0]}, {box: [20, 20, 60], at: [20, 10, 0]}]");
    const Occlusion occlusion(*room.Get<Model>().Shape);
    // Reads the cell just above the floor's top at y 0. In Cells x runs fastest, then y, then z.
    const auto shadeOfFloorAt = [&](float x) {
        const Vector3 point(x, occlusion.CellSize * Occlusion::ReadingDistance, 0);
        const glm::ivec3 cell(TransformPoint(occlusion.ToBox, point) * Vector3(occlusion.Size));
        return occlusion.Cells[(cell.z * occlusion.Size.y + cell.y) * occlusion.Size.x + cell.x];
    };
    EXPECT_LT(shadeOfFloorAt(-10), 25);
    // The wall starts at x 10, so this point is half a unit from its foot, while -10 is out in the
    // open.
    EXPECT_GT(shadeOfFloorAt(9.5f), 100);
}

TEST_F(SceneFormat, AMistakeNamesFileLineAndKey) {
    assets.Put("props/loop.yaml", "prop: loop");
    const std::pair<const char*, const char*> mistakes[] = {
        {"{box: 1, colour: red}", ".yaml:2: colour: unknown key"},
        {"{box: 1, radius: 2}", ".yaml:2: radius: unknown key"},
        {"{box: 1, color: rde}", ".yaml:2: color: unknown colour"},
        {"{box: 1, ball: 1}", ".yaml:2: ball: cannot go with"},
        {"{box: [1, $wide, 1]}", ".yaml:2: box: unknown parameter"},
        {"{ball: 1 / 0}", ".yaml:2: ball: "},
        {"{box: 1, if: sqrt(0 - 1) > 0}", ".yaml:2: if: \"sqrt(0 - 1) > 0\" is out of range"},
        {"{box: 1, if: not $lid}", ".yaml:2: if: unknown parameter \"$lid\""},
        {"{box: 1, if: 0 < 1 < 2}", ".yaml:2: if: \"0 < 1 < 2\" compares more than two things"},
        {"{box: 1, if: 1 && 1}", ".yaml:2: if: \"1 && 1\" has \"&&\"; write \"and\""},
        {"{box: 1, if: 1 || 0}", "write \"or\""},
        {"{box: 1, if: 1 = 1}", "write \"==\""},
        {"{box: 1, if: 1 and}", ".yaml:2: if: \"1 and\" is not a number"},
        {"{box: 1 <}", ".yaml:2: box: \"1 <\" is not a number"},
        {"{name: A, frame: {position: 0, room-position: 0}}", ".yaml:2: room-position: cannot go with \"position\""},
        {"{name: A, frame: {room-rotation: 0, local-rotation: 0}}", ".yaml:2: room-rotation: cannot go with"},
        {"{tube: [[0, 0], [1, 1]]}", ".yaml:2: radius: expected a number"},
        {"{prop: nothing}", ".yaml:2: prop: there is no file"},
        {"{prop: loop, with: {size: 1}}", ".yaml:2: size: the file has no such parameter"},
        {"{prop: loop}", "loop.yaml:1: nested too deeply"},
        {"{picture: nothing, size: 1}", ".yaml:2: picture: unknown picture"},
        {"{name: A, Wobbler: 1}", ".yaml:2: Wobbler: unknown component"},
        {"{name: A, Trigger: {boxes: []}}", ".yaml:2: Trigger: a trigger needs boxes"},
        {"{name: A, Trigger: {boxes: [{size: [1, -1, 1]}]}}", ".yaml:2: size: a box cannot have a negative size"},
        {"{box: 1, hidden: true}", ".yaml:2: hidden: needs an entry with a name"},
        {"{name: A, row: {count: 2}}", ".yaml:2: name: \"A\" is there already"},
        {"{box: 1, drop: [0, 0, 0]}", ".yaml:2: drop: nothing"},
        {"{box: [1, 2}", ".yaml:2: "},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { Build(std::string("parts:\n  - ") + mistake.first); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(mistake.second)));
    }
}

TEST_F(SceneFormat, EveryPropBuilds) {
    const std::vector<std::string> props = assets.List("props");
    // An empty list would let the loop below pass without building anything.
    ASSERT_FALSE(props.empty());
    for (const std::string& prop : props) EXPECT_NO_THROW(resources.BuildMesh(resources.Read("props/" + prop))) << prop;
}

}  // namespace
}  // namespace Pellmire
