#pragma once

#include "FixedPieces.h"

#include <cstdint>
#include <optional>
#include <vector>

// What a search has done so far, node by node, from its events: where it is, how many steps
// (Accepted, Collision, Backtrack and Solution events) and solutions it has had, and, for any node
// of its tree, whether it has been reached and how many steps and solutions lie in its subtree.
//
// A node is a piece in row r, column c, under the pieces of the rows above: its path is the
// columns of rows 0 to r. The search reaches the nodes in preorder; a node exists when no two of
// the pieces above it attack each other. The nodes of the upper rows, as long as a row has at most
// maxStoredNodes of them, keep the step and solution counts at which they were reached, and so do
// the nodes of the current path, so that a question about them takes a few steps; a question
// about another, deeper node replays the engine's order over the part of the tree it concerns,
// giving up after maxReplaySteps nodes.
//
// Of a search from fixed pieces (GameBoard::FixPieces), a fixed row holds one node, its fixed
// piece's, which takes no step: the search reaches it, and the fixed nodes right below it, with
// the piece accepted above them (or at the start, at the top), and a piece is attacked by the
// fixed pieces below it too.
class SearchTree {
public:
    using Path = std::vector<std::int32_t>;
    static constexpr std::uint64_t maxStoredNodes = std::uint64_t{1} << 16;
    static constexpr std::uint64_t maxReplaySteps = std::uint64_t{1} << 20;

    // boardSize from 1 to 26, so that the places of a row fit in 128 bits; at the start of a search,
    // from `fixed` pieces.
    SearchTree(std::int32_t boardSize, bool queens, FixedPieces fixed = {});

    // The search's events, rows and columns 0-based, all of them and in order.
    void Accepted(std::int32_t row, std::int32_t column);
    void Collision(std::int32_t row, std::int32_t column);
    void Backtrack();
    void Solution();
    void Finished();

    std::int32_t BoardSize() const { return boardSize; }
    std::uint64_t Steps() const { return steps; }
    std::uint64_t Solutions() const { return solutions; }
    bool Done() const { return finished; }
    std::size_t BytesUsed() const { return stamps.size() * sizeof(Stamp); }

    // Whether the search has reached the node; false for a path that is no node of the tree.
    bool Reached(const Path& node) const;
    // Where a path lies against the node reached last, in the search's order: before it and off
    // its path, on its path above it (so still being searched), that node itself, or after it
    // (not reached yet). Once the search is done, every path lies before.
    enum class Place { Before, Above, Current, After };
    Place PlaceOf(const Path& node) const;
    // Whether a path of that place lies on the search's path: it is still being searched.
    static bool OnPath(Place place) { return place == Place::Above || place == Place::Current; }
    // One row of PlaceOf: where the node of `column` in row `row` lies, under rows above that
    // lie Above.
    Place PlaceInRow(std::int32_t row, std::int32_t column) const;
    // The row of the piece above that attacks the node's own, the nearest such as the engine
    // reports it in a collision, else the nearest fixed piece below that does; -1 when none does.
    std::int32_t AttackerRow(const Path& node) const;
    // The same for the node of row `row` whose path is path[0] to path[row].
    std::int32_t AttackerOf(const std::int32_t* path, std::int32_t row) const;
    // Whether row `row` holds a fixed piece, and its column (-1 for none).
    bool FixedRow(std::int32_t row) const { return anyFixed && fixed.Holds(row); }
    std::int32_t FixedColumn(std::int32_t row) const { return fixed.ColumnOf(row); }
    // The columns of the node reached last, rows 0 to its own (an accepted piece's or an
    // attacked one's): the path of the search's stack.
    const std::int32_t* Current() const { return current.data(); }
    // The row of the node reached last; -1 before the first.
    std::int32_t CurrentRow() const { return currentRow; }

    struct Summary {
        std::uint64_t firstStep = 0;  // the node's own step, counted from 0
        std::uint64_t steps = 0;      // its own step and those of its subtree so far
        std::uint64_t solutions = 0;
        bool cut = false;             // a collision: its piece was attacked
    };
    // For a reached node; nothing when the node was not reached or the replay gave up.
    std::optional<Summary> Summarize(const Path& node) const;

    // What a node reached is: any, one whose piece was placed, one whose piece was attacked (cut
    // off), a solution (a piece placed in the last row).
    enum class Kind { Any, Placed, Cut, Solution };
    // The first reached node of row `row` (0-based) of the kind whose place in its row, from 0 to
    // boardSize^(row+1) - 1 in the order of the search, lies in [first, last); nothing when
    // there is none or the walk there passes maxReplaySteps nodes.
    __extension__ typedef unsigned __int128 Ordinal;
    std::optional<Path> FirstReached(std::int32_t row, Ordinal first, Ordinal last, Kind kind = Kind::Any) const;
    // boardSize^(row + 1): the number of places in row `row`.
    Ordinal Places(std::int32_t row) const;

private:
    // Whether the piece at (row, path[row]) is attacked by the pieces of rows 0 to row - 1, or by
    // a fixed piece below.
    bool Attacked(const std::int32_t* path, std::int32_t row) const;
    // The fixed rows right below `row` join the current path, reached at the step to come.
    void ReachFixedBelow(std::int32_t row);
    // Whether one of the Backtrack events since the node reached last ended row `row`.
    bool RowEnded(std::int32_t row) const;
    // The rows the search fills from `first` to `last`.
    std::int32_t FreeRows(std::int32_t first, std::int32_t last) const;
    bool IsNode(const Path& node) const;
    bool Stored(std::int32_t row) const { return row < storedRows; }
    std::size_t StampIndex(const std::int32_t* path, std::int32_t row) const;

    struct Count {
        std::uint64_t steps = 0;
        std::uint64_t solutions = 0;
        bool complete = true;  // the replay did not give up
    };
    // The events of the subtree of `root` that the search has had, in the engine's order; when
    // `until` lies in the subtree, only those before its own step.
    Count Replay(const Path& root, const Path* until) const;
    // Backtrack events since the node reached last whose rows lie above `row`.
    std::uint64_t BacktracksAbove(std::int32_t row) const;

    struct Stamp {
        std::uint64_t step = unreached;
        std::uint64_t solutions = 0;
    };
    static constexpr std::uint64_t unreached = ~std::uint64_t{0};
    // The counts at which the node was reached, where they are kept: a stored row's node, or
    // one of the current path.
    std::optional<Stamp> StampOf(const Path& node) const;

    // Apart from `steps`: read together as one stamp, the two would be loaded in one piece, which
    // the processor cannot take from the store of `steps` just before, and a mapped run's steps
    // would each wait some ten cycles for it.
    std::uint64_t solutions = 0;
    std::int32_t boardSize;
    bool queens;
    FixedPieces fixed;
    bool anyFixed;
    std::int32_t storedRows = 0;
    std::vector<std::size_t> rowStart;  // where each stored row's stamps start
    std::vector<Stamp> stamps;
    Path current;                       // the node reached last: rows 0 to currentRow
    std::vector<Stamp> pathStamps;      // the counts at which each node of `current` was reached
    std::int32_t currentRow = -1;
    std::uint64_t trailingBacktracks = 0;  // since the node reached last
    bool solutionAfterCurrent = false;
    bool finished = false;
    std::uint64_t steps = 0;
};
