// A board set up by hand: pieces set and lifted with the mouse and the keys, their collisions,
// whether the board can be completed and how often, a hint, and a search from the pieces set;
// each answer checked against a search of the test's own that tries every placement.
#include "LogView.h"
#include "SearchMap.h"
#include "RunDriver.h"
#include "SearchRun.h"
#include "SolutionListView.h"
#include "StatusBar.h"
#include "TestMain.h"
#include "VisualBoard.h"
#include "WindowTest.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QShortcut>
#include <QSpinBox>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// Pieces as written, a character a row: a digit (or a letter from 'a' for 10 on) its column from
// 0, '.' none.
std::vector<int> Columns(const QString& rows)
{
    std::vector<int> columns;
    for (const QChar row : rows)
        columns.push_back(row == u'.' ? -1 : row.isDigit() ? row.digitValue() : row.unicode() - u'a' + 10);
    return columns;
}

// Every placement of a piece a row and a column, no two attacking each other, that holds the
// pieces of `set` (-1: none in the row), in the order of their column sequences: by trying every
// way to give the columns the pieces set leave to the rows they leave.
std::vector<std::vector<int>> Completions(int n, bool queens, const std::vector<int>& set)
{
    std::vector<int> rest;  // the columns without a piece set, in order
    for (int column = 0; column < n; ++column) {
        if (std::find(set.begin(), set.end(), column) == set.end())
            rest.push_back(column);
    }
    std::vector<std::vector<int>> found;
    if (int(rest.size()) != int(std::count(set.begin(), set.end(), -1)))
        return found;  // two pieces set in a column
    do {
        std::vector<int> columns = set;
        auto next = rest.begin();
        for (int& column : columns) {
            if (column < 0)
                column = *next++;
        }
        bool fits = true;
        for (int row = 0; row < n && fits; ++row) {
            for (int other = 0; other < row && fits && queens; ++other)
                fits = std::abs(columns[std::size_t(row)] - columns[std::size_t(other)]) != row - other;
        }
        if (fits)
            found.push_back(columns);
    } while (std::next_permutation(rest.begin(), rest.end()));
    return found;
}

}  // namespace

class TestHandSetUp : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { CloseWindow(); }
    void piecesSetWithTheMouseAndTheKeys();
    void setUpStopsTheRunAndHasKeysOfItsOwn();
    void collisionsMarkedAndNamed();
    void canBeCompleted_data();
    void canBeCompleted();
    void hint_data();
    void hint();
    void stoppedAnswer();
    void sizeKindAndTurningOff();
    void playFromTheSetUp_data();
    void playFromTheSetUp();
    void codeOfASearchFromTheSetUp();
    void predictedFromTheSetUp();

private:
    TVisualBoard& Board() const { return *BoardOf(*window); }
    QString Verdict() const { return VerdictLabel()->text(); }
    // The set-up's label, not the questions' of the same name.
    QLabel* VerdictLabel() const
    {
        for (QLabel* label : window->findChildren<QLabel*>("lblVerdict")) {
            if (!Find("pnlPrediction")->isAncestorOf(label))
                return label;
        }
        return nullptr;
    }
    QAction* Action(const char* name) const { return Find<QAction>(name); }
    // Set up by hand, the board of n squares a side of the kind, with `pieces` set by clicks.
    void SetUp(int n, bool queens, const QString& pieces);
    void ClickSquare(int row, int column);
    // Each row's piece as the board shows it, -1 for none.
    std::vector<int> Shown() const
    {
        Board().Flush();
        return Board().ShownColumns();
    }
    int SolutionRows() const { return Find<TSolutionListView>("lstSolutions")->model()->rowCount(); }
};

void TestHandSetUp::init()
{
    QVERIFY(OpenWindow());
}

void TestHandSetUp::ClickSquare(int row, int column)
{
    QTest::mouseClick(Board().Tile(row, column), Qt::LeftButton, {}, QPoint(5, 5));
}

void TestHandSetUp::SetUp(int n, bool queens, const QString& pieces)
{
    SetSize(n);
    Click(queens ? "radQueens" : "radRooks");
    if (!Action("actSetUp")->isChecked())
        Action("actSetUp")->trigger();
    const std::vector<int> columns = Columns(pieces);
    for (int row = 0; row < int(columns.size()); ++row) {
        if (columns[std::size_t(row)] >= 0)
            ClickSquare(row, columns[std::size_t(row)]);
    }
}

void TestHandSetUp::piecesSetWithTheMouseAndTheKeys()
{
    // A click sets a piece, a second in its row moves it, a click on it lifts it; the cursor and
    // Space do the same. Each square's name says what it holds, and with the attacks shaded, an
    // empty square attacked says by which piece.
    SetUp(5, true, "");
    QVERIFY(VerdictLabel()->isVisible());
    ClickSquare(1, 2);
    QCOMPARE(Shown(), (std::vector<int>{-1, 2, -1, -1, -1}));
    QCOMPARE(Verdict(), QStringLiteral("Queen set at 2,3."));
    ClickSquare(1, 4);
    QCOMPARE(Shown(), (std::vector<int>{-1, 4, -1, -1, -1}));
    QCOMPARE(Verdict(), QStringLiteral("Queen moved from 2,3 to 2,5."));
    ClickSquare(1, 4);
    QCOMPARE(Shown(), (std::vector<int>(5, -1)));
    QCOMPARE(Verdict(), QStringLiteral("Queen lifted from 2,5."));

    Board().setFocus();
    Board().SetCursor(0, 0);
    QTest::keyClick(&Board(), Qt::Key_Down);
    QTest::keyClick(&Board(), Qt::Key_Down);
    QTest::keyClick(&Board(), Qt::Key_Right);
    QTest::keyClick(&Board(), Qt::Key_Space);
    QCOMPARE(Shown(), (std::vector<int>{-1, -1, 1, -1, -1}));
    QCOMPARE(RunOf(*window).BoardSetUp().ColumnOf(2), 1);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&Board());
    QCOMPARE(board->tableInterface()->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("Row 3, column 2: queen"));
    window->findChild<QAction*>("actShowAttacks")->trigger();
    QCOMPARE(board->tableInterface()->cellAt(0, 3)->text(QAccessible::Name),
             QStringLiteral("Row 1, column 4: empty, attacked by 3,2"));
    QCOMPARE(board->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Row 1, column 1: empty"));
    QTest::keyClick(&Board(), Qt::Key_Space);
    QCOMPARE(Shown(), (std::vector<int>(5, -1)));
}

void TestHandSetUp::setUpStopsTheRunAndHasKeysOfItsOwn()
{
    // Set up by hand stops a run that holds, and gives the board back empty; its keys and those of
    // its questions are taken by nothing else in the window, and the board's menu has them.
    SetOption("chkSingleStep", true);
    SetSize(6);
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        Action("actSetUp")->trigger();
        return false;
    });
    Play();
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
    QVERIFY(!RunOf(*window).Account().runOnBoard);
    QCOMPARE(Shown(), (std::vector<int>(6, -1)));
    QVERIFY(Action("actSetUp")->isChecked());

    const QStringList ours = {"actSetUp", "actComplete", "actHint"};
    QList<QKeySequence> others;
    for (const QAction* action : window->findChildren<QAction*>()) {
        if (!ours.contains(action->objectName()))
            others << action->shortcuts();
    }
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
        others << shortcut->key();
    for (const char* name : {"actSetUp", "actComplete", "actHint"}) {
        QVERIFY(!Action(name)->shortcut().isEmpty());
        QVERIFY2(!others.contains(Action(name)->shortcut()), name);
        QVERIFY2(Board().actions().contains(Action(name)), name);
    }
    QCOMPARE(QSet<QKeySequence>({Action("actSetUp")->shortcut(), Action("actComplete")->shortcut(),
                                 Action("actHint")->shortcut()})
                     .size(),
             3);
}

void TestHandSetUp::collisionsMarkedAndNamed()
{
    // Three queens of which each pair attacks: the first pair from the top is marked as the search
    // would meet it, the lower piece attacked, and the label and a screen reader name every pair.
    SetUp(5, true, "01.0");
    Board().Flush();
    const BoardMarks marks = Board().ShownMarks();
    QCOMPARE(marks.attacked, 1 * 5 + 1);
    QCOMPARE(marks.attacker, 0);
    QCOMPARE(Board().SquareName(1, 1), QStringLiteral("Row 2, column 2: queen, attacked by row 1, column 1"));
    QCOMPARE(Board().SquareName(0, 0), QStringLiteral("Row 1, column 1: queen, attacker"));
    QCOMPARE(Verdict(), QStringLiteral("Queen set at 4,1. Attacking each other: 2,2 and 1,1; 4,1 and 1,1."));
    // Play says so, rather than search.
    Play();
    QCOMPARE(RunOf(*window).Record().Steps(), 0u);
    QVERIFY(!RunOf(*window).Account().runOnBoard);
    QCOMPARE(Verdict(), QStringLiteral("No solution as set: Attacking each other: 2,2 and 1,1; 4,1 and 1,1."));
    Action("actComplete")->trigger();
    QVERIFY2(Verdict().startsWith(QStringLiteral("No: the pieces set attack each other.")), qPrintable(Verdict()));
    // The lower one moved: it attacks another, the nearest on its diagonal.
    ClickSquare(3, 3);
    QCOMPARE(Board().ShownMarks().attacked, 1 * 5 + 1);
    QCOMPARE(Verdict(), QStringLiteral("Queen moved from 4,1 to 4,4. Attacking each other: 2,2 and 1,1; 4,4 and 2,2."));
}

void TestHandSetUp::canBeCompleted_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QString>("verdict");  // empty: the answer for the count the test's own search finds

    QTest::newRow("4 queens, 1,2") << 4 << true << "1"
                                   << "Yes: one solution completes the board: 2,4 3,1 4,3.";
    QTest::newRow("4 queens, 1,1") << 4 << true << "0"
                                   << "No: every way on fails; the search tried each square of the rows left, "
                                      "and no solution completes the board.";
    QTest::newRow("4 queens, a row left without a free square") << 4 << true << "0.3"
                                                                << "No: row 2 has no free square left.";
    QTest::newRow("8 queens, 1,1 and 2,3") << 8 << true << "02" << "";
    QTest::newRow("8 queens, 1,1 and 2,5") << 8 << true << "04" << "";
    QTest::newRow("8 queens, two rows apart at the bottom") << 8 << true << ".....2.6" << "";
    QTest::newRow("7 rooks, three") << 7 << false << ".3..0.6" << "";
    QTest::newRow("4 queens, every row") << 4 << true << "1302" << "Yes: the pieces set are a solution.";
}

void TestHandSetUp::canBeCompleted()
{
    // The answer, with how many solutions complete the board, which the solutions list then
    // shows, each holding the pieces set; or no, and why. The board goes on showing the pieces
    // set; the run's counts are those of the completions.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(QString, pieces);
    QFETCH(QString, verdict);
    SetUp(n, queens, pieces);
    std::vector<int> set = Columns(pieces);
    set.resize(std::size_t(n), -1);
    const auto expected = Completions(n, queens, set);
    Action("actComplete")->trigger();
    if (verdict.isEmpty() && expected.empty())
        verdict = QStringLiteral("No: every way on fails; the search tried each square of the rows left, and no "
                                 "solution completes the board.");
    else if (verdict.isEmpty() && expected.size() == 1) {
        QStringList pieces;
        for (int row = 0; row < n; ++row) {
            if (set[std::size_t(row)] < 0)
                pieces << QStringLiteral("%1,%2").arg(row + 1).arg(expected[0][std::size_t(row)] + 1);
        }
        verdict = QStringLiteral("Yes: one solution completes the board: %1.").arg(pieces.join(u' '));
    } else if (verdict.isEmpty())
        verdict = QStringLiteral("Yes: %1 solutions complete the board, listed under Solutions.").arg(expected.size());
    QCOMPARE(Verdict(), verdict);
    QCOMPARE(Shown(), set);
    QCOMPARE(SolutionRows(), int(expected.size()));
    const SolutionList& kept = RunOf(*window).Record().SolutionsKept();
    QCOMPARE(kept.Kept(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::vector<std::int32_t> columns = kept.Columns(i);
        QVERIFY(std::equal(columns.begin(), columns.end(), expected[i].begin()));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(VerdictLabel())->text(QAccessible::Name), verdict);
    // The status bar says no solution is on the board, which shows the pieces set.
    QVERIFY2(!Find<TPanelStatusBar>("barStatus")->Remark().startsWith(QLatin1String("Showing")),
             qPrintable(Find<TPanelStatusBar>("barStatus")->Remark()));
}

void TestHandSetUp::hint_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<QString>("pieces");
    QTest::newRow("8 queens, an empty board") << 8 << true << "";
    QTest::newRow("8 queens, 1,1 and 2,3") << 8 << true << "02";
    QTest::newRow("8 queens, the first row left, a piece below") << 8 << true << ".4..0";
    QTest::newRow("10 queens, three") << 10 << true << "3.0....9";
    QTest::newRow("9 queens, the first row left") << 9 << true << ".2......7";
    QTest::newRow("6 rooks") << 6 << false << "..5.0";
    QTest::newRow("4 queens, none leads on") << 4 << true << "0";
    QTest::newRow("4 queens, a row left without a free square") << 4 << true << "0.3";
}

void TestHandSetUp::hint()
{
    // A hint marks the first square of the first empty row from which the test's own search
    // finds a solution, in a mark of its own that its name tells; where none leads on, the label
    // says so, and no square is marked.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(QString, pieces);
    SetUp(n, queens, pieces);
    std::vector<int> set = Columns(pieces);
    set.resize(std::size_t(n), -1);
    const int row = int(std::find(set.begin(), set.end(), -1) - set.begin());
    int column = 0;
    for (; column < n; ++column) {
        std::vector<int> with = set;
        with[std::size_t(row)] = column;
        if (!Completions(n, queens, with).empty())
            break;
    }
    Action("actHint")->trigger();
    Board().Flush();
    if (column == n) {
        QCOMPARE(Board().ShownMarks().hint, -1);
        QVERIFY2(Verdict().startsWith(QStringLiteral("No")), qPrintable(Verdict()));
        QVERIFY2(Verdict().contains(QStringLiteral("row %1").arg(row + 1)), qPrintable(Verdict()));
        return;
    }
    QCOMPARE(Board().ShownMarks().hint, row * n + column);
    QCOMPARE(Shown(), set);
    const QString piece = queens ? QStringLiteral("queen") : QStringLiteral("rook");
    QCOMPARE(Verdict(), QStringLiteral("Hint: a %1 at %2,%3 leads to a solution.").arg(piece).arg(row + 1).arg(column + 1));
    QCOMPARE(Board().SquareName(row, column), QStringLiteral("Row %1, column %2: empty, hint: a piece here leads to a solution")
                                                      .arg(row + 1)
                                                      .arg(column + 1));
    // The same from the answer of Can This Be Completed?, whose first solution it is; the hint is
    // the board's until the pieces change.
    Action("actComplete")->trigger();
    Action("actHint")->trigger();
    Board().Flush();
    QCOMPARE(Board().ShownMarks().hint, row * n + column);
    QCOMPARE(SolutionRows(), int(Completions(n, queens, set).size()));
    ClickSquare(row, column);
    QCOMPARE(Board().ShownMarks().hint, -1);
}

void TestHandSetUp::stoppedAnswer()
{
    // Stop ends a long answer, which then says what the search found so far.
    SetUp(16, true, "0");
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Playing || RunOf(*window).Record().Solutions() < 3)
            return true;
        Click("btnStop");
        return false;
    });
    Action("actComplete")->trigger();
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
    QVERIFY(!RunOf(*window).Record().Complete());
    QVERIFY2(Verdict().startsWith(QStringLiteral("Yes: at least ")), qPrintable(Verdict()));
    QCOMPARE(Shown(), (std::vector<int>{0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

void TestHandSetUp::sizeKindAndTurningOff()
{
    // Another kind keeps the pieces and takes the answer; another size takes the pieces; turned
    // off, the board is empty and Play searches it whole.
    SetUp(6, true, "1");
    Action("actHint")->trigger();
    QVERIFY(Board().ShownMarks().hint >= 0);
    Click("radRooks");
    QCOMPARE(Board().ShownMarks().hint, -1);
    QCOMPARE(Shown(), (std::vector<int>{1, -1, -1, -1, -1, -1}));
    QCOMPARE(Board().SquareName(0, 1), QStringLiteral("Row 1, column 2: rook"));
    SetSize(5);
    QCOMPARE(Shown(), (std::vector<int>(5, -1)));
    QVERIFY(!RunOf(*window).BoardSetUp().Any());
    QVERIFY(VerdictLabel()->isVisible());
    ClickSquare(2, 2);
    Action("actSetUp")->trigger();
    QVERIFY(!VerdictLabel()->isVisible());
    QCOMPARE(Shown(), (std::vector<int>(5, -1)));
    QVERIFY(!Action("actComplete")->isEnabled() && !Action("actHint")->isEnabled());
    ClickSquare(2, 2);
    QCOMPARE(Shown(), (std::vector<int>(5, -1)));
    Play();
    QCOMPARE(RunOf(*window).Record().Solutions(), 120);
}

void TestHandSetUp::playFromTheSetUp_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<bool>("passesUp");  // the search goes back up past a row set
    QTest::newRow("8 queens, 1,1 and 2,5") << 8 << true << "04" << false;
    QTest::newRow("8 queens, between and at the bottom") << 8 << true << "..7...13" << true;
    QTest::newRow("6 rooks") << 6 << false << ".2..4" << true;
}

void TestHandSetUp::playFromTheSetUp()
{
    // Play searches the other rows, the pieces set kept where they stand: drawn and logged, it finds
    // exactly the placements that complete them, which the list, the counts and the map show. The
    // log starts with the pieces set, names no square of their rows as a step's, and says where the
    // search passes them; every step's line shows its step again with the pieces set on the board.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(QString, pieces);
    QFETCH(bool, passesUp);
    SetOption("chkShowTextMessages", true);
    SetOption("chkShowSearchMap", true);
    SetUp(n, queens, pieces);
    std::vector<int> set = Columns(pieces);
    set.resize(std::size_t(n), -1);
    const auto expected = Completions(n, queens, set);
    Play();
    const TSearchRun& run = RunOf(*window);
    QVERIFY(run.Record().Complete());
    QCOMPARE(run.Record().Solutions(), std::int64_t(expected.size()));
    QCOMPARE(SolutionRows(), int(expected.size()));
    const SearchMap* map = run.Record().Map();
    QVERIFY(map);
    QCOMPARE(map->Tree().Steps(), run.Record().Steps());
    QCOMPARE(map->Tree().Solutions(), std::uint64_t(expected.size()));

    const LogLines& log = Find<TLogView>("mmoInfo")->Lines();
    QStringList setPlaces;
    for (int row = 0; row < n; ++row) {
        if (set[std::size_t(row)] >= 0)
            setPlaces << QStringLiteral("%1,%2").arg(row + 1).arg(set[std::size_t(row)] + 1);
    }
    QCOMPARE(QString::fromStdString(log.Line(0)),
             QStringLiteral("Pieces set by hand: %1. The search fills the other rows.").arg(setPlaces.join(u' ')));
    int down = 0, up = 0, whole = 0, steps = 0;
    for (std::size_t line = 1; line < log.Count(); ++line) {
        const QString text = QString::fromStdString(log.Line(line));
        for (int row = 0; row < n; ++row) {
            if (set[std::size_t(row)] < 0)
                continue;
            QVERIFY2(!text.startsWith(QStringLiteral("Accepted at %1,").arg(row + 1)) &&
                             !text.startsWith(QStringLiteral("Collision. %1,").arg(row + 1)),
                     qPrintable(text));
        }
        down += text.contains(QLatin1String("hold pieces set by hand: the search goes on to row")) ||
                text.contains(QLatin1String("holds a piece set by hand: the search goes on to row")) ||
                text.contains(QLatin1String("set by hand: the search starts at row"));
        up += text.contains(QLatin1String("set by hand: the search goes back past"));
        whole += text.contains(QLatin1String("set by hand: every row holds a piece."));
        steps += run.Record().StepOfLine(line).has_value();
    }
    QCOMPARE(std::uint64_t(steps), run.Record().Steps());
    QVERIFY(down > 0);
    QCOMPARE(up > 0, passesUp);
    QCOMPARE(whole > 0, set[std::size_t(n - 1)] >= 0 && !expected.empty());
    // Shown again, line by line: the step as the record keeps it, the pieces set with it.
    auto* view = Find<TLogView>("mmoInfo");
    int wrong = 0;
    for (std::size_t line = 1; line < log.Count(); line += 7) {
        const auto step = run.Record().StepOfLine(line);
        if (!step)
            continue;
        view->SetCurrentLine(line);
        const auto position = run.Record().History().At(*step, run.Record().Steps());
        std::vector<int> columns(std::size_t(n), -1);
        for (std::size_t row = 0; position && row < position->columns.size(); ++row)
            columns[row] = position->columns[row];
        for (int row = 0; row < n; ++row)
            columns[std::size_t(row)] = set[std::size_t(row)] >= 0 ? set[std::size_t(row)] : columns[std::size_t(row)];
        wrong += !(run.Account().board == RunAccount::Board::PastStep && Shown() == columns);
    }
    QCOMPARE(wrong, 0);
    // A screen reader hears which pieces the search keeps.
    const int row = int(std::find_if(set.begin(), set.end(), [](int column) { return column >= 0; }) - set.begin());
    QCOMPARE(Board().SquareName(row, set[std::size_t(row)]),
             QStringLiteral("Row %1, column %2: %3, set by hand")
                     .arg(row + 1)
                     .arg(set[std::size_t(row)] + 1)
                     .arg(queens ? QStringLiteral("queen") : QStringLiteral("rook")));
    QCOMPARE(Verdict(), QStringLiteral("Play searches the rows left, the pieces set kept where they stand."));
}

void TestHandSetUp::codeOfASearchFromTheSetUp()
{
    // Held at the first step, a search from a fixed top row: the code has the line of the rows set,
    // the call stack the set row's call, and the step's way there passed through it.
    SetOption("chkSingleStep", true);
    window->findChild<QAction*>("actShowSearchCode")->trigger();
    SetUp(6, true, "1");
    QStringList seen;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        const auto* code = Find<QPlainTextEdit>("txtSearchCode");
        seen << code->document()->findBlockByNumber(1).text().trimmed();
        seen << code->textCursor().block().text().trimmed();
        const auto* calls = Find<QListWidget>("lstCallStack");
        for (int row = 0; row < calls->count(); ++row)
            seen << calls->item(row)->text();
        Click("btnStop");
        return false;
    });
    Play();
    QCOMPARE(seen, QStringList({"if the row holds a piece set by hand: search(row + 1), and the row is done",
                                "if a piece above, or one set below, attacks it: lift it, try the next column",
                                "row 1: column 2, set by hand", "row 2: trying column 1"}));
}

void TestHandSetUp::predictedFromTheSetUp()
{
    // A search from the pieces set, predicted: a click on the square asked for answers the
    // question, and leaves the pieces set as they are.
    SetUp(4, true, "1...");
    Find<QAction>("actPredict")->trigger();
    TSearchRun& run = RunOf(*window);
    std::optional<Prediction::Verdict> verdict;
    Driver driver([&] {
        const RunAccount& shown = run.Account();
        if (shown.verdict) {
            verdict = shown.verdict;
            Post(window.get(), [this] { Click("btnStop"); });
            return false;
        }
        if (shown.question) {
            const Prediction::Question asked = *shown.question;
            Post(window.get(), [this, asked] { ClickSquare(asked.row, asked.column); });
        }
        return true;
    });
    Play();
    QVERIFY(verdict);
    QVERIFY(verdict->right);
    QCOMPARE(verdict->question.reason, Prediction::Reason::PastSetRows);
    QVERIFY(run.BoardSetUp() == FixedPieces{Columns("1...")});
    QVERIFY(Action("actSetUp")->isChecked());
}

TARNWICK_TEST_MAIN(TestHandSetUp)
#include "tst_handsetup.moc"
