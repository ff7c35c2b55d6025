#pragma once

#include "FixedPieces.h"
#include "GameBoard.h"
#include "SearchMap.h"
#include "SolutionList.h"
#include "StepTally.h"
#include "StepHistory.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class SearchWalk;

// What a run of the search leaves behind, for the window's views to read once and while it
// runs: its steps and solutions, how many of those are distinct under the board's rotations and
// reflections, its steps counted by kind and row up to any step its history keeps, its last
// solution, which of its steps the log holds, and, for a run that is mapped, its map. Fed with
// the search's events, all of them and in order; an event costs a few nanoseconds. The map takes
// the steps from the history in a batch, solutions among them, at SyncMap, at the end and at each
// checkpoint of the history, so that a step of a mapped run costs what one of any run does, and
// SearchMap's cost a loop over the history rather than a call a step (or, where solutions come
// every few dozen steps, a loop a solution).
class RunRecord {
public:
    // An empty record of no run: no steps, no map.
    RunRecord();
    static constexpr std::int32_t maxBoardSize = 26;
    // boardSize from 1 to maxBoardSize; mapWidth >= 1 when `mapped`. `fixed`: the pieces the search
    // keeps where they stand, which every position and solution of the record holds. The list of
    // solutions keeps as many as `solutionBudget` bytes hold.
    RunRecord(std::int32_t boardSize, bool queens, bool mapped, std::int32_t mapWidth, FixedPieces fixed = {},
              std::size_t solutionBudget = SolutionList::defaultBudget);

    // The search's events, rows and columns 0-based, as GameBoard sends them: a step's i1, i2
    // (its row and column), i3 and i4 (a Collision's attacker's row and column). A step
    // (Accepted, Collision or Backtrack) is inline and without a branch on its kind.
    void Step(SolverEvent event, std::int32_t row, std::int32_t column, std::int32_t i3, std::int32_t i4)
    {
        // The history is about to keep a checkpoint: the map takes the steps it holds before
        // they can be overwritten.
        if (map && !StepHistory::PlainAhead(steps)) [[unlikely]]
            SyncMap();
        history.Add(steps, event, row, column, i3, i4, path.data(), counts);
        Count(event, row, column);
    }
    // How many of the next steps need nothing but their record, as nearly all do: those up to
    // the history's next checkpoint. PlainStep takes them with a store and a count, with no call,
    // for the fastest runs; Step the others.
    std::uint64_t PlainStepsAhead() const { return StepHistory::PlainAhead(steps); }
    void PlainStep(SolverEvent event, std::int32_t row, std::int32_t column, std::int32_t i3, std::int32_t i4)
    {
        history.AddPlain(steps, event, row, column, i3, i4);
        Count(event, row, column);
    }
    // The piece accepted last completes a solution. Whether it is distinct: no rotation or
    // reflection of one found before.
    bool Solution();
    void Finished();
    // The search has ended with all its solutions found.
    bool Complete() const { return done; }

    std::int32_t BoardSize() const { return boardSize; }
    bool Queens() const { return queens; }
    const FixedPieces& Fixed() const { return fixed; }
    // Accepted, Collision, Backtrack and Solution events so far; the step of the next one.
    std::uint64_t Steps() const { return steps; }
    std::int64_t Solutions() const { return counts.Solutions(); }  // 13 rooks alone have 6,227,020,800
    std::int64_t DistinctSolutions() const { return distinct; }
    // The columns of the last solution's pieces, by row; empty before the first.
    const std::vector<std::int32_t>& LastSolution() const { return lastSolution; }
    // The run's map; null for a run that is not mapped. It shows the steps up to the last
    // SyncMap or the end.
    const SearchMap* Map() const { return map.get(); }
    // The map takes the steps it has not had yet.
    void SyncMap()
    {
        if (map && mappedSteps != steps)
            MapSteps();
    }
    // Gives a run that was not mapped its map of `mapWidth` pixels a band, as it would have been
    // had it been mapped from its start: the same search, run again by an engine of its own up
    // to the step this one is on, feeds it. Only for runs of at most maxReplaySteps steps so far
    // (a few tenths of a second): false, and no map, for a longer one.
    static constexpr std::uint64_t maxReplaySteps = std::uint64_t{1} << 24;
    bool MapByReplay(std::int32_t mapWidth);

    // The steps the search has still to take after its last one: counted exactly with `probes`
    // 0 (small boards only), else estimated with that many random walks down each subtree ahead
    // (see RemainingSteps). 0 before the first step and once the search is complete.
    double StepsLeft(unsigned probes, std::uint64_t seed) const;

    // The board at the last step: the column of each row's piece, rows 0 to the depth returned
    // (-1 before the first step), and the fixed rows anywhere; a Backtrack's exhausted row still
    // holds its piece, in its last column, as the engine shows it.
    std::int32_t LastDepth() const;
    const std::int32_t* Path() const { return path.data(); }

    // The run's last steps, each of which can be shown again; a solution is a step of its own.
    const StepHistory& History() const { return history; }
    // Every step so far counted by its kind and row.
    const StepTally& Counts() const { return counts; }
    // The counts of steps 0 to `step`, that step among them, while the history keeps it: exact,
    // the last step's with nothing replayed; none for an older step, or one not taken yet.
    std::optional<StepTally> CountsAt(std::uint64_t step) const;
    // Step `step` with the board it showed, while the history keeps it: the last step from the
    // record's own pieces, with nothing replayed, for a view that follows a playing run.
    std::optional<StepHistory::Position> PositionAt(std::uint64_t step) const;
    // Step `step` with the board it showed, for any step the run has made: from the history where
    // it keeps it, else walked again from the history's milestone before it, at most
    // History().MilestoneSpacing() steps back. None for a step not made.
    std::optional<StepHistory::Position> PositionAtAnyStep(std::uint64_t step) const;
    // Among the steps made, the first after step `step` whose event is `event` (a step's or
    // Solution), and the last before it (`step` may be Steps(), after the last); none where there
    // is none. A solution is found in the list of those kept where it keeps it; a backtrack comes
    // within some boardSize^2 steps of any step.
    std::optional<std::uint64_t> NextStepOf(SolverEvent event, std::uint64_t step) const;
    std::optional<std::uint64_t> PreviousStepOf(SolverEvent event, std::uint64_t step) const;
    // The run's first solutions, as many as the list's budget holds.
    const SolutionList& SolutionsKept() const { return solutionList; }

    // Lines `line` to `line` + count - 1 of the log hold steps `step` to `step` + count - 1. Steps
    // are logged in order, on lines in order.
    void StepsLogged(std::uint64_t step, std::size_t line, std::size_t count);
    // The log's line of step `step`, if it was logged.
    std::optional<std::size_t> LoggedLine(std::uint64_t step) const;
    // The step that line `line` of the log holds, if it holds one.
    std::optional<std::uint64_t> StepOfLine(std::size_t line) const;

private:
    void Count(SolverEvent event, std::int32_t row, std::int32_t column)
    {
        ++steps;
        counts.Step(event, row, boardSize);
        // A collision's column is overwritten by the Accepted of its row before any solution;
        // a Backtrack's, and one off the board, go to the spare place after the last row.
        const bool onPath = event != SolverEvent::Backtrack && std::uint32_t(row) < std::uint32_t(boardSize);
        path[onPath ? std::size_t(row) : std::size_t(boardSize)] = column;
    }
    // The steps from mappedSteps on into the map.
    void MapSteps();
    // Calls visit(step, event) for the steps made from `first` on, in order, until it returns true
    // or the steps end: from the history where it keeps them, else walked again.
    template <typename Visit>
    void VisitSteps(std::uint64_t first, Visit visit) const;
    // How many of the solutions the list keeps were found before step `step`.
    std::size_t KeptSolutionsBefore(std::uint64_t step) const;
    // The last step of steps [first, end) whose event is `event`.
    std::optional<std::uint64_t> LastStepOf(SolverEvent event, std::uint64_t first, std::uint64_t end) const;
    // The run's search walked again from the milestone, before its step.
    SearchWalk WalkFrom(const StepHistory::Milestone& milestone) const;

    std::int32_t boardSize = 0;
    bool queens = true;
    FixedPieces fixed;
    // The column of each row's piece on the search's stack, the fixed rows' from the start, and a
    // spare place after the last row; held in place, as the record's other counts.
    std::array<std::int32_t, maxBoardSize + 1> path{};
    // The steps so far, also counted in `counts`: the one count that every step reads.
    std::uint64_t steps = 0;
    StepTally counts;
    std::int64_t distinct = 0;
    std::vector<std::int32_t> lastSolution;
    bool done = false;
    std::unique_ptr<SearchMap> map;
    std::uint64_t mappedSteps = 0;  // the steps the map has had
    // Whether each solution among the steps the map has not had yet is distinct, in order.
    std::vector<std::uint8_t> unmappedDistinct;
    StepHistory history;
    SolutionList solutionList;
    // The runs of consecutive steps logged on consecutive lines: a new one starts wherever the
    // log missed steps (text messages off, the log full), so there are few.
    struct LoggedSteps {
        std::uint64_t firstStep;
        std::size_t firstLine;
        std::size_t count;
    };
    std::vector<LoggedSteps> loggedSteps;
    // The run of logged steps whose steps (`first` = &LoggedSteps::firstStep) or lines
    // (&LoggedSteps::firstLine) hold `value`, and how far into it; none where the log has no such
    // step or line.
    template <typename T>
    std::optional<std::pair<const LoggedSteps*, std::size_t>> LoggedRunHolding(T value, T LoggedSteps::*first) const;
};
