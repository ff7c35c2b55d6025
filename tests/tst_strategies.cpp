// The other strategies' engines against the plain search: the same solutions, fewer steps where
// they prune, their own steps where and as they promise them, and the plain search's stop.
#include "FixedPieces.h"
#include "StepHistory.h"
#include "Strategy.h"
#include "StrategyCode.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

Q_DECLARE_METATYPE(Strategy)

namespace {

struct Event {
    SolverEvent event;
    std::int32_t i1, i2, i3, i4;
    std::string cells;  // the board, a character a square; empty for a poll
    bool operator==(const Event&) const = default;
};

// A board's pieces as a text: each row's column as a letter from 'a'; '.' for a row without one.
std::string ColumnsOf(const std::string& cells, int n)
{
    std::string columns;
    for (int row = 0; row < n; ++row) {
        const auto at = cells.find('1', std::size_t(row * n));
        columns += at < std::size_t((row + 1) * n) ? char('a' + (at - std::size_t(row * n))) : '.';
    }
    return columns;
}

std::string Mirrored(std::string columns, int n)
{
    for (char& column : columns)
        column = char('a' + n - 1 - (column - 'a'));
    return columns;
}

// What a search sends, kept. The callback gets no context, so it goes to the recorder whose
// search runs.
class Recorder {
public:
    Recorder(int n, bool keepEvents) : n(n), keepEvents(keepEvents) {}

    static std::int32_t Callback(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                                 std::int32_t i3, std::int32_t i4)
    {
        return active->Receive(cells, event, i1, i2, i3, i4);
    }

    // The strategy's search of this recorder's board, through StrategyEngine: the solutions it
    // returns, or -1 where the engine's own count, board or kind says otherwise.
    std::int64_t Run(Strategy strategy, bool queens)
    {
        StrategyEngine engine(strategy, n, &Callback);
        active = this;
        const std::int64_t found = engine.Solve(queens);
        active = nullptr;
        if (found != engine.SolutionsFound() || engine.Cells() != nullptr || engine.Kind() != strategy)
            return -1;
        return found;
    }

    int n;
    bool keepEvents;
    std::vector<Event> events;  // with keepEvents, polls among them
    // The boards of the Solution and MirrorSolution events, in order, as ColumnsOf gives them.
    std::vector<std::pair<SolverEvent, std::string>> solutions;
    std::array<std::int64_t, 256> kinds{};  // the events of each code, polls among them
    SolverEvent last = SolverEvent::QueryStop;  // the last event that is no poll
    // Events whose code and values a run's history does not keep as they were sent, and events
    // whose cells are null where they should not be, or the other way round.
    int unkept = 0;
    int wrongCells = 0;
    // From this poll on (0-based) the answer is "stop"; -1 never stops.
    int stopFromPoll = -1;
    int polls = 0;

    // Accepted, Collision and Backtrack, and the strategies' own steps.
    std::int64_t Steps() const
    {
        std::int64_t steps = 0;
        for (const SolverEvent kind : {SolverEvent::Accepted, SolverEvent::Collision, SolverEvent::Backtrack,
                                       SolverEvent::Cut, SolverEvent::MirrorSolution, SolverEvent::Move,
                                       SolverEvent::Restart})
            steps += kinds[std::uint8_t(kind)];
        return steps;
    }

private:
    std::int32_t Receive(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                         std::int32_t i3, std::int32_t i4)
    {
        ++kinds[std::uint8_t(event)];
        const bool poll = event == SolverEvent::QueryStop;
        wrongCells += (cells == nullptr) != poll;
        std::string board;
        if (cells)
            for (int square = 0; square < n * n; ++square)
                board += char('0' + cells[square]);
        if (!poll) {
            last = event;
            history.AddPlain(1, event, i1, i2, i3, i4);
            const StepHistory::Added kept = history.Recent(1);
            unkept += std::tie(kept.event, kept.i1, kept.i2, kept.i3, kept.i4) != std::tie(event, i1, i2, i3, i4);
        }
        if (event == SolverEvent::Solution || event == SolverEvent::MirrorSolution)
            solutions.emplace_back(event, ColumnsOf(board, n));
        if (keepEvents)
            events.push_back({event, i1, i2, i3, i4, board});
        if (!poll)
            return 0;
        const int thisPoll = polls++;
        return stopFromPoll >= 0 && thisPoll >= stopFromPoll;
    }

    StepHistory history{n};
    static Recorder* active;
};

Recorder* Recorder::active = nullptr;

// The strategy's search of an n x n board, every event kept.
Recorder Recorded(Strategy strategy, int n, bool queens)
{
    Recorder recorder(n, true);
    recorder.Run(strategy, queens);
    return recorder;
}

// A search's solutions and steps, once for each board and kind of piece.
struct Summary {
    std::int64_t found = 0;
    std::vector<std::pair<SolverEvent, std::string>> solutions;
    std::int64_t steps = 0;
    SolverEvent last = SolverEvent::QueryStop;
};

const Summary& SummaryOf(Strategy strategy, int n, bool queens)
{
    static std::map<std::tuple<Strategy, int, bool>, Summary> summaries;
    const auto key = std::make_tuple(strategy, n, queens);
    if (const auto known = summaries.find(key); known != summaries.end())
        return known->second;
    Recorder recorder(n, false);
    Summary summary;
    summary.found = recorder.Run(strategy, queens);
    summary.solutions = recorder.solutions;
    summary.steps = recorder.Steps();
    summary.last = recorder.last;
    return summaries[key] = summary;
}

// "Q" for a poll; otherwise the code, the four integers and the board.
std::string Describe(const Event& e)
{
    if (e.event == SolverEvent::QueryStop)
        return "Q";
    return std::to_string(int(e.event)) + ':' + std::to_string(e.i1) + ',' + std::to_string(e.i2) + ',' +
           std::to_string(e.i3) + ',' + std::to_string(e.i4) + '[' + e.cells + ']';
}

std::string Describe(const std::vector<Event>& events)
{
    std::string text;
    for (const Event& e : events)
        text += Describe(e) + ' ';
    return text;
}

std::vector<Event> Steps(const std::vector<Event>& events, std::set<SolverEvent> kinds)
{
    std::vector<Event> kept;
    std::copy_if(events.begin(), events.end(), std::back_inserter(kept),
                 [&](const Event& e) { return kinds.contains(e.event); });
    return kept;
}

char Cell(const std::string& cells, int n, int row, int column)
{
    return cells[std::size_t(row * n + column)];
}

// Whether a piece of rows 0 to `through` on the board attacks (row, column), of a row below them.
bool AttackedFromAbove(const std::string& cells, int n, bool queens, int row, int column, int through)
{
    for (int above = 0; above <= through; ++above)
        for (int at = 0; at < n; ++at)
            if (Cell(cells, n, above, at) == '1' && Attack(queens, row, column, above, at))
                return true;
    return false;
}

// The first row below `row` in which every square a piece of rows 0 to `row` attacks; n for none.
int FirstRowWithoutFreeSquare(const std::string& cells, int n, bool queens, int row)
{
    for (int below = row + 1; below < n; ++below) {
        bool free = false;
        for (int column = 0; column < n && !free; ++column)
            free = !AttackedFromAbove(cells, n, queens, below, column, row);
        if (!free)
            return below;
    }
    return n;
}

// The pieces on a board of a piece a row that another attacks.
int AttackedPieces(const std::string& columns, bool queens)
{
    int attacked = 0;
    for (std::size_t row = 0; row < columns.size(); ++row) {
        bool hit = false;
        for (std::size_t other = 0; other < columns.size() && !hit; ++other)
            hit = other != row && Attack(queens, int(row), columns[row] - 'a', int(other), columns[other] - 'a');
        attacked += hit;
    }
    return attacked;
}

void SearchColumns()
{
    QTest::addColumn<Strategy>("strategy");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
}

// Rows of the strategy's searches: of queens on each board size of `queens`, of rooks on each of
// `rooks`.
void AddSearches(Strategy strategy, const std::vector<int>& queens, const std::vector<int>& rooks)
{
    for (const int n : queens)
        QTest::addRow("%s, %d queens", StrategyName(strategy).data(), n) << strategy << n << true;
    for (const int n : rooks)
        QTest::addRow("%s, %d rooks", StrategyName(strategy).data(), n) << strategy << n << false;
}

std::vector<int> Sizes(int first, int last)
{
    std::vector<int> sizes;
    for (int n = first; n <= last; ++n)
        sizes.push_back(n);
    return sizes;
}

// The strategies besides the plain one that find every solution.
std::vector<Strategy> Complete()
{
    std::vector<Strategy> complete;
    std::copy_if(allStrategies.begin(), allStrategies.end(), std::back_inserter(complete),
                 [](Strategy strategy) { return strategy != Strategy::Plain && FindsEverySolution(strategy); });
    return complete;
}

}  // namespace

class TestStrategies : public QObject {
    Q_OBJECT

private slots:
    void namesAndEngines();
    void sameSolutionsAsThePlainSearch_data();
    void sameSolutionsAsThePlainSearch();
    void fewerStepsThanThePlainSearch_data();
    void fewerStepsThanThePlainSearch();
    void forwardCheckingIsThePlainSearchCut_data();
    void forwardCheckingIsThePlainSearchCut();
    void safeSquaresAreThePlainSearchsPlacements_data();
    void safeSquaresAreThePlainSearchsPlacements();
    void minConflictsEndsOnASolution_data();
    void minConflictsEndsOnASolution();
    void stopEndsTheSearchAtOnce_data();
    void stopEndsTheSearchAtOnce();
    void everyEventFitsTheHistory_data();
    void everyEventFitsTheHistory();
};

void TestStrategies::namesAndEngines()
{
    std::set<std::string_view> names;
    for (const Strategy strategy : allStrategies) {
        QCOMPARE(StrategyNamed(StrategyName(strategy)), strategy);
        names.insert(StrategyName(strategy));
        StrategyEngine engine(strategy, 5, &Recorder::Callback);
        QCOMPARE(engine.Kind(), strategy);
        QCOMPARE(engine.BoardSize(), 5);
        QCOMPARE(engine.Plain() != nullptr, strategy == Strategy::Plain);
    }
    QCOMPARE(names.size(), allStrategies.size());
    QCOMPARE(StrategyNamed("Plain"), std::nullopt);
    QCOMPARE(StrategyNamed(""), std::nullopt);
}

void TestStrategies::sameSolutionsAsThePlainSearch_data()
{
    SearchColumns();
    for (const Strategy strategy : Complete())
        AddSearches(strategy, Sizes(1, 10), Sizes(1, 7));
}

void TestStrategies::sameSolutionsAsThePlainSearch()
{
    // Every solution once: forward checking and safe squares in the plain search's order, mirror
    // half each solution followed by its mirror image.
    QFETCH(Strategy, strategy);
    QFETCH(int, n);
    QFETCH(bool, queens);

    const Summary& plain = SummaryOf(Strategy::Plain, n, queens);
    const Summary& other = SummaryOf(strategy, n, queens);
    QCOMPARE(other.found, std::int64_t(other.solutions.size()));
    QCOMPARE(other.last, SolverEvent::NoMoreSolutions);
    std::vector<std::string> expected, found;
    for (const auto& [event, columns] : plain.solutions)
        expected.push_back(columns);
    for (std::size_t i = 0; i < other.solutions.size(); ++i) {
        const auto& [event, columns] = other.solutions[i];
        found.push_back(columns);
        if (strategy != Strategy::MirrorHalf) {
            QCOMPARE(event, SolverEvent::Solution);
        } else if (n > 1) {
            QCOMPARE(event, i % 2 ? SolverEvent::MirrorSolution : SolverEvent::Solution);
            if (i % 2)
                QCOMPARE(columns, Mirrored(other.solutions[i - 1].second, n));
        }
    }
    if (strategy == Strategy::MirrorHalf)
        std::sort(found.begin(), found.end());
    QCOMPARE(found, expected);
}

void TestStrategies::fewerStepsThanThePlainSearch_data()
{
    SearchColumns();
    AddSearches(Strategy::ForwardChecking, Sizes(4, 10), {});
    AddSearches(Strategy::MirrorHalf, Sizes(4, 10), Sizes(4, 7));
}

void TestStrategies::fewerStepsThanThePlainSearch()
{
    QFETCH(Strategy, strategy);
    QFETCH(int, n);
    QFETCH(bool, queens);

    const std::int64_t plain = SummaryOf(Strategy::Plain, n, queens).steps;
    const std::int64_t steps = SummaryOf(strategy, n, queens).steps;
    QVERIFY2(steps < plain, qPrintable(QString("%1 steps, the plain search's %2").arg(steps).arg(plain)));
}

void TestStrategies::forwardCheckingIsThePlainSearchCut_data()
{
    SearchColumns();
    AddSearches(Strategy::ForwardChecking, Sizes(1, 8), Sizes(1, 5));
}

void TestStrategies::forwardCheckingIsThePlainSearchCut()
{
    // Each of its steps, with its board, is one of the plain search's, a Cut one of its placements;
    // a piece is cut off exactly where it leaves a row below without a free square, the first
    // such row named. Rooks are never cut off: their search is the plain one, polls and all.
    QFETCH(Strategy, strategy);
    QFETCH(int, n);
    QFETCH(bool, queens);

    const Recorder plain = Recorded(Strategy::Plain, n, queens);
    const Recorder checking = Recorded(strategy, n, queens);
    if (!queens) {
        QCOMPARE(Describe(checking.events), Describe(plain.events));
        return;
    }
    std::set<std::string> plainSteps;
    for (const Event& e : plain.events)
        plainSteps.insert(Describe(e));
    for (Event e : checking.events) {
        if (e.event == SolverEvent::Accepted && e.i1 < n - 1)
            QCOMPARE(FirstRowWithoutFreeSquare(e.cells, n, queens, e.i1), n);
        if (e.event == SolverEvent::Cut) {
            QVERIFY(!AttackedFromAbove(e.cells, n, queens, e.i1, e.i2, e.i1 - 1));
            QCOMPARE(FirstRowWithoutFreeSquare(e.cells, n, queens, e.i1), e.i3);
            e = {SolverEvent::Accepted, e.i1, e.i2, 0, 0, e.cells};
        }
        QVERIFY2(plainSteps.contains(Describe(e)), Describe(e).c_str());
    }
    QCOMPARE(checking.kinds[std::uint8_t(SolverEvent::Cut)] > 0, n >= 2);
}

void TestStrategies::safeSquaresAreThePlainSearchsPlacements_data()
{
    SearchColumns();
    AddSearches(Strategy::SafeSquares, Sizes(1, 8), Sizes(1, 6));
}

void TestStrategies::safeSquaresAreThePlainSearchsPlacements()
{
    // No collision is tried: the pieces placed, with their boards, and the solutions are the plain
    // search's, in its order, and so are the rows backtracked to.
    QFETCH(Strategy, strategy);
    QFETCH(int, n);
    QFETCH(bool, queens);

    const Recorder plain = Recorded(Strategy::Plain, n, queens);
    const Recorder safe = Recorded(strategy, n, queens);
    QCOMPARE(safe.kinds[std::uint8_t(SolverEvent::Collision)], 0);
    const std::set<SolverEvent> placed = {SolverEvent::Accepted, SolverEvent::Solution};
    QCOMPARE(Describe(Steps(safe.events, placed)), Describe(Steps(plain.events, placed)));
    std::vector<int> plainBacktracks, safeBacktracks;
    for (const Event& e : Steps(plain.events, {SolverEvent::Backtrack}))
        plainBacktracks.push_back(e.i1);
    for (const Event& e : Steps(safe.events, {SolverEvent::Backtrack}))
        safeBacktracks.push_back(e.i1);
    QCOMPARE(safeBacktracks, plainBacktracks);
    QCOMPARE(safe.last, SolverEvent::NoMoreSolutions);
}

void TestStrategies::minConflictsEndsOnASolution_data()
{
    SearchColumns();
    AddSearches(Strategy::MinConflicts, Sizes(1, 20), {1, 2, 3, 8, 20});
}

void TestStrategies::minConflictsEndsOnASolution()
{
    // A deal, then moves, each telling the board it leaves and the pieces attacked on it, until
    // none is: a solution, and the end. 2 and 3 queens, with none, end after the deals allowed;
    // every run is the same.
    QFETCH(Strategy, strategy);
    QFETCH(int, n);
    QFETCH(bool, queens);
    const bool solvable = !queens || (n != 2 && n != 3);

    Recorder recorder(n, true);
    QCOMPARE(recorder.Run(strategy, queens), std::int64_t(solvable));
    const std::vector<Event> steps = Steps(recorder.events, {SolverEvent::Restart, SolverEvent::Move,
                                                             SolverEvent::Solution, SolverEvent::NoMoreSolutions,
                                                             SolverEvent::GaveUp});
    QCOMPARE(steps.size() + std::size_t(recorder.kinds[std::uint8_t(SolverEvent::QueryStop)]), recorder.events.size());
    QCOMPARE(steps.front().event, SolverEvent::Restart);
    std::string before;
    int deals = 0, moves = 0;
    for (const Event& e : steps) {
        const std::string columns = ColumnsOf(e.cells, n);
        QVERIFY2(columns.find('.') == std::string::npos, Describe(e).c_str());
        QCOMPARE(std::count(e.cells.begin(), e.cells.end(), '1'), n);
        if (e.event == SolverEvent::Restart) {
            QCOMPARE(e.i1, deals++);
            QCOMPARE(e.i2, AttackedPieces(columns, queens));
            moves = 0;
        } else if (e.event == SolverEvent::Move) {
            QVERIFY(++moves <= MinConflicts::MovesPerDeal(n));
            QCOMPARE(columns[std::size_t(e.i1)], char('a' + e.i2));
            QCOMPARE(before[std::size_t(e.i1)], char('a' + e.i3));
            QVERIFY(e.i2 != e.i3);
            before[std::size_t(e.i1)] = columns[std::size_t(e.i1)];
            QCOMPARE(columns, before);
            QCOMPARE(e.i4, AttackedPieces(columns, queens));
        } else if (e.event == SolverEvent::Solution) {
            QCOMPARE(AttackedPieces(columns, queens), 0);
            QCOMPARE(columns, before);
        }
        before = columns;
    }
    if (solvable) {
        QCOMPARE(steps[steps.size() - 2].event, SolverEvent::Solution);
        QCOMPARE(steps.back().event, SolverEvent::NoMoreSolutions);
    } else {
        QCOMPARE(deals, MinConflicts::maxRestarts + 1);
        QCOMPARE(recorder.kinds[std::uint8_t(SolverEvent::Solution)], 0);
        QCOMPARE(steps.back().event, SolverEvent::GaveUp);
        QCOMPARE(steps.back().i1, MinConflicts::maxRestarts);
    }

    QVERIFY(Recorded(strategy, n, queens).events == recorder.events);
}

void TestStrategies::stopEndsTheSearchAtOnce_data()
{
    SearchColumns();
    for (const Strategy strategy : Complete())
        AddSearches(strategy, {5}, {4});
    AddSearches(Strategy::MinConflicts, {3, 6}, {});
}

void TestStrategies::stopEndsTheSearchAtOnce()
{
    // Whichever poll first answers "stop", everything up to it is the complete run's, and after it
    // come only polls: one for each row above the one being worked on, none from the local search.
    QFETCH(Strategy, strategy);
    QFETCH(int, n);
    QFETCH(bool, queens);

    const Recorder complete = Recorded(strategy, n, queens);
    for (int poll = 0; poll < complete.polls; ++poll) {
        Recorder stopped(n, true);
        stopped.stopFromPoll = poll;
        const std::int64_t found = stopped.Run(strategy, queens);
        auto stopAt = stopped.events.begin();
        for (int seen = 0; seen <= poll; ++stopAt)
            seen += stopAt->event == SolverEvent::QueryStop;
        const std::vector<Event> before(stopped.events.begin(), stopAt);
        const std::vector<Event> after(stopAt, stopped.events.end());
        QVERIFY2(std::equal(before.begin(), before.end(), complete.events.begin()), qPrintable(QString("poll %1").arg(poll)));
        QVERIFY2(Steps(after, {SolverEvent::QueryStop}).size() == after.size(), Describe(after).c_str());
        QVERIFY2(int(after.size()) <= (strategy == Strategy::MinConflicts ? 0 : n - 1), Describe(after).c_str());
        QCOMPARE(found, std::int64_t(stopped.solutions.size()));
    }
}

void TestStrategies::everyEventFitsTheHistory_data()
{
    SearchColumns();
    for (const Strategy strategy : allStrategies)
        AddSearches(strategy, {1, 2, 6, 9}, {6});
    AddSearches(Strategy::MinConflicts, {20}, {});
}

void TestStrategies::everyEventFitsTheHistory()
{
    // Each event's code is below 64 and comes back from a history entry as sent, with its values;
    // its cells are there but at a poll; and each kind of step lights a line of its strategy's
    // code, its own.
    QFETCH(Strategy, strategy);
    QFETCH(int, n);
    QFETCH(bool, queens);

    Recorder recorder(n, false);
    recorder.Run(strategy, queens);
    QCOMPARE(recorder.unkept, 0);
    QCOMPARE(recorder.wrongCells, 0);
    QCOMPARE(std::accumulate(recorder.kinds.begin() + 64, recorder.kinds.end(), std::int64_t{0}), 0);
    if (strategy == Strategy::Plain)
        return;
    QCOMPARE(StrategyCode::Code(strategy).back().line, StrategyCode::Line::AttackRule);
    std::set<StrategyCode::Line> lit;
    int kinds = 0;
    for (int code = 0; code < 64; ++code) {
        const auto event = SolverEvent(code);
        if (recorder.kinds[std::size_t(code)] == 0 || event == SolverEvent::QueryStop ||
            event == SolverEvent::NoMoreSolutions)
            continue;
        const std::optional<StrategyCode::Line> line = StrategyCode::LineOf(strategy, event);
        QVERIFY2(line, qPrintable(QString("code %1").arg(code)));
        lit.insert(*line);
        ++kinds;
    }
    QCOMPARE(int(lit.size()), kinds);
}

QTEST_APPLESS_MAIN(TestStrategies)
#include "tst_strategies.moc"
