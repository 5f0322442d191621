/*
 * Plays a small desktop on a monitor, beside a paper note that flips. A tap runs through one chain
 * of hit tests, and icon i brings window i down to the screen while the others are sent far above
 * it. Closing a window only moves it, so a half-set lock or a half-done painting waits until it is
 * opened again. The lock and the painting each compare their whole state with an answer after a
 * change, then swap the puzzle for what it hid. Restore rebuilds everything from GetHiddenItem, so
 * progress not recorded there starts over.
 */
#include "puzzles/office/PuzzleOffice4.h"

#include <algorithm>

namespace Pellmire {
namespace {

/// The sheet turned over about its top edge, so that its back faces the room.
constexpr Quaternion PaperFlippedRot{-0.08574707f, 0.1783906f, 0.9800922f, 0.01560709f};
constexpr float PaperRate = 3;

/// A window's local height on the screen, and far above it while it is shut.
constexpr float FolderOpenY = 0.56f;
constexpr float FolderClosedY = 100;

constexpr float LockOpenSeconds = 1;
constexpr float PaintDoneSeconds = 0.1f;

// Only the height changes and the window stays active, so whatever is shown or hidden inside it is
// kept while it is shut.
void SetFolderOpen(Object& window, bool open) {
    Vector3 position = window.LocalPosition();
    position.y = open ? FolderOpenY : FolderClosedY;
    window.SetLocalPosition(position);
}

/// The children "0", "1" and so on, of which one is shown.
ShowOneOf NumberedChildren(const Object& parent, int count) {
    // The list follows the child numbers, so a symbol or colour index can go straight to Show.
    ShowOneOf group;
    for (int i = 0; i < count; ++i) group.Choices.push_back(&parent.Child(i));
    return group;
}

bool IsHit(const Object& hit, const Object* part) {
    return &hit == part;
}

}  // namespace

// Members are built in the order the header declares them, so Folder has to stay above Icon_1,
// Icon_3 and Painters, which read it here.
PuzzleOffice4::PuzzleOffice4(Object& room, int stage)
    : StageController(room, stage),
      Paper{.Part = Part("Note/Paper"), .Opened = PaperFlippedRot, .Rate = PaperRate},
      Monitor(Part("Monitor")),
      Icon(Parts<IconTotal>("Monitor/Icon/")),
      Folder(Parts<IconTotal>("Monitor/Folder/")),
      Icon_1{&Folder[1]->Child(0), &Folder[1]->Child(1), &Folder[1]->Child(2),
             &Folder[1]->Child(3), &Folder[1]->Child(4), HiddenItem[1]},
      Icon_3{&Folder[3]->Child(0), &Folder[3]->Child(1)},
      Lock(Parts<DialTotal>("Monitor/Folder/3/0/")),
      Colors(Parts<ColorTotal>("Monitor/Folder/5/")),
      Painters(Folder[5]->Child("Painter")),
      Painter(Parts<FigureTotal>("Monitor/Folder/5/Painter/")),
      ClearObj(*HiddenItem[3]),
      MailMenu(Parts<MailTotal>("Monitor/Folder/6/")),
      Mail(Parts<MailTotal>("Monitor/Folder/6/Mail")),
      Trash(Parts<TrashTotal>("Monitor/Folder/8/")),
      ClearIcon(*HiddenItem[2]) {
    for (int dial = 0; dial < DialTotal; ++dial) LockObj[dial] = NumberedChildren(*Lock[dial], SymbolTotal);
    for (int color = 0; color < ColorTotal; ++color) Select.Choices.push_back(&Colors[color]->Child("Select"));
    for (int figure = 0; figure < FigureTotal; ++figure) {
        PainterLooks[figure] = NumberedChildren(*Painter[figure], ColorTotal);
    }
    for (int i = 0; i < MailTotal; ++i) Back[i] = &Mail[i]->Child("Back");
    for (int i = 0; i < TrashTotal; ++i) Delete[i] = &Trash[i]->Child("Delete");
}

void PuzzleOffice4::Restore() {
    Paper.IsOpen = false;

    CloseFolders();
    SetFolder1(false);
    Painters.SetActive(true);

    // No child has the index -1, so no palette mark or painted look is left showing, in step with
    // NoColor and Unpainted.
    Select.Show(-1);
    for (ShowOneOf& looks : PainterLooks) looks.Show(-1);

    Icon_5Clear = false;
    ClearObj.SetActive(false);
    NowSelectColor = NoColor;

    ShowMailList();
    ClearIcon.SetActive(false);

    const bool binEmptied = GetHiddenItem[2];
    Icon[8]->SetActive(!binEmptied);
    // The flags follow the record as a group: unless GetHiddenItem[2] is set, files deleted
    // earlier come back too.
    TrashClear.fill(binEmptied);
    for (Object* file : Trash) file->SetActive(!binEmptied);

    Painters.SetActive(!GetHiddenItem[3]);
    PainterColor.fill(Unpainted);

    Icon_3Clear = GetHiddenItem[4];
    if (!Icon_3Clear) {
        // Every dial starts on the one symbol that the answer does not use.
        LockCount.fill(1);
        for (int dial = 0; dial < DialTotal; ++dial) LockObj[dial].Show(LockCount[dial]);
    }
    Icon_3[0]->SetActive(!Icon_3Clear);
    Icon_3[1]->SetActive(Icon_3Clear);
}

void PuzzleOffice4::OnTap(Object& hit) {
    for (int i = 0; i < IconTotal; ++i) {
        if (!IsHit(hit, Icon[i])) continue;
        ShowFolder(i);
        PlaySound(Monitor);
    }
    // Matched by name, so an object called Exit in whichever window is open closes it.
    if (hit.Name() == "Exit") {
        CloseFolders();
        PlaySound(Monitor);
        // Switching windows by icon does not do this, so the 2nd folder then reopens on the level
        // where it was left.
        SetFolder1(false);
    }
    if (IsHit(hit, Icon_1[3])) {
        SetFolder1(true);
        PlaySound(Monitor);
    }
    for (int dial = 0; !Icon_3Clear && dial < DialTotal; ++dial) {
        if (!IsHit(hit, Lock[dial])) continue;
        // Wraps from 4 to 0. From the starting 1, the first dial needs four taps to reach its 0
        // (2, 3, 4, 0) and the third needs one to reach its 2.
        LockCount[dial] = (LockCount[dial] + 1) % SymbolTotal;
        StartRoutine(SetFolder3(dial, LockCount[dial]));
        PlaySound(Monitor);
    }
    if (!Icon_5Clear) {
        for (int color = 0; color < ColorTotal; ++color) {
            if (!IsHit(hit, Colors[color])) continue;
            NowSelectColor = color;
            ChoiseColor();
            PlaySound(Monitor);
        }
        // With no colour chosen NowSelectColor is 7, one past the last look, so the figures ignore
        // taps until a colour is picked.
        for (int figure = 0; NowSelectColor != NoColor && figure < FigureTotal; ++figure) {
            if (!IsHit(hit, Painter[figure])) continue;
            StartRoutine(SetFolder5(figure));
            PlaySound(Monitor);
        }
    }
    for (int i = 0; i < MailTotal; ++i) {
        if (IsHit(hit, MailMenu[i])) {
            for (Object* entry : MailMenu) entry->SetActive(false);
            Mail[i]->SetActive(true);
            PlaySound(Monitor);
        }
        if (IsHit(hit, Back[i])) {
            ShowMailList();
            PlaySound(Monitor);
        }
    }
    for (int i = 0; i < TrashTotal; ++i) {
        if (!IsHit(hit, Delete[i])) continue;
        PlaySound(*Delete[i]);
        Trash[i]->SetActive(false);
        TrashClear[i] = true;
        // The files may go in any order; the last of the three swaps the bin's icon for object 2.
        if (std::ranges::all_of(TrashClear, [](bool deleted) { return deleted; })) {
            Icon[8]->SetActive(false);
            ClearIcon.SetActive(true);
        }
    }
    Paper.ToggleIfHit(hit);
}

void PuzzleOffice4::Animate() {
    Paper.Step();
}

void PuzzleOffice4::ShowFolder(int temp) {
    CloseFolders();
    SetFolderOpen(*Folder[temp], true);
}

void PuzzleOffice4::CloseFolders() {
    for (Object* window : Folder) SetFolderOpen(*window, false);
}

void PuzzleOffice4::SetFolder1(bool temp) {
    for (int i = 0; i < 4; ++i) Icon_1[i]->SetActive(!temp);
    Icon_1[4]->SetActive(temp);
    Icon_1[5]->SetActive(temp);
}

void PuzzleOffice4::ChoiseColor() {
    Select.Show(NowSelectColor);
}

void PuzzleOffice4::ShowMailList() {
    for (Object* entry : MailMenu) entry->SetActive(true);
    for (Object* mail : Mail) mail->SetActive(false);
}

Routine PuzzleOffice4::SetFolder3(int type, int temp) {
    LockObj[type].Show(temp);
    // OnTap advanced LockCount before starting this routine, so the array already holds this tap.
    // All of it is compared, and it does not matter which dial is set last.
    if (LockCount != LockAnswer) co_return;

    PlaySound(*Folder[3]);
    // Set before the wait, so the dials are dead while the answer stays on show and no further tap
    // can undo or repeat the opening.
    Icon_3Clear = true;
    co_await Seconds(LockOpenSeconds);
    Icon_3[0]->SetActive(false);
    Icon_3[1]->SetActive(true);
}

Routine PuzzleOffice4::SetFolder5(int type) {
    PainterLooks[type].Show(NowSelectColor);
    PainterColor[type] = NowSelectColor;
    // Unpainted matches no entry of the answer, so all four figures must be painted, as 0, 3, 2
    // and 4, in any order. A wrong colour can be painted over.
    if (PainterColor != PaintAnswer) co_return;

    PlaySound(*Folder[5]);
    co_await Seconds(PaintDoneSeconds);
    Icon_5Clear = true;
    Painters.SetActive(false);
    ClearObj.SetActive(true);
}

}  // namespace Pellmire
