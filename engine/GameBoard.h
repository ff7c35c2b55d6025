#pragma once

#include "FixedPieces.h"

#include <cstdint>
#include <memory>
#include <vector>

// The codes through which the search reports its steps. The cells, rows and columns that
// come with each code are described at SolverCallback.
enum class SolverEvent : std::int8_t {
    Collision = 0,        // i1, i2: row and column of the piece just placed; i3, i4: its attacker
    Accepted = 1,         // i1, i2: row and column of the piece just placed, which is safe
    Backtrack = 2,        // i1: the row above the exhausted one, which the search returns to (see GameBoard)
    Solution = 3,         // i1 = i2 = board size; every row holds its piece
    NoMoreSolutions = 4,  // the search is complete; always the last event of a complete search
    QueryStop = 5,        // a poll: answer non-zero to stop the search
    // The steps of the other strategies (Strategy.h); the plain search sends none of them.
    Cut = 6,              // forward checking: i1, i2: row and column of the piece just placed, which no
                          // piece above attacks; i3: the first row below that it leaves without a free
                          // square. The piece is lifted again, as after a Collision
    MirrorSolution = 7,   // mirror half: i1 = i2 = board size; the cells are the mirror image, left to
                          // right, of the Solution just sent, itself a solution
    Move = 8,             // min-conflicts: i1: the row of the piece moved; i2: its new column; i3: its
                          // old one; i4: the pieces that another attacks after the move, capped to 63
    Restart = 9,          // min-conflicts: a piece dealt anew to every row; i1: the deal's number, 0 for
                          // the first, capped to 63; i2: the pieces that another attacks, capped to 63
    GaveUp = 10,          // min-conflicts: the deals allowed are used up without a solution; i1: the
                          // restarts made, capped to 63. The last event, in place of NoMoreSolutions
    // Every code stays below 64, and every value of a step from 0 to 63: a run's history keeps a
    // step's code in 8 bits and each value in 6 (StepHistory).
};

// The piece an event leaves on the board, every row below it empty: an Accepted's or a
// Collision's own; a Backtrack's exhausted row's, which still holds its piece in its last column;
// at NoMoreSolutions, row 0's in its last column. {-1, -1} for the others, which change nothing.
struct PlacedPiece {
    std::int32_t row = -1, column = -1;
};
inline PlacedPiece PiecePlacedBy(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t boardSize)
{
    // A step, nearly always: worked out through a mask (all ones for a Backtrack), with no branch
    // on its kind, since steps read back from a run's history follow one another in no order a
    // branch predictor learns.
    if (std::uint8_t(event) <= std::uint8_t(SolverEvent::Backtrack)) {
        const std::int32_t back = -std::int32_t(event == SolverEvent::Backtrack);
        return {i1 - back, i2 ^ ((i2 ^ (boardSize - 1)) & back)};
    }
    if (event == SolverEvent::NoMoreSolutions)
        return {0, boardSize - 1};
    return {};
}

// Receives every event of a search, synchronously, on the thread that runs Solve.
//
// cells: the board, boardSize * boardSize bytes, row-major, row 0 at the top; 1 is a piece,
// 0 an empty square. Read-only, valid only during the call; null with QueryStop.
// Rows and columns in i1..i4 are 0-based; unused integers are 0.
//
// The result is read for QueryStop only. Once a callback has answered QueryStop with non-zero
// it must keep doing so for the rest of that Solve: every enclosing row polls once more while
// the search unwinds. The callback may run an event loop and may throw (the exception reaches
// the caller of Solve), but it must neither destroy the engine nor call Solve on it.
using SolverCallback = std::int32_t (*)(const std::uint8_t* cells, SolverEvent event,
                                        std::int32_t i1, std::int32_t i2,
                                        std::int32_t i3, std::int32_t i4);

// Depth-first backtracking search for every placement of boardSize queens (or rooks) on a
// boardSize x boardSize board, one piece per row, with no piece attacking another. Rows are
// filled from the top, columns tried from the left, so solutions arrive in ascending order of
// their column sequences.
//
// For each row the search polls, then for each column: puts the piece down, polls, tests it;
// a safe piece above the last row is reported Accepted, the rows below are searched and the
// search polls again; a safe piece in the last row is preceded by a poll and reported Accepted
// then Solution; an attacked piece is reported Collision. After the last column of a row the
// search reports NoMoreSolutions (row 0, no poll) or polls and reports Backtrack, and only
// then lifts the piece. A non-zero poll answer makes the current row return at once and each
// enclosing row return after its next poll, with no other event.
//
// With pieces fixed beforehand (FixPieces), their rows are not searched: the search goes from each
// row it fills to the next one it fills, and sends nothing for a fixed row. A piece it puts down is
// tested against the pieces above, as always, and then against the fixed pieces below, the nearest
// first; the last row it fills completes a solution. Its last row's end is NoMoreSolutions; another
// row's end is the Backtrack of the row above it (i1), as in an ordinary search, also where that
// row holds a fixed piece, past which the search goes back up to the nearest row it fills, with no
// further event. Fixed pieces that attack each other leave no search: NoMoreSolutions alone; with
// every row fixed, the board is its one solution: Solution, then NoMoreSolutions.
class GameBoard {
public:
    // boardSize >= 1. Sends nothing and allocates no board.
    GameBoard(std::int32_t boardSize, SolverCallback eventCallback);

    // The pieces that the searches from now on keep where they stand; none at first. Columns from 0
    // to boardSize - 1; rows past the board are left out.
    void FixPieces(FixedPieces pieces);
    const FixedPieces& Fixed() const { return fixed; }

    // Runs a complete search (queens: diagonals attack too; rooks: rows and columns only) and
    // returns the number of Solution events sent (64 bits: 13 rooks alone have 6,227,020,800
    // solutions). Allocates the board once, throws
    // std::bad_alloc before any event when it cannot, and releases it on every way out.
    std::int64_t Solve(bool queensMode);

    std::int32_t BoardSize() const { return boardSize; }
    // Solutions found by the running or the last Solve.
    std::int64_t SolutionsFound() const { return solutionsFound; }
    bool QueensMode() const { return queensMode; }
    // The board of the running search; null outside Solve.
    const std::uint8_t* Cells() const { return cells.get(); }

    // Attacker position: (row + 1) in the high 16 bits, (column + 1) in the low 16 bits;
    // 0 means no attacker. Only the low 16 bits of rowValue count.
    static std::uint32_t PackPosition(std::uint32_t rowValue, std::uint32_t columnValue);

private:
    // The search from the row numbered `index` on: the board's rows, or with fixed pieces the rows
    // it fills, freeRows[index] the row.
    template <bool withFixed>
    void PlaceRow(std::uint32_t index);
    void SolveFixed();
    // FindAttacker, else the nearest fixed piece below that attacks (row, column).
    std::uint32_t FindFixedAttacker(std::uint32_t row, std::uint32_t column) const;

    // The nearest piece attacking (row, column): for each distance d from 1 outward it looks
    // up the column, left and right along the row, then (queens only) up-left and up-right,
    // and returns the first piece it finds as PackPosition(row + 1, column + 1), or 0.
    // Rows below `row` are never examined.
    std::uint32_t FindAttacker(std::uint32_t row, std::uint32_t column) const;

    bool StopRequested() const;
    void Send(SolverEvent event, std::uint32_t i1 = 0, std::uint32_t i2 = 0,
              std::uint32_t i3 = 0, std::uint32_t i4 = 0) const;

    SolverCallback eventCallback;
    std::int32_t boardSize;
    std::unique_ptr<std::uint8_t[]> cells;
    std::int64_t solutionsFound = 0;
    bool queensMode = true;
    FixedPieces fixed;
    std::vector<std::uint32_t> freeRows;  // the rows a search with fixed pieces fills, from the top
};
