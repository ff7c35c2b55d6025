#pragma once

#include "LogTimeline.h"
#include "RunRecord.h"
#include "SearchTree.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

// Looking back through a run: while the run is paused or stopped, the board shows a past step (a
// line's of the run's log, a step of the run's record, a map node's), with a caption that says
// which, until End() gives the board back its live step. Keeps the timeline that finds any line's
// step; reads the run's log and record for the rest.
class TLookBack {
public:
    TLookBack(const LogLines& log, const RunRecord& record) : log(log), record(record) {}

    // A new run's log, on a boardSize x boardSize board, from `fixed` pieces, starts.
    void Clear(int boardSize, FixedPieces fixed = {}) { timeline.Clear(boardSize, std::move(fixed)); }
    // Line `line` of the log is a step at which rows 0 to `depth` hold pieces in `columns`.
    void LineAdded(std::size_t line, const std::int32_t* columns, std::int32_t depth)
    {
        timeline.LineAdded(line, columns, depth);
    }
    // The log missed steps: the next line logged cannot be replayed from the one before.
    void StepsMissed() { timeline.ForceCheckpoint(); }

    // Shows the step of the log's line `line`, where the timeline can tell it; whether it does.
    bool ShowLine(std::size_t line);
    // Shows the first step of the node (not empty) of a mapped run's map: through the log's line
    // when that step was logged, else the node's position with the marks of its collision.
    void ShowMapNode(const SearchTree::Path& node);
    // Shows step `step` of the run's record: through the log's line when that step was logged,
    // else from the record's history, or walked again where it keeps the step no more. The step,
    // if the run made it.
    std::optional<StepHistory::Position> ShowStep(std::uint64_t step);
    // Shows step `step` of the run's record at `position`, which the record gives for any step
    // made: through the log's line when that step was logged, else the position; its caption
    // names the step, and a solution the list keeps is its row.
    void ShowStepAt(std::uint64_t step, const StepHistory::Position& position);
    // Shows solution `index` (from 0) of the record's list: through the log's line when its step
    // was logged, else its pieces; its caption says which.
    void ShowSolution(std::size_t index);
    // The log's line of step `step`, if it was logged.
    std::optional<std::size_t> LineOf(std::uint64_t step) const;
    // The board shows its live step again.
    void End()
    {
        active = false;
        caption.clear();
    }
    bool Active() const { return active; }
    // The step of the run that the board shows in place of the live one, where it is known.
    std::optional<std::uint64_t> ShownStep() const { return active ? shownStep : std::nullopt; }
    // While a past step is shown: the step's position, as the search made it (a map node's or a
    // solution's also where the history keeps their step no more).
    std::optional<StepHistory::Position> ShownPosition() const { return active ? shownPosition : std::nullopt; }
    // While a past step is shown through its line of the log: the line.
    std::optional<std::size_t> ShownLine() const { return active ? shownLine : std::nullopt; }
    // While a solution of the list is shown: its row (from 0).
    std::optional<std::size_t> ShownSolution() const { return active ? shownSolution : std::nullopt; }
    // While a past step is shown, what it is: "Showing line 4 of 77", "Showing solution 3".
    const QString& Caption() const { return caption; }

private:
    // Shows step `step` of the record, at `position`: through the log's line where the log holds
    // and replays it, else the position itself, with `caption`.
    void ShowRecordStep(std::uint64_t step, const StepHistory::Position& position, const QString& caption);
    // Shows a position that no line of the log holds, with `caption`.
    void ShowPosition(const StepHistory::Position& position, const QString& caption);

    const LogLines& log;
    const RunRecord& record;
    LogTimeline timeline;
    bool active = false;
    std::optional<std::uint64_t> shownStep;
    std::optional<StepHistory::Position> shownPosition;
    std::optional<std::size_t> shownLine;
    std::optional<std::size_t> shownSolution;
    QString caption;
};
