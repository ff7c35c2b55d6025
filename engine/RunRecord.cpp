/*
 * Records a run's events and answers questions about them from whichever source still holds the
 * answer: the running totals, the step history or the list of kept solutions. Steps the history no
 * longer keeps are produced again by a SearchWalk started at a milestone. The map trails the
 * record and catches up in batches read from the history, so it has to take steps before they are
 * overwritten. A run without a map can get one later, from a second record fed by a fresh engine
 * through a thread-local pointer.
 */
#include "RunRecord.h"

#include "SearchWalk.h"
#include "Symmetry.h"
#include "TreeEstimate.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

namespace {

// The replay of MapByReplay: the engine's callback takes no context, and a replay runs on one
// thread at a time.
struct Replay {
    RunRecord& record;
    std::uint64_t steps;  // where to stop
    bool done;            // the run replayed had ended
};
// Set only for the length of MapByReplay's search; ReplayEvent dereferences it without a test.
thread_local Replay* replay = nullptr;

// Feeds the replayed events to the second record until it has as many steps as the run. A poll
// then stops the engine, unless the run had ended: that search goes on to NoMoreSolutions, so that
// the map is finished too. Events can follow each other without a poll between them, as Accepted
// and Solution do, so `reached` also drops those beyond the target.
std::int32_t ReplayEvent(const std::uint8_t*, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                         std::int32_t i4)
{
    RunRecord& record = replay->record;
    const bool reached = record.Steps() >= replay->steps;
    if (event == SolverEvent::QueryStop)
        return reached && !replay->done;
    if (event <= SolverEvent::Backtrack && !reached)
        record.Step(event, i1, i2, i3, i4);
    else if (event == SolverEvent::Solution && !reached)
        record.Solution();
    else if (event == SolverEvent::NoMoreSolutions && replay->done)
        record.Finished();
    return 0;
}

}  // namespace

// Events that reach it anyway (the callback called with no run) are taken as any run's.
RunRecord::RunRecord() : history(1)
{
}

// The parameter `fixed` is moved from, so the later initialisers read this->fixed, which is
// declared before map, history and solutionList and is therefore set before them.
RunRecord::RunRecord(std::int32_t boardSize, bool queens, bool mapped, std::int32_t mapWidth, FixedPieces fixed,
                     std::size_t solutionBudget)
    : boardSize(boardSize),
      queens(queens),
      fixed(std::move(fixed)),
      map(mapped ? std::make_unique<SearchMap>(boardSize, mapWidth, queens, this->fixed) : nullptr),
      history(boardSize, this->fixed),
      solutionList(boardSize, solutionBudget, this->fixed)
{
    for (std::int32_t row = 0; row < boardSize; ++row) {
        if (this->fixed.Holds(row))
            path[std::size_t(row)] = this->fixed.ColumnOf(row);
    }
}

// Needs a map, and a history that still keeps every step from mappedSteps on. unmappedDistinct has
// one entry for each solution in that range, in the same order, so its iterator moves on only at a
// Solution.
void RunRecord::MapSteps()
{
    auto distinct = unmappedDistinct.begin();
    for (std::uint64_t step = mappedSteps; step < steps; ++step) {
        const StepHistory::Added added = history.Recent(step);
        if (added.event <= SolverEvent::Backtrack) [[likely]]
            map->Take(added.event, added.i1, added.i2, false);
        else
            map->Solution(*distinct++ != 0);
    }
    unmappedDistinct.clear();
    mappedSteps = steps;
}

bool RunRecord::Solution()
{
    history.Add(steps, SolverEvent::Solution, boardSize, boardSize, 0, 0, path.data(), counts);  // as the engine sends it
    solutionList.Add(path.data(), steps);
    ++steps;
    counts.Solution();
    // Solutions arrive in the order of their column sequences: a class's first is its least.
    const bool first = solutionList.FirstOfItsClass(path.data());
    distinct += first;
    lastSolution.assign(path.begin(), path.begin() + boardSize);
    if (map)
        unmappedDistinct.push_back(first);
    return first;
}

void RunRecord::Finished()
{
    done = true;
    // The map must have the last steps before it is told that the run is over.
    SyncMap();
    if (map)
        map->Finished();
}

bool RunRecord::MapByReplay(std::int32_t mapWidth)
{
    if (map || boardSize < 1 || steps > maxReplaySteps)
        return map != nullptr;
    RunRecord again(boardSize, queens, true, mapWidth, fixed);
    Replay context{again, steps, done};
    struct Current {
        // The destructor clears the pointer even if the search throws, so that it does not outlive
        // `context`.
        explicit Current(Replay* context) { replay = context; }
        ~Current() { replay = nullptr; }
    } current(&context);
    GameBoard engine(boardSize, &ReplayEvent);
    engine.FixPieces(fixed);
    engine.Solve(queens);
    // A replay stopped by a poll has not called Finished, so its last steps may still be waiting
    // for the map.
    again.SyncMap();
    map = std::move(again.map);
    // unmappedDistinct is still empty here, as Solution fills it only when there is a map, so the
    // next batch starts level with the steps.
    mappedSteps = steps;
    return true;
}

void RunRecord::StepsLogged(std::uint64_t step, std::size_t line, std::size_t count)
{
    if (count == 0)
        return;
    if (!loggedSteps.empty()) {
        LoggedSteps& last = loggedSteps.back();
        if (last.firstStep + last.count == step && last.firstLine + last.count == line) {
            last.count += count;
            return;
        }
    }
    loggedSteps.push_back({step, line, count});
}

std::int32_t RunRecord::LastDepth() const
{
    if (steps == 0)
        return -1;
    const StepHistory::Added last = history.Recent(steps - 1);
    // A solution fills the board.
    return last.event == SolverEvent::Solution ? boardSize - 1
                                               : PiecePlacedBy(last.event, last.i1, last.i2, boardSize).row;
}

template <typename T>
std::optional<std::pair<const RunRecord::LoggedSteps*, std::size_t>> RunRecord::LoggedRunHolding(
        T value, T LoggedSteps::*first) const
{
    // The runs ascend in steps and in lines alike, so only the last one starting at or before
    // `value` can hold it. With runs of 3 steps from 10 and from 20, step 12 is at offset 2 of the
    // first; step 15 gives offset 5 and so lies in a gap.
    const auto after = std::upper_bound(loggedSteps.begin(), loggedSteps.end(), value,
                                        [first](T v, const LoggedSteps& run) { return v < run.*first; });
    if (after == loggedSteps.begin())
        return std::nullopt;
    const LoggedSteps& run = *std::prev(after);
    const auto offset = std::size_t(value - run.*first);
    if (offset >= run.count)
        return std::nullopt;
    return std::pair{&run, offset};
}

std::optional<std::size_t> RunRecord::LoggedLine(std::uint64_t step) const
{
    if (const auto found = LoggedRunHolding(step, &LoggedSteps::firstStep))
        return found->first->firstLine + found->second;
    return std::nullopt;
}

std::optional<std::uint64_t> RunRecord::StepOfLine(std::size_t line) const
{
    if (const auto found = LoggedRunHolding(line, &LoggedSteps::firstLine))
        return found->first->firstStep + found->second;
    return std::nullopt;
}

double RunRecord::StepsLeft(unsigned probes, std::uint64_t seed) const
{
    if (steps == 0 || done)
        return 0;
    const auto last = history.At(steps - 1, steps);
    if (!last)
        return 0;
    return RemainingSteps(boardSize, queens, last->event, last->i1, last->columns, probes, seed, fixed);
}

std::optional<StepHistory::Position> RunRecord::PositionAt(std::uint64_t step) const
{
    if (step + 1 != steps)
        return history.At(step, steps);
    const StepHistory::Added added = history.Recent(step);
    StepHistory::Position position;
    position.event = added.event;
    position.i1 = added.i1;
    position.i2 = added.i2;
    position.i3 = added.i3;
    position.i4 = added.i4;
    position.solution = counts.Solutions();
    // Nothing has changed since the last step, so path and counts still describe it.
    position.columns.assign(path.data(), path.data() + fixed.RowsThrough(LastDepth(), boardSize));
    return position;
}

SearchWalk RunRecord::WalkFrom(const StepHistory::Milestone& milestone) const
{
    return milestone.after ? SearchWalk(boardSize, queens, *milestone.after, fixed) : SearchWalk(boardSize, queens, fixed);
}

std::optional<StepHistory::Position> RunRecord::PositionAtAnyStep(std::uint64_t step) const
{
    if (step >= steps)
        return std::nullopt;
    if (step >= history.First(steps))
        return PositionAt(step);
    const StepHistory::Milestone milestone = history.MilestoneBefore(step);
    SearchWalk walk = WalkFrom(milestone);
    // Next is called for `step` itself too: from a milestone at 1000, step 1002 takes three calls,
    // and Shown is then the board of 1002.
    for (std::uint64_t s = milestone.step; s <= step; ++s)
        walk.Next();
    return walk.Shown();
}

template <typename Visit>
void RunRecord::VisitSteps(std::uint64_t first, Visit visit) const
{
    std::uint64_t step = first;
    const std::uint64_t kept = history.First(steps);
    if (step < kept) {
        // Walked again up to the steps the history keeps, which go on from there.
        const StepHistory::Milestone milestone = history.MilestoneBefore(step);
        SearchWalk walk = WalkFrom(milestone);
        // Stops one short of `step`, unlike PositionAtAnyStep, so that the next call of Next
        // yields `step` for the visitor.
        for (std::uint64_t s = milestone.step; s < step; ++s)
            walk.Next();
        for (; step < kept; ++step) {
            if (visit(step, walk.Next().event))
                return;
        }
    }
    for (; step < steps; ++step) {
        if (visit(step, history.Recent(step).event))
            return;
    }
}

std::size_t RunRecord::KeptSolutionsBefore(std::uint64_t step) const
{
    const auto indices = std::views::iota(std::size_t{0}, solutionList.Kept());
    // A binary search, possible because solutions are added in the order of their steps. The count
    // is also the index of the first kept solution at or after `step`.
    return std::size_t(std::ranges::partition_point(indices, [&](std::size_t index) { return solutionList.Step(index) < step; }) -
                       indices.begin());
}

std::optional<std::uint64_t> RunRecord::NextStepOf(SolverEvent event, std::uint64_t step) const
{
    if (step + 1 >= steps)
        return std::nullopt;
    std::uint64_t first = step + 1;
    if (event == SolverEvent::Solution) {
        // The list keeps the first solutions, in the order of their steps.
        const std::size_t kept = solutionList.Kept();
        // Passing step + 1 counts a solution at `step` itself as before. With solutions kept at
        // steps 50 and 90, step 60 gives index 1, step 90.
        if (const std::size_t after = KeptSolutionsBefore(step + 1); after < kept)
            return solutionList.Step(after);
        if (std::uint64_t(Solutions()) == kept)
            return std::nullopt;
        // Solutions that are not listed come after the last kept one, so the steps up to it need
        // no visit.
        if (kept > 0)
            first = std::max(first, solutionList.Step(kept - 1) + 1);
    }
    std::optional<std::uint64_t> found;
    VisitSteps(first, [&](std::uint64_t s, SolverEvent e) {
        if (e != event)
            return false;
        found = s;
        return true;
    });
    return found;
}

std::optional<std::uint64_t> RunRecord::LastStepOf(SolverEvent event, std::uint64_t first, std::uint64_t end) const
{
    const std::uint64_t kept = history.First(steps);
    // The steps the history keeps, from the last back.
    for (std::uint64_t s = end; s > std::max(first, kept);) {
        // Lowered after the test, so that the unsigned s can come down to 0 without wrapping.
        --s;
        if (history.Recent(s).event == event)
            return s;
    }
    // Before them, a stretch at a time from a milestone, back towards the first.
    for (end = std::min(end, kept); end > first;) {
        // Asking for end - 1 keeps the stretch from being empty, so `end` falls each time round
        // and the loop ends.
        const StepHistory::Milestone milestone = history.MilestoneBefore(end - 1);
        SearchWalk walk = WalkFrom(milestone);
        std::optional<std::uint64_t> found;
        for (std::uint64_t s = milestone.step; s < end; ++s) {
            // The walk only goes forward, so a later match replaces an earlier one. The milestone
            // may lie before `first`, and matches there do not count.
            if (walk.Next().event == event && s >= first)
                found = s;
        }
        if (found)
            return found;
        end = milestone.step;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> RunRecord::PreviousStepOf(SolverEvent event, std::uint64_t step) const
{
    step = std::min(step, steps);
    std::uint64_t first = 0;
    if (event == SolverEvent::Solution) {
        // The last kept solution before the step; where it is the list's last and the list is
        // full, solutions it does not keep may come after it.
        const std::size_t kept = solutionList.Kept();
        const std::size_t low = KeptSolutionsBefore(step);
        // If the list holds any solution it holds the run's first, so none comes before the step.
        // Only when it holds none of those found are the steps themselves searched.
        if (low == 0)
            return kept > 0 || Solutions() == 0 ? std::nullopt : LastStepOf(event, 0, step);
        // Either the next kept solution is at or after the step, or the list is complete; both
        // make the one before it the answer.
        if (low < kept || std::uint64_t(Solutions()) == kept)
            return solutionList.Step(low - 1);
        // With 50 and 90 kept out of five solutions, a search back from step 200 covers steps 199
        // to 91 and falls back on 90.
        first = solutionList.Step(low - 1) + 1;
        if (const auto unlisted = LastStepOf(event, first, step))
            return unlisted;
        return solutionList.Step(low - 1);
    }
    return LastStepOf(event, first, step);
}

std::optional<StepTally> RunRecord::CountsAt(std::uint64_t step) const
{
    // Step and Solution update counts after handing the event to the history, so the totals
    // already include the last step.
    if (step + 1 == steps)
        return counts;
    return history.CountsAt(step, steps);
}
