#include "GameBoard.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// For a Collision the four integers are the row and column of the piece just tried, then the row
// and column of the piece attacking it. An empty cells vector can also mean that boards are not
// being kept, so nullCells separately records whether the pointer itself was null.
struct Event {
    SolverEvent event;
    std::int32_t i1, i2, i3, i4;
    std::vector<std::uint8_t> cells;  // copy of the board at the event; empty for polls
    bool nullCells;
};

// The callback gets no context, so a test routes it to the one recorder that is active.
class Recorder {
public:
    // The recorder built last receives the callbacks. The destructor clears the pointer rather
    // than restoring an earlier recorder, so one run must be over before a recorder for the next
    // is built, as in stopAtEveryPoll.
    explicit Recorder(bool keepCells = true) : keepCells(keepCells) { active = this; }
    ~Recorder() { active = nullptr; }

    static std::int32_t Callback(const std::uint8_t* cells, SolverEvent event, std::int32_t i1,
                                 std::int32_t i2, std::int32_t i3, std::int32_t i4)
    {
        return active->Receive(cells, event, i1, i2, i3, i4);
    }

    std::vector<Event> events;
    std::vector<std::string> solutions;  // column sequences such as "04752613"
    int polls = 0;
    int solutionEvents = 0;

    // From this poll on (0-based) the answer is "stop"; -1 never stops.
    int stopFromPoll = -1;
    // Throws std::runtime_error on this event (0-based, polls counted); -1 never throws.
    int throwAtEvent = -1;

    // The engine being run, to look at its board when it polls.
    const GameBoard* engine = nullptr;
    // The row the search was working on at the poll that first answered "stop".
    int stopRow = -1;

private:
    std::int32_t Receive(const std::uint8_t* cells, SolverEvent event, std::int32_t i1,
                         std::int32_t i2, std::int32_t i3, std::int32_t i4)
    {
        // The check comes before the event is stored, so the event that throws is not in the list,
        // and its index equals the number stored so far. The signed size lets -1 match nothing.
        if (std::ssize(events) == throwAtEvent)
            throw std::runtime_error("callback failed");
        Event e{event, i1, i2, i3, i4, {}, cells == nullptr};
        // With no engine set the size is 0, and the copied board is then empty.
        const int n = engine ? engine->BoardSize() : 0;
        if (cells && keepCells)
            e.cells.assign(cells, cells + n * n);
        // Solutions are read from the live board, so they are collected even when boards are not
        // kept. The offset of the first 1 in each row becomes a digit, which works for boards up
        // to 10 wide: rows 01 and 10 give "10".
        if (event == SolverEvent::Solution) {
            ++solutionEvents;
            std::string columns;
            for (int r = 0; r < n; ++r)
                columns += char('0' + (std::find(cells + r * n, cells + (r + 1) * n, 1) - (cells + r * n)));
            solutions.push_back(columns);
        }
        // Must be worked out before the push below, while back() is still the previous event. With
        // n = 4, a poll right after Accepted in row 2 opens row 3; after Accepted in row 3 there
        // is no further row to open.
        const bool rowStart = events.empty()
                || (events.back().event == SolverEvent::Accepted && events.back().i1 < n - 1);
        events.push_back(std::move(e));
        if (event != SolverEvent::QueryStop)
            return 0;
        const int poll = polls++;
        if (stopFromPoll < 0 || poll < stopFromPoll)
            return 0;
        // Later polls are answered "stop" too, but the row is taken at the first one only, before
        // the search has begun to unwind.
        if (poll == stopFromPoll)
            stopRow = RowBeingWorkedOn(rowStart);
        return 1;
    }

    // At the poll that opens a row, the rows above hold one piece each and the row itself is
    // empty; at every other poll the row being worked on holds a piece too.
    int RowBeingWorkedOn(bool rowStart) const
    {
        // Polls carry no board, so the engine's own is read. With 2 queens and one piece at (0,0),
        // the poll opening row 1 sees one occupied row and gives 1; the next sees a piece in row 1
        // as well, so 2 - 1 gives 1 again.
        const int n = engine->BoardSize();
        const std::uint8_t* board = engine->Cells();
        int occupiedRows = 0;
        for (int r = 0; r < n; ++r)
            occupiedRows += std::any_of(board + r * n, board + (r + 1) * n, [](auto b) { return b != 0; });
        return rowStart ? occupiedRows : occupiedRows - 1;
    }

    bool keepCells;
    static Recorder* active;
};

Recorder* Recorder::active = nullptr;

// "Q" for a clean poll; otherwise the code's letter, the four integers and the board.
std::string Describe(const Event& e)
{
    // A poll that carries a board or a nonzero integer becomes "Q?", which makes any comparison
    // with an expected stream fail.
    if (e.event == SolverEvent::QueryStop)
        return e.nullCells && e.i1 == 0 && e.i2 == 0 && e.i3 == 0 && e.i4 == 0 ? "Q" : "Q?";
    // The letters are indexed by the enum's numeric value, so they must stay in its order. Polls
    // have already returned above. For n = 2, "C1,1,0,0[1001]" is a piece tried at (1,1) and
    // attacked from (0,0), with the rows 10 and 01 run together.
    std::string text(1, "CABSN"[static_cast<int>(e.event)]);
    text += std::to_string(e.i1) + ',' + std::to_string(e.i2) + ',' + std::to_string(e.i3) + ','
            + std::to_string(e.i4) + '[';
    for (auto b : e.cells)
        text += char('0' + b);
    return text + ']';
}

std::string Describe(const std::vector<Event>& events)
{
    std::string text;
    for (const auto& e : events) {
        if (!text.empty())
            text += ' ';
        text += Describe(e);
    }
    return text;
}

// The engine lives only for this call, so afterwards a test can use just what the recorder has
// copied. Tests that question the engine after the search build their own.
std::int64_t Run(Recorder& recorder, int n, bool queens)
{
    GameBoard engine(n, &Recorder::Callback);
    recorder.engine = &engine;
    return engine.Solve(queens);
}

qint64 Factorial(int n)
{
    return n <= 1 ? 1 : n * Factorial(n - 1);
}

// Pieces fixed as written, a character a row: a digit its column, '.' none.
FixedPieces Fixed(const QString& rows)
{
    FixedPieces fixed;
    for (const QChar row : rows)
        fixed.columns.push_back(row == u'.' ? -1 : row.digitValue());
    return fixed;
}

std::int64_t RunFixed(Recorder& recorder, int n, bool queens, const FixedPieces& fixed)
{
    GameBoard engine(n, &Recorder::Callback);
    engine.FixPieces(fixed);
    recorder.engine = &engine;
    return engine.Solve(queens);
}

// Every placement of a piece a row and column that holds the fixed pieces and in which no two
// pieces attack each other, in the order of their column sequences: by trying every permutation.
std::vector<std::string> CompletionsByBruteForce(int n, bool queens, const FixedPieces& fixed)
{
    std::string columns(std::size_t(n), '0');
    std::iota(columns.begin(), columns.end(), '0');
    std::vector<std::string> found;
    do {
        bool fits = true;
        for (int row = 0; row < n && fits; ++row) {
            fits = !fixed.Holds(row) || columns[std::size_t(row)] - '0' == fixed.ColumnOf(row);
            for (int other = 0; other < row && fits && queens; ++other)
                fits = std::abs(columns[std::size_t(row)] - columns[std::size_t(other)]) != row - other;
        }
        if (fits)
            found.push_back(columns);
    } while (std::next_permutation(columns.begin(), columns.end()));
    return found;
}

}  // namespace

class TestGameBoard : public QObject {
    Q_OBJECT

private slots:
    void constructionSendsNothing();
    void eventStream_data();
    void eventStream();
    void counts_data();
    void counts();
    void queensSolutions_data();
    void queensSolutions();
    void rooksGiveEveryPermutationInOrder_data();
    void rooksGiveEveryPermutationInOrder();
    void attackerReported_data();
    void attackerReported();
    void twoBacktracksInARow();
    void stopAtEveryPoll_data();
    void stopAtEveryPoll();
    void exceptionFromCallback_data();
    void exceptionFromCallback();
    void fixedPiecesStayAndTheirRowsAreSkipped_data();
    void fixedPiecesStayAndTheirRowsAreSkipped();
    void fixedPiecesEventStream();
    void fixedPiecesThatAttackEachOther();
    void everyRowFixed();
};

void TestGameBoard::constructionSendsNothing()
{
    // The recorder is there so that an event sent by the constructor would be caught.
    Recorder recorder;
    GameBoard engine(8, &Recorder::Callback);
    QVERIFY(recorder.events.empty());
    QCOMPARE(engine.Cells(), nullptr);
    QCOMPARE(engine.SolutionsFound(), 0);
    QVERIFY(engine.QueensMode());
}

void TestGameBoard::eventStream_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<QString>("expected");

    // On a single cell nothing can attack, so queens and rooks must give the same stream.
    const char* oneByOne = "Q Q Q A0,0,0,0[1] S1,1,0,0[1] N0,0,0,0[1]";
    QTest::newRow("1 queen") << 1 << true << oneByOne;
    QTest::newRow("1 rook") << 1 << false << oneByOne;
    // The Backtrack events show the second row's piece still in its last column.
    QTest::newRow("2 queens") << 2 << true
        << "Q Q A0,0,0,0[1000] Q Q C1,0,0,0[1010] Q C1,1,0,0[1001] Q B0,0,0,0[1001] "
           "Q Q A0,1,0,0[0100] Q Q C1,0,0,1[0110] Q C1,1,0,1[0101] Q B0,0,0,0[0101] "
           "Q N0,0,0,0[0100]";
    QTest::newRow("2 rooks") << 2 << false
        << "Q Q A0,0,0,0[1000] Q Q C1,0,0,0[1010] Q Q A1,1,0,0[1001] S2,2,0,0[1001] "
           "Q B0,0,0,0[1001] Q Q A0,1,0,0[0100] Q Q Q A1,0,0,0[0110] S2,2,0,0[0110] "
           "Q C1,1,0,1[0101] Q B0,0,0,0[0101] Q N0,0,0,0[0100]";
}

void TestGameBoard::eventStream()
{
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(QString, expected);

    Recorder recorder;
    Run(recorder, n, queens);
    QCOMPARE(QString::fromStdString(Describe(recorder.events)), expected);
}

void TestGameBoard::counts_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<int>("solutions");
    QTest::addColumn<int>("events");

    // The columns are n, queens solutions, queens events, rooks solutions, rooks events. The event
    // totals include the polls: the 2 queens stream above has 22 entries and the 2 rooks stream
    // 26.
    const int table[][5] = {{1, 1, 6, 1, 6}, {2, 0, 22, 2, 26}, {3, 0, 58, 6, 110}, {4, 2, 182, 24, 538}};
    for (const auto& row : table) {
        QTest::addRow("%d queens", row[0]) << row[0] << true << row[1] << row[2];
        QTest::addRow("%d rooks", row[0]) << row[0] << false << row[3] << row[4];
    }
}

void TestGameBoard::counts()
{
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(int, solutions);
    QFETCH(int, events);

    Recorder recorder;
    GameBoard engine(n, &Recorder::Callback);
    recorder.engine = &engine;
    QCOMPARE(engine.Solve(queens), std::int64_t(solutions));
    QCOMPARE(engine.SolutionsFound(), std::int64_t(solutions));
    QCOMPARE(engine.QueensMode(), queens);
    // The board can be seen only while a search runs; once Solve returns, the pointer is null
    // again.
    QCOMPARE(engine.Cells(), nullptr);
    QCOMPARE(recorder.solutionEvents, solutions);
    QCOMPARE(int(recorder.events.size()), events);
    QCOMPARE(recorder.events.back().event, SolverEvent::NoMoreSolutions);
}

void TestGameBoard::queensSolutions_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("solutions");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // An empty first solution means that only the count, order and uniqueness are checked for that
    // size.
    QTest::newRow("5") << 5 << 10 << "" << "";
    QTest::newRow("6") << 6 << 4 << "" << "";
    QTest::newRow("7") << 7 << 40 << "" << "";
    QTest::newRow("8") << 8 << 92 << "04752613" << "73025164";
}

void TestGameBoard::queensSolutions()
{
    QFETCH(int, n);
    QFETCH(int, solutions);
    QFETCH(QString, first);
    QFETCH(QString, last);

    // Boards are not kept here, which saves a copy of n * n cells per event; the column strings
    // are enough.
    Recorder recorder(false);
    QCOMPARE(Run(recorder, n, true), solutions);
    QCOMPARE(int(recorder.solutions.size()), solutions);
    // The strings have equal length, so sorted order means columns are tried left to right with
    // the top row changing slowest. Once sorted, duplicates would be neighbours, so the next check
    // finds any.
    QVERIFY(std::is_sorted(recorder.solutions.begin(), recorder.solutions.end()));
    QVERIFY(std::adjacent_find(recorder.solutions.begin(), recorder.solutions.end()) == recorder.solutions.end());
    if (!first.isEmpty()) {
        QCOMPARE(QString::fromStdString(recorder.solutions.front()), first);
        QCOMPARE(QString::fromStdString(recorder.solutions.back()), last);
    }
}

void TestGameBoard::rooksGiveEveryPermutationInOrder_data()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 7; ++n)
        QTest::addRow("%d rooks", n) << n;
}

void TestGameBoard::rooksGiveEveryPermutationInOrder()
{
    QFETCH(int, n);

    Recorder recorder(false);
    QCOMPARE(qint64(Run(recorder, n, false)), Factorial(n));

    // Starts from the lowest arrangement, such as "012", which the do loop stores before
    // advancing. next_permutation returns false after "210", so for n = 3 there are 6 entries, and
    // the comparison covers content, order and number together.
    std::string columns(n, '0');
    std::iota(columns.begin(), columns.end(), '0');
    std::vector<std::string> permutations;
    do
        permutations.push_back(columns);
    while (std::next_permutation(columns.begin(), columns.end()));
    QVERIFY(recorder.solutions == permutations);
}

void TestGameBoard::attackerReported_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("board");  // the board with the new piece on it
    QTest::addColumn<QString>("collision");

    // (0,0) and (1,2) both attack (2,2); the one in the nearer row is reported.
    QTest::newRow("nearest of two") << 8
        << "10000000" "00100000" "00100000" "00000000" "00000000" "00000000" "00000000" "00000000"
        << "C2,2,1,2";
    QTest::newRow("up-right diagonal") << 3 << "100" "001" "010" << "C2,1,1,2";
    QTest::newRow("up-left diagonal, two rows up") << 5
        << "10000" "00001" "00100" "00000" "00000" << "C2,2,0,0";
    QTest::newRow("column, two rows up") << 3 << "100" "001" "100" << "C2,0,0,0";
}

void TestGameBoard::attackerReported()
{
    QFETCH(int, n);
    QFETCH(QString, board);
    QFETCH(QString, collision);

    Recorder recorder;
    Run(recorder, n, true);
    // Searching by board alone, and not by the reported attacker, lets a wrong attacker show up in
    // the comparison below instead of as a missing event.
    const auto atBoard = std::find_if(recorder.events.begin(), recorder.events.end(), [&](const Event& e) {
        return e.event == SolverEvent::Collision && Describe(e).ends_with('[' + board.toStdString() + ']');
    });
    QVERIFY2(atBoard != recorder.events.end(), "the search never tries that board");
    QCOMPARE(QString::fromStdString(Describe(*atBoard)), collision + '[' + board + ']');
}

void TestGameBoard::twoBacktracksInARow()
{
    Recorder recorder;
    Run(recorder, 3, true);
    // Row 2 is exhausted under the piece at (1,2), the last column of row 1, so row 1 is
    // exhausted at once too.
    const std::string expected = "B1,0,0,0[100001001] Q Q B0,0,0,0[100001000]";
    // The integer after B is the row the search goes back to: 1 when row 2 is exhausted, then 0.
    // The second board shows row 2 already cleared.
    QVERIFY(Describe(recorder.events).find(expected) != std::string::npos);
}

void TestGameBoard::stopAtEveryPoll_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::newRow("4 queens") << 4 << true;
    QTest::newRow("3 rooks") << 3 << false;
}

void TestGameBoard::stopAtEveryPoll()
{
    QFETCH(int, n);
    QFETCH(bool, queens);

    Recorder complete;
    Run(complete, n, queens);
    const std::string completeStream = Describe(complete.events);

    // The complete run supplies both the number of polls to try and the reference stream. Stopping
    // at poll 0 covers a search that has placed nothing.
    for (int poll = 0; poll < complete.polls; ++poll) {
        Recorder stopped;
        stopped.stopFromPoll = poll;
        const std::int64_t found = Run(stopped, n, queens);

        // Everything up to the stopping poll is the complete run's; after it come only polls,
        // one for each row above the row being worked on.
        const auto stopAt = std::find_if(stopped.events.begin(), stopped.events.end(),
                                         [&, seen = 0](const Event& e) mutable {
                                             // The counter advances only on polls, because &&
                                             // skips the right side for other events.
                                             return e.event == SolverEvent::QueryStop && seen++ == poll;
                                         });
        QVERIFY(stopAt != stopped.events.end());
        const std::vector<Event> before(stopped.events.begin(), stopAt + 1);
        const std::vector<Event> after(stopAt + 1, stopped.events.end());
        const std::string beforeText = Describe(before);
        QVERIFY2(completeStream.starts_with(beforeText), qPrintable(QString("poll %1").arg(poll)));
        QVERIFY2(stopped.stopRow >= 0 && stopped.stopRow < n, qPrintable(QString("poll %1").arg(poll)));
        // Builds the expected tail by repeating the stopping poll stopRow times: a stop in row 2
        // must be followed by "Q Q", and a stop in row 0 by nothing. The range check above keeps a
        // negative count out of the vector.
        QCOMPARE(Describe(after), Describe(std::vector<Event>(stopped.stopRow, before.back())));
        // A stopped search still returns the number of solutions it had reported by then.
        QCOMPARE(found, std::int64_t(stopped.solutionEvents));
    }
    QCOMPARE(complete.polls, int(std::count_if(complete.events.begin(), complete.events.end(),
                                               [](const Event& e) { return e.event == SolverEvent::QueryStop; })));
}

void TestGameBoard::exceptionFromCallback_data()
{
    QTest::addColumn<int>("throwAt");
    // The indexes count from 0 over the 182 events of 4 queens, so 181 is the closing
    // NoMoreSolutions. Index 2 is the first Accepted, after two polls.
    QTest::newRow("first poll") << 0;
    QTest::newRow("first Accepted") << 2;
    QTest::newRow("deep in the search") << 100;
    QTest::newRow("last event") << 181;
}

void TestGameBoard::exceptionFromCallback()
{
    QFETCH(int, throwAt);

    Recorder recorder;
    recorder.throwAtEvent = throwAt;
    GameBoard engine(4, &Recorder::Callback);
    recorder.engine = &engine;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, engine.Solve(true));
    QCOMPARE(engine.Cells(), nullptr);

    // The same engine searches again from an empty board.
    recorder.throwAtEvent = -1;
    // Clearing the list also restarts the event index and makes the next poll count as the opening
    // of a row.
    recorder.events.clear();
    recorder.solutionEvents = 0;
    QCOMPARE(engine.Solve(true), std::int64_t{2});
    QCOMPARE(recorder.solutionEvents, 2);
    QCOMPARE(int(recorder.events.size()), 182);
}

void TestGameBoard::fixedPiecesStayAndTheirRowsAreSkipped_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<QString>("fixed");

    QTest::newRow("4 queens, 1,2") << 4 << true << "1...";
    QTest::newRow("4 queens, 1,1: none") << 4 << true << "0...";
    QTest::newRow("8 queens, 1,1 and 2,3") << 8 << true << "02......";
    QTest::newRow("8 queens, in the middle and at the bottom") << 8 << true << "...2...6";
    QTest::newRow("8 queens, two rows apart") << 8 << true << ".5.1....";
    QTest::newRow("7 queens, the last row") << 7 << true << "......3";
    QTest::newRow("8 queens, a row without a free square") << 8 << true << "0.1.....";
    QTest::newRow("6 rooks, two") << 6 << false << ".3..0.";
    QTest::newRow("5 rooks, all but one") << 5 << false << "41.03";
}

void TestGameBoard::fixedPiecesStayAndTheirRowsAreSkipped()
{
    // The search keeps the fixed pieces where they stand and finds exactly the placements that
    // complete them, in order; it names no square of a fixed row as a step's, every board it
    // shows holds the fixed pieces, and each row's end names the row above it, whose row below is
    // one the search fills.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(QString, fixed);
    const FixedPieces pieces = Fixed(fixed);

    Recorder recorder;
    const std::int64_t found = RunFixed(recorder, n, queens, pieces);
    const std::vector<std::string> expected = CompletionsByBruteForce(n, queens, pieces);
    QCOMPARE(found, std::int64_t(expected.size()));
    QVERIFY(recorder.solutions == expected);
    QCOMPARE(recorder.events.back().event, SolverEvent::NoMoreSolutions);
    for (const Event& e : recorder.events) {
        if (e.event == SolverEvent::QueryStop)
            continue;
        for (int row = 0; row < n; ++row) {
            if (pieces.Holds(row))
                QCOMPARE(e.cells[std::size_t(row * n + pieces.ColumnOf(row))], std::uint8_t(1));
        }
        if (e.event == SolverEvent::Accepted || e.event == SolverEvent::Collision)
            QVERIFY2(!pieces.Holds(e.i1), qPrintable(QString::fromStdString(Describe(e))));
        if (e.event == SolverEvent::Backtrack)
            QVERIFY2(!pieces.Holds(e.i1 + 1) && pieces.FreeRowAtOrAbove(e.i1) >= 0,
                     qPrintable(QString::fromStdString(Describe(e))));
    }
}

void TestGameBoard::fixedPiecesEventStream()
{
    // Three rooks, the middle row's fixed in the middle: the first row's pieces are tested against
    // it, below them, and the last row's against both; each end of the last row goes back to the
    // middle row, above it, and the search goes on in the first row.
    Recorder recorder;
    QCOMPARE(RunFixed(recorder, 3, false, Fixed(".1.")), std::int64_t{2});
    QCOMPARE(QString::fromStdString(Describe(recorder.events)),
             "Q Q A0,0,0,0[100010000] Q Q C2,0,0,0[100010100] Q C2,1,1,1[100010010] Q Q A2,2,0,0[100010001] "
             "S3,3,0,0[100010001] Q B1,0,0,0[100010001] Q Q C0,1,1,1[010010000] Q A0,2,0,0[001010000] "
             "Q Q Q A2,0,0,0[001010100] S3,3,0,0[001010100] Q C2,1,1,1[001010010] Q C2,2,0,2[001010001] "
             "Q B1,0,0,0[001010001] Q N0,0,0,0[001010000]");
}

void TestGameBoard::fixedPiecesThatAttackEachOther()
{
    // No search: the end alone, with no step.
    Recorder recorder;
    QCOMPARE(RunFixed(recorder, 5, true, Fixed("0.2..")), std::int64_t{0});
    QCOMPARE(QString::fromStdString(Describe(recorder.events)), "N0,0,0,0[1000000000001000000000000]");
}

void TestGameBoard::everyRowFixed()
{
    // The board is its own solution, found with no step.
    Recorder recorder;
    QCOMPARE(RunFixed(recorder, 4, true, Fixed("1302")), std::int64_t{1});
    QCOMPARE(QString::fromStdString(Describe(recorder.events)),
             "S4,4,0,0[0100000110000010] N0,0,0,0[0100000110000010]");
    QCOMPARE(recorder.solutions, std::vector<std::string>{"1302"});
}

QTEST_APPLESS_MAIN(TestGameBoard)
#include "tst_gameboard.moc"
