#pragma once

#include "GameBoard.h"
#include "StepHistory.h"

#include <array>
#include <cstdint>

// GameBoard's search taken one step at a time, from its start or from after any of its steps: the
// same steps (Accepted, Collision, Backtrack, Solution) in the same order with the same values,
// without the polls, and NoMoreSolutions at the end. For the steps of a run that its history keeps
// no more: the search is deterministic, so they are walked again from a place the run noted.
// A step costs what one of the engine does, with no call through a callback.
class SearchWalk {
public:
    // Before the first step of the search of boardSize (1 to StepHistory::maxBoardSize) queens or
    // rooks.
    SearchWalk(std::int32_t boardSize, bool queens);
    // After the step that `after` shows, a step of that search: its event and values, its pieces
    // (as Position::Follow leaves them) and the solutions up to it.
    SearchWalk(std::int32_t boardSize, bool queens, const StepHistory::Position& after);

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
    // (row, column) completes; go on from the square (row, column) once it is done with; nothing.
    enum class Phase : std::int8_t { Try, SolutionDue, AfterColumn, Done };
    // The nearest piece above that attacks (row, column), as GameBoard names it: the row in the
    // high 16 bits and the column in the low, each plus 1; 0 for none.
    std::uint32_t Attacker(std::int32_t row, std::int32_t column) const;

    std::int32_t n;
    bool queens;
    Phase phase = Phase::Try;
    std::int32_t row = 0, column = 0;
    std::int64_t solutions = 0;
    Step last;
    std::int32_t depth = -1;  // the rows 0 to depth hold pieces after the last step
    std::array<std::int32_t, StepHistory::maxBoardSize> columns{};
};
