#include "SolutionList.h"

#include "Symmetry.h"

#include <algorithm>

SolutionList::SolutionList(std::int32_t boardSize, std::size_t budget)
    : boardSize(boardSize), maxKept(budget / (std::size_t(boardSize) + sizeof(std::uint64_t)))
{
}

void SolutionList::Keep(const std::int32_t* columns, std::uint64_t step)
{
    rows.insert(rows.end(), columns, columns + boardSize);
    steps.push_back(step);
}

std::vector<std::int32_t> SolutionList::Columns(std::size_t index) const
{
    const auto row = rows.begin() + std::ptrdiff_t(index * std::size_t(boardSize));
    return {row, row + boardSize};
}

std::size_t SolutionList::FirstOfClass(std::size_t index) const
{
    const std::vector<std::int32_t> columns = Columns(index);
    std::vector<std::int32_t> least(columns.size());
    LeastImage(columns.data(), boardSize, least.data());
    // The kept rows are in the order of column sequences, and a class's least comes first.
    const auto n = std::size_t(boardSize);
    std::size_t low = 0;
    std::size_t high = index;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const auto row = rows.begin() + std::ptrdiff_t(middle * n);
        if (std::lexicographical_compare(row, row + std::ptrdiff_t(n), least.begin(), least.end()))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}
