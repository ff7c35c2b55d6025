// What a run's record keeps of its steps: which line of the log holds which step, and which steps
// the history keeps to be shown again.
#include "RunRecord.h"
#include "SearchCode.h"
#include "TreeEstimate.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <set>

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
    void fixedPiecesInEveryPosition_data();
    void fixedPiecesInEveryPosition();
    void imagesThatMoveAFixedPieceAreOtherBoards();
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

// Pieces fixed as written, a character a row: a digit its column, '.' none.
FixedPieces Fixed(const char* rows);
// Runs a whole search from `fixed` pieces into `record`, calling `atStep` after each of its steps
// with the board the engine shows.
void RunFixedSearch(RunRecord& record, const FixedPieces& fixed,
                    const std::function<void(const std::uint8_t* cells)>& atStep);

void TestRunRecord::searchCodeOfSteps_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<QByteArray>("fixed");
    QTest::newRow("1 queen") << 1 << true << QByteArray();
    QTest::newRow("4 queens") << 4 << true << QByteArray();
    QTest::newRow("6 queens") << 6 << true << QByteArray();
    QTest::newRow("4 rooks") << 4 << false << QByteArray();
    QTest::newRow("6 queens, rows fixed at the top, between and at the bottom") << 6 << true << QByteArray("1..0.4");
    QTest::newRow("5 rooks, two rows fixed") << 5 << false << QByteArray(".3..0");
}

// Every step of a run, as its record gives it back, has the line, the way to it from the step
// before and the open calls that a search written as the code reads, run by the test, has at that
// step; and every line of the code is lit, or on a step's way, at some step.
void TestRunRecord::searchCodeOfSteps()
{
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(QByteArray, fixed);
    const FixedPieces pieces = Fixed(fixed.constData());
    const FixedPieces* const fixedPieces = pieces.Any() ? &pieces : nullptr;
    using SearchCode::Level;
    using SearchCode::Line;
    struct Expected {
        SolverEvent event;
        Line line;
        std::vector<Line> path;
        std::vector<Level> stack;
    };
    std::vector<Expected> expected;
    std::vector<Level> calls;
    std::vector<int> columns;
    std::vector<Line> passed;  // the lines run since the last step
    const auto step = [&](SolverEvent event, Line line) {
        expected.push_back({event, line, std::exchange(passed, {}), calls});
    };
    const auto attacked = [&](int row, int column) {
        for (int other = 0; other < n; ++other) {
            const int at = other < row ? columns[std::size_t(other)] : pieces.ColumnOf(other);
            const int distance = column - at;
            if (other != row && at >= 0 && (distance == 0 || (queens && std::abs(distance) == std::abs(row - other))))
                return true;
        }
        return false;
    };
    const int firstFree = pieces.FreeRowAtOrBelow(0, n), lastFree = pieces.FreeRowAtOrAbove(n - 1);
    std::function<void(int)> search = [&](int row) {
        passed.push_back(Line::Search);
        if (pieces.Holds(row)) {
            // Its piece stands: the next row's search at once.
            passed.push_back(Line::SetRow);
            calls.push_back({row, pieces.ColumnOf(row), true, true});
            columns.push_back(pieces.ColumnOf(row));
            search(row + 1);
            calls.pop_back();
            columns.pop_back();
            return;
        }
        calls.push_back({row, -1, false});
        columns.push_back(-1);
        for (int column = 0; column < n; ++column) {
            passed.push_back(Line::ForEachColumn);
            calls.back() = {row, column, false};
            columns.back() = column;
            if (attacked(row, column)) {
                step(SolverEvent::Collision, Line::IfAttacked);
                continue;
            }
            calls.back().placed = true;
            step(SolverEvent::Accepted, Line::Place);
            if (row == lastFree) {
                step(SolverEvent::Solution, Line::Solution);
            } else {
                passed.push_back(Line::Recurse);
                search(row + 1);
            }
        }
        passed.push_back(Line::ForEachColumn);  // no column left
        calls.back().placed = false;
        if (row != firstFree)
            step(SolverEvent::Backtrack, Line::BackUp);
        calls.pop_back();
        columns.pop_back();
    };
    search(0);

    RunRecord record(n, queens, false, 1, pieces);
    RunFixedSearch(record, pieces, [](const std::uint8_t*) {});
    QCOMPARE(record.Steps(), std::uint64_t(expected.size()));
    std::set<Line> seen;
    for (std::uint64_t at = 0; at < record.Steps(); ++at) {
        const auto position = record.History().At(at, record.Steps());
        QVERIFY(position);
        const Expected& wanted = expected[at];
        const QByteArray where = QByteArray::number(qulonglong(at));
        QVERIFY2(position->event == wanted.event, where);
        QVERIFY2(SearchCode::LineOf(position->event) == wanted.line, where);
        QVERIFY2(SearchCode::PathTo(*position, fixedPieces) == wanted.path, where);
        QVERIFY2(SearchCode::Stack(*position, n, fixedPieces) == wanted.stack, where);
        seen.insert(wanted.line);
        seen.insert(wanted.path.begin(), wanted.path.end());
    }
    QVERIFY(!SearchCode::LineOf(SolverEvent::NoMoreSolutions));
    // The rule of the attacks is a remark, not a line that runs; the line of the fixed rows is in
    // the code of a search from fixed pieces alone.
    if (n >= 4)
        QCOMPARE(seen.size(), std::size_t(Line::Count) - (fixedPieces ? 1 : 2));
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

// Pieces fixed as written, a character a row: a digit its column, '.' none.
FixedPieces Fixed(const char* rows)
{
    FixedPieces fixed;
    for (const char* row = rows; *row; ++row)
        fixed.columns.push_back(*row == '.' ? -1 : *row - '0');
    return fixed;
}

void RunFixedSearch(RunRecord& record, const FixedPieces& fixed,
                    const std::function<void(const std::uint8_t* cells)>& atStep)
{
    static RunRecord* fed = nullptr;
    static const std::function<void(const std::uint8_t*)>* after = nullptr;
    fed = &record;
    after = &atStep;
    GameBoard engine(record.BoardSize(), [](const std::uint8_t* cells, SolverEvent event, std::int32_t i1,
                                            std::int32_t i2, std::int32_t i3, std::int32_t i4) -> std::int32_t {
        if (event <= SolverEvent::Backtrack)
            fed->Step(event, i1, i2, i3, i4);
        else if (event == SolverEvent::Solution)
            fed->Solution();
        else
            return 0;
        (*after)(cells);
        return 0;
    });
    engine.FixPieces(fixed);
    engine.Solve(record.Queens());
    record.Finished();
}

void TestRunRecord::fixedPiecesInEveryPosition_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<QByteArray>("fixed");
    QTest::newRow("4 queens, the first row") << 4 << true << QByteArray("1...");
    QTest::newRow("6 queens, the top two rows") << 6 << true << QByteArray("14....");
    QTest::newRow("6 queens, the second and the last row") << 6 << true << QByteArray(".3...1");
    QTest::newRow("7 queens, every second row") << 7 << true << QByteArray(".1.4.0.");
    QTest::newRow("5 rooks, in the middle") << 5 << false << QByteArray("..2..");
}

void TestRunRecord::fixedPiecesInEveryPosition()
{
    // At every step of a search from fixed pieces, the record's position holds the rows from the
    // top as far as the engine's board holds pieces without a gap, fixed rows among them, and
    // the board's other pieces are fixed ones; the history gives the same position back; the
    // steps left, counted, make the whole search.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(QByteArray, fixed);
    const FixedPieces pieces = Fixed(fixed.constData());
    RunRecord record(n, queens, false, 1, pieces);
    const std::uint64_t total = StepsOfSearch(n, queens, pieces);
    int wrong = 0;
    RunFixedSearch(record, pieces, [&](const std::uint8_t* cells) {
        const std::uint64_t step = record.Steps() - 1;
        const auto position = record.PositionAt(step);
        const auto kept = record.History().At(step, step + 1);
        std::vector<std::int32_t> shown;  // each row's piece on the engine's board, -1 for none
        for (int row = 0; row < n; ++row) {
            const auto* begin = cells + row * n;
            const auto* piece = std::find(begin, begin + n, 1);
            shown.push_back(piece == begin + n ? -1 : std::int32_t(piece - begin));
        }
        std::vector<std::int32_t> fromRecord(std::size_t(n), -1);
        for (std::size_t row = 0; position && row < position->columns.size(); ++row)
            fromRecord[row] = position->columns[row];
        for (int row = 0; row < n; ++row) {
            if (pieces.Holds(row))
                fromRecord[std::size_t(row)] = pieces.ColumnOf(row);
        }
        const bool whole = position && !pieces.Holds(std::int32_t(position->columns.size()));
        const bool same = position && kept && fromRecord == shown && whole && kept->columns == position->columns &&
                          kept->event == position->event && kept->i1 == position->i1;
        const bool counted = record.StepsLeft(0, 0) == double(total - record.Steps());
        if ((!same || !counted) && wrong++ == 0)
            qWarning("step %llu: %s", qulonglong(step), same ? "steps left" : "position");
    });
    QCOMPARE(wrong, 0);
    QCOMPARE(record.Steps(), total);
}

void TestRunRecord::imagesThatMoveAFixedPieceAreOtherBoards()
{
    // Three rooks with the middle one fixed have two solutions, each the other turned a quarter:
    // one class, whose first is the first found. With a corner fixed, the only image that keeps
    // it is the mirror on its diagonal, which leaves each of the two solutions as it is.
    RunRecord middle(3, false, false, 1, Fixed(".1."));
    RunFixedSearch(middle, middle.Fixed(), [](const std::uint8_t*) {});
    QCOMPARE(middle.Solutions(), std::int64_t{2});
    QCOMPARE(middle.DistinctSolutions(), std::int64_t{1});
    QCOMPARE(middle.SolutionsKept().FirstOfClass(1), std::size_t{0});
    QCOMPARE(middle.SolutionsKept().SymmetryFromFirst(1), Symmetry::QuarterTurnRight);

    RunRecord corner(3, false, false, 1, Fixed("0.."));
    RunFixedSearch(corner, corner.Fixed(), [](const std::uint8_t*) {});
    QCOMPARE(corner.Solutions(), std::int64_t{2});
    QCOMPARE(corner.DistinctSolutions(), std::int64_t{2});
    QCOMPARE(corner.SolutionsKept().FirstOfClass(1), std::size_t{1});
    QCOMPARE(corner.SolutionsKept().SymmetryFromFirst(1), Symmetry::None);
}

QTEST_APPLESS_MAIN(TestRunRecord)
#include "tst_runrecord.moc"
