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
//       if row is past the last row:
//         every row holds a piece: a solution
//         return
//       for each column of the row, left to right:
//         if a piece above attacks the square: try the next column
//         place a piece on the square
//         search(row + 1)
//         lift the piece
//       no column left: back to the row above
// and a last line of the rule of the pieces' attacks, which differs for queens and rooks.
enum class Line : std::uint8_t {
    Search,
    IfPastLastRow,
    Solution,
    Return,
    ForEachColumn,
    IfAttacked,
    Place,
    Recurse,
    Lift,
    BackUp,
    AttackRule,
    Count
};

// The line that made a step of the kind `event`: Collision, Accepted, Backtrack or Solution;
// none for any other.
std::optional<Line> LineOf(SolverEvent event);

// A level of the recursion: the call for row `row` (from 0), with the column it has placed its
// piece in or is trying (`placed` false), or none (-1) for the call past the last row.
struct Level {
    std::int32_t row = 0;
    std::int32_t column = -1;
    bool placed = false;
    bool operator==(const Level&) const = default;
};

// The calls open at the step of `position` on a board of `boardSize` rows, the first row's
// first; the last is the one that runs the step's line. Empty for a position of no step.
std::vector<Level> Stack(const StepHistory::Position& position, std::int32_t boardSize);

}  // namespace SearchCode
