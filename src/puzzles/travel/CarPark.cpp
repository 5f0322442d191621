/*
 * Keeps the pieces' places in Layout and derives from them the Occupied grid, which Move reads to
 * accept or refuse a step.
 */
#include "puzzles/travel/CarPark.h"

namespace Pellmire {

CarPark CarPark::Start() {
    // By row, from the front: 2 0 0 0 / 2 9 1 . / 2 9 1 4 / 3 9 1 4 / 3 . 5 5 / 3 7 7 6 / 8 8 . 6
    CarPark park{.Layout = {{{1, 0, 3, true},
                             {2, 1, 3, false},
                             {0, 0, 3, false},
                             {0, 3, 3, false},
                             {3, 2, 2, false},
                             {2, 4, 2, true},
                             {3, 5, 2, false},
                             {1, 5, 2, true},
                             {0, 6, 2, true},
                             {1, 1, 3, false}}}};
    // Occupied is still empty here, and Move would take every cell for free.
    park.Rebuild();
    return park;
}

bool CarPark::Move(int piece, bool up) {
    Piece& moved = Layout[piece];
    const int along = moved.Horizontal ? moved.Column : moved.Row;
    const int limit = moved.Horizontal ? Columns : Rows;
    // A horizontal piece's "up" and a vertical piece's "down" go to higher numbers.
    const bool forward = up == moved.Horizontal;
    // Piece 4 starts at row 2 of column 3. Moved up, it looks at row 1, which is free, and takes
    // it.
    const int next = forward ? along + moved.Length : along - 1;
    if (next < 0 || next >= limit) return false;
    // One cell is enough to test, since the piece already covers the rest.
    const bool covered = moved.Horizontal ? Occupied[next][moved.Row] : Occupied[moved.Column][next];
    if (covered) return false;
    (moved.Horizontal ? moved.Column : moved.Row) += forward ? 1 : -1;
    Rebuild();
    return true;
}

void CarPark::Rebuild() {
    // Without this, the cell that a piece has left would stay covered.
    Occupied = {};
    for (const Piece& piece : Layout) {
        for (int cell = 0; cell < piece.Length; ++cell) {
            Occupied[piece.Column + (piece.Horizontal ? cell : 0)][piece.Row + (piece.Horizontal ? 0 : cell)] = true;
        }
    }
}

}  // namespace Pellmire
