#include "SearchMap.h"

#include <algorithm>
#include <bit>

SearchMap::SearchMap(std::int32_t boardSize, std::int32_t width, bool queens, const FixedPieces& fixed)
    : boardSize(boardSize),
      width(width),
      pixels(std::size_t(boardSize) * std::size_t(width)),
      // The whole width, shifted, in 63 bits, so that a start and a share add without overflow.
      fractionBits(62 - std::int32_t(std::bit_width(std::uint32_t(width)))),
      share(std::size_t(boardSize)),
      pathStart(std::size_t(boardSize) + 1, 0),
      narrow(std::size_t(boardSize) + 1, -1),
      tree(boardSize, queens, fixed),
      anyFixed(fixed.Any())
{
    // Rounded to the nearest: n^(r+1) reaches 26^26, within 128 bits.
    using Wide = SearchTree::Ordinal;
    const Wide whole = Wide(std::uint32_t(width)) << fractionBits;
    Wide places = 1;
    for (std::uint64_t& rowShare : share) {
        places *= Wide(boardSize);
        rowShare = std::uint64_t((whole + places / 2) / places);
    }
    if (anyFixed)
        PassFixedBelow(-1);
}

void SearchMap::PassFixedBelow(std::int32_t row)
{
    for (std::int32_t below = row + 1; below < boardSize && tree.FixedRow(below); ++below) {
        narrow[std::size_t(below) + 1] = Visit(below, tree.FixedColumn(below), [](Pixel& pixel) { ++pixel.explored; });
        pathStart[std::size_t(below) + 1] = position;
        depth = below + 1;
    }
}

std::pair<std::int32_t, std::int32_t> SearchMap::FixedPixels(std::uint64_t start, std::uint64_t span) const
{
    // Each share is rounded, so a start or an end is off by at most half a unit for each column
    // of its path, a few hundred units together; one that falls on a pixel's edge counts as on it.
    constexpr std::uint64_t slack = 1024;
    const std::uint64_t unit = std::uint64_t{1} << fractionBits;
    const auto first = std::min(width - 1, std::int32_t((start + slack) >> fractionBits));
    const std::uint64_t end = start + span;
    const auto last = end > slack ? std::int32_t((end - slack + unit - 1) >> fractionBits) : 0;
    return {first, std::clamp(last, first + 1, width)};
}

std::pair<std::int32_t, std::int32_t> SearchMap::Span(std::int32_t row, std::int32_t column) const
{
    if (const std::int32_t x = narrow[std::size_t(row)]; x >= 0)
        return {x, x + 1};
    return FixedPixels(pathStart[std::size_t(row)] + std::uint64_t(column) * share[std::size_t(row)],
                       share[std::size_t(row)]);
}

template <typename Count>
std::int32_t SearchMap::Visit(std::int32_t row, std::int32_t column, Count count)
{
    position = pathStart[std::size_t(row)] + std::uint64_t(column) * share[std::size_t(row)];
    Pixel* band = pixels.data() + std::size_t(row) * std::size_t(width);
    // Most steps of a search are deep down, where a whole family of nodes shares a pixel.
    if (const std::int32_t x = narrow[std::size_t(row)]; x >= 0) {
        count(band[x]);
        return x;
    }
    const auto [first, last] = FixedPixels(position, share[std::size_t(row)]);
    for (std::int32_t x = first; x < last; ++x)
        count(band[x]);
    return last - first == 1 ? first : -1;
}

void SearchMap::Accepted(std::int32_t row, std::int32_t column)
{
    if (!OnBoard(row, column))
        return;
    tree.Accepted(row, column);
    narrow[std::size_t(row) + 1] = Visit(row, column, [](Pixel& pixel) { ++pixel.explored; });
    pathStart[std::size_t(row) + 1] = position;
    depth = row + 1;
    if (anyFixed) [[unlikely]]
        PassFixedBelow(row);
}

void SearchMap::Collision(std::int32_t row, std::int32_t column)
{
    if (!OnBoard(row, column))
        return;
    tree.Collision(row, column);
    Visit(row, column, [](Pixel& pixel) { ++pixel.cut; });
    depth = row;
}

void SearchMap::Backtrack(std::int32_t rowReturnedTo)
{
    if (rowReturnedTo < 0 || rowReturnedTo >= boardSize)
        return;
    tree.Backtrack();
    depth = rowReturnedTo + 1;
}

void SearchMap::Solution(bool distinct)
{
    const std::int32_t row = tree.CurrentRow();
    if (row != boardSize - 1 || depth != boardSize)
        return;
    tree.Solution();
    Visit(row, tree.Current()[row], [distinct](Pixel& pixel) {
        ++pixel.solutions;
        pixel.distinct += distinct;
    });
}

void SearchMap::Finished()
{
    tree.Finished();
    depth = 0;
}

void SearchMap::Take(SolverEvent event, std::int32_t i1, std::int32_t i2, bool distinct)
{
    // Steps first, and without a jump table, whose indirect jump the processor mispredicts more
    // often than these branches: with one, the map alone took a quarter to a half longer.
    if (event <= SolverEvent::Backtrack) [[likely]] {
        if (event == SolverEvent::Accepted)
            Accepted(i1, i2);
        else if (event == SolverEvent::Collision)
            Collision(i1, i2);
        else
            Backtrack(i1);
    } else if (event == SolverEvent::Solution) {
        Solution(distinct);
    } else if (event == SolverEvent::NoMoreSolutions) {
        Finished();
    }
}
