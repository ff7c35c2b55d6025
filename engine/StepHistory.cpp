/*
 * Records a run's steps in a ring of packed words and rebuilds the board or the counts at a recent
 * step by replaying them. A replay starts from the checkpoint at or before the step, taken before
 * that checkpoint's own step, and runs through the wanted step. Steps that have left the ring can
 * be reached only from a milestone, which holds a position but no later steps. Checkpoint feeds
 * both stores, so steps must arrive in order.
 */
#include "StepHistory.h"

#include <algorithm>
#include <iterator>
#include <utility>

// The clamp keeps every row within the fixed column arrays. With a limit of one, the milestone of
// step 0, which thinning never removes, would leave no room for another.
StepHistory::StepHistory(std::int32_t boardSize, FixedPieces fixed, std::size_t maxMilestones)
    : boardSize(std::clamp(boardSize, 1, maxBoardSize)),
      fixed(std::move(fixed)),
      ring(std::make_unique<std::uint32_t[]>(capacity)),
      maxMilestones(std::max<std::size_t>(maxMilestones, 2))
{
}

std::int32_t StepHistory::Depth(std::uint32_t packed) const
{
    const Added entry = Unpack(packed);
    // A solution fills the board.
    return entry.event == SolverEvent::Solution ? boardSize - 1
                                                : PiecePlacedBy(entry.event, entry.i1, entry.i2, boardSize).row;
}

void StepHistory::Checkpoint(std::uint64_t step, const std::int32_t* columns, const StepTally& before)
{
    // The two slots alternate, so a new checkpoint replaces the one two strides back, just as the
    // ring, two strides long, starts to overwrite the steps that one served.
    Kept& checkpoint = kept[(step / stride) % 2];
    checkpoint.step = step;
    checkpoint.counts = before;
    // The depth comes from the preceding step, still in the ring; step 0 has none, so the board
    // counts as empty.
    checkpoint.depth = step == 0 ? -1 : Depth(ring[(step - 1) % capacity]);
    std::copy_n(columns, boardSize, checkpoint.columns.begin());
    if (step % milestoneSpacing == 0)
        AddMilestone(step, columns, checkpoint.depth, before.Solutions());
}

void StepHistory::AddMilestone(std::uint64_t step, const std::int32_t* columns, std::int32_t depth,
                               std::int64_t solutions)
{
    // With a limit of 4, milestones at 0, 1, 2 and 3 spacings thin to 0 and 2, and the one at 4 is
    // added. With a limit of 3, those at 0, 1 and 2 thin to 0 and 2, and the one at 3 is dropped,
    // as it is off the doubled spacing.
    if (milestones.size() == maxMilestones) {
        // Every other one goes, those at the multiples of the doubled spacing staying.
        milestoneSpacing *= 2;
        std::erase_if(milestones, [this](const Mark& mark) { return mark.step % milestoneSpacing != 0; });
        if (step % milestoneSpacing != 0)
            return;
    }
    Mark& mark = milestones.emplace_back();
    mark.step = step;
    mark.solutions = solutions;
    mark.before = step == 0 ? 0 : ring[(step - 1) % capacity];
    mark.depth = std::int8_t(depth);
    // Fixed pieces may stand below the depth.
    std::copy_n(columns, boardSize, mark.columns.begin());
}

StepHistory::Milestone StepHistory::MilestoneBefore(std::uint64_t step) const
{
    // Finds the first milestone past the step, so the one before it may lie exactly on the step.
    const auto after = std::upper_bound(milestones.begin(), milestones.end(), step,
                                        [](std::uint64_t s, const Mark& mark) { return s < mark.step; });
    if (after == milestones.begin())
        return {};
    const Mark& mark = *std::prev(after);
    Milestone milestone{mark.step, std::nullopt};
    if (mark.step == 0)
        return milestone;
    const Added before = Unpack(mark.before);
    Position& position = milestone.after.emplace();
    position.columns.assign(mark.columns.begin(), mark.columns.begin() + fixed.RowsThrough(mark.depth, boardSize));
    position.event = before.event;
    position.i1 = before.i1;
    position.i2 = before.i2;
    const bool collision = before.event == SolverEvent::Collision;
    position.i3 = collision ? before.i3 : 0;
    position.i4 = collision ? before.i4 : 0;
    // The count before the milestone's step already includes the preceding step, which is the one
    // this position shows.
    position.solution = mark.solutions;
    return milestone;
}

std::uint64_t StepHistory::First(std::uint64_t steps) const
{
    if (steps <= capacity)
        return 0;
    // Goes back one full stride from the checkpoint of the last step. After 300000 steps the last
    // is 299999, its checkpoint 262144, and the first step kept 131072, though the ring still
    // holds some earlier ones whose checkpoint is gone.
    return (steps - 1) / stride * stride - stride;
}

const StepHistory::Kept* StepHistory::CheckpointOf(std::uint64_t step, std::uint64_t steps) const
{
    if (step >= steps || step < First(steps))
        return nullptr;
    const Kept& checkpoint = kept[(step / stride) % 2];
    // Steps two strides apart share a slot, so the stored step must match before its columns and
    // counts are used.
    return checkpoint.step == step / stride * stride ? &checkpoint : nullptr;
}

std::optional<StepHistory::Position> StepHistory::At(std::uint64_t step, std::uint64_t steps) const
{
    const Kept* checkpoint = CheckpointOf(step, steps);
    if (!checkpoint)
        return std::nullopt;
    Position position;
    const FixedPieces* const pieces = fixed.Any() ? &fixed : nullptr;
    position.columns.assign(checkpoint->columns.begin(), checkpoint->columns.begin() + fixed.RowsThrough(checkpoint->depth, boardSize));
    position.solution = checkpoint->counts.Solutions();
    // Starts at the checkpoint's own step, since its columns and counts leave that step out.
    for (std::uint64_t s = checkpoint->step; s <= step; ++s) {
        const Added entry = Unpack(ring[s % capacity]);
        position.Follow(entry.event, entry.i1, entry.i2, entry.i3, entry.i4, boardSize, pieces);
    }
    return position;
}

std::optional<StepTally> StepHistory::CountsAt(std::uint64_t step, std::uint64_t steps) const
{
    const Kept* checkpoint = CheckpointOf(step, steps);
    if (!checkpoint)
        return std::nullopt;
    // Works on a copy, so the checkpoint stays usable for later replays.
    StepTally counts = checkpoint->counts;
    for (std::uint64_t s = checkpoint->step; s <= step; ++s) {
        const Added entry = Unpack(ring[s % capacity]);
        counts.Take(entry.event, entry.i1, boardSize);
    }
    return counts;
}

void StepHistory::Position::Follow(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                                   std::int32_t i4, std::int32_t n, const FixedPieces* fixed)
{
    if (event == SolverEvent::Solution)
        ++solution;
    PlacedPiece placed = PiecePlacedBy(event, i1, i2, n);
    // The search's end is shown on the first row that is not fixed; when every row is fixed, no
    // piece moves.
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
    // The row may be at most one past the pieces so far, which rules out gaps. With 5 rows held, a
    // step on row 2 cuts them to 3 and replaces the last, one on row 5 appends, and one on row 6
    // changes nothing.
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
