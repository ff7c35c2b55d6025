#pragma once

#include "EngineBoard.h"

// GameBoard's search of half the board, the other half its mirror image: the first row tries the
// columns of its left half only, 0 to ceil(n / 2) - 1, and on an odd board, under the first row's
// middle column, the second row tries its left half only, 0 to n / 2 - 1. Every solution's mirror
// image, left to right, is then another solution that the search does not reach, reported after it
// as a MirrorSolution, whose cells show the mirrored board: a solution with the first row's piece
// left of the middle mirrors one right of it; one with the first row's piece in the middle, and so
// the second row's off it, mirrors one with the second row's piece on the other side. So the
// Solution and MirrorSolution events are every solution of the board, each once (on the board of
// one square, whose solution is its own mirror image, the Solution alone), in about half the steps.
//
// The steps, polls and their order are GameBoard's within the half it searches, but a row cut
// short ends after its last column tried: its Backtrack, and the NoMoreSolutions of the first
// row, leave its piece there, not in column n - 1.
struct MirrorHalf {
    void Run(EngineBoard& board) const;
};
using MirrorHalfBoard = StrategyBoard<MirrorHalf>;
