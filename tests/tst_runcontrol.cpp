#include "BoardPictures.h"
#include "LogView.h"
#include "ProgressBar.h"
#include "REzazavMain.h"
#include "RunTexts.h"
#include "RunDriver.h"
#include "SearchMapView.h"
#include "StatusBar.h"
#include "TestMain.h"
#include "WindowTest.h"
#include "TreeEstimate.h"
#include "VisualBoard.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <type_traits>


class TestRunControl : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fourQueensLog();
    void mappedWhenTheMapCanBeShown();
    void smallBoards_data();
    void smallBoards();
    void completeRuns_data();
    void completeRuns();
    void playAfterACompleteRunStartsAfresh();
    void playWhilePlaying();
    void pauseWhileStopped();
    void stepButtonsSayWhyTheyAreOff();
    void pauseWhilePaused();
    void stopDuringARun();
    void singleStepWithPauseAfterSolution();
    void sizeChangeWhilePaused();
    void rooksChosenDuringAQueensRun_data();
    void rooksChosenDuringAQueensRun();
    void lateSolutionAfterStop_data();
    void lateSolutionAfterStop();
    void lateSolutionAfterSizeChange();
    void playWhileAStoppedSearchUnwinds_data();
    void playWhileAStoppedSearchUnwinds();
    void closeDuringARun_data();
    void closeDuringARun();
    void unknownEventCode_data();
    void unknownEventCode();
    void progressOfTheSearch();
    void countsPastThirtyTwoBits_data();
    void countsPastThirtyTwoBits();
    void progressInWords_data();
    void progressInWords();
    void delayOfEachDrawnStep_data();
    void delayOfEachDrawnStep();
    void enterInTheSizeBox_data();
    void enterInTheSizeBox();
    void pauseAfterASolutionSaysWhy();
    void shortcutKeys();
    void heldRunWaitsForInput();
    void runButtonsShowTheState_data();
    void runButtonsShowTheState();
    void endOfASearchShowsTheLastSolution();
    void newSizeShowsNothingOfTheLastRun();
    void solutionListOutOfRoom();

private:
    QStringList Log() const;
    QString LastLine() const;
    qsizetype LineCount() const { return qsizetype(Find<TLogView>("mmoInfo")->Lines().Count()); }
    QString Panel(int index) const { return Find<TPanelStatusBar>("barStatus")->PanelText(index); }
    QString Hint() const { return TrayHintOf(*window); }
    bool Pressed(const char* name) const { return Find<QToolButton>(name)->isChecked(); }
    bool BoardIsEmpty() const;
    // Tiles that show a piece of `kind` ("queen", "rook").
    int PiecesShown(const QString& kind) const;
    int PiecesOnTheEngineBoard() const;
};

void TestRunControl::init()
{
    QVERIFY(OpenWindow());
}

void TestRunControl::cleanup()
{
    CloseWindow();
}

QStringList TestRunControl::Log() const
{
    const LogLines& lines = Find<TLogView>("mmoInfo")->Lines();
    QStringList log;
    for (std::size_t i = 0; i < lines.Count(); ++i)
        log << QString::fromStdString(lines.Line(i));
    return log;
}

QString TestRunControl::LastLine() const
{
    const LogLines& lines = Find<TLogView>("mmoInfo")->Lines();
    if (lines.Count() == 0)
        return {};
    const std::string line = lines.Line(lines.Count() - 1);
    return QString::fromUtf8(line.data(), qsizetype(line.size()));
}

bool TestRunControl::BoardIsEmpty() const
{
    const QImage light = Resource("light-square"), dark = Resource("dark-square");
    const TVisualBoard* board = BoardOf(*window);
    for (int row = 0; row < board->RowCount(); ++row) {
        for (int column = 0; column < board->ColCount(); ++column) {
            if (TilePicture(board, row, column) != ((row + column) % 2 == 0 ? light : dark))
                return false;
        }
    }
    return true;
}

void TestRunControl::fourQueensLog()
{
    SetOption("chkShowTextMessages", true);
    SetSize(4);
    Play();

    const QStringList log = Log();
    QCOMPARE(log.mid(0, 9), QStringList({"Accepted at 1,1.", "Collision. 2,1 with 1,1", "Collision. 2,2 with 1,1",
                                         "Accepted at 2,3.", "Collision. 3,1 with 1,1", "Collision. 3,2 with 2,3",
                                         "Collision. 3,3 with 2,3", "Collision. 3,4 with 2,3",
                                         "Backtracking to row 1"}));
    QVERIFY(log.contains("Backtracking to row 0"));
    QCOMPARE(log.size(), 77);
    QCOMPARE(log.count("******* Solution *******"), 2);
    QCOMPARE(log.last(), QStringLiteral("No more solutions."));
    QCOMPARE(Panel(0), QStringLiteral(" Ready."));
    QCOMPARE(Panel(1), QStringLiteral("Solutions found: 2"));
    QCOMPARE(Hint(), QStringLiteral("(Done) Solutions found: 2"));
    // The status bar and the icon show at the end what the run left, without waiting a frame.
    QCOMPARE(window->findChild<QSystemTrayIcon*>("TrayIcon")->toolTip(), Hint());
    QCOMPARE(Find<QLabel>("barStatusPanel1")->text(), Panel(1));
    QVERIFY(Pressed("btnStop"));
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
    QVERIFY(!RunOf(*window).StopRequested());
    QVERIFY(!RunOf(*window).SearchRunning());
}

void TestRunControl::smallBoards_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("solutions");
    QTest::newRow("1 x 1") << 1 << 3 << 1;
    QTest::newRow("2 x 2") << 2 << 9 << 0;
    QTest::newRow("3 x 3") << 3 << 24 << 0;
}

void TestRunControl::smallBoards()
{
    QFETCH(int, n);
    QFETCH(int, lines);
    QFETCH(int, solutions);
    SetOption("chkShowTextMessages", true);
    SetSize(n);
    Play();
    QCOMPARE(LineCount(), lines);
    if (n == 1)
        QCOMPARE(Log(), QStringList({"Accepted at 1,1.", "******* Solution *******", "No more solutions."}));
    QCOMPARE(Panel(1), QStringLiteral("Solutions found: %1").arg(solutions));
    QCOMPARE(Hint(), QStringLiteral("(Done) Solutions found: %1").arg(solutions));
}

void TestRunControl::completeRuns_data()
{
    QTest::addColumn<bool>("queens");
    QTest::addColumn<bool>("animate");
    QTest::addColumn<int>("solutions");
    QTest::addColumn<int>("distinct");  // up to rotation and reflection: OEIS A002562, A000903
    QTest::newRow("8 queens") << true << true << 92 << 12;
    QTest::newRow("8 rooks, no animation") << false << false << 40320 << 5282;
}

void TestRunControl::completeRuns()
{
    QFETCH(bool, queens);
    QFETCH(bool, animate);
    QFETCH(int, solutions);
    QFETCH(int, distinct);
    Click(queens ? "radQueens" : "radRooks");
    SetOption("chkAnimatePlacements", animate);
    Play();
    QCOMPARE(Hint(), QStringLiteral("(Done) Solutions found: %1").arg(solutions));
    QCOMPARE(Find("barStatusPanel1")->toolTip(),
             QStringLiteral("%1 solutions, %2 distinct up to rotation and reflection")
                     .arg(QLocale(QLocale::English).toString(solutions), QLocale(QLocale::English).toString(distinct)));
    QCOMPARE(LineCount(), 0);  // text messages are off
    if (!animate) {
        // Only solutions were drawn: the board shows the last one, rooks on the rising diagonal.
        for (int row = 0; row < 8; ++row)
            QCOMPARE(TilePicture(BoardOf(*window), row, 7 - row), Resource("rook-on-dark"));
    }
}

void TestRunControl::playAfterACompleteRunStartsAfresh()
{
    SetOption("chkShowTextMessages", true);
    SetSize(4);
    Play();
    const QPointer<TVisualBoard> firstBoard = BoardOf(*window);

    QString panelAtStart, hintAtStart;
    qsizetype linesAtStart = -1;
    Driver driver([&] {
        panelAtStart = Panel(1);
        hintAtStart = Hint();
        linesAtStart = LineCount();
        return false;
    });
    Play();
    QCOMPARE(panelAtStart, QStringLiteral("Solutions found: 0"));
    QCOMPARE(hintAtStart, QStringLiteral("(Working) Solutions found: 0"));
    QCOMPARE(linesAtStart, 1);
    QVERIFY(firstBoard.isNull());  // a new board view
    QCOMPARE(LineCount(), 77);
    QCOMPARE(Hint(), QStringLiteral("(Done) Solutions found: 2"));
}

void TestRunControl::playWhilePlaying()
{
    SetOption("chkShowTextMessages", true);
    SetSize(4);
    bool clicked = false;
    Driver driver([&] {
        if (LineCount() >= 20) {
            Play();
            clicked = true;
        }
        return !clicked;
    });
    Play();
    QVERIFY(clicked);
    QCOMPARE(LineCount(), 77);
    QCOMPARE(Hint(), QStringLiteral("(Done) Solutions found: 2"));
}

void TestRunControl::stepButtonsSayWhyTheyAreOff()
{
    // A step button that does nothing says why, in its tooltip and to a screen reader; one that
    // acts says only what it does.
    auto* back = Find<QToolButton>("btnStepBack");
    auto* forward = Find<QToolButton>("btnStepForward");
    QCOMPARE(back->accessibleDescription(), QStringLiteral("Play a run to step through it"));
    QCOMPARE(back->toolTip(), QStringLiteral("Show the step before (F7)\nPlay a run to step through it"));
    SetSize(4);
    Play();
    QVERIFY(back->isEnabled());
    QCOMPARE(back->accessibleDescription(), QString());
    QCOMPARE(back->toolTip(), QStringLiteral("Show the step before (F7)"));
    QVERIFY(!forward->isEnabled());
    QCOMPARE(forward->accessibleDescription(), QStringLiteral("This is the last step of the run"));
}

void TestRunControl::pauseWhileStopped()
{
    // A complete run leaves no stop asked for.
    SetSize(1);
    Play();
    QVERIFY(!RunOf(*window).StopRequested());
    Click("btnPause");
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
    QCOMPARE(Panel(0), QStringLiteral(" Ready."));
    // The button shows the state, which Pause did not change.
    QVERIFY(Pressed("btnStop"));
    QVERIFY(!RunOf(*window).StopRequested());
}

void TestRunControl::pauseWhilePaused()
{
    SetOption("chkShowTextMessages", true);
    SetSize(4);
    int stage = 0;
    qsizetype linesAtPause = 0;
    bool stayedPaused = true;
    Driver driver([&] {
        if (stage == 0 && LineCount() >= 10) {
            Post(window.get(), [&] { Click("btnPause"); });
            ++stage;
        } else if ((stage == 1 || stage == 2) && RunOf(*window).State() == PlayState::Paused) {
            // Inside the pause: a second Pause changes nothing, and the search does not move.
            if (stage == 1)
                linesAtPause = LineCount();
            stayedPaused = stayedPaused && RunOf(*window).State() == PlayState::Paused
                           && Panel(0) == " Paused..." && LineCount() == linesAtPause;
            Click("btnPause");
            ++stage;
        } else if (stage == 3 && RunOf(*window).State() == PlayState::Paused) {
            Play();
            ++stage;
        }
        return stage < 4;
    });
    Play();
    QCOMPARE(stage, 4);
    QVERIFY(stayedPaused);
    QCOMPARE(LineCount(), 77);
    QCOMPARE(Hint(), QStringLiteral("(Done) Solutions found: 2"));
}

void TestRunControl::stopDuringARun()
{
    SetOption("chkShowTextMessages", true);
    SetSize(6);
    qsizetype linesAtStop = 0;
    QString stateAtStop;
    Driver driver([&] {
        if (RunOf(*window).Record().Solutions() < 2)
            return true;
        Click("btnStop");
        linesAtStop = LineCount();
        stateAtStop = Panel(0);
        return false;
    });
    Play();
    QCOMPARE(stateAtStop, QStringLiteral(" Ready."));  // at once, before the search has returned
    QCOMPARE(LineCount(), linesAtStop);  // the search sent nothing after the stop but polls
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
    QCOMPARE(Panel(1), QStringLiteral("Solutions found: 2"));
    QCOMPARE(Hint(), QStringLiteral("(Working) Solutions found: 2"));
    QVERIFY(Pressed("btnStop"));
    QVERIFY(!RunOf(*window).SearchRunning());
}

void TestRunControl::singleStepWithPauseAfterSolution()
{
    SetOption("chkShowTextMessages", true);
    SetOption("chkSingleStep", true);
    SetOption("chkPauseAfterSolution", true);
    SetSize(4);
    QList<qsizetype> linesAtPauses;
    Driver driver([&] {
        if (RunOf(*window).State() == PlayState::Paused) {
            linesAtPauses << LineCount();
            Play();
        }
        return true;
    });
    Play();

    // One press per event, two at a solution, none after the last event.
    const QStringList log = Log();
    QCOMPARE(log.size(), 77);
    QList<qsizetype> expected;
    for (qsizetype line = 1; line < log.size(); ++line) {
        expected << line;
        if (log[line - 1] == "******* Solution *******")
            expected << line;
    }
    QCOMPARE(linesAtPauses, expected);
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
    QCOMPARE(Hint(), QStringLiteral("(Done) Solutions found: 2"));
    // With no assistive technology listening, no step was told to it.
    QVERIFY(Find<QLabel>("barStatusPanel0")->accessibleDescription().isEmpty());
}

void TestRunControl::sizeChangeWhilePaused()
{
    SetOption("chkShowTextMessages", true);
    SetSize(4);
    int stage = 0;
    Driver driver([&] {
        if (stage == 0 && LineCount() >= 5) {
            Post(window.get(), [&] { Click("btnPause"); });
            ++stage;
        } else if (stage == 1 && RunOf(*window).State() == PlayState::Paused) {
            SetSize(5);
            ++stage;
        }
        return stage < 2;
    });
    Play();
    QCOMPARE(stage, 2);
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
    QCOMPARE(Panel(0), QStringLiteral(" Ready."));
    QVERIFY(Pressed("btnStop"));
    QCOMPARE(BoardOf(*window)->RowCount(), 5);
    QVERIFY(BoardIsEmpty());

    Play();
    QCOMPARE(Hint(), QStringLiteral("(Done) Solutions found: 10"));
}

void TestRunControl::rooksChosenDuringAQueensRun_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("playing") << false;
    QTest::newRow("paused at a collision") << true;
}

void TestRunControl::rooksChosenDuringAQueensRun()
{
    // The running search's queens stay queens, collision marks and all, at every later step and
    // to the end: drawn as rooks, a queen's collision on a diagonal would teach a wrong rule. A
    // remark says the rooks come with the next search, which has them. (The pieces were once
    // redrawn as rooks mid-run; before that they vanished until their squares changed.)
    QFETCH(bool, paused);
    SetOption("chkSingleStep", paused);
    SetOption("chkShowTextMessages", true);
    bool switched = false;
    int piecesBefore = -1, rooksAfter = -1, queensAfter = -1, piecesAtNextStep = -1, queensAtNextStep = -1;
    BoardMarks marksBefore, marksAfter;
    QString remark;
    Driver driver([&] {
        TVisualBoard* board = BoardOf(*window);
        if (!switched) {
            if (paused ? RunOf(*window).State() != PlayState::Paused || !LastLine().startsWith("Collision") || LineCount() < 30
                       : RunOf(*window).Record().Solutions() < 5) {
                if (paused && RunOf(*window).State() == PlayState::Paused)
                    Click("btnPlay");
                return true;
            }
            RunOf(*window).PaintNow();
            piecesBefore = PiecesShown("queen");
            marksBefore = board->ShownMarks();
            Click("radRooks");
            RunOf(*window).PaintNow();
            rooksAfter = PiecesShown("rook");
            queensAfter = PiecesShown("queen");
            marksAfter = board->ShownMarks();
            remark = Find<TPanelStatusBar>("barStatus")->Remark();
            switched = true;
            if (paused)
                Click("btnPlay");
            return true;
        }
        if (paused && RunOf(*window).State() != PlayState::Paused)
            return true;
        RunOf(*window).PaintNow();
        piecesAtNextStep = PiecesOnTheEngineBoard();
        queensAtNextStep = PiecesShown("queen");
        SetOption("chkSingleStep", false);
        if (paused)
            Click("btnPlay");
        return false;
    });
    Play();
    QVERIFY(switched);
    QVERIFY(piecesBefore > 0);
    QCOMPARE(queensAfter, piecesBefore);
    QCOMPARE(rooksAfter, 0);
    QCOMPARE(marksAfter, marksBefore);
    QCOMPARE(remark, QStringLiteral("Rooks from the next search"));
    if (paused)
        QVERIFY(marksBefore.attacked >= 0);
    QVERIFY(piecesAtNextStep > 0);
    QCOMPARE(queensAtNextStep, piecesAtNextStep);
    QVERIFY(!RunOf(*window).QueensMode());
    // The search went on with queens, and its last board keeps them.
    QCOMPARE(Hint(), QStringLiteral("(Done) Solutions found: 92"));
    RunOf(*window).PaintNow();
    QCOMPARE(PiecesShown("rook"), 0);
    QVERIFY(PiecesShown("queen") > 0);
    QCOMPARE(Find<TPanelStatusBar>("barStatus")->Remark(),
             QStringLiteral("Showing solution 92, the last; rooks from the next search"));

    // The next search is of rooks.
    SetSize(4);
    QCOMPARE(Find<TPanelStatusBar>("barStatus")->Remark(), QString());
    SetOption("chkPauseAfterSolution", true);
    int rooksAtSolution = -1;
    Driver atSolution([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        RunOf(*window).PaintNow();
        rooksAtSolution = PiecesShown("rook");
        Click("btnStop");
        return false;
    });
    Play();
    QCOMPARE(rooksAtSolution, 4);
}

int TestRunControl::PiecesShown(const QString& kind) const
{
    const QImage onLight = Resource(qPrintable(kind + "-on-light")), onDark = Resource(qPrintable(kind + "-on-dark"));
    const TVisualBoard* board = BoardOf(*window);
    int pieces = 0;
    for (int row = 0; row < board->RowCount(); ++row) {
        for (int column = 0; column < board->ColCount(); ++column)
            pieces += TilePicture(board, row, column) == ((row + column) % 2 == 0 ? onLight : onDark);
    }
    return pieces;
}

int TestRunControl::PiecesOnTheEngineBoard() const
{
    const int n = RunOf(*window).Engine()->BoardSize();
    const std::uint8_t* cells = RunOf(*window).Engine()->Cells();
    return int(std::count(cells, cells + n * n, 1));
}

void TestRunControl::lateSolutionAfterStop_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<QString>("hint");
    QTest::newRow("4 x 4") << 4 << "******* Solution *******" << "(Working) Solutions found: 1";
    // On one square the search is complete right after that solution.
    QTest::newRow("1 x 1") << 1 << "No more solutions." << "(Done) Solutions found: 1";
}

void TestRunControl::lateSolutionAfterStop()
{
    QFETCH(int, n);
    QFETCH(QString, lastLine);
    QFETCH(QString, hint);
    SetOption("chkShowTextMessages", true);
    SetOption("chkSingleStep", true);
    SetSize(n);
    bool stopped = false;
    int pausesAfterStop = 0;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        if (stopped) {
            ++pausesAfterStop;
            Play();
        } else if (LastLine().startsWith(QStringLiteral("Accepted at %1,").arg(n))) {
            Click("btnStop");  // paused just before the Solution that this piece completes
            stopped = true;
        } else {
            Play();
        }
        return true;
    });
    Play();
    QVERIFY(stopped);
    QCOMPARE(pausesAfterStop, 0);
    QCOMPARE(LastLine(), lastLine);
    QCOMPARE(RunOf(*window).Record().Solutions(), 1);
    QCOMPARE(Panel(1), QStringLiteral("Solutions found: 1"));
    QCOMPARE(Hint(), hint);
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
}

void TestRunControl::lateSolutionAfterSizeChange()
{
    // The late Solution carries the cells of the old 4 x 4 board: counted and logged, but not
    // drawn on the new 5 x 5 one (which would read past the cells, too).
    SetOption("chkShowTextMessages", true);
    SetOption("chkSingleStep", true);
    SetSize(4);
    bool resized = false;
    Driver driver([&] {
        if (RunOf(*window).State() == PlayState::Paused && !resized) {
            if (LastLine().startsWith(QStringLiteral("Accepted at 4,"))) {
                SetSize(5);
                resized = true;
            } else {
                Play();
            }
        }
        return !resized;
    });
    Play();
    QVERIFY(resized);
    QCOMPARE(LastLine(), QStringLiteral("******* Solution *******"));
    QCOMPARE(Panel(1), QStringLiteral("Solutions found: 1"));
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
    QCOMPARE(BoardOf(*window)->RowCount(), 5);
    QVERIFY(BoardIsEmpty());
}

void TestRunControl::playWhileAStoppedSearchUnwinds_data()
{
    QTest::addColumn<bool>("stopFirst");
    QTest::newRow("after the last event") << false;
    QTest::newRow("right after Stop") << true;
}

void TestRunControl::playWhileAStoppedSearchUnwinds()
{
    // The search of the first run is still on the stack when Play comes: its engine must not be
    // destroyed under it (AddressSanitizer sees that) and its stop must not be cleared. The
    // fresh run starts once it has returned.
    QFETCH(bool, stopFirst);
    SetOption("chkShowTextMessages", true);
    SetSize(4);
    bool pressed = false, restarted = false, unwindingAtPress = false;
    Driver driver([&] {
        if (!pressed) {
            const bool now = stopFirst ? LineCount() >= 10 : LastLine() == "No more solutions.";
            if (now) {
                if (stopFirst)
                    Click("btnStop");
                unwindingAtPress = RunOf(*window).State() == PlayState::Stopped && RunOf(*window).SearchRunning();
                Play();
                pressed = true;
            }
        } else if (LineCount() < 10) {
            restarted = true;
        }
        return !restarted;
    });
    Play();
    QVERIFY(pressed);
    QVERIFY(unwindingAtPress);
    QVERIFY(restarted);
    QCOMPARE(LineCount(), 77);
    QCOMPARE(Hint(), QStringLiteral("(Done) Solutions found: 2"));
    QVERIFY(!RunOf(*window).SearchRunning());
}

void TestRunControl::closeDuringARun_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("playing") << false;
    QTest::newRow("paused") << true;
}

void TestRunControl::closeDuringARun()
{
    QFETCH(bool, paused);
    SetOption("chkShowTextMessages", true);
    qsizetype linesAtClose = -1;
    bool pausePosted = false;
    Driver driver([&] {
        if (LineCount() < 10)
            return true;
        if (paused && RunOf(*window).State() != PlayState::Paused) {
            if (!pausePosted)
                Post(window.get(), [&] { Click("btnPause"); });
            pausePosted = true;
            return true;
        }
        linesAtClose = LineCount();
        window->close();
        return false;
    });
    Play();
    QVERIFY(linesAtClose > 0);
    QVERIFY(!window->isVisible());
    QVERIFY(!RunOf(*window).SearchRunning());
    QVERIFY(RunOf(*window).StopRequested());
    QCOMPARE(RunOf(*window).State(), paused ? PlayState::Paused : PlayState::Playing);
    QVERIFY(LineCount() <= linesAtClose + 1);  // at most a late Solution
}

void TestRunControl::unknownEventCode_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("63") << 63;
    QTest::newRow("-1") << -1;
}

void TestRunControl::unknownEventCode()
{
    QFETCH(int, code);
    SetOption("chkShowTextMessages", true);
    QCOMPARE(SolverEventHandler(nullptr, SolverEvent(code), 1, 2, 3, 4), 0);
    QCOMPARE(Log(), QStringList({"Unknown message."}));
}

void TestRunControl::progressOfTheSearch()
{
    // The bar shows the share of the search's steps taken, which 8 queens count exactly: it never
    // falls, keeps its value after Stop, and is full at the end alone.
    const auto* bar = Find<TProgressBar>("barProgress");
    const std::uint64_t steps = StepsOfSearch(8, true);
    int atStart = -1, seen = 0, pausedAt = -1;
    std::uint64_t pausedStep = 0;
    bool fell = false;
    Driver driver([&] {
        if (atStart < 0)
            atStart = bar->Value();
        fell |= bar->Value() < seen;
        seen = bar->Value();
        if (RunOf(*window).Record().Solutions() == 46 && pausedAt == -1) {
            Post(window.get(), [&] { Click("btnPause"); });
            pausedAt = 0;
        } else if (pausedAt == 0 && RunOf(*window).State() == PlayState::Paused) {
            // The hold paints the bar before its wait, where the next pass comes.
            pausedAt = -2;
        } else if (pausedAt == -2) {
            pausedAt = bar->Value();
            pausedStep = RunOf(*window).Record().Steps();
            Click("btnStop");
            return false;
        }
        return true;
    });
    Play();
    QCOMPARE(atStart, 0);
    QVERIFY(!fell);
    QCOMPARE(pausedAt, int(std::lround(1000.0 * double(pausedStep) / double(steps))));
    QTest::qWait(50);
    QCOMPARE(bar->Value(), pausedAt);  // kept after Stop
    QCOMPARE(Find<TPanelStatusBar>("barStatus")->TimeLeft(), QString());

    Play();
    QCOMPARE(Hint(), QStringLiteral("(Done) Solutions found: 92"));
    QCOMPARE(bar->Value(), 1000);
    QVERIFY(Find<TPanelStatusBar>("barStatus")->TimeLeft().startsWith("done in "));
}

void TestRunControl::countsPastThirtyTwoBits_data()
{
    QTest::addColumn<qlonglong>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("2^31 - 2") << qlonglong(2147483646) << "2147483647";
    QTest::newRow("2^31 - 1") << qlonglong(2147483647) << "2147483648";
    QTest::newRow("2^32 - 1") << qlonglong(4294967295) << "4294967296";
    QTest::newRow("2^32") << qlonglong(4294967296) << "4294967297";
    QTest::newRow("13 rooks, less one") << qlonglong(6227020799) << "6227020800";
}

void TestRunControl::countsPastThirtyTwoBits()
{
    // 13 rooks have 6,227,020,800 solutions: a count of 32 bits would turn negative halfway.
    QFETCH(qlonglong, before);
    QFETCH(QString, after);
    static_assert(std::is_same_v<decltype(RunRecord().Solutions()), std::int64_t>);
    QCOMPARE(SolutionsFoundText(before + 1), "Solutions found: " + after);
    QCOMPARE(WorkingHint(before + 1), "(Working) Solutions found: " + after);
    QCOMPARE(DoneHint(before + 1), "(Done) Solutions found: " + after);

    // Lines of the log count the same way, their thousands grouped as every other count.
    const auto lines = std::size_t(before);
    const QString grouped = QLocale(QLocale::English).toString(after.toLongLong());
    QCOMPARE(LookBackText(lines, lines + 1), "Showing line " + grouped + " of " + grouped);
}

void TestRunControl::progressInWords_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<double>("secondsLeft");  // negative: not known
    QTest::addColumn<QString>("left");
    QTest::newRow("not known yet") << 0.0 << "0%" << -1.0 << "";
    QTest::newRow("seconds") << 0.05 << "5.0%" << 38.0 << "about 40 seconds left";
    QTest::newRow("nearly done") << 0.9999 << "99%" << 0.2 << "about 5 seconds left";
    QTest::newRow("just under a minute and a half") << 0.5 << "50%" << 85.0 << "about 85 seconds left";
    QTest::newRow("a minute and a half") << 0.5 << "50%" << 90.0 << "about 2 minutes left";
    QTest::newRow("minutes") << 0.1 << "10%" << 540.0 << "about 9 minutes left";
    QTest::newRow("hours") << 0.004 << "0.4%" << 7 * 3600.0 << "about 7 hours left";
    QTest::newRow("days") << 0.01 << "1.0%" << 4 * 86400.0 << "about 4 days left";
    QTest::newRow("two weeks") << 0.01 << "1.0%" << 14 * 86400.0 << "about 2 weeks left";
    QTest::newRow("two months") << 0.0 << "0%" << 63 * 86400.0 << "about 2 months left";
    QTest::newRow("a year and a half") << 0.0 << "0%" << 548 * 86400.0 << "about 2 years left";
    QTest::newRow("years, as at 20 queens") << 1e-9 << "0.0%" << 3e9 << "about 95 years left";
    QTest::newRow("done") << 1.0 << "100%" << -1.0 << "";
}

void TestRunControl::progressInWords()
{
    // The bar's per cent never reaches 100% before the end; the time left is in the unit a person
    // would use.
    QFETCH(double, share);
    QFETCH(QString, percent);
    QFETCH(double, secondsLeft);
    QFETCH(QString, left);
    QCOMPARE(PercentText(share), percent);
    QCOMPARE(TimeLeftText(secondsLeft < 0 ? std::nullopt : std::optional<double>(secondsLeft)), left);
}

void TestRunControl::delayOfEachDrawnStep_data()
{
    QTest::addColumn<bool>("animate");
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("delay");
    // The slider's left end, a middle position and its right end.
    QTest::newRow("3 seconds") << true << 0 << 3000;
    QTest::newRow("a tenth of a second") << true << 10 << 100;
    QTest::newRow("25 ms") << true << 14 << 25;
    QTest::newRow("no delay") << true << 23 << 0;
    QTest::newRow("animation off") << false << 0 << 0;
}

void TestRunControl::delayOfEachDrawnStep()
{
    // Every drawn Collision, Accepted and Backtrack step waits the slider's delay, once; a
    // Solution, which is drawn whatever the animation, waits none; nothing waits without
    // animation.
    QFETCH(bool, animate);
    QFETCH(int, slider);
    QFETCH(int, delay);
    SetOption("chkShowTextMessages", true);
    SetOption("chkAnimatePlacements", animate);
    Find<QSlider>("barDelay")->setValue(slider);
    SetSize(4);
    QList<qsizetype> waitedAt;  // the log's line count at each wait
    // Input sent during a drawn step is handled before the next one: a step held on the screen
    // is no full-speed step, whose input is looked at only every so many events.
    qsizetype inputSentAt = -1, inputHandledAt = -1;
    bool inputLate = false;
    RunOf(*window).SetDelayWait([&](std::chrono::milliseconds wait) {
        QCOMPARE(wait.count(), delay);
        waitedAt << LineCount();
        if (inputSentAt >= 0 && inputHandledAt < inputSentAt)
            inputLate = true;
        if (waitedAt.size() % 10 == 0) {
            inputSentAt = waitedAt.size();
            Post(window.get(), [&, sent = inputSentAt] { inputHandledAt = sent; });
        }
    });
    Play();
    QVERIFY(!inputLate);

    const QStringList log = Log();
    QCOMPARE(log.size(), 77);
    QList<qsizetype> drawn;
    for (qsizetype i = 0; i < log.size(); ++i) {
        if (log[i].startsWith("Collision") || log[i].startsWith("Accepted") || log[i].startsWith("Backtracking"))
            drawn << i + 1;
    }
    QCOMPARE(waitedAt, delay > 0 ? drawn : QList<qsizetype>());
}

void TestRunControl::enterInTheSizeBox_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("playing") << false;
    QTest::newRow("paused") << true;
}

void TestRunControl::enterInTheSizeBox()
{
    // Enter in the size box once stopped the run and emptied the board, the size unchanged.
    QFETCH(bool, paused);
    SetOption("chkShowTextMessages", true);
    SetSize(6);
    QPointer<TVisualBoard> board;
    PlayState stateAfterEnter = PlayState::Stopped;
    bool pressed = false;
    Driver driver([&] {
        if (LineCount() < 20)
            return true;
        if (paused && RunOf(*window).State() != PlayState::Paused) {
            if (!board)
                Post(window.get(), [&] { Click("btnPause"); });
            board = BoardOf(*window);
            return true;
        }
        board = BoardOf(*window);
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(Find("edtGridSize"), key);
        stateAfterEnter = RunOf(*window).State();
        pressed = true;
        Click(paused ? "btnPlay" : "btnStop");
        return false;
    });
    Play();
    QVERIFY(pressed);
    QCOMPARE(stateAfterEnter, paused ? PlayState::Paused : PlayState::Playing);
    QCOMPARE(BoardOf(*window), board.data());
    QVERIFY(!BoardIsEmpty());
    QCOMPARE(Find<QSpinBox>("spnGridSize")->value(), 6);
    if (paused)
        QCOMPARE(Hint(), QStringLiteral("(Done) Solutions found: 4"));
}

void TestRunControl::pauseAfterASolutionSaysWhy()
{
    // The state panel says "Paused..." as for any pause; the status bar says which solution
    // holds the run, and nothing once it goes on.
    SetOption("chkPauseAfterSolution", true);
    SetSize(4);
    auto* statusBar = Find<TPanelStatusBar>("barStatus");
    QStringList reasons, notices, states;
    Driver driver([&] {
        if (RunOf(*window).State() == PlayState::Paused) {
            reasons << statusBar->HoldReason();
            notices << Find<QLabel>("barNotice")->text().trimmed();
            states << Panel(0);
            Click("btnPlay");
        } else if (RunOf(*window).State() == PlayState::Playing && !statusBar->HoldReason().isEmpty()) {
            reasons << "still held";
        }
        return true;
    });
    Play();
    QCOMPARE(reasons, QStringList({"Paused at solution 1", "Paused at solution 2"}));
    QCOMPARE(notices, reasons);
    QCOMPARE(states, QStringList({" Paused...", " Paused..."}));
    QCOMPARE(statusBar->HoldReason(), QString());
    // Once the search has ended, what the board shows.
    QCOMPARE(Find<QLabel>("barNotice")->text().trimmed(), QStringLiteral("Showing solution 2, the last"));
}

void TestRunControl::shortcutKeys()
{
    // The keys of stepping debuggers, anywhere in the window: F5 plays, F6 pauses, F5 resumes,
    // Shift+F5 stops, as clicks on the buttons do.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    SetOption("chkShowTextMessages", true);
    SetSize(6);
    QStringList seen;
    int stage = 0;
    Driver driver([&] {
        if (stage == 0 && LineCount() >= 10) {
            Post(window.get(), [&] { QTest::keyClick(window.get(), Qt::Key_F6); });
            stage = 1;
        } else if (stage == 1 && RunOf(*window).State() == PlayState::Paused) {
            seen << Panel(0);
            QTest::keyClick(window.get(), Qt::Key_F5);
            stage = 2;
        } else if (stage == 2 && RunOf(*window).State() == PlayState::Playing) {
            seen << Panel(0);
            QTest::keyClick(window.get(), Qt::Key_F5, Qt::ShiftModifier);
            seen << Panel(0);
            return false;
        }
        return true;
    });
    QTest::keyClick(window.get(), Qt::Key_F5);  // returns when the run has ended
    QCOMPARE(seen, QStringList({" Paused...", " Playing...", " Ready."}));
    QVERIFY(Pressed("btnStop"));
    QVERIFY(!RunOf(*window).SearchRunning());
    QVERIFY(LineCount() > 10 && LineCount() < 200);
}

void TestRunControl::heldRunWaitsForInput()
{
    // A held run waits for input rather than looking for it every few milliseconds: while
    // nothing comes the window sleeps. (A loop that slept and
    // polled made every key, and every question of a screen reader, wait for its next pass.)
    SetOption("chkSingleStep", true);
    SetSize(4);
    auto* dispatcher = QThread::currentThread()->eventDispatcher();
    int passes = -1;
    QTimer::singleShot(100, window.get(), [&] {
        QCOMPARE(RunOf(*window).State(), PlayState::Paused);
        passes = 0;
        const auto counter = connect(dispatcher, &QAbstractEventDispatcher::awake, [&] { ++passes; });
        QTimer::singleShot(500, window.get(), [&, counter] {
            disconnect(counter);
            Click("btnStop");
        });
    });
    Play();
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
    // Half a second held: a few passes for the frame's last paints and the timer that ends it,
    // not one every few milliseconds.
    QVERIFY2(passes >= 0 && passes < 15, qPrintable(QString::number(passes)));
}

void TestRunControl::runButtonsShowTheState_data()
{
    QTest::addColumn<QString>("end");  // how the run ends
    QTest::addColumn<bool>("held");    // in single step
    for (const bool held : {false, true}) {
        const char* const in = held ? ", held" : ", playing";
        QTest::newRow(qPrintable(QStringLiteral("Stop") + in)) << "stop" << held;
        QTest::newRow(qPrintable(QStringLiteral("a size change") + in)) << "size" << held;
        QTest::newRow(qPrintable(QStringLiteral("Rooks") + in)) << "rooks" << held;
    }
    QTest::newRow("Stop while looking back") << "look back" << true;
    QTest::newRow("the end of the search") << "end" << false;
}

void TestRunControl::runButtonsShowTheState()
{
    // Whatever ends a run, Stop alone shows pressed; while it plays Play, while held Pause. (A
    // size change left Play, or Pause, pressed beside "Ready.".)
    QFETCH(QString, end);
    QFETCH(bool, held);
    SetOption("chkShowTextMessages", true);
    SetOption("chkSingleStep", held);
    SetSize(4);
    const auto shows = [this](const char* button) {
        return Pressed("btnStop") == (button == QLatin1String("btnStop")) && Pressed("btnPause") == (button == QLatin1String("btnPause"))
               && Pressed("btnPlay") == (button == QLatin1String("btnPlay"));
    };
    bool shownWhileRunning = true;
    bool ended = false;
    Driver driver([&] {
        if (held && RunOf(*window).State() != PlayState::Paused)
            return true;
        if (LineCount() < 3) {
            if (held)
                Play();
            return true;
        }
        if (RunOf(*window).State() != PlayState::Stopped)
            shownWhileRunning = shownWhileRunning && shows(held ? "btnPause" : "btnPlay");
        if (end == u"stop") {
            Click("btnStop");
        } else if (end == u"size") {
            SetSize(5);
        } else if (end == u"rooks") {
            Click("radRooks");
            Click("btnStop");
        } else if (end == u"look back") {
            Find<TLogView>("mmoInfo")->SetCurrentLine(0);
            Click("btnStop");
        } else {
            return true;
        }
        ended = true;
        return false;
    });
    Play();
    QVERIFY(ended || end == u"end");
    QVERIFY(shownWhileRunning);
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
    QVERIFY2(shows("btnStop"), qPrintable(QStringLiteral("Stop %1, Pause %2, Play %3")
                                                  .arg(Pressed("btnStop")).arg(Pressed("btnPause")).arg(Pressed("btnPlay"))));
}

void TestRunControl::endOfASearchShowsTheLastSolution()
{
    // A complete animated run ends on its last backtrack, with a piece half lifted: the board
    // shows the last solution instead, plain, and says so; looking back through the log still
    // shows each last step as it was, and leaving the look-back puts the solution back.
    SetOption("chkShowTextMessages", true);
    SetSize(4);
    Play();
    QCOMPARE(Hint(), QStringLiteral("(Done) Solutions found: 2"));
    TVisualBoard* board = BoardOf(*window);
    board->Flush();
    const QStringList lastSolution{"Row 1, column 3: queen", "Row 2, column 1: queen", "Row 3, column 4: queen",
                                   "Row 4, column 2: queen"};
    const auto pieces = [board] {
        QStringList names;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                if (!board->SquareName(row, column).endsWith(QLatin1String("empty")))
                    names << board->SquareName(row, column);
            }
        }
        return names;
    };
    QCOMPARE(pieces(), lastSolution);
    QCOMPARE(Find<TPanelStatusBar>("barStatus")->Remark(), QStringLiteral("Showing solution 2, the last"));

    auto* log = Find<TLogView>("mmoInfo");
    log->SetCurrentLine(log->Lines().Count() - 2);  // the last backtrack, to row 0
    board->Flush();
    QVERIFY(pieces().join(u';').contains(QLatin1String("being lifted")));
    Click("btnStop");
    board->Flush();
    QCOMPARE(pieces(), lastSolution);
}

void TestRunControl::mappedWhenTheMapCanBeShown()
{
    // A run started with the map hidden keeps no map; shown afterwards, the map is the run's whole
    // one. A run started with the map shown is mapped as it goes.
    SetSize(6);
    Play();
    const RunRecord& record = RunOf(*window).Record();
    QVERIFY(!record.Map());
    SetOption("chkShowSearchMap", true);
    QVERIFY(record.Map());
    QCOMPARE(Find<TSearchMapView>("pnlSearchMap")->Map(), record.Map());
    QCOMPARE(record.Map()->Tree().Steps(), record.Steps());
    QVERIFY(record.Map()->Tree().Done());

    Play();
    QVERIFY(RunOf(*window).Record().Map());
    QCOMPARE(RunOf(*window).Record().Map()->Tree().Solutions(), 4u);
}

void TestRunControl::newSizeShowsNothingOfTheLastRun()
{
    // After a complete run of 4 queens, size 6 shows an empty board with nothing of that run
    // beside it: no solutions listed, no map, no distinct count, no progress; its log's lines show
    // no step on the new board. The status bar keeps the last run's count.
    SetOption("chkShowTextMessages", true);
    SetOption("chkShowSearchMap", true);
    SetSize(4);
    Play();
    auto* list = Find<QListView>("lstSolutions");
    auto* progress = Find<TProgressBar>("barProgress");
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(Find<QLabel>("lblDistinct")->text(), QStringLiteral("1 distinct"));
    QCOMPARE(progress->Value(), 1000);
    QVERIFY(Find<TSearchMapView>("pnlSearchMap")->Map());

    SetSize(6);
    QCOMPARE(list->model()->rowCount(), 0);
    QCOMPARE(Find<QLabel>("lblDistinct")->text(), QStringLiteral("0 distinct"));
    QCOMPARE(progress->Value(), 0);
    QVERIFY(!Find<TSearchMapView>("pnlSearchMap")->Map());
    QCOMPARE(Panel(1), QStringLiteral("Solutions found: 2"));
    QVERIFY(!Find<QToolButton>("btnStepBack")->isEnabled());
    QVERIFY(!Find<QToolButton>("btnStepForward")->isEnabled());
    auto* log = Find<TLogView>("mmoInfo");
    log->SetCurrentLine(5);
    QVERIFY(BoardIsEmpty());
    QCOMPARE(Find<TPanelStatusBar>("barStatus")->Notice(), QString());
    QCOMPARE(Find<TPanelStatusBar>("barStatus")->Remark(), QString());
}

TARNWICK_TEST_MAIN(TestRunControl)
#include "tst_runcontrol.moc"

void TestRunControl::solutionListOutOfRoom()
{
    // 10 rooks have 3,628,800 solutions, more than the solutions list has room for: it keeps
    // the first 1,864,135 (32 MB at 18 bytes a row), and says so under the list, where a list
    // that keeps them all says nothing.
    Play();
    const auto* kept = Find<QLabel>("lblSolutionsKept");
    QVERIFY(kept->isHidden());
    FindControl<TCountsDisplay>(*window, "countsDisplay")->ShowSolutionCounts(3628800, 456454, SolutionList(10).MaxKept());
    QVERIFY(!kept->isHidden());
    QVERIFY2(kept->text().startsWith("The list keeps the first "), qPrintable(kept->text()));
    QCOMPARE(kept->text().remove(QRegularExpression("[^0-9]")), QStringLiteral("1864135"));
    QVERIFY(Find<QListView>("lstSolutions")->accessibleDescription().endsWith(kept->text().mid(1)));
}
