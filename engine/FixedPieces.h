#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The pieces set by hand on an n x n board before a search, at most one a row, which the search
// keeps where they stand: the column of each row's piece, -1 for a row the search fills. A row
// past the end of `columns` holds none; with none set, the search is the ordinary one.
struct FixedPieces {
    std::vector<std::int32_t> columns;

    // Some row holds a piece.
    bool Any() const;
    std::int32_t Count() const;
    bool Holds(std::int32_t row) const
    {
        return row >= 0 && std::size_t(row) < columns.size() && columns[std::size_t(row)] >= 0;
    }
    // The column of the row's piece; -1 for a row without.
    std::int32_t ColumnOf(std::int32_t row) const { return Holds(row) ? columns[std::size_t(row)] : -1; }
    // The nearest row at or above `row` that the search fills; -1 for none.
    std::int32_t FreeRowAtOrAbove(std::int32_t row) const;
    // The first row, from `row` down, that the search fills on an n x n board; n for none.
    std::int32_t FreeRowAtOrBelow(std::int32_t row, std::int32_t n) const;
    // How many rows from the top hold pieces without a gap on an n x n board, once rows 0 to
    // `row` hold theirs: row + 1 and the fixed rows right below it. With `row` -1, the fixed rows
    // at the top.
    std::int32_t RowsThrough(std::int32_t row, std::int32_t n) const;

    // The same pieces in the same rows, however many rows without one either lists.
    bool operator==(const FixedPieces& other) const;
};

// Two fixed pieces that attack each other, as a search going down the board meets them: the lower
// piece, attacked, and one above that attacks it.
struct AttackingPair {
    std::int32_t row = 0, column = 0;
    std::int32_t attackerRow = 0, attackerColumn = 0;
    bool operator==(const AttackingPair&) const = default;
};

// Every pair of fixed pieces on an n x n board that attack each other (queens along the
// diagonals too), each line up to its first piece, as the board shades them: by the lower piece's
// row from the top, and for each the pieces above it from the nearest.
std::vector<AttackingPair> AttackingPairs(std::int32_t n, bool queens, const FixedPieces& fixed);

// The rows without a fixed piece in which every square is attacked by a fixed piece, from the top:
// no piece can stand in them.
std::vector<std::int32_t> BlockedRows(std::int32_t n, bool queens, const FixedPieces& fixed);

// Whether the piece at (row, column) attacks the one at (otherRow, otherColumn), of different rows.
constexpr bool Attack(bool queens, std::int32_t row, std::int32_t column, std::int32_t otherRow,
                      std::int32_t otherColumn)
{
    const std::int32_t across = column > otherColumn ? column - otherColumn : otherColumn - column;
    const std::int32_t down = row > otherRow ? row - otherRow : otherRow - row;
    return across == 0 || (queens && across == down);
}
