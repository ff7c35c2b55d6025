#include "Symmetry.h"

#include <vector>

namespace {

// Compares the image whose row r holds column image(r) with `columns`: true when the image
// comes first.
template <typename Image>
bool ImageComesFirst(const std::int32_t* columns, std::int32_t n, Image image)
{
    for (std::int32_t row = 0; row < n; ++row) {
        const std::int32_t column = image(row);
        if (column != columns[row])
            return column < columns[row];
    }
    return false;
}

}  // namespace

bool IsLeastOfItsImages(const std::int32_t* columns, std::int32_t n)
{
    const std::int32_t last = n - 1;
    // Images that keep rows as rows.
    if (ImageComesFirst(columns, n, [&](std::int32_t r) { return last - columns[r]; }) ||         // mirrored
        ImageComesFirst(columns, n, [&](std::int32_t r) { return columns[last - r]; }) ||         // upside down
        ImageComesFirst(columns, n, [&](std::int32_t r) { return last - columns[last - r]; }))    // half a turn
        return false;
    // Images that turn rows into columns need the row of each column's piece.
    constexpr std::int32_t onStack = 64;
    std::int32_t small[onStack];
    std::vector<std::int32_t> large;
    std::int32_t* rowOf = small;
    if (n > onStack) {
        large.resize(std::size_t(n));
        rowOf = large.data();
    }
    for (std::int32_t r = 0; r < n; ++r)
        rowOf[columns[r]] = r;
    return !(ImageComesFirst(columns, n, [&](std::int32_t r) { return rowOf[r]; }) ||                // main diagonal
             ImageComesFirst(columns, n, [&](std::int32_t r) { return last - rowOf[last - r]; }) ||  // other diagonal
             ImageComesFirst(columns, n, [&](std::int32_t r) { return last - rowOf[r]; }) ||         // quarter turn
             ImageComesFirst(columns, n, [&](std::int32_t r) { return rowOf[last - r]; }));          // three quarters
}
