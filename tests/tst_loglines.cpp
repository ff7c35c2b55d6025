/*
 * Checks the store that keeps a search's log as short records and reads each back as a line of
 * text, and the timeline that tells which board and step belong to a line. Reference texts are
 * formatted here independently, and short searches on real boards feed the store through
 * callbacks. The callbacks are plain functions, so they find their target through a global or
 * static pointer, which a test must set before it calls Solve. Solve returns when the search is
 * over, and the lines are compared after that, against the reference texts, fixed strings or the
 * boards recorded along the way.
 */
#include "LogLines.h"
#include "LogTimeline.h"
#include "StepMarks.h"

#include <QTest>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The lines as the run formatted them before the log kept events: the reference that
// every record must read back as.
std::string FormattedLine(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4)
{
    // Widened to 64 bits before adding 1, since the extreme rows pass INT_MAX: it must read
    // 2147483648, and adding in 32 bits would overflow.
    const auto one = [](std::int32_t value) { return static_cast<long long>(value) + 1; };
    // The longest line is a collision of four 11-character numbers such as -2147483647: 11 + 6 +
    // 44 + 2 commas = 63 characters and the terminator, so nothing is cut off.
    char line[80];
    switch (event) {
    case SolverEvent::Collision:
        std::snprintf(line, sizeof line, "Collision. %lld,%lld with %lld,%lld", one(i1), one(i2), one(i3), one(i4));
        return line;
    case SolverEvent::Accepted:
        std::snprintf(line, sizeof line, "Accepted at %lld,%lld.", one(i1), one(i2));
        return line;
    case SolverEvent::Backtrack:
        // Unlike the squares above, the row is printed as it comes, with no 1 added: i1 = 9 gives
        // "Backtracking to row 9".
        std::snprintf(line, sizeof line, "Backtracking to row %i", int(i1));
        return line;
    case SolverEvent::Solution:
        return "******* Solution *******";
    case SolverEvent::NoMoreSolutions:
        return "No more solutions.";
    default:
        // Reached by QueryStop and by codes outside the enumeration alike; the numbers do not
        // enter the text.
        return "Unknown message.";
    }
}

// Where LogEvent appends. It is dereferenced unchecked, so a test points it at its own store
// before each Solve with that callback.
LogLines* runLog = nullptr;

std::int32_t LogEvent(const std::uint8_t*, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                      std::int32_t i4)
{
    // QueryStop makes no line, so the line counts below are of the search's own events only.
    if (event != SolverEvent::QueryStop)
        runLog->AppendEvent(event, i1, i2, i3, i4);
    // The same answer to every event; the searches here run on to "No more solutions." with it.
    return 0;
}

}  // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds.
class TestLogLines : public QObject {
    Q_OBJECT

private slots:
    void eventLines_data();
    void eventLines();
    void textLines();
    void lineLongerThanAChunk();
    void clearFreesEverything();
    void runsTakeAtMostFourBytesALine_data();
    void runsTakeAtMostFourBytesALine();
    void budget();
    void characterOffsets_data();
    void characterOffsets();
    void timelineGivesEveryLinesStep_data();
    void timelineGivesEveryLinesStep();
};

void TestLogLines::eventLines_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("i1");
    QTest::addColumn<int>("i2");
    QTest::addColumn<int>("i3");
    QTest::addColumn<int>("i4");
    // A wrong size here means an event went into the wrong form of record, even where its text
    // still reads back correctly.
    QTest::addColumn<int>("recordBytes");  // the small record where the values fit its fields
    QTest::newRow("collision") << 0 << 1 << 0 << 0 << 0 << 3;
    QTest::newRow("collision, 20 x 20 corner") << 0 << 19 << 19 << 18 << 18 << 3;
    // Numbers of one and of two digits in each place, as the numbers of a board of 10 rows or more.
    QTest::newRow("collision, 9 and 10") << 0 << 9 << 8 << 8 << 9 << 3;
    QTest::newRow("collision, 10 and 9") << 0 << 8 << 9 << 9 << 8 << 3;
    QTest::newRow("collision, 32 x 32 corner") << 0 << 31 << 31 << 31 << 31 << 3;
    // The largest values still expected in 3 bytes: 63 takes 6 bits and 31 takes 5, together 21 of
    // the 24. The next row goes past these limits and needs the 18-byte record.
    QTest::newRow("collision, widest small record") << 0 << 63 << 31 << 31 << 31 << 3;
    QTest::newRow("collision, past the small record") << 0 << 64 << 32 << 40 << 99 << 18;
    // Must read "Collision. 2147483648,-2147483647 with 0,2147483648": the record has to keep sign
    // and full width, and -1 becomes 0 once 1 is added.
    QTest::newRow("collision, extremes") << 0 << INT_MAX << INT_MIN << -1 << INT_MAX << 18;
    QTest::newRow("accepted") << 1 << 0 << 0 << 0 << 0 << 2;
    QTest::newRow("accepted, 9 and 10") << 1 << 8 << 9 << 0 << 0 << 2;
    QTest::newRow("accepted, 10 and 9") << 1 << 9 << 8 << 0 << 0 << 2;
    // 6 bits for 63 and 7 for 127 make 13 of the record's 16.
    QTest::newRow("accepted, widest small record") << 1 << 63 << 127 << 0 << 0 << 2;
    QTest::newRow("accepted, past the small record") << 1 << 64 << 128 << 0 << 0 << 18;
    QTest::newRow("accepted, extremes") << 1 << INT_MIN << INT_MAX << 5 << 6 << 18;
    QTest::newRow("backtrack to row 0") << 2 << 0 << 0 << 0 << 0 << 1;
    QTest::newRow("backtrack to row 9") << 2 << 9 << 0 << 0 << 0 << 1;
    QTest::newRow("backtrack to row 10") << 2 << 10 << 0 << 0 << 0 << 1;
    QTest::newRow("backtrack, widest small record") << 2 << 31 << 0 << 0 << 0 << 1;
    QTest::newRow("backtrack, past the small record") << 2 << 32 << 0 << 0 << 0 << 18;
    // A negative row must not be cut down to the few bits of the one-byte record, where it would
    // read back as another row.
    QTest::newRow("backtrack, negative") << 2 << -1 << 0 << 0 << 0 << 18;
    QTest::newRow("backtrack, extremes") << 2 << INT_MIN << 1 << 2 << 3 << 18;
    // The 8s play no part in the text, so one byte is enough.
    QTest::newRow("solution") << 3 << 8 << 8 << 0 << 0 << 1;
    QTest::newRow("no more solutions") << 4 << 0 << 0 << 0 << 0 << 1;
    QTest::newRow("query stop, never logged by the window") << 5 << 0 << 0 << 0 << 0 << 2;
    QTest::newRow("unknown code 63") << 63 << 1 << 2 << 3 << 4 << 2;
    QTest::newRow("unknown code 127") << 127 << 0 << 0 << 0 << 0 << 2;
    QTest::newRow("unknown code -1") << -1 << 0 << 0 << 0 << 0 << 2;
    // The widest numbers with a code that prints none: still 2 bytes, as an unknown event's
    // numbers need not be kept.
    QTest::newRow("unknown code -128") << -128 << INT_MAX << INT_MAX << INT_MAX << INT_MAX << 2;
}

void TestLogLines::eventLines()
{
    QFETCH(int, code);
    QFETCH(int, i1);
    QFETCH(int, i2);
    QFETCH(int, i3);
    QFETCH(int, i4);
    QFETCH(int, recordBytes);
    // Through int8_t, so that the rows' codes from -128 to 127 reach the store as signed bytes.
    const auto event = SolverEvent(std::int8_t(code));
    const std::string expected = FormattedLine(event, i1, i2, i3, i4);
    QCOMPARE(LogLines::EventText(event, i1, i2, i3, i4), expected);
    QCOMPARE(LogLines::EventRecordBytes(event, i1, i2, i3, i4), std::size_t(recordBytes));

    // Between other lines, so that a record of the wrong length would shift its neighbours.
    LogLines lines;
    lines.AppendEvent(SolverEvent::Accepted, 0, 0, 0, 0);
    QVERIFY(lines.AppendEvent(event, i1, i2, i3, i4));
    lines.Append("after");
    QCOMPARE(lines.Count(), std::size_t(3));
    QCOMPARE(lines.Line(0), std::string_view("Accepted at 1,1."));
    QCOMPARE(lines.Line(1), std::string_view(expected));
    QCOMPARE(lines.Line(2), std::string_view("after"));
    // 16 is the length of "Accepted at 1,1.", the longer of the two neighbours; only an expected
    // text above that, such as the solution's 24 characters, raises it.
    QCOMPARE(lines.LongestLine(), std::max<std::size_t>(expected.size(), 16));
    QCOMPARE(lines.LineLength(1), expected.size());
    // 17 is the first line's 16 characters and its break; the tested line and its own break
    // follow. An expected text of 16 characters thus puts "after" at 34.
    QCOMPARE(lines.CharacterOffset(2), 17 + expected.size() + 1);
}

void TestLogLines::textLines()
{
    LogLines lines;
    QCOMPARE(lines.Count(), std::size_t(0));
    lines.Append("Accepted at 1,1.");
    // An empty text is a line like any other: it counts, and must not swallow the one after it.
    lines.Append("");
    lines.Append("Grüße, 1 × 1");
    QCOMPARE(lines.Count(), std::size_t(3));
    QCOMPARE(lines.Line(0), std::string_view("Accepted at 1,1."));
    QCOMPARE(lines.Line(1), std::string_view(""));
    QCOMPARE(lines.Line(2), std::string_view("Grüße, 1 × 1"));
    // The first line's length. The last has 12 characters, or 15 bytes in UTF-8, and is the
    // shorter by either measure.
    QCOMPARE(lines.LongestLine(), std::size_t(16));
}

void TestLogLines::lineLongerThanAChunk()
{
    // Lines on both sides of an overlong one must stay intact and in order.
    LogLines lines;
    const std::string longLine(600'000, 'x');
    lines.Append("before");
    lines.Append(longLine);
    lines.Append("after");
    QCOMPARE(lines.Line(0), std::string_view("before"));
    QCOMPARE(lines.Line(1), std::string_view(longLine));
    QCOMPARE(lines.Line(2), std::string_view("after"));
    QCOMPARE(lines.LongestLine(), longLine.size());
}

void TestLogLines::clearFreesEverything()
{
    LogLines lines;
    for (int i = 0; i < 100'000; ++i)
        lines.AppendEvent(SolverEvent::Backtrack, i % 7, 0, 0, 0);
    // 99,999 = 7 × 14,285 + 4, so the last event went in with row 4.
    QCOMPARE(lines.Line(99'999), std::string_view("Backtracking to row 4"));
    lines.Clear();
    QCOMPARE(lines.Count(), std::size_t(0));
    QCOMPARE(lines.BytesUsed(), std::size_t(0));
    QCOMPARE(lines.LongestLine(), std::size_t(0));
    // A cleared store has to take lines again, numbered from 0.
    lines.Append("again");
    QCOMPARE(lines.Line(0), std::string_view("again"));
}

void TestLogLines::runsTakeAtMostFourBytesALine_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<std::size_t>("lineCount");
    QTest::newRow("8 rooks") << 8 << false << std::size_t(663'849);
    // A count of 0 means the number of lines is not checked for this row, only the last line and
    // the bytes.
    QTest::newRow("10 queens") << 10 << true << std::size_t(0);
}

void TestLogLines::runsTakeAtMostFourBytesALine()
{
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(std::size_t, lineCount);
    LogLines lines;
    runLog = &lines;
    GameBoard(n, &LogEvent).Solve(queens);
    if (lineCount != 0)
        QCOMPARE(lines.Count(), lineCount);
    QCOMPARE(lines.Line(lines.Count() - 1), std::string_view("No more solutions."));
    // The average over all the store holds. On boards this small a collision takes 3 bytes, an
    // accepted piece 2 and a backtrack 1, so 4 leaves little room for anything kept beside the
    // records.
    const double perLine = double(lines.BytesUsed()) / double(lines.Count());
    QVERIFY2(perLine <= 4.0, qPrintable(QString::number(perLine)));
}

void TestLogLines::budget()
{
    LogLines lines;
    lines.SetBudget(1 << 20);
    std::size_t taken = 0;
    // Ends at the first refused event, so taken counts only the lines that went in.
    while (lines.AppendEvent(SolverEvent::Collision, 7, 3, 6, 2))
        ++taken;
    QVERIFY(lines.Full());
    // At 3 bytes each, no more than 349,525 collisions fit in 1,048,576 bytes; 200,000 demands
    // that most of the budget goes to lines.
    QVERIFY(taken > 200'000);
    // The refused event leaves one line in its place, the notice that the log is full, at index
    // taken.
    QCOMPARE(lines.Count(), taken + 1);
    QCOMPARE(lines.Line(taken - 1), std::string_view("Collision. 8,4 with 7,3"));
    QCOMPARE(lines.Line(taken), LogLines::Words().full);
    // The 64 bytes over the budget allow for the notice, which is added when the budget is already
    // spent.
    QVERIFY(lines.BytesUsed() <= (1 << 20) + 64);
    // Full stays full, whatever comes, and says so once.
    QVERIFY(!lines.Append("more"));
    QVERIFY(!lines.AppendEvent(SolverEvent::Solution, 8, 8, 0, 0));
    QCOMPARE(lines.Count(), taken + 1);

    // A fixed budget outlives Clear().
    lines.Clear();
    QVERIFY(!lines.Full());
    QCOMPARE(lines.Budget(), std::size_t(1 << 20));
    // A single line of 2 MiB is beyond the whole budget, so even an empty store refuses it and
    // holds the notice alone.
    QVERIFY(!lines.Append(std::string(2 << 20, 'x')));
    QCOMPARE(lines.Count(), std::size_t(1));
    QCOMPARE(lines.Line(0), LogLines::Words().full);
}

namespace {

// Logs a search as the window does, leaving out the events from skipFrom to skipTo (text
// messages turned off for a while), and records the cells of every event logged.
struct TimelineRun {
    LogLines lines;
    LogTimeline timeline;
    std::vector<std::vector<std::uint8_t>> cellsOfLine;
    std::vector<std::string> textOfLine;
    // Events from skipFrom up to, but not including, skipTo get no line: 5000 and 9999 leave out
    // 4,999 of them. Equal values leave out none. Events are counted without QueryStop.
    std::size_t skipFrom = 0, skipTo = 0, events = 0;
    std::size_t size = 0;

    // The run that Callback writes to; set it before Solve, as the callback has no argument to
    // carry it.
    static TimelineRun* active;
    static std::int32_t Callback(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                                 std::int32_t i3, std::int32_t i4)
    {
        TimelineRun& run = *active;
        if (event == SolverEvent::QueryStop)
            return 0;
        const std::size_t number = run.events++;
        // The board has moved on through events without a line, so the next line does not follow
        // from the last one logged. The checkpoint must be asked for before that line is added.
        // With skipTo 0 this happens at the very first event.
        if (number == run.skipTo)
            run.timeline.ForceCheckpoint();  // text messages turned on again
        if (number >= run.skipFrom && number < run.skipTo)
            return 0;
        // Taken before the append, when the count equals the index the new line will get.
        const std::size_t line = run.lines.Count();
        run.lines.AppendEvent(event, i1, i2, i3, i4);
        // The board as the run passes it: each row's piece, from the top down to the last row
        // that holds one.
        std::vector<std::int32_t> columns;
        for (std::size_t row = 0; cells && row < run.size; ++row) {
            // The cells lie row after row, size to a row, with 1 for a piece: on a board of 8, row
            // 2 starts at cell 16.
            const std::uint8_t* rowCells = cells + row * run.size;
            const auto piece = std::find(rowCells, rowCells + run.size, std::uint8_t(1));
            if (piece == rowCells + run.size)
                break;
            columns.push_back(std::int32_t(piece - rowCells));
        }
        // The last argument is the index of the lowest row with a piece: 2 for three pieces, -1
        // for an empty board.
        run.timeline.LineAdded(line, columns.data(), std::int32_t(columns.size()) - 1);
        // A copy of its own, since the search goes on changing the board while the comparison
        // waits until the end.
        run.cellsOfLine.emplace_back(cells, cells + run.size * run.size);
        run.textOfLine.push_back(LogLines::EventText(event, i1, i2, i3, i4));
        return 0;
    }
};
TimelineRun* TimelineRun::active = nullptr;

}  // namespace

void TestLogLines::characterOffsets_data()
{
    QTest::addColumn<bool>("translated");
    QTest::newRow("English") << false;
    // Words of other lengths in bytes than in characters; the store keeps them for its lines
    // when the words change after it was made.
    QTest::newRow("translated") << true;
}

void TestLogLines::characterOffsets()
{
    // A run's lines and text lines of two- and four-byte characters, over more lines than one
    // step of the offsets' index, asked for before and after more lines come, and after a Clear.
    QFETCH(bool, translated);
    if (translated) {
        LogLines::LogWords words;
        words.collision = "Kollision. ";
        words.with = " mit ";
        words.accepted = "Gesetzt auf ";
        words.backtrack = "Zurück zu Zeile ";
        words.solution = "******* Lösung *******";
        words.placeBefore = "(";
        // A no-break space is two bytes in UTF-8 but one UTF-16 unit, so a line that names a
        // square has more bytes than characters, and offsets counted in bytes would come out
        // wrong.
        words.placeBetween = ",\u00a0";
        words.placeAfter = ")";
        LogLines::SetWords(words);
        // The word and spaces, as long as the line; a colon for the collision's full stop.
        std::string spoken = words.solution;
        LogLines::MakeSpoken(spoken);
        // The line has 22 characters: the 6 of the word, and 16 spaces for the stars and blanks
        // taken away.
        QCOMPARE(QString::fromStdString(spoken), QStringLiteral("Lösung") + QString(16, u' '));
        spoken = LogLines::EventText(SolverEvent::Collision, 1, 0, 0, 0);
        LogLines::MakeSpoken(spoken);
        QCOMPARE(spoken, "Kollision: (2,\u00a01) mit (1,\u00a01)");
    }
    // Made while the translated words are in force, and the words are reset only afterwards: the
    // run's lines must still read in the words the store was made with. The reset also leaves the
    // tests that follow with the English words.
    LogLines lines;
    LogLines::SetWords({});
    lines.Append("Grüße, 1 × 1");
    runLog = &lines;
    GameBoard(8, &LogEvent).Solve(true);
    lines.Append("\xF0\x9D\x95\x8F wide");  // U+1D54F: two UTF-16 units
    QVERIFY(lines.Count() > 2 * 4096 + 100);

    // The first round sees the run, the second 5,000 more collisions, the third a cleared store
    // with three short lines. An offset remembered from an earlier round would show up as a wrong
    // one.
    for (int round = 0; round < 3; ++round) {
        std::vector<std::uint64_t> starts;  // as a text view counts: UTF-16, one break a line
        std::uint64_t offset = 0;
        for (std::size_t i = 0; i < lines.Count(); ++i) {
            starts.push_back(offset);
            offset += std::uint64_t(QString::fromStdString(lines.Line(i)).size()) + 1;
        }
        // The sum counts a break after each line, but the last line has none after it; the offset
        // one past the last line, below, does include it.
        QCOMPARE(lines.CharacterCount(), offset - 1);
        QCOMPARE(lines.CharacterOffset(lines.Count()), offset);
        // Each of the first 5,000 lines, then one in 37, to keep the many lookups of a long log
        // quick.
        for (std::size_t i = 0; i < lines.Count(); i += (i < 5000 ? 1 : 37)) {
            QCOMPARE(lines.CharacterOffset(i), starts[i]);
            QCOMPARE(lines.LineLength(i), std::size_t(QString::fromStdString(lines.Line(i)).size()));
            // The line's first character, its line break, and the next line's first.
            QCOMPARE(lines.LineAtCharacter(starts[i]), i);
            if (i + 1 < starts.size()) {
                QCOMPARE(lines.LineAtCharacter(starts[i + 1] - 1), i);
                QCOMPARE(lines.LineAtCharacter(starts[i + 1]), i + 1);
            }
        }
        // A position past the end gives the last line rather than an error.
        QCOMPARE(lines.LineAtCharacter(offset + 1000), lines.Count() - 1);
        if (round < 2)
            QVERIFY(lines.Line(1).starts_with(translated ? "Gesetzt auf (1,\u00a01)." : "Accepted at 1,1."));
        if (round == 0) {
            for (int i = 0; i < 5000; ++i)
                lines.AppendEvent(SolverEvent::Collision, i % 20, i % 7, 3, 4);
        } else if (round == 1) {
            lines.Clear();
            lines.Append("one");
            lines.Append("");
            lines.Append("three");
        }
    }
    QCOMPARE(lines.CharacterCount(), std::uint64_t(3 + 1 + 0 + 1 + 5));
}

void TestLogLines::timelineGivesEveryLinesStep_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    // The first event left out and the first logged again, as in TimelineRun; 0 and 0 log
    // everything.
    QTest::addColumn<int>("skipFrom");
    QTest::addColumn<int>("skipTo");
    QTest::newRow("4 queens") << 4 << true << 0 << 0;
    QTest::newRow("8 queens, several checkpoints") << 8 << true << 0 << 0;
    QTest::newRow("8 queens, the log off for a while") << 8 << true << 5000 << 9999;
    QTest::newRow("6 rooks, the log off over a checkpoint") << 6 << false << 4000 << 4200;
}

void TestLogLines::timelineGivesEveryLinesStep()
{
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(int, skipFrom);
    QFETCH(int, skipTo);
    TimelineRun run;
    run.size = std::size_t(n);
    run.skipFrom = std::size_t(skipFrom);
    run.skipTo = std::size_t(skipTo);
    // The timeline has to know the board's size before the first event arrives.
    run.timeline.Clear(n);
    TimelineRun::active = &run;
    GameBoard(n, &TimelineRun::Callback).Solve(queens);
    QVERIFY(run.lines.Count() > 0);

    for (std::size_t line = 0; line < run.lines.Count(); ++line) {
        // The timeline is given the log as well, and must rebuild from the two the board that the
        // callback saw at this line.
        const auto position = run.timeline.StepOf(run.lines, line);
        QVERIFY(position);
        // The board the position shows, with the marks of its step.
        struct {
            std::vector<std::uint8_t> cells;
            StepMarks marks;
        } step{CellsOfColumns(n, position->columns.data(), position->columns.size()),
               MarksOfStep(n, position->event, position->i1, position->i2, position->i3, position->i4)};
        // Whole boards are compared, and a failure names the line and its text, which a plain
        // comparison of cells would not tell.
        if (step.cells != run.cellsOfLine[line])
            QFAIL(qPrintable(QString("line %1, %2").arg(line).arg(QString::fromStdString(run.textOfLine[line]))));
        // A mark is a square's index, row × n + column. With n = 8, index 9 gives "2,2", as the
        // log writes it.
        const auto square = [n](std::int32_t index) {
            return std::to_string(index / n + 1) + ',' + std::to_string(index % n + 1);
        };
        if (run.textOfLine[line].starts_with("Collision")) {
            // The line's numbers are 1-based.
            QCOMPARE("Collision. " + square(step.marks.attacked) + " with " + square(step.marks.attacker),
                     run.textOfLine[line]);
        } else {
            QCOMPARE(step.marks.attacked, -1);
        }
        // A backtrack lifts the exhausted row's piece, which the board still shows.
        if (run.textOfLine[line].starts_with("Backtracking")) {
            QVERIFY(step.marks.lifted >= 0);
            QCOMPARE(step.cells[std::size_t(step.marks.lifted)], 1);
        } else {
            QCOMPARE(step.marks.lifted, -1);
        }
    }
    // One past the last line has no step, and the answer must be empty rather than the last
    // line's.
    QVERIFY(!run.timeline.StepOf(run.lines, run.lines.Count()));
}

// Runs without an application object, as nothing tested here needs an event loop or a window.
QTEST_APPLESS_MAIN(TestLogLines)
#include "tst_loglines.moc"
