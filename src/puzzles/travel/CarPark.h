// The roof rack's sliding puzzle: luggage on a grid of 4 columns and 7 rows, each piece sliding along its own length
// by one cell a tap, never off the grid nor onto another piece. Only the grid's bookkeeping is kept here; the stage
// moves the pieces' models to match.
#pragma once

#include <array>

namespace Pellmire {

struct CarPark {
    static constexpr int Columns = 4, Rows = 7, Pieces = 10;

    struct Piece {
        int Column;
        int Row;
        int Length;
        /// Lies along a row and moves by columns; else along a column, by rows.
        bool Horizontal;
    };

    /// Column and row of each piece's first cell, from its lowest column or row on.
    std::array<Piece, Pieces> Layout;
    /// Where a piece covers the grid, rebuilt after every move.
    std::array<std::array<bool, Rows>, Columns> Occupied{};

    /// The layout that every visit starts from.
    static CarPark Start();

    /// Moves a piece one cell: a horizontal piece to a higher column for `up`, a vertical one to a lower row. Refused
    /// when the cell beyond its leading end is off the grid or covered; returns whether it moved.
    bool Move(int piece, bool up);
    void Rebuild();
};

}  // namespace Pellmire
