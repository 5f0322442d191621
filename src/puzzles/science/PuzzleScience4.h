// A physics teacher's corner after class. A rucksack keeps its flap shut with four six-sided wheels; a second one just
// unbuckles. Two bulb boxes light up once wire tiles laid on their boards join every bulb to the battery, and then
// unlock and open. On the bench, a column sum laid out in matchsticks is put right by moving two of them: a match is
// struck and lights the spirit lamp. Every puzzle here starts afresh at every visit, whatever has been found.
#pragma once

#include <array>
#include <vector>

#include "core/StageController.h"
#include "engine/scene/Routine.h"
#include "puzzles/mechanisms/DigitRoller.h"
#include "puzzles/mechanisms/Hinge.h"

namespace Pellmire {

class LightLine;

class PuzzleScience4 : public StageController {
public:
    static constexpr int DialCount = 4;
    static constexpr int DialFaces = 6;
    static constexpr int CellCount = 25;
    static constexpr int SlotCount = 35;
    static constexpr int SegmentsPerGlyph = 7;
    /// The segment of each figure that the sum starts without: the lower left.
    static constexpr int MissingSegment = 4;

    PuzzleScience4(Object& room, int stage);

private:
    /// One of the two bulb boxes: its board of 25 cells, the tiles that are laid on it, its bulbs, and its lock and
    /// lid. Each bulb is lit by the charges on its contacts, read from the wire pieces that touch them.
    struct BulbBox {
        BulbBox(PuzzleScience4& stage, Object& box, const CameraPose& pose, int tiles,
                const std::vector<int>& contactsPerBulb);

        /// Whether the bulb's contacts carry the charges that light it.
        bool IsLit(std::size_t bulb) const;

        Object& Box;
        Object& Top;
        Object& Lock;
        std::array<Object*, CellCount> Pos;
        std::array<Vector3, CellCount> Position{};
        std::array<bool, CellCount> PositionOnTile{};
        std::vector<Object*> Line;
        Object& Effect;
        /// Framed round the tile in hand.
        Object& Chosen;
        std::vector<Vector3> LinePosition;
        std::vector<int> LineOnPosition;
        /// Every wire piece on the tiles, emptied at every visit.
        std::vector<LightLine*> Wires;
        std::vector<Object*> BulbLight;
        std::vector<std::vector<LightLine*>> Contacts;
        /// Box 0's bulbs want minus on their first contact and plus on their second; box 1's want one of each, and a
        /// third contact, where there is one, empty.
        bool Ordered;
        bool LineTouch = false;
        int TouchLine = 0;
        bool Clear = false;
        bool Open = false;
        float OpenTime = 0;
        PuzzleView View;
    };

    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    // The rucksacks.
    void TapBackpacks(Object& hit);
    Routine Backpack0PuzzleClearMotion();

    // The bulb boxes.
    void RestoreBox(BulbBox& box);
    void TapBox(BulbBox& box, Object& hit);
    void AnimateBox(BulbBox& box);
    Routine LightPuzzleMove(BulbBox& box, int tile);
    Routine LightPuzzleClearMotion(BulbBox& box);

    // The matchsticks, the match and the lamp.
    void RestoreSticks();
    void TapSticks(Object& hit);
    void AnimateSticks();
    void AnimateStrike();
    Routine StickMoveAnim();
    Routine StickPuzzleCheck();
    void ShowStartLayout();
    void SetStickColliders(bool on) const;
    void ShowGuides(bool onEmptySlots) const;
    void ShowAt(Object& effect, const Object& part) const;

    // The rucksack with the wheel lock, and the one that only unbuckles.
    Object& Backpack0;
    Object& Backpack0Top;
    std::array<DigitRoller, DialCount> Backpack0Button;
    bool Backpack0PuzzleClear = false;
    Hinge Backpack0Lid;
    Hinge Backpack1Lid;
    PuzzleView Backpack0View;

    BulbBox Box0;
    BulbBox Box1;

    // The bench: its sticks, the marks of their slots, the match and the lamp.
    Object& BulbDesk0;
    Object& StickGroup;
    std::array<Object*, SlotCount> Stick;
    std::array<Object*, SlotCount> Guide;
    std::array<Vector3, SlotCount> ClickPos;
    std::array<bool, SlotCount> StickOnPos{};
    Object& StickEffect;
    /// 0 a stick may be chosen, 1 one is chosen and waits for a mark, 2 a move or a test is under way.
    int StickClick = 0;
    int ClickStick = 0;
    int ClickGuide = 0;
    /// Flips with every move; each move that sets it back to 1 is followed by a test.
    int MoveChance = 1;
    bool MatchstickPuzzleClear = false;
    bool MatchstickPuzzleClearMotion = false;
    PuzzleView MatchstickView;

    Object& Matchstick;
    Object& MatchstickFire;
    Object& AlcoholLamp;
    Object& AlcoholLampFire;
    int ClearMotionCount = 0;
    float ClearMotionTime = 0;
    float MatchstickFireScale = 0;
    bool MatchstickFireScaleUp = false;
    float AlcoholLampFireScale = 0;
    bool AlcoholLampFireScaleUp = false;
};

}  // namespace Pellmire
