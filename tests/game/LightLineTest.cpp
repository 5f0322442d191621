// How charge runs between the pieces of a bulb box's board, on pieces laid out in a row.

#include <gtest/gtest.h>

#include "engine/ContentFixture.h"
#include "engine/physics/Trigger.h"
#include "puzzles/mechanisms/LightLine.h"

namespace Pellmire {
namespace {

using Type = LightLine::LineType;

class LightLines : public ContentFixture {
protected:
    /// A piece whose trigger, a cube of side 1, meets those of the pieces a step of 1 away on either side.
    LightLine& Piece(Type type, float x, int charge = 0) {
        Object& piece = scene.Root().AddChild("piece" + std::to_string(scene.Root().Children().size()));
        piece.SetLocalPosition({x, 0, 0});
        piece.Add<Trigger>(std::vector<Trigger::Box>{{}});
        auto& line = piece.Add<LightLine>();
        line._LineType = type;
        line.CurrentType = charge;
        return line;
    }
    void Steps(int count = 1) {
        for (int step = 0; step < count; ++step) scene.Step({});
    }
    static void MoveTo(LightLine& line, float x) { line.Owner().SetLocalPosition({x, 0, 0}); }
};

TEST_F(LightLines, ChargeRunsFromAPoleAlongWiresIntoABulbAndDropsWhereAWireIsLifted) {
    Piece(Type::Battery_Minus, 0);
    LightLine& near = Piece(Type::Line, 1);
    LightLine& middle = Piece(Type::Line, 2);
    LightLine& far = Piece(Type::Line, 3);
    LightLine& bulb = Piece(Type::Bulb, 4);
    Steps(4);
    EXPECT_EQ(near.CurrentType, -1);
    EXPECT_EQ(far.CurrentType, -1);
    EXPECT_EQ(bulb.CurrentType, -1);

    // Lifting the middle wire empties the two it touched, and the bulb with them; the near one recharges from the
    // pole at once, while the far one, cut off, stays empty and so keeps the bulb dark.
    MoveTo(middle, 20);
    Steps(3);
    EXPECT_EQ(near.CurrentType, -1);
    EXPECT_EQ(middle.CurrentType, 0);
    EXPECT_EQ(far.CurrentType, 0);
    EXPECT_EQ(bulb.CurrentType, 0);

    MoveTo(middle, 2);
    Steps(4);
    EXPECT_EQ(bulb.CurrentType, -1);
    // A bulb left with no wire at all goes dark, as it is touched by nothing that would write it.
    MoveTo(far, 40);
    Steps();
    EXPECT_EQ(bulb.CurrentType, 0);
}

TEST_F(LightLines, APoleAlwaysWinsAndAChargedWireIsNeverOverwritten) {
    // A wire charged minus by its neighbour takes plus from the pole it then touches.
    LightLine& wire = Piece(Type::Line, 0, -1);
    Piece(Type::Battery_Plus, 1);
    // Two wires of opposite charge keep their own.
    LightLine& plus = Piece(Type::Line, 10, 1);
    LightLine& minus = Piece(Type::Line, 11, -1);
    // Poles and bulbs take nothing from one another, nor from an empty wire beside them.
    LightLine& pole = Piece(Type::Battery_Minus, 20);
    LightLine& bulb = Piece(Type::Bulb, 21, 1);
    Steps(3);
    EXPECT_EQ(wire.CurrentType, 1);
    EXPECT_EQ(plus.CurrentType, 1);
    EXPECT_EQ(minus.CurrentType, -1);
    EXPECT_EQ(pole.CurrentType, 0);
    EXPECT_EQ(bulb.CurrentType, 1);

    // An empty wire laid on a bulb empties it at every step.
    Piece(Type::Line, 22);
    Steps();
    EXPECT_EQ(bulb.CurrentType, 0);
}

TEST_F(LightLines, ABulbTakesTheChargeOfTheWireHandledLast) {
    Piece(Type::Battery_Plus, 0);
    Piece(Type::Line, 1);
    LightLine& bulb = Piece(Type::Bulb, 2);
    LightLine& empty = Piece(Type::Line, 3);
    Steps(3);
    // The empty wire is handled after the charged one, and writes its none over the plus.
    EXPECT_EQ(bulb.CurrentType, 0);

    // Charged by another pole, it is slid off the bulb but kept on the pole: the charged wire alone lights the bulb
    // again, and the wire that left keeps its own charge.
    Piece(Type::Battery_Minus, 4);
    Steps(2);
    EXPECT_EQ(bulb.CurrentType, -1);
    MoveTo(empty, 3.5f);
    Steps();
    EXPECT_EQ(bulb.CurrentType, 1);
    EXPECT_EQ(empty.CurrentType, -1);
}

TEST_F(LightLines, ItsLooksShowItsChargeAndAStrangeChargeLeavesThemAsTheyAre) {
    LightLine& line = Piece(Type::Line, 0);
    Object& off = line.Owner().AddChild("Light0");
    Object& plus = line.Owner().AddChild("Light1");
    Object& group = line.Owner().AddChild("Looks");
    Object& minus = group.AddChild("Light2");
    Object& hidden = line.Owner().AddChild("Hidden");
    hidden.SetActive(false);
    hidden.AddChild("Light1");
    Steps();
    const auto shown = [&] {
        return std::string(off.IsActive() ? "0" : "") + (plus.IsActive() ? "+" : "") + (minus.IsActive() ? "-" : "");
    };
    EXPECT_EQ(shown(), "0");
    line.CurrentType = 1;
    Steps();
    EXPECT_EQ(shown(), "+");
    line.CurrentType = -1;
    Steps();
    EXPECT_EQ(shown(), "-");
    line.CurrentType = 5;
    Steps();
    EXPECT_EQ(shown(), "-");
    // A look that was hidden when the piece started up is not its own.
    EXPECT_EQ(line.LightPlus, std::vector<Object*>{&plus});
}

}  // namespace
}  // namespace Pellmire
