/*
 * Runs a recursive backtracking search over one shared board and reports each step through the
 * callback. Solve allocates the board, then starts PlaceRow at the top row, or goes through
 * SolveFixed, which sets the fixed pieces down and lists the remaining rows for PlaceRow to fill.
 * Each level of PlaceRow owns one row, tests its piece with FindAttacker or FindFixedAttacker, and
 * empties the row again before it returns, unless a poll stopped it.
 */
#include "GameBoard.h"

#include <cstddef>
#include <utility>

GameBoard::GameBoard(std::int32_t boardSize, SolverCallback eventCallback)
    : eventCallback(eventCallback), boardSize(boardSize)
{
}

void GameBoard::FixPieces(FixedPieces pieces)
{
    // Pieces past the board must not count in Any, or they alone would send Solve down the path
    // for fixed pieces.
    if (pieces.columns.size() > std::size_t(boardSize))
        pieces.columns.resize(std::size_t(boardSize));
    fixed = std::move(pieces);
}

std::int64_t GameBoard::Solve(bool queensMode)
{
    this->queensMode = queensMode;
    solutionsFound = 0;

    const auto n = static_cast<std::size_t>(boardSize);
    cells = std::make_unique<std::uint8_t[]>(n * n);  // zero-filled

    // The board lives exactly as long as this call, also when the callback throws.
    struct ReleaseCells {
        std::unique_ptr<std::uint8_t[]>& cells;
        ~ReleaseCells() { cells.reset(); }
    } releaseCells{cells};

    if (fixed.Any())
        SolveFixed();
    else
        PlaceRow<false>(0);
    return solutionsFound;
}

void GameBoard::SolveFixed()
{
    const auto n = static_cast<std::uint32_t>(boardSize);
    // The list is a member and still holds the rows of an earlier Solve.
    freeRows.clear();
    for (std::uint32_t row = 0; row < n; ++row) {
        if (fixed.Holds(std::int32_t(row)))
            cells[std::size_t{row} * n + std::size_t(fixed.ColumnOf(std::int32_t(row)))] = 1;
        else
            freeRows.push_back(row);
    }
    // Tested after the pieces are put down, so that the callback sees them on the board with the
    // event.
    if (!AttackingPairs(boardSize, queensMode, fixed).empty()) {
        Send(SolverEvent::NoMoreSolutions);
        return;
    }
    // PlaceRow reads freeRows[0] at once, so a board without a free row has to be settled here.
    if (freeRows.empty()) {
        Send(SolverEvent::Solution, n, n);
        ++solutionsFound;
        Send(SolverEvent::NoMoreSolutions);
        return;
    }
    PlaceRow<true>(0);
}

std::uint32_t GameBoard::FindFixedAttacker(std::uint32_t row, std::uint32_t column) const
{
    if (const std::uint32_t above = FindAttacker(row, column))
        return above;
    const auto n = static_cast<std::uint32_t>(boardSize);
    // The free rows below are empty while this row is tried, so looking up the fixed pieces is
    // enough.
    for (std::uint32_t below = row + 1; below < n; ++below) {
        const std::int32_t at = fixed.ColumnOf(std::int32_t(below));
        if (at >= 0 && Attack(queensMode, std::int32_t(row), std::int32_t(column), std::int32_t(below), at))
            return PackPosition(below + 1, std::uint32_t(at) + 1);
    }
    return 0;
}

std::uint32_t GameBoard::PackPosition(std::uint32_t rowValue, std::uint32_t columnValue)
{
    // Counting from 1 keeps the square (0, 0), packed as 65537, apart from 0 for no attacker. The
    // square (2, 5) is packed as 3 * 65536 + 6 = 196614.
    return (rowValue << 16) + columnValue;
}

bool GameBoard::StopRequested() const
{
    return eventCallback(nullptr, SolverEvent::QueryStop, 0, 0, 0, 0) != 0;
}

void GameBoard::Send(SolverEvent event, std::uint32_t i1, std::uint32_t i2,
                     std::uint32_t i3, std::uint32_t i4) const
{
    eventCallback(cells.get(), event, static_cast<std::int32_t>(i1), static_cast<std::int32_t>(i2),
                  static_cast<std::int32_t>(i3), static_cast<std::int32_t>(i4));
}

// Tries the columns of one row and calls itself for the next, so the recursion is as deep as the
// number of rows to fill. A return after a poll leaves the piece on the board, which Solve then
// releases.
template <bool withFixed>
void GameBoard::PlaceRow(std::uint32_t index)
{
    const auto n = static_cast<std::uint32_t>(boardSize);
    const std::uint32_t row = withFixed ? freeRows[index] : index;
    // The last row to fill need not be the board's last: with n = 5 and rows 1 and 4 fixed,
    // freeRows is 0, 2, 3 and the search completes a solution in row 3.
    const bool lastRow = index + 1 == (withFixed ? std::uint32_t(freeRows.size()) : n);
    std::uint8_t* const rowCells = cells.get() + std::size_t{row} * n;

    if (StopRequested())
        return;
    for (std::uint32_t c = 0; c < n; ++c) {
        rowCells[c] = 1;
        if (StopRequested())
            return;
        const std::uint32_t attacker = withFixed ? FindFixedAttacker(row, c) : FindAttacker(row, c);
        if (attacker == 0) {
            if (!lastRow) {
                Send(SolverEvent::Accepted, row, c);
                PlaceRow<withFixed>(index + 1);
                // The call above returns nothing, so this poll is how a stop in a lower row
                // reaches this one.
                if (StopRequested())
                    return;
            } else {
                if (StopRequested())
                    return;
                Send(SolverEvent::Accepted, row, c);
                Send(SolverEvent::Solution, n, n);
                ++solutionsFound;
            }
        } else {
            Send(SolverEvent::Collision, row, c, (attacker >> 16) - 1, (attacker & 0xFFFFu) - 1);
        }
        if (c == n - 1) {
            if (index == 0) {
                Send(SolverEvent::NoMoreSolutions);
            } else {
                if (StopRequested())
                    return;
                // An index above 0 means that a free row lies above, so `row` is at least 1 and
                // the subtraction cannot wrap.
                Send(SolverEvent::Backtrack, row - 1);
            }
        }
        rowCells[c] = 0;
    }
}

// Distance decides before direction. For queens on (4, 1) with pieces on (3, 0) and (2, 1), the
// diagonal piece at distance 1 is returned, as PackPosition(4, 1); for rooks the search goes on to
// distance 2 and returns PackPosition(3, 2).
std::uint32_t GameBoard::FindAttacker(std::uint32_t row, std::uint32_t column) const
{
    const auto n = static_cast<std::uint32_t>(boardSize);
    const std::uint8_t* const board = cells.get();
    const auto pieceAt = [&](std::uint32_t r, std::uint32_t c) { return board[std::size_t{r} * n + c] != 0; };

    // Unsigned arithmetic: row - d and column - d wrap past 0 and fail the `< n` tests.
    for (std::uint32_t d = 1; d < n; ++d) {
        const std::uint32_t up = row - d;
        const std::uint32_t left = column - d;
        const std::uint32_t right = column + d;
        if (up < n && pieceAt(up, column))
            return PackPosition(up + 1, column + 1);
        if (left < n && pieceAt(row, left))
            return PackPosition(row + 1, left + 1);
        if (right < n && pieceAt(row, right))
            return PackPosition(row + 1, right + 1);
        if (queensMode) {
            if (up < n && left < n && pieceAt(up, left))
                return PackPosition(up + 1, left + 1);
            if (up < n && right < n && pieceAt(up, right))
                return PackPosition(up + 1, right + 1);
        }
    }
    return 0;
}
