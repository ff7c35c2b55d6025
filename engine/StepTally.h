#pragma once

#include "GameBoard.h"

#include <array>
#include <cstddef>
#include <cstdint>

// A run's steps counted by their kind and their row: the pieces placed (Accepted), the
// collisions and the backtracks, each by the row it names, and the solutions. The pieces placed in
// a row are the nodes of the search tree at that depth that the search has reached: how wide the
// tree is there. A step costs one increment, with no branch on its kind.
class StepTally {
public:
    static constexpr std::int32_t maxRows = 26;

    // A step of a search on a board of `boardSize` rows, as the engine sent it: its kind, and its
    // i1 (a placement's or a collision's row, the row a backtrack returns to). Rows are told apart
    // from 0 to 63, as a run's history keeps them; a row off the board, and a kind that is no step
    // of the search, are counted apart from the others.
    void Step(SolverEvent event, std::int32_t row, std::int32_t boardSize)
    {
        const std::uint32_t kind = std::uint8_t(event);
        const std::uint32_t kept = std::uint32_t(row) & 63;
        ++counts[(kind < otherKind ? kind : otherKind) * rowSlots +
                 (kept < std::uint32_t(boardSize) ? kept : std::uint32_t(maxRows))];
    }
    void Solution() { ++solutions; }
    // A step or a solution, as a run's history keeps them.
    void Take(SolverEvent event, std::int32_t i1, std::int32_t boardSize)
    {
        if (event == SolverEvent::Solution)
            Solution();
        else
            Step(event, i1, boardSize);
    }

    // The pieces placed in row `row` (0-based), safe: the nodes of the tree at that depth.
    std::uint64_t PlacedInRow(std::int32_t row) const { return At(SolverEvent::Accepted, row); }
    std::uint64_t Placed() const { return Total(SolverEvent::Accepted); }
    std::uint64_t Collisions() const { return Total(SolverEvent::Collision); }
    std::uint64_t Backtracks() const { return Total(SolverEvent::Backtrack); }
    std::int64_t Solutions() const { return solutions; }
    // Every step counted, solutions among them: the steps of the run up to the last one counted.
    std::uint64_t Steps() const;

    bool operator==(const StepTally&) const = default;

private:
    // Collision, Accepted and Backtrack by their codes, then every other code.
    static constexpr std::uint32_t otherKind = 3;
    // A board's rows, then the place of every row off the board.
    static constexpr std::size_t rowSlots = maxRows + 1;

    std::uint64_t At(SolverEvent kind, std::int32_t row) const
    {
        return row >= 0 && row < maxRows ? counts[std::size_t(kind) * rowSlots + std::size_t(row)] : 0;
    }
    std::uint64_t Total(SolverEvent kind) const;

    std::array<std::uint64_t, (otherKind + 1) * rowSlots> counts{};
    std::int64_t solutions = 0;
};
