/*
 * Plays stage 20, the refrigerator, from the lower door to the drawer, the padlock and the pattern
 * on the freezer. The door, stroke and padlock moves are shared with tests. The meddling stops
 * both the padlock and the pattern partway.
 */
#include "walkthroughs/Stage20.h"

#include <vector>

#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

// The lower door's rotation when open, compared with Rotation() and not with one relative to the
// room.
constexpr Quaternion DoorOpenRot{-1.199346e-6f, 0.6755902f, 1.356718e-7f, 0.7372774f};

}  // namespace

void OpenLowerDoor(Player& player) {
    // A shut door stands as the room was built, square to the room; a door left open swings shut on a fresh visit.
    const Quaternion shut = player.Room().Rotation();
    const Object& door = player.Part("LowerDoor");
    // A door in mid-swing matches neither pose, so nothing is decided until it has settled in one
    // of them.
    player.WaitUntil([&] { return Angle(door.Rotation(), shut) < 1 || Angle(door.Rotation(), DoorOpenRot) < 1; },
                     "the lower door to come to rest");
    // An open door is left as it is, which lets this be called whatever state an earlier visit
    // left.
    if (Angle(door.Rotation(), DoorOpenRot) < 1) return;
    player.Tap("LowerDoor");
    player.Wait(1.5f);
}

void DrawStroke(Player& player, std::string_view dots, bool lift) {
    std::vector<Vector2> points;
    // Every dot is aimed at before the finger goes down. There must be at least one, since front()
    // is read next.
    for (const char dot : dots) points.push_back(player.Aim("UpperDoor/Pettern/" + std::string(1, dot)));
    player.TouchDown(points.front());
    // The first dot counts once the finger moves on it.
    player.MoveTo(points.front() + Vector2(4, 0));
    // Starts at 1 because the finger is already on the first dot: "403752" goes down on 4 and
    // slides over 0, 3, 7, 5 and 2.
    for (std::size_t i = 1; i < points.size(); ++i) player.MoveTo(points[i], 10);
    if (lift) player.Lift();
}

void SetPadlock(Player& player, std::string_view rings) {
    player.Tap("RefrigeratorBody/RefrigeratorBackboard");
    player.TapEach("Locker/Body/#", rings, 0.2f);
}

namespace {

void OpenTheDrawer(Player& player) {
    OpenLowerDoor(player);
    player.Tap("RefrigeratorBody/Drawer1");
    player.Wait(1);
}

void OpenThePadlock(Player& player) {
    SetPadlock(player, PadlockTaps);
    player.Wait(6);
}

void UnlockTheFreezer(Player& player) {
    player.Tap("UpperDoor");
    DrawStroke(player, PatternStroke);
    player.Wait(4);
}

const AddWalkthrough Refrigerator({
    .Stage = 20,
    .Steps = {{0}, {1, OpenLowerDoor}, {2, OpenTheDrawer}, {3, OpenThePadlock}, {4, UnlockTheFreezer}},
    .Meddle =
        [](Player& player) {
            OpenLowerDoor(player);
            player.Tap("RefrigeratorBody/Drawer0");
            // Ring 1 gets all five of its taps but ring 3 only two, so the padlock stays unsolved
            // and its view is left by hand.
            SetPadlock(player, PadlockTaps.substr(0, 7));
            player.LeaveView();
            player.Tap("UpperDoor");
            DrawStroke(player, PatternStroke.substr(0, 4));
        },
});

}  // namespace
}  // namespace Pellmire
