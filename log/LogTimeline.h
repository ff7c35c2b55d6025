#pragma once

#include "LogLines.h"
#include "StepHistory.h"
#include "StepMarks.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Where the board stood at each line of a run's log, so that any line's step can be shown again.
// Checkpoints keep the column of the piece in each row at some lines; the position of any other
// line is found by replaying the events after the checkpoint before it. The events of a search
// say where each new piece stands and which rows are cleared, so this holds as long as no event
// between two checkpoints is missing from the log: whoever leaves lines out (text messages
// turned off) forces a checkpoint at the next line logged.
class LogTimeline {
public:
    static constexpr std::size_t stride = 4096;

    struct Step {
        std::vector<std::uint8_t> cells;  // boardSize x boardSize, as the search passed them
        StepMarks marks;                  // as the step was drawn
        // The line's event and values, with the pieces from the top row; the solution's number
        // is not known (0).
        StepHistory::Position position;
    };

    // For the log of a run on a boardSize x boardSize board, empty.
    void Clear(int boardSize);
    int BoardSize() const { return boardSize; }
    void ForceCheckpoint() { forced = true; }
    // Line `line` of the log is an event at which rows 0 to `depth` of the board hold pieces, in
    // the columns `columns` gives, and the rows below none.
    void LineAdded(std::size_t line, const std::int32_t* columns, std::int32_t depth)
    {
        if (forced || line % stride == 0)
            AddCheckpoint(line, columns, depth);
    }

    // The step of line `line` of `lines`, the log this timeline follows; false when it cannot be
    // told (no checkpoint before it, or a line that is no step of the search).
    bool StepOf(const LogLines& lines, std::size_t line, Step& step) const;

private:
    struct Checkpoint {
        std::size_t line;
        std::vector<std::int8_t> columns;  // per row, -1 for none
    };

    void AddCheckpoint(std::size_t line, const std::int32_t* columns, std::int32_t depth);
    // Applies an event to the columns of the position before it.
    void Apply(const LogLines::Entry& entry, std::vector<std::int8_t>& columns) const;

    int boardSize = 0;
    bool forced = true;
    std::vector<Checkpoint> checkpoints;
};
