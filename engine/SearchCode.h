#pragma once

#include "StepHistory.h"

#include <cstdint>
#include <optional>
#include <vector>

// The search as a learner reads it, in short code of a few lines, and for a step of a run the
// line that made it and the levels of the recursion that are open at it. Only the lines' order
// is kept here; their words are the window's, in its language.
namespace SearchCode {

// The code's lines, in order:
//     search(row):
//       for each column of the row, left to right:
//         place a piece on the square                          (Accepted)
//         if a piece above attacks it: lift it, try the next column   (Collision)
//         if this is the last row: a solution                  (Solution)
//         else: search(row + 1)
//       no column left: back to the row above                 (Backtrack)
// and a last line of the rule of the pieces' attacks, which differs for queens and rooks. Each
// kind of step has its own line, in the order the board shows them: a piece put down, then found
// attacked, or a solution. The lines between two steps (the call, the loop) are the steps' ways
// there (PathTo). The code of a search from fixed pieces has one line more, after the first: a
// row of a fixed piece calls the search of the next row at once, and is done (SetRow); a piece is
// attacked by one above it or by a fixed one below, and the last row the search fills completes
// a solution.
enum class Line : std::uint8_t {
    Search,
    SetRow,
    ForEachColumn,
    Place,
    IfAttacked,
    Solution,
    Recurse,
    BackUp,
    AttackRule,
    Count
};

// The line that made a step of the kind `event`: Collision, Accepted, Backtrack or Solution;
// none for any other.
std::optional<Line> LineOf(SolverEvent event);

// The lines the search runs from the step before the step of `position` to its own line, in
// order, the step's line left out: a new row's first square comes through the call of the row
// above (else: search(row + 1), then search(row):) and the loop, the first row's through its call
// and the loop; the next square of a row, and the end of a row's columns, through the loop; a
// solution straight from the piece before it. Empty for a position of no step. In a search from
// `fixed` pieces, a new row comes from the call of the nearest row above it that the search
// fills, through the calls of the fixed rows between (search(row):, then SetRow).
std::vector<Line> PathTo(const StepHistory::Position& position, const FixedPieces* fixed = nullptr);

// A level of the recursion: the call for row `row` (from 0), with the column it has placed its
// piece in or is trying (`placed` false), or none (-1) where that is not known; `fixed`: the
// row's piece was fixed before the search, and its call goes on to the next row at once.
struct Level {
    std::int32_t row = 0;
    std::int32_t column = -1;
    bool placed = false;
    bool fixed = false;
    bool operator==(const Level&) const = default;
};

// The calls open at the step of `position` on a board of `boardSize` rows, the first row's
// first; the last is the one that runs the step's line (at a solution, the last row's, its piece
// placed; from `fixed` pieces, the last row's that the search fills). Empty for a position of no
// step.
std::vector<Level> Stack(const StepHistory::Position& position, std::int32_t boardSize,
                         const FixedPieces* fixed = nullptr);

}  // namespace SearchCode
