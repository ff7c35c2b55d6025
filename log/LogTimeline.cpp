/*
 * Rebuilds the board at a logged line from the nearest checkpoint at or before it, by replaying
 * the events logged since. Checkpoints must be added in rising line order, because the lookup is a
 * binary search.
 */
#include "LogTimeline.h"

#include <algorithm>
#include <utility>

void LogTimeline::Clear(int boardSize, FixedPieces fixed)
{
    this->boardSize = boardSize;
    this->fixed = std::move(fixed);
    checkpoints.clear();
    forced = true;
}

void LogTimeline::AddCheckpoint(std::size_t line, const std::int32_t* columns, std::int32_t depth)
{
    forced = false;
    // A depth of -1 gives no rows, and one past the board's last row is cut to boardSize.
    const std::int32_t rows = std::clamp(depth + 1, 0, boardSize);
    checkpoints.push_back({line, std::vector<std::int8_t>(columns, columns + rows)});
}

std::optional<StepHistory::Position> LogTimeline::StepOf(const LogLines& lines, std::size_t line) const
{
    if (line >= lines.Count() || boardSize <= 0)
        return std::nullopt;
    const auto after = std::upper_bound(checkpoints.begin(), checkpoints.end(), line,
                                        [](std::size_t target, const Checkpoint& c) { return target < c.line; });
    if (after == checkpoints.begin())
        return std::nullopt;
    const Checkpoint& checkpoint = *std::prev(after);
    StepHistory::Position position;
    position.columns.assign(checkpoint.columns.begin(), checkpoint.columns.end());
    // The checkpoint's position is that after its own line's event, which leaves it as it is.
    bool event = false;
    const FixedPieces* const kept = fixed.Any() ? &fixed : nullptr;
    lines.ForEachEntry(checkpoint.line, line + 1, [&](const LogLines::Entry& entry) {
        event = entry.event;
        if (event)
            position.Follow(entry.code, entry.values[0], entry.values[1], entry.values[2], entry.values[3], boardSize,
                            kept);
    });
    if (!event)
        return std::nullopt;
    position.solution = 0;
    return position;
}
