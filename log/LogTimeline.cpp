#include "LogTimeline.h"

#include <algorithm>

void LogTimeline::Clear(int boardSize)
{
    this->boardSize = boardSize;
    checkpoints.clear();
    forced = true;
}

void LogTimeline::AddCheckpoint(std::size_t line, const std::int32_t* columns, std::int32_t depth)
{
    forced = false;
    std::vector<std::int8_t> kept(std::size_t(boardSize), -1);
    for (std::int32_t row = 0; row <= depth && row < boardSize; ++row)
        kept[std::size_t(row)] = std::int8_t(columns[row]);
    checkpoints.push_back({line, std::move(kept)});
}

void LogTimeline::Apply(const LogLines::Entry& entry, std::vector<std::int8_t>& columns) const
{
    if (!entry.event)
        return;
    // A Solution shows the board of its Accepted; other codes change nothing.
    const auto [row, column] = PiecePlacedBy(entry.code, entry.values[0], entry.values[1], boardSize);
    if (row < 0 || row >= boardSize || column < 0 || column >= boardSize)
        return;
    // The rows below the new piece are empty.
    std::fill(columns.begin() + row, columns.end(), std::int8_t(-1));
    columns[std::size_t(row)] = std::int8_t(column);
}

bool LogTimeline::StepOf(const LogLines& lines, std::size_t line, Step& step) const
{
    if (line >= lines.Count() || boardSize <= 0)
        return false;
    const auto after = std::upper_bound(checkpoints.begin(), checkpoints.end(), line,
                                        [](std::size_t target, const Checkpoint& c) { return target < c.line; });
    if (after == checkpoints.begin())
        return false;
    const Checkpoint& checkpoint = *std::prev(after);
    std::vector<std::int8_t> columns = checkpoint.columns;
    // The checkpoint's own line is its position; the lines after it are replayed.
    LogLines::Entry last;
    bool atCheckpoint = true;
    lines.ForEachEntry(checkpoint.line, line + 1, [&](const LogLines::Entry& entry) {
        if (!atCheckpoint)
            Apply(entry, columns);
        atCheckpoint = false;
        last = entry;
    });
    if (!last.event)
        return false;

    const auto n = std::size_t(boardSize);
    step = Step{};
    step.cells.assign(n * n, 0);
    for (std::size_t row = 0; row < n; ++row) {
        if (columns[row] >= 0)
            step.cells[row * n + std::size_t(columns[row])] = 1;
    }
    step.marks = MarksOfStep(boardSize, last.code, last.values[0], last.values[1], last.values[2], last.values[3]);
    StepHistory::Position& position = step.position;
    for (std::size_t row = 0; row < n && columns[row] >= 0; ++row)
        position.columns.push_back(columns[row]);
    position.event = last.code;
    position.i1 = last.values[0];
    position.i2 = last.values[1];
    position.i3 = last.values[2];
    position.i4 = last.values[3];
    return true;
}
