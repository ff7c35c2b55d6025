#include "SearchWalk.h"

#include <algorithm>

SearchWalk::SearchWalk(std::int32_t boardSize, bool queens)
    : n(std::clamp(boardSize, 1, StepHistory::maxBoardSize)), queens(queens)
{
}

SearchWalk::SearchWalk(std::int32_t boardSize, bool queens, const StepHistory::Position& after)
    : SearchWalk(boardSize, queens)
{
    const auto rows = std::min(after.columns.size(), columns.size());
    std::copy_n(after.columns.begin(), rows, columns.begin());
    depth = std::int32_t(rows) - 1;
    solutions = after.solution;
    last = {after.event, after.i1, after.i2, after.i3, after.i4};
    // Where GameBoard's recursion stands once it has sent that step.
    switch (after.event) {
    case SolverEvent::Accepted:
        row = after.i1;
        column = after.i2;
        if (row < n - 1) {
            ++row;
            column = 0;
            phase = Phase::Try;
        } else {
            phase = Phase::SolutionDue;
        }
        break;
    case SolverEvent::Collision:
        row = after.i1;
        column = after.i2;
        phase = Phase::AfterColumn;
        break;
    case SolverEvent::Solution:
        row = n - 1;
        column = columns[std::size_t(row)];
        phase = Phase::AfterColumn;
        break;
    case SolverEvent::Backtrack:
        // The exhausted row below is done with; its parent's square is next done with.
        row = after.i1;
        column = columns[std::size_t(row)];
        phase = Phase::AfterColumn;
        break;
    default:
        phase = Phase::Done;
        break;
    }
}

std::uint32_t SearchWalk::Attacker(std::int32_t r, std::int32_t c) const
{
    // One piece a row, none below: GameBoard's look along the row finds nothing, so only the rows
    // above count, nearest first, and in each the column before the diagonals, left before right.
    for (std::int32_t d = 1; d <= r; ++d) {
        const std::int32_t up = r - d;
        const std::int32_t there = columns[std::size_t(up)];
        if (there == c)
            return GameBoard::PackPosition(std::uint32_t(up + 1), std::uint32_t(c + 1));
        if (queens && there == c - d)
            return GameBoard::PackPosition(std::uint32_t(up + 1), std::uint32_t(c - d + 1));
        if (queens && there == c + d)
            return GameBoard::PackPosition(std::uint32_t(up + 1), std::uint32_t(c + d + 1));
    }
    return 0;
}

SearchWalk::Step SearchWalk::Next()
{
    for (;;) {
        switch (phase) {
        case Phase::Try: {
            columns[std::size_t(row)] = column;
            depth = row;
            const std::uint32_t attacker = Attacker(row, column);
            if (attacker != 0) {
                last = {SolverEvent::Collision, row, column, std::int32_t(attacker >> 16) - 1,
                        std::int32_t(attacker & 0xFFFFu) - 1};
                phase = Phase::AfterColumn;
                return last;
            }
            last = {SolverEvent::Accepted, row, column, 0, 0};
            if (row < n - 1) {
                ++row;
                column = 0;
            } else {
                phase = Phase::SolutionDue;
            }
            return last;
        }
        case Phase::SolutionDue:
            ++solutions;
            depth = n - 1;
            last = {SolverEvent::Solution, n, n, 0, 0};
            phase = Phase::AfterColumn;
            return last;
        case Phase::AfterColumn:
            if (column < n - 1) {
                ++column;
                phase = Phase::Try;
                continue;
            }
            if (row == 0) {
                // Row 0's piece stays in its last column.
                depth = 0;
                last = {};
                phase = Phase::Done;
                return last;
            }
            // The exhausted row keeps its piece in its last column until the search goes on.
            depth = row;
            last = {SolverEvent::Backtrack, row - 1, 0, 0, 0};
            --row;
            column = columns[std::size_t(row)];
            return last;
        case Phase::Done:
            return {};
        }
    }
}

StepHistory::Position SearchWalk::Shown() const
{
    StepHistory::Position position;
    position.columns.assign(columns.begin(), columns.begin() + std::max(depth + 1, 0));
    position.event = last.event;
    position.i1 = last.i1;
    position.i2 = last.i2;
    position.i3 = last.i3;
    position.i4 = last.i4;
    position.solution = solutions;
    return position;
}
