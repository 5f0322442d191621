// Moves round the big puzzle present that the stage's walkthrough and its tests share.
#pragma once

#include <array>
#include <string>

#include "engine/physics/Collider.h"
#include "support/Player.h"

namespace Pellmire::Stage40 {

inline const std::string MusicBox = "PresentMusicBox", Key = "PresentMusicBox/MusicBoxGear";
inline const std::string Snowflake = "PresentMusicBox/Snowflake";
inline const std::string Board = "PuzzleBox/Top", ResetButton = "PuzzleBox/Lid/Reset";
/// The presents that hold the snowman's hat, scarf and arms; his carrot lies on the sled.
inline constexpr std::array<int, 3> PresentsWithPieces{0, 2, 3};
inline constexpr int FreePiece = 1;
/// The tiles to slide, by their index (the number on a tile is one more), from a new board to the solved one.
inline constexpr std::array<int, 21> Solution{4, 2, 7, 6, 2, 4, 5, 9, 13, 14, 11, 7, 6, 2, 1, 0, 4, 5, 9, 13, 14};

inline std::string Lid(int box) {
    return "Box" + std::to_string(box) + "/Top";
}
inline std::string Piece(int piece) {
    return "SnowMan/Piece" + std::to_string(piece);
}
inline std::string Tile(int tile) {
    return "PuzzleBox/Top/SlidePuzzle" + std::to_string(tile);
}

inline bool TakesTaps(Player& player, const std::string& part) {
    return player.Part(part).Get<Collider>().Enabled;
}

/// Taps a piece of the snowman and waits while it flies onto him and the camera shows him.
inline void SendPiece(Player& player, int piece) {
    player.Tap(Piece(piece));
    player.Wait(2.1f);
    player.WaitFor(CurrentState::Play);
}

/// Lifts a present's lid and, once it is up, takes the piece inside.
inline void TakePieceFrom(Player& player, int box) {
    player.Tap(Lid(box));
    player.WaitUntil([&] { return TakesTaps(player, Piece(box)); }, "the lid to be up", 1);
    SendPiece(player, box);
}

/// The carrot from the sled, then the hat, scarf and arms from their presents.
inline void DressTheSnowman(Player& player) {
    SendPiece(player, FreePiece);
    for (const int box : PresentsWithPieces) TakePieceFrom(player, box);
}

/// Goes into the music box's view and waits until the camera is there.
inline void OpenMusicBox(Player& player) {
    player.Tap(MusicBox);
    player.WaitForRest();
}

/// Winds the key so often, each time as soon as it takes another wind.
inline void Wind(Player& player, int winds) {
    for (int wind = 0; wind < winds; ++wind) {
        player.Tap(Key);
        player.Wait(0.45f);
    }
}

/// Four winds, and the carol until the snowflake rises in its fourth phrase.
inline void PlayTheCarol(Player& player) {
    OpenMusicBox(player);
    Wind(player, 4);
    player.WaitUntil([&] { return player.Part(Snowflake).IsActive(); }, "the fourth phrase", 17);
}

/// Goes into the board's view and waits until the camera is there.
inline void OpenBoard(Player& player) {
    player.Tap(Board);
    player.WaitForRest();
}

/// Slides a tile and waits until it has come to rest in its new cell.
inline void Slide(Player& player, int tile) {
    player.Tap(Tile(tile));
    player.Wait(0.25f);
}

/// The board from its start into order; the present opens and the camera comes back out.
inline void SolveTheBoard(Player& player) {
    OpenBoard(player);
    for (const int tile : Solution) Slide(player, tile);
    player.WaitFor(CurrentState::Play);
}

}  // namespace Pellmire::Stage40
