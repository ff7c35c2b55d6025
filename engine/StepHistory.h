#pragma once

#include "FixedPieces.h"
#include "GameBoard.h"
#include "StepTally.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The last steps of a run, each of which can be shown again with the counts of the steps up to it:
// every step in four bytes, in a ring that holds the last `capacity`, and at every `stride`-th
// step the columns of the pieces and the counts before it, from which the steps after it are
// replayed. Keeps at least the last `stride` steps, and every step of a run of at most `capacity`.
// A step costs a store, and every stride-th a copy of the pieces' columns and the counts. For the
// steps before those, it keeps where the search stood at milestones all along the run, from which
// the search can be walked again (SearchWalk): at most `maxMilestones` of them, evenly spaced, the
// spacing doubled whenever they are that many.
class StepHistory {
public:
    static constexpr std::uint64_t capacity = std::uint64_t{1} << 18;  // a megabyte
    static constexpr std::uint64_t stride = capacity / 2;
    static constexpr std::int32_t maxBoardSize = 26;
    // Some 200 kB; a run of 10^10 steps has one every 2^22 steps, walked in a few hundredths of a
    // second.
    static constexpr std::size_t defaultMilestones = 4096;

    // boardSize from 1 to maxBoardSize; `fixed`: the pieces the search keeps where they stand;
    // maxMilestones >= 2.
    explicit StepHistory(std::int32_t boardSize, FixedPieces fixed = {},
                         std::size_t maxMilestones = defaultMilestones);

    // Step `step` of the run, the steps counted from 0 and each added once, in order: the event
    // (Accepted, Collision, Backtrack or Solution) with its i1, i2, i3 and i4 as the engine sent
    // them, each kept from 0 to 63.
    // `columns`: the column of each row's piece before the step, as far down as the step before
    // it reached; `before`: the counts of the steps before it.
    void Add(std::uint64_t step, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
             std::int32_t i4, const std::int32_t* columns, const StepTally& before)
    {
        if (step % stride == 0) [[unlikely]]
            Checkpoint(step, columns, before);
        AddPlain(step, event, i1, i2, i3, i4);
    }

    // Step `step` as Add took it, for one of the last `capacity` steps added: a Collision's i3
    // and i4 are its attacker's row and column.
    struct Added {
        SolverEvent event;
        std::int32_t i1, i2, i3, i4;
    };
    Added Recent(std::uint64_t step) const { return Unpack(ring[step % capacity]); }

    // How many steps from `step` on Add takes with a store alone, before a checkpoint falls due.
    static std::uint64_t PlainAhead(std::uint64_t step) { return step % stride == 0 ? 0 : stride - step % stride; }
    // Add for one of those steps.
    void AddPlain(std::uint64_t step, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                  std::int32_t i4)
    {
        ring[step % capacity] = Pack(event, i1, i2, i3, i4);
    }

    // A step as the engine sent it, with the board it showed: the pieces from the top row down.
    struct Position {
        // Of rows 0, 1, ... as far as the board holds pieces; in a search from fixed pieces, as far
        // as it holds them without a gap, the fixed rows below the step's own included. Fixed pieces
        // further down are not in it.
        std::vector<std::int32_t> columns;
        SolverEvent event = SolverEvent::Accepted;
        std::int32_t i1 = 0, i2 = 0, i3 = 0, i4 = 0;  // i4, a Collision's attacker's column
        std::int64_t solution = 0;  // the solutions found up to and including this step

        // The Solution step of solution number `solution` (from 1), whose pieces stand in
        // `columns`, a row each.
        static Position OfSolution(std::vector<std::int32_t> columns, std::int64_t solution)
        {
            Position position;
            position.i1 = position.i2 = std::int32_t(columns.size());
            position.columns = std::move(columns);
            position.event = SolverEvent::Solution;
            position.solution = solution;
            return position;
        }
        // This position followed by `event` of the search on an n x n board, its values as the
        // engine sends them: the piece it puts down or lifts, with the rows below it emptied; a
        // solution counted. The one way a step's position is replayed from an earlier one; an
        // event that names no square of the board, or a row below the first empty one, moves no
        // piece. With `fixed`, the pieces of a search from them: the fixed rows above the step's
        // row and right below it hold theirs, and the search's end leaves its first row's piece
        // in the last column.
        void Follow(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4,
                    std::int32_t n, const FixedPieces* fixed = nullptr);
    };
    // The earliest step kept once `steps` steps have been added.
    std::uint64_t First(std::uint64_t steps) const;
    // Step `step` of the `steps` added so far, if it is kept.
    std::optional<Position> At(std::uint64_t step, std::uint64_t steps) const;
    // The counts of steps 0 to `step` of the `steps` added so far, that step among them, if it is
    // kept.
    std::optional<StepTally> CountsAt(std::uint64_t step, std::uint64_t steps) const;

    // Where the search stood before step `step` of a milestone: at its start (`after` empty, for
    // step 0), else after the step before it, whose position `after` is.
    struct Milestone {
        std::uint64_t step = 0;
        std::optional<Position> after;
    };
    // The last milestone at or before step `step`, one of the steps added: at most
    // MilestoneSpacing() steps before it.
    Milestone MilestoneBefore(std::uint64_t step) const;
    std::uint64_t MilestoneSpacing() const { return milestoneSpacing; }

private:
    // The event in 8 bits, each value in 6: a board has at most 26 rows.
    static std::uint32_t Pack(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4)
    {
        return std::uint32_t(std::uint8_t(event)) | (std::uint32_t(i1) & 63) << 8 | (std::uint32_t(i2) & 63) << 14 |
               (std::uint32_t(i3) & 63) << 20 | (std::uint32_t(i4) & 63) << 26;
    }
    static Added Unpack(std::uint32_t entry)
    {
        return {SolverEvent(std::int8_t(entry & 0xff)), std::int32_t((entry >> 8) & 63), std::int32_t((entry >> 14) & 63),
                std::int32_t((entry >> 20) & 63), std::int32_t(entry >> 26)};
    }
    // The deepest row on the board once the step of `entry` is shown; -1 for none.
    std::int32_t Depth(std::uint32_t entry) const;
    [[gnu::noinline]] void Checkpoint(std::uint64_t step, const std::int32_t* columns, const StepTally& before);

    struct Kept {
        std::uint64_t step = 0;
        StepTally counts;  // of the steps before it
        std::int32_t depth = -1;  // the rows 0 to depth hold pieces before the step
        std::array<std::int32_t, maxBoardSize> columns{};
    };
    // The checkpoint from which step `step` of `steps` is replayed, if the step is kept.
    const Kept* CheckpointOf(std::uint64_t step, std::uint64_t steps) const;

    // A milestone: the step, the solutions before it, the step before it as Add took it (none
    // before step 0), and the pieces it left: the columns of rows 0 to depth and of the fixed rows.
    struct Mark {
        std::uint64_t step = 0;
        std::int64_t solutions = 0;
        std::uint32_t before = 0;
        std::int8_t depth = -1;
        std::array<std::int8_t, maxBoardSize> columns{};
    };
    // A checkpoint's step becomes a milestone where it falls on the spacing.
    void AddMilestone(std::uint64_t step, const std::int32_t* columns, std::int32_t depth, std::int64_t solutions);

    std::int32_t boardSize = 0;
    FixedPieces fixed;
    std::unique_ptr<std::uint32_t[]> ring;
    std::array<Kept, 2> kept;  // the checkpoints at the last two multiples of stride
    std::size_t maxMilestones = defaultMilestones;
    std::uint64_t milestoneSpacing = stride;  // a multiple of stride
    std::vector<Mark> milestones;             // in the order of their steps, from step 0
};
