#pragma once

#include <cstdint>
#include <optional>

struct FixedPieces;

// The eight symmetries of the square board, its four rotations each with and without a
// reflection, acting on a placement of one piece in every row and every column, given as the
// column of each row's piece from the top.

// As the board is shown, row 1 at the top and column 1 at the left.
enum class Symmetry : std::uint8_t {
    None,                 // the placement itself
    QuarterTurnRight,     // clockwise: the top row becomes the right column
    HalfTurn,
    QuarterTurnLeft,      // anticlockwise: the top row becomes the left column
    MirrorLeftRight,      // each row's piece in the mirrored column
    MirrorTopBottom,      // the rows in reverse order
    MirrorMainDiagonal,   // on the diagonal from the top left corner: rows and columns swapped
    MirrorOtherDiagonal,  // on the diagonal from the top right corner
};

// Whether `columns` comes first among its eight images in the order of column sequences. The
// search finds solutions in that order, so a count of the solutions for which this holds counts
// each class of solutions that are rotations or reflections of one another once, at its first
// member, without keeping any solution. Early out: most placements lose to an image within the
// first few columns.
// n >= 1; columns: n values, each from 0 to n - 1, all different.
bool IsLeastOfItsImages(const std::int32_t* columns, std::int32_t n);

// How many of the eight symmetries keep `columns` as it is, the placement itself among them, where
// it comes first among its images; 0 where an image comes before it: the class's solutions are
// then 8 divided by it, counted at its first member. Same arguments as IsLeastOfItsImages.
std::int32_t SymmetriesKeepingLeast(const std::int32_t* columns, std::int32_t n);

// Writes to `least` (n values) the image of `columns` that comes first in the order of column
// sequences: the first of its class that the search finds. Same arguments as IsLeastOfItsImages;
// `least` must not overlap `columns`.
void LeastImage(const std::int32_t* columns, std::int32_t n, std::int32_t* least);

// The same among the images that hold every fixed piece where it stands: the solutions of a search
// from those pieces, which finds them in the same order, where an image that moves a fixed piece is
// no solution of it. With no piece fixed, as above.
bool IsLeastOfItsImages(const std::int32_t* columns, std::int32_t n, const FixedPieces& fixed);
void LeastImage(const std::int32_t* columns, std::int32_t n, const FixedPieces& fixed, std::int32_t* least);

// The symmetry that maps `from` onto `to`, two placements of n pieces as above: where more than
// one does (a placement that some symmetry leaves as it is), the first of them in the order of
// Symmetry, so that None comes before a turn and a turn before a mirror. No value where `to` is no
// image of `from`.
std::optional<Symmetry> SymmetryBetween(const std::int32_t* from, const std::int32_t* to, std::int32_t n);
