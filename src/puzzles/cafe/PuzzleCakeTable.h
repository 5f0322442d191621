// The set table. The tea cup lifts for a while at a tap, off object 2. On the birthday cake the candles of the day
// and month on the card, and they alone, open the gift box on object 3. On the bread tray the knife spreads a jar's
// jam at each tap and the loaf wipes the slice; the three jams whose numbers add up to 14 make the jam bread, object 4.
#pragma once

#include <array>

#include "core/StageController.h"
#include "puzzles/mechanisms/Hop.h"
#include "puzzles/mechanisms/Slider.h"
#include "puzzles/mechanisms/TimedLift.h"

namespace Pellmire {

class PuzzleCakeTable : public StageController {
public:
    PuzzleCakeTable(Object& room, int stage);

    void PuzzleOut() override;

    static constexpr int CandleTotal = 10;
    static constexpr int JamTotal = 4;
    static constexpr int MarkTotal = 15;
    /// The sum of the jars that makes the jam bread.
    static constexpr int JamAnswer = 14;

private:
    void Restore() override;
    void OnTap(Object& hit) override;
    void Animate() override;

    void RestoreCake(bool found);
    void RestoreBread(bool found);
    void TapCandle(const Object& hit);
    /// A set of two or more burning candles that is not the card's date: the cake says so, and does nothing else.
    void SayIfWrong();
    void TapBread(const Object& hit);
    void MoveFlames();
    void MoveKnife();
    /// Clears every mark and gives every jar back.
    void WipeSlice();
    Routine CheckCandle();
    Routine JamTouch(float seconds);

    TimedLift Cup;

    // The cake and its gift box.
    Object& TeatableCake;
    Object& Gift;
    Slider GiftTop;
    std::array<Object*, CandleTotal> Candle;
    /// Each candle hops at its tap, lit or blown out.
    std::array<Hop, CandleTotal> CandleHop;
    std::array<Object*, CandleTotal> Light;
    std::array<bool, CandleTotal> LightScaleUp{};
    std::array<float, CandleTotal> LightScale{};
    std::array<bool, CandleTotal> CandleOn{};
    PuzzleView TeatableCakePuzzle;

    // The bread tray.
    Object& BreadTray;
    Object& MainBread;
    Object& Knife;
    Object& Bread;
    Object& HiddenBread;
    std::array<Object*, JamTotal> Jams;
    /// A spent jar stands lifted until the slice is wiped.
    std::array<Slider, JamTotal> JarLift;
    std::array<Object*, MarkTotal> BreadJam;
    bool CanTouchJam = true;
    int NowJam = 0;
    int KnifeMove = 0;
    std::array<Vector3, 5> KnifePos;
    std::array<Quaternion, 3> KnifeRot;
    PuzzleView BreadPuzzle;
};

}  // namespace Pellmire
