// The old computer. A tap on its keypad or its monitor opens the close-up, where the keypad lifts towards the player
// and takes four-digit codes: "1624" shows the skull screen (object 3) and "6633" the clear screen (object 4), and a
// chip lies where the keypad stood (object 2). The drive's button ejects the floppy (object 0), and the card beside
// the drive flips over. A wrong code makes the display under the monitor blink red and the keys shake.
#pragma once

#include <string>
#include <vector>

#include "core/StageController.h"
#include "puzzles/mechanisms/CodeEntry.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/Sequence.h"
#include "puzzles/mechanisms/ShowOneOf.h"
#include "puzzles/mechanisms/Slider.h"

namespace Pellmire {

class Puzzle0KeyboardNumber : public StageController {
public:
    Puzzle0KeyboardNumber(Object& room, int stage);

private:
    static constexpr int KeyCount = 12, Backspace = 10, Enter = 11;
    static constexpr int DisplayLength = 4;

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;
    std::vector<Object*> InnerParts() const;

    void TapKey(int k);
    void EnterCode();
    /// Shows the typed digits on the display, and a bar on each empty place.
    void ShowNumber();
    /// Empties the input at once; a second later hides the wrong screen, if that is what was shown.
    Routine ClearMotion(int type);
    /// While the wrong screen shows, the display blinks red and the keys shake, so that the keypad itself answers.
    Sequence WrongAnswer();
    void KeysAtRest();

    Object& Screen;
    // The keypad lifts and tilts towards the player while the view is open.
    Slider KeyboardNumberLift;
    Hinge KeyboardNumberTilt;
    std::array<Object*, KeyCount> KeyBlock;
    std::array<ShowOneOf, DisplayLength> Number;
    std::array<Object*, DisplayLength> UnderBar;
    /// The red plate behind the display, and where each key was built.
    Object& WrongFlash;
    std::array<Vector3, KeyCount> KeyRest;
    Sequence Shake;
    Object& SkullScreen;
    Object& ClearScreen;
    Object& WrongScreen;
    /// The right codes: entry 0 shows the clear screen, entry 1 the skull screen.
    const std::array<std::string, 2> Answer{"6633", "1624"};
    CodeEntry CheckNumber{.Length = DisplayLength};

    // The drive and its floppy.
    Slider DisketButton;
    Slider Disk;
    /// The floppy is in the drive, and the button can eject it.
    bool DiskInCPU = true;
    /// The eject slide runs.
    bool DiskOut = false;
    Hinge DisketHint;

    PuzzleView Puzzle;
};

}  // namespace Pellmire
