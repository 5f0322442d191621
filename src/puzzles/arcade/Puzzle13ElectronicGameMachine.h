// An arcade game machine waiting for its repair. Its coin-return button gives back a token; the joystick board is held
// by two latches, and lifts once both are turned; the door at the back opens on a board of 36 wire tiles, which a tap
// turns by a quarter, until power from the source reaches all three lamps. Then the door stays open and the machine
// comes to life: its screen runs the game, and a prize drops into the hatch below.
#pragma once

#include <array>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/arcade/ElectricWire.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class Puzzle13ElectronicGameMachine : public StageController {
public:
    static constexpr int TileCount = 36, TerminalCount = 3, FigureCount = 4;

    Puzzle13ElectronicGameMachine(Object& room, int stage);

    void PuzzleOut() override;

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void TurnTile(ElectricWire& tile);
    Routine _Clear();
    void ShowRunningScreen(bool running);
    void MoveFigures();
    void PressButton(int button);
    void MoveButtons();

    // The coin-return button and the token it gives back.
    Object& CoinOutButton;
    Slider GameCoin;
    bool& CoinOut = GameCoin.IsOut;
    /// The button works: set by the restore unless the token was found before.
    bool CanCoinOut = true;

    // The joystick board, its two latches and its seven buttons.
    Hinge PacGamePad;
    bool& PacGamePadClick = PacGamePad.IsOpen;
    std::array<Hinge, 2> PacGamePadLock;
    /// The buttons sink and light up at each press, though they start nothing.
    std::array<Slider, 7> Button;
    std::array<Object*, 7> ButtonLight;
    std::array<float, 7> ButtonHeld{};

    // The back door and the wire board behind it.
    Hinge PacGamePuzzleDoor;
    std::array<ElectricWire*, TileCount> Pipe;
    /// The terminals; the board is solved when all three are powered.
    std::array<ElectricWire*, TerminalCount> _ElectricWire;
    std::array<Object*, TerminalCount> LightOn, LightOff;
    PuzzleView WireBoard;
    bool PuzzleClear = false;

    // The screen: idle, then running the game with its four figures.
    std::array<Object*, 2> PacGameScreen;
    std::array<Object*, FigureCount> Villain;
    std::array<Vector3, FigureCount> VillainOriginPos, VillainTargetPos;
    /// Each figure is on its way back to where it started.
    std::array<bool, FigureCount> VillainMoveOrigin{};
};

}  // namespace Pellmire
