#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

// What a count found: every solution, and the distinct ones, each class of solutions that are
// rotations or reflections of one another counted once. Incomplete when stopped: the figures
// are then those of the part of the work done, and say nothing of the whole.
struct CountResult {
    std::uint64_t solutions = 0;
    std::uint64_t distinct = 0;
    bool complete = false;
};

// How far a running count has gone: for a progress bar and the time it has left.
struct CountProgress {
    double shareDone = 0;       // 0 to 1, never less than at an earlier call; 1 once complete
    double secondsElapsed = 0;  // since Run started; its whole time once it has returned

    // The time left at the pace so far; none before any work is done.
    std::optional<double> SecondsLeft() const;
};

// Counts the solutions of n queens or n rooks without listing them.
//
// Queens: a depth-first search of bit masks (the columns and both diagonals that the rows above
// attack), which searches each class of solutions about once: where the top row's piece stands
// in a corner, only one of the class's two images with that corner; otherwise only the images
// whose top row's piece is the nearest of the four edges' pieces to a corner, from the left. Each
// class is counted where it is found first among its images, with as many solutions as it has
// images (8, 4 or 2). The work is split by the first rows' pieces into many parts, which the
// threads take one after another.
//
// Rooks: worked out, not searched: n! solutions, and the distinct ones by Burnside's lemma, the
// average over the eight symmetries of the placements each one keeps.
class SolutionCounter {
public:
    static constexpr std::int32_t MaxQueens = 26;  // the search's masks hold a row in 32 bits
    static constexpr std::int32_t MaxRooks = 20;   // 21! needs more than 64 bits

    // n from 1 to MaxQueens (queens) or MaxRooks (rooks), else std::invalid_argument. threads: how
    // many search at once, 0 for as many as the machine runs; the figures do not depend on it.
    // Plans the work, but searches nothing.
    SolutionCounter(std::int32_t n, bool queens, unsigned threads = 0);
    ~SolutionCounter();
    SolutionCounter(const SolutionCounter&) = delete;
    SolutionCounter& operator=(const SolutionCounter&) = delete;

    // Counts, blocking the calling thread, which is one of the threads that search, until the
    // count is complete or stopped. At most once for a counter.
    CountResult Run();

    // From any thread, at any time: Run returns within a fraction of a second, incomplete unless
    // it had finished. Before Run, Run returns at once.
    void Stop();

    // From any thread, at any time.
    CountProgress Progress() const;

    // The parts the work is split into, for tests and measurements.
    std::size_t Parts() const { return parts.size(); }
    // The estimate of the nodes the whole search visits, which the progress counts in; 0 where
    // nothing is searched.
    std::uint64_t Nodes() const { return totalWeight; }

private:
    // One part of the work: the pieces of the top rows, placed, and how the search below them is
    // bounded.
    struct Part {
        std::uint8_t rows = 0;         // rows placed, from the top
        std::uint8_t columns[6] = {};  // the column of each placed row's piece
        std::uint64_t weight = 0;      // an estimate of its size, for the progress
    };

    void Plan();
    std::uint64_t Weight(const Part& part) const;
    void Work();
    // The solutions and the classes of one part.
    CountResult Search(const Part& part) const;

    std::int32_t n;
    bool queens;
    unsigned threads;
    std::vector<Part> parts;
    std::uint64_t totalWeight = 0;

    std::atomic<bool> stopRequested{false};
    std::atomic<std::size_t> nextPart{0};
    std::atomic<std::size_t> partsDone{0};
    std::atomic<std::uint64_t> weightDone{0};
    std::atomic<std::uint64_t> solutions{0};
    std::atomic<std::uint64_t> distinct{0};
    // Steady clock's ticks at Run's start and end; 0 before.
    std::atomic<std::chrono::steady_clock::rep> started{0};
    std::atomic<std::chrono::steady_clock::rep> finished{0};
};
