#pragma once

#include "EngineBoard.h"

#include <cstdint>

// A local search for one solution, by min-conflicts: a piece is dealt to every row, from the top,
// each on the square of its row that the fewest pieces above attack; then, as long as some piece
// is attacked, the most attacked piece moves to the square of its row, off its own, that the
// fewest pieces attack. Ties are broken by a generator seeded with `seed`, so that a run repeats
// exactly. After MovesPerDeal(n) moves without a solution the pieces are dealt anew, up to
// maxRestarts times. Queens attack along columns and diagonals, rooks along columns only (with a
// piece a row, never along a row).
//
// Its events: Restart for every deal (the first, numbered 0, too), with the board dealt; Move for
// every move, with the board after it; a poll before each of them, and after a non-zero answer no
// other event. A board on which no piece is attacked is a Solution, followed by NoMoreSolutions:
// the search looks for one solution, not for all of them. A search that uses up its deals ends
// with GaveUp instead, as it does for 2 and 3 queens, which have no solution; with the default
// seed it finds one for every other size from 1 to 20.
struct MinConflicts {
    static constexpr std::uint64_t defaultSeed = 20240601;
    static constexpr std::int32_t maxRestarts = 40;
    // The moves a deal is given before the next: enough for most deals of 4 to 20 queens to reach a
    // solution, and no more, so that a deal caught going round in circles is soon dealt anew.
    static std::int32_t MovesPerDeal(std::int32_t boardSize) { return 4 * boardSize + 16; }

    std::uint64_t seed = defaultSeed;

    void Run(EngineBoard& board) const;
};
using MinConflictsBoard = StrategyBoard<MinConflicts>;
