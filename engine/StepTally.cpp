/*
 * Adds up the tally's counters, either for one kind of step or for the whole run.
 */
#include "StepTally.h"

std::uint64_t StepTally::Total(SolverEvent kind) const
{
    std::uint64_t total = 0;
    for (std::int32_t row = 0; row < maxRows; ++row)
        total += At(kind, row);
    return total;
}

std::uint64_t StepTally::Steps() const
{
    std::uint64_t steps = std::uint64_t(solutions);
    // Takes in the other kinds and the rows off the board, which Total leaves out.
    for (const std::uint64_t count : counts)
        steps += count;
    return steps;
}
