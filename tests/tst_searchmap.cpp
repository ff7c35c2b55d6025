#include "GameBoard.h"
#include "RunRecord.h"
#include "SearchMap.h"
#include "Symmetry.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

// Feeds a search's events to a map, calling `after` after each, which may stop the search.
struct Feed {
    SearchMap* map = nullptr;
    std::function<bool(SolverEvent, std::int32_t, std::int32_t)> after;  // false: stop
    bool stop = false;
};
Feed feed;

std::int32_t Forward(const std::uint8_t*, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t, std::int32_t)
{
    if (event == SolverEvent::QueryStop)
        return feed.stop;
    // A solution is distinct as a run counts it: no rotation or reflection of one found before.
    const bool distinct = event == SolverEvent::Solution && IsLeastOfItsImages(feed.map->Path(), feed.map->BoardSize());
    feed.map->Take(event, i1, i2, distinct);
    if (feed.after && !feed.after(event, i1, i2))
        feed.stop = true;
    return 0;
}

void Run(SearchMap& map, bool queens, std::function<bool(SolverEvent, std::int32_t, std::int32_t)> after = {},
         const FixedPieces& fixed = {})
{
    feed = {&map, std::move(after), false};
    GameBoard engine(map.BoardSize(), &Forward);
    engine.FixPieces(fixed);
    engine.Solve(queens);
}

// Pieces fixed as written, a character a row: a digit its column, '.' none.
FixedPieces Fixed(const QString& rows)
{
    FixedPieces fixed;
    for (const QChar row : rows)
        fixed.columns.push_back(row == u'.' ? -1 : row.digitValue());
    return fixed;
}

// Feeds a search's events to two records, up to `stopAt` steps (at a QueryStop poll), or all.
struct TwoRecords {
    RunRecord* records[2];
    std::uint64_t stopAt;
};
TwoRecords twoRecords;

std::int32_t ForwardToRecords(const std::uint8_t*, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                              std::int32_t i4)
{
    if (event == SolverEvent::QueryStop)
        return twoRecords.records[0]->Steps() >= twoRecords.stopAt;
    for (RunRecord* record : twoRecords.records) {
        if (record->Steps() >= twoRecords.stopAt)
            continue;
        if (event <= SolverEvent::Backtrack)
            record->Step(event, i1, i2, i3, i4);
        else if (event == SolverEvent::Solution)
            record->Solution();
        else if (event == SolverEvent::NoMoreSolutions)
            record->Finished();
    }
    return 0;
}

// Records a whole search's events, and what the engine showed at some of its steps: the pieces'
// columns from the top row down and the event's squares, as the history gives them back.
struct Truth {
    RunRecord* record = nullptr;
    std::uint64_t stopAt = 0;  // 0: none
    std::vector<std::uint64_t> sampled;  // in order
    std::vector<StepHistory::Position> seen;
    std::size_t next = 0;
};
Truth truth;

std::int32_t RecordTruth(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                         std::int32_t i4)
{
    RunRecord& record = *truth.record;
    const std::uint64_t step = record.Steps();
    if (event == SolverEvent::QueryStop)
        return truth.stopAt != 0 && step >= truth.stopAt;
    if (event <= SolverEvent::Backtrack)
        record.Step(event, i1, i2, i3, i4);
    else if (event == SolverEvent::Solution)
        record.Solution();
    else
        return 0;
    if (truth.next == truth.sampled.size() || truth.sampled[truth.next] != step)
        return 0;
    ++truth.next;
    StepHistory::Position seen;
    const int n = record.BoardSize();
    for (int row = 0; row < n; ++row) {
        const std::uint8_t* rowCells = cells + row * n;
        const auto piece = std::find(rowCells, rowCells + n, 1);
        if (piece == rowCells + n)
            break;
        seen.columns.push_back(std::int32_t(piece - rowCells));
    }
    seen.event = event;
    seen.solution = record.Solutions();
    seen.i1 = i1;
    seen.i2 = i2;
    if (event == SolverEvent::Collision)
        seen.i3 = i3, seen.i4 = i4;
    truth.seen.push_back(seen);
    return 0;
}

}  // namespace

class TestSearchMap : public QObject {
    Q_OBJECT

private slots:
    void fourQueensByHand();
    void cutOffWhereTheCollisionsAre();
    void nothingRightOfThePositionInAPause();
    void narrowNodesKeepAPixel();
    void attackedPieceIsNotOnThePath();
    void treeAgainstTheEvents_data();
    void treeAgainstTheEvents();
    void pathOfALongSearch();
    void mapByReplay_data();
    void mapByReplay();
    void noReplayOfALongRun();
    void recordMapsEveryStep_data();
    void recordMapsEveryStep();
    void historyShowsTheKeptSteps_data();
    void historyShowsTheKeptSteps();
};

void TestSearchMap::fourQueensByHand()
{
    // The two solutions, columns (2,4,1,3) and (3,1,4,2), start at 1/4 + 3/16 + 0/64 + 2/256 =
    // 0.4453 and 2/4 + 0/16 + 3/64 + 1/256 = 0.5508 of the width; every node of the first band
    // was explored, none cut.
    SearchMap map(4, 1024, true);
    Run(map, true);
    QList<int> solutionPixels;
    for (int x = 0; x < 1024; ++x)
        if (map.At(3, x).solutions)
            solutionPixels << x;
    // A leaf is 1024 / 4^4 = 4 pixels wide: from 0.4453 * 1024 and 0.5508 * 1024.
    QCOMPARE(solutionPixels, QList<int>({456, 457, 458, 459, 564, 565, 566, 567}));
    QCOMPARE(map.At(3, 456).distinct, 1u);
    for (int x = 0; x < 1024; ++x) {
        QCOMPARE(map.At(0, x).explored, 1u);
        QCOMPARE(map.At(0, x).cut, 0u);
    }
    // Row 2: (1,1) and (1,2) are cut, (1,3) and (1,4) explored, under the first queen.
    QCOMPARE(map.At(1, 0).cut, 1u);
    QCOMPARE(map.At(1, 64).cut, 1u);
    QCOMPARE(map.At(1, 128).explored, 1u);
    QCOMPARE(map.At(1, 192).explored, 1u);
    QCOMPARE(map.Position(), 1.0);
    QCOMPARE(map.Depth(), 0);
    QCOMPARE(map.BytesUsed(), std::size_t(4 * 1024 * 16) + map.Tree().BytesUsed());
}

void TestSearchMap::cutOffWhereTheCollisionsAre()
{
    // Every collision's node is cut on its band, over its span, and nothing else is: the bands'
    // cut pixels, worked out from the events and the path alone.
    constexpr int n = 6, width = 500;
    SearchMap map(n, width, true);
    std::vector<std::vector<int>> expected(n, std::vector<int>(width, 0));
    std::vector<int> path(n, 0);
    Run(map, true, [&](SolverEvent event, std::int32_t row, std::int32_t column) {
        if (event == SolverEvent::Accepted)
            path[std::size_t(row)] = column;
        if (event == SolverEvent::Collision) {
            double start = 0.0, share = 1.0;
            for (int r = 0; r <= row; ++r) {
                share /= n;
                start += (r == row ? column : path[std::size_t(r)]) * share;
            }
            const int first = int(start * width);
            const int last = std::max(first + 1, int(std::ceil((start + share) * width - 1e-9)));
            for (int x = first; x < last; ++x)
                ++expected[std::size_t(row)][std::size_t(x)];
        }
        return true;
    });
    for (int band = 0; band < n; ++band)
        for (int x = 0; x < width; ++x)
            QCOMPARE(int(map.At(band, x).cut), expected[std::size_t(band)][std::size_t(x)]);
}

void TestSearchMap::nothingRightOfThePositionInAPause()
{
    // Stopped mid-search (as a pause holds it): no node starts right of the current position;
    // what reaches past it belongs to the pieces on the path, the recursion's stack.
    constexpr int n = 8, width = 800;
    SearchMap map(n, width, true);
    int events = 0;
    std::vector<int> path;
    Run(map, true, [&](SolverEvent, std::int32_t, std::int32_t) { return ++events < 700; });
    QVERIFY(map.Depth() > 0 && map.Position() > 0.0 && map.Position() < 1.0);
    const int here = int(map.Position() * width);
    for (int band = 0; band < n; ++band) {
        const auto [pathFirst, pathLast] =
                band < map.Depth() ? map.Span(band, map.PathColumn(band)) : std::pair<std::int32_t, std::int32_t>{0, 0};
        for (int x = here + 1; x < width; ++x) {
            const SearchMap::Pixel& pixel = map.At(band, x);
            if (pixel.explored + pixel.cut + pixel.solutions == 0)
                continue;
            QVERIFY2(x < pathLast && pixel.cut == 0, qPrintable(QStringLiteral("band %1, pixel %2").arg(band).arg(x)));
            QVERIFY(x >= pathFirst);
        }
    }
    // The path is that of the board: 8 queens' first steps put row 1's piece in column 1.
    QCOMPARE(map.PathColumn(0), 0);
}

void TestSearchMap::narrowNodesKeepAPixel()
{
    // 20 rows on 100 pixels: a deep node's share is far below a pixel, and still marks one.
    SearchMap map(20, 100, true);
    map.Accepted(0, 19);
    for (int row = 1; row < 20; ++row)
        map.Accepted(row, 19);
    map.Solution(false);
    QCOMPARE(map.At(19, 99).solutions, 1u);
    QCOMPARE(map.At(19, 99).distinct, 0u);
    QCOMPARE(map.Span(19, 19), (std::pair<std::int32_t, std::int32_t>{99, 100}));
    QCOMPARE(map.Depth(), 20);

    // Also one that starts exactly on a pixel's edge: the pixel it starts in.
    using Span = std::pair<std::int32_t, std::int32_t>;
    QCOMPARE(SearchMap::Pixels(0.0, 1e-20, 100), (Span{0, 1}));
    QCOMPARE(SearchMap::Pixels(0.5, 1e-20, 100), (Span{50, 51}));
    QCOMPARE(SearchMap::Pixels(0.99, 1e-20, 100), (Span{99, 100}));
    QCOMPARE(SearchMap::Pixels(0.25, 1e-20, 4096), (Span{1024, 1025}));
}

void TestSearchMap::attackedPieceIsNotOnThePath()
{
    // At a collision the piece just placed is cut off, not stacked: the lit path is the rows
    // above it, and stays so at the collision after it in the same row.
    SearchMap map(8, 800, true);
    map.Accepted(0, 0);
    map.Collision(1, 0);
    QCOMPARE(map.Depth(), 1);
    map.Collision(1, 1);
    QCOMPARE(map.Depth(), 1);
    map.Accepted(1, 2);
    QCOMPARE(map.Depth(), 2);
}

namespace {

struct Event {
    SolverEvent event;
    std::int32_t row, column;
};

std::vector<Event> Record(int n, bool queens, const FixedPieces& fixed = {})
{
    SearchMap map(n, 1, queens, fixed);
    std::vector<Event> events;
    Run(
            map, queens,
            [&](SolverEvent event, std::int32_t row, std::int32_t column) {
                events.push_back({event, row, column});
                return true;
            },
            fixed);
    return events;
}

// What each node's subtree holds after the first `count` events, worked out from the events
// alone: an event belongs to every node on the path when it comes. The nodes of fixed pieces
// join the path, with no step of their own, where the search passes through them: at the start,
// and after a piece accepted right above them. `path`: the node reached last.
std::map<SearchTree::Path, SearchTree::Summary> Reference(const std::vector<Event>& events, std::size_t count,
                                                          SearchTree::Path& path, const FixedPieces& fixed = {})
{
    std::map<SearchTree::Path, SearchTree::Summary> nodes;
    path.clear();
    std::uint64_t step = 0;
    const auto passFixed = [&] {
        while (fixed.Holds(std::int32_t(path.size()))) {
            path.push_back(fixed.ColumnOf(std::int32_t(path.size())));
            nodes[path] = {step, 0, 0, false};
        }
    };
    passFixed();
    for (std::size_t i = 0; i < count; ++i) {
        const Event& e = events[i];
        if (e.event == SolverEvent::Accepted || e.event == SolverEvent::Collision) {
            path.resize(std::size_t(e.row));
            path.push_back(e.column);
            nodes[path] = {step, 0, 0, e.event == SolverEvent::Collision};
        } else if (e.event == SolverEvent::Backtrack) {
            path.resize(std::size_t(e.row) + 1);
        } else if (e.event != SolverEvent::Solution) {
            continue;
        }
        for (std::size_t rows = 1; rows <= path.size(); ++rows) {
            SearchTree::Summary& node = nodes[SearchTree::Path(path.begin(), path.begin() + std::ptrdiff_t(rows))];
            ++node.steps;
            node.solutions += e.event == SolverEvent::Solution;
        }
        ++step;
        if (e.event == SolverEvent::Accepted)
            passFixed();
    }
    return nodes;
}

SearchTree::Ordinal OrdinalOf(const SearchTree::Path& node, int n)
{
    SearchTree::Ordinal ordinal = 0;
    for (const std::int32_t column : node)
        ordinal = ordinal * SearchTree::Ordinal(n) + SearchTree::Ordinal(column);
    return ordinal;
}

}  // namespace

void TestSearchMap::treeAgainstTheEvents_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<QString>("fixed");
    // 8 queens and 7 rooks have rows too wide to keep a stamp a node, which are replayed.
    QTest::newRow("1 queen") << 1 << true << "";
    QTest::newRow("3 queens, no solution") << 3 << true << "";
    QTest::newRow("6 queens") << 6 << true << "";
    QTest::newRow("8 queens") << 8 << true << "";
    QTest::newRow("7 rooks") << 7 << false << "";
    // Fixed pieces: at the top, between the rows searched, at the bottom, and deep in the rows
    // whose nodes are replayed.
    QTest::newRow("6 queens, the top row fixed") << 6 << true << "1";
    QTest::newRow("8 queens, two rows fixed") << 8 << true << ".2....5";
    QTest::newRow("8 queens, the last two rows fixed") << 8 << true << "......27";
    QTest::newRow("9 queens, deep rows fixed") << 9 << true << "....1.6.8";
    QTest::newRow("7 rooks, two rows fixed") << 7 << false << "..3...0";
}

void TestSearchMap::treeAgainstTheEvents()
{
    // Paused or stopped anywhere, finished too, every reached node's first step, steps,
    // solutions and cut agree with the events; the next node is not reached yet; and looking up
    // a node's place in its row finds it.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(QString, fixed);
    const FixedPieces pieces = Fixed(fixed);
    const std::vector<Event> events = Record(n, queens, pieces);
    std::vector<std::size_t> counts;
    for (std::size_t k = 0; k <= 16; ++k)
        counts.push_back(events.size() * k / 16);
    // Right after a solution, and after the backtracks that follow one; after a row's end that
    // follows another's.
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i].event == SolverEvent::Solution)
            counts.insert(counts.end(), {i + 1, i + 2, i + 3});
    counts.resize(std::min<std::size_t>(counts.size(), 40));
    for (std::size_t i = 1; i < events.size() && counts.size() < 60; ++i)
        if (events[i].event == SolverEvent::Backtrack && events[i - 1].event == SolverEvent::Backtrack)
            counts.push_back(i + 1);
    for (const std::size_t count : counts) {
        if (count > events.size())
            continue;
        SearchTree tree(n, queens, pieces);
        for (std::size_t i = 0; i < count; ++i) {
            const Event& e = events[i];
            switch (e.event) {
            case SolverEvent::Accepted: tree.Accepted(e.row, e.column); break;
            case SolverEvent::Collision: tree.Collision(e.row, e.column); break;
            case SolverEvent::Backtrack: tree.Backtrack(); break;
            case SolverEvent::Solution: tree.Solution(); break;
            case SolverEvent::NoMoreSolutions: tree.Finished(); break;
            default: break;
            }
        }
        SearchTree::Path path;
        const auto nodes = Reference(events, count, path, pieces);
        const QString where = QStringLiteral("after %1 of %2 events").arg(count).arg(events.size());
        std::uint64_t steps = 0, solutions = 0;
        for (const auto& [node, expected] : nodes) {
            const auto summary = tree.Summarize(node);
            QVERIFY2(summary, qPrintable(where));
            QVERIFY2(summary->firstStep == expected.firstStep && summary->steps == expected.steps &&
                             summary->solutions == expected.solutions && summary->cut == expected.cut,
                     qPrintable(where));
            const auto found = tree.FirstReached(std::int32_t(node.size()) - 1, OrdinalOf(node, n), OrdinalOf(node, n) + 1);
            QVERIFY2(found && *found == node, qPrintable(where));
            if (node.size() == 1) {
                steps += expected.steps;
                solutions += expected.solutions;
            }
        }
        QCOMPARE(tree.Steps(), steps);
        QCOMPARE(tree.Solutions(), solutions);
        // The next node the search reaches: not reached yet, and no place of its row finds it.
        for (std::size_t i = count; i < events.size(); ++i) {
            const Event& e = events[i];
            if (e.event != SolverEvent::Accepted && e.event != SolverEvent::Collision)
                continue;
            SearchTree::Path next(path.begin(), path.begin() + std::min<std::ptrdiff_t>(e.row, std::ptrdiff_t(path.size())));
            next.push_back(e.column);
            QVERIFY2(!tree.Reached(next) && !tree.Summarize(next), qPrintable(where));
            QVERIFY2(!tree.FirstReached(e.row, OrdinalOf(next, n), OrdinalOf(next, n) + 1), qPrintable(where));
            break;
        }
    }
}

void TestSearchMap::pathOfALongSearch()
{
    // Three million events into 20 queens, far more than a replay takes on: the nodes of the
    // path, those below the rows whose nodes are all kept too, still sum up their subtrees, as
    // the events sent under each say.
    constexpr int n = 20;
    SearchTree tree(n, true);
    struct Open {
        std::int32_t row;
        SearchTree::Summary counts;
    };
    std::vector<Open> open;  // the nodes whose subtrees the search is in, top row first
    SearchTree::Path path;
    std::uint64_t step = 0;
    SearchMap map(n, 1, true);
    Run(map, true, [&](SolverEvent event, std::int32_t row, std::int32_t column) {
        switch (event) {
        case SolverEvent::Accepted:
        case SolverEvent::Collision:
            event == SolverEvent::Accepted ? tree.Accepted(row, column) : tree.Collision(row, column);
            while (!open.empty() && open.back().row >= row)
                open.pop_back();
            open.push_back({row, {step, 0, 0, event == SolverEvent::Collision}});
            path.resize(std::size_t(row));
            path.push_back(column);
            break;
        case SolverEvent::Backtrack:
            tree.Backtrack();
            while (!open.empty() && open.back().row > row)
                open.pop_back();
            break;
        case SolverEvent::Solution:
            tree.Solution();
            break;
        default:
            return true;
        }
        for (Open& node : open) {
            ++node.counts.steps;
            node.counts.solutions += event == SolverEvent::Solution;
        }
        return ++step < 3'000'000;
    });
    QVERIFY(open.size() > 6);
    for (const Open& node : open) {
        const SearchTree::Path prefix(path.begin(), path.begin() + node.row + 1);
        const auto summary = tree.Summarize(prefix);
        QVERIFY2(summary, qPrintable(QStringLiteral("row %1").arg(node.row)));
        QCOMPARE(summary->firstStep, node.counts.firstStep);
        QCOMPARE(summary->steps, node.counts.steps);
        QCOMPARE(summary->solutions, node.counts.solutions);
    }
    // A node of the fourth row, the first whose nodes are not all kept, is open over most of it.
    QVERIFY(open.size() > 3 && open[3].counts.steps > SearchTree::maxReplaySteps);
}


void TestSearchMap::mapByReplay_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<qulonglong>("stopAt");  // steps; all of them when larger than the search
    QTest::addColumn<QString>("fixed");
    QTest::newRow("6 queens, stopped at 300") << 6 << true << qulonglong(300) << "";
    QTest::newRow("8 queens, complete") << 8 << true << (qulonglong(1) << 40) << "";
    QTest::newRow("5 rooks, stopped at 1000") << 5 << false << qulonglong(1000) << "";
    QTest::newRow("1 queen, complete") << 1 << true << (qulonglong(1) << 40) << "";
    QTest::newRow("9 queens, two rows fixed, stopped at 2000") << 9 << true << qulonglong(2000) << ".3....0";
}

void TestSearchMap::mapByReplay()
{
    // A run mapped only when asked, after it has stopped or ended, has the map it would have
    // had, had it been mapped from its start.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(qulonglong, stopAt);
    QFETCH(QString, fixed);
    constexpr std::int32_t width = 512;
    RunRecord mapped(n, queens, true, width, Fixed(fixed)), unmapped(n, queens, false, width, Fixed(fixed));
    twoRecords = {{&mapped, &unmapped}, stopAt};
    GameBoard engine(n, &ForwardToRecords);
    engine.FixPieces(Fixed(fixed));
    engine.Solve(queens);
    QVERIFY(!unmapped.Map());
    QVERIFY(unmapped.MapByReplay(width));
    mapped.SyncMap();
    const SearchMap& expected = *mapped.Map();
    const SearchMap* map = unmapped.Map();
    QVERIFY(map);
    QCOMPARE(map->Tree().Steps(), expected.Tree().Steps());
    QCOMPARE(map->Tree().Steps(), unmapped.Steps());
    QCOMPARE(map->Tree().Solutions(), expected.Tree().Solutions());
    QCOMPARE(map->Tree().Done(), expected.Tree().Done());
    QCOMPARE(map->Depth(), expected.Depth());
    QCOMPARE(map->Position(), expected.Position());
    for (std::int32_t band = 0; band < n; ++band) {
        for (std::int32_t x = 0; x < width; ++x) {
            const SearchMap::Pixel &got = map->At(band, x), &want = expected.At(band, x);
            QVERIFY2(got.explored == want.explored && got.cut == want.cut && got.solutions == want.solutions &&
                             got.distinct == want.distinct,
                     qPrintable(QStringLiteral("band %1, pixel %2").arg(band).arg(x)));
        }
    }
}

void TestSearchMap::noReplayOfALongRun()
{
    // Past the steps a replay may take, no map: the run keeps none rather than freeze the window.
    RunRecord record(20, true, false, 64);
    for (std::uint64_t step = 0; step <= RunRecord::maxReplaySteps; ++step)
        record.Step(SolverEvent::Backtrack, 0, 0, 0, 0);
    QVERIFY(!record.MapByReplay(64));
    QVERIFY(!record.Map());
}

// Feeds a search's events to a record as a run at full speed does (a plain step wherever the
// record takes one), up to `stopAt` steps.
RunRecord* fastRecord = nullptr;
std::uint64_t fastStopAt = 0;

std::int32_t ForwardAsAtFullSpeed(const std::uint8_t*, SolverEvent event, std::int32_t i1, std::int32_t i2,
                                  std::int32_t i3, std::int32_t i4)
{
    RunRecord& record = *fastRecord;
    if (event == SolverEvent::QueryStop)
        return record.Steps() >= fastStopAt;
    if (event <= SolverEvent::Backtrack) {
        if (record.PlainStepsAhead() > 0)
            record.PlainStep(event, i1, i2, i3, i4);
        else
            record.Step(event, i1, i2, i3, i4);
    } else if (event == SolverEvent::Solution) {
        record.Solution();
    } else if (event == SolverEvent::NoMoreSolutions) {
        record.Finished();
    }
    return 0;
}

void TestSearchMap::recordMapsEveryStep_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<qulonglong>("stopAt");
    QTest::newRow("6 rooks, stopped at 1000") << 6 << false << qulonglong(1000);
    QTest::newRow("10 queens, complete") << 10 << true << (qulonglong(1) << 40);
    // A solution every few dozen steps, across the history's checkpoints.
    QTest::newRow("8 rooks, complete") << 8 << false << (qulonglong(1) << 40);
    // No sync for longer than the history holds: the map takes the steps at the history's
    // checkpoints, before they are overwritten.
    QTest::newRow("20 queens, stopped at 600000") << 20 << true << qulonglong(600000);
}

void TestSearchMap::recordMapsEveryStep()
{
    // The record maps its steps in batches from its history: once it has synced, its map is the
    // one the search's events draw one by one.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(qulonglong, stopAt);
    constexpr std::int32_t width = 512;
    RunRecord record(n, queens, true, width);
    fastRecord = &record;
    fastStopAt = stopAt;
    GameBoard(n, &ForwardAsAtFullSpeed).Solve(queens);
    record.SyncMap();
    SearchMap expected(n, width, queens);
    std::uint64_t steps = 0;
    Run(expected, queens, [&](SolverEvent event, std::int32_t, std::int32_t) {
        steps += event <= SolverEvent::Solution;
        return steps < stopAt;
    });
    const SearchMap& map = *record.Map();
    QCOMPARE(map.Tree().Steps(), expected.Tree().Steps());
    QCOMPARE(map.Tree().Solutions(), expected.Tree().Solutions());
    QCOMPARE(map.Depth(), expected.Depth());
    QCOMPARE(map.Position(), expected.Position());
    for (std::int32_t band = 0; band < n; ++band) {
        for (std::int32_t x = 0; x < width; ++x) {
            const SearchMap::Pixel &got = map.At(band, x), &want = expected.At(band, x);
            QVERIFY2(got.explored == want.explored && got.cut == want.cut && got.solutions == want.solutions &&
                             got.distinct == want.distinct,
                     qPrintable(QStringLiteral("band %1, pixel %2").arg(band).arg(x)));
        }
    }
}

QTEST_APPLESS_MAIN(TestSearchMap)
#include "tst_searchmap.moc"

void TestSearchMap::historyShowsTheKeptSteps_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<qulonglong>("stopAt");  // 0: the whole search
    QTest::newRow("5 queens, every step") << 5 << true << 0ull;
    QTest::newRow("4 rooks, every step") << 4 << false << 0ull;
    // Each of these keeps other checkpoints.
    QTest::newRow("10 queens, the last steps") << 10 << true << 0ull;
    for (const qulonglong stopAt : {300'001ull, 700'000ull, 1'000'000ull})
        QTest::addRow("11 queens, stopped at %llu", stopAt) << 11 << true << stopAt;
}

void TestSearchMap::historyShowsTheKeptSteps()
{
    // Each step the history keeps comes back as the engine showed it: pieces, marks and the
    // solutions so far. A long run keeps at least its last stride steps, and none before.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(qulonglong, stopAt);
    std::uint64_t steps = 0;
    {
        RunRecord counted(n, queens, false, 1);
        truth = {&counted, stopAt, {}, {}, 0};
        GameBoard(n, &RecordTruth).Solve(queens);
        steps = counted.Steps();
    }
    RunRecord record(n, queens, false, 1);
    const std::uint64_t first = record.History().First(steps);
    QCOMPARE(first == 0, steps <= StepHistory::capacity);
    QVERIFY(steps - first >= std::min(steps, StepHistory::stride));
    QCOMPARE(first > 0, n >= 10);
    // Every step of a short run; a long one's first kept steps, a checkpoint's neighbours and
    // its last ones.
    std::vector<std::uint64_t> sampled;
    for (std::uint64_t step = first; step < steps; ++step) {
        const std::uint64_t fromCheckpoint = step % StepHistory::stride;
        if (steps < 5000 || step < first + 20 || fromCheckpoint < 3 || fromCheckpoint > StepHistory::stride - 3 ||
            step + 20 >= steps || step % 9973 == 0)
            sampled.push_back(step);
    }
    truth = {&record, stopAt, sampled, {}, 0};
    GameBoard(n, &RecordTruth).Solve(queens);
    QCOMPARE(truth.seen.size(), sampled.size());
    for (std::size_t i = 0; i < sampled.size(); ++i) {
        const auto kept = record.History().At(sampled[i], steps);
        QVERIFY2(kept, qPrintable(QString("step %1").arg(sampled[i])));
        const StepHistory::Position& seen = truth.seen[i];
        const auto same = kept->columns == seen.columns && kept->event == seen.event && kept->i1 == seen.i1 &&
                          kept->i2 == seen.i2 && kept->i3 == seen.i3 && kept->i4 == seen.i4 &&
                          kept->solution == seen.solution;
        QVERIFY2(same, qPrintable(QString("step %1 of %2").arg(sampled[i]).arg(steps)));
    }
    QVERIFY(!record.History().At(steps, steps));
    if (first > 0)
        QVERIFY(!record.History().At(first - 1, steps));
}
