// Draws rooms and props without a display. Run it with no arguments for its commands.

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "core/Budgets.h"
#include "core/ItemModels.h"
#include "preview/Figures.h"
#include "preview/Stand.h"
#include "studio/Tool.h"
#include "support/Player.h"
#include "timeattack/TimeRooms.h"

namespace Pellmire {
namespace {

constexpr const char* Usage = R"(preview COMMAND [OPTIONS]
  stage N, time N       a room's sheet: four sides, a close pass and, for a stage, its five item models
    --pose POSE         instead, what a 21:9 phone sees from a rig pose; give several for a row
    --look POSE         instead, a large square picture as wide as a phone's; give several for a grid
    --colliders --axes  draw colliders (and triggers, in yellow glass) in place of looks; draw each object's axes
    --frames            print each object's axes, and its pose in the world, its parent and the room
    --objects FIRST     fill a time room's spots from this object on (default 0); --empty leaves them free
  prop NAME...          one prop from four sides, or several side by side
  objects [FIRST LAST]  the time-attack objects' icons
  rooms                 every room on one sheet
  button N              the picture for a stage's button: its room as the game first shows it
  view POSE             print where a view's camera stands and what it sees
  hinge SHUT OPENED     print the axis between two world rotations, each x,y,z,w
  --out FILE            default: previews/<command>.png beside the build folder
A POSE is pivot, rotation and camera z: x,y,z,pitch,yaw,z or x,y,z,qx,qy,qz,qw,z.
)";

// Picture sizes below are chosen to fill a row of this width: 4 x 496 = 1984, 6 x 329 = 1974, 10 x
// 196 = 1960.
constexpr int SheetWidth = 2000;

// Holds the words not yet used. Each read removes what it returns, and Next takes whatever stands
// first, be it an option or a plain word, so the order of reads matters. Run treats words left
// over after drawing as an error.
class Arguments {
public:
    explicit Arguments(Words words) : words_(std::move(words)) {}

    bool Flag(const std::string& name) { return std::erase(words_, name) > 0; }

    std::vector<std::string> Values(const std::string& name) {
        std::vector<std::string> values;
        // The distance to the end is 0 when the name is absent and 1 when it is the last word, so
        // a trailing option without a value stays in the list. Erasing invalidates the iterator,
        // hence the new search each time. From --pose A --pose B this gathers A and B.
        for (auto at = std::ranges::find(words_, name); words_.end() - at > 1; at = std::ranges::find(words_, name)) {
            values.push_back(at[1]);
            words_.erase(at, at + 2);
        }
        return values;
    }

    std::string Value(const std::string& name, const std::string& fallback) {
        const std::vector<std::string> values = Values(name);
        return values.empty() ? fallback : values.back();
    }

    bool IsEmpty() const { return words_.empty(); }

    std::string Next() {
        if (words_.empty()) throw std::runtime_error(Usage);
        std::string word = words_.front();
        words_.erase(words_.begin());
        return word;
    }

private:
    Words words_;
};

// stof throws on a piece that does not start with a number, so 1,,2 fails, while a comma at the
// very end adds nothing.
std::vector<float> Numbers(const std::string& text) {
    std::vector<float> numbers;
    std::istringstream stream(text);
    for (std::string number; std::getline(stream, number, ',');) numbers.push_back(std::stof(number));
    return numbers;
}

// The count of numbers tells the two forms apart: 0,5,0,30,45,-140 is pivot, pitch, yaw and z, and
// eight numbers carry a quaternion instead of the angles. That is normalized because typed digits
// are rounded and a quaternion must have length 1 to be a pure rotation.
CameraPose ReadPose(const std::string& text) {
    const std::vector<float> n = Numbers(text);
    if (n.size() == 6) return RigPose({n[0], n[1], n[2]}, n[3], n[4], n[5]);
    if (n.size() != 8) throw std::runtime_error(Usage);
    return {{n[0], n[1], n[2]}, Quaternion{n[3], n[4], n[5], n[6]}.Normalized(), n[7]};
}

Quaternion ReadRotation(const std::string& text) {
    const std::vector<float> n = Numbers(text);
    if (n.size() != 4) throw std::runtime_error(Usage);
    return Quaternion{n[0], n[1], n[2], n[3]}.Normalized();
}

Image Icon(Stand& stand, const std::shared_ptr<Mesh>& mesh) {
    stand.ShowAlone(mesh, false);
    return stand.ShootFitted(0, 0);
}

Image RoomSheet(Workshop& workshop, bool isStage, int number, Arguments& arguments) {
    const std::vector<std::string> poses = arguments.Values("--pose");
    const std::vector<std::string> looks = arguments.Values("--look");
    // 480 by 1120 is 9:21. If --pose and --look are both given, the looks are drawn at this size
    // too, since one stand has one size.
    const glm::ivec2 size = !poses.empty() ? glm::ivec2(480, 1120) : glm::ivec2(looks.empty() ? 496 : 996);
    Stand stand(workshop, size.x, size.y);
    Object& room = isStage ? stand.AddRoom(StageRoomFile(number), StagePlacement(number))
                           : stand.AddRoom(TimeRoomFile(number), TimeRoomPlacement(number));
    if (arguments.Flag("--frames")) PrintFrames(room);
    // For a stage, or when --empty is given, --objects is never read; it stays among the arguments
    // and Run then rejects the command.
    if (!isStage && !arguments.Flag("--empty")) stand.FillSpots(room, std::stoi(arguments.Value("--objects", "0")));
    // Before colliders or axes change what is drawn.
    std::printf("%s", DescribeCost(stand.Cost(), isStage ? StageRoomBudget : TimeRoomBudget).c_str());
    if (arguments.Flag("--colliders")) stand.ShowColliders();
    // After the colliders, since ShowColliders stops drawing every model without a collider and
    // would hide the axes.
    if (arguments.Flag("--axes")) stand.ShowAxes(room);

    std::vector<Image> pictures;
    const auto add = [&](Image picture) { pictures.push_back(std::move(picture)); };
    for (const std::string& pose : poses) add(stand.Shoot(ReadPose(pose)));
    for (const std::string& pose : looks) add(stand.ShootPhoneWidth(ReadPose(pose)));
    if (!pictures.empty()) return ContactSheet(pictures, SheetWidth);

    for (const float yaw : {0, 90, 180, 270}) add(stand.ShootPhoneWidth(RigPose({}, 30, yaw, StartPose.Z)));
    for (const float yaw : {45, 135, 225, 315}) {
        // The close pass moves the pivot 22 units from the centre towards the camera, which stands
        // at negative z. Only yaw turns the offset, so the pivot stays at height 0.
        add(stand.ShootPhoneWidth(RigPose(Quaternion::Euler({0, yaw, 0}) * Vector3(0, 0, -22), 30, yaw, -140)));
    }
    Stand icons(workshop, 396, 260);
    for (int slot = 0; isStage && slot < ItemCount; ++slot) {
        add(Icon(icons, BuildStageItemIcon(workshop.Library, number, slot)));
    }
    return ContactSheet(pictures, SheetWidth);
}

Image PropSheet(Workshop& workshop, Arguments& arguments) {
    // Taking the first name with Next makes an empty list an error. Every later word counts as a
    // name, so a mistyped option is looked up as a prop.
    std::vector<std::string> names{arguments.Next()};
    while (!arguments.IsEmpty()) names.push_back(arguments.Next());
    const int side = names.size() <= 8 ? 496 : names.size() <= 24 ? 329 : 196;
    Stand stand(workshop, side, side);
    std::vector<Image> pictures;
    for (const std::string& name : names) {
        // As a room would use it, so that its own position and turn count.
        workshop.Files.Put("shown/" + name + ".yaml", "prop: " + name);
        const std::shared_ptr<Mesh> mesh = workshop.Library.BuildMesh(workshop.Library.Read("shown/" + name));
        PrintMesh(name, *mesh);
        stand.ShowAlone(mesh, true);
        for (const float yaw : names.size() == 1 ? std::vector{-30, 0, 90, 200} : std::vector{-30}) {
            pictures.push_back(stand.ShootFitted(yaw, 25));
        }
    }
    return ContactSheet(pictures, SheetWidth);
}

Image ObjectSheet(Workshop& workshop, Arguments& arguments) {
    const Field objects = workshop.Library.Read(TimeObjectsFile);
    const int first = arguments.IsEmpty() ? 0 : std::stoi(arguments.Next());
    // With only FIRST given, the list runs on to the last object. LAST is included, so 0 to 49 are
    // fifty icons and still get the larger size below.
    const int last = arguments.IsEmpty() ? static_cast<int>(objects.Size()) - 1 : std::stoi(arguments.Next());
    const int side = last - first < 50 ? 218 : 129;
    Stand stand(workshop, side, side);
    std::vector<Image> pictures;
    for (int number = first; number <= last; ++number) {
        const std::shared_ptr<Mesh> icon = BuildTimeObjectIcon(workshop.Library, number);
        std::printf("%d %s: %zu triangles\n", number, objects.At(number)["prop"].Text("").c_str(),
                    icon->TriangleCount());
        pictures.push_back(Icon(stand, icon));
    }
    return ContactSheet(pictures, SheetWidth);
}

Image AllRooms(Workshop& workshop) {
    std::vector<Image> pictures;
    const auto add = [&](const std::string& file, const Placement& placement) {
        if (!workshop.Library.Has(file)) return;
        // A new stand for each room, because AddRoom adds to what is there and does not clear it.
        Stand stand(workshop, 396, 396);
        stand.AddRoom(file, placement);
        pictures.push_back(stand.ShootPhoneWidth(StartPose));
    };
    for (int stage = 0; stage < StageCount; ++stage) add(StageRoomFile(stage), StagePlacement(stage));
    for (int room = 0; room < TimeRoomCount; ++room) add(TimeRoomFile(room), TimeRoomPlacement(room));
    return ContactSheet(pictures, SheetWidth);
}

/// The room as a new player first meets it: the game starts the stage, whose controller scrambles and hides parts.
Image ButtonPicture(Workshop& workshop, int stage) {
    Player player;
    player.EnterStage(stage);
    Stand stand(workshop, 360, 300, /*clear=*/true);
    // Only poses and visibility come from the played room; what is drawn is the room built afresh
    // on this stand.
    Stand::Match(stand.AddRoom(StageRoomFile(stage), StagePlacement(stage)), player.Room());
    return stand.ShootFitted(0, 26);
}

// Lengthens name with the number, so that by default stage 3 is saved as stage-3 and does not
// overwrite stage 4. An unknown command is refused before a number is asked for.
Image Draw(const std::string& command, Arguments& arguments, std::string& name) {
    Workshop workshop;
    if (command == "prop") return PropSheet(workshop, arguments);
    if (command == "objects") return ObjectSheet(workshop, arguments);
    if (command == "rooms") return AllRooms(workshop);
    if (command != "stage" && command != "time" && command != "button") throw std::runtime_error(Usage);
    const int number = std::stoi(arguments.Next());
    name += "-" + std::to_string(number);
    if (command == "button") return ButtonPicture(workshop, number);
    return RoomSheet(workshop, command == "stage", number, arguments);
}

bool Run(const Words& words) {
    Arguments arguments(words);
    // Taken first, or it could be read as the command or as one of prop's names.
    const std::string out = arguments.Value("--out", "");
    const std::string command = arguments.Next();
    if (command == "view") {
        PrintView(ReadPose(arguments.Next()));
    } else if (command == "hinge") {
        // Read in a statement of its own: two Next calls inside one argument list could run in
        // either order and swap the rotations.
        const Quaternion shut = ReadRotation(arguments.Next());
        PrintHinge(shut, ReadRotation(arguments.Next()));
    } else {
        std::string name = command;
        const Image picture = Draw(command, arguments, name);
        // This can only be checked after drawing, as the drawing functions are what use up the
        // options. Nothing has been saved yet when it throws.
        if (!arguments.IsEmpty()) throw std::runtime_error(Usage);
        const std::string path = out.empty() ? PreviewPath(name) : out;
        SavePng(picture, path);
        std::printf("%s\n", path.c_str());
    }
    return true;
}

}  // namespace
}  // namespace Pellmire

int main(int count, char** arguments) {
    return Pellmire::RunTool(count, arguments, Pellmire::Run);
}
