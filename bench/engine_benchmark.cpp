// The engine alone: complete searches through a callback that only counts, so the figures
// are the search's own cost per event.
#include "GameBoard.h"

#include <benchmark/benchmark.h>

namespace {

std::int64_t eventCount = 0;

std::int32_t CountEvent(const std::uint8_t*, SolverEvent, std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
    ++eventCount;
    return 0;
}

void CompleteSearch(benchmark::State& state, int n, bool queens)
{
    eventCount = 0;
    std::int64_t solutions = 0;
    for (auto _ : state) {
        GameBoard engine(n, &CountEvent);
        solutions = engine.Solve(queens);
        benchmark::DoNotOptimize(solutions);
    }
    state.counters["events"] = double(eventCount) / double(state.iterations());
    state.counters["solutions"] = double(solutions);
    // Seconds per event, shown by the library in its own units (ns).
    state.counters["per_event"] = benchmark::Counter(double(eventCount), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_CAPTURE(CompleteSearch, queens_8, 8, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompleteSearch, rooks_8, 8, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompleteSearch, queens_10, 10, true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
