// Random user actions in the middle of runs: a seeded sequence of clicks, size changes, option
// changes, minimising and restoring, copying, saving and moving through the log, at any moment (playing, paused, single-stepping, just after
// a solution), with the window's invariants checked after every action. It ends by closing the
// window in the middle of a run. A failure names the seed and the actions that led to it.
//
// TARNWICK_MONKEY_SEED and TARNWICK_MONKEY_ACTIONS choose one seed and the number of actions
// (scripts/soak sets them); otherwise a fixed set of seeds runs.
#include "LogView.h"
#include "REzazavMain.h"
#include "Settings.h"
#include "Splitter.h"
#include "StatusBar.h"
#include "TestMain.h"
#include "WindowTest.h"
#include "VisualBoard.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QListView>
#include <QPointer>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <execinfo.h>

#include <cstring>
#include <deque>
#include <random>

namespace {

// Solutions of complete searches, by board size.
qint64 KnownSolutions(int n, bool queens)
{
    static const qint64 queensCounts[] = {0, 1, 0, 0, 2, 10, 4, 40, 92, 352, 724, 2680, 14200, 73712, 365596};
    if (queens)
        return n < int(std::size(queensCounts)) ? queensCounts[n] : -1;
    qint64 factorial = 1;
    for (int i = 2; i <= n; ++i)
        factorial *= i;
    return factorial;
}

// Searches on the call stack, counted from the stack itself rather than from the window's own
// bookkeeping.
int SearchesOnStack()
{
    void* frames[512];
    const int depth = backtrace(frames, int(std::size(frames)));
    char** names = backtrace_symbols(frames, depth);
    int searches = 0;
    for (int i = 0; i < depth; ++i)
        searches += names && std::strstr(names[i], "GameBoard5Solve") != nullptr;
    std::free(names);
    return searches;
}

class Monkey : public QObject {
public:
    Monkey(TfrmREzazavMain& window, unsigned seed, int actions) : window(window), random(seed), seed(seed), total(actions)
    {
        ticker.callOnTimeout(this, &Monkey::Tick);
    }

    // Runs the actions; returns the first broken invariant, or an empty string.
    QString Run()
    {
        // Not a zero timer: one that is always due would make every pass of a run find input
        // to handle, and a run at full speed handle it after every event.
        ticker.start(1);
        loop.exec();
        return failure;
    }

private:
    template <typename T = QWidget>
    T* Find(const char* name) const { return FindControl<T>(window, name); }

    int Chance(int outOf) { return std::uniform_int_distribution<int>(0, outOf - 1)(random); }

    void Tick()
    {
        if (!failure.isEmpty() || finished)
            return;
        if (closed) {
            if (!RunOf(window).SearchRunning())
                Finish();
            return;
        }
        Observe();
        if (pending)
            return;  // an action is waiting in the queue
        // Act rarely while a search is playing, so that runs get somewhere, often when paused
        // or idle.
        const bool playing = RunOf(window).SearchRunning() && RunOf(window).State() == PlayState::Playing;
        if (playing && Chance(40) != 0)
            return;
        pending = true;
        // Posted, as input is: an action that starts a run or a pause nests an event loop, and
        // the monkey must go on acting inside it.
        QMetaObject::invokeMethod(this, [this] { Act(); }, Qt::QueuedConnection);
    }

    void Act()
    {
        pending = false;
        if (closed || finished)
            return;
        const bool running = RunOf(window).SearchRunning();
        QString name;
        if (done >= total) {
            // The last action: close the window in the middle of a run.
            if (!running) {
                name = "Play (before closing)";
                Remember(name);
                Click("btnPlay");
                return;
            }
            name = "Close";
            Remember(name);
            closed = true;
            window.close();
            return;
        }
        ++done;
        auto* size = Find<QSpinBox>("spnGridSize");
        switch (Chance(20)) {
        case 0: case 1: case 2:
            name = "Play";
            Remember(name);
            Click("btnPlay");
            break;
        case 3:
            name = "Pause";
            Remember(name);
            Click("btnPause");
            break;
        case 4:
            name = "Stop";
            Remember(name);
            interfered |= running;
            Click("btnStop");
            break;
        case 5: {
            // The size wanders, with a pull towards boards whose runs end in moments.
            const bool up = size->value() < 6 ? Chance(2) == 0 : Chance(4) == 0;
            name = up ? "Size up" : "Size down";
            Remember(name);
            interfered |= running && (up ? size->value() < 20 : size->value() > 1);
            size->stepBy(up ? 1 : -1);
            break;
        }
        case 6:
            name = "Queens";
            Remember(name);
            Click("radQueens");
            break;
        case 7:
            name = "Rooks";
            Remember(name);
            Click("radRooks");
            break;
        case 8: case 9: case 10: {
            static const char* boxes[] = {"chkShowTextMessages", "chkPauseAfterSolution", "chkAnimatePlacements",
                                          "chkSizeWindowToBoard", "chkSingleStep", "chkShowSearchMap"};
            const char* box = boxes[Chance(int(std::size(boxes)))];
            name = QString("Toggle %1").arg(box);
            Remember(name);
            Find<QCheckBox>(box)->click();
            break;
        }
        case 11: {
            // Mostly fast; else up to 7 ms a step: slower speeds would hold every step for seconds.
            const int fastest = Find<QSlider>("barDelay")->maximum();
            const int speed = Chance(10) == 0 ? fastest - Chance(5) : fastest;
            name = QString("Speed %1").arg(speed);
            Remember(name);
            Find<QSlider>("barDelay")->setValue(speed);
            break;
        }
        case 12:
            name = "Hot spot";
            Remember(name);
            Find<TSplitter>("splitMain")->handle(1)->findChild<QToolButton*>("hotSpot")->click();
            break;
        case 13:
            name = "Minimise";
            Remember(name);
            window.showMinimized();
            break;
        case 14:
            name = "Restore";
            Remember(name);
            window.showNormal();
            break;
        case 15: {
            // The whole log, or the lines around the newest.
            auto* log = Find<TLogView>("mmoInfo");
            const bool all = Chance(2) == 0;
            name = all ? "Copy all" : "Copy some";
            Remember(name);
            if (all) {
                log->SelectAll();
            } else {
                QTest::keyClick(log, Qt::Key_End, Qt::ControlModifier);
                QTest::keyClick(log, Qt::Key_PageUp, Qt::ShiftModifier);
            }
            log->Copy();
            break;
        }
        case 16:
            name = "Save log";
            Remember(name);
            SaveLog();
            break;
        case 17: {
            static const char* const places[] = {"Move in the log", "Move in the search map", "Show a solution"};
            name = places[Chance(3)];
            Remember(name);
            if (name.endsWith("log"))
                MoveInTheLog();
            else if (name.endsWith("map"))
                MoveInTheMap();
            else
                ShowASolution();
            break;
        }
        case 18:
            // Either may let a held search take its next step.
            name = Chance(2) == 0 ? "Step back" : "Step forward";
            Remember(name);
            Click(name.endsWith("back") ? "btnStepBack" : "btnStepForward");
            break;
        default:
            name = "Play (again)";
            Remember(name);
            Click("btnPlay");
            break;
        }
        Check(name);
    }

    void Click(const char* name) { Find<QAbstractButton>(name)->click(); }

    // Enter on a row of the solutions list, which while paused or stopped shows it on the board.
    void ShowASolution()
    {
        auto* list = Find<QListView>("lstSolutions");
        Find<QTabWidget>("tabInfo")->setCurrentWidget(Find("tabSolutions"));
        if (const int rows = list->model()->rowCount(); rows > 0)
            list->setCurrentIndex(list->model()->index(Chance(rows), 0));
        QTest::keyClick(list, Qt::Key_Return);
    }

    // Keys or a click in the log, which while paused or stopped show a line's step on the board.
    void MoveInTheLog()
    {
        auto* log = Find<TLogView>("mmoInfo");
        static const QKeyCombination keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                               Qt::ControlModifier | Qt::Key_Home, Qt::ControlModifier | Qt::Key_End,
                                               Qt::ShiftModifier | Qt::Key_Up};
        if (Chance(3) == 0) {
            const QPoint at(5 + Chance(100), Chance(std::max(1, log->viewport()->height())));
            QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, at);
            return;
        }
        for (int presses = 1 + Chance(5); presses > 0; --presses) {
            const QKeyCombination key = keys[Chance(int(std::size(keys)))];
            QTest::keyClick(log, key.key(), key.keyboardModifiers());
        }
    }

    // Clicks or keys on the search map, shown or not, which while paused or stopped show a
    // node's first step on the board.
    void MoveInTheMap()
    {
        auto* map = Find<QWidget>("pnlSearchMap");
        if (Chance(2) == 0) {
            const QPoint at(Chance(std::max(1, map->width())), Chance(std::max(1, map->height())));
            QTest::mouseClick(map, Qt::LeftButton, {}, at);
            return;
        }
        static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return};
        map->setFocus();
        for (int presses = 1 + Chance(5); presses > 0; --presses)
            QTest::keyClick(map, keys[Chance(int(std::size(keys)))]);
    }

    // Saves into a temporary folder, now and then cancelling the progress dialog of a long
    // save. The window runs during a long save, and the monkey goes on acting there: a fresh
    // run may clear the log under it.
    void SaveLog()
    {
        QTimer canceller;
        if (Chance(3) == 0) {
            canceller.callOnTimeout([this] {
                if (auto* progress = window.findChild<QProgressDialog*>("saveProgress"))
                    progress->cancel();
            });
            canceller.start(Chance(20));
        }
        const QString error = Find<TLogView>("mmoInfo")->SaveLog(folder.filePath("log.txt"));
        if (!error.isEmpty() && !error.contains("cancelled") && !error.contains("cleared"))
            Fail(QString("saving the log failed: %1").arg(error));
    }

    void Remember(const QString& name)
    {
        recent.push_back(QString("#%1 %2 [%3]").arg(done).arg(name, StateText(RunOf(window).State())));
        if (recent.size() > 12)
            recent.pop_front();
    }

    // Follows the runs between actions: which engine runs, whether its search was disturbed,
    // and the count it reports.
    void Observe()
    {
        // Every fresh run builds a new board view and starts from 0; so does a size change,
        // which leaves the window stopped. (The engine's address cannot tell runs apart: a new
        // engine may take the old one's place.) Input is handled once a millisecond at full
        // speed, so a fresh run may be seen first with a count above 0, or even complete; such a
        // run goes unchecked, which is less coverage but never a false failure.
        if (runBoard != BoardOf(window)) {
            lastCount = 0;
            if (RunOf(window).State() != PlayState::Stopped
                || Find<TPanelStatusBar>("barStatus")->PanelText(1) == "Solutions found: 0") {
                interfered = false;
                checkedComplete = false;
            }
        }
        runBoard = BoardOf(window);
        const GameBoard* engine = RunOf(window).Engine();
        const QString count = Find<TPanelStatusBar>("barStatus")->PanelText(1).section(' ', -1);
        if (RunOf(window).SearchRunning() && count.toLongLong() < lastCount)
            Fail(QString("the count fell from %1 to %2 during a run").arg(lastCount).arg(count));
        if (RunOf(window).SearchRunning())
            lastCount = count.toLongLong();

        const QString hint = TrayHintOf(window);
        if (engine && !interfered && !checkedComplete && hint.startsWith("(Done) ")) {
            checkedComplete = true;
            const qint64 known = KnownSolutions(engine->BoardSize(), engine->QueensMode());
            if (hint.section(' ', -1).toLongLong() != known || RunOf(window).Record().Solutions() != known)
                Fail(QString("a complete %1 x %1 run of %2 found %3, not %4")
                             .arg(engine->BoardSize()).arg(engine->QueensMode() ? "queens" : "rooks")
                             .arg(RunOf(window).Record().Solutions()).arg(known));
            ++completeRuns;
        }
    }

    void Check(const QString& action)
    {
        const QString shown = Find<TPanelStatusBar>("barStatus")->PanelText(0);
        if (shown != u' ' + StateText(RunOf(window).State()))
            Fail(QString("after %1 status panel 0 shows \"%2\"").arg(action, shown));
        if (const int searches = SearchesOnStack(); searches > 1)
            Fail(QString("after %1 there are %2 searches on the stack").arg(action).arg(searches));
        // A look-back's notice ("Showing line 5 of 9", "Showing solution 2"), not one said for a
        // while ("Pause the run to show a solution").
        if (RunOf(window).State() == PlayState::Playing && Find<TPanelStatusBar>("barStatus")->LookBack().startsWith("Showing"))
            Fail(QString("after %1 a playing run shows a past step").arg(action));
        const int n = Find<QSpinBox>("spnGridSize")->value();
        if (RunOf(window).State() == PlayState::Stopped && (!BoardOf(window) || BoardOf(window)->RowCount() != n))
            Fail(QString("after %1, stopped, the board is not %2 x %2").arg(action).arg(n));
    }

    void Fail(const QString& what)
    {
        if (!failure.isEmpty())
            return;
        failure = QString("seed %1: %2\nlast actions:\n  %3").arg(seed).arg(what, QStringList(recent.begin(), recent.end()).join("\n  "));
        Finish();
    }

    void Finish()
    {
        finished = true;
        ticker.stop();
        // A failure may come in the middle of a run, even of a pause: closing ends it.
        if (RunOf(window).SearchRunning())
            window.close();
        loop.quit();
    }

public:
    int completeRuns = 0;

private:
    TfrmREzazavMain& window;
    std::mt19937 random;
    unsigned seed;
    int total;
    int done = 0;
    bool pending = false;
    bool closed = false;
    bool finished = false;
    QPointer<TVisualBoard> runBoard;
    bool interfered = false;
    bool checkedComplete = false;
    qint64 lastCount = 0;
    std::deque<QString> recent;
    QString failure;
    QTimer ticker;
    QEventLoop loop;
    QTemporaryDir folder;
};

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomActions_data();
    void randomActions();
};

void TestMonkey::initTestCase()
{
    // The monkey closes the window itself and waits for the run to unwind.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestMonkey::randomActions_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("actions");
    if (qEnvironmentVariableIsSet("TARNWICK_MONKEY_SEED")) {
        const int actions = qEnvironmentVariableIsSet("TARNWICK_MONKEY_ACTIONS")
                ? qEnvironmentVariableIntValue("TARNWICK_MONKEY_ACTIONS") : 2000;
        const unsigned seed = qEnvironmentVariable("TARNWICK_MONKEY_SEED").toUInt();
        QTest::addRow("seed %u", seed) << seed << actions;
        return;
    }
    for (unsigned seed : {1u, 2u, 3u, 2026u})
        QTest::addRow("seed %u", seed) << seed << 3000;
}

void TestMonkey::randomActions()
{
    QFETCH(unsigned, seed);
    QFETCH(int, actions);
    CollectedErrors errors;
    TSettings::Reset();  // the last seed's actions are not this one's start
    TfrmREzazavMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QSpinBox*>("spnGridSize")->setValue(4);

    Monkey monkey(window, seed, actions);
    const QString failure = monkey.Run();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(errors.messages, QStringList());
    QVERIFY(!RunOf(window).SearchRunning());
    qInfo("seed %u: %d actions, %d complete runs checked", seed, actions, monkey.completeRuns);
}

TARNWICK_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
