// The engine alone: complete searches through a callback that only counts, so the figures
// are the search's own cost per event; the same searches drawing the map of their tree, for
// what the map adds to an event; and the same searches kept in a run's record as a run that
// plays at full speed keeps them, for what the record adds, with and without its map.
#include "GameBoard.h"
#include "RunRecord.h"
#include "SearchMap.h"

#include <benchmark/benchmark.h>

#include <vector>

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

SearchMap* map = nullptr;

std::int32_t MapEvent(const std::uint8_t*, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t, std::int32_t)
{
    ++eventCount;
    map->Take(event, i1, i2, true);
    return 0;
}

// A map 800 pixels wide, about what a window shows.
void SearchWithMap(benchmark::State& state, int n, bool queens)
{
    eventCount = 0;
    for (auto _ : state) {
        SearchMap searchMap(n, 800, queens);
        map = &searchMap;
        GameBoard engine(n, &MapEvent);
        benchmark::DoNotOptimize(engine.Solve(queens));
    }
    state.counters["per_event"] = benchmark::Counter(double(eventCount), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The map alone: the steps of a whole search, taken once, fed to a new map at each iteration.
struct Step {
    SolverEvent event;
    std::int32_t i1, i2;
};
std::vector<Step>* steps = nullptr;

std::int32_t KeepEvent(const std::uint8_t*, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t, std::int32_t)
{
    if (event != SolverEvent::QueryStop)
        steps->push_back({event, i1, i2});
    return 0;
}

void MapAlone(benchmark::State& state, int n, bool queens)
{
    std::vector<Step> search;
    steps = &search;
    GameBoard(n, &KeepEvent).Solve(queens);
    for (auto _ : state) {
        SearchMap searchMap(n, 4096, queens);
        for (const Step& step : search)
            searchMap.Take(step.event, step.i1, step.i2, true);
        benchmark::DoNotOptimize(searchMap.At(n - 1, 0));
    }
    state.counters["per_step"] =
            benchmark::Counter(double(search.size()) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

RunRecord* record = nullptr;

std::int32_t RecordEvent(const std::uint8_t*, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                         std::int32_t i4)
{
    if (event == SolverEvent::QueryStop)
        return 0;
    ++eventCount;
    if (event <= SolverEvent::Backtrack) {
        if (record->PlainStepsAhead() > 0)
            record->PlainStep(event, i1, i2, i3, i4);
        else
            record->Step(event, i1, i2, i3, i4);
    } else if (event == SolverEvent::Solution) {
        record->Solution();
    } else {
        record->Finished();
    }
    return 0;
}

// `mapped`: with the map of a mapped run, 800 pixels wide, which takes the steps in batches.
void SearchWithRecord(benchmark::State& state, int n, bool queens, bool mapped)
{
    eventCount = 0;
    for (auto _ : state) {
        RunRecord runRecord(n, queens, mapped, 800);
        record = &runRecord;
        GameBoard engine(n, &RecordEvent);
        benchmark::DoNotOptimize(engine.Solve(queens));
    }
    state.counters["per_event"] = benchmark::Counter(double(eventCount), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_CAPTURE(MapAlone, queens_10, 10, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapAlone, rooks_8, 8, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchWithRecord, queens_10, 10, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchWithRecord, queens_10_mapped, 10, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchWithRecord, rooks_8, 8, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchWithRecord, rooks_8_mapped, 8, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchWithMap, queens_10, 10, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchWithMap, rooks_8, 8, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompleteSearch, queens_8, 8, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompleteSearch, rooks_8, 8, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompleteSearch, queens_10, 10, true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
