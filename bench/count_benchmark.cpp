// The solution counter: whole counts of n queens on one thread and on every thread the machine
// runs, in wall time, with the solutions counted a second, in all and for each thread.
#include "SolutionCounter.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

// threads 0: as many as the machine runs.
void Count(benchmark::State& state, int n, unsigned threads)
{
    const unsigned used = threads ? threads : std::max(1u, std::thread::hardware_concurrency());
    CountResult result;
    for (auto _ : state) {
        SolutionCounter counter(n, true, used);
        result = counter.Run();
        benchmark::DoNotOptimize(result);
    }
    const double solutions = double(result.solutions) * double(state.iterations());
    state.counters["solutions"] = double(result.solutions);
    state.counters["threads"] = used;
    state.counters["per_second"] = benchmark::Counter(solutions, benchmark::Counter::kIsRate);
    state.counters["per_thread"] = benchmark::Counter(solutions / used, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK_CAPTURE(Count, queens_14_one, 14, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Count, queens_14_all, 14, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Count, queens_16_one, 16, 1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK_CAPTURE(Count, queens_16_all, 16, 0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// Minutes on one thread.
BENCHMARK_CAPTURE(Count, queens_18_one, 18, 1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(Count, queens_18_all, 18, 0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
