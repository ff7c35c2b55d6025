#pragma once

#include "GameBoard.h"
#include "SearchTree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

// A map of a search's whole tree at a fixed width: one band per row of the board, the first row's
// at the top, each `width` pixels wide, so that the whole width is the whole tree. A node (a
// piece in row r, column c, under the pieces above it) covers the share of the width that its
// subtree has: it starts at the fraction the columns of its path make, read as the digits of a
// base-n fraction, and is 1 / n^(r+1) wide; however narrow, at least
// one pixel. The map therefore reads left to right in the order of the search.
//
// Each pixel of a band counts the nodes of that row over it: explored (accepted), cut off by a
// collision, and solutions (in the last band), of which distinct (no rotation or reflection of
// one found before). The search's events keep it up to date: an event costs a few nanoseconds
// plus one step per pixel its node covers, which over a whole run comes to at most width steps
// per band. Memory: 16 bytes per pixel per band, and the tree's (SearchTree) at most a few MB.
//
// Of a search from fixed pieces, a fixed row's band holds only the fixed pieces' nodes, each
// counted explored as the search passes through it: with the piece accepted above it, or at the
// start for the fixed rows at the top.
class SearchMap {
public:
    struct Pixel {
        std::uint32_t explored = 0;
        std::uint32_t cut = 0;
        std::uint32_t solutions = 0;
        std::uint32_t distinct = 0;
    };

    // boardSize from 1 to 26, width >= 1; empty, at the start of a search of queens or rooks from
    // `fixed` pieces.
    SearchMap(std::int32_t boardSize, std::int32_t width, bool queens, const FixedPieces& fixed = {});

    // The events of the search, as GameBoard sends them (rows and columns 0-based). Values
    // outside the board are ignored.
    void Accepted(std::int32_t row, std::int32_t column);
    void Collision(std::int32_t row, std::int32_t column);
    void Backtrack(std::int32_t rowReturnedTo);
    // The piece accepted last completes a solution; `distinct`: it is no rotation or reflection
    // of one found before.
    void Solution(bool distinct);
    void Finished();
    // Any of those as GameBoard sends it, a solution's `distinct` as given; a QueryStop is
    // ignored.
    void Take(SolverEvent event, std::int32_t i1, std::int32_t i2, bool distinct);

    std::int32_t BoardSize() const { return boardSize; }
    std::int32_t Width() const { return width; }
    // 0 <= band < BoardSize(), 0 <= x < Width().
    const Pixel& At(std::int32_t band, std::int32_t x) const { return pixels[std::size_t(band) * std::size_t(width) + std::size_t(x)]; }
    // The pieces now on the path, the recursion's stack: rows 0 to Depth() - 1.
    std::int32_t Depth() const { return depth; }
    std::int32_t PathColumn(std::int32_t row) const { return tree.Current()[row]; }
    // The columns of the path's pieces, rows 0 to Depth() - 1 (and the attacked piece's after a
    // collision).
    const std::int32_t* Path() const { return tree.Current(); }
    // The search node by node.
    const SearchTree& Tree() const { return tree; }
    // Where the node visited last starts, from 0 to 1; 1 once the search has finished.
    double Position() const { return tree.Done() ? 1.0 : std::ldexp(double(position), -fractionBits) / width; }
    // The pixels [first, last) that the node of row `row`, column `column` under the path's
    // rows above it covers.
    std::pair<std::int32_t, std::int32_t> Span(std::int32_t row, std::int32_t column) const;
    // The pixels [first, last) of `width` that a node starting at `start` (from 0 to 1) and
    // `share` wide covers: at least one, however narrow.
    static std::pair<std::int32_t, std::int32_t> Pixels(double start, double share, std::int32_t width)
    {
        const auto first = std::min(width - 1, std::int32_t(start * width));
        // Rounded up by hand: without SSE4.1, std::ceil is a call, at every event.
        const double end = (start + share) * width - 1e-9;
        auto last = std::int32_t(end);
        last += double(last) < end;
        return {first, std::clamp(last, first + 1, width)};
    }
    std::size_t BytesUsed() const { return pixels.size() * sizeof(Pixel) + tree.BytesUsed(); }

private:
    bool OnBoard(std::int32_t row, std::int32_t column) const
    {
        return row >= 0 && row < boardSize && column >= 0 && column < boardSize;
    }
    // Counts the node into its band over its span, and makes it the current position. Returns
    // its pixel when it covers only one, else -1.
    template <typename Count>
    std::int32_t Visit(std::int32_t row, std::int32_t column, Count count);
    // The search passes through the fixed rows right below `row`.
    void PassFixedBelow(std::int32_t row);
    // The pixels [first, last) of a node that starts at `start` and is `share` wide, both in
    // pixels in fixed point.
    std::pair<std::int32_t, std::int32_t> FixedPixels(std::uint64_t start, std::uint64_t share) const;

    std::int32_t boardSize;
    std::int32_t width;
    std::vector<Pixel> pixels;  // band after band
    // Places on the map in pixels, in fixed point with fractionBits bits after the point: finer
    // than a double's on a map of 4096 pixels, and a node's span costs an add, a multiply and
    // two shifts, not the conversions between doubles and integers that took a third of a step.
    std::int32_t fractionBits;
    std::vector<std::uint64_t> share;      // share[r]: a node of row r's width, width / n^(r+1)
    std::vector<std::uint64_t> pathStart;  // pathStart[r]: where the subtree under rows 0..r-1 starts
    // narrow[r]: the one pixel that the node of the path's row r - 1 covers, and so every node
    // under it; -1 where it covers more (and for row 0).
    std::vector<std::int32_t> narrow;
    std::int32_t depth = 0;
    std::uint64_t position = 0;
    SearchTree tree;
    bool anyFixed;
};
