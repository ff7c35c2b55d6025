// What a run's record keeps of its steps: which line of the log holds which step, and which steps
// the history keeps to be shown again.
#include "RunRecord.h"
#include "SearchCode.h"
#include "SearchWalk.h"
#include "TreeEstimate.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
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
    void walkFollowsTheEngine_data();
    void walkFollowsTheEngine();
    void milestonesAlongTheRun_data();
    void milestonesAlongTheRun();
    void stepsNotKeptFound_data();
    void stepsNotKeptFound();
    void countsOfSteps_data();
    void countsOfSteps();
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

namespace {

// Every step of a search as the engine made it: its event and values, and the board it showed,
// read from the engine's own cells as far down as they hold pieces without a gap, with the
// solutions up to it; and the NoMoreSolutions at the end.
std::vector<StepHistory::Position> EngineSteps(std::int32_t n, bool queens, const FixedPieces& fixed = {})
{
    static std::vector<StepHistory::Position>* steps = nullptr;
    static std::int32_t size = 0;
    std::vector<StepHistory::Position> made;
    steps = &made;
    size = n;
    GameBoard engine(n, [](const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                           std::int32_t i3, std::int32_t i4) -> std::int32_t {
        if (event == SolverEvent::QueryStop)
            return 0;
        StepHistory::Position position;
        position.event = event;
        position.i1 = i1;
        position.i2 = i2;
        position.i3 = i3;
        position.i4 = i4;
        position.solution = (steps->empty() ? 0 : steps->back().solution) + (event == SolverEvent::Solution);
        for (std::int32_t row = 0; row < size; ++row) {
            const std::uint8_t* rowCells = cells + row * size;
            const auto piece = std::find(rowCells, rowCells + size, 1);
            if (piece == rowCells + size)
                break;
            position.columns.push_back(std::int32_t(piece - rowCells));
        }
        steps->push_back(std::move(position));
        return 0;
    });
    engine.FixPieces(fixed);
    engine.Solve(queens);
    steps = nullptr;
    return made;
}

bool Same(const StepHistory::Position& a, const StepHistory::Position& b)
{
    return a.event == b.event && a.i1 == b.i1 && a.i2 == b.i2 && a.i3 == b.i3 && a.i4 == b.i4 &&
           a.solution == b.solution && a.columns == b.columns;
}

QByteArray Described(const StepHistory::Position& position)
{
    QByteArray text = QByteArray::number(int(position.event)) + ' ' + QByteArray::number(position.i1) + ',' +
                      QByteArray::number(position.i2) + ',' + QByteArray::number(position.i3) + ',' +
                      QByteArray::number(position.i4) + " solution " + QByteArray::number(qlonglong(position.solution)) +
                      ':';
    for (const std::int32_t column : position.columns)
        text += ' ' + QByteArray::number(column);
    return text;
}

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

void TestRunRecord::walkFollowsTheEngine_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<QByteArray>("fixed");
    for (int n : {1, 2, 3, 4, 5, 6, 8})
        QTest::addRow("%d queens", n) << n << true << QByteArray();
    for (int n : {1, 2, 4, 6})
        QTest::addRow("%d rooks", n) << n << false << QByteArray();
    // Pieces set by hand: the search passes their rows and meets them below.
    QTest::newRow("6 queens, the first row set") << 6 << true << QByteArray("1.....");
    QTest::newRow("7 queens, every second row set") << 7 << true << QByteArray(".1.4.0.");
    QTest::newRow("6 queens, the second and the last row set") << 6 << true << QByteArray(".3...1");
    QTest::newRow("5 rooks, the middle row set") << 5 << false << QByteArray("..2..");
    QTest::newRow("4 queens, every row set") << 4 << true << QByteArray("1302");
    QTest::newRow("5 queens, two set that attack") << 5 << true << QByteArray("0.2..");
    QTest::newRow("8 queens, two set that leave none") << 8 << true << QByteArray("02......");
}

// The walk makes the engine's steps with their boards, from the start and from after any step.
void TestRunRecord::walkFollowsTheEngine()
{
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(QByteArray, fixed);
    const FixedPieces pieces = Fixed(fixed.constData());
    const std::vector<StepHistory::Position> truth = EngineSteps(n, queens, pieces);
    QCOMPARE(truth.back().event, SolverEvent::NoMoreSolutions);
    SearchWalk fromStart(n, queens, pieces);
    for (const StepHistory::Position& step : truth) {
        const SearchWalk::Step next = fromStart.Next();
        QCOMPARE(next.event, step.event);
        if (!Same(fromStart.Shown(), step))
            QCOMPARE(Described(fromStart.Shown()), Described(step));
    }
    QCOMPARE(fromStart.Next().event, SolverEvent::NoMoreSolutions);
    // From after each step, the next few.
    for (std::size_t after = 0; after + 1 < truth.size(); ++after) {
        SearchWalk walk(n, queens, truth[after], pieces);
        for (std::size_t step = after + 1; step < std::min(truth.size(), after + 30); ++step) {
            walk.Next();
            if (!Same(walk.Shown(), truth[step]))
                QFAIL(QByteArray::number(qulonglong(after)) + " -> " + QByteArray::number(qulonglong(step)) + ": " +
                      Described(walk.Shown()) + " for " + Described(truth[step]));
        }
    }
}

void TestRunRecord::milestonesAlongTheRun_data()
{
    QTest::addColumn<int>("milestones");
    QTest::addColumn<qulonglong>("spacing");
    constexpr std::uint64_t stride = StepHistory::stride;
    QTest::newRow("as many as the run has") << int(StepHistory::defaultMilestones) << qulonglong(stride);
    // Three checkpoints of 10 queens: the third thins them out.
    QTest::newRow("two at most") << 2 << qulonglong(2 * stride);
}

// A history fed the steps of 10 queens, more than it keeps, has a milestone before every step at
// the last multiple of the spacing, where the search stood then.
void TestRunRecord::milestonesAlongTheRun()
{
    QFETCH(int, milestones);
    QFETCH(qulonglong, spacing);
    constexpr std::int32_t n = 10;
    const std::vector<StepHistory::Position> truth = EngineSteps(n, true);
    const std::uint64_t steps = truth.size() - 1;
    StepHistory history(n, {}, std::size_t(milestones));
    std::array<std::int32_t, StepHistory::maxBoardSize> columns{};
    StepTally before;
    for (std::uint64_t step = 0; step < steps; ++step) {
        const StepHistory::Position& made = truth[step];
        history.Add(step, made.event, made.i1, made.i2, made.i3, made.i4, columns.data(), before);
        before.Take(made.event, made.i1, n);
        std::copy(made.columns.begin(), made.columns.end(), columns.begin());
    }
    QVERIFY(history.First(steps) > 0);
    QCOMPARE(history.MilestoneSpacing(), std::uint64_t(spacing));
    const std::uint64_t asked[] = {0, 1, 5, spacing - 1, spacing, spacing + 1, 300000, steps - 1};
    for (const std::uint64_t step : asked) {
        const StepHistory::Milestone milestone = history.MilestoneBefore(step);
        QCOMPARE(milestone.step, step / spacing * spacing);
        QCOMPARE(milestone.after.has_value(), milestone.step > 0);
        if (milestone.after)
            QCOMPARE(Described(*milestone.after), Described(truth[milestone.step - 1]));
    }
}

void TestRunRecord::stepsNotKeptFound_data()
{
    QTest::addColumn<int>("listed");  // the solutions the list keeps; -1 all
    QTest::addColumn<int>("n");
    QTest::addColumn<QByteArray>("fixed");
    QTest::newRow("all listed") << -1 << 10 << QByteArray();
    QTest::newRow("five listed") << 5 << 10 << QByteArray();
    QTest::newRow("none listed") << 0 << 10 << QByteArray();
    QTest::newRow("11 queens, a piece set in the last row") << -1 << 11 << QByteArray("..........5");
}

// A run of queens with more steps than its history keeps: the position of any step, and the next
// and the previous solution, backtrack and collision from steps kept and not, are the engine's.
void TestRunRecord::stepsNotKeptFound()
{
    QFETCH(int, listed);
    QFETCH(int, n);
    QFETCH(QByteArray, fixed);
    const FixedPieces pieces = Fixed(fixed.constData());
    const std::vector<StepHistory::Position> truth = EngineSteps(n, true, pieces);
    const std::uint64_t steps = truth.size() - 1;
    const std::size_t budget =
        listed < 0 ? SolutionList::defaultBudget : std::size_t(listed) * (std::size_t(n) + sizeof(std::uint64_t));
    RunRecord record(n, true, false, 1, pieces, budget);
    RunFixedSearch(record, pieces, [](const std::uint8_t*) {});
    QCOMPARE(record.Steps(), steps);
    const std::uint64_t kept = record.History().First(steps);
    QVERIFY(kept > 0);
    QVERIFY(!record.PositionAtAnyStep(steps));

    const auto expected = [&](SolverEvent event, std::uint64_t from, bool forward) -> std::optional<std::uint64_t> {
        if (forward) {
            for (std::uint64_t step = from + 1; step < steps; ++step) {
                if (truth[step].event == event)
                    return step;
            }
        } else {
            for (std::uint64_t step = std::min(from, steps); step-- > 0;) {
                if (truth[step].event == event)
                    return step;
            }
        }
        return std::nullopt;
    };
    const std::uint64_t firstSolution = *expected(SolverEvent::Solution, 0, true);
    const std::uint64_t lastSolution = *expected(SolverEvent::Solution, steps, false);
    const std::uint64_t origins[] = {0,           4,    firstSolution - 1, firstSolution, firstSolution + 1,
                                     99991,       kept - 1, kept,          kept + 7,      300007,
                                     lastSolution, lastSolution + 1, steps - 1, steps};
    for (const std::uint64_t from : origins) {
        const QByteArray where = "from " + QByteArray::number(qulonglong(from));
        if (from < steps) {
            const auto position = record.PositionAtAnyStep(from);
            QVERIFY2(position, where);
            QCOMPARE(Described(*position), Described(truth[from]));
        }
        for (const SolverEvent event : {SolverEvent::Solution, SolverEvent::Backtrack, SolverEvent::Collision}) {
            const QByteArray what = where + " event " + QByteArray::number(int(event));
            QVERIFY2(record.NextStepOf(event, from) == expected(event, from, true), what + " next");
            QVERIFY2(record.PreviousStepOf(event, from) == expected(event, from, false), what + " previous");
        }
    }
}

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
