#include "timeattack/TimeRooms.h"

#include "core/StageCatalogue.h"

namespace Pellmire {
namespace {

constexpr std::array<std::string_view, TimeRoomCount> Data_Stage{
    "1@1@1@1@66.18201@-92.75162@-112.5895%0@(0,0,0)@(0,45,0)@(4,4,4)",
    "1@1@1@1@42.1831@73.42134@210.8746%1@(0,0,0)@(0,225,0)@(4,4,4)",
    "1@1@1@1@42.1831@73.42134@210.8746%2@(0,0,0)@(0,315,0)@(4,4,4)",
    "1@1@1@1@42.1831@73.42134@210.8746%3@(0,0,0)@(0,135,0)@(4,4,4)",
    "1@1@1@1@42.1831@73.42134@210.8746%4@(0,0,0)@(0,315,0)@(3,3,3)",
    "1@1@1@1@42.1831@73.42134@210.8746%5@(0,0,0)@(0,225,0)@(3,3,3)",
    "1@1@1@1@42.1831@73.42134@210.8746%6@(0,0,0)@(0,45,0)@(3,3,3)",
    "1@1@1@1@42.1831@73.42134@210.8746%7@(0,0,0)@(0,225,0)@(3,3,3)",
    "1@1@1@1@42.1831@73.42134@210.8746%8@(0,0,0)@(0,45,0)@(1.5,1.5,1.5)",
    "1@1@1@1@42.1831@73.42134@210.8746%9@(0,0,0)@(0,45,0)@(1.5,1.5,1.5)",
    "1@1@1@1@42.1831@73.42134@210.8746%10@(0,0,0)@(0,45,0)@(1.5,1.5,1.5)",
    "1@1@1@1@42.1831@73.42134@210.8746%11@(0,0,0)@(0,315,0)@(1.5,1.5,1.5)",
};

/// The house, the company and the village have four rooms each.
constexpr int RoomsInPlace = 4;
constexpr std::array SpotsInPlace{31, 51, 61};

}  // namespace

Placement TimeRoomPlacement(int room) {
    Placement placement = ParsePlacement(Data_Stage.at(room));
    // Rooms slide past each other in the menu, so they all stand in the first one's light.
    placement.LightAngles = ParsePlacement(Data_Stage[0]).LightAngles;
    return placement;
}

int TimeRoomSpotCount(int room) {
    return SpotsInPlace.at(room / RoomsInPlace);
}

}  // namespace Pellmire
