#pragma once

#include "FixedPieces.h"
#include "GameBoard.h"
#include "StepHistory.h"

#include <array>
#include <cstdint>

// GameBoard's search taken one step at a time, from its start or from after any of its steps: the
// same steps (Accepted, Collision, Backtrack, Solution) in the same order with the same values,
// without the polls, and NoMoreSolutions at the end. For the steps of a run that its history keeps
// no more: the search is deterministic, so they are walked again from a place the run noted.
// A step costs what one of the engine does, with no call through a callback. A search from fixed
// pieces (GameBoard::FixPieces) is walked as the engine makes it.
class SearchWalk {
public:
    // Before the first step of the search of boardSize (1 to StepHistory::maxBoardSize) queens or
    // rooks, from the pieces `fixed`, columns 0 to boardSize - 1.
    SearchWalk(std::int32_t boardSize, bool queens, const FixedPieces& fixed = {});
    // After the step that `after` shows, a step of that search: its event and values, its pieces
    // (as Position::Follow leaves them) and the solutions up to it.
    SearchWalk(std::int32_t boardSize, bool queens, const StepHistory::Position& after, const FixedPieces& fixed = {});

    struct Step {
        SolverEvent event = SolverEvent::NoMoreSolutions;
        std::int32_t i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    };
    // The next step; NoMoreSolutions once the search is complete, and again after it.
    Step Next();
    // The step Next returned last, with the board it showed and the solutions up to it.
    StepHistory::Position Shown() const;

private:
    // What the search does next: try the square (row, column); report the solution the piece on
    // (row, column) completes; go on from the square (row, column) once it is done with; end;
    // nothing.
    enum class Phase : std::int8_t { Try, SolutionDue, AfterColumn, EndDue, Done };
    // The nearest piece above that attacks (row, column), else the nearest fixed one below, as
    // GameBoard names it: the row in the high 16 bits and the column in the low, each plus 1; 0 for
    // none.
    std::uint32_t Attacker(std::int32_t row, std::int32_t column) const;

    std::int32_t n;
    bool queens;
    // The fixed pieces' columns, -1 for a row the search fills, and the last row with one (-1 for
    // none); the first and the last row the search fills (n and -1 for none).
    std::array<std::int32_t, StepHistory::maxBoardSize> fixedColumns{};
    std::int32_t lastFixed = -1;
    std::int32_t firstFree = 0, lastFree = 0;
    // The row the search fills after each row, n for none, and before each, -1 for none.
    std::array<std::int32_t, StepHistory::maxBoardSize> nextFree{}, previousFree{};
    Phase phase = Phase::Try;
    std::int32_t row = 0, column = 0;
    std::int64_t solutions = 0;
    Step last;
    std::int32_t depth = -1;  // the rows 0 to depth and the fixed rows hold pieces after the last step
    std::array<std::int32_t, StepHistory::maxBoardSize> columns{};
};
