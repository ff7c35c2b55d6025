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

// How a part's search is bounded below its top rows, which tell which of the two ways it is.
struct Bounds {
    Bits forbidden[SolutionCounter::MaxQueens] = {};  // the columns each row may not take
    Bits needed[SolutionCounter::MaxQueens] = {};     // the columns the rows above must have taken
    bool corner = false;
    std::int32_t d = 0;  // the top row's column, without a corner

    // From the top row's column, and for a corner row 1's.
    Bounds(std::int32_t n, std::int32_t top, std::int32_t second)
    {
        const std::int32_t last = n - 1;
        if (top == 0) {
            corner = true;
            for (std::int32_t row = 2; row < second; ++row)
                forbidden[row] = Bit(1);
            return;
        }
        d = top;
        const Bits edges = Bit(0) | Bit(last);
        for (std::int32_t row = 0; row < n; ++row) {
            if (row < d)
                forbidden[row] = edges;
            // The left and right columns' pieces stand in rows d to last - d.
            if (row > last - d)
                needed[row] = edges;
        }
        const Bits all = Bit(n) - 1;
        const Bits middle = (Bit(last - d + 1) - 1) & ~(Bit(d) - 1);
        forbidden[last] |= all & ~middle;
    }
};

// The count below one part's top rows.
template <bool corner>
class PartSearch {
public:
    PartSearch(std::int32_t n, const Bounds& bounds, const std::atomic<bool>& stop)
        : n(n), last(n - 1), all(Bit(n) - 1), bounds(bounds), stop(stop), pollRow(n - 9)
    {
    }

    // Searches from row `start`, 1 to n - 2, with the rows above it placed as in `columns`; false
    // when stopped.
    bool Run(std::int32_t start, const std::uint8_t* columns)
    {
        Attacked attacked;
        for (std::int32_t r = 0; r < start; ++r) {
            placed[r] = Bit(columns[r]);
            attacked = attacked.With(placed[r]);
        }
        return Down(start, attacked);
    }

    std::uint64_t solutions = 0;
    std::uint64_t distinct = 0;

private:
    // Depth first from `row`, its columns from the left; false when stopped.
    bool Down(std::int32_t row, const Attacked& attacked)
    {
        for (Bits free = Free(row, attacked); free;) {
            const Bits bit = free & -free;
            free ^= bit;
            placed[row] = bit;
            const Attacked next = attacked.With(bit);
            if (row + 1 == last) {
                if (const Bits f = Free(last, next))
                    Solution(f);
                continue;
            }
            if (row + 1 == pollRow && stop.load(std::memory_order_relaxed))
                return false;
            if (!Down(row + 1, next))
                return false;
        }
        return true;
    }

    // The columns that `row` may take, with what the rows above it attack; none where those rows
    // leave out a column that they must take.
    Bits Free(std::int32_t row, const Attacked& attacked) const
    {
        const Bits free = all & ~(attacked.Any() | bounds.forbidden[row]);
        if constexpr (corner)
            return free;
        const Bits needed = bounds.needed[row];
        return (attacked.down & needed) == needed ? free : 0;
    }

    void Solution(Bits bottom)
    {
        if constexpr (corner) {
            solutions += 8;
            ++distinct;
        } else {
            placed[last] = bottom;
            const std::int32_t d = bounds.d;
            const Bits edges = Bit(0) | Bit(last);
            const Bits ties = (bottom & (Bit(d) | Bit(last - d))) | ((placed[d] | placed[last - d]) & edges);
            if (!ties) {
                solutions += 8;
                ++distinct;
                return;
            }
            Classify();
        }
    }

    // A solution with more than one image whose top row's piece is d from the corner. Out of
    // line: rare, and its room on the stack would grow every row's.
    [[gnu::noinline]] void Classify()
    {
        std::int32_t columns[SolutionCounter::MaxQueens];
        for (std::int32_t r = 0; r < n; ++r)
            columns[r] = std::countr_zero(placed[r]);
        if (const std::int32_t keeping = SymmetriesKeepingLeast(columns, n)) {
            solutions += std::uint64_t(8 / keeping);
            ++distinct;
        }
    }

    std::int32_t n, last;
    Bits all;
    const Bounds& bounds;
    const std::atomic<bool>& stop;
    std::int32_t pollRow;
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
            const Bounds bounds(n, part.columns[0], part.columns[1]);
            Attacked attacked;
            for (std::int32_t r = 0; r < part.rows; ++r)
                attacked = attacked.With(Bit(part.columns[r]));
            for (Bits free = (Bit(n) - 1) & ~(attacked.Any() | bounds.forbidden[part.rows]); free; free &= free - 1) {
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
    const Bounds bounds(n, part.columns[0], part.columns[1]);
    const Bits all = Bit(n) - 1;
    Attacked top;
    for (std::int32_t r = 0; r < part.rows; ++r)
        top = top.With(Bit(part.columns[r]));
    std::uint32_t seed = 1;
    for (std::int32_t r = 0; r < part.rows; ++r)
        seed = seed * 31 + part.columns[r];
    std::minstd_rand random(seed);
    double nodes = 0;
    for (int path = 0; path < paths; ++path) {
        Attacked attacked = top;
        double width = 1;
        for (std::int32_t row = part.rows; row < n; ++row) {
            const Bits needed = bounds.needed[row];
            Bits free = all & ~(attacked.Any() | bounds.forbidden[row]);
            if ((attacked.down & needed) != needed)
                free = 0;
            const int choices = std::popcount(free);
            if (!choices)
                break;
            width *= choices;
            nodes += width;
            for (int skip = int(random() % unsigned(choices)); skip > 0; --skip)
                free &= free - 1;
            attacked = attacked.With(free & -free);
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
    const Bounds bounds(n, part.columns[0], part.columns[1]);
    const auto search = [&](auto partSearch) -> CountResult {
        const bool complete = partSearch.Run(part.rows, part.columns);
        return {partSearch.solutions, partSearch.distinct, complete};
    };
    if (bounds.corner)
        return search(PartSearch<true>(n, bounds, stopRequested));
    return search(PartSearch<false>(n, bounds, stopRequested));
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
