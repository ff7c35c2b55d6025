#pragma once

#include "EngineBoard.h"

#include <bit>
#include <cstdint>

// GameBoard's search, its order, events and polls, with a rule of its own for the strategies that
// go down the board a row at a time (forward checking, only safe squares, mirror half).

// The squares of a row that the pieces above attack, as masks (bit c: column c): along the
// columns, and for queens along the diagonals that move a column left, and a column right, each
// row down.
struct RowAttacks {
    std::uint32_t column = 0, leftward = 0, rightward = 0;

    std::uint32_t Attacked() const { return column | leftward | rightward; }
    // The same attacks on the row below, its squares `full`.
    RowAttacks Down(std::uint32_t full) const { return {column, leftward >> 1, (rightward << 1) & full}; }
    // These attacks with a piece also in column `c` of this row.
    RowAttacks With(std::int32_t c, bool queens) const
    {
        const std::uint32_t bit = std::uint32_t{1} << c;
        return {column | bit, queens ? leftward | bit : 0, queens ? rightward | bit : 0};
    }
    // The attacks on row `row` of the pieces of the rows above it on `board`, one a row.
    static RowAttacks OnRow(const EngineBoard& board, std::int32_t row)
    {
        RowAttacks attacks;
        for (std::int32_t above = 0; above < row; ++above)
            attacks = attacks.With(board.ColumnOf(above), board.Queens()).Down(board.FullRow());
        return attacks;
    }
};

// The search of the rows from `row` down, a piece a row, the rows above holding theirs. For each
// row it polls, then for each of the columns rule.Columns(row) gives (a mask, tried from the
// left): puts the piece down, polls, and tests it: attacked by the nearest piece above
// rule.Attacker(row, column) names (a row, -1 for none), it is a Collision; a safe piece in the
// last row is preceded by a poll and reported Accepted, then Solution, after which
// rule.Solved() runs; a safe piece above the last row is reported Accepted and the rows below are
// searched, followed by a poll, unless rule.Cut(row, column) has reported a step of its own in
// its place (true). After the row's last column (or at once, for a row without one): row 0's
// NoMoreSolutions, else a poll and the Backtrack to the row above, the row's last piece still on
// the board, and only then lifted. A non-zero poll answer makes the current row return at once
// and each enclosing row return after its next poll, with no other event.
template <typename Rule>
void SearchRows(EngineBoard& board, Rule& rule, std::int32_t row)
{
    const std::int32_t n = board.Size();
    // The end of the row's columns: false when a stop comes first.
    const auto rowDone = [&] {
        if (row == 0) {
            board.Send(SolverEvent::NoMoreSolutions);
            return true;
        }
        if (board.StopRequested())
            return false;
        board.Send(SolverEvent::Backtrack, row - 1);
        return true;
    };

    if (board.StopRequested())
        return;
    std::uint32_t left = rule.Columns(row);
    if (left == 0) {
        rowDone();
        return;
    }
    while (left != 0) {
        const std::int32_t column = std::countr_zero(left);
        left &= left - 1;
        board.Put(row, column);
        if (board.StopRequested())
            return;
        if (const std::int32_t attacker = rule.Attacker(row, column); attacker >= 0) {
            board.Send(SolverEvent::Collision, row, column, attacker, board.ColumnOf(attacker));
        } else if (row == n - 1) {
            if (board.StopRequested())
                return;
            board.Send(SolverEvent::Accepted, row, column);
            board.SendSolution();
            rule.Solved();
        } else if (!rule.Cut(row, column)) {
            board.Send(SolverEvent::Accepted, row, column);
            SearchRows(board, rule, row + 1);
            if (board.StopRequested())
                return;
        }
        if (left == 0 && !rowDone())
            return;
        board.Lift(row, column);
    }
}
