#include "Symmetry.h"

#include "FixedPieces.h"

#include <algorithm>
#include <vector>

namespace {

// Calls visit(symmetry, image) with each of the seven images of `columns` but itself, where
// image(r) is the column of row r's piece in the image that `symmetry` makes, until a call
// returns true; whether one did. The images
// that keep rows as rows come first: they need no more than `columns`.
template <typename Visit>
bool AnyImage(const std::int32_t* columns, std::int32_t n, Visit visit)
{
    const std::int32_t last = n - 1;
    if (visit(Symmetry::MirrorLeftRight, [&](std::int32_t r) { return last - columns[r]; }) ||
        visit(Symmetry::MirrorTopBottom, [&](std::int32_t r) { return columns[last - r]; }) ||
        visit(Symmetry::HalfTurn, [&](std::int32_t r) { return last - columns[last - r]; }))
        return true;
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
    return visit(Symmetry::MirrorMainDiagonal, [&](std::int32_t r) { return rowOf[r]; }) ||
           visit(Symmetry::MirrorOtherDiagonal, [&](std::int32_t r) { return last - rowOf[last - r]; }) ||
           visit(Symmetry::QuarterTurnRight, [&](std::int32_t r) { return last - rowOf[r]; }) ||
           visit(Symmetry::QuarterTurnLeft, [&](std::int32_t r) { return rowOf[last - r]; });
}

// Compares the image whose row r holds column image(r) with `columns`: below 0 when the image
// comes first, 0 when the two are the same.
template <typename Image>
std::int32_t ImageOrder(const std::int32_t* columns, std::int32_t n, Image image)
{
    for (std::int32_t row = 0; row < n; ++row) {
        const std::int32_t column = image(row);
        if (column != columns[row])
            return column < columns[row] ? -1 : 1;
    }
    return 0;
}

template <typename Image>
bool ImageComesFirst(const std::int32_t* columns, std::int32_t n, Image image)
{
    return ImageOrder(columns, n, image) < 0;
}

// Whether the image holds every fixed piece where it stands.
template <typename Image>
bool Keeps(const FixedPieces& fixed, std::int32_t n, Image image)
{
    for (std::int32_t row = 0; row < n; ++row) {
        if (fixed.Holds(row) && image(row) != fixed.ColumnOf(row))
            return false;
    }
    return true;
}

}  // namespace

bool IsLeastOfItsImages(const std::int32_t* columns, std::int32_t n, const FixedPieces& fixed)
{
    return !AnyImage(columns, n, [&](Symmetry, auto image) {
        return ImageComesFirst(columns, n, image) && Keeps(fixed, n, image);
    });
}

void LeastImage(const std::int32_t* columns, std::int32_t n, const FixedPieces& fixed, std::int32_t* least)
{
    std::copy(columns, columns + n, least);
    AnyImage(columns, n, [&](Symmetry, auto image) {
        if (ImageComesFirst(least, n, image) && Keeps(fixed, n, image)) {
            for (std::int32_t r = 0; r < n; ++r)
                least[r] = image(r);
        }
        return false;
    });
}

bool IsLeastOfItsImages(const std::int32_t* columns, std::int32_t n)
{
    return !AnyImage(columns, n, [&](Symmetry, auto image) { return ImageComesFirst(columns, n, image); });
}

std::int32_t SymmetriesKeepingLeast(const std::int32_t* columns, std::int32_t n)
{
    std::int32_t keeping = 1;
    const bool earlier = AnyImage(columns, n, [&](Symmetry, auto image) {
        const std::int32_t order = ImageOrder(columns, n, image);
        keeping += order == 0;
        return order < 0;
    });
    return earlier ? 0 : keeping;
}

void LeastImage(const std::int32_t* columns, std::int32_t n, std::int32_t* least)
{
    std::copy(columns, columns + n, least);
    AnyImage(columns, n, [&](Symmetry, auto image) {
        if (ImageComesFirst(least, n, image)) {
            for (std::int32_t r = 0; r < n; ++r)
                least[r] = image(r);
        }
        return false;
    });
}

std::optional<Symmetry> SymmetryBetween(const std::int32_t* from, const std::int32_t* to, std::int32_t n)
{
    if (std::equal(from, from + n, to))
        return Symmetry::None;
    std::optional<Symmetry> first;
    AnyImage(from, n, [&](Symmetry symmetry, auto image) {
        bool same = true;
        for (std::int32_t r = 0; r < n && same; ++r)
            same = image(r) == to[r];
        if (same && (!first || symmetry < *first))
            first = symmetry;
        return false;
    });
    return first;
}
