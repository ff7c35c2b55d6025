#include "TreeEstimate.h"

#include <bit>
#include <random>
#include <vector>

namespace {

// The squares the pieces of the rows above a row attack in it, as bits of columns; a node of
// the search tree is a row and these.
struct Attacks {
    std::uint32_t columns = 0;
    std::uint32_t left = 0;   // diagonals going down to the left, shifted a row on
    std::uint32_t right = 0;  // diagonals going down to the right

    std::uint32_t Free(std::uint32_t all) const { return all & ~(columns | left | right); }
    // The next row's, with a piece in this one at `column`.
    Attacks With(std::uint32_t column, bool queens) const
    {
        const std::uint32_t bit = std::uint32_t{1} << column;
        if (!queens)
            return {columns | bit, 0, 0};
        return {columns | bit, (left | bit) >> 1, (right | bit) << 1};
    }
};

class Sizer {
public:
    Sizer(std::int32_t n, bool queens, unsigned probes, std::uint64_t seed, const FixedPieces& fixed)
        : n(std::uint32_t(n)), all(n >= 32 ? ~0u : (std::uint32_t{1} << n) - 1), queens(queens),
          fixedColumn(std::size_t(n), -1), below(std::size_t(n), 0), probes(probes), random(seed)
    {
        for (std::int32_t row = 0; row < n; ++row) {
            const std::int32_t column = fixed.ColumnOf(row);
            if (column < 0)
                continue;
            fixedColumn[std::size_t(row)] = column;
            // What the fixed piece attacks in each row above it.
            for (std::int32_t above = 0; above < row; ++above) {
                for (const std::int32_t at : {column, column - (row - above), column + (row - above)}) {
                    if (at >= 0 && at < n && (at == column || queens))
                        below[std::size_t(above)] |= std::uint32_t{1} << at;
                }
            }
        }
        firstFree = std::uint32_t(fixed.FreeRowAtOrBelow(0, n));
        lastFree = std::uint32_t(fixed.FreeRowAtOrAbove(n - 1));
    }

    bool Fixed(std::uint32_t row) const { return fixedColumn[row] >= 0; }
    // The columns of a row that a piece may take under `attacks`.
    std::uint32_t Free(std::uint32_t row, Attacks attacks) const { return attacks.Free(all) & ~below[row]; }
    // The next row the search fills below `row`, with the fixed pieces' attacks on the way added
    // to `attacks`; n for none.
    std::uint32_t NextFree(std::uint32_t row, Attacks& attacks) const
    {
        for (++row; row < n && Fixed(row); ++row)
            attacks = attacks.With(std::uint32_t(fixedColumn[row]), queens);
        return row;
    }
    bool LastFree(std::uint32_t row) const { return row == lastFree; }

    // The steps of the node at `row` with `attacks`: a step for each column tried, the
    // Backtrack that ends a row below the first, a Solution for each piece the last row takes,
    // and the nodes below it.
    double Subtree(std::uint32_t row, Attacks attacks)
    {
        if (probes == 0)
            return double(Exact(row, attacks));
        double sum = 0;
        for (unsigned probe = 0; probe < probes; ++probe)
            sum += Probe(row, attacks);
        return sum / probes;
    }

    // The steps a row takes itself, without the nodes below it.
    double OwnSteps(std::uint32_t row, std::uint32_t freeCount) const
    {
        return double(n) + (row != firstFree ? 1 : 0) + (LastFree(row) ? freeCount : 0);
    }

    std::uint32_t n;
    std::uint32_t all;
    bool queens;

private:
    std::uint64_t Exact(std::uint32_t row, Attacks attacks)
    {
        std::uint32_t free = Free(row, attacks);
        std::uint64_t steps = std::uint64_t(OwnSteps(row, std::uint32_t(std::popcount(free))));
        if (!LastFree(row)) {
            for (; free != 0; free &= free - 1) {
                Attacks next = attacks.With(std::uint32_t(std::countr_zero(free)), queens);
                const std::uint32_t nextRow = NextFree(row, next);
                steps += Exact(nextRow, next);
            }
        }
        return steps;
    }

    // One random walk from the node down: unbiased, as each node's steps count as many times as
    // the nodes beside it the walk passed by.
    double Probe(std::uint32_t row, Attacks attacks)
    {
        double steps = 0;
        double weight = 1;
        for (;;) {
            std::uint32_t free = Free(row, attacks);
            const auto count = std::uint32_t(std::popcount(free));
            steps += weight * OwnSteps(row, count);
            if (LastFree(row) || count == 0)
                return steps;
            for (std::uint32_t skip = std::uniform_int_distribution<std::uint32_t>(0, count - 1)(random); skip > 0;
                 --skip)
                free &= free - 1;
            attacks = attacks.With(std::uint32_t(std::countr_zero(free)), queens);
            row = NextFree(row, attacks);
            weight *= count;
        }
    }

    std::vector<std::int32_t> fixedColumn;  // each row's fixed piece; -1 for none
    std::vector<std::uint32_t> below;       // the columns of each row that fixed pieces below attack
    std::uint32_t firstFree = 0;
    std::uint32_t lastFree = 0;
    unsigned probes;
    std::mt19937_64 random;
};

}  // namespace

double RemainingSteps(std::int32_t boardSize, bool queens, SolverEvent event, std::int32_t i1,
                      const std::vector<std::int32_t>& columns, unsigned probes, std::uint64_t seed,
                      const FixedPieces& fixed)
{
    if (boardSize < 1 || boardSize > 26 || event == SolverEvent::NoMoreSolutions)
        return 0;
    Sizer sizer(boardSize, queens, probes, seed, fixed);
    const std::uint32_t n = sizer.n;
    // The rows whose loops over their columns are open: those the search fills, 0 to `deepest`.
    const auto deepest = std::uint32_t(event == SolverEvent::Solution ? boardSize - 1 : i1);
    if (i1 < 0 || deepest >= n || columns.size() <= deepest)
        return 0;

    double remaining = 0;
    Attacks attacks;
    for (std::uint32_t row = 0; row <= deepest; ++row) {
        const auto column = std::uint32_t(columns[row]);
        if (sizer.Fixed(row)) {
            attacks = attacks.With(column, queens);
            continue;
        }
        const std::uint32_t free = sizer.Free(row, attacks);
        // The columns right of this row's piece, each a step, and the nodes of those free.
        for (std::uint32_t next = column + 1; next < n; ++next) {
            remaining += 1;
            if ((free >> next & 1) == 0)
                continue;
            Attacks below = attacks.With(next, queens);
            remaining += sizer.LastFree(row) ? 1 : sizer.Subtree(sizer.NextFree(row, below), below);
        }
        // The Backtrack that ends the row; a Backtrack step ends the row below `deepest`.
        if (row != std::uint32_t(fixed.FreeRowAtOrBelow(0, boardSize)))
            remaining += 1;
        if (row < deepest)
            attacks = attacks.With(column, queens);
    }
    // An accepted piece has all its node still ahead; a Solution follows the last row's.
    if (event == SolverEvent::Accepted) {
        Attacks below = attacks.With(std::uint32_t(columns[deepest]), queens);
        remaining += sizer.LastFree(deepest) ? 1 : sizer.Subtree(sizer.NextFree(deepest, below), below);
    }
    return remaining;
}

std::uint64_t StepsOfSearch(std::int32_t boardSize, bool queens, const FixedPieces& fixed)
{
    if (boardSize < 1 || boardSize > 26)
        return 0;
    // Fixed pieces that attack each other leave no search; a board of fixed pieces alone is its
    // solution.
    if (!AttackingPairs(boardSize, queens, fixed).empty())
        return 0;
    Sizer sizer(boardSize, queens, 0, 0, fixed);
    const std::int32_t first = fixed.FreeRowAtOrBelow(0, boardSize);
    if (first >= boardSize)
        return 1;
    // The fixed rows above the first the search fills.
    Attacks attacks;
    for (std::int32_t row = 0; row < first; ++row)
        attacks = attacks.With(std::uint32_t(fixed.ColumnOf(row)), queens);
    return std::uint64_t(sizer.Subtree(std::uint32_t(first), attacks));
}
