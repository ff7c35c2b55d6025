#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

// main() for benchmarks of widgets: on Qt's offscreen platform unless DISPLAY names an X server.
#define TARNWICK_QT_BENCHMARK_MAIN()                                                               \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        if (!std::getenv("DISPLAY"))                                                               \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication application(argc, argv);                                                      \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
