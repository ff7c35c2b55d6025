#include "StepHistory.h"

#include <algorithm>

namespace {

struct Entry {
    SolverEvent event;
    std::int32_t row, column, attackerRow;
};

Entry Unpack(std::uint32_t entry)
{
    return {SolverEvent(std::int8_t(entry & 0xff)), std::int32_t((entry >> 8) & 0xff), std::int32_t((entry >> 16) & 0xff),
            std::int32_t(entry >> 24)};
}

}  // namespace

StepHistory::StepHistory(std::int32_t boardSize)
    : boardSize(std::clamp(boardSize, 1, maxBoardSize)), ring(std::make_unique<std::uint32_t[]>(capacity))
{
}

std::int32_t StepHistory::Depth(std::uint32_t packed) const
{
    const Entry entry = Unpack(packed);
    switch (entry.event) {
    case SolverEvent::Accepted:
    case SolverEvent::Collision:
        return entry.row;
    case SolverEvent::Backtrack:
        // The exhausted row still holds its piece, in its last column.
        return entry.row + 1;
    default:
        return boardSize - 1;  // a solution fills the board
    }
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
    if (!ring || step >= steps || step < First(steps))
        return std::nullopt;
    const Kept& checkpoint = kept[(step / stride) % 2];
    if (checkpoint.step != step / stride * stride)
        return std::nullopt;
    Position position;
    position.columns.assign(checkpoint.columns.begin(), checkpoint.columns.begin() + checkpoint.depth + 1);
    position.solution = checkpoint.solutions;
    Entry entry{};
    for (std::uint64_t s = checkpoint.step; s <= step; ++s) {
        entry = Unpack(ring[s % capacity]);
        switch (entry.event) {
        case SolverEvent::Accepted:
        case SolverEvent::Collision:
            position.columns.resize(std::size_t(entry.row) + 1);
            position.columns.back() = entry.column;
            break;
        case SolverEvent::Backtrack:
            position.columns.resize(std::size_t(entry.row) + 2);
            position.columns.back() = boardSize - 1;
            break;
        case SolverEvent::Solution:
            ++position.solution;
            break;
        default:
            break;
        }
    }
    position.event = entry.event;
    switch (entry.event) {
    case SolverEvent::Collision:
        if (std::size_t(entry.attackerRow) < position.columns.size()) {
            position.attackerRow = entry.attackerRow;
            position.attackerColumn = position.columns[std::size_t(entry.attackerRow)];
        }
        [[fallthrough]];
    case SolverEvent::Accepted:
        position.row = entry.row;
        position.column = entry.column;
        break;
    case SolverEvent::Backtrack:
        position.row = entry.row + 1;
        position.column = boardSize - 1;
        break;
    default:
        break;
    }
    return position;
}
