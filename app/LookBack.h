#pragma once

#include "LogTimeline.h"
#include "RunRecord.h"
#include "SearchTree.h"
#include "VisualBoard.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>


class TLogView;

// Looking back through a run: while the run is paused or stopped, the board shows a past step (the
// log's current line's, a step of the run's record, a map node's), with a caption that says
// which, until End() puts the live step back. Keeps the timeline that finds any line's step; reads
// the run's record for the rest.
class TLookBack {
public:
    TLookBack(TLogView& log, const RunRecord& record) : log(log), record(record) {}

    // A new run's log, on a boardSize x boardSize board, starts.
    void Clear(int boardSize) { timeline.Clear(boardSize); }
    // Line `line` of the log is a step at which rows 0 to `depth` hold pieces in `columns`.
    void LineAdded(std::size_t line, const std::int32_t* columns, std::int32_t depth)
    {
        timeline.LineAdded(line, columns, depth);
    }
    // The log missed steps: the next line logged cannot be replayed from the one before.
    void StepsMissed() { timeline.ForceCheckpoint(); }

    // Shows on `board` the step of the log's line `line`, if it is a step of this run's board;
    // the board's live step is kept for End().
    void Show(TVisualBoard* board, std::size_t line);
    // Shows on `board` a position of this run's board that no line of the log holds (cells and
    // marks as ShowCells and ShowMarks take them), with `caption`; the live step is kept for
    // End() as with Show.
    void ShowPosition(TVisualBoard* board, const std::uint8_t* cells, BoardMarks marks, const QString& caption);
    // Shows on `board` the first step of the node (not empty) of a mapped run's map: through the
    // log's line when that step was logged, else the node's position with the marks of its
    // collision.
    void ShowMapNode(TVisualBoard* board, const SearchTree::Path& node);
    // Shows on `board` step `step` of the run's record: through the log's line when that step was
    // logged, else from the record's history. The step, if the history keeps it.
    std::optional<StepHistory::Position> ShowStep(TVisualBoard* board, std::uint64_t step);
    // Shows on `board` solution `index` (from 0) of the record's list: through the log's line when
    // its step was logged, else its pieces; its caption says which.
    void ShowSolution(TVisualBoard* board, std::size_t index);
    // Moves the log's cursor to the line of step `step`, if it was logged; whether it was.
    bool MoveLogTo(std::uint64_t step);
    // Puts the live step back on `board`, if a past one is shown; called at every drawn step.
    void End(TVisualBoard* board)
    {
        if (active)
            PutLiveStepBack(board);
    }
    bool Active() const { return active; }
    // The step of the run that the board shows in place of the live one, where it is known.
    std::optional<std::uint64_t> ShownStep() const { return active ? shownStep : std::nullopt; }
    // While a past step is shown: the step's position, as the search made it, where it is known
    // (a map node's or a solution's also where the history keeps their step no more).
    std::optional<StepHistory::Position> ShownPosition() const { return active ? shownPosition : std::nullopt; }
    // While a solution of the list is shown: its row (from 0).
    std::optional<std::size_t> ShownSolution() const { return active ? shownSolution : std::nullopt; }
    // While a past step is shown, what it is: "Showing line 4 of 77", "Showing solution 3".
    const QString& Caption() const { return caption; }

private:
    // Shows step `step` of the record, at `position`, through the log's line where the log holds
    // and replays it, else the pieces of the position's columns from the top row with `marks`,
    // with `caption`.
    void ShowRecordStep(TVisualBoard* board, std::uint64_t step, const StepHistory::Position& position,
                        BoardMarks marks, const QString& caption);
    // Keeps the board's live step, unless a past one is shown already.
    void Begin(TVisualBoard* board);
    void PutLiveStepBack(TVisualBoard* board);

    TLogView& log;
    const RunRecord& record;
    LogTimeline timeline;
    bool active = false;
    std::optional<std::uint64_t> shownStep;
    std::optional<StepHistory::Position> shownPosition;
    std::optional<std::size_t> shownSolution;
    QString caption;
    TVisualBoard::Snapshot liveBoard;  // the live step, while the board shows a past one
};
