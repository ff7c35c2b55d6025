#pragma once

#include "LogLines.h"
#include "StepHistory.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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

    // For the log of a run on a boardSize x boardSize board, empty; `fixed`: the pieces its search
    // keeps where they stand.
    void Clear(int boardSize, FixedPieces fixed = {});
    int BoardSize() const { return boardSize; }
    void ForceCheckpoint() { forced = true; }
    // Line `line` of the log is an event at which rows 0 to `depth` of the board hold pieces, in
    // the columns `columns` gives, and the rows below none.
    void LineAdded(std::size_t line, const std::int32_t* columns, std::int32_t depth)
    {
        if (forced || line % stride == 0)
            AddCheckpoint(line, columns, depth);
    }

    // The step of line `line` of `lines`, the log this timeline follows: the line's event and
    // values, with the pieces from the top row (the solution's number is not known: 0); none
    // where it cannot be told (no checkpoint before it, or a line that is no step of the search).
    std::optional<StepHistory::Position> StepOf(const LogLines& lines, std::size_t line) const;

private:
    struct Checkpoint {
        std::size_t line;
        std::vector<std::int8_t> columns;  // of rows 0, 1, ... as far as the board holds pieces
    };

    void AddCheckpoint(std::size_t line, const std::int32_t* columns, std::int32_t depth);

    int boardSize = 0;
    FixedPieces fixed;
    bool forced = true;
    std::vector<Checkpoint> checkpoints;
};
