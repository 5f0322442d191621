/*
 * Plays a keyboard of twelve keys, each with a note that rises from it, and lets the player catch
 * the note of key 3. A tap goes through OnTap to Play, which only raises the flags BarMove and
 * SoundMove; Animate then moves key and note independently until each clears its own flag.
 * PuzzleClear silences key 3 after the catch. The cabinet door works outside the keyboard view
 * too.
 */
#include "puzzles/retro/Puzzle1PianoBar.h"

namespace Pellmire {
namespace {

constexpr CameraPose KeyboardView{{0, 0, 0}, {0.2391181f, 0.3696438f, -0.09904594f, 0.892399f}, -110};

// In the piano, in its z, which is up: how far a pressed key goes down and how high a note rises.
constexpr float WhiteBarDown = 0.0067f, BlackBarDown = 0.013f, KeySpeed = 0.05f;
constexpr float NoteTopZ = 0.12f, NoteSpeed = 0.08f;

constexpr Vector3 CaseTargetPos{0.2665208f, -0.0848f, -0.0158f};
constexpr float CaseSpeed = 0.1f;

// Keeps the part's x and y, so a slide to the result runs straight up or down.
Vector3 AtHeight(const Object& part, float z) {
    Vector3 position = part.LocalPosition();
    position.z = z;
    return position;
}

}  // namespace

Puzzle1PianoBar::Puzzle1PianoBar(Object& room, int stage)
    : StageController(room, stage),
      Piano(Part("Piano")),
      BrokenBar(*HiddenItem[0]),
      PianoBar(Parts<KeyCount>("Piano/Key")),
      SoundEffect(Parts<KeyCount>("Piano/Note")),
      NoteTrail(Part("Piano/NoteTrail")),
      WhiteBarUp(PianoBar[0]->LocalPosition().z),
      BlackBarUp(PianoBar[WhiteCount]->LocalPosition().z),
      NoteStartZ(SoundEffect[0]->LocalPosition().z),
      Puzzle(*this, {.Pose = KeyboardView, .Entry = &Piano, .Inner = {PianoBar.begin(), PianoBar.end()}}),
      Case{.Part = Part("Case"), .Target = CaseTargetPos, .Speed = CaseSpeed} {
    // Each note rises over its own key.
    for (int key = 0; key < KeyCount; ++key) {
        // Only x is taken from the key; the note keeps the y and z it was built with.
        KeyLight[key] = &PianoBar[key]->Child("Lit");
        Vector3 position = SoundEffect[key]->LocalPosition();
        position.x = PianoBar[key]->LocalPosition().x;
        SoundEffect[key]->SetLocalPosition(position);
    }
}

void Puzzle1PianoBar::Restore() {
    for (int key = 0; key < KeyCount; ++key) {
        ShowNote(key, false);
        KeyLight[key]->SetActive(false);
        BarMove[key] = BarDown[key] = SoundMove[key] = false;
    }
    Case.Set(false);
    PuzzleClear = GetHiddenItem[4];
}

void Puzzle1PianoBar::PuzzleOut() {
    // If the view was not left, the notes go on rising untouched.
    if (!Puzzle.Leave()) return;
    for (int key = 0; key < KeyCount; ++key) {
        BarDown[key] = BarMove[key] = SoundMove[key] = false;
        KeyLight[key]->SetActive(false);
        PutAway(key);
    }
}

void Puzzle1PianoBar::OnTap(Object& hit) {
    Puzzle.EnterIfHit(hit);
    Case.ToggleIfHit(hit);
    if (!Puzzle.IsOpen()) return;

    if (&hit == &BrokenBar) Collect(0);
    // The trail counts only while the note is rising, but a tap on the note itself needs no such
    // test.
    const bool onGoldNote = &hit == SoundEffect[CaughtKey] || (&hit == &NoteTrail && SoundMove[CaughtKey]);
    if (onGoldNote && !PuzzleClear) {
        Collect(4);
        // Ending the rise here keeps RiseStep from moving the caught note any further. BarMove is
        // left alone, so the key still finishes its way up.
        SoundMove[CaughtKey] = false;
        NoteTrail.SetActive(false);
        PuzzleClear = true;
    }
    for (int key = 0; key < KeyCount; ++key) {
        if (&hit == PianoBar[key]) Play(key);
    }
}

// A second tap during a press sounds again but restarts nothing: the key goes on in its current
// direction and the note from its current height.
void Puzzle1PianoBar::Play(int key) {
    if (key == CaughtKey && PuzzleClear) return;
    PlaySound(*PianoBar[key]);
    BarMove[key] = true;
    ShowNote(key, true);
    SoundMove[key] = true;
}

void Puzzle1PianoBar::Animate() {
    for (int key = 0; key < KeyCount; ++key) {
        if (BarMove[key]) PressStep(key);
        if (SoundMove[key]) RiseStep(key);
        KeyLight[key]->SetActive(BarMove[key] || SoundMove[key]);
    }
    Case.Step();
}

// BarDown tells the two halves of a press apart. White key 0 sinks to 0.0067, which sets BarDown,
// and from the next frame climbs to WhiteBarUp, where both flags are cleared. Black keys, from 8
// on, do the same with their own heights.
void Puzzle1PianoBar::PressStep(int key) {
    Object& bar = *PianoBar[key];
    const bool white = key < WhiteCount;
    if (!BarDown[key]) {
        BarDown[key] = SlideTowards(bar, AtHeight(bar, white ? WhiteBarDown : BlackBarDown), KeySpeed);
    } else if (SlideTowards(bar, AtHeight(bar, white ? WhiteBarUp : BlackBarUp), KeySpeed)) {
        BarDown[key] = BarMove[key] = false;
    }
}

// At z 0.12 the note is hidden and sent back to NoteStartZ, ready for the next press.
void Puzzle1PianoBar::RiseStep(int key) {
    if (!SlideTowards(*SoundEffect[key], AtHeight(*SoundEffect[key], NoteTopZ), NoteSpeed)) return;
    SoundMove[key] = false;
    PutAway(key);
}

void Puzzle1PianoBar::PutAway(int key) {
    Object& note = *SoundEffect[key];
    // A caught note stays where finds are kept.
    if (!(key == CaughtKey && IsFound(4))) note.SetLocalPosition(AtHeight(note, NoteStartZ));
    ShowNote(key, false);
}

void Puzzle1PianoBar::ShowNote(int key, bool shown) {
    SoundEffect[key]->SetActive(shown);
    if (key == CaughtKey) NoteTrail.SetActive(shown);
}

}  // namespace Pellmire
