#include "SearchCode.h"

namespace SearchCode {

std::optional<Line> LineOf(SolverEvent event)
{
    switch (event) {
    case SolverEvent::Collision:
        return Line::IfAttacked;
    case SolverEvent::Accepted:
        return Line::Place;
    case SolverEvent::Backtrack:
        return Line::BackUp;
    case SolverEvent::Solution:
        return Line::Solution;
    default:
        return std::nullopt;
    }
}

std::vector<Line> PathTo(const StepHistory::Position& position)
{
    switch (position.event) {
    case SolverEvent::Collision:
    case SolverEvent::Accepted:
        if (position.i2 > 0)
            return {Line::ForEachColumn};
        if (position.i1 > 0)
            return {Line::Recurse, Line::Search, Line::ForEachColumn};
        return {Line::Search, Line::ForEachColumn};
    case SolverEvent::Backtrack:
        return {Line::ForEachColumn};
    default:
        return {};
    }
}

std::vector<Level> Stack(const StepHistory::Position& position, std::int32_t boardSize)
{
    // The rows above the step's own hold the pieces placed on the way down.
    const auto placedAbove = [&](std::int32_t rows) {
        std::vector<Level> levels;
        for (std::int32_t row = 0; row < rows && std::size_t(row) < position.columns.size(); ++row)
            levels.push_back({row, position.columns[std::size_t(row)], true});
        return levels;
    };
    switch (position.event) {
    case SolverEvent::Collision:
    case SolverEvent::Accepted: {
        // A collision's call is trying a column of its row: its piece is lifted again.
        std::vector<Level> levels = placedAbove(position.i1);
        levels.push_back({position.i1, position.i2, position.event == SolverEvent::Accepted});
        return levels;
    }
    case SolverEvent::Backtrack: {
        // The call of the row below the one returned to has tried every column; its piece
        // still stands in the last it tried.
        const std::int32_t exhausted = position.i1 + 1;
        std::vector<Level> levels = placedAbove(exhausted);
        const std::int32_t last =
                std::size_t(exhausted) < position.columns.size() ? position.columns[std::size_t(exhausted)] : -1;
        levels.push_back({exhausted, last, false});
        return levels;
    }
    case SolverEvent::Solution:
        // The last row's call has placed its piece, which holds the last row.
        return placedAbove(boardSize);
    default:
        return {};
    }
}

}  // namespace SearchCode
