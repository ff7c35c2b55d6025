#include "SearchWalk.h"

#include "Attacks.h"

#include <algorithm>

SearchWalk::SearchWalk(std::int32_t boardSize, bool queens, const FixedPieces& fixed)
    : n(std::clamp(boardSize, 1, StepHistory::maxBoardSize)), queens(queens)
{
    for (std::int32_t row = 0; row < n; ++row) {
        const std::int32_t column = fixed.ColumnOf(row);
        fixedColumns[std::size_t(row)] = column >= 0 && column < n ? column : -1;
        columns[std::size_t(row)] = std::max(fixedColumns[std::size_t(row)], 0);
        if (fixedColumns[std::size_t(row)] >= 0)
            lastFixed = row;
    }
    for (std::int32_t row = n - 1, next = n; row >= 0; --row) {
        nextFree[std::size_t(row)] = next;
        if (fixedColumns[std::size_t(row)] < 0)
            next = row;
        firstFree = next;
    }
    for (std::int32_t row = 0, previous = -1; row < n; ++row) {
        previousFree[std::size_t(row)] = previous;
        if (fixedColumns[std::size_t(row)] < 0)
            previous = row;
        lastFree = previous;
    }
    row = firstFree;
    if (lastFixed >= 0) {
        // Fixed pieces that attack each other leave no search; with every row fixed, the board is
        // its one solution.
        if (!AttackingPairs(n, queens, fixed).empty())
            phase = Phase::EndDue;
        else if (firstFree == n)
            phase = Phase::SolutionDue;
    }
}

SearchWalk::SearchWalk(std::int32_t boardSize, bool queens, const StepHistory::Position& after,
                       const FixedPieces& fixed)
    : SearchWalk(boardSize, queens, fixed)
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
        if (row < lastFree) {
            row = nextFree[std::size_t(row)];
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
        if (lastFree < 0) {
            phase = Phase::EndDue;
            break;
        }
        row = lastFree;
        column = columns[std::size_t(row)];
        phase = Phase::AfterColumn;
        break;
    case SolverEvent::Backtrack:
        // The exhausted row below is done with; the search goes back up to the row it fills
        // there, whose square is next done with.
        row = after.i1;
        if (row >= 0 && row < n && fixedColumns[std::size_t(row)] >= 0)
            row = previousFree[std::size_t(row)];
        if (row < 0) {
            phase = Phase::Done;
            break;
        }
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
    // One piece a row, and below only fixed ones, which GameBoard looks at after the rows above:
    // its look along the row finds nothing, so the rows above count first, nearest first.
    if (const std::int32_t up = Attacks::NearestAbove(columns.data(), r, c, queens); up >= 0)
        return GameBoard::PackPosition(std::uint32_t(up + 1), std::uint32_t(columns[std::size_t(up)] + 1));
    for (std::int32_t below = r + 1; below <= lastFixed; ++below) {
        const std::int32_t there = fixedColumns[std::size_t(below)];
        if (there >= 0 && Attack(queens, r, c, below, there))
            return GameBoard::PackPosition(std::uint32_t(below + 1), std::uint32_t(there + 1));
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
            if (row < lastFree) {
                row = nextFree[std::size_t(row)];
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
            phase = lastFree < 0 ? Phase::EndDue : Phase::AfterColumn;
            return last;
        case Phase::AfterColumn:
            if (column < n - 1) {
                ++column;
                phase = Phase::Try;
                continue;
            }
            if (row == firstFree) {
                // The first row's piece stays in its last column.
                depth = row;
                last = {};
                phase = Phase::Done;
                return last;
            }
            // The exhausted row keeps its piece in its last column until the search goes on; the
            // step names the row above, fixed or not.
            depth = row;
            last = {SolverEvent::Backtrack, row - 1, 0, 0, 0};
            row = previousFree[std::size_t(row)];
            column = columns[std::size_t(row)];
            return last;
        case Phase::EndDue:
            last = {};
            phase = Phase::Done;
            return last;
        case Phase::Done:
            return {};
        }
    }
}

StepHistory::Position SearchWalk::Shown() const
{
    StepHistory::Position position;
    // The rows from the top as far as they hold pieces without a gap.
    std::int32_t rows = std::max(depth + 1, 0);
    while (rows < n && fixedColumns[std::size_t(rows)] >= 0)
        ++rows;
    position.columns.assign(columns.begin(), columns.begin() + rows);
    position.event = last.event;
    position.i1 = last.i1;
    position.i2 = last.i2;
    position.i3 = last.i3;
    position.i4 = last.i4;
    position.solution = solutions;
    return position;
}
