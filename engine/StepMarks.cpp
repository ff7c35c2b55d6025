/*
 * Works out which squares a search step marks, and lays a list of columns out as a grid of cells.
 * Both functions depend on their arguments alone.
 */
#include "StepMarks.h"

StepMarks MarksOfStep(std::int32_t n, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                      std::int32_t i4, const std::int32_t* columns, std::size_t rows, const FixedPieces* fixed)
{
    switch (event) {
    case SolverEvent::Collision:
        return {SquareIndex(n, i1, i2), SquareIndex(n, i3, i4)};
    case SolverEvent::Backtrack: {
        const PlacedPiece lifted = PiecePlacedBy(event, i1, i2, n);
        // Rows with fixed pieces are passed over, so the marked row may lie above i1; the test
        // below keeps the read inside `columns`.
        const std::int32_t moves = fixed ? fixed->FreeRowAtOrAbove(i1) : i1;
        const bool known = columns && moves >= 0 && std::size_t(moves) < rows;
        return {-1, -1, SquareIndex(n, lifted.row, lifted.column), known ? SquareIndex(n, moves, columns[moves]) : -1};
    }
    default:
        return {};
    }
}

std::vector<std::uint8_t> CellsOfColumns(std::int32_t n, const std::int32_t* columns, std::size_t rows)
{
    std::vector<std::uint8_t> cells(std::size_t(n) * std::size_t(n), 0);
    // On a 4 x 4 board, column 1 in row 2 sets cell 9. Nothing is checked here: rows must not
    // exceed n, and columns must be 0 to n - 1.
    for (std::size_t row = 0; row < rows; ++row)
        cells[row * std::size_t(n) + std::size_t(columns[row])] = 1;
    return cells;
}
