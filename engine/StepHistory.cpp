#include "StepHistory.h"

#include <algorithm>

StepHistory::StepHistory(std::int32_t boardSize)
    : boardSize(std::clamp(boardSize, 1, maxBoardSize)), ring(std::make_unique<std::uint32_t[]>(capacity))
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
    position.columns.assign(checkpoint.columns.begin(), checkpoint.columns.begin() + checkpoint.depth + 1);
    position.solution = checkpoint.solutions;
    Added entry{};
    for (std::uint64_t s = checkpoint.step; s <= step; ++s) {
        entry = Unpack(ring[s % capacity]);
        if (entry.event == SolverEvent::Solution)
            ++position.solution;
        if (const PlacedPiece placed = PiecePlacedBy(entry.event, entry.i1, entry.i2, boardSize); placed.row >= 0) {
            position.columns.resize(std::size_t(placed.row) + 1);
            position.columns.back() = placed.column;
        }
    }
    position.event = entry.event;
    position.i1 = entry.i1;
    position.i2 = entry.i2;
    if (entry.event == SolverEvent::Collision) {
        position.i3 = entry.i3;
        position.i4 = entry.i4;
    }
    return position;
}
