// The monitor. Its desktop has nine icons, each opening a window on the screen: the 2nd folder holds object 1 one
// level down, the 4th folder sits behind a lock screen of four symbol dials (object 4), the paint program wants its
// four figures in the colours of object 3, and emptying the recycle bin leaves object 2 where its icon stood. The
// clues to the dials lie in the note program, a mail, the notebook on the desk and the back of the sticky note.
// There is no close-up: the player zooms in on the screen, and every tap is taken in the room.
#pragma once

#include "core/StageController.h"
#include "puzzles/mechanisms/Hinge.h"
#include "puzzles/mechanisms/ShowOneOf.h"

namespace Pellmire {

class PuzzleOffice4 : public StageController {
public:
    PuzzleOffice4(Object& room, int stage);

    static constexpr int IconTotal = 9;
    static constexpr int DialTotal = 4;
    static constexpr int SymbolTotal = 5;
    static constexpr int ColorTotal = 7;
    static constexpr int FigureTotal = 4;
    static constexpr int MailTotal = 2;
    static constexpr int TrashTotal = 3;
    /// NowSelectColor while no colour is chosen.
    static constexpr int NoColor = ColorTotal;
    /// A figure's colour before it is painted.
    static constexpr int Unpainted = -1;
    /// The symbols that open the 4th folder: triangle, circle, cross, square.
    static constexpr std::array<int, DialTotal> LockAnswer{0, 4, 2, 3};
    /// The colours of object 3: red, green, yellow, blue.
    static constexpr std::array<int, FigureTotal> PaintAnswer{0, 3, 2, 4};

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    /// Closes every window, then opens this one.
    void ShowFolder(int temp);
    void CloseFolders();
    /// The 2nd folder's first level, or its second level with object 1.
    void SetFolder1(bool temp);
    /// Marks the chosen palette colour alone.
    void ChoiseColor();
    /// Shows the symbol on the dial, and opens the lock once the dials show its answer.
    Routine SetFolder3(int type, int temp);
    /// Paints the figure in the chosen colour, and solves the painting once the figures show its answer.
    Routine SetFolder5(int type);
    void ShowMailList();

    /// The sticky note's sheet; it is open while flipped over.
    Hinge Paper;
    /// Its SoundClip is the desktop's click.
    Object& Monitor;
    std::array<Object*, IconTotal> Icon;
    /// Window i is opened by icon i.
    std::array<Object*, IconTotal> Folder;
    /// The 2nd folder: 0 to 3 its first level (3 opens the second), 4 the second level, 5 object 1.
    std::array<Object*, 6> Icon_1;
    /// The 4th folder: 0 the lock screen, 1 what it opens onto.
    std::array<Object*, 2> Icon_3;
    std::array<int, DialTotal> LockCount{};
    std::array<Object*, DialTotal> Lock;
    /// The symbols of each dial, one of them shown.
    std::array<ShowOneOf, DialTotal> LockObj;
    bool Icon_3Clear = false;
    std::array<Object*, ColorTotal> Colors;
    /// Each palette colour's selection mark, one of them shown.
    ShowOneOf Select;
    int NowSelectColor = NoColor;
    std::array<int, FigureTotal> PainterColor{};
    /// The canvas, holding the figures.
    Object& Painters;
    std::array<Object*, FigureTotal> Painter;
    /// Each figure in each of the colours, one of them shown at most.
    std::array<ShowOneOf, FigureTotal> PainterLooks;
    bool Icon_5Clear = false;
    Object& ClearObj;
    std::array<Object*, MailTotal> MailMenu;
    std::array<Object*, MailTotal> Mail;
    std::array<Object*, MailTotal> Back;
    std::array<Object*, TrashTotal> Trash;
    std::array<Object*, TrashTotal> Delete;
    std::array<bool, TrashTotal> TrashClear{};
    /// Stands in the bin icon's place once the bin is empty.
    Object& ClearIcon;
};

}  // namespace Pellmire
