/*
 * Answers what a search needs to know about pieces set beforehand: which rows it still has to
 * fill, which of the pieces attack each other, and which rows are left without a usable square.
 * Row lookups go through Holds and ColumnOf, which take a row outside the list as empty, so lists
 * shorter than the board need no special case.
 */
#include "FixedPieces.h"

#include <algorithm>

bool FixedPieces::Any() const
{
    return std::any_of(columns.begin(), columns.end(), [](std::int32_t column) { return column >= 0; });
}

std::int32_t FixedPieces::Count() const
{
    return std::int32_t(std::count_if(columns.begin(), columns.end(), [](std::int32_t column) { return column >= 0; }));
}

bool FixedPieces::operator==(const FixedPieces& other) const
{
    const std::size_t rows = std::max(columns.size(), other.columns.size());
    for (std::size_t row = 0; row < rows; ++row) {
        if (ColumnOf(std::int32_t(row)) != other.ColumnOf(std::int32_t(row)))
            return false;
    }
    return true;
}

std::int32_t FixedPieces::FreeRowAtOrAbove(std::int32_t row) const
{
    while (row >= 0 && Holds(row))
        --row;
    return row;
}

std::int32_t FixedPieces::FreeRowAtOrBelow(std::int32_t row, std::int32_t n) const
{
    // Holds is false for a negative row, which would otherwise be returned as it stands.
    row = std::max(row, 0);
    while (row < n && Holds(row))
        ++row;
    return row;
}

std::int32_t FixedPieces::RowsThrough(std::int32_t row, std::int32_t n) const
{
    // The first free row's index is also the number of full rows above it: with rows 2 and 3
    // fixed, row 1 gives 4.
    return FreeRowAtOrBelow(row + 1, n);
}

std::vector<AttackingPair> AttackingPairs(std::int32_t n, bool queens, const FixedPieces& fixed)
{
    std::vector<AttackingPair> pairs;
    for (std::int32_t row = 1; row < n; ++row) {
        const std::int32_t column = fixed.ColumnOf(row);
        if (column < 0)
            continue;
        // Up the column and the diagonals, each to the first piece on it.
        bool open[3] = {true, queens, queens};
        for (std::int32_t above = row - 1; above >= 0; --above) {
            const std::int32_t at = fixed.ColumnOf(above);
            const std::int32_t d = row - above;
            // For a piece on (5, 3) and the row two above it, these are columns 3, 1 and 5. Near
            // the left edge `column - d` can be -1, the value ColumnOf gives for an empty row,
            // hence the test of `at` below.
            const std::int32_t lines[3] = {column, column - d, column + d};
            for (int line = 0; line < 3; ++line) {
                if (open[line] && at >= 0 && at == lines[line]) {
                    open[line] = false;
                    pairs.push_back({row, column, above, at});
                }
            }
        }
    }
    return pairs;
}

std::vector<std::int32_t> BlockedRows(std::int32_t n, bool queens, const FixedPieces& fixed)
{
    std::vector<std::int32_t> blocked;
    for (std::int32_t row = 0; row < n; ++row) {
        if (fixed.Holds(row))
            continue;
        bool free = false;
        for (std::int32_t column = 0; column < n && !free; ++column) {
            // Free until a fixed piece attacks it. The first square that stays free ends both
            // loops, so the flag is false afterwards only when every column failed.
            free = true;
            for (std::int32_t other = 0; other < n && free; ++other)
                free = !(fixed.Holds(other) && Attack(queens, row, column, other, fixed.ColumnOf(other)));
        }
        if (!free)
            blocked.push_back(row);
    }
    return blocked;
}
