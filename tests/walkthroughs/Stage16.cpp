/*
 * Plays stage 16, where a clock and a calendar are set by tapping their hands and wheels a counted
 * number of times. Both counts start from what the room first shows, so each helper fits only an
 * untouched clock or calendar.
 */
#include "walkthroughs/Walkthrough.h"

namespace Pellmire {
namespace {

/// From 1998 07 28 to 2021 12 25, wheel by wheel.
constexpr std::string_view DateTaps = "0122233345555577777777";
/// From three o'clock to ten past ten: the hour hand seven steps, the minute hand two.
constexpr std::string_view HandTaps = "000000011";

void SetTheClock(Player& player, std::string_view hands) {
    player.Tap("WallPhone");
    player.Tap("WallClock");
    // One tap on hand 1 is five minutes, so two reach ten past.
    player.TapEach("WallClock/Door/#", hands, 0.8f);
}

void SetTheCalendar(Player& player, std::string_view wheels) {
    player.Tap("WallCalendar");
    // Wheels run on past 9: wheel 2 goes from 9 over 0 and 1 to 2 in three taps. Wheel 6 already
    // shows its 2 and gets none.
    player.TapEach("WallCalendar/#", wheels, 0.3f);
}

const AddWalkthrough Partition({
    .Stage = 16,
    .Steps = {{0},
              {1, TapAndWait("PhotoFrame", 1.5f)},
              {2},
              {3,
               [](Player& player) {
                   SetTheClock(player, HandTaps);
                   player.Wait(4);
               }},
              {4,
               [](Player& player) {
                   SetTheCalendar(player, DateTaps);
                   player.Wait(4);
               }}},
    .Meddle =
        [](Player& player) {
            player.Tap("PhotoFrame");
            // The minute hand stops one tap short, and the view is then left by hand before the
            // calendar.
            SetTheClock(player, HandTaps.substr(0, HandTaps.size() - 1));
            player.LeaveView();
            SetTheCalendar(player, DateTaps);
        },
});

}  // namespace
}  // namespace Pellmire
