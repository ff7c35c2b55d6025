// What a run's record keeps of its steps: which line of the log holds which step, and which steps
// the history keeps to be shown again.
#include "RunRecord.h"
#include "SearchCode.h"
#include "TreeEstimate.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <numeric>

#include <optional>
#include <utility>
#include <vector>

class TestRunRecord : public QObject {
    Q_OBJECT

private slots:
    void stepsAndLines_data();
    void stepsAndLines();
    void firstStepKept_data();
    void firstStepKept();
    void stepsLeftCounted_data();
    void stepsLeftCounted();
    void stepsLeftEstimated_data();
    void stepsLeftEstimated();
    void searchCodeOfSteps_data();
    void searchCodeOfSteps();
    void countsOfSteps_data();
    void countsOfSteps();
};

using Pairs = std::vector<std::pair<std::uint64_t, std::size_t>>;  // (step, line)
Q_DECLARE_METATYPE(Pairs)

void TestRunRecord::stepsAndLines_data()
{
    // Steps logged in order, on lines in order; a gap in either starts a new stretch. Asked of
    // each step and line up to 12: each logged pair both ways, and nothing else.
    QTest::addColumn<Pairs>("logged");
    QTest::newRow("every step") << Pairs{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    QTest::newRow("steps missed (text messages off)") << Pairs{{0, 0}, {1, 1}, {5, 2}, {6, 3}};
    QTest::newRow("lines that are no steps") << Pairs{{0, 0}, {1, 1}, {2, 4}, {3, 5}};
    QTest::newRow("both") << Pairs{{0, 0}, {4, 1}, {5, 3}, {9, 8}, {10, 9}};
    QTest::newRow("from a later step") << Pairs{{7, 0}, {8, 1}};
}

void TestRunRecord::stepsAndLines()
{
    QFETCH(Pairs, logged);
    RunRecord record(4, true, false, 1);
    for (const auto& [step, line] : logged)
        record.StepsLogged(step, line, 1);
    for (std::uint64_t value = 0; value <= 12; ++value) {
        std::optional<std::size_t> line;
        std::optional<std::uint64_t> step;
        for (const auto& [s, l] : logged) {
            if (s == value)
                line = l;
            if (l == value)
                step = s;
        }
        QCOMPARE(record.LoggedLine(value), line);
        QCOMPARE(record.StepOfLine(std::size_t(value)), step);
    }
}

void TestRunRecord::firstStepKept_data()
{
    // The history keeps the steps from a checkpoint, one a stride, that it still holds whole.
    QTest::addColumn<qulonglong>("steps");
    QTest::addColumn<qulonglong>("first");
    constexpr std::uint64_t stride = StepHistory::stride;
    QTest::newRow("a ring full") << qulonglong(StepHistory::capacity) << 0ull;
    QTest::newRow("one more") << qulonglong(StepHistory::capacity + 1) << qulonglong(stride);
    QTest::newRow("one short of three strides") << qulonglong(3 * stride - 1) << qulonglong(stride);
    QTest::newRow("three strides") << qulonglong(3 * stride) << qulonglong(stride);
    QTest::newRow("three strides and one") << qulonglong(3 * stride + 1) << qulonglong(2 * stride);
    QTest::newRow("four strides") << qulonglong(4 * stride) << qulonglong(2 * stride);
}

void TestRunRecord::firstStepKept()
{
    QFETCH(qulonglong, steps);
    QFETCH(qulonglong, first);
    RunRecord record(4, true, false, 1);
    // A piece of the second row put down and taken back in turn, for as many steps as the row
    // asks.
    for (std::uint64_t step = 0; step < steps; ++step) {
        if (step % 2 == 0)
            record.Step(SolverEvent::Accepted, 1, std::int32_t(step / 2 % 4), 0, 0);
        else
            record.Step(SolverEvent::Backtrack, 0, 0, 0, 0);
    }
    QCOMPARE(record.Steps(), steps);
    QCOMPARE(record.History().First(steps), first);
    const auto kept = record.History().At(first, steps);
    QVERIFY(kept);
    QCOMPARE(kept->event, first % 2 == 0 ? SolverEvent::Accepted : SolverEvent::Backtrack);
    QVERIFY(record.History().At(steps - 1, steps));
    if (first > 0)
        QVERIFY(!record.History().At(first - 1, steps));
}

namespace {

// Runs a whole search of an n x n board into `record`, calling `atStep` after each of its steps.
void RunSearch(RunRecord& record, std::int32_t n, bool queens, const std::function<void()>& atStep)
{
    static RunRecord* fed = nullptr;
    static const std::function<void()>* after = nullptr;
    fed = &record;
    after = &atStep;
    GameBoard engine(n, [](const std::uint8_t*, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                           std::int32_t i4) -> std::int32_t {
        if (event <= SolverEvent::Backtrack)
            fed->Step(event, i1, i2, i3, i4);
        else if (event == SolverEvent::Solution)
            fed->Solution();
        else
            return 0;
        (*after)();
        return 0;
    });
    engine.Solve(queens);
    record.Finished();
}

}  // namespace

void TestRunRecord::searchCodeOfSteps_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::newRow("1 queen") << 1 << true;
    QTest::newRow("4 queens") << 4 << true;
    QTest::newRow("6 queens") << 6 << true;
    QTest::newRow("4 rooks") << 4 << false;
}

// Every step of a run, as its record gives it back, has the line and the open calls that a
// search written as the code reads, run by the test, has at that step.
void TestRunRecord::searchCodeOfSteps()
{
    QFETCH(int, n);
    QFETCH(bool, queens);
    using SearchCode::Level;
    using SearchCode::Line;
    struct Expected {
        SolverEvent event;
        Line line;
        std::vector<Level> stack;
    };
    std::vector<Expected> expected;
    std::vector<Level> calls;
    std::vector<int> columns;
    const auto attacked = [&](int row, int column) {
        for (int above = 0; above < row; ++above) {
            const int distance = column - columns[std::size_t(above)];
            if (distance == 0 || (queens && std::abs(distance) == row - above))
                return true;
        }
        return false;
    };
    std::function<void(int)> search = [&](int row) {
        if (row == n) {
            calls.push_back({row, -1, false});
            expected.push_back({SolverEvent::Solution, Line::Solution, calls});
            calls.pop_back();
            return;
        }
        calls.push_back({row, -1, false});
        columns.push_back(-1);
        for (int column = 0; column < n; ++column) {
            calls.back() = {row, column, false};
            columns.back() = column;
            if (attacked(row, column)) {
                expected.push_back({SolverEvent::Collision, Line::IfAttacked, calls});
                continue;
            }
            calls.back().placed = true;
            expected.push_back({SolverEvent::Accepted, Line::Place, calls});
            search(row + 1);
        }
        calls.back().placed = false;
        if (row > 0)
            expected.push_back({SolverEvent::Backtrack, Line::BackUp, calls});
        calls.pop_back();
        columns.pop_back();
    };
    search(0);

    RunRecord record(n, queens, false, 1);
    RunSearch(record, n, queens, [] {});
    QCOMPARE(record.Steps(), std::uint64_t(expected.size()));
    for (std::uint64_t step = 0; step < record.Steps(); ++step) {
        const auto position = record.History().At(step, record.Steps());
        QVERIFY(position);
        const Expected& wanted = expected[step];
        const QByteArray where = QByteArray::number(qulonglong(step));
        QVERIFY2(position->event == wanted.event, where);
        QVERIFY2(SearchCode::LineOf(position->event) == wanted.line, where);
        QVERIFY2(SearchCode::Stack(*position, n) == wanted.stack, where);
    }
    QVERIFY(!SearchCode::LineOf(SolverEvent::NoMoreSolutions));
}

void TestRunRecord::stepsLeftCounted_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    for (int n : {1, 2, 3, 4, 5, 6})
        QTest::addRow("%d queens", n) << n << true;
    for (int n : {1, 2, 4, 5})
        QTest::addRow("%d rooks", n) << n << false;
}

void TestRunRecord::stepsLeftCounted()
{
    // Counted exactly, the steps left after each step and the steps taken make the whole search.
    QFETCH(int, n);
    QFETCH(bool, queens);
    RunRecord record(n, queens, false, 1);
    const std::uint64_t total = StepsOfSearch(n, queens);
    std::uint64_t wrong = 0;
    RunSearch(record, n, queens, [&] {
        const double left = record.StepsLeft(0, 0);
        if (left != double(total - record.Steps()) && wrong++ == 0)
            qWarning("after step %llu of %llu: %.0f left", qulonglong(record.Steps()), qulonglong(total), left);
    });
    QCOMPARE(record.Steps(), total);
    QCOMPARE(wrong, 0u);
    QCOMPARE(record.StepsLeft(0, 0), 0.0);
}

void TestRunRecord::stepsLeftEstimated_data()
{
    QTest::addColumn<int>("n");
    for (int n : {8, 9, 10, 11})
        QTest::addRow("%d queens", n) << n;
}

void TestRunRecord::stepsLeftEstimated()
{
    // Estimated by random walks as a run estimates it, within a factor of 3 of the truth from 5%
    // of the search on.
    QFETCH(int, n);
    RunRecord record(n, true, false, 1);
    const std::uint64_t total = StepsOfSearch(n, true);
    const std::uint64_t every = total / 40;
    double worst = 1;
    RunSearch(record, n, true, [&] {
        const std::uint64_t done = record.Steps();
        if (done < total / 20 || done % every != 0 || done == total)
            return;
        const double truth = double(total - done);
        const double left = record.StepsLeft(64, done);
        worst = std::max({worst, left / truth, truth / left});
    });
    QVERIFY2(worst <= 3, qPrintable(QString::number(worst)));
}

namespace {

// An event of a search but its polls and its end, as the engine sent it.
struct Event {
    SolverEvent event;
    std::int32_t i1, i2, i3, i4;
};

std::vector<Event> EventsOfSearch(std::int32_t n, bool queens)
{
    static std::vector<Event>* events = nullptr;
    std::vector<Event> all;
    events = &all;
    GameBoard(n, [](const std::uint8_t*, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                    std::int32_t i4) -> std::int32_t {
        if (event <= SolverEvent::Solution)
            events->push_back({event, i1, i2, i3, i4});
        return 0;
    }).Solve(queens);
    events = nullptr;
    return all;
}

}  // namespace

void TestRunRecord::countsOfSteps_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    // The pieces placed in each row where they are known: the nodes of each depth of the tree.
    QTest::addColumn<QList<qulonglong>>("knownRows");
    QTest::newRow("1 queen") << 1 << true << QList<qulonglong>{1};
    QTest::newRow("2 queens") << 2 << true << QList<qulonglong>{2, 0};
    QTest::newRow("3 queens") << 3 << true << QList<qulonglong>{3, 2, 0};
    QTest::newRow("8 queens") << 8 << true << QList<qulonglong>{8, 42, 140, 344, 568, 550, 312, 92};
    QTest::newRow("5 rooks") << 5 << false << QList<qulonglong>{5, 20, 60, 120, 120};
    // Longer than the history: the counts of its oldest steps are kept no more.
    QTest::newRow("10 queens") << 10 << true << QList<qulonglong>{};
}

void TestRunRecord::countsOfSteps()
{
    // Fed as a run at full speed feeds it, the record's counts up to any step it keeps are those
    // of the search's events up to that step, counted here by kind and row; a step older than it
    // keeps has none.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(QList<qulonglong>, knownRows);
    const std::vector<Event> events = EventsOfSearch(n, queens);
    RunRecord record(n, queens, false, 1);
    for (const Event& e : events) {
        if (e.event == SolverEvent::Solution)
            record.Solution();
        else if (record.PlainStepsAhead() > 0)
            record.PlainStep(e.event, e.i1, e.i2, e.i3, e.i4);
        else
            record.Step(e.event, e.i1, e.i2, e.i3, e.i4);
    }
    record.Finished();
    const std::uint64_t steps = record.Steps();
    QCOMPARE(steps, std::uint64_t(events.size()));

    // Asked of the first steps, the last, those around each checkpoint, and some between.
    std::vector<std::uint64_t> asked{0, 1, 2, steps / 3, steps / 2, steps - 2, steps - 1};
    for (std::uint64_t checkpoint = StepHistory::stride; checkpoint < steps; checkpoint += StepHistory::stride)
        asked.insert(asked.end(), {checkpoint - 1, checkpoint, checkpoint + 1});
    std::sort(asked.begin(), asked.end());
    asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
    asked.erase(std::remove_if(asked.begin(), asked.end(), [&](std::uint64_t step) { return step >= steps; }),
                asked.end());

    std::vector<std::uint64_t> placed(std::size_t(n), 0);
    std::uint64_t collisions = 0, backtracks = 0;
    std::int64_t solutions = 0;
    std::uint64_t counted = 0;  // the events counted here so far
    const std::uint64_t first = record.History().First(steps);
    for (const std::uint64_t step : asked) {
        for (; counted <= step; ++counted) {
            const Event& e = events[counted];
            if (e.event == SolverEvent::Accepted)
                ++placed[std::size_t(e.i1)];
            collisions += e.event == SolverEvent::Collision;
            backtracks += e.event == SolverEvent::Backtrack;
            solutions += e.event == SolverEvent::Solution;
        }
        const QByteArray where = "step " + QByteArray::number(qulonglong(step));
        const std::optional<StepTally> counts = record.CountsAt(step);
        QVERIFY2(counts.has_value() == (step >= first), where);
        if (!counts)
            continue;
        for (int row = 0; row < n; ++row)
            QVERIFY2(counts->PlacedInRow(row) == placed[std::size_t(row)], where + ", row " + QByteArray::number(row));
        QVERIFY2(counts->Placed() == std::accumulate(placed.begin(), placed.end(), std::uint64_t{0}), where);
        QVERIFY2(counts->Collisions() == collisions, where);
        QVERIFY2(counts->Backtracks() == backtracks, where);
        QVERIFY2(counts->Solutions() == solutions, where);
        QVERIFY2(counts->Steps() == step + 1, where);
    }
    QVERIFY(first > 0 || knownRows.size() == n);
    QVERIFY(record.Counts() == record.CountsAt(steps - 1));
    QCOMPARE(record.Counts().Solutions(), record.Solutions());
    QVERIFY(!record.CountsAt(steps));
    for (int row = 0; row < int(knownRows.size()); ++row)
        QCOMPARE(record.Counts().PlacedInRow(row), knownRows[row]);
}

QTEST_APPLESS_MAIN(TestRunRecord)
#include "tst_runrecord.moc"
