// The message pane's store and view: appending text lines and the records of a run's events,
// and the memory they take.
// Runs on Qt's offscreen platform unless DISPLAY is set.
#include "GameBoard.h"
#include "LogView.h"

#include "QtBenchmarkMain.h"

#include <QApplication>

#include <vector>

namespace {

const char* const runLines[] = {"Accepted at 5,3.", "Collision. 6,1 with 4,1", "Collision. 6,2 with 5,3",
                                "Backtracking to row 4", "******* Solution *******"};

// The time per line appended, and the store's bytes per line.
void ReportPerLine(benchmark::State& state, std::size_t count, std::size_t bytes)
{
    state.counters["bytes_per_line"] = double(bytes) / double(count);
    state.counters["per_line"] = benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate
                                                                      | benchmark::Counter::kInvert);
}

void AppendToStore(benchmark::State& state)
{
    const auto count = std::size_t(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        LogLines lines;
        for (std::size_t i = 0; i < count; ++i)
            lines.Append(runLines[i % std::size(runLines)]);
        bytes = lines.BytesUsed();
        benchmark::DoNotOptimize(bytes);
    }
    ReportPerLine(state, count, bytes);
}

// The records of a run's events, as the run appends them.
void AppendEventsToStore(benchmark::State& state)
{
    const auto count = std::size_t(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        LogLines lines;
        for (std::size_t i = 0; i < count; ++i) {
            const auto row = std::int32_t(i % 9);
            lines.AppendEvent(SolverEvent(i % 4), row, row / 2, row / 3, 0);
        }
        bytes = lines.BytesUsed();
        benchmark::DoNotOptimize(bytes);
    }
    ReportPerLine(state, count, bytes);
}

struct Event {
    SolverEvent code;
    std::int32_t i1, i2, i3, i4;
};
std::vector<Event>* collected = nullptr;

std::int32_t CollectEvent(const std::uint8_t*, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                          std::int32_t i4)
{
    if (event != SolverEvent::QueryStop)
        collected->push_back({event, i1, i2, i3, i4});
    return 0;
}

// The records of a whole search's events, in the order the search sends them, whose kinds
// follow one another as irregularly as in a run.
void AppendSearchToStore(benchmark::State& state, int n, bool queens)
{
    std::vector<Event> events;
    collected = &events;
    GameBoard(n, &CollectEvent).Solve(queens);
    std::size_t bytes = 0;
    for (auto _ : state) {
        LogLines lines;
        for (const Event& event : events)
            lines.AppendEvent(event.code, event.i1, event.i2, event.i3, event.i4);
        bytes = lines.BytesUsed();
        benchmark::DoNotOptimize(bytes);
    }
    ReportPerLine(state, events.size(), bytes);
}

// As the run does it: append, then let the event loop run.
void AppendToShownView(benchmark::State& state)
{
    const auto count = std::size_t(state.range(0));
    TLogView view;
    view.resize(226, 300);
    view.show();
    for (auto _ : state) {
        view.Clear();
        for (std::size_t i = 0; i < count; ++i) {
            view.Append(runLines[i % std::size(runLines)]);
            QApplication::processEvents();
        }
    }
    state.counters["per_line"] = benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate
                                                                      | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(AppendToStore)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(AppendEventsToStore)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AppendSearchToStore, rooks_8, 8, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AppendSearchToStore, queens_10, 10, true)->Unit(benchmark::kMillisecond);
BENCHMARK(AppendToShownView)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

TARNWICK_QT_BENCHMARK_MAIN()
