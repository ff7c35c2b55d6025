#include "GameBoard.h"
#include "SolutionCounter.h"
#include "Symmetry.h"

#include <QTest>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// The solutions of a search by the window's engine: each checked against its images as the
// solutions list checks it, for the distinct ones.
struct SearchedCount {
    std::int64_t solutions = 0;
    std::uint64_t distinct = 0;
};
SearchedCount searched;
std::int32_t searchedSize = 0;

std::int32_t CountSolution(const std::uint8_t* cells, SolverEvent event, std::int32_t, std::int32_t, std::int32_t,
                           std::int32_t)
{
    if (event != SolverEvent::Solution)
        return 0;
    std::vector<std::int32_t> columns;
    for (const std::uint8_t* row = cells; row < cells + searchedSize * searchedSize; row += searchedSize)
        columns.push_back(std::int32_t(std::find(row, row + searchedSize, 1) - row));
    searched.distinct += IsLeastOfItsImages(columns.data(), searchedSize);
    return 0;
}

SearchedCount Search(std::int32_t n)
{
    searched = {};
    searchedSize = n;
    GameBoard engine(n, &CountSolution);
    searched.solutions = engine.Solve(true);
    return searched;
}

}  // namespace

class TestCountAll : public QObject {
    Q_OBJECT

private slots:
    void queens_data();
    void queens();
    void asTheEngineSearches_data();
    void asTheEngineSearches();
    void anyThreads_data();
    void anyThreads();
    void rooks_data();
    void rooks();
    void twentyRooks();
    void sizesOutOfRange();
    void progressUntilComplete();
    void stoppedWhileCounting();
    void stoppedBeforeRun();
};

void TestCountAll::queens_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<quint64>("solutions");
    QTest::addColumn<quint64>("distinct");
    // Including the small boards whose classes keep under a turn (4: one class of two, 6 and 10
    // each a class of four), and those of no solution.
    const quint64 figures[][2] = {{1, 1},       {0, 0},         {0, 0},         {2, 1},       {10, 2},
                                  {4, 1},       {40, 6},        {92, 12},       {352, 46},    {724, 92},
                                  {2680, 341},  {14200, 1787},  {73712, 9233},  {365596, 45752}};
    for (int n = 1; n <= int(std::size(figures)); ++n)
        QTest::addRow("%d", n) << n << figures[n - 1][0] << figures[n - 1][1];
}

void TestCountAll::queens()
{
    QFETCH(int, n);
    QFETCH(quint64, solutions);
    QFETCH(quint64, distinct);
    SolutionCounter counter(n, true, 2);
    const CountResult result = counter.Run();
    QCOMPARE(result.solutions, std::uint64_t(solutions));
    QCOMPARE(result.distinct, std::uint64_t(distinct));
    QVERIFY(result.complete);
}

void TestCountAll::asTheEngineSearches_data()
{
    QTest::addColumn<int>("n");
    for (int n : {5, 6, 8, 9})
        QTest::addRow("%d", n) << n;
}

// The same figures as the window's search finds, and its solutions list tells apart.
void TestCountAll::asTheEngineSearches()
{
    QFETCH(int, n);
    const SearchedCount expected = Search(n);
    const CountResult result = SolutionCounter(n, true, 1).Run();
    QCOMPARE(result.solutions, std::uint64_t(expected.solutions));
    QCOMPARE(result.distinct, expected.distinct);
}

void TestCountAll::anyThreads_data()
{
    QTest::addColumn<unsigned>("threads");
    // More threads than the parts of the work, too.
    for (unsigned threads : {1u, 2u, 5u, 3000u})
        QTest::addRow("%u", threads) << threads;
}

void TestCountAll::anyThreads()
{
    QFETCH(unsigned, threads);
    SolutionCounter counter(12, true, threads);
    if (threads > 100)
        QVERIFY(counter.Parts() < threads);
    const CountResult result = counter.Run();
    QCOMPARE(result.solutions, std::uint64_t{14200});
    QCOMPARE(result.distinct, std::uint64_t{1787});
    QVERIFY(result.complete);
}

void TestCountAll::rooks_data()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 10; ++n)
        QTest::addRow("%d", n) << n;
}

// Against every placement of n rooks, one for each permutation of the columns, each checked
// against its images.
void TestCountAll::rooks()
{
    QFETCH(int, n);
    std::vector<std::int32_t> columns(static_cast<std::size_t>(n));
    std::iota(columns.begin(), columns.end(), 0);
    std::uint64_t placements = 0, distinct = 0;
    do {
        ++placements;
        distinct += IsLeastOfItsImages(columns.data(), n);
    } while (std::next_permutation(columns.begin(), columns.end()));
    const CountResult result = SolutionCounter(n, false).Run();
    QCOMPARE(result.solutions, placements);
    QCOMPARE(result.distinct, distinct);
    QVERIFY(result.complete);
}

void TestCountAll::twentyRooks()
{
    // 20!, exact: close to the end of 64 bits.
    QCOMPARE(SolutionCounter(20, false).Run().solutions, std::uint64_t{2432902008176640000});
}

void TestCountAll::sizesOutOfRange()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, SolutionCounter(0, true));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, SolutionCounter(SolutionCounter::MaxQueens + 1, true));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, SolutionCounter(SolutionCounter::MaxRooks + 1, false));
}

// Read from another thread while the count runs, as the window reads it.
void TestCountAll::progressUntilComplete()
{
    SolutionCounter counter(14, true, 2);
    QCOMPARE(counter.Progress().shareDone, 0.0);
    QVERIFY(!counter.Progress().SecondsLeft());
    CountResult result;
    std::jthread running([&] { result = counter.Run(); });
    for (double share = 0; share < 1;) {
        const CountProgress progress = counter.Progress();
        QVERIFY(progress.shareDone >= share && progress.shareDone <= 1);
        share = progress.shareDone;
        std::this_thread::yield();
    }
    running.join();
    QVERIFY(result.complete);
    QCOMPARE(*counter.Progress().SecondsLeft(), 0.0);
}

void TestCountAll::stoppedWhileCounting()
{
    // Minutes of work, stopped once it has begun.
    SolutionCounter counter(20, true, 2);
    CountResult result;
    std::jthread running([&] { result = counter.Run(); });
    while (counter.Progress().secondsElapsed == 0)
        std::this_thread::yield();
    counter.Stop();
    running.join();
    QVERIFY(!result.complete);
    QVERIFY(counter.Progress().shareDone < 1);
}

void TestCountAll::stoppedBeforeRun()
{
    SolutionCounter counter(20, true);
    counter.Stop();
    QVERIFY(!counter.Run().complete);
}

QTEST_APPLESS_MAIN(TestCountAll)
#include "tst_countall.moc"
