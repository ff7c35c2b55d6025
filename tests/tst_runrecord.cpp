// What a run's record keeps of its steps: which line of the log holds which step, and which steps
// the history keeps to be shown again.
#include "RunRecord.h"

#include <QTest>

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
        record.StepLogged(step, line);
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
            record.Step(SolverEvent::Accepted, 1, std::int32_t(step / 2 % 4), 0);
        else
            record.Step(SolverEvent::Backtrack, 0, 0, 0);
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

QTEST_APPLESS_MAIN(TestRunRecord)
#include "tst_runrecord.moc"
