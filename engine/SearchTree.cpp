#include "SearchTree.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// The row of the nearest piece above row `row` that attacks the piece at (row, path[row]), the
// one the engine names; -1 for none. One piece a row, so only the rows above can attack.
std::int32_t NearestAttackerRow(const std::int32_t* path, std::int32_t row, bool queens)
{
    for (std::int32_t above = row - 1; above >= 0; --above) {
        const std::int32_t apart = std::abs(path[row] - path[above]);
        if (apart == 0 || (queens && apart == row - above))
            return above;
    }
    return -1;
}

}  // namespace

SearchTree::SearchTree(std::int32_t boardSize, bool queens, FixedPieces fixed)
    : boardSize(boardSize),
      queens(queens),
      fixed(std::move(fixed)),
      anyFixed(this->fixed.Any()),
      current(std::size_t(boardSize), 0),
      pathStamps(std::size_t(boardSize))
{
    std::uint64_t places = 1;
    std::size_t total = 0;
    while (storedRows < boardSize && places * std::uint64_t(boardSize) <= maxStoredNodes) {
        places *= std::uint64_t(boardSize);
        rowStart.push_back(total);
        total += places;
        ++storedRows;
    }
    stamps.resize(total);
    // The fixed rows at the top, where the search starts.
    if (anyFixed)
        ReachFixedBelow(-1);
}

void SearchTree::ReachFixedBelow(std::int32_t row)
{
    for (std::int32_t below = row + 1; below < boardSize && fixed.Holds(below); ++below) {
        current[std::size_t(below)] = fixed.ColumnOf(below);
        pathStamps[std::size_t(below)] = {steps, solutions};
        if (Stored(below))
            stamps[StampIndex(current.data(), below)] = {steps, solutions};
        currentRow = below;
    }
}

std::int32_t SearchTree::AttackerOf(const std::int32_t* path, std::int32_t row) const
{
    if (FixedRow(row))
        return -1;
    const std::int32_t above = NearestAttackerRow(path, row, queens);
    if (above >= 0 || !anyFixed)
        return above;
    for (std::int32_t below = row + 1; below < boardSize; ++below) {
        if (fixed.Holds(below) && Attack(queens, row, path[row], below, fixed.ColumnOf(below)))
            return below;
    }
    return -1;
}

bool SearchTree::RowEnded(std::int32_t row) const
{
    if (!anyFixed)
        return row <= currentRow && row > currentRow - std::int64_t(trailingBacktracks);
    // The k-th ended the k-th row the search fills from the node reached last up.
    std::int32_t ended = fixed.FreeRowAtOrAbove(currentRow);
    for (std::uint64_t k = 0; k < trailingBacktracks && ended >= 0; ++k) {
        if (ended == row)
            return true;
        ended = fixed.FreeRowAtOrAbove(ended - 1);
    }
    return false;
}

std::int32_t SearchTree::FreeRows(std::int32_t first, std::int32_t last) const
{
    std::int32_t rows = 0;
    for (std::int32_t row = first; row <= last; ++row)
        rows += !FixedRow(row);
    return rows;
}

SearchTree::Ordinal SearchTree::Places(std::int32_t row) const
{
    Ordinal places = 1;
    for (std::int32_t r = 0; r <= row; ++r)
        places *= Ordinal(boardSize);
    return places;
}

bool SearchTree::Attacked(const std::int32_t* path, std::int32_t row) const
{
    return AttackerOf(path, row) >= 0;
}

std::int32_t SearchTree::AttackerRow(const Path& node) const
{
    return node.empty() ? -1 : AttackerOf(node.data(), std::int32_t(node.size()) - 1);
}

bool SearchTree::IsNode(const Path& node) const
{
    const auto rows = std::int32_t(node.size());
    if (rows < 1 || rows > boardSize)
        return false;
    for (std::int32_t row = 0; row < rows; ++row) {
        if (node[std::size_t(row)] < 0 || node[std::size_t(row)] >= boardSize)
            return false;
        if (FixedRow(row) && node[std::size_t(row)] != fixed.ColumnOf(row))
            return false;
        if (row < rows - 1 && Attacked(node.data(), row))
            return false;
    }
    return true;
}

SearchTree::Place SearchTree::PlaceInRow(std::int32_t row, std::int32_t column) const
{
    if (finished)
        return Place::Before;
    if (row > currentRow)
        return Place::After;
    const std::int32_t there = current[std::size_t(row)];
    if (column != there)
        return column < there ? Place::Before : Place::After;
    return row == currentRow ? Place::Current : Place::Above;
}

SearchTree::Place SearchTree::PlaceOf(const Path& node) const
{
    // The rows below the current node's lie After it.
    Place place = Place::Above;
    for (std::size_t row = 0; row < node.size() && OnPath(place); ++row)
        place = PlaceInRow(std::int32_t(row), node[row]);
    return place;
}

bool SearchTree::Reached(const Path& node) const
{
    return IsNode(node) && PlaceOf(node) != Place::After;
}

std::size_t SearchTree::StampIndex(const std::int32_t* path, std::int32_t row) const
{
    std::size_t ordinal = 0;
    for (std::int32_t r = 0; r <= row; ++r)
        ordinal = ordinal * std::size_t(boardSize) + std::size_t(path[r]);
    return rowStart[std::size_t(row)] + ordinal;
}

void SearchTree::Accepted(std::int32_t row, std::int32_t column)
{
    current[std::size_t(row)] = column;
    pathStamps[std::size_t(row)] = {steps, solutions};
    if (Stored(row))
        stamps[StampIndex(current.data(), row)] = {steps, solutions};
    currentRow = row;
    trailingBacktracks = 0;
    solutionAfterCurrent = false;
    ++steps;
    if (anyFixed) [[unlikely]]
        ReachFixedBelow(row);
}

void SearchTree::Collision(std::int32_t row, std::int32_t column)
{
    // An attacked piece has nothing below it: the fixed rows under it are not reached from it.
    current[std::size_t(row)] = column;
    pathStamps[std::size_t(row)] = {steps, solutions};
    if (Stored(row))
        stamps[StampIndex(current.data(), row)] = {steps, solutions};
    currentRow = row;
    trailingBacktracks = 0;
    solutionAfterCurrent = false;
    ++steps;
}

void SearchTree::Backtrack()
{
    ++trailingBacktracks;
    ++steps;
}

void SearchTree::Solution()
{
    solutionAfterCurrent = true;
    ++solutions;
    ++steps;
}

void SearchTree::Finished()
{
    finished = true;
}

std::uint64_t SearchTree::BacktracksAbove(std::int32_t row) const
{
    if (anyFixed) {
        // Those that ended a row at or above `row`.
        std::uint64_t above = 0;
        std::int32_t ended = fixed.FreeRowAtOrAbove(currentRow);
        for (std::uint64_t k = 0; k < trailingBacktracks && ended >= 0; ++k) {
            above += ended <= row;
            ended = fixed.FreeRowAtOrAbove(ended - 1);
        }
        return above;
    }
    // The k-th Backtrack since the node reached last returned to row currentRow - k.
    const std::int64_t lowest = std::int64_t(currentRow) - std::int64_t(trailingBacktracks);
    const std::int64_t highest = std::min<std::int64_t>(currentRow, row) - 1;
    return std::uint64_t(std::max<std::int64_t>(0, highest - lowest + 1));
}

namespace {

// Walks part of the tree in the engine's order, node by node, while the nodes are ones the
// search has reached.
struct Walk {
    const SearchTree& tree;
    bool queens;
    std::uint64_t budget;
    std::vector<std::int32_t> path;
    bool stopped = false;
    bool gaveUp = false;

    bool Attacked(std::int32_t row) const { return tree.AttackerOf(path.data(), row) >= 0; }
    // The columns a node of the row may take: its fixed piece's alone, or all.
    std::int32_t FirstColumn(std::int32_t row) const { return tree.FixedRow(row) ? tree.FixedColumn(row) : 0; }
    std::int32_t EndColumn(std::int32_t row) const
    {
        return tree.FixedRow(row) ? tree.FixedColumn(row) + 1 : tree.BoardSize();
    }
    // For the node path[0..row], whose rows above lie on the current path when `onCurrent`: -1
    // before the node reached last, 0 that node, 1 after it. Also whether it lies on the path.
    int Relation(std::int32_t row, bool onCurrent, bool& onCurrentNow) const
    {
        using Place = SearchTree::Place;
        const Place place = onCurrent ? tree.PlaceInRow(row, path[std::size_t(row)]) : Place::Before;
        onCurrentNow = SearchTree::OnPath(place);
        return place == Place::After ? 1 : place == Place::Current ? 0 : -1;
    }
    // Spends one node of the budget; false once it is spent.
    bool Spend()
    {
        if (budget == 0) {
            gaveUp = stopped = true;
            return false;
        }
        --budget;
        return true;
    }
};

}  // namespace

SearchTree::Count SearchTree::Replay(const Path& root, const Path* until) const
{
    Walk walk{*this, queens, maxReplaySteps, root};
    walk.path.resize(std::size_t(boardSize));
    Count count;
    const auto rootRow = std::int32_t(root.size()) - 1;
    // Whether the walk's rows 0..row equal those of `until`.
    const auto isUntil = [&](std::int32_t row) {
        if (!until || std::int32_t(until->size()) != row + 1)
            return false;
        return std::equal(until->begin(), until->end(), walk.path.begin());
    };
    const auto visit = [&](const auto& self, std::int32_t row, bool onCurrent) -> void {
        bool onCurrentNow = false;
        const int relation = walk.Relation(row, onCurrent, onCurrentNow);
        if (relation > 0 || isUntil(row) || !walk.Spend()) {
            walk.stopped = true;
            return;
        }
        // A fixed piece's node takes no step.
        count.steps += !FixedRow(row);
        if (walk.Attacked(row))
            return;
        if (row == boardSize - 1) {
            if (relation < 0 || solutionAfterCurrent) {
                ++count.steps;
                ++count.solutions;
            }
            return;
        }
        for (std::int32_t column = walk.FirstColumn(row + 1); column < walk.EndColumn(row + 1) && !walk.stopped;
             ++column) {
            walk.path[std::size_t(row) + 1] = column;
            self(self, row + 1, onCurrentNow);
        }
        // The Backtrack that ends the row below, where that row has a loop of its own: sent unless
        // the search is still below this node.
        const bool below = onCurrentNow && row < currentRow;
        if (!walk.stopped && !FixedRow(row + 1) && (!below || RowEnded(row + 1)))
            ++count.steps;
    };
    // Whether the root's rows above its own lie on the current path.
    const Place above = PlaceOf(Path(root.begin(), root.end() - 1));
    const bool onCurrent = !finished && currentRow >= 0 && OnPath(above);
    visit(visit, rootRow, onCurrent);
    count.complete = !walk.gaveUp;
    return count;
}

std::optional<SearchTree::Stamp> SearchTree::StampOf(const Path& node) const
{
    const auto row = std::int32_t(node.size()) - 1;
    if (Stored(row)) {
        const Stamp& stamp = stamps[StampIndex(node.data(), row)];
        return stamp.step == unreached ? std::nullopt : std::optional(stamp);
    }
    if (row <= currentRow && std::equal(node.begin(), node.end(), current.begin()))
        return pathStamps[std::size_t(row)];
    return std::nullopt;
}

std::optional<SearchTree::Summary> SearchTree::Summarize(const Path& node) const
{
    if (!Reached(node))
        return std::nullopt;
    const auto row = std::int32_t(node.size()) - 1;
    Summary summary;
    summary.cut = Attacked(node.data(), row);
    // Where the node's subtree starts: its own stamp, or a replay from its ancestor in the last
    // stored row.
    std::optional<Stamp> start = StampOf(node);
    if (!start) {
        const Path stored(node.begin(), node.begin() + storedRows);
        const Count before = Replay(stored, &node);
        if (!before.complete)
            return std::nullopt;
        const Stamp& ancestor = stamps[StampIndex(stored.data(), storedRows - 1)];
        start = Stamp{ancestor.step + before.steps, ancestor.solutions + before.solutions};
    }
    summary.firstStep = start->step;
    if (summary.cut) {
        summary.steps = 1;
        return summary;
    }
    // Where it ends: at the node that follows the subtree in the engine's order, the next column
    // of the node's row or of the nearest row above that has one.
    Path next = node;
    std::int32_t nextRow = row;
    while (nextRow >= 0 && (FixedRow(nextRow) || next[std::size_t(nextRow)] == boardSize - 1))
        --nextRow;
    if (nextRow >= 0) {
        next.resize(std::size_t(nextRow) + 1);
        ++next[std::size_t(nextRow)];
    }
    if (nextRow < 0 || !Reached(next)) {
        // Not ended yet, or ended with the search: all since the node, less the Backtracks to
        // the rows above it since the node reached last.
        summary.steps = steps - start->step - BacktracksAbove(row);
        summary.solutions = solutions - start->solutions;
    } else if (const auto after = StampOf(next)) {
        // Between the two come the subtree's steps and a Backtrack for each row from the node's
        // up to the next node's that has a loop of its own.
        summary.steps = after->step - start->step - std::uint64_t(FreeRows(nextRow + 1, row));
        summary.solutions = after->solutions - start->solutions;
    } else {
        const Count within = Replay(node, nullptr);
        if (!within.complete)
            return std::nullopt;
        summary.steps = within.steps;
        summary.solutions = within.solutions;
    }
    return summary;
}

std::optional<SearchTree::Path> SearchTree::FirstReached(std::int32_t row, Ordinal first, Ordinal last, Kind kind) const
{
    if (row < 0 || row >= boardSize || first >= last || (!finished && currentRow < 0))
        return std::nullopt;
    if (kind == Kind::Solution && row != boardSize - 1)
        return std::nullopt;
    Walk walk{*this, queens, maxReplaySteps, {}};
    walk.path.resize(std::size_t(boardSize));
    std::optional<Path> found;
    // The places of row `row` under one node of row r: below[r].
    std::vector<Ordinal> below(std::size_t(boardSize), 1);
    for (std::int32_t r = row - 1; r >= 0; --r)
        below[std::size_t(r)] = below[std::size_t(r) + 1] * Ordinal(boardSize);
    const auto visit = [&](const auto& self, std::int32_t r, Ordinal prefix, bool onCurrent) -> void {
        for (std::int32_t column = walk.FirstColumn(r); column < walk.EndColumn(r) && !walk.stopped; ++column) {
            const Ordinal start = (prefix * Ordinal(boardSize) + Ordinal(column)) * below[std::size_t(r)];
            if (start + below[std::size_t(r)] <= first)
                continue;
            if (start >= last)
                return;
            walk.path[std::size_t(r)] = column;
            bool onCurrentNow = false;
            if (walk.Relation(r, onCurrent, onCurrentNow) > 0 || !walk.Spend()) {
                walk.stopped = true;
                return;
            }
            const bool attacked = walk.Attacked(r);
            if (r == row) {
                const bool wanted = kind == Kind::Any || (kind == Kind::Cut) == attacked;
                if (wanted) {
                    found.emplace(walk.path.begin(), walk.path.begin() + r + 1);
                    walk.stopped = true;
                    return;
                }
                continue;
            }
            if (!attacked)
                self(self, r + 1, prefix * Ordinal(boardSize) + Ordinal(column), onCurrentNow);
        }
    };
    visit(visit, 0, 0, !finished);
    return found;
}
