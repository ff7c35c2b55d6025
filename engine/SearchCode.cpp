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

std::vector<Line> PathTo(const StepHistory::Position& position, const FixedPieces* fixed)
{
    switch (position.event) {
    case SolverEvent::Collision:
    case SolverEvent::Accepted: {
        if (position.i2 > 0)
            return {Line::ForEachColumn};
        // The call of the row above that placed its piece, through the fixed rows' calls.
        const std::int32_t caller = fixed ? fixed->FreeRowAtOrAbove(position.i1 - 1) : position.i1 - 1;
        std::vector<Line> path;
        if (caller >= 0)
            path.push_back(Line::Recurse);
        for (std::int32_t row = caller + 1; row <= position.i1; ++row) {
            path.push_back(Line::Search);
            if (row < position.i1)
                path.push_back(Line::SetRow);
        }
        path.push_back(Line::ForEachColumn);
        return path;
    }
    case SolverEvent::Backtrack:
        return {Line::ForEachColumn};
    default:
        return {};
    }
}

std::vector<Level> Stack(const StepHistory::Position& position, std::int32_t boardSize, const FixedPieces* fixed)
{
    // The rows above the step's own hold the pieces placed on the way down, and the fixed ones.
    const auto placedAbove = [&](std::int32_t rows) {
        std::vector<Level> levels;
        for (std::int32_t row = 0; row < rows && std::size_t(row) < position.columns.size(); ++row)
            levels.push_back({row, position.columns[std::size_t(row)], true, fixed && fixed->Holds(row)});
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
        // The last row's call has placed its piece, which holds the last row; from fixed pieces,
        // the call of the last row the search fills, the fixed ones below it having no call.
        return placedAbove(fixed ? fixed->FreeRowAtOrAbove(boardSize - 1) + 1 : boardSize);
    default:
        return {};
    }
}

}  // namespace SearchCode
