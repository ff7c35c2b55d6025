#pragma once

#include "FixedPieces.h"
#include "GameBoard.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The squares marked on an n x n board, as square indices (row * n + column), -1 for none. Those
// of a step of the search: a Collision's piece just placed and the piece that attacks it; a
// Backtrack's piece of the exhausted row, about to be lifted, so that no step looks like an
// illegal position, and the piece of the row it returns to, which moves next. The same for a
// step drawn as the search makes it and for one shown again. On a board set up by hand, the two
// pieces of a pair that attack each other take the collision's marks, and a hint marks an empty
// square whose piece leads to a solution; no step marks one.
struct StepMarks {
    std::int32_t attacked = -1;
    std::int32_t attacker = -1;
    std::int32_t lifted = -1;
    std::int32_t next = -1;
    std::int32_t hint = -1;
    bool operator==(const StepMarks&) const = default;
};

// The square index of (row, column) on an n x n board; -1 off the board.
constexpr std::int32_t SquareIndex(std::int32_t n, std::int32_t row, std::int32_t column)
{
    return row >= 0 && row < n && column >= 0 && column < n ? row * n + column : -1;
}

// The marks of the event's step, its values as GameBoard sends them; none for other events.
// `columns`: the column of each row's piece, rows 0 to at least i1 for a Backtrack, whose piece
// in row i1 moves next; null or short, that piece is not marked. In a search from `fixed` pieces,
// the piece that moves next is that of the nearest row at or above i1 without a fixed piece.
StepMarks MarksOfStep(std::int32_t n, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                      std::int32_t i4, const std::int32_t* columns = nullptr, std::size_t rows = 0,
                      const FixedPieces* fixed = nullptr);

// The cells of an n x n board holding the pieces of `rows` rows from the top, a piece a row at the
// column `columns` gives.
std::vector<std::uint8_t> CellsOfColumns(std::int32_t n, const std::int32_t* columns, std::size_t rows);
