#include "TreeEstimate.h"

#include <bit>
#include <random>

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
    Sizer(std::int32_t n, bool queens, unsigned probes, std::uint64_t seed)
        : n(std::uint32_t(n)), all(n >= 32 ? ~0u : (std::uint32_t{1} << n) - 1), queens(queens), probes(probes),
          random(seed)
    {
    }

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
        return double(n) + (row > 0 ? 1 : 0) + (row + 1 == n ? freeCount : 0);
    }

    std::uint32_t n;
    std::uint32_t all;
    bool queens;

private:
    std::uint64_t Exact(std::uint32_t row, Attacks attacks)
    {
        std::uint32_t free = attacks.Free(all);
        std::uint64_t steps = std::uint64_t(OwnSteps(row, std::uint32_t(std::popcount(free))));
        if (row + 1 < n) {
            for (; free != 0; free &= free - 1)
                steps += Exact(row + 1, attacks.With(std::uint32_t(std::countr_zero(free)), queens));
        }
        return steps;
    }

    // One random walk from the node down: unbiased, as each node's steps count as many times as
    // the nodes beside it the walk passed by.
    double Probe(std::uint32_t row, Attacks attacks)
    {
        double steps = 0;
        double weight = 1;
        for (;; ++row) {
            std::uint32_t free = attacks.Free(all);
            const auto count = std::uint32_t(std::popcount(free));
            steps += weight * OwnSteps(row, count);
            if (row + 1 >= n || count == 0)
                return steps;
            for (std::uint32_t skip = std::uniform_int_distribution<std::uint32_t>(0, count - 1)(random); skip > 0;
                 --skip)
                free &= free - 1;
            attacks = attacks.With(std::uint32_t(std::countr_zero(free)), queens);
            weight *= count;
        }
    }

    unsigned probes;
    std::mt19937_64 random;
};

}  // namespace

double RemainingSteps(std::int32_t boardSize, bool queens, SolverEvent event, std::int32_t i1,
                      const std::vector<std::int32_t>& columns, unsigned probes, std::uint64_t seed)
{
    if (boardSize < 1 || boardSize > 26 || event == SolverEvent::NoMoreSolutions)
        return 0;
    Sizer sizer(boardSize, queens, probes, seed);
    const std::uint32_t n = sizer.n;
    // The rows whose loops over their columns are open: 0 to `deepest`.
    const auto deepest = std::uint32_t(event == SolverEvent::Solution ? boardSize - 1 : i1);
    if (i1 < 0 || deepest >= n || columns.size() <= deepest)
        return 0;

    double remaining = 0;
    Attacks attacks;
    for (std::uint32_t row = 0; row <= deepest; ++row) {
        const auto column = std::uint32_t(columns[row]);
        const std::uint32_t free = attacks.Free(sizer.all);
        // The columns right of this row's piece, each a step, and the nodes of those free.
        for (std::uint32_t next = column + 1; next < n; ++next) {
            remaining += 1;
            if ((free >> next & 1) == 0)
                continue;
            remaining += row + 1 < n ? sizer.Subtree(row + 1, attacks.With(next, queens)) : 1;
        }
        // The Backtrack that ends the row; a Backtrack step ends the row below `deepest`.
        if (row > 0)
            remaining += 1;
        if (row < deepest)
            attacks = attacks.With(column, queens);
    }
    // An accepted piece has all its node still ahead; a Solution follows the last row's.
    const auto column = std::uint32_t(columns[deepest]);
    if (event == SolverEvent::Accepted)
        remaining += deepest + 1 < n ? sizer.Subtree(deepest + 1, attacks.With(column, queens)) : 1;
    return remaining;
}

std::uint64_t StepsOfSearch(std::int32_t boardSize, bool queens)
{
    if (boardSize < 1 || boardSize > 26)
        return 0;
    Sizer sizer(boardSize, queens, 0, 0);
    return std::uint64_t(sizer.Subtree(0, {}));
}
