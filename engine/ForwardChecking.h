#pragma once

#include "EngineBoard.h"

// GameBoard's search with forward checking: a piece that no piece above attacks is kept only
// where every row below it still has a free square, one that no piece above it attacks. Rows are
// filled from the top and columns tried from the left, and every piece put down is reported as
// GameBoard reports it (Collision, Accepted, Backtrack, Solution, NoMoreSolutions, the same polls),
// but for a safe piece that would leave a row below without a free square: that is a Cut, after
// which the piece is lifted and the search goes on with the next column, the rows below never
// searched. The same solutions in the same order as GameBoard's, in fewer steps wherever a Cut
// comes: for queens from 2 on. Rooks leave a free square in every row below, so their search is
// GameBoard's.
struct ForwardChecking {
    void Run(EngineBoard& board) const;
};
using ForwardCheckingBoard = StrategyBoard<ForwardChecking>;
