/*
 * Holds a search's board in two forms, a byte per square for the callback to read and a column per
 * row for attack tests, and passes each event on synchronously. An Open guard allocates both
 * arrays and resets the count, after which Put and Lift keep the two in step until the guard ends.
 */
#include "EngineBoard.h"

#include <cstddef>
#include <utility>

EngineBoard::EngineBoard(std::int32_t boardSize, SolverCallback callback) : callback(callback), size(boardSize)
{
}

EngineBoard::Open::Open(EngineBoard& board, bool queens) : board(board)
{
    const auto n = std::size_t(board.size);
    // Both allocated before either is kept, so that a failure leaves no board behind.
    auto cells = std::make_unique<std::uint8_t[]>(n * n);  // zero-filled
    auto columns = std::make_unique<std::int32_t[]>(n);
    board.cells = std::move(cells);
    board.columns = std::move(columns);
    board.queens = queens;
    board.solutions = 0;
}

EngineBoard::Open::~Open()
{
    // The count and the kind of piece stay, so the solutions can still be read after the search.
    board.cells.reset();
    board.columns.reset();
}

void EngineBoard::Put(std::int32_t row, std::int32_t column)
{
    cells[std::size_t(row) * std::size_t(size) + std::size_t(column)] = 1;
    columns[row] = column;
}

void EngineBoard::Lift(std::int32_t row, std::int32_t column)
{
    // The row's entry in `columns` keeps its old value until the next Put.
    cells[std::size_t(row) * std::size_t(size) + std::size_t(column)] = 0;
}

bool EngineBoard::StopRequested() const
{
    return callback(nullptr, SolverEvent::QueryStop, 0, 0, 0, 0) != 0;
}

void EngineBoard::Send(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4) const
{
    callback(cells.get(), event, i1, i2, i3, i4);
}

void EngineBoard::SendSolution()
{
    Send(SolverEvent::Solution, size, size);
    ++solutions;
}

void EngineBoard::SendMirrorSolution(const std::uint8_t* mirrored)
{
    callback(mirrored, SolverEvent::MirrorSolution, size, size, 0, 0);
    ++solutions;
}
