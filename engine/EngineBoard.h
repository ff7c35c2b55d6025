#pragma once

#include "GameBoard.h"

#include <cstdint>
#include <memory>

// What the engines of the other strategies (Strategy.h) report their steps through, as GameBoard
// does its own: the callback, the board it shows, a cell a square (SolverCallback), with the
// column of each row's piece beside it, the pieces' kind and the solutions sent. The board exists
// only while a search runs.
class EngineBoard {
public:
    // boardSize from 1 to 32 (a row's squares are the bits of a 32-bit mask). Sends nothing and
    // allocates no board.
    EngineBoard(std::int32_t boardSize, SolverCallback callback);

    // A search of queens (or rooks) on the board, empty, for as long as the guard lives: the board
    // is allocated when it is made, which throws std::bad_alloc before any event where it cannot,
    // and released when it ends, also when the callback throws. The solutions count from 0.
    class Open {
    public:
        Open(EngineBoard& board, bool queens);
        ~Open();
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;

    private:
        EngineBoard& board;
    };

    std::int32_t Size() const { return size; }
    // All of a row's squares as a mask: bit c is column c.
    std::uint32_t FullRow() const { return (std::uint32_t{2} << (size - 1)) - 1; }
    bool Queens() const { return queens; }
    // Solutions sent by the running or the last search: Solution and MirrorSolution events.
    std::int64_t Solutions() const { return solutions; }
    // Null outside a search.
    const std::uint8_t* Cells() const { return cells.get(); }
    // The column of the row's piece; meaningful only while the row holds one.
    std::int32_t ColumnOf(std::int32_t row) const { return columns[row]; }
    const std::int32_t* Columns() const { return columns.get(); }

    // A piece put down on (row, column), the row's only one; lifted again.
    void Put(std::int32_t row, std::int32_t column);
    void Lift(std::int32_t row, std::int32_t column);

    // A QueryStop poll: whether the callback answered non-zero.
    bool StopRequested() const;
    void Send(SolverEvent event, std::int32_t i1 = 0, std::int32_t i2 = 0, std::int32_t i3 = 0,
              std::int32_t i4 = 0) const;
    // Solution, every row holding its piece, counted.
    void SendSolution();
    // MirrorSolution, counted: `mirrored`, the board's cells mirrored left to right, in place of
    // the board's.
    void SendMirrorSolution(const std::uint8_t* mirrored);

private:
    SolverCallback callback;
    std::int32_t size;
    bool queens = true;
    std::int64_t solutions = 0;
    std::unique_ptr<std::uint8_t[]> cells;
    std::unique_ptr<std::int32_t[]> columns;
};

// An engine of the strategy that `Search` runs, with GameBoard's shape: made for a board size and
// a callback, sending nothing and allocating no board until Solve. Search::Run(board) sends the
// search's events on the board, open for queens or rooks.
template <typename Search>
class StrategyBoard {
public:
    // boardSize from 1 to 32.
    StrategyBoard(std::int32_t boardSize, SolverCallback eventCallback, Search search = {})
        : board(boardSize, eventCallback), search(search)
    {
    }

    // Runs the search (queens: diagonals attack too; rooks: rows and columns only) and returns the
    // solutions it sent. Allocates the board once, throws std::bad_alloc before any event when it
    // cannot, and releases it on every way out.
    std::int64_t Solve(bool queensMode)
    {
        const EngineBoard::Open open(board, queensMode);
        search.Run(board);
        return board.Solutions();
    }

    std::int32_t BoardSize() const { return board.Size(); }
    // Solutions sent by the running or the last Solve.
    std::int64_t SolutionsFound() const { return board.Solutions(); }
    // The board of the running search; null outside Solve.
    const std::uint8_t* Cells() const { return board.Cells(); }

private:
    EngineBoard board;
    Search search;
};
