#include "SearchMap.h"

#include <algorithm>

SearchMap::SearchMap(std::int32_t boardSize, std::int32_t width, bool queens)
    : boardSize(boardSize),
      width(width),
      pixels(std::size_t(boardSize) * std::size_t(width)),
      share(std::size_t(boardSize)),
      pathStart(std::size_t(boardSize) + 1, 0.0),
      tree(boardSize, queens)
{
    double s = 1.0;
    for (double& rowShare : share)
        rowShare = s /= boardSize;
}

std::pair<std::int32_t, std::int32_t> SearchMap::Span(std::int32_t row, std::int32_t column) const
{
    return Pixels(pathStart[std::size_t(row)] + column * share[std::size_t(row)], share[std::size_t(row)], width);
}

template <typename Count>
void SearchMap::Visit(std::int32_t row, std::int32_t column, Count count)
{
    position = pathStart[std::size_t(row)] + column * share[std::size_t(row)];
    const auto [first, last] = Pixels(position, share[std::size_t(row)], width);
    Pixel* band = pixels.data() + std::size_t(row) * std::size_t(width);
    for (std::int32_t x = first; x < last; ++x)
        count(band[x]);
}

void SearchMap::Accepted(std::int32_t row, std::int32_t column)
{
    if (!OnBoard(row, column))
        return;
    tree.Accepted(row, column);
    Visit(row, column, [](Pixel& pixel) { ++pixel.explored; });
    pathStart[std::size_t(row) + 1] = position;
    depth = row + 1;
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
    position = 1.0;
}
