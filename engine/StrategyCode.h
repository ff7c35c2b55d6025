#pragma once

#include "Strategy.h"

#include <optional>
#include <span>

// The other strategies' searches as a learner reads them, in short code of a few lines, as
// SearchCode gives the plain search's (whose code stays SearchCode's), and the line that makes
// each kind of step. Only the lines and their order are kept here; their words are the window's,
// in its language. Each kind of step has its own line, in the order the board shows the steps.
namespace StrategyCode {

// Every strategy's lines, each with the words it reads as (a piece: a queen or a rook) and the step
// whose line it is. Forward checking:
//     search(row):                                                              Search
//       for each column of the row, left to right:                              ForEachColumn
//         place a piece on the square                          (Accepted)       Place
//         if a piece above attacks it: lift it, try the next column (Collision) IfAttacked
//         if a row below has no free square left: lift it, try the next column (Cut)
//                                                                               IfRowBelowBlocked
//         if this is the last row: a solution                  (Solution)       Solution
//         else: search(row + 1)                                                 Recurse
//       no column left: back to the row above                  (Backtrack)      BackUp
// Only safe squares:
//     search(row):                                                              Search
//       free = the columns of the row that no piece above attacks               FreeColumns
//       for each free column, left to right:                                    ForEachFreeColumn
//         place a piece on the square                          (Accepted)       Place
//         if this is the last row: a solution                  (Solution)       Solution
//         else: search(row + 1)                                                 Recurse
//       no free column left: back to the row above             (Backtrack)      BackUpFree
// Mirror half:
//     search(row):                                                              Search
//       for each column of the row, left to right:                              ForEachColumn
//         in the first row, only the left half (and an odd board's middle, under
//         which the second row takes only its left half)                        LeftHalfOnly
//         place a piece on the square                          (Accepted)       Place
//         if a piece above attacks it: lift it, try the next column (Collision) IfAttacked
//         if this is the last row: a solution                  (Solution)       Solution
//           and its mirror image, left to right, another one   (MirrorSolution) MirrorImage
//         else: search(row + 1)                                                 Recurse
//       no column left: back to the row above                  (Backtrack)      BackUp
// Min-conflicts:
//     up to 41 times:                                                           ForEachDeal
//       put a piece in each row, from the top, where the fewest above attack it (Restart)
//                                                                               Deal
//       up to 4n + 16 times:                                                    ForEachMove
//         if no piece is attacked: a solution, and stop        (Solution)       NoneAttacked
//         move the most attacked piece to the least attacked other square of its row (Move)
//                                                                               MoveMostAttacked
//     no solution found: give up                               (GaveUp)         GiveUp
// Each ends with a line of the rule of the pieces' attacks, which differs for queens and rooks,
// after an empty line, as the plain search's does: AttackRule.
enum class Line : std::uint8_t {
    Search,
    FreeColumns,
    ForEachColumn,
    ForEachFreeColumn,
    LeftHalfOnly,
    Place,
    IfAttacked,
    IfRowBelowBlocked,
    Solution,
    MirrorImage,
    Recurse,
    BackUp,
    BackUpFree,
    ForEachDeal,
    Deal,
    ForEachMove,
    NoneAttacked,
    MoveMostAttacked,
    GiveUp,
    AttackRule,
    Count
};

// A line of a strategy's code, and the kind of step that lights it, if one does.
struct CodeLine {
    Line line;
    std::optional<SolverEvent> step = std::nullopt;
};

// The strategy's lines in order, AttackRule last; empty for the plain search.
std::span<const CodeLine> Code(Strategy strategy);

// The line that made a step of the kind `event` in the strategy's search; none for an event that
// is no step of it (NoMoreSolutions, QueryStop), and for the plain search, whose lines are
// SearchCode's (SearchCode::LineOf).
std::optional<Line> LineOf(Strategy strategy, SolverEvent event);

}  // namespace StrategyCode
