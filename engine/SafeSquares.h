#pragma once

#include "EngineBoard.h"

// GameBoard's search that puts pieces down only on safe squares: each row's free columns, those
// that no piece above attacks, worked out at once as a mask, and only they tried, from the left.
// No Collision, then: Accepted, Backtrack, Solution and NoMoreSolutions, with GameBoard's polls,
// and the same solutions in the same order. A row's end comes after its last free column, whose
// piece stands on the board at the Backtrack; a row without a free column polls at once and
// reports its Backtrack with no piece of its own.
struct SafeSquares {
    void Run(EngineBoard& board) const;
};
using SafeSquaresBoard = StrategyBoard<SafeSquares>;
