// The run on its own, without the window: the real engine, and the board, log, status bar and map
// views following it. Play, Pause, single steps, steps back and forward, pauses at
// solutions, Stop, a size change and the end, each against the engine's own steps.
#include "BoardArea.h"
#include "CountsDisplay.h"
#include "LogFollower.h"
#include "LogView.h"
#include "ProgressBar.h"
#include "RunDriver.h"
#include "RunTexts.h"
#include "SearchCodeView.h"
#include "SearchMapFollower.h"
#include "SearchMapView.h"
#include "SearchRun.h"
#include "SolutionListModel.h"
#include "StatusBar.h"
#include "SolutionListView.h"
#include "TestMain.h"
#include "TrayIcon.h"
#include "TreeEstimate.h"
#include "VisualBoard.h"

#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The marks of a step on an n x n board: " x21 a11", attacked and attacker, " l13", lifted, as
// row and column from 1.
QString MarksText(int n, StepMarks marks)
{
    const auto square = [n](int index) { return QString::number(index / n + 1) + QString::number(index % n + 1); };
    QString text;
    if (marks.attacked >= 0)
        text += QStringLiteral(" x") + square(marks.attacked) + QStringLiteral(" a") + square(marks.attacker);
    if (marks.lifted >= 0)
        text += QStringLiteral(" l") + square(marks.lifted);
    return text;
}

// The board as it shows now: a row of columns of pieces ("1302"; '-' for a row without one),
// with the marks of the step.
QString Shown(TVisualBoard& board)
{
    board.Flush();
    const int n = board.RowCount();
    QString shown;
    for (int row = 0; row < n; ++row) {
        QChar column = u'-';
        for (int c = 0; c < n; ++c) {
            if (!board.SquareName(row, c).endsWith(QLatin1String(": empty")))
                column = QChar(u'0' + c + 1);
        }
        shown += column;
    }
    return shown + MarksText(n, board.ShownMarks());
}

// Every step of the search on an n x n board as the board should show it, solutions included,
// in the engine's order.
std::vector<QString> EngineSteps(int n, bool queens)
{
    static std::vector<QString>* steps;
    static int size;
    std::vector<QString> found;
    steps = &found;
    size = n;
    GameBoard(n, [](const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                    std::int32_t i4) -> std::int32_t {
        if (event == SolverEvent::QueryStop || event == SolverEvent::NoMoreSolutions)
            return 0;
        QString shown;
        for (int row = 0; row < size; ++row) {
            QChar column = u'-';
            for (int c = 0; c < size; ++c) {
                if (cells[row * size + c])
                    column = QChar(u'0' + c + 1);
            }
            shown += column;
        }
        steps->push_back(shown + MarksText(size, MarksOfStep(size, event, i1, i2, i3, i4)));
        return 0;
    }).Solve(queens);
    return found;
}

// The pieces the call stack's rows name, as Shown() writes a board's: the column of each row's
// piece from 1, '-' for a row without one.
QString StackPieces(const QListWidget& calls, int n)
{
    QString pieces(n, u'-');
    static const QRegularExpression level(QStringLiteral("^row (\\d+): (?:trying )?column (\\d+)$"));
    for (int row = 0; row < calls.count(); ++row) {
        const QRegularExpressionMatch match = level.match(calls.item(row)->text());
        const int at = match.hasMatch() ? match.captured(1).toInt() - 1 : -1;
        if (at >= 0 && at < n)
            pieces[at] = QChar(u'0' + match.captured(2).toInt());
    }
    return pieces;
}

}  // namespace

class TestSearchRun : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void singleStepsShowEveryStep_data();
    void singleStepsShowEveryStep();
    void oneStepForwardIsOneStep_data();
    void oneStepForwardIsOneStep();
    void heldAtEachSolution();
    void sizeChangeLeavesNothingOfTheRun();
    void completeRunEnds_data();
    void completeRunEnds();
    void runTimeLeavesHoldsOut();
    void newRunShowsItsOwnProgress();
    void timeLeftAtThePace();
    void stepBackAndForwardReachEveryStep();
    void viewsShowTheBoardsStep_data();
    void viewsShowTheBoardsStep();

private:
    void SetBoardSize(int n) { run->SetBoardSize(n); }
    QString Board() const { return Shown(*area->Board()); }
    // The share of the search the run shows as done, per mille.
    int ProgressShown() const { return int(std::lround(run->Account().progress * 1000)); }

    std::unique_ptr<QWidget> host;
    TBoardArea* area = nullptr;  // children of host
    TLogView* log = nullptr;
    TPanelStatusBar* status = nullptr;
    TSearchMapView* map = nullptr;
    TSearchCodeView* code = nullptr;
    std::unique_ptr<TSearchRun> run;
    std::unique_ptr<TSolutionListModel> rows;  // of the run's solutions
};

void TestSearchRun::init()
{
    host = std::make_unique<QWidget>();
    log = new TLogView(host.get());
    status = new TPanelStatusBar(host.get());
    map = new TSearchMapView(host.get());
    code = new TSearchCodeView(host.get());
    run = std::make_unique<TSearchRun>(*host);
    rows = std::make_unique<TSolutionListModel>(*run, nullptr);
    // As the window makes them.
    auto* layout = new QVBoxLayout(host.get());
    layout->addWidget(map);
    area = new TBoardArea(*host, *layout, *map, *run);
    new TLogFollower(*log, *run);
    new TSearchMapFollower(*map, *run, *status);
    run->SetBoardSize(4);
}

void TestSearchRun::cleanup()
{
    rows.reset();
    run.reset();
    host.reset();
}

void TestSearchRun::singleStepsShowEveryStep_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<bool>("animate");
    QTest::addColumn<bool>("logged");
    QTest::newRow("4 queens") << 4 << true << true << true;
    QTest::newRow("5 queens, not logged") << 5 << true << true << false;
    QTest::newRow("4 rooks, not animated") << 4 << false << false << true;
    QTest::newRow("1 queen") << 1 << true << true << true;
}

void TestSearchRun::singleStepsShowEveryStep()
{
    // Held on every step in turn, the board shows each step of the engine, with its marks, and
    // the log's last line is its line; held where the board does not draw steps, each is shown
    // from the record by a step back and forward. The end holds no more.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(bool, animate);
    QFETCH(bool, logged);
    SetBoardSize(n);
    run->SetQueensMode(queens);
    run->SetOption(&RunOptions::singleStep, true);
    run->SetOption(&RunOptions::animatePlacements, animate);
    run->SetOption(&RunOptions::showTextMessages, logged);
    std::vector<QString> seen;
    std::uint64_t unloggedHolds = 0;
    QSignalSpy states(run.get(), &TSearchRun::stateChanged);
    Driver driver([&] {
        if (run->State() != PlayState::Paused)
            return true;
        if (!animate && run->Record().Steps() > 1) {
            // Only solutions are drawn: the step is seen from the record.
            run->StepBack();
            run->StepForward();
        }
        if (animate || run->Record().Steps() > 1)
            seen.push_back(Board());
        if (logged && log->Lines().Count() != run->Record().Steps())
            ++unloggedHolds;
        run->StartOrResume();
        return true;
    });
    run->StartOrResume();
    std::vector<QString> expected = EngineSteps(n, queens);
    if (!animate)
        expected.erase(expected.begin());
    QCOMPARE(seen, expected);
    QCOMPARE(unloggedHolds, 0u);
    QCOMPARE(run->State(), PlayState::Stopped);
    QVERIFY(run->Record().Complete());
    QCOMPARE(states.takeLast().at(0).value<PlayState>(), PlayState::Stopped);
}

void TestSearchRun::oneStepForwardIsOneStep_data()
{
    QTest::addColumn<QString>("hold");
    QTest::newRow("Pause while a step waits") << "pause";
    QTest::newRow("Pause, then a step back") << "back";
    QTest::newRow("a pause at a solution") << "solution";
    QTest::newRow("a look back through the log") << "log";
}

void TestSearchRun::oneStepForwardIsOneStep()
{
    // Playing at a third of a second a step, the run is held; each Step forward after that shows
    // the next step of the engine, one at a time, however the run came to hold.
    QFETCH(QString, hold);
    SetBoardSize(5);
    run->SetOption(&RunOptions::showTextMessages, true);
    run->SetOption(&RunOptions::pauseAfterSolution, hold == u"solution");
    run->SetDelay(hold == u"solution" ? 0 : 350);
    const std::vector<QString> steps = EngineSteps(5, true);
    std::vector<QString> seen, expected;
    QList<std::uint64_t> stepsTaken;
    std::uint64_t heldOn = 0;
    std::optional<std::uint64_t> pausedOn;  // the steps when Paused was first seen
    bool movedWhilePaused = false;
    int stage = 0;
    Driver driver([&] {
        if (run->State() == PlayState::Playing) {
            // Pause is pressed while a drawn step waits its delay.
            if (stage == 0 && run->Record().Steps() >= 3 && hold != u"solution") {
                run->PauseRun();
                stage = 1;
            }
            return true;
        }
        if (run->State() != PlayState::Paused)
            return true;
        if (stage <= 1) {
            // Held, the run takes no step until it is let go.
            if (!pausedOn) {
                pausedOn = run->Record().Steps();
                return true;
            }
            movedWhilePaused = run->Record().Steps() != *pausedOn;
            heldOn = run->Record().Steps() - 1;
            if (hold == u"back") {
                run->StepBack();
                run->StepForward();
            } else if (hold == u"log") {
                log->SetCurrentLine(std::size_t(heldOn - 2));
                run->StepForward();
                run->StepForward();
            }
            expected.push_back(steps[heldOn]);
            stage = 2;
        } else {
            // The step that Step forward let the search take.
            expected.push_back(steps[heldOn + std::uint64_t(stage) - 1]);
            stepsTaken << run->Record().Steps() - heldOn;
            ++stage;
        }
        seen.push_back(Board());
        if (stage < 5) {
            run->StepForward();
            return true;
        }
        run->Stop();
        return false;
    });
    run->StartOrResume();
    QCOMPARE(stage, 5);
    QVERIFY(!movedWhilePaused);
    QCOMPARE(seen, expected);
    QCOMPARE(stepsTaken, QList<std::uint64_t>({2, 3, 4}));
}

void TestSearchRun::heldAtEachSolution()
{
    // Held after each solution, the run says which solution it holds at, and the list has its
    // row; its rows are the solutions found so far.
    SetBoardSize(6);
    run->SetOption(&RunOptions::pauseAfterSolution, true);
    QList<int> rowCounts, shownRows;
    QList<std::int64_t> heldAt;
    Driver driver([&] {
        if (run->State() == PlayState::Paused) {
            rowCounts << rows->rowCount();
            shownRows << int(run->Account().solutionRow.value_or(-1));
            heldAt << run->Account().heldAtSolution.value_or(0);
            run->StartOrResume();
        }
        return true;
    });
    run->StartOrResume();
    QCOMPARE(run->Record().Solutions(), 4);
    QCOMPARE(shownRows, QList<int>({0, 1, 2, 3}));
    QCOMPARE(heldAt, QList<std::int64_t>({1, 2, 3, 4}));
    QCOMPARE(rowCounts, QList<int>({1, 2, 3, 4}));
}

void TestSearchRun::sizeChangeLeavesNothingOfTheRun()
{
    // A size change while the run is held stops it; the new board shows nothing of the old run:
    // no solutions listed, no map, no progress, no steps to go through, no line of its log
    // looked back to. The count stays the last run's.
    run->SetOption(&RunOptions::showTextMessages, true);
    run->SetOption(&RunOptions::showSearchMap, true);
    run->SetOption(&RunOptions::pauseAfterSolution, true);
    QSignalSpy rebuilt(run.get(), &TSearchRun::boardRebuilt);
    QString before;
    Driver driver([&] {
        if (run->State() != PlayState::Paused)
            return true;
        if (run->Record().Solutions() < 2) {
            run->StartOrResume();
            return true;
        }
        before = QStringLiteral("%1 %2 %3 %4")
                         .arg(run->BoardHoldsRun())
                         .arg(rows->rowCount())
                         .arg(ProgressShown() > 0)
                         .arg(run->CanStepBack());
        SetBoardSize(6);
        return false;
    });
    run->StartOrResume();
    QCOMPARE(before, QStringLiteral("1 2 1 1"));
    QCOMPARE(rebuilt.count(), 2);  // at the start of the run, and the new size
    QCOMPARE(rebuilt.last().at(0).toInt(), 6);
    QCOMPARE(run->State(), PlayState::Stopped);
    QVERIFY(run->StopRequested());
    QVERIFY(!run->BoardHoldsRun());
    QVERIFY(!run->BoardRunKind());
    QCOMPARE(rows->rowCount(), 0);
    QCOMPARE(ProgressShown(), 0);
    QVERIFY(!run->Account().runOnBoard);
    QVERIFY(!run->CanStepBack());
    QVERIFY(!run->CanStepForward());
    QCOMPARE(run->Record().Solutions(), 2);
    QCOMPARE(area->Board()->RowCount(), 6);
    const QString empty = Board();
    QCOMPARE(empty, QStringLiteral("------"));
    log->SetCurrentLine(3);
    run->ShowLogLine(3);
    QCOMPARE(Board(), empty);
    QCOMPARE(run->Account().board, RunAccount::Board::Empty);
    map->Flush();  // the map has no run to draw
}

void TestSearchRun::completeRunEnds_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<int>("solutions");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("remark");
    QTest::newRow("4 queens") << 4 << true << 2 << "3142" << LastSolutionText(2);
    QTest::newRow("3 rooks") << 3 << false << 6 << "321" << LastSolutionText(6);
    QTest::newRow("3 queens") << 3 << true << 0 << "---" << NoSolutionText(3);
    QTest::newRow("2 queens") << 2 << true << 0 << "--" << NoSolutionText(2);
}

void TestSearchRun::completeRunEnds()
{
    // The end: Stopped, once; the last solution on the board, plain, and the status bar says
    // so; the record complete. A board without solution ends empty, and the status bar says
    // that it has none: it showed the last step's faded piece, as if it stood there.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(int, solutions);
    QFETCH(QString, board);
    QFETCH(QString, remark);
    auto* tabs = new QTabWidget(host.get());
    auto* list = new TSolutionListView(host.get());
    auto* kept = new QLabel(host.get());
    const TCountsDisplay counts(host.get(), {*status, *tabs, *list, *kept}, *run);
    run->SetQueensMode(queens);
    SetBoardSize(n);
    QSignalSpy ended(run.get(), &TSearchRun::runEnded);
    QSignalSpy shown(run.get(), &TSearchRun::shownChanged);
    run->StartOrResume();
    QCOMPARE(ended.count(), 1);
    QVERIFY(shown.count() >= 1);
    QCOMPARE(run->State(), PlayState::Stopped);
    QVERIFY(run->Record().Complete());
    QCOMPARE(run->Record().Solutions(), solutions);
    QCOMPARE(Board(), board);
    QCOMPARE(run->Account().board, solutions > 0 ? RunAccount::Board::LastSolution : RunAccount::Board::Empty);
    QCOMPARE(status->Remark(), remark);
    QCOMPARE(status->PanelText(1), SolutionsFoundText(solutions));
    QCOMPARE(ProgressShown(), 1000);
    QVERIFY(!run->StopRequested());
    QVERIFY(run->BoardRunKind() && *run->BoardRunKind() == queens);
}

void TestSearchRun::runTimeLeavesHoldsOut()
{
    // The time a run has run leaves out the time it was held, also while a hold goes on, and a
    // new run counts from nothing, on a clock of the test's.
    std::int64_t now = 1'000'000;
    run->SetClock([&now] { return now; });
    run->SetOption(&RunOptions::singleStep, true);
    QList<double> seconds;
    int holds = 0;
    Driver driver([&] {
        if (run->State() != PlayState::Paused)
            return true;
        seconds << run->RunSeconds();
        if (++holds == 1) {
            now += 10'000;  // held ten seconds so far
            seconds << run->RunSeconds();
        }
        if (holds % 2 == 0)
            run->Stop();
        else
            run->StartOrResume();
        return true;
    });
    run->StartOrResume();
    now += 500;  // between the runs
    run->StartOrResume();
    QCOMPARE(seconds, QList<double>({0.0, 0.0, 0.0, 0.0, 0.0}));
}

void TestSearchRun::newRunShowsItsOwnProgress()
{
    // After a complete run has shown 100%, the next one on the same board shows its own share as
    // it goes, from its first frame: a board built anew shows none.
    run->StartOrResume();
    QCOMPARE(ProgressShown(), 1000);
    run->SetOption(&RunOptions::singleStep, true);
    std::optional<double> atStart;
    const QMetaObject::Connection first = connect(run.get(), &TSearchRun::shownChanged, this, [&] {
        if (!atStart && run->Account().runOnBoard && run->State() == PlayState::Playing)
            atStart = run->Account().progress;
    });
    int shown = -1;
    Driver driver([&] {
        if (run->State() != PlayState::Paused)
            return true;
        if (run->Record().Steps() < 10) {
            run->StartOrResume();
            return true;
        }
        shown = ProgressShown();
        run->Stop();
        return false;
    });
    run->StartOrResume();
    disconnect(first);
    QCOMPARE(atStart, std::optional<double>(0.0));
    QVERIFY2(shown > 0 && shown < 1000, qPrintable(QString::number(shown)));
}

void TestSearchRun::timeLeftAtThePace()
{
    // 8 queens drawn at half a second a step, each step taking 10 ms besides: the time left is the
    // steps left, counted exactly, at 0.51 seconds each; after a speed change, at once at the new
    // speed.
    SetBoardSize(8);
    std::int64_t now = 0;
    run->SetClock([&] { return now; });
    run->SetDelayWait([&](std::chrono::milliseconds delay) { now += delay.count() + 10; });
    run->SetDelay(500);
    QString atHalfASecond, atASecondAndAHalf;
    double stepsLeft = 0, secondsLeft = 0;
    Driver driver([&] {
        if (run->State() != PlayState::Playing || run->Record().Steps() < 100)
            return true;
        stepsLeft = double(StepsOfSearch(8, true) - run->Record().Steps());
        atHalfASecond = TimeLeftText(run->Account().secondsLeft);
        secondsLeft = run->Account().secondsLeft.value_or(0);
        run->SetDelay(1500);
        atASecondAndAHalf = TimeLeftText(run->Account().secondsLeft);
        run->Stop();
        return false;
    });
    run->StartOrResume();
    QVERIFY2(std::abs(secondsLeft - stepsLeft * 0.51) < stepsLeft * 0.001, qPrintable(QString::number(secondsLeft)));
    QCOMPARE(atHalfASecond, TimeLeftText(stepsLeft * 0.51));
    QCOMPARE(atHalfASecond, QStringLiteral("about 3 hours left"));
    QCOMPARE(atASecondAndAHalf, TimeLeftText(stepsLeft * 1.51));
    // Stopped, the search has no time left.
    QVERIFY(!run->Account().secondsLeft);
}

void TestSearchRun::stepBackAndForwardReachEveryStep()
{
    // 10 queens make more steps than the run keeps: from the line of any step, Step back and Step
    // forward show the steps before and after it, those older than the steps kept walked again,
    // as the engine made them; where there is none, the run says why.
    using Limit = TSearchRun::StepLimit;
    QCOMPARE(run->StepBackLimit(), Limit::NoRun);
    SetBoardSize(10);
    run->SetOption(&RunOptions::showTextMessages, true);
    run->SetOption(&RunOptions::animatePlacements, false);
    std::optional<Limit> whilePlaying;
    Driver driver([&] {
        if (run->State() == PlayState::Playing && !whilePlaying)
            whilePlaying = run->StepForwardLimit();
        return !whilePlaying;
    });
    run->StartOrResume();
    QCOMPARE(whilePlaying, std::optional(Limit::Playing));
    const RunRecord& record = run->Record();
    const std::uint64_t first = record.History().First(record.Steps());
    QVERIFY(first > 0);
    const std::vector<QString> steps = EngineSteps(10, true);
    const auto showStep = [&](std::uint64_t step) {
        run->ShowLogLine(record.LoggedLine(step).value());
        return std::pair{run->StepBackLimit(), run->StepForwardLimit()};
    };
    QCOMPARE(showStep(0), std::pair(Limit::First, Limit::None));
    for (const std::uint64_t from : {std::uint64_t{1}, first - 1, first, first + 1}) {
        QCOMPARE(showStep(from), std::pair(Limit::None, Limit::None));
        run->StepBack();
        QCOMPARE(run->Account().step, std::optional(from - 1));
        QCOMPARE(Board(), steps[from - 1]);
        run->StepForward();
        run->StepForward();
        QCOMPARE(run->Account().step, std::optional(from + 1));
        QCOMPARE(Board(), steps[from + 1]);
    }
    QCOMPARE(showStep(record.Steps() - 1), std::pair(Limit::None, Limit::Last));
    QVERIFY(!run->CanStepForward());
}

void TestSearchRun::viewsShowTheBoardsStep_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("animate");
    QTest::newRow("6 queens at 20 ms a step") << 6 << 20 << true;
    QTest::newRow("10 queens at full speed") << 10 << 0 << true;
    QTest::newRow("10 queens, not drawn") << 10 << 0 << false;
}

void TestSearchRun::viewsShowTheBoardsStep()
{
    // At every screen frame of a playing run, and held, each view shows the step the board
    // shows and the counts of one moment: the code's call stack has the board's pieces (a
    // solution's, where the steps are not drawn), the solutions panel, the distinct count and the
    // notification hint the same count, the progress bar the same share. The code pane showed
    // nothing while a run played, the panel's count came a frame after the distinct count, and a
    // hold kept the details of the run's first moment.
    QFETCH(int, n);
    QFETCH(int, delay);
    QFETCH(bool, animate);
    QMainWindow trayWindow;
    const TTrayIcon tray(trayWindow, *run);
    auto* tabs = new QTabWidget(host.get());
    auto* list = new TSolutionListView(host.get());
    auto* kept = new QLabel(host.get());
    const TCountsDisplay counts(host.get(), {*status, *tabs, *list, *kept}, *run);
    code->Follow(*run);
    host->show();
    SetBoardSize(n);
    run->SetDelay(delay);
    run->SetOption(&RunOptions::animatePlacements, animate);

    QStringList faults;
    int frames = 0, holds = 0, framesWithPieces = 0;
    const auto check = [&](const char* when) {
        const RunAccount& account = run->Account();
        const QString board = Board();
        const QString pieces = board.left(n);
        QStringList seen;
        if (StackPieces(*code->findChild<QListWidget*>("lstCallStack"), n) != pieces)
            seen << "call stack";
        QString accountPieces(n, u'-');
        for (std::size_t row = 0; account.position && row < account.position->columns.size() && row < std::size_t(n); ++row)
            accountPieces[row] = QChar(u'0' + account.position->columns[row] + 1);
        if (accountPieces != pieces)
            seen << "account " + accountPieces;
        if (status->PanelText(1) != SolutionsFoundText(account.solutions))
            seen << "panel " + status->PanelText(1);
        if (tabs->cornerWidget()->findChild<QLabel*>("lblDistinct")->text() != DistinctCountText(account.distinct) ||
            account.distinct > account.solutions)
            seen << "distinct";
        if (tray.Hint() != WorkingHint(account.solutions))
            seen << "hint " + tray.Hint();
        const auto* progress = status->findChild<TProgressBar*>("barProgress");
        if (progress->Text() != PercentText(account.progress))
            seen << "progress";
        if (!seen.isEmpty())
            faults << QStringLiteral("%1 at %2 steps, board %3: %4").arg(when).arg(account.steps).arg(board, seen.join(u", "));
        framesWithPieces += pieces != QString(n, u'-');
    };
    QMetaObject::Connection atFrames;
    Driver driver([&] {
        if (run->State() == PlayState::Paused) {
            check("held");
            const auto* progress = status->findChild<TProgressBar*>("barProgress");
            // The details of the run held, not of its first moment.
            if (!progress->Details().contains(PercentText(run->Account().progress)) ||
                progress->Details().startsWith(u"0 "))
                faults << "held details " + progress->Details();
            ++holds;
            run->StartOrResume();
            return true;
        }
        if (!atFrames) {
            // After the views have taken the frame, as it goes to the screen.
            if (auto* clock = QCoreApplication::instance()->findChild<QTimer*>("frameClock"))
                atFrames = connect(clock, &QTimer::timeout, this, [&] {
                    if (run->State() != PlayState::Playing)
                        return;
                    check("frame");
                    if (++frames == 15 || frames == 30)
                        run->PauseRun();
                    if (frames == 45)
                        run->Stop();
                });
        }
        return run->State() != PlayState::Stopped || frames == 0;
    });
    run->StartOrResume();
    disconnect(atFrames);
    QCOMPARE(faults, QStringList());
    QVERIFY(frames >= 45);
    QCOMPARE(holds, 2);
    QVERIFY(framesWithPieces > 0);
}

TARNWICK_TEST_MAIN(TestSearchRun)
#include "tst_searchrun.moc"
