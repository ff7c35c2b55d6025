// The log as a timeline: while a run is paused or stopped, moving to a line of the log shows
// that line's step on the board, collision marks included; Play shows the live step again.
#include "BoardPictures.h"
#include "LogView.h"
#include "REzazavMain.h"
#include "RunDriver.h"
#include "RunTexts.h"
#include "SearchMapView.h"
#include "SolutionListModel.h"
#include "SolutionListView.h"
#include "StatusBar.h"
#include "TestMain.h"
#include "WindowTest.h"
#include "VisualBoard.h"

#include "GameBoard.h"

#include <QAction>
#include <QTemporaryDir>
#include <QMenu>
#include <QGuiApplication>
#include <QFile>
#include <QDir>
#include <QClipboard>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Lines of the log of 4 queens and the step each shows: the column of the piece in each row
// ('-' for none), then the attacked piece and its attacker of a collision (row, column).
struct LineStep {
    std::size_t line;
    const char* board;
};
const LineStep fourQueens[] = {
    {0, "0---"},                  // Accepted at 1,1.
    {7, "023- x23 a12"},          // Collision. 3,4 with 2,3
    {16, "0313 l33 n21"},         // Backtracking to row 2: the exhausted row's piece being lifted, row 2's moves next
    {30, "1302"},                 // ******* Solution *******
    {40, "200- x20 a10"},         // Collision. 3,1 with 2,1
    {54, "23-- l13 n02"},         // Backtracking to row 0
    {76, "3---"},                 // No more solutions.
};

// Every event of a search but its polls, with the board it shows in the form Board() writes.
struct TrueStep {
    SolverEvent event;
    QString board;
};
std::vector<TrueStep>* trueSteps = nullptr;
int trueSize = 0;

std::int32_t RecordStep(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                        std::int32_t i4)
{
    if (event == SolverEvent::QueryStop)
        return 0;
    const int n = trueSize;
    QString board;
    for (int row = 0; row < n; ++row) {
        const auto* rowCells = cells + row * n;
        const auto piece = std::find(rowCells, rowCells + n, 1);
        board += piece == rowCells + n ? QChar(u'-') : QChar(u'0' + int(piece - rowCells));
    }
    if (event == SolverEvent::Collision)
        board += QString(" x%1%2 a%3%4").arg(i1).arg(i2).arg(i3).arg(i4);
    if (event == SolverEvent::Backtrack)
        board += QString(" l%1%2 n%3%4").arg(i1 + 1).arg(board[i1 + 1]).arg(i1).arg(board[i1]);
    trueSteps->push_back({event, board});
    return 0;
}

// Every event of a search of n queens but its polls, as RecordStep writes them.
std::vector<TrueStep> QueensSteps(int n)
{
    std::vector<TrueStep> steps;
    trueSteps = &steps;
    trueSize = n;
    GameBoard(n, &RecordStep).Solve(true);
    trueSteps = nullptr;
    return steps;
}

}  // namespace

class TestLookBack : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void afterACompleteRun_data();
    void afterACompleteRun();
    void duringASingleStepPause();
    void notWhilePlaying();
    void afterTextMessagesWereOff();
    void mapClickAfterACompleteRun_data();
    void mapClickAfterACompleteRun();
    void mapNodesAcrossAGapInTheLog();
    void mapPathDuringSingleSteps();
    void mapClickWhilePlaying();
    void mapWithTheKeys();
    void mapPixelsFindWhatTheyShow_data();
    void mapPixelsFindWhatTheyShow();
    void mapFocusIsSeen();
    void stepButtons_data();
    void stepButtons();
    void mapLegendAndStepNode();
    void mapLegendNeverCut_data();
    void mapLegendNeverCut();
    void solutionsListed();
    void solutionRowsWhole_data();
    void solutionRowsWhole();
    void distinctSolutionsOnly();
    void solutionRowsCopiedAndSaved();
    void solutionShownFromTheList_data();
    void solutionShownFromTheList();
    void solutionOlderThanTheStepsKept();
    void searchCodeFollowsTheStep();
    void attackedSquaresFollowTheStep_data();
    void attackedSquaresFollowTheStep();
    void searchCodeOfAFinishedRun();

private:
    // The board as fourQueens writes it.
    QString Board() const;
    // Moves the log's cursor to `line` with the keys: Ctrl+Home, then Down.
    void GoToLine(std::size_t line);
    std::size_t LineCount() const { return Find<TLogView>("mmoInfo")->Lines().Count(); }
    // What the status bar says above its remark: a passing notice, else the step looked back to.
    QString Notice() const
    {
        const auto* bar = Find<TPanelStatusBar>("barStatus");
        return bar->Notice().isEmpty() ? bar->LookBack() : bar->Notice();
    }
    std::size_t CursorLine() const { return Find<TLogView>("mmoInfo")->Cursor().line; }
    TSearchMapView* Map() const { return Find<TSearchMapView>("pnlSearchMap"); }
    // The 6-queens run with text messages off for a stretch of it, as afterTextMessagesWereOff
    // plays it: every event of the search, and the lines logged before the gap.
    std::vector<TrueStep> PlayWithAGap(std::size_t& linesBeforeGap);
    // The rows of the solutions list.
    QStringList SolutionRows() const;
    // The code pane's line under the text cursor, and its call stack's rows joined by " / ".
    QString CodeLine() const { return Find<QPlainTextEdit>("txtSearchCode")->textCursor().block().text().trimmed(); }
    QString CallRows() const
    {
        const auto* calls = Find<QListWidget>("lstCallStack");
        QStringList levels;
        for (int row = 0; row < calls->count(); ++row)
            levels << calls->item(row)->text();
        return levels.join(u" / ");
    }
};

void TestLookBack::init()
{
    QVERIFY(OpenWindow());
    Find<QSpinBox>("spnGridSize")->setValue(4);
    Find<QCheckBox>("chkShowTextMessages")->setChecked(true);
}

void TestLookBack::cleanup()
{
    CloseWindow();
}

QString TestLookBack::Board() const
{
    const TVisualBoard* view = BoardOf(*window);
    const int n = view->RowCount();
    const QImage queens[] = {Resource("queen-on-light"), Resource("queen-on-dark")};
    QString board;
    for (int row = 0; row < n; ++row) {
        QChar column = u'-';
        for (int c = 0; c < n; ++c) {
            if (TilePicture(view, row, c) == queens[(row + c) % 2])
                column = QChar(u'0' + c);
        }
        board += column;
    }
    const BoardMarks marks = view->ShownMarks();
    const auto place = [n](int index) { return QString("%1%2").arg(index / n).arg(index % n); };
    if (marks.attacked >= 0)
        board += " x" + place(marks.attacked);
    if (marks.attacker >= 0)
        board += " a" + place(marks.attacker);
    if (marks.lifted >= 0)
        board += " l" + place(marks.lifted);
    if (marks.next >= 0)
        board += " n" + place(marks.next);
    return board;
}

void TestLookBack::GoToLine(std::size_t line)
{
    auto* log = Find<TLogView>("mmoInfo");
    QTest::keyClick(log, Qt::Key_Home, Qt::ControlModifier);
    for (std::size_t i = 0; i < line; ++i)
        QTest::keyClick(log, Qt::Key_Down);
}

void TestLookBack::afterACompleteRun_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("board");
    for (const LineStep& step : fourQueens)
        QTest::addRow("line %zu", step.line) << int(step.line) << QString(step.board);
}

void TestLookBack::afterACompleteRun()
{
    QFETCH(int, line);
    QFETCH(QString, board);
    Click("btnPlay");
    QCOMPARE(LineCount(), std::size_t(77));
    const QString live = Board();

    GoToLine(std::size_t(line));
    QCOMPARE(Board(), board);
    QCOMPARE(Notice(), QString("Showing line %1 of 77").arg(line + 1));
    // A click on another line follows it too.
    Find<TLogView>("mmoInfo")->SetCurrentLine(0);
    QCOMPARE(Board(), QString("0---"));
    // So does Select All, which moves the cursor to the end of the last line.
    QTest::keyClick(Find("mmoInfo"), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(Board(), QString("3---"));
    QCOMPARE(Notice(), QString("Showing line 77 of 77"));

    // Stop ends the look-back: the board shows again what the run left.
    Click("btnStop");
    QCOMPARE(Board(), live);
    QCOMPARE(Notice(), QString());
}

void TestLookBack::duringASingleStepPause()
{
    // Single steps up to the Collision of line 41, then back through the lines before it.
    Find<QCheckBox>("chkSingleStep")->setChecked(true);
    QStringList seen, expected;
    QString liveAtPlay, nextStep;
    bool lookedBack = false;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        if (!lookedBack && LineCount() < 42) {
            Click("btnPlay");
            return true;
        }
        if (!lookedBack) {
            for (const LineStep& step : fourQueens) {
                if (step.line < 41) {
                    GoToLine(step.line);
                    seen << Board();
                    expected << step.board;
                }
            }
            lookedBack = true;
            // Play shows the live step at once, then goes on by one step.
            Click("btnPlay");
            liveAtPlay = Board();
            return true;
        }
        nextStep = Board();
        Click("btnStop");
        return false;
    });
    Click("btnPlay");
    QCOMPARE(seen, expected);
    QCOMPARE(liveAtPlay, QString("201- x21 a10"));  // line 41, "Collision. 3,2 with 2,1"
    QCOMPARE(nextStep, QString("202- x22 a02"));    // line 42, "Collision. 3,3 with 1,3"
    QCOMPARE(Notice(), QString());
}

void TestLookBack::notWhilePlaying()
{
    // The board of a playing run is the live one, whatever the log's cursor does.
    QString boardAtMove;
    bool moved = false;
    Driver driver([&] {
        if (LineCount() < 10)
            return true;
        const QString before = Board();
        Find<TLogView>("mmoInfo")->SetCurrentLine(0);
        boardAtMove = Board() == before ? QString("unchanged") : Board();
        moved = true;
        return false;
    });
    Click("btnPlay");
    QVERIFY(moved);
    QCOMPARE(boardAtMove, QString("unchanged"));
    QCOMPARE(Notice(), QString());
}

std::vector<TrueStep> TestLookBack::PlayWithAGap(std::size_t& linesBeforeGap)
{
    constexpr int n = 6;
    std::vector<TrueStep> steps = QueensSteps(n);

    Find<QSpinBox>("spnGridSize")->setValue(n);
    auto* messages = Find<QCheckBox>("chkShowTextMessages");
    int offFor = 0;
    Driver driver([&] {
        if (messages->isChecked() && offFor == 0 && LineCount() >= 10) {
            linesBeforeGap = LineCount();
            messages->setChecked(false);
        }
        // The first line after the gap, which the log's timeline keeps whole, is a Backtrack's,
        // whose exhausted row still holds its piece.
        else if (!messages->isChecked() && ++offFor >= 300 && offFor < 1000 &&
                 steps[std::size_t(RunOf(*window).Record().Steps())].event == SolverEvent::Backtrack) {
            offFor = 1000;
            messages->setChecked(true);
        }
        return RunOf(*window).SearchRunning();
    });
    Click("btnPlay");
    if (offFor < 1000)
        steps.clear();
    return steps;
}

void TestLookBack::afterTextMessagesWereOff()
{
    // Text messages off for a stretch of a 6-queens run: the lines logged after it follow a gap,
    // and each must still show its own step, not one replayed across the missing ones.
    std::size_t linesBeforeGap = 0;
    const std::vector<TrueStep> steps = PlayWithAGap(linesBeforeGap);
    QVERIFY(!steps.empty());
    QCOMPARE(steps.back().event, SolverEvent::NoMoreSolutions);
    const std::size_t lines = LineCount();
    const std::size_t missed = steps.size() - lines;
    QVERIFY2(missed >= 200 && lines > 500, qPrintable(QString("%1 of %2").arg(lines).arg(steps.size())));

    auto* log = Find<TLogView>("mmoInfo");
    for (std::size_t line = 0; line < lines; line += line < 60 ? 1 : 97) {
        const TrueStep& step = steps[line < linesBeforeGap ? line : line + missed];
        log->SetCurrentLine(line);
        QCOMPARE(Board(), step.board);
    }
    QCOMPARE(steps[linesBeforeGap + missed].event, SolverEvent::Backtrack);
    log->SetCurrentLine(linesBeforeGap);
    QCOMPARE(Board(), steps[linesBeforeGap + missed].board);
}

void TestLookBack::mapClickAfterACompleteRun_data()
{
    QTest::addColumn<QList<int>>("node");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("board");
    // The nodes' first steps, from the lines of the 4-queens log.
    QTest::newRow("1,2") << QList<int>{1} << 21 << "1---";
    QTest::newRow("1,1 / 2,2, cut off") << QList<int>{0, 1} << 2 << "01-- x11 a00";
    QTest::newRow("1,3 / 2,1") << QList<int>{2, 0} << 39 << "20--";
    QTest::newRow("1,2 / 2,4 / 3,1") << QList<int>{1, 3, 0} << 26 << "130-";
}

void TestLookBack::mapClickAfterACompleteRun()
{
    // A click on a node of the finished map moves the log's cursor to the node's first step,
    // and the board shows that step.
    QFETCH(QList<int>, node);
    QFETCH(int, line);
    QFETCH(QString, board);
    SetOption("chkShowSearchMap", true);
    Click("btnPlay");
    QCOMPARE(LineCount(), std::size_t(77));
    const SearchTree::Path path(node.begin(), node.end());
    const QPoint centre = Map()->NodeRect(path).center();
    QCOMPARE(Map()->NodeAt(centre), std::optional(path));
    QTest::mouseClick(Map(), Qt::LeftButton, {}, centre);
    QCOMPARE(CursorLine(), std::size_t(line));
    QCOMPARE(Board(), board);
    QCOMPARE(Notice(), QString("Showing line %1 of 77").arg(line + 1));
}

void TestLookBack::mapNodesAcrossAGapInTheLog()
{
    // Every node shows its own first step: from its line where it was logged, before and after
    // the gap; where it was not, as the node's position with the marks of its collision.
    SetOption("chkShowSearchMap", true);
    std::size_t linesBeforeGap = 0;
    const std::vector<TrueStep> steps = PlayWithAGap(linesBeforeGap);
    QVERIFY(!steps.empty());
    const std::size_t missed = steps.size() - LineCount();
    int logged = 0, notLogged = 0;
    for (std::size_t step = 0; step < steps.size(); step += step < 400 ? 1 : 7) {
        const TrueStep& event = steps[step];
        if (event.event != SolverEvent::Accepted && event.event != SolverEvent::Collision)
            continue;
        SearchTree::Path node;
        for (const QChar column : event.board.left(6))
            if (column != u'-')
                node.push_back(column.digitValue());
        RunOf(*window).ShowMapNode(node);
        QCOMPARE(Board(), event.board);
        if (step < linesBeforeGap || step >= linesBeforeGap + missed) {
            const std::size_t line = step < linesBeforeGap ? step : step - missed;
            QCOMPARE(CursorLine(), line);
            QCOMPARE(Notice(), QString("Showing line %1 of %2").arg(line + 1).arg(LineCount()));
            ++logged;
        } else {
            QCOMPARE(Notice(), "Showing " + TSearchMapView::PathText(node) + ", not in the log");
            ++notLogged;
        }
    }
    QVERIFY(logged > 50 && notLogged > 20);
}

void TestLookBack::mapPathDuringSingleSteps()
{
    // At each single step the map lights the pieces of the path, which are those on the board
    // (less a piece under attack or being lifted), each over its node.
    SetOption("chkShowSearchMap", true);
    SetOption("chkSingleStep", true);
    const QImage unlit = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.fill(QColor(91, 143, 214));
        return image;
    }();
    QStringList failures;
    int pauses = 0;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        const SearchMap* map = Map()->Map();
        const QString board = Board();
        const QImage shown = Map()->grab().toImage();
        SearchTree::Path path;
        for (int row = 0; row < map->Depth(); ++row) {
            path.push_back(map->PathColumn(row));
            if (board[row] != QChar(u'0' + path.back()))
                failures << QString("board %1, path row %2").arg(board).arg(row);
            const QColor lit = shown.pixelColor(Map()->NodeRect(path).center());
            if (row < 3 && qGray(lit.rgb()) >= qGray(unlit.pixel(0, 0)) - 20)
                failures << QString("board %1, row %2 not lit").arg(board).arg(row);
        }
        if (++pauses == 60) {
            Click("btnStop");
            return false;
        }
        Click("btnPlay");
        return true;
    });
    Click("btnPlay");
    QCOMPARE(pauses, 60);
    QCOMPARE(failures, QStringList());
}

void TestLookBack::mapClickWhilePlaying()
{
    // While the run plays, a click on the map changes nothing.
    SetOption("chkShowSearchMap", true);
    QString change = "no click";
    Driver driver([&] {
        if (LineCount() < 30)
            return true;
        Find<TLogView>("mmoInfo")->SetCurrentLine(5);  // away from the node's line, 0
        const QString before = Board();
        const std::size_t line = CursorLine();
        QTest::mouseClick(Map(), Qt::LeftButton, {}, Map()->NodeRect({0}).center());
        change = Board() != before ? "board " + Board() : CursorLine() != line ? "cursor" : Notice();
        return false;
    });
    Click("btnPlay");
    QCOMPARE(change, QString());
}

void TestLookBack::mapWithTheKeys()
{
    // Without a mouse: Tab to the map, the arrows through the reached nodes of 4 queens, Enter
    // to show one; what is selected is described to a screen reader.
    SetOption("chkShowSearchMap", true);
    Click("btnPlay");
    Map()->setFocus(Qt::TabFocusReason);
    const auto keys = [this](const QList<Qt::Key>& presses) {
        for (const Qt::Key key : presses)
            QTest::keyClick(Map(), key);
        const SearchTree::Path& node = *Map()->Selected();
        return QList<int>(node.begin(), node.end());
    };
    QCOMPARE(keys({}), QList<int>({0}));
    QCOMPARE(keys({Qt::Key_Right, Qt::Key_Down}), QList<int>({1, 0}));
    QCOMPARE(keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}), QList<int>({1, 3}));
    QCOMPARE(keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}), QList<int>({1, 3, 0, 3}));
    QCOMPARE(keys({Qt::Key_Left}), QList<int>({1, 3, 0, 2}));
    QCOMPARE(Map()->accessibleDescription(), QString("1,2 / 2,4 / 3,1 / 4,3\n1 solution, 2 steps"));
    QTest::keyClick(Map(), Qt::Key_Return);
    QCOMPARE(CursorLine(), std::size_t(29));
    QCOMPARE(Board(), QString("1302"));
    QCOMPARE(keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}), QList<int>({1}));
    QCOMPARE(Map()->accessibleDescription(), QString("1,2\n1 solution, 17 steps"));
}

void TestLookBack::mapPixelsFindWhatTheyShow_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("8 queens") << 8;
    QTest::newRow("12 queens") << 12;
}

void TestLookBack::mapPixelsFindWhatTheyShow()
{
    // Over every pixel of every band of a finished map, where a pixel covers many nodes, hover
    // and click find the node the pixel's colour shows: a solution on gold, a cut node where
    // most are cut, a placed piece elsewhere; every pixel that shows something finds one. (They
    // took the first node reached under a pixel: on gold, often a collision.) Each solution is
    // drawn three pixels wide or more, where its node has less than a pixel (they were lines of
    // one or two).
    QFETCH(int, n);
    SetOption("chkShowTextMessages", false);
    SetOption("chkAnimatePlacements", false);
    SetOption("chkShowSearchMap", true);
    SetSize(n);
    Click("btnPlay");
    TSearchMapView* view = Map();
    const SearchMap* map = view->Map();
    QVERIFY(map && map->Tree().Done());
    const QRect area = view->MapRect();
    int gold = 0, red = 0, shown = 0;
    for (int band = 0; band < n; ++band) {
        const int y = area.top() + (2 * band + 1) * area.height() / (2 * n);
        for (int x = 0; x < area.width(); ++x) {
            const auto [first, last] = view->ShownPixels(band, x, area.width());
            const TSearchMapView::Sums sums = view->SumPixels(band, first, last);
            if (sums.explored + sums.cut + sums.solutions == 0)
                continue;
            ++shown;
            const auto node = view->NodeAt(QPoint(area.left() + x, y));
            const QString where = QStringLiteral("band %1, pixel %2").arg(band).arg(x);
            QVERIFY2(node && std::int32_t(node->size()) == band + 1, qPrintable(where));
            const auto summary = map->Tree().Summarize(*node);
            QVERIFY2(summary, qPrintable(where));
            if (sums.solutions > 0) {
                QVERIFY2(!summary->cut && summary->solutions == 1, qPrintable(where + ", gold"));
                ++gold;
            } else if (sums.cut > sums.explored) {
                QVERIFY2(summary->cut, qPrintable(where + ", red"));
                ++red;
            } else {
                QVERIFY2(!summary->cut, qPrintable(where + ", blue"));
            }
        }
    }
    QVERIFY(gold > 0 && red > 0 && shown > gold + red);
    const QImage drawn = view->grab().toImage();
    const auto solutionColoured = [&](int x, int y) {
        const QColor color = drawn.pixelColor(area.left() + x, y);
        return color == TSearchMapView::MapColors().solution || color == TSearchMapView::MapColors().image;
    };
    int solutionRuns = 0;
    for (int band = 0; band < n; ++band) {
        const int y = area.top() + (2 * band + 1) * area.height() / (2 * n);
        for (int x = 0; x < area.width(); ++x) {
            if (!solutionColoured(x, y))
                continue;
            const int start = x;
            while (x < area.width() && solutionColoured(x, y))
                ++x;
            QVERIFY2(x - start >= 3, qPrintable(QStringLiteral("band %1, pixels %2 to %3").arg(band).arg(start).arg(x)));
            ++solutionRuns;
        }
    }
    QVERIFY(solutionRuns > 0);
}

void TestLookBack::mapFocusIsSeen()
{
    // Tab to the map before any run: the focus shows as a frame, on the empty map too.
    SetOption("chkShowSearchMap", true);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    TSearchMapView* view = Map();
    const QPoint edge(view->contentsRect().left() + 1, view->contentsRect().center().y());
    const auto shown = [&] { return view->grab().toImage().pixelColor(edge); };
    view->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(shown(), view->palette().color(QPalette::Highlight));
    view->clearFocus();
    QTRY_COMPARE(shown(), view->palette().color(QPalette::Base));
}

void TestLookBack::stepButtons_data()
{
    QTest::addColumn<bool>("messages");
    QTest::addColumn<bool>("animate");
    QTest::newRow("text messages on") << true << true;
    QTest::newRow("text messages off") << false << true;
    QTest::newRow("nothing shown") << false << false;
}

void TestLookBack::stepButtons()
{
    // Held in single steps on step 20 of 4 queens: three steps back, then four forward, the
    // last of which the search takes anew. Each shows the engine's own step, through its log
    // line where there is one.
    QFETCH(bool, messages);
    QFETCH(bool, animate);
    const std::vector<TrueStep> steps = QueensSteps(4);
    Find<QCheckBox>("chkShowTextMessages")->setChecked(messages);
    Find<QCheckBox>("chkAnimatePlacements")->setChecked(animate);
    Find<QCheckBox>("chkSingleStep")->setChecked(true);
    QStringList seen, expected;
    QList<std::size_t> lines;
    int clicks = 0;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        if (clicks == 0 && PlayOnTo(20))
            return true;
        if (clicks < 7) {
            Click(clicks < 3 ? "btnStepBack" : "btnStepForward");
            // The fourth step forward lets the search go on; it is looked at in its hold.
            if (++clicks == 7)
                return true;
            seen << Board();
            lines << (messages ? CursorLine() : 0);
            return true;
        }
        if (seen.size() < 7) {
            seen << Board();
            lines << (messages ? CursorLine() : 0);
        }
        Click("btnStop");
        return false;
    });
    Click("btnPlay");
    QList<std::size_t> expectedLines;
    for (const std::size_t step : {19, 18, 17, 18, 19, 20, 21}) {
        expected << steps[step].board;
        expectedLines << (messages ? step : 0);
    }
    QCOMPARE(seen, expected);
    QCOMPARE(lines, expectedLines);
}

void TestLookBack::searchCodeFollowsTheStep()
{
    // F9 shows the search's code beside the board, the line of the step shown lit and the text
    // cursor on it, and the calls open at that step, the deepest current; step back takes both
    // back with the board. Hidden, the pane is left as it was; shown again, it catches up. The
    // list marks the deepest call, and makes it its current row only once it has the focus: a
    // current row is read out at each step as if the focus were there.
    SetSize(6);
    Find<QCheckBox>("chkSingleStep")->setChecked(true);
    auto* show = window->findChild<QAction*>("actShowSearchCode");
    QVERIFY(show);
    QCOMPARE(show->shortcut(), QKeySequence(Qt::Key_F9));
    show->trigger();
    QTRY_VERIFY(Find("dckSearchCode")->isVisible());
    auto* calls = Find<QListWidget>("lstCallStack");
    const auto seen = [&] {
        QString marked;
        for (int row = 0; row < calls->count(); ++row)
            marked += calls->item(row)->font().bold() ? u'*' : u'-';
        return QStringList{CodeLine(), CallRows(), marked, QString::number(calls->currentRow())};
    };
    QList<QStringList> shown;
    int backs = 0;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        if (backs == 0 && PlayOnTo(5))
            return true;
        shown << seen();
        if (backs < 3) {
            ++backs;
            Click("btnStepBack");
            return true;
        }
        show->trigger();  // hidden
        Click("btnStepForward");
        QApplication::processEvents();
        shown << seen();
        show->trigger();
        QApplication::processEvents();
        shown << seen();
        calls->setFocus();
        QApplication::processEvents();
        shown << seen();
        Click("btnStop");
        return false;
    });
    Click("btnPlay");
    const QString attacked = u"if a piece above attacks it: lift it, try the next column"_qs;
    const QString place = u"place a queen on the square"_qs;
    const QList<QStringList> expected = {
            {attacked, u"row 1: column 1 / row 2: column 3 / row 3: trying column 2"_qs, u"--*"_qs, u"-1"_qs},
            {attacked, u"row 1: column 1 / row 2: column 3 / row 3: trying column 1"_qs, u"--*"_qs, u"-1"_qs},
            {place, u"row 1: column 1 / row 2: column 3"_qs, u"-*"_qs, u"-1"_qs},
            {attacked, u"row 1: column 1 / row 2: trying column 2"_qs, u"-*"_qs, u"-1"_qs},
            {attacked, u"row 1: column 1 / row 2: trying column 2"_qs, u"-*"_qs, u"-1"_qs},  // hidden: as it was
            {place, u"row 1: column 1 / row 2: column 3"_qs, u"-*"_qs, u"-1"_qs},
            {place, u"row 1: column 1 / row 2: column 3"_qs, u"-*"_qs, u"1"_qs},  // focused
    };
    QCOMPARE(shown, expected);
}

void TestLookBack::searchCodeOfAFinishedRun()
{
    // A finished run's board shows its last solution, and so does the code; a node of the map
    // looked back to, no line of the log holding its step, shows the step that placed its piece.
    Find<QCheckBox>("chkShowTextMessages")->setChecked(false);
    Find<QCheckBox>("chkShowSearchMap")->setChecked(true);
    window->findChild<QAction*>("actShowSearchCode")->trigger();
    QTRY_VERIFY(Find("dckSearchCode")->isVisible());
    const auto seen = [&] { return CodeLine() + u" | "_qs + CallRows(); };
    Click("btnPlay");
    QCOMPARE(seen(), u"if this is the last row: every row holds a piece, a solution | row 1: column 3 / "
                     u"row 2: column 1 / row 3: column 4 / row 4: column 2"_qs);
    emit Map()->NodeChosen({0, 0});
    QCOMPARE(seen(), u"if a piece above attacks it: lift it, try the next column | row 1: column 1 / "
                     u"row 2: trying column 1"_qs);
    emit Map()->NodeChosen({0, 2});
    QCOMPARE(seen(), u"place a queen on the square | row 1: column 1 / row 2: column 3"_qs);
}

void TestLookBack::attackedSquaresFollowTheStep_data()
{
    QTest::addColumn<bool>("queens");
    QTest::addColumn<bool>("fromMenu");  // else from the pane's box
    QTest::addColumn<QStringList>("expected");
    const QStringList queens{// Collision. 2,1 with 1,1
                             u"Qxxx Qx// //x. /./x"_qs, u"Row 3, column 3: empty, attacked by 1,1"_qs,
                             // Accepted at 1,1.
                             u"Q/// //.. /./. /../"_qs, u"Row 3, column 3: empty, attacked by 1,1"_qs,
                             u"0"_qs, u"Q... .... .... ...."_qs, u"Q/// //.. /./. /../"_qs};
    // Along their rows and columns alone, not along the diagonals.
    const QStringList rooks{u"Qxxx Q/// /... /..."_qs, u"Row 3, column 3: empty"_qs,
                            u"Q/// /... /... /..."_qs, u"Row 3, column 3: empty"_qs,
                            u"0"_qs, u"Q... .... .... ...."_qs, u"Q/// /... /... /..."_qs};
    QTest::newRow("queens, from the menu") << true << true << queens;
    QTest::newRow("rooks, from the menu") << false << true << rooks;
    QTest::newRow("rooks, from the box") << false << false << rooks;
}

void TestLookBack::attackedSquaresFollowTheStep()
{
    // The board's menu and the pane's box set the one option, and each shows it; the board
    // shades what the pieces of the step shown attack, along the lines their kind attacks on,
    // the attacker's lines more strongly, and goes back with a step back; set while a step is
    // held, it shades that step's. A new board keeps it on.
    QFETCH(bool, queens);
    QFETCH(bool, fromMenu);
    QFETCH(QStringList, expected);
    if (!queens)
        Click("radRooks");
    Find<QCheckBox>("chkSingleStep")->setChecked(true);
    auto* menuItem = window->findChild<QAction*>("actShowAttacks");
    QVERIFY(menuItem && BoardOf(*window)->actions().contains(menuItem));
    auto* box = Find<QCheckBox>("chkShowAttacks");
    const auto setOn = [&] {
        if (fromMenu)
            menuItem->trigger();
        else
            box->click();
    };
    setOn();
    QVERIFY(box->isChecked() && menuItem->isChecked() && RunOf(*window).Options().showAttacks);
    QStringList seen;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        if (seen.isEmpty() && PlayOnTo(1))
            return true;
        const TVisualBoard& board = *BoardOf(*window);
        seen << ShadesOf(board) << board.SquareName(2, 2);
        if (seen.size() == 2) {
            Click("btnStepBack");
            return true;
        }
        box->click();
        seen << QString::number(menuItem->isChecked()) << ShadesOf(board);
        // Set again while the pieces stand on the board.
        setOn();
        seen << ShadesOf(board);
        Click("btnStop");
        return false;
    });
    Click("btnPlay");
    QCOMPARE(seen, expected);
    SetSize(5);
    QVERIFY(BoardOf(*window)->AttacksShown());
}

void TestLookBack::mapLegendNeverCut_data()
{
    QTest::addColumn<int>("pane");  // the board's pane's width, in pixels
    QTest::addColumn<bool>("elided");
    QTest::newRow("wide") << 400 << false;
    QTest::newRow("a word's width") << 110 << false;
    QTest::newRow("narrower than a word") << 60 << true;
    QTest::newRow("a square's width") << 40 << true;
}

void TestLookBack::mapLegendNeverCut()
{
    // However narrow the board's pane, the legend's words are whole or elided with "…", never cut
    // off at the pane's edge; elided, its tooltip gives them all, as a screen reader reads them.
    // A narrow board of 1 showed "plac", "attac" and "solu".
    QFETCH(int, pane);
    QFETCH(bool, elided);
    SetSize(1);
    SetOption("chkSizeWindowToBoard", false);
    Find<QCheckBox>("chkShowSearchMap")->setChecked(true);
    window->resize(600, window->height());
    auto* split = Find<QSplitter>("splitMain");
    split->setSizes({split->width() - pane - split->handleWidth(), pane});
    QTRY_COMPARE(Find("pnlBoard")->width(), pane);
    const auto* legend = Find<QLabel>("lblMapLegend");
    QTRY_COMPARE(legend->width(), Find("pnlBoard")->contentsRect().width());
    QTextDocument shown;
    shown.setDefaultFont(legend->font());
    shown.setDocumentMargin(0);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);  // as the label wraps
    shown.setDefaultTextOption(wrap);
    shown.setHtml(legend->text());
    shown.setTextWidth(legend->contentsRect().width());
    QVERIFY2(shown.idealWidth() <= shown.textWidth(), qPrintable(shown.toPlainText()));
    QCOMPARE(shown.toPlainText().contains(u'…'), elided);
    QCOMPARE(legend->toolTip(), elided ? TSearchMapView::LegendText() : QString());
    QCOMPARE(legend->accessibleName(), TSearchMapView::LegendText());
    QVERIFY(legend->height() >= legend->heightForWidth(legend->width()));
}

void TestLookBack::mapLegendAndStepNode()
{
    // With the map: its legend under it, in swatches and words, whole on the narrow board of 4
    // queens, the image's bronze 3:1 and more against the map's ground; a step back outlines the
    // step's node on the map.
    Find<QCheckBox>("chkShowSearchMap")->setChecked(true);
    const auto* legend = Find<QLabel>("lblMapLegend");
    QVERIFY(legend->isVisible());
    QCOMPARE(legend->y(), Map()->geometry().bottom() + 1);
    QVERIFY(legend->height() >= legend->heightForWidth(legend->width()));
    QVERIFY(legend->geometry().bottom() < Find("pnlBoard")->contentsRect().bottom() + 1);
    // Each entry on one line, at any width the pane has: a line breaks between entries only.
    QTextDocument document;
    document.setDefaultFont(legend->font());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);  // as the label wraps
    document.setDefaultTextOption(wrap);
    document.setHtml(TSearchMapView::LegendHtml());  // as the pane shows it where it is wide enough
    for (const char* words : {"placed", "attacked (cut off)", "solution", "image of an earlier solution"}) {
        QVERIFY2(legend->accessibleName().contains(words), words);
        const QString shown = QString::fromLatin1(words);
        const int at = document.firstBlock().text().replace(QChar::Nbsp, u' ').indexOf(shown);
        QVERIFY2(at >= 0, words);
        for (const int width : {200, 240, 280, 320, 360}) {
            document.setTextWidth(width);
            QVERIFY(document.size().height() > 0);  // laid out at that width
            const QTextLayout& lines = *document.firstBlock().layout();
            QVERIFY2(lines.lineForTextPosition(at).lineNumber() == lines.lineForTextPosition(at + int(shown.size()) - 1).lineNumber(),
                     qPrintable(QString("%1 at %2 pixels").arg(words).arg(width)));
        }
    }
    const auto luminance = [](const QColor& color) {
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    };
    const double ground = luminance(Map()->palette().color(QPalette::Base));
    const double image = luminance(TSearchMapView::MapColors().image);
    const double contrast = (std::max(ground, image) + 0.05) / (std::min(ground, image) + 0.05);
    QVERIFY2(contrast >= 3.0, qPrintable(QString::number(contrast)));

    Find<QCheckBox>("chkSingleStep")->setChecked(true);
    std::optional<SearchTree::Path> outlined;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        if (PlayOnTo(9))
            return true;
        // Step 9 of 4 queens, "Backtracking to row 1": the node of the piece lifted,
        // 1,1 / 2,3 / 3,4.
        Click("btnStepBack");
        outlined = Map()->Selected();
        Click("btnStop");
        return false;
    });
    Click("btnPlay");
    QCOMPARE(outlined, std::optional<SearchTree::Path>(SearchTree::Path{0, 2, 3}));
}

TARNWICK_TEST_MAIN(TestLookBack)
#include "tst_lookback.moc"

QStringList TestLookBack::SolutionRows() const
{
    const QAbstractItemModel* rows = Find<QListView>("lstSolutions")->model();
    QStringList texts;
    for (int row = 0; row < rows->rowCount(); ++row)
        texts << rows->index(row, 0).data().toString();
    return texts;
}

void TestLookBack::solutionsListed()
{
    // 8 queens to the end: a row for each of its 92 solutions, the search's own in the order
    // found; the 12 that are first of their class name none, every other one names an earlier
    // first and how it is made of it; the distinct count stands beside the tabs.
    const std::vector<TrueStep> steps = QueensSteps(8);
    QStringList expected;
    for (const TrueStep& step : steps) {
        if (step.event != SolverEvent::Solution)
            continue;
        QString row = QString("Solution %1:").arg(expected.size() + 1);
        for (int r = 0; r < 8; ++r)
            row += QString(" %1,%2").arg(r + 1).arg(step.board[r].digitValue() + 1);
        expected << row;
    }
    SetSize(8);
    SetOption("chkShowTextMessages", false);
    SetOption("chkAnimatePlacements", false);
    Play();
    const QStringList rows = SolutionRows();
    QCOMPARE(rows.size(), 92);
    const QRegularExpression image(QStringLiteral(" \\(image of solution (\\d+), ([^)]+)\\)$"));
    const QStringList symmetries = {"turned a quarter right", "turned half round", "turned a quarter left",
                                    "mirrored left to right", "mirrored top to bottom", "mirrored on 1,1–8,8",
                                    "mirrored on 1,8–8,1"};
    int firsts = 0;
    for (int row = 0; row < rows.size(); ++row) {
        const QRegularExpressionMatch match = image.match(rows[row]);
        QCOMPARE(rows[row].left(match.hasMatch() ? match.capturedStart() : -1), expected[row]);
        if (!match.hasMatch()) {
            ++firsts;
            continue;
        }
        const int first = match.captured(1).toInt();
        QVERIFY2(first >= 1 && first <= row && !image.match(rows[first - 1]).hasMatch(), qPrintable(rows[row]));
        QVERIFY2(symmetries.contains(match.captured(2)), qPrintable(rows[row]));
    }
    QCOMPARE(firsts, 12);
    // The last is the first mirrored; the fourth the first with its rows and columns swapped.
    QCOMPARE(rows.last(),
             QString("Solution 92: 1,8 2,4 3,1 4,3 5,6 6,2 7,7 8,5 (image of solution 1, mirrored left to right)"));
    QCOMPARE(rows[3], QString("Solution 4: 1,1 2,7 3,5 4,8 5,2 6,4 7,6 8,3 (image of solution 1, mirrored on 1,1–8,8)"));
    QCOMPARE(Find<QLabel>("lblDistinct")->text(), QString("12 distinct"));
    QVERIFY(Find<QLabel>("lblDistinct")->isVisible());
    QVERIFY(Find<QListView>("lstSolutions")->accessibleDescription().startsWith("92 solutions, 12 distinct"));

    // Reached with Tab from its tab, the list's first Down shows the first solution.
    auto* tabs = Find<QTabWidget>("tabInfo");
    auto* list = Find<QListView>("lstSolutions");
    tabs->tabBar()->setFocus();
    tabs->setCurrentWidget(Find("tabSolutions"));
    QTest::keyClick(tabs->tabBar(), Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 0);
}

void TestLookBack::solutionRowsWhole_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("solutions");
    QTest::addColumn<int>("lines");  // of a row's text in the first window
    // Its longest rows (images of solutions 10 and more), once cut off at "(ima", on two lines.
    QTest::newRow("8 queens") << 8 << 92 << 2;
    // One row, an image of none, on one.
    QTest::newRow("1 queen") << 1 << 1 << 1;
}

void TestLookBack::solutionRowsWhole()
{
    // Regression: the rows, as wide as the longest, were wider than the first window's pane and
    // showed only their start ("... (ima"). In the first window each row reads whole: its number,
    // its pieces and what it is an image of, each part within the row, none wrapped, the row no
    // higher than the pane and nothing to scroll sideways; its whole text in its tooltip and
    // its accessible text.
    QFETCH(int, n);
    QFETCH(int, solutions);
    QFETCH(int, lines);
    SetSize(n);
    SetOption("chkShowTextMessages", false);
    SetOption("chkAnimatePlacements", false);
    Play();
    Find<QTabWidget>("tabInfo")->setCurrentWidget(Find("tabSolutions"));
    auto* list = Find<QListView>("lstSolutions");
    QCoreApplication::sendPostedEvents();
    list->doItemsLayout();
    const QAbstractItemModel* rows = list->model();
    QCOMPARE(rows->rowCount(), solutions);
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QFontMetrics metrics(list->font());
    const int numberWidth = metrics.horizontalAdvance(QString::number(solutions));
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row, 0);
        const QString whole = index.data().toString();
        const QString pieces = index.data(TSolutionListModel::PiecesRole).toString();
        const QString image = index.data(TSolutionListModel::ImageRole).toString();
        QVERIFY2(whole.contains(pieces) && whole.contains(image.mid(image.indexOf(u','))), qPrintable(whole));
        const int needed = 2 * margin + numberWidth + metrics.horizontalAdvance(QStringLiteral("00")) +
                           std::max(metrics.horizontalAdvance(pieces), metrics.horizontalAdvance(image));
        const QRect shown = list->visualRect(index);
        QVERIFY2(needed <= shown.width() && shown.width() <= list->viewport()->width(),
                 qPrintable(QString("%1: %2 > %3").arg(whole).arg(needed).arg(shown.width())));
        QVERIFY2(shown.height() >= lines * metrics.height() && shown.height() < (lines + 1) * metrics.height() &&
                         shown.height() <= list->viewport()->height(),
                 qPrintable(QString("%1: %2 high").arg(whole).arg(shown.height())));
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), whole);
        QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), whole);
    }
}

void TestLookBack::distinctSolutionsOnly()
{
    // The box before the distinct count, shown with the list, shows the 12 distinct solutions of
    // 8 queens alone, under their numbers as found, as the menu's item does; a row chosen shows its
    // own solution, not the one of the row's place in the whole list; all rows again, the solution
    // chosen stays current.
    SetSize(8);
    SetOption("chkShowTextMessages", false);
    SetOption("chkAnimatePlacements", false);
    Play();
    const QStringList all = SolutionRows();
    QStringList distinct;
    for (const QString& row : all) {
        if (!row.contains(u"(image of"))
            distinct << row;
    }
    QCOMPARE(distinct.size(), 12);
    auto* tabs = Find<QTabWidget>("tabInfo");
    auto* box = Find<QCheckBox>("chkDistinctOnly");
    tabs->setCurrentWidget(Find("mmoInfo")->parentWidget());
    QVERIFY(!box->isVisible());
    tabs->setCurrentWidget(Find("tabSolutions"));
    QVERIFY(box->isVisible());
    box->click();
    QCOMPARE(SolutionRows(), distinct);
    auto* list = Find<TSolutionListView>("lstSolutions");
    QVERIFY(list->CreateContextMenu()->findChild<QAction*>("actionDistinctOnly")->isChecked());

    list->setFocus();
    list->setCurrentIndex(list->model()->index(2, 0));
    const QString number = list->currentIndex().data(TSolutionListModel::NumberRole).toString();
    QCOMPARE(number, QString("5"));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(Notice(), QString("Showing solution 5"));

    list->CreateContextMenu()->findChild<QAction*>("actionDistinctOnly")->trigger();
    QVERIFY(!box->isChecked());
    QCOMPARE(SolutionRows(), all);
    QCOMPARE(list->currentIndex().row(), 4);
}

void TestLookBack::solutionRowsCopiedAndSaved()
{
    // Rows chosen apart, Ctrl+C copies them in the list's order, one a line as the list words
    // them; Ctrl+A then all. Save List As writes the rows shown, all or the distinct ones, in
    // UTF-8; a file it cannot write is named in the message. Without a selection Copy is off.
    SetSize(6);
    SetOption("chkShowTextMessages", false);
    SetOption("chkAnimatePlacements", false);
    Play();
    Find<QTabWidget>("tabInfo")->setCurrentWidget(Find("tabSolutions"));
    auto* list = Find<TSolutionListView>("lstSolutions");
    const QStringList rows = SolutionRows();
    QCOMPARE(rows.size(), 4);
    list->setFocus();
    list->clearSelection();
    QVERIFY(!list->CreateContextMenu()->findChild<QAction*>("actionCopy")->isEnabled());
    const QAbstractItemModel* model = list->model();
    list->selectionModel()->select(model->index(3, 0), QItemSelectionModel::Select);
    list->selectionModel()->select(QItemSelection(model->index(0, 0), model->index(1, 0)), QItemSelectionModel::Select);
    QVERIFY(list->CreateContextMenu()->findChild<QAction*>("actionCopy")->isEnabled());
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), rows[0] + u'\n' + rows[1] + u'\n' + rows[3] + u'\n');
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    const QString whole = rows.join(u'\n') + u'\n';
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);

    QTemporaryDir folder;
    const QString path = folder.filePath("solutions.txt");
    QCOMPARE(list->SaveList(path), QString());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), whole);
    saved.close();
    list->SetDistinctOnly(true);
    QCOMPARE(list->SaveList(path), QString());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), rows[0] + u'\n');
    const QString missing = folder.filePath("none/solutions.txt");
    QVERIFY(list->SaveList(missing).contains(QDir::toNativeSeparators(missing)));
}

void TestLookBack::solutionShownFromTheList_data()
{
    QTest::addColumn<bool>("messages");
    QTest::addColumn<bool>("held");  // held at solution 3, else stopped at the end
    QTest::addRow("held, logged") << true << true;
    QTest::addRow("held, not logged") << false << true;
    QTest::addRow("stopped, logged") << true << false;
    QTest::addRow("stopped, not logged") << false << false;
}

void TestLookBack::solutionShownFromTheList()
{
    // Enter on the second row, reached with the keys from the solutions' tab (from the third, where
    // the run holds), shows solution 2 on the board, the log's cursor on its line where it was logged; Step back goes on from it.
    // While the run plays, it is only said that the run must be paused for it.
    QFETCH(bool, messages);
    QFETCH(bool, held);
    constexpr int n = 6;
    const std::vector<TrueStep> steps = QueensSteps(n);
    std::vector<std::size_t> solutionSteps;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (steps[step].event == SolverEvent::Solution)
            solutionSteps.push_back(step);
    }
    SetSize(n);
    SetOption("chkShowTextMessages", messages);
    SetOption("chkPauseAfterSolution", held);
    auto* list = Find<QListView>("lstSolutions");
    QString shown, notice, back, whilePlaying;
    std::size_t line = 0;
    bool listFocused = false;
    int rowChosen = -1, rowHeld = -2;
    const auto choose = [&] {
        QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);
        listFocused = window->focusWidget() == list;
        // A run held at a solution has it as the list's current row: one up is the second.
        rowHeld = list->currentIndex().row();
        if (held) {
            QTest::keyClick(list, Qt::Key_Up);
        } else {
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
        }
        rowChosen = list->currentIndex().row();
        QTest::keyClick(list, Qt::Key_Return);
        shown = Board();
        notice = Notice();
        line = messages ? CursorLine() : 0;
        Click("btnStepBack");
        back = Board();
    };
    bool chosen = false;
    Driver driver([&] {
        if (!held)
            return false;
        if (RunOf(*window).State() == PlayState::Playing && list->model()->rowCount() > 0 && whilePlaying.isEmpty()) {
            list->setCurrentIndex(list->model()->index(0, 0));
            QTest::keyClick(list, Qt::Key_Return);
            whilePlaying = Notice();
            list->clearSelection();
            list->setCurrentIndex({});
        }
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        if (RunOf(*window).Record().Solutions() < 3) {
            Post(window.get(), [this] { Play(); });
            return true;
        }
        choose();
        chosen = true;
        Click("btnStop");
        return false;
    });
    Play();
    if (!held)
        choose();
    else
        QVERIFY(chosen);
    QVERIFY(listFocused);
    QCOMPARE(rowHeld, held ? 2 : -1);
    QCOMPARE(rowChosen, 1);
    QCOMPARE(shown, steps[solutionSteps[1]].board);
    QCOMPARE(notice, QString("Showing solution 2"));
    QCOMPARE(line, messages ? solutionSteps[1] : 0);
    QCOMPARE(back, steps[solutionSteps[1] - 1].board);
    if (held)
        QCOMPARE(whilePlaying, QString("Pause the run to show a solution"));
}

void TestLookBack::solutionOlderThanTheStepsKept()
{
    // 10 queens make 383,689 steps, more than the run keeps: its first solution, shown from the
    // list, has steps before and after it to go to, walked again, as the last has.
    SetSize(10);
    SetOption("chkShowTextMessages", false);
    SetOption("chkAnimatePlacements", false);
    Play();
    auto* list = Find<QListView>("lstSolutions");
    const auto choose = [&](int row) {
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key_Return);
        return QStringList{Notice(), Find<QToolButton>("btnStepBack")->isEnabled() ? "back" : "",
                           Find<QToolButton>("btnStepForward")->isEnabled() ? "forward" : ""};
    };
    QCOMPARE(choose(0), QStringList({"Showing solution 1", "back", "forward"}));
    const RunRecord& record = RunOf(*window).Record();
    const std::uint64_t first = record.SolutionsKept().Step(0);
    QVERIFY(first < record.History().First(record.Steps()));
    Click("btnStepBack");
    QCOMPARE(RunOf(*window).Account().step, std::optional(first - 1));
    QCOMPARE(Notice(), StepShownText(first - 1, record.Steps()));
    QCOMPARE(choose(723), QStringList({"Showing solution 724", "back", "forward"}));
}
