#include "StepHistory.h"

#include <algorithm>
#include <utility>

StepHistory::StepHistory(std::int32_t boardSize, FixedPieces fixed)
    : boardSize(std::clamp(boardSize, 1, maxBoardSize)),
      fixed(std::move(fixed)),
      ring(std::make_unique<std::uint32_t[]>(capacity))
{
}

std::int32_t StepHistory::Depth(std::uint32_t packed) const
{
    const Added entry = Unpack(packed);
    // A solution fills the board.
    return entry.event == SolverEvent::Solution ? boardSize - 1
                                                : PiecePlacedBy(entry.event, entry.i1, entry.i2, boardSize).row;
}

void StepHistory::Checkpoint(std::uint64_t step, const std::int32_t* columns, std::int64_t solutions)
{
    Kept& checkpoint = kept[(step / stride) % 2];
    checkpoint.step = step;
    checkpoint.solutions = solutions;
    checkpoint.depth = step == 0 ? -1 : Depth(ring[(step - 1) % capacity]);
    std::copy_n(columns, boardSize, checkpoint.columns.begin());
}

std::uint64_t StepHistory::First(std::uint64_t steps) const
{
    if (steps <= capacity)
        return 0;
    return (steps - 1) / stride * stride - stride;
}

std::optional<StepHistory::Position> StepHistory::At(std::uint64_t step, std::uint64_t steps) const
{
    if (step >= steps || step < First(steps))
        return std::nullopt;
    const Kept& checkpoint = kept[(step / stride) % 2];
    if (checkpoint.step != step / stride * stride)
        return std::nullopt;
    Position position;
    const FixedPieces* const kept = fixed.Any() ? &fixed : nullptr;
    const std::int32_t rows = kept ? kept->RowsThrough(checkpoint.depth, boardSize) : checkpoint.depth + 1;
    position.columns.assign(checkpoint.columns.begin(), checkpoint.columns.begin() + rows);
    position.solution = checkpoint.solutions;
    for (std::uint64_t s = checkpoint.step; s <= step; ++s) {
        const Added entry = Unpack(ring[s % capacity]);
        position.Follow(entry.event, entry.i1, entry.i2, entry.i3, entry.i4, boardSize, kept);
    }
    return position;
}

void StepHistory::Position::Follow(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                                   std::int32_t i4, std::int32_t n, const FixedPieces* fixed)
{
    if (event == SolverEvent::Solution)
        ++solution;
    PlacedPiece placed = PiecePlacedBy(event, i1, i2, n);
    if (fixed && event == SolverEvent::NoMoreSolutions) {
        const std::int32_t first = fixed->FreeRowAtOrBelow(0, n);
        placed = first < n ? PlacedPiece{first, n - 1} : PlacedPiece{};
    }
    // The fixed rows between the pieces so far and the step's own.
    if (fixed) {
        while (placed.row >= 0 && std::int32_t(columns.size()) < std::min(placed.row, n) &&
               fixed->Holds(std::int32_t(columns.size())))
            columns.push_back(fixed->ColumnOf(std::int32_t(columns.size())));
    }
    if (placed.row >= 0 && std::size_t(placed.row) <= columns.size() && placed.column >= 0 && placed.column < n) {
        columns.resize(std::size_t(placed.row) + 1);
        columns.back() = placed.column;
        // The fixed rows right below it.
        for (std::int32_t row = placed.row + 1; fixed && row < n && fixed->Holds(row); ++row)
            columns.push_back(fixed->ColumnOf(row));
    }
    this->event = event;
    this->i1 = i1;
    this->i2 = i2;
    // Only a collision names a second square, its attacker's.
    const bool collision = event == SolverEvent::Collision;
    this->i3 = collision ? i3 : 0;
    this->i4 = collision ? i4 : 0;
}
