#include "MinConflicts.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <random>
#include <vector>

namespace {

// The pieces on the board counted along each of its lines, and the choices of the search among
// squares that tie, by a generator: mt19937_64's output is the same everywhere, and so is each
// choice made of it.
class Lines {
public:
    Lines(EngineBoard& board, std::uint64_t seed)
        : board(board), n(board.Size()), random(seed), onColumn(std::size_t(n)), onFalling(std::size_t(2 * n - 1)),
          onRising(std::size_t(2 * n - 1))
    {
    }

    // The pieces of the other rows on the lines through (row, column): those that attack it, and
    // any behind them. Some piece attacks the square where this is not 0.
    std::int32_t AttacksOn(std::int32_t row, std::int32_t column) const
    {
        std::int32_t count = onColumn[std::size_t(column)];
        if (board.Queens())
            count += onFalling[Falling(row, column)] + onRising[Rising(row, column)];
        // The row's own piece counts on its own square alone: it stands on no line through another
        // square of its row.
        if (row < dealt && board.ColumnOf(row) == column)
            count -= board.Queens() ? 3 : 1;
        return count;
    }
    // The pieces that another attacks.
    std::int32_t Attacked() const
    {
        std::int32_t count = 0;
        for (std::int32_t row = 0; row < n; ++row)
            count += AttacksOn(row, board.ColumnOf(row)) > 0;
        return count;
    }

    // Every row's piece taken off and dealt anew from the top, each on the square of its row
    // that the fewest pieces above attack.
    void Deal()
    {
        for (std::int32_t row = dealt - 1; row >= 0; --row)
            Lift(row);
        dealt = 0;
        for (std::int32_t row = 0; row < n; ++row) {
            Put(row, Choose([&](std::int32_t column) { return -AttacksOn(row, column); }));
            dealt = row + 1;
        }
    }

    struct Moved {
        std::int32_t row, from, to;
    };
    // The most attacked piece moved to the least attacked other square of its row.
    Moved MoveMostAttacked()
    {
        const std::int32_t row = Choose([&](std::int32_t r) { return AttacksOn(r, board.ColumnOf(r)); });
        const std::int32_t from = board.ColumnOf(row);
        const std::int32_t to = Choose([&](std::int32_t column) {
            return column == from ? std::numeric_limits<std::int32_t>::min() : -AttacksOn(row, column);
        });
        Lift(row);
        Put(row, to);
        return {row, from, to};
    }

private:
    std::size_t Falling(std::int32_t row, std::int32_t column) const { return std::size_t(row - column + n - 1); }
    std::size_t Rising(std::int32_t row, std::int32_t column) const { return std::size_t(row + column); }
    void Put(std::int32_t row, std::int32_t column)
    {
        board.Put(row, column);
        ++onColumn[std::size_t(column)];
        ++onFalling[Falling(row, column)];
        ++onRising[Rising(row, column)];
    }
    void Lift(std::int32_t row)
    {
        const std::int32_t column = board.ColumnOf(row);
        board.Lift(row, column);
        --onColumn[std::size_t(column)];
        --onFalling[Falling(row, column)];
        --onRising[Rising(row, column)];
    }
    // Of the rows, or the columns, 0 to n - 1, one of those that score highest, each as likely.
    template <typename Score>
    std::int32_t Choose(Score score)
    {
        std::int32_t chosen = 0, best = score(0), ties = 1;
        for (std::int32_t value = 1; value < n; ++value) {
            const std::int32_t scored = score(value);
            if (scored > best) {
                chosen = value;
                best = scored;
                ties = 1;
            } else if (scored == best && random() % std::uint64_t(++ties) == 0) {
                chosen = value;
            }
        }
        return chosen;
    }

    EngineBoard& board;
    std::int32_t n;
    std::mt19937_64 random;
    std::int32_t dealt = 0;  // the rows from the top that hold their piece
    std::vector<std::int32_t> onColumn, onFalling, onRising;
};

std::int32_t Capped(std::int32_t value)
{
    return std::min(value, 63);
}

}  // namespace

void MinConflicts::Run(EngineBoard& board) const
{
    Lines lines(board, seed);
    const std::int32_t movesPerDeal = MovesPerDeal(board.Size());
    for (std::int32_t deal = 0; deal <= maxRestarts; ++deal) {
        if (board.StopRequested())
            return;
        lines.Deal();
        std::int32_t attacked = lines.Attacked();
        board.Send(SolverEvent::Restart, Capped(deal), Capped(attacked));
        for (std::int32_t move = 0; attacked > 0 && move < movesPerDeal; ++move) {
            if (board.StopRequested())
                return;
            const auto [row, from, to] = lines.MoveMostAttacked();
            attacked = lines.Attacked();
            board.Send(SolverEvent::Move, row, to, from, Capped(attacked));
        }
        if (attacked == 0) {
            board.SendSolution();
            board.Send(SolverEvent::NoMoreSolutions);
            return;
        }
    }
    board.Send(SolverEvent::GaveUp, Capped(maxRestarts));
}
