#pragma once

#include <cstdint>

// The eight symmetries of the square board, its four rotations each with and without a
// reflection, acting on a placement of one piece in every row and every column, given as the
// column of each row's piece from the top.
//
// Whether `columns` comes first among its eight images in the order of column sequences. The
// search finds solutions in that order, so a count of the solutions for which this holds counts
// each class of solutions that are rotations or reflections of one another once, at its first
// member, without keeping any solution. Early out: most placements lose to an image within the
// first few columns.
// n >= 1; columns: n values, each from 0 to n - 1, all different.
bool IsLeastOfItsImages(const std::int32_t* columns, std::int32_t n);

// Writes to `least` (n values) the image of `columns` that comes first in the order of column
// sequences: the first of its class that the search finds. Same arguments as IsLeastOfItsImages;
// `least` must not overlap `columns`.
void LeastImage(const std::int32_t* columns, std::int32_t n, std::int32_t* least);
