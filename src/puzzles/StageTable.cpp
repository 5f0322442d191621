/*
 * Gives a room the controller class that belongs to its stage number. The table pairs each number
 * with a pointer to an instance of the Add template, so one row is enough to tie a number to a
 * class. AddStageController finds the row and calls its pointer, which builds the controller as a
 * component of the room. The table is constant, and nothing is kept here between calls.
 */
#include "puzzles/StageTable.h"

#include <algorithm>
#include <stdexcept>

#include "puzzles/arcade/Puzzle10Vending.h"
#include "puzzles/arcade/Puzzle11MultiMachine.h"
#include "puzzles/arcade/Puzzle12ToyTrain.h"
#include "puzzles/arcade/Puzzle13ElectronicGameMachine.h"
#include "puzzles/arcade/PuzzleCoinChanger.h"
#include "puzzles/arcade/PuzzlePump.h"
#include "puzzles/cafe/PuzzleCaffeCookie.h"
#include "puzzles/cafe/PuzzleCakeTable.h"
#include "puzzles/cafe/PuzzleCoffeeMachine.h"
#include "puzzles/cafe/PuzzleRefrigerator.h"
#include "puzzles/cafe/PuzzleShowCase.h"
#include "puzzles/christmas/PuzzleChristmas0.h"
#include "puzzles/christmas/PuzzleChristmas1.h"
#include "puzzles/christmas/PuzzleChristmas2.h"
#include "puzzles/christmas/PuzzleChristmas3.h"
#include "puzzles/office/PuzzleOffice0.h"
#include "puzzles/office/PuzzleOffice1.h"
#include "puzzles/office/PuzzleOffice2.h"
#include "puzzles/office/PuzzleOffice3.h"
#include "puzzles/office/PuzzleOffice4.h"
#include "puzzles/pirate/PuzzlePirate0.h"
#include "puzzles/pirate/PuzzlePirate1.h"
#include "puzzles/pirate/PuzzlePirate2.h"
#include "puzzles/pirate/PuzzlePirate3.h"
#include "puzzles/pirate/PuzzlePirate4.h"
#include "puzzles/retro/Puzzle0KeyboardNumber.h"
#include "puzzles/retro/Puzzle1PianoBar.h"
#include "puzzles/retro/Puzzle2Radio.h"
#include "puzzles/retro/Puzzle3CashBox.h"
#include "puzzles/retro/Puzzle4CDPlayer.h"
#include "puzzles/science/PuzzleScience0.h"
#include "puzzles/science/PuzzleScience1.h"
#include "puzzles/science/PuzzleScience2.h"
#include "puzzles/science/PuzzleScience3.h"
#include "puzzles/science/PuzzleScience4.h"
#include "puzzles/toy/PuzzleToyShop0.h"
#include "puzzles/toy/PuzzleToyShop1.h"
#include "puzzles/toy/PuzzleToyShop2.h"
#include "puzzles/toy/PuzzleToyShop3.h"
#include "puzzles/toy/PuzzleToyShop4.h"
#include "puzzles/travel/Puzzle5TripPlane.h"
#include "puzzles/travel/Puzzle6Camera.h"
#include "puzzles/travel/Puzzle7BackPack.h"
#include "puzzles/travel/Puzzle8Carreir.h"
#include "puzzles/travel/Puzzle9TripCar.h"
#include "puzzles/tutorial/PuzzleTutorial0.h"
#include "puzzles/tutorial/PuzzleTutorial1.h"
#include "puzzles/tutorial/PuzzleTutorial2.h"

namespace Pellmire {
namespace {

// Each class gets its own instance with the same signature, which is what lets unrelated classes
// share one column of the table. The room appears twice: it takes in the new component, and it is
// also handed to the controller's constructor together with the stage.
template <class Controller>
void Add(Object& room, int stage) {
    room.Add<Controller>(room, stage);
}

// Stage is the key that is searched for; a row's place in the table carries no meaning.
struct Row {
    int Stage;
    void (*AddController)(Object& room, int stage);
};

// The stages run from 0 to 47 without a gap, each once. If a number were given twice, the search
// would take the first row and the second would never be used. A new controller needs its header
// above and a row here.
constexpr Row Table[] = {
    // Tutorial
    {0, Add<PuzzleTutorial0>},
    {1, Add<PuzzleTutorial1>},
    {2, Add<PuzzleTutorial2>},

    // Pirate
    {3, Add<PuzzlePirate0>},
    {4, Add<PuzzlePirate1>},
    {5, Add<PuzzlePirate2>},
    {6, Add<PuzzlePirate3>},
    {7, Add<PuzzlePirate4>},

    // Toy
    {8, Add<PuzzleToyShop0>},
    {9, Add<PuzzleToyShop1>},
    {10, Add<PuzzleToyShop2>},
    {11, Add<PuzzleToyShop3>},
    {12, Add<PuzzleToyShop4>},

    // Office
    {13, Add<PuzzleOffice0>},
    {14, Add<PuzzleOffice1>},
    {15, Add<PuzzleOffice2>},
    {16, Add<PuzzleOffice3>},
    {17, Add<PuzzleOffice4>},

    // Cafe
    {18, Add<PuzzleCoffeeMachine>},
    {19, Add<PuzzleCaffeCookie>},
    {20, Add<PuzzleRefrigerator>},
    {21, Add<PuzzleShowCase>},
    {22, Add<PuzzleCakeTable>},

    // Retro store
    {23, Add<Puzzle0KeyboardNumber>},
    {24, Add<Puzzle1PianoBar>},
    {25, Add<Puzzle2Radio>},
    {26, Add<Puzzle3CashBox>},
    {27, Add<Puzzle4CDPlayer>},

    // Travel
    {28, Add<Puzzle5TripPlane>},
    {29, Add<Puzzle6Camera>},
    {30, Add<Puzzle7BackPack>},
    {31, Add<Puzzle8Carreir>},
    {32, Add<Puzzle9TripCar>},

    // Arcade
    {33, Add<Puzzle10Vending>},
    {34, Add<Puzzle11MultiMachine>},
    {35, Add<Puzzle12ToyTrain>},
    {36, Add<Puzzle13ElectronicGameMachine>},
    {37, Add<PuzzleCoinChanger>},
    {38, Add<PuzzlePump>},

    // Christmas
    {39, Add<PuzzleChristmas0>},
    {40, Add<PuzzleChristmas1>},
    {41, Add<PuzzleChristmas2>},
    {42, Add<PuzzleChristmas3>},

    // Science Lab
    {43, Add<PuzzleScience0>},
    {44, Add<PuzzleScience1>},
    {45, Add<PuzzleScience2>},
    {46, Add<PuzzleScience3>},
    {47, Add<PuzzleScience4>},
};

}  // namespace

void AddStageController(Object& room, int stage) {
    // For stage 20 this finds the row of PuzzleRefrigerator, and the call below adds one to the
    // room, built with stage 20.
    const Row* row = std::ranges::find(Table, stage, &Row::Stage);
    // A number outside the table, such as -1 or 48, ends here before the room has been touched.
    if (row == std::end(Table)) throw std::runtime_error("stage " + std::to_string(stage) + " has no controller");
    row->AddController(room, stage);
}

}  // namespace Pellmire
