/*
 * Stores solutions in blocks as they are found and works out which kept one stands for a given
 * one's class. Rows are never sorted here: the class lookup is a binary search that relies on
 * their being added in ascending order of columns.
 */
#include "SolutionList.h"

#include "Symmetry.h"

#include <algorithm>
#include <utility>

// On a board of 8 a solution costs 8 + 8 bytes, so 32 MiB hold 2097152. The parameter is moved
// from before Any() is asked, hence this->fixed.
SolutionList::SolutionList(std::int32_t boardSize, std::size_t budget, FixedPieces fixed)
    : boardSize(boardSize), maxKept(budget / (std::size_t(boardSize) + sizeof(std::uint64_t))),
      fixed(std::move(fixed)),
      anyFixed(this->fixed.Any())
{
}

void SolutionList::Keep(const std::int32_t* columns, std::uint64_t step)
{
    const auto n = std::size_t(boardSize);
    // True at 0, 4096, 8192 and so on, so the block exists before its first row is written.
    if (kept % blockRows == 0)
        blocks.push_back({std::make_unique_for_overwrite<std::uint8_t[]>(blockRows * n),
                          std::make_unique_for_overwrite<std::uint64_t[]>(blockRows)});
    Block& block = blocks.back();
    std::copy(columns, columns + boardSize, block.rows.get() + kept % blockRows * n);
    block.steps[kept % blockRows] = step;
    ++kept;
}

std::vector<std::int32_t> SolutionList::Columns(std::size_t index) const
{
    const std::uint8_t* row = Row(index);
    return {row, row + boardSize};
}

std::size_t SolutionList::FirstOfClass(std::size_t index) const
{
    const std::vector<std::int32_t> columns = Columns(index);
    std::vector<std::int32_t> least(columns.size());
    LeastImage(columns.data(), boardSize, fixed, least.data());
    // The kept rows are in the order of column sequences, and a class's least comes first.
    const auto n = std::size_t(boardSize);
    std::size_t low = 0;
    // The least image comes no later than the solution itself, so index bounds the search and is
    // the answer when no earlier row matches.
    std::size_t high = index;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::uint8_t* row = Row(middle);
        if (std::lexicographical_compare(row, row + n, least.begin(), least.end()))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

Symmetry SolutionList::SymmetryFromFirst(std::size_t index) const
{
    const std::vector<std::int32_t> first = Columns(FirstOfClass(index));
    // The first of the class is an image of every member.
    return SymmetryBetween(first.data(), Columns(index).data(), boardSize).value();
}
