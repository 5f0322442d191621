// A gingerbread village on a snowy cake board. Each of its five houses has a doorbell on a post by its path: rung in
// the order of the numbers over the doors, they light every window, and a peppermint swirl rises out of the big
// house's chimney. The roofs of the four small houses lift for a moment when tapped. The street lamp's control desk,
// opened, holds 25 little lamps that each cycle through four coloured signs; set to the picture beside them, they light
// the street lamp, and the snowman beside it wakes up and holds out a gingerbread heart.
#pragma once

#include <array>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/SequenceLock.h"
#include "puzzles/mechanisms/ShowOneOf.h"
#include "puzzles/mechanisms/Slider.h"
#include "puzzles/mechanisms/TimedLift.h"

namespace Pellmire {

class PuzzleChristmas2 : public StageController {
public:
    static constexpr int HouseCount = 5, RoofCount = 4, LampButtonCount = 25, ColourCount = 4, SnowManCount = 4;

    PuzzleChristmas2(Object& room, int stage);

    void PuzzleOut() override;

private:
    void Restore() override;
    void RestoreHouses();
    void RestoreStreetLamp();
    void OnTap(Object& hit) override;
    void Animate() override;

    // The doorbells and the windows they light.
    void PressHouseButton(int house);
    Routine CheckButton();
    void ReleaseHouseButtons();
    void AnimateHouseButtons();
    void SetHouseButton(int house, bool pressed);

    // The street lamp's desk.
    void SettingLampButton();
    Routine ClearLampPuzzle();
    void LightTheLamp(bool lit);
    void AnimateSnowMan();

    // The five doorbells, each with its house's windows lit: pressed in this attempt, seconds since the press.
    std::array<Object*, HouseCount> HouseButton;
    std::array<Object*, HouseCount> HouseLight;
    std::array<bool, HouseCount> HouseButtonOn{};
    std::array<float, HouseCount> HouseLightOnTime{};
    SequenceLock HouseButtonCheck;
    /// The peppermint swirl in the big house's chimney, and whether it rises.
    Slider ButtonHouseReward;
    bool ButtonHouseRewardOn = false;

    // The roofs of houses 1 to 4.
    std::array<TimedLift, RoofCount> HouseRoof;

    // The street lamp: its lantern unlit and lit, its glow, the desk with its two doors, the desk's own light, the 25
    // lamps with the coloured sign each shows, and the snowman, of whom one pose shows at a time.
    Object& StreetLamp;
    ShowOneOf Lamp;
    Object& LampLight;
    Object& StreetlampPuzzle;
    std::array<Hinge, 2> StreetlampPuzzleTop;
    Object& LampOnLight;
    std::array<Object*, LampButtonCount> LampButton;
    std::array<ShowOneOf, LampButtonCount> LampOnButton;
    /// Each lamp's sign, -1 for none.
    std::array<int, LampButtonCount> LmapColor{};
    ShowOneOf SnowMan;
    bool LampPuzzleClear = false;
    /// The lamp is lit and the snowman wakes.
    bool LmapOn = false;
    float LampOnTime = 0;

    PuzzleView LampPuzzle;
};

}  // namespace Pellmire
