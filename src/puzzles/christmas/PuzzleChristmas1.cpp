#include "puzzles/christmas/PuzzleChristmas1.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/scene/Scene.h"
#include "puzzles/mechanisms/Part.h"

namespace Pellmire {
namespace {

constexpr int SnowManSlot = 2, SnowflakeSlot = 3, EngineSlot = 4;
constexpr int Snowflake = 3;
/// The one piece that lies in the snow rather than in a present, and the presents that hold the other three.
constexpr int FreePiece = 1;
constexpr std::array<bool, PuzzleChristmas1::BoxCount> HoldsPiece{true, false, true, true, false, false};

// The key: each wind takes it 80 degrees further at 200 a second; it runs back at 16 a second, turning the turntable
// at 30, and once it is back past 0 it comes to rest and forgets its winds. Four winds run for about 20 s.
constexpr int MostWinds = 4;
constexpr float DegreesPerWind = 80, WindPerSecond = 200, RunDownPerSecond = 16, TurnPerSecond = 30;
constexpr float RunDownEnd = 350;
/// A rising crystal spins 5 degrees a frame and climbs towards this height at 0.01 a second.
constexpr float CrystalTargetPosY = 0.3992f, CrystalSpeed = 0.01f, CrystalDegreesPerFrame = 5;
constexpr float CarolStartSeconds = 1, LeaveAfterSnowflakeSeconds = 1.5f;

struct Note {
    int Clip;
    float Seconds;
};
// The carol's four phrases; the second and the fourth answer the first and the third.
constexpr Note PhraseA[] = {{4, 0.4f}, {7, 0.4f}, {7, 0.2f}, {8, 0.2f}, {7, 0.2f}, {6, 0.2f},
                            {5, 0.4f}, {5, 0.4f}, {5, 0.4f}, {8, 0.4f}, {8, 0.2f}, {9, 0.2f},
                            {8, 0.2f}, {7, 0.2f}, {6, 0.4f}, {4, 0.4f}, {4, 0.4f}};
constexpr Note PhraseB[] = {{9, 0.4f}, {9, 0.2f}, {10, 0.2f}, {9, 0.2f}, {8, 0.2f}, {7, 0.4f}, {5, 0.4f},
                            {4, 0.2f}, {4, 0.2f}, {5, 0.4f},  {8, 0.4f}, {6, 0.4f}, {7, 0.8f}, {4, 0.4f}};
constexpr Note PhraseC[] = {{7, 0.4f}, {7, 0.2f}, {8, 0.2f}, {7, 0.2f}, {6, 0.2f}, {5, 0.4f}, {5, 0.4f}, {5, 0.4f},
                            {8, 0.4f}, {8, 0.2f}, {9, 0.2f}, {8, 0.2f}, {7, 0.2f}, {6, 0.4f}, {4, 0.4f}, {4, 0.4f}};
constexpr Note PhraseD[] = {{9, 0.4f}, {9, 0.2f}, {10, 0.2f}, {9, 0.2f}, {8, 0.2f}, {7, 0.4f}, {5, 0.4f},
                            {4, 0.2f}, {4, 0.2f}, {5, 0.4f},  {8, 0.4f}, {6, 0.4f}, {7, 0.8f}};
constexpr std::array<std::span<const Note>, PuzzleChristmas1::CrystalCount> Carol{PhraseA, PhraseB, PhraseC, PhraseD};

/// A lid lifts by 0.4 at 1 a second and, once it is there, stays up long enough to see what is inside and tap it.
constexpr float LidLift = 0.4f, LidSpeed = 1, LidUpSeconds = 8;
/// A found piece: after 0.5 s it vanishes, and the camera goes to the snowman; at 1 s it is on its way; 0.5 s later
/// it shows on him, and at 1 s it is in place.
constexpr float PieceVanishSeconds = 0.5f, PieceStageSeconds = 1;
enum PieceState { Waiting, Leaving, Arriving, InPlace };
/// The snowman rocks so far each way, slowly and for a while, when he is tapped before he is dressed.
constexpr float SnowWobbleDegrees = 12, SnowWobbleSeconds = 1.6f, SnowWobblesPerSecond = 2.5f;

/// A tile slides at 1 a second; the last one rises into its cell at 0.1.
constexpr float CellHeight = 0.04651632f, LastSlideHeight = 0.04651573f;
constexpr float SlideSpeed = 1, LastSlideSpeed = 0.1f;
/// The board as a new room has it, [c][r], with the empty cell at [1][2].
constexpr std::array<std::array<int, 4>, 4> StartLayout{
    {{1, 0, 8, 12}, {6, 4, PuzzleChristmas1::Empty, 5}, {7, 2, 10, 9}, {3, 11, 14, 13}}};
constexpr int StartEmptyColumn = 1, StartEmptyRow = 2;
/// Once solved: the last tile rises from 0.5 s, the front flap drops at 1.5, the lid swings up at 2.5, and at 3.5 the
/// camera comes back out.
constexpr float LastSlideFrom = 0.5f, FlapFrom = 1.5f, LidFrom = 2.5f, ClearSeconds = 3.5f, ClearRate = 3;
constexpr Quaternion TopLidTargetRot{-0.261937f, 0.6735421f, -0.6323721f, -0.2789902f};
constexpr Quaternion BoxTopTargetRot{0.2164927f, 0.7618268f, 0.5226599f, -0.3155589f};

/// Over the music box's key and crystals, from behind the room.
constexpr CameraPose MusicBoxPose{
    {2.088453f, -1.8f, 24.80773f}, {-0.01589344f, 0.9641027f, -0.2583314f, -0.05931471f}, -65};
/// Down onto the board of the big present.
constexpr CameraPose SlidePose{{-1.2f, -1, -1.4f}, {0.4625335f, 0.32892f, -0.189902f, 0.8011315f}, -82.11455f};
/// The snowman, as a piece arrives.
constexpr CameraPose SnowmanShot{
    {8.840055f, 0, 3.133362f}, {-0.07706095f, 0.922118f, -0.2470815f, -0.2875947f}, -153.8974f};

void SetHeight(Object& part, float height) {
    Vector3 position = part.LocalPosition();
    position.y = height;
    part.SetLocalPosition(position);
}

}  // namespace

PuzzleChristmas1::PuzzleChristmas1(Object& room, int stage)
    : StageController(room, stage),
      PresentMusicBox(Part("PresentMusicBox")),
      MusicBoxGear(PresentMusicBox.Child("MusicBoxGear")),
      Turn(PresentMusicBox.Child("Turn")),
      Crystal{&PresentMusicBox.Child("0"), &PresentMusicBox.Child("1"), &PresentMusicBox.Child("2"),
              HiddenItem[SnowflakeSlot]},
      _AudioClip(Parts<NoteCount>("PresentMusicBox/Sound")),
      GearRest(MusicBoxGear.LocalRotation()),
      TurnRest(Turn.LocalRotation()),
      CrystalOriginPosY(Crystal[Snowflake]->LocalPosition().y),
      BoxTop(Parts<BoxCount>("Box",
                             [](Object& box) {
                                 Object& lid = box.Child("Top");
                                 const float rest = lid.LocalPosition().y;
                                 return TimedLift{.Motion = Slider::Along(lid, 1, rest, rest + LidLift, LidSpeed),
                                                  .Seconds = LidUpSeconds,
                                                  .FromArrival = true};
                             })),
      SnowMan(*HiddenItem[SnowManSlot]),
      SnowBody(SnowMan.Child("Body")),
      SnowWobble{.Part = SnowBody,
                 .Axis = {0, 0, 1},
                 .Degrees = SnowWobbleDegrees,
                 .Seconds = SnowWobbleSeconds,
                 .ShakesPerSecond = SnowWobblesPerSecond},
      SnowmanPiece{&SnowBody.Child("0"), &SnowBody.Child("1"), &SnowBody.Child("2"), &SnowBody.Child("3")},
      SnowmanPieceInBox{&SnowMan.Child("Piece0"), &SnowMan.Child("Piece1"), &SnowMan.Child("Piece2"),
                        &SnowMan.Child("Piece3")},
      SnowmanPieceEffect(SnowMan.Child("Effect")),
      PuzzleBox(Part("PuzzleBox")),
      PuzzleBoxTop{.Part = PuzzleBox.Child("Top"), .Opened = BoxTopTargetRot, .Rate = ClearRate},
      TopLid{.Part = PuzzleBox.Child("Lid"), .Opened = TopLidTargetRot, .Rate = ClearRate},
      ResetButton(TopLid.Part.Child("Reset")),
      SlidePuzzle(Parts<TileCount>("PuzzleBox/Top/SlidePuzzle")),
      LastSlide(PuzzleBoxTop.Part.Child("SlidePuzzle15")),
      LastSlideOriginPos(LastSlide.LocalPosition()),
      LastSlideTargetPos{LastSlideOriginPos.x, LastSlideHeight, LastSlideOriginPos.z},
      MusicBoxView(*this, {.Pose = MusicBoxPose, .Entry = &PresentMusicBox, .Inner = {&MusicBoxGear}}),
      SlideView(*this, {.Pose = SlidePose, .Entry = &PuzzleBoxTop.Part, .Inner = {&ResetButton}}) {
    // The file lays the tiles out solved, so each one's place is its home cell.
    for (int c = 0; c < BoardSide; ++c) {
        for (int r = 0; r < BoardSide; ++r) {
            const int home = c + BoardSide * r;
            const Vector3 tile = SlidePuzzle[home == Empty ? 0 : home]->LocalPosition();
            SlidePos[c][r] = {tile.x, CellHeight, tile.z};
        }
    }
    SlidePos[3][3] = {SlidePuzzle[11]->LocalPosition().x, CellHeight, SlidePuzzle[14]->LocalPosition().z};
}

void PuzzleChristmas1::Restore() {
    // The music box.
    for (int crystal = 0; crystal < CrystalCount; ++crystal) PutAway(crystal);
    CrystalMove = 0;
    Carols.clear();
    MusicBoxPuzzleClear = GetHiddenItem[SnowflakeSlot];
    MusicBoxView.SetCleared(MusicBoxPuzzleClear);
    RotateCount = 0;
    GearBack = false;
    CanTouchGear = true;
    // A key left wound would show winds that the count has forgotten.
    GearDegrees = 0;
    MusicBoxGear.SetLocalRotation(GearRest);

    // The presents, shut.
    SnowmanPieceEffect.SetActive(false);
    for (TimedLift& box : BoxTop) {
        box.Drop();
        box.Motion.Set(false);
    }

    // The snowman and his pieces.
    ComplateSnowman = GetHiddenItem[SnowManSlot];
    for (int piece = 0; piece < PieceCount; ++piece) {
        SetTouchable(*SnowmanPieceInBox[piece], false);
        if (ComplateSnowman) {
            SnowmanPieceInBox[piece]->SetActive(false);
            continue;
        }
        CameraMoved[piece] = false;
        SnowmanPieceMove[piece] = Waiting;
        SnowmanPieceMoveTime[piece] = 0;
        SnowmanPiece[piece]->SetActive(false);
        SnowmanPieceInBox[piece]->SetActive(true);
    }
    if (!ComplateSnowman) SetTouchable(SnowMan, false);
    // Undressed, his body takes the tap and answers it; dressed, the tap goes to him as an object.
    SetTouchable(SnowBody, !ComplateSnowman);
    SnowWobble.Stop();
    SetTouchable(*SnowmanPieceInBox[FreePiece], true);

    // The big present, its lid and front before the tiles on them.
    const bool open = GetHiddenItem[EngineSlot];
    PuzzleBoxTop.Set(open);
    TopLid.Set(open);
    SlideView.SetCleared(open);
    PuzzleBoxOpen = SlidePuzzleClear = open;
    if (open) {
        LastSlide.SetLocalPosition(LastSlideTargetPos);
        for (int tile = 0; tile < TileCount; ++tile) {
            SlidePuzzle[tile]->SetLocalPosition(SlidePos[tile % BoardSide][tile / BoardSide]);
        }
        SetTouchable(SlidePuzzle, false);
    } else {
        ClearSoundOn = {};
        ClearActionTime = 0;
        SetTouchable(*HiddenItem[EngineSlot], false);
        LastSlide.SetLocalPosition(LastSlideOriginPos);
        ResetSlidePuzzle();
    }
}

void PuzzleChristmas1::OnTap(Object& hit) {
    if (!MusicBoxPuzzleClear) MusicBoxView.EnterIfHit(hit);
    if (MusicBoxView.IsOpen()) {
        if (&hit == &MusicBoxGear && CanTouchGear) WindGear();
        if (&hit == Crystal[Snowflake] && !IsFound(SnowflakeSlot)) {
            Collect(SnowflakeSlot);
            StartRoutine(LeaveMusicBoxSoon());
        }
        // The open present stands in full view of the music box: the engine in it is taken from here too.
        if (PuzzleBoxOpen && &hit == HiddenItem[EngineSlot] && !IsFound(EngineSlot)) Collect(EngineSlot);
    }

    for (int box = 0; box < BoxCount; ++box) {
        if (&hit != &BoxTop[box].Motion.Part || BoxTop[box].IsLifted()) continue;
        BoxTop[box].Lift();
        PlaySound(hit);
    }

    if (&hit == &SnowBody && !ComplateSnowman) {
        SnowWobble.Start();
        PlaySound(SnowBody);
    }

    for (int piece = 0; piece < PieceCount; ++piece) {
        if (&hit != SnowmanPieceInBox[piece] || SnowmanPieceMove[piece] != Waiting) continue;
        SnowmanPieceMove[piece] = Leaving;
        SnowmanPieceMoveTime[piece] = 0;
        SnowmanPieceEffect.SetLocalPosition(SnowmanPieceInBox[piece]->LocalPosition());
        SnowmanPieceEffect.SetActive(true);
        PlaySound(SnowmanPieceEffect);
    }

    if (SlidePuzzleClear) return;
    if (!SlideView.IsOpen()) {
        if (SlideView.EnterIfHit(hit)) FreeTilesBesideGap();
        return;
    }
    if (&hit == &ResetButton) {
        ResetSlidePuzzle();
        PlaySound(ResetButton);
    }
    for (int tile = 0; tile < TileCount && !SlideMoved; ++tile) {
        if (&hit != SlidePuzzle[tile]) continue;
        PlaySound(hit);
        SlideMoved = true;
        TouchSlide = tile;
    }
}

void PuzzleChristmas1::PuzzleOut() {
    const bool music = MusicBoxView.IsOpen();
    if (!(music ? MusicBoxView.Leave() : SlideView.Leave())) return;
    if (music) SettleMusicBox();
    // Outside the view no tile takes a tap, so none stands in the way of a tap on the lid.
    if (!music) SetTouchable(SlidePuzzle, false);
}

void PuzzleChristmas1::Animate() {
    if (SlidePuzzleClear && !PuzzleBoxOpen) AnimateClear();
    if (SlideMoved) {
        AnimateSlide();
        // The board is solved in this step: its clear begins with the next.
        if (SlidePuzzleClear) return;
    }
    if (MusicBoxView.IsOpen()) {
        AnimateGear();
        AnimateCrystal();
    }
    AnimateBoxes();
    AnimatePieces();
    SnowWobble.Step();
}

// The music box.

void PuzzleChristmas1::WindGear() {
    if (RotateCount == 0) Carols.push_back(StartRoutine(MusicOn()));
    if (RotateCount >= MostWinds) return;
    PlaySound(MusicBoxGear);
    CanTouchGear = false;
    ++RotateCount;
}

void PuzzleChristmas1::AnimateGear() {
    if (!CanTouchGear) {
        if (GearDegrees < static_cast<float>(RotateCount) * DegreesPerWind) {
            GearDegrees += WindPerSecond * FrameTime;
        } else {
            GearBack = CanTouchGear = true;
        }
    } else if (GearBack) {
        if (GearDegrees < RunDownEnd) {
            GearDegrees -= RunDownPerSecond * FrameTime;
            if (GearDegrees < 0) GearDegrees += 360;
            TurnDegrees = std::fmod(TurnDegrees + TurnPerSecond * FrameTime, 360.0f);
            Turn.SetLocalRotation(TurnRest * Quaternion::AngleAxis(TurnDegrees, {0, 1, 0}));
        } else {
            GearDegrees = 0;
            GearBack = false;
            RotateCount = 0;
        }
    }
    MusicBoxGear.SetLocalRotation(GearRest * Quaternion::AngleAxis(GearDegrees, {0, 0, 1}));
}

void PuzzleChristmas1::AnimateCrystal() {
    if (CrystalMove == 0) return;
    const int crystal = CrystalMove - 1;
    // The snowflake, once taken, stays where the find put it.
    if (crystal == Snowflake && IsFound(SnowflakeSlot)) return;
    Object& part = *Crystal[crystal];
    CrystalDegrees = std::fmod(CrystalDegrees + CrystalDegreesPerFrame, 360.0f);
    part.SetLocalEulerAngles({0, CrystalDegrees, 0});
    Vector3 target = part.LocalPosition();
    target.y = CrystalTargetPosY;
    SlideTowards(part, target, CrystalSpeed);
}

void PuzzleChristmas1::SettleMusicBox() {
    for (const RoutineId carol : Carols) StopRoutine(carol);
    Carols.clear();
    for (int crystal = 0; crystal < CrystalCount; ++crystal) PutAway(crystal);
    CanTouchGear = true;
    GearDegrees = 0;
    MusicBoxGear.SetLocalRotation(GearRest);
    GearBack = false;
    RotateCount = 0;
    CrystalMove = 0;
}

void PuzzleChristmas1::PutAway(int crystal) {
    Object& part = *Crystal[crystal];
    part.SetActive(false);
    // The snowflake, once taken, is never moved from where the find put it.
    if (crystal == Snowflake && IsFound(SnowflakeSlot)) return;
    SetHeight(part, CrystalOriginPosY);
    part.SetLocalEulerAngles({0, 0, 0});
}

Routine PuzzleChristmas1::MusicOn() {
    co_await Seconds(CarolStartSeconds);
    for (int phrase = 0; phrase < CrystalCount; ++phrase) {
        // The key must still hold a wind for each phrase when the one before it ends.
        if (RotateCount < phrase + 1) co_return;
        bool first = true;
        for (const Note& note : Carol[static_cast<std::size_t>(phrase)]) {
            if (std::exchange(first, false)) {
                if (phrase != Snowflake || !IsFound(SnowflakeSlot)) Crystal[phrase]->SetActive(true);
                CrystalDegrees = 0;
                CrystalMove = phrase + 1;
            }
            PlaySound(*_AudioClip[static_cast<std::size_t>(note.Clip)]);
            co_await Seconds(note.Seconds);
        }
        // The snowflake stays up once its phrase is over, until it is taken or the view is left: the phrase alone is
        // too short to see it and tap it.
        if (phrase == Snowflake) co_return;
        PutAway(phrase);
        CrystalMove = 0;
    }
}

Routine PuzzleChristmas1::LeaveMusicBoxSoon() {
    co_await Seconds(LeaveAfterSnowflakeSeconds);
    PuzzleOut();
}

// The presents and the snowman.

void PuzzleChristmas1::AnimateBoxes() {
    for (int box = 0; box < BoxCount; ++box) {
        TimedLift& lift = BoxTop[box];
        const bool ends = lift.Step(FingerIsDown());
        if (!HoldsPiece[box]) continue;
        if (ends) {
            SetTouchable(*SnowmanPieceInBox[box], false);
        } else if (lift.IsLifted() && lift.Motion.Part.LocalPosition() == lift.Motion.Target) {
            SetTouchable(*SnowmanPieceInBox[box], true);
        }
    }
}

void PuzzleChristmas1::AnimatePieces() {
    for (int piece = 0; piece < PieceCount; ++piece) {
        float& time = SnowmanPieceMoveTime[piece];
        if (SnowmanPieceMove[piece] == Leaving) {
            if (time > PieceVanishSeconds) {
                SnowmanPieceInBox[piece]->SetActive(false);
                if (!std::exchange(CameraMoved[piece], true)) Reveal(SnowmanShot);
            }
            time += FrameTime;
            if (time > PieceStageSeconds) {
                PlaySound(SnowmanPieceEffect);
                SnowmanPieceMove[piece] = Arriving;
                time = 0;
                SnowmanPieceEffect.SetActive(false);
            }
        } else if (SnowmanPieceMove[piece] == Arriving) {
            if (time > PieceVanishSeconds) {
                SnowmanPiece[piece]->SetActive(true);
                SnowmanPieceEffect.SetLocalPosition(SnowmanPiece[piece]->LocalPosition());
                SnowmanPieceEffect.SetActive(true);
            }
            time += FrameTime;
            if (time > PieceStageSeconds) {
                SnowmanPieceMove[piece] = InPlace;
                time = 0;
                SnowmanPieceEffect.SetActive(false);
            }
        }
    }
    if (ComplateSnowman || std::ranges::any_of(SnowmanPieceMove, [](int state) { return state != InPlace; })) return;
    ComplateSnowman = true;
    SnowWobble.Stop();
    SetTouchable(SnowBody, false);
    SetTouchable(SnowMan, true);
}

// The sliding puzzle.

void PuzzleChristmas1::ResetSlidePuzzle() {
    SlideInCardCount = StartLayout;
    SlideMoved = false;
    NullPos = SlidePos[StartEmptyColumn][StartEmptyRow];
    for (int c = 0; c < BoardSide; ++c) {
        for (int r = 0; r < BoardSide; ++r) {
            const int tile = SlideInCardCount[c][r];
            if (tile != Empty) SlidePuzzle[tile]->SetLocalPosition(SlidePos[c][r]);
        }
    }
    FreeTilesBesideGap();
}

void PuzzleChristmas1::AnimateSlide() {
    if (!SlideTowards(*SlidePuzzle[TouchSlide], NullPos, SlideSpeed)) return;
    SlideMoved = false;
    int emptyC = 0, emptyR = 0, tileC = 0, tileR = 0;
    for (int c = 0; c < BoardSide; ++c) {
        for (int r = 0; r < BoardSide; ++r) {
            if (SlideInCardCount[c][r] == Empty) emptyC = c, emptyR = r;
            if (SlideInCardCount[c][r] == TouchSlide) tileC = c, tileR = r;
        }
    }
    SlideInCardCount[tileC][tileR] = Empty;
    NullPos = SlidePos[tileC][tileR];
    SlideInCardCount[emptyC][emptyR] = TouchSlide;

    if (IsSolved()) {
        SetTouchable(SlidePuzzle, false);
        SlidePuzzleClear = true;
        return;
    }
    FreeTilesBesideGap();
}

void PuzzleChristmas1::FreeTilesBesideGap() {
    SetTouchable(SlidePuzzle, false);
    if (!SlideView.IsOpen()) return;
    for (int c = 0; c < BoardSide; ++c) {
        for (int r = 0; r < BoardSide; ++r) {
            if (SlideInCardCount[c][r] != Empty) continue;
            // Only the tiles beside the empty cell can slide into it.
            const auto free = [&](int column, int row) {
                if (column < 0 || column >= BoardSide || row < 0 || row >= BoardSide) return;
                SetTouchable(*SlidePuzzle[SlideInCardCount[column][row]], true);
            };
            free(c - 1, r);
            free(c + 1, r);
            free(c, r - 1);
            free(c, r + 1);
        }
    }
}

bool PuzzleChristmas1::IsSolved() const {
    for (int c = 0; c < BoardSide; ++c) {
        for (int r = 0; r < BoardSide; ++r) {
            if (SlideInCardCount[c][r] != (c == 3 && r == 3 ? Empty : c + BoardSide * r)) return false;
        }
    }
    return true;
}

void PuzzleChristmas1::AnimateClear() {
    ClearActionTime += FrameTime;
    if (ClearActionTime > LastSlideFrom && SlideTowards(LastSlide, LastSlideTargetPos, LastSlideSpeed) &&
        !std::exchange(ClearSoundOn[0], true)) {
        PlaySound(PuzzleBoxTop.Part);
    }
    if (ClearActionTime > FlapFrom) {
        TopLid.IsOpen = true;
        TopLid.Step();
        if (!std::exchange(ClearSoundOn[1], true)) PlaySound(TopLid.Part);
    }
    if (ClearActionTime > LidFrom) {
        PuzzleBoxTop.IsOpen = true;
        PuzzleBoxTop.Step();
        if (!std::exchange(ClearSoundOn[2], true)) PlaySound(PuzzleBox);
    }
    if (ClearActionTime <= ClearSeconds) return;
    // Only the board's view: the open present never sends the player out of the music box.
    if (SlideView.IsOpen()) SlideView.Leave();
    PuzzleBoxOpen = true;
    SetTouchable(*HiddenItem[EngineSlot], true);
}

}  // namespace Pellmire
