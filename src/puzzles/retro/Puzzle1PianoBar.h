// The toy piano. A tap on it opens its keyboard: every key goes down and up, sounds and sends a note up from it. The
// note of key 3 is object 4, caught while it rises; the broken key lying at the piano's feet is object 0. The sliding
// door of the music cabinet beside it opens and shuts at any time.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class Puzzle1PianoBar : public StageController {
public:
    Puzzle1PianoBar(Object& room, int stage);

    /// The exit button also puts every rising note away.
    void PuzzleOut() override;

private:
    static constexpr int KeyCount = 12;
    /// Keys 0 to 7 are white, 8 to 11 black.
    static constexpr int WhiteCount = 8;
    /// The key whose note is object 4.
    static constexpr int CaughtKey = 3;

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void Play(int key);
    void PressStep(int key);
    void RiseStep(int key);
    /// The note goes back down to where it starts, out of sight.
    void PutAway(int key);
    /// Shows or hides a key's note, and for the gold note the path that takes late taps on it.
    void ShowNote(int key, bool shown);

    Object& Piano;
    Object& BrokenBar;
    std::array<Object*, KeyCount> PianoBar;
    std::array<Object*, KeyCount> SoundEffect;
    /// The top of each key lights while the key moves or its note rises, so that a press stays readable.
    std::array<Object*, KeyCount> KeyLight{};
    /// Where the gold note rises: a tap there that lags behind the note still catches it.
    Object& NoteTrail;
    /// The key is on its way down and up; it is on its way up; its note rises.
    std::array<bool, KeyCount> BarMove{}, BarDown{}, SoundMove{};
    /// At rest, as the room's file built the keys.
    float WhiteBarUp, BlackBarUp;
    /// Where a note starts, as the file built it.
    float NoteStartZ;
    PuzzleView Puzzle;
    /// The note of key 3 has been caught; key 3 no longer plays.
    bool PuzzleClear = false;
    Slider Case;
};

}  // namespace Pellmire
