#include "SolutionCounter.h"

#include "Symmetry.h"

#include <algorithm>
#include <bit>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

// A solution is searched as the bits of its rows' pieces: bit c of a row is column c, from the
// left. Columns and rows count from 0, row 0 at the top.
//
// The eight images of a solution correspond one to one to the eight pairs of a corner and an
// edge beside it: the image that turns the pair into the top left corner and the top edge has its
// top row's piece as far from that corner as the edge's piece in the solution. No two corners can
// both hold a queen, so a class of solutions either has a queen in a corner in every member or in
// none.
//
// With a queen in the top left corner, the class's only other image with that corner is the
// reflection on the main diagonal (rows and columns swapped), and no solution is its own such
// reflection: row 1's piece in column c and row c's in column 1 would share a diagonal. Of the
// two, the search keeps the one whose row 1's piece comes before the row of column 1's piece, and
// counts it as 8 solutions.
//
// Without, a part whose top row's piece stands in column d keeps the solutions in which every
// edge's piece is d or more from either corner of its edge, d less than its distance from the top
// right corner: the images whose top row's piece is nearest to a corner. Where another edge's
// piece is d from a corner too, the class has more than one such image, found each, and is
// counted at the first among all its images; a symmetry that keeps the solution maps the top
// left pair to another pair at d, so the solution keeps 8 / (1 + the images equal to it).

namespace {

using Bits = std::uint32_t;

constexpr Bits Bit(std::int32_t column) { return Bits{1} << column; }

// The squares of a row that the pieces above it attack.
struct Attacked {
    Bits left = 0;   // along the diagonals going down to the right, shifted on a row
    Bits down = 0;   // along the columns
    Bits right = 0;  // along the diagonals going down to the left

    Bits Any() const { return left | down | right; }
    // The next row's, with a piece at `bit` in this one.
    Attacked With(Bits bit) const { return {(left | bit) << 1, down | bit, (right | bit) >> 1}; }
};

// One part's search, laid out before it starts: the rows below its placed ones, each with the
// columns that its bounds leave it.
struct Layout {
    std::int32_t rows = 0;               // searched, the last of them the bottom row
    Bits left = 0, down = 0, right = 0;  // what the placed rows attack in the first searched
    Bits allowed[SolutionCounter::MaxQueens] = {};  // searched row i's columns
    // The columns that the rows above searched row i must have taken, else none is allowed.
    Bits needed[SolutionCounter::MaxQueens] = {};
    // In the last row that may take an edge's piece, the edges; else 0.
    Bits closing[SolutionCounter::MaxQueens] = {};
    std::int32_t placedRows = 0;
    std::int32_t columns[SolutionCounter::MaxQueens] = {};  // the placed rows' columns
    bool corner = false;
    std::int32_t d = 0;  // the top row's column, without a corner
};

// The layout of a part whose top `rows` rows hold their pieces in `columns`.
//
// With a corner's piece, column 1's piece stands below row 1's piece's column. Without, the left
// and right columns' pieces stand in rows d to last - d, and the bottom row's piece in columns d to
// last - d: the search takes neither edge in the rows above d, takes the edge not yet taken in row
// last - d (and none there with both left), needs both taken below, and bounds the bottom row's
// columns.
Layout Lay(std::int32_t n, std::int32_t rows, const std::uint8_t* columns)
{
    const std::int32_t last = n - 1;
    const Bits all = Bit(n) - 1;
    const Bits edges = Bit(0) | Bit(last);
    Layout layout;
    Attacked attacked;
    for (std::int32_t r = 0; r < rows; ++r) {
        layout.columns[r] = columns[r];
        attacked = attacked.With(Bit(columns[r]));
    }
    layout.placedRows = rows;
    layout.left = attacked.left;
    layout.down = attacked.down;
    layout.right = attacked.right;
    layout.corner = columns[0] == 0;
    const std::int32_t d = layout.d = columns[0];
    const Bits middle = (Bit(last - d + 1) - 1) & ~(Bit(d) - 1);
    for (std::int32_t r = rows; r < n; ++r) {
        const std::int32_t i = layout.rows++;
        Bits allowed = all;
        if (layout.corner) {
            if (r < columns[1])
                allowed &= ~Bit(1);
        } else {
            if (r < d)
                allowed &= ~edges;
            if (r > last - d)
                layout.needed[i] = edges;
            if (r == last - d)
                layout.closing[i] = edges;

            if (r == last)
                allowed &= middle;
        }
        layout.allowed[i] = allowed;
    }
    return layout;
}

// Searched row i's columns, with what the rows above attack.
template <bool corner>
Bits Next(const Layout& layout, std::int32_t i, Bits l, Bits d, Bits r)
{
    if constexpr (!corner) {
        const Bits needed = layout.needed[i];
        if ((d & needed) != needed)
            return 0;
        const Bits closing = layout.closing[i];
        if (const Bits untaken = closing & ~d) {
            // One row left for the edges' pieces: it must take the one not taken, and it has room
            // for one.
            if (untaken == closing)
                return 0;
            return untaken & ~(l | r);
        }
    }
    return layout.allowed[i] & ~(l | d | r);
}

// Searches a layout: with a corner's piece, each solution is a class of 8 of its own; without, each
// is one unless another edge's piece stands as far from a corner as the top row's, and else
// counted only where it is the first of its images. False when stopped.
template <bool corner>
class LayoutSearch {
public:
    LayoutSearch(std::int32_t n, const Layout& layout, const std::atomic<bool>& stop)
        : n(n), layout(layout), stop(stop)
    {
    }

    // layout.rows 2 or more.
    bool Run()
    {
        const std::int32_t rows = layout.rows;
        // The search's state per searched row, on arrays rather than a call stack: the columns still
        // to try and what the rows above attack.
        Bits left[SolutionCounter::MaxQueens], down[SolutionCounter::MaxQueens],
                right[SolutionCounter::MaxQueens], free[SolutionCounter::MaxQueens];
        const std::int32_t leafParent = rows - 2;  // the row above the bottom
        // Deep enough to be reached often, high enough to cost nothing.
        const std::int32_t pollLevel = std::max(0, rows - 9);
        left[0] = layout.left;
        down[0] = layout.down;
        right[0] = layout.right;
        free[0] = layout.allowed[0] & ~(layout.left | layout.down | layout.right);
        if (rows == 2) {
            Last(0, free[0], layout.left, layout.down, layout.right);
            return true;
        }
        std::int32_t i = 0;
        for (;;) {
            const Bits f = free[i];
            if (!f) {
                if (--i < 0)
                    return true;
                continue;
            }
            const Bits bit = f & -f;
            free[i] = f ^ bit;
            if constexpr (!corner)
                placed[i] = bit;
            const Bits l = (left[i] | bit) << 1;
            const Bits d = down[i] | bit;
            const Bits r = (right[i] | bit) >> 1;
            const Bits next = Next<corner>(layout, i + 1, l, d, r);
            if (!next)
                continue;
            if (i + 1 == leafParent) {
                Last(i + 1, next, l, d, r);
                continue;
            }
            if (i == pollLevel && stop.load(std::memory_order_relaxed))
                return false;
            ++i;
            left[i] = l;
            down[i] = d;
            right[i] = r;
            free[i] = next;
        }
    }

    std::uint64_t solutions = 0;
    std::uint64_t distinct = 0;

private:
    // The row above the bottom, searched row i, with `columns` to take: each with the bottom row's
    // columns, in a loop of its own.
    void Last(std::int32_t i, Bits columns, Bits l, Bits d, Bits r)
    {
        for (; columns; columns &= columns - 1) {
            const Bits bit = columns & -columns;
            if constexpr (!corner)
                placed[i] = bit;
            if (const Bits bottom = Next<corner>(layout, i + 1, (l | bit) << 1, d | bit, (r | bit) >> 1))
                Leaves(bottom);
        }
    }

    // The solutions whose bottom row takes a column of `bits`, the rows above it placed.
    void Leaves(Bits bits)
    {
        Bits plain = bits;
        if constexpr (!corner) {
            // Another edge's piece d from a corner: the bottom row's, or the left or right column's
            // in row d or last - d.
            const std::int32_t d = layout.d, last = n - 1, top = layout.placedRows;
            const Bits edges = Bit(0) | Bit(last);
            if ((Row(d, top) | Row(last - d, top)) & edges)
                plain = 0;
            else
                plain &= ~(Bit(d) | Bit(last - d));
            for (Bits tied = bits & ~plain; tied; tied &= tied - 1)
                Classify(tied & -tied);
        }
        // Few: a loop rather than std::popcount, a call where the build assumes no instruction for it.
        std::uint64_t found = 0;
        for (; plain; plain &= plain - 1)
            ++found;
        solutions += 8 * found;
        distinct += found;
    }

    // Row `r`'s piece, the rows above `top` placed.
    Bits Row(std::int32_t r, std::int32_t top) const
    {
        return r < top ? Bit(layout.columns[r]) : placed[r - top];
    }

    // Counts a solution with ties where it comes first among its images. Out of line: rare next
    // to the nodes.
    [[gnu::noinline]] void Classify(Bits bottom)
    {
        std::int32_t columns[SolutionCounter::MaxQueens];
        const std::int32_t top = layout.placedRows;
        for (std::int32_t r = 0; r < top; ++r)
            columns[r] = layout.columns[r];
        for (std::int32_t r = top; r < n - 1; ++r)
            columns[r] = std::countr_zero(placed[r - top]);
        columns[n - 1] = std::countr_zero(bottom);
        if (const std::int32_t keeping = SymmetriesKeepingLeast(columns, n)) {
            solutions += std::uint64_t(8 / keeping);
            ++distinct;
        }
    }

    std::int32_t n;
    const Layout& layout;
    const std::atomic<bool>& stop;
    Bits placed[SolutionCounter::MaxQueens] = {};
};

// The placements of n rooks that a symmetry keeps, for Burnside's lemma. Each is a permutation
// matrix that the symmetry maps onto itself.
std::uint64_t Product(std::int32_t from, std::int32_t to)
{
    std::uint64_t product = 1;
    for (std::int32_t k = from; k <= to; ++k)
        product *= std::uint64_t(k);
    return product;
}

// Either diagonal's reflection: the permutations that are their own inverse,
// a(n) = a(n - 1) + (n - 1) a(n - 2).
std::uint64_t KeptByDiagonal(std::int32_t n)
{
    std::uint64_t older = 1, previous = 1;
    for (std::int32_t k = 2; k <= n; ++k)
        older = std::exchange(previous, previous + std::uint64_t(k - 1) * older);
    return previous;
}

// The half turn: the rows' pairs {r, n - 1 - r} go to the columns' pairs, each in one of two ways;
// an odd board's middle row to its middle column.
std::uint64_t KeptByHalfTurn(std::int32_t n)
{
    const std::int32_t pairs = n / 2;
    return (std::uint64_t{1} << pairs) * Product(1, pairs);
}

// Either quarter turn: the squares go round in fours, and an odd board's middle square alone; a
// quarter of the other pieces choose their fours: (2m)! / m! for n = 4m or 4m + 1, none else.
std::uint64_t KeptByQuarterTurn(std::int32_t n)
{
    if (n % 4 > 1)
        return 0;
    const std::int32_t m = n / 4;
    return Product(m + 1, 2 * m);
}

// The rooks' count, worked out. A reflection on the middle row or column keeps a placement only
// where every piece stands on that line: on one square alone.
CountResult WorkedOut(std::int32_t n)
{
    const std::uint64_t all = Product(1, n);
    const std::uint64_t mirrors = n == 1 ? 2 : 0;
    const std::uint64_t kept = all + 2 * KeptByDiagonal(n) + KeptByHalfTurn(n) + 2 * KeptByQuarterTurn(n) + mirrors;
    return {all, kept / 8, true};
}

}  // namespace

std::optional<double> CountProgress::SecondsLeft() const
{
    if (shareDone <= 0)
        return std::nullopt;
    return secondsElapsed * (1 - shareDone) / shareDone;
}

SolutionCounter::SolutionCounter(std::int32_t n, bool queens, unsigned threads)
    : n(n), queens(queens), threads(threads ? threads : std::max(1u, std::thread::hardware_concurrency()))
{
    if (n < 1 || n > (queens ? MaxQueens : MaxRooks))
        throw std::invalid_argument("board size out of range");
    if (queens)
        Plan();
}

SolutionCounter::~SolutionCounter() = default;

void SolutionCounter::Plan()
{
    // n = 1 is worked out; 2 and 3 have no solution.
    if (n < 4)
        return;
    const std::int32_t last = n - 1;
    for (std::int32_t second = 2; second <= last; ++second)
        parts.push_back({2, {0, std::uint8_t(second)}});
    for (std::int32_t d = 1; d < last - d; ++d)
        parts.push_back({1, {std::uint8_t(d)}});
    // Enough parts for the threads to end close together, each row more multiplying them by
    // about n; each a few rows above the bottom at least.
    constexpr std::size_t enough = 1000;
    const std::int32_t deepest = std::min<std::int32_t>(std::size(Part{}.columns), n - 3);
    while (parts.size() < enough) {
        std::vector<Part> deeper;
        for (const Part& part : parts) {
            if (part.rows >= deepest) {
                deeper.push_back(part);
                continue;
            }
            const Layout layout = Lay(n, part.rows, part.columns);
            for (Bits free = layout.allowed[0] & ~(layout.left | layout.down | layout.right); free;
                 free &= free - 1) {
                Part child = part;
                child.columns[child.rows++] = std::uint8_t(std::countr_zero(free));
                deeper.push_back(child);
            }
        }
        if (deeper.size() == parts.size())
            break;
        parts = std::move(deeper);
    }
    for (Part& part : parts) {
        part.weight = Weight(part);
        totalWeight += part.weight;
    }
    // The largest first, so that the last parts taken are short.
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.weight > b.weight; });
}

std::uint64_t SolutionCounter::Weight(const Part& part) const
{
    // Knuth's estimate of the part's nodes: down a random path, each row's choices multiplied
    // with those of the rows above it; the mean of a few such paths. The same for every count.
    constexpr int paths = 16;
    const Layout layout = Lay(n, part.rows, part.columns);
    std::uint32_t seed = 1;
    for (std::int32_t r = 0; r < part.rows; ++r)
        seed = seed * 31 + part.columns[r];
    std::minstd_rand random(seed);
    double nodes = 0;
    for (int path = 0; path < paths; ++path) {
        Bits left = layout.left, down = layout.down, right = layout.right;
        double width = 1;
        for (std::int32_t i = 0; i < layout.rows; ++i) {
            Bits free = layout.corner ? Next<true>(layout, i, left, down, right) : Next<false>(layout, i, left, down, right);
            const int choices = std::popcount(free);
            if (!choices)
                break;
            width *= choices;
            nodes += width;
            for (int skip = int(random() % unsigned(choices)); skip > 0; --skip)
                free &= free - 1;
            const Bits bit = free & -free;
            left = (left | bit) << 1;
            down |= bit;
            right = (right | bit) >> 1;
        }
    }
    return 1 + std::uint64_t(nodes / paths);
}

CountResult SolutionCounter::Run()
{
    started = std::chrono::steady_clock::now().time_since_epoch().count();
    CountResult result;
    if (!queens || n == 1) {
        // A queen alone is a rook.
        result = WorkedOut(n);
    } else {
        {
            std::vector<std::jthread> helpers;
            try {
                for (unsigned i = 1; i < std::min<std::size_t>(threads, parts.size()); ++i)
                    helpers.emplace_back([this] { Work(); });
            } catch (...) {
                // The helpers started end before the exception leaves.
                Stop();
                throw;
            }
            Work();
        }
        result = {solutions, distinct, partsDone == parts.size()};
    }
    finished = std::chrono::steady_clock::now().time_since_epoch().count();
    return result;
}

void SolutionCounter::Work()
{
    while (!stopRequested.load(std::memory_order_relaxed)) {
        const std::size_t index = nextPart.fetch_add(1);
        if (index >= parts.size())
            return;
        const CountResult found = Search(parts[index]);
        if (!found.complete)
            return;
        solutions += found.solutions;
        distinct += found.distinct;
        weightDone += parts[index].weight;
        ++partsDone;
    }
}

CountResult SolutionCounter::Search(const Part& part) const
{
    const Layout layout = Lay(n, part.rows, part.columns);
    const auto search = [&](auto layoutSearch) -> CountResult {
        const bool complete = layoutSearch.Run();
        return {layoutSearch.solutions, layoutSearch.distinct, complete};
    };
    if (layout.corner)
        return search(LayoutSearch<true>(n, layout, stopRequested));
    return search(LayoutSearch<false>(n, layout, stopRequested));
}

void SolutionCounter::Stop()
{
    stopRequested = true;
}

CountProgress SolutionCounter::Progress() const
{
    using Clock = std::chrono::steady_clock;
    CountProgress progress;
    const Clock::rep start = started;
    if (!start)
        return progress;
    const Clock::rep end = finished;
    progress.secondsElapsed =
            std::chrono::duration<double>(Clock::duration((end ? end : Clock::now().time_since_epoch().count()) - start))
                    .count();
    if (totalWeight)
        progress.shareDone = double(weightDone) / double(totalWeight);
    else
        progress.shareDone = end ? 1 : 0;
    return progress;
}
