// Complete runs in the real main window, as a user starts them: options set through the window's
// boxes, then Play. Prints one line per case: wall time, events per second (events other than
// QueryStop), the bare engine's time for the same search (a callback that only counts) and the
// ratio of the two, for the median of five rounds of the two in turn, the same ratio of the
// whole process's processor time, all threads, from the Play click on (which a busy machine
// disturbs less than wall time), peak resident memory, the log's bytes per line, and for the
// stop cases how long a click on Stop waited before it was handled: injected into the window's
// queue one second into the run (13queens-a-stop), or, on an X server, sent through it after a
// second with no input at all, as a user's click comes (13queens-a-xstop: from the click to
// " Ready." in the status bar). The copy case selects the whole log and copies it after the run;
// its peak includes the copy. The look-back case then moves the log's cursor to 1,000 random
// lines, each of whose steps the window shows on the board and paints, and prints the median and
// the worst time of that. The map cases are those without a suffix with the search map shown.
// The solutions case, in a window of 1200 x 900, shows the solutions' tab after the run and
// pages through the whole list with Page Down, each page painted; it prints the time the tab
// took to show, and the median and the worst time of a page.
//
// Each timed case also prints how many passes a second painted the window (each one flush to the
// screen) and how many widgets they painted.
//
// The projector case runs 13 queens animated and logged in a window maximised on a 1920 x 1080
// screen, fitting off, the board filling its pane. The code case runs 13 queens animated and
// logged with the search's code and call stack shown beside the board, the attacks case with the
// attacked squares shaded.
//
// Each case runs in a child process of its own, so that its peak memory is its own. Runs on the X
// server that DISPLAY names; without one, on an Xvfb server of its own with a window manager, a
// 1920 x 1080 screen (tests/run-with-x.sh); on Qt's offscreen platform with --offscreen.
//   build/release/bench/run_benchmark [--offscreen] [CASE...]     (default: all cases)
#include "GameBoard.h"
#include "LogView.h"
#include "REzazavMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>

#include "StatusBar.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <thread>
#include <string>
#include <vector>

// Named before Xlib's headers, whose macros take the name.
constexpr QEvent::Type keyPressEvent = QEvent::KeyPress;

#include "WindowSystemInput.h"

namespace {

struct Case {
    const char* name;
    int n;
    bool queens;
    bool animate;
    bool text;
    bool injectStop;  // click Stop one second into the run and time how long it waits
    bool copyLog = false;  // Select All + Copy of the log after the run
    bool lookBack = false;  // after the run, show the steps of 1,000 random lines of the log
    bool xStop = false;  // the Stop click of injectStop goes through the X server
    bool searchMap = false;  // the search map shown
    bool solutionList = false;  // after the run, page through the solutions list
    bool projector = false;  // maximised on a 1920 x 1080 screen, the board filling its pane
    bool searchCode = false;  // the search's code and call stack shown beside the board (F9)
    bool attacks = false;  // the attacked squares shaded
};

const Case cases[] = {
    {"8rooks-a", 8, false, true, true, false},  {"8rooks-b", 8, false, true, false, false},
    {"8rooks-c", 8, false, false, true, false}, {"8rooks-d", 8, false, false, false, false},
    {"10queens-a", 10, true, true, true, false}, {"13queens-a-stop", 13, true, true, true, true},
    {"9rooks-a", 9, false, true, true, false},   {"9rooks-copy", 9, false, true, true, false, true},
    {"13queens-a", 13, true, true, true, false},
    {"13queens-a-projector", 13, true, true, true, false, false, false, false, false, false, true},
    // Nothing drawn, logged or mapped: what a run costs beyond the search itself.
    {"13queens-d", 13, true, false, false, false},
    {"9rooks-lookback", 9, false, true, true, false, false, true},
    {"13queens-a-xstop", 13, true, true, true, true, false, false, true},
    {"9rooks-a-map", 9, false, true, true, false, false, false, false, true},
    {"13queens-a-map", 13, true, true, true, false, false, false, false, true},
    {"13queens-a-code", 13, true, true, true, false, false, false, false, false, false, false, true},
    {"13queens-a-attacks", 13, true, true, true, false, false, false, false, false, false, false, false, true},
    {"12queens-solutions", 12, true, false, false, false, false, false, false, false, true},
};

std::int64_t countedEvents = 0;

std::int32_t CountEvent(const std::uint8_t*, SolverEvent event, std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
    countedEvents += event != SolverEvent::QueryStop;
    return 0;
}

// Processor time, in seconds, of the whole process (all its threads) or of the calling thread.
double ProcessorSeconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
double ProcessSeconds() { return ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID); }
double ThreadSeconds() { return ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID); }

struct BareSearch {
    std::int64_t events;  // other than QueryStop
    double seconds;
    double processSeconds;
};

// The same complete search by the engine alone, with a callback that only counts.
BareSearch SearchAlone(int n, bool queens)
{
    countedEvents = 0;
    QElapsedTimer clock;
    const double processStart = ProcessSeconds();
    clock.start();
    GameBoard(n, &CountEvent).Solve(queens);
    return {countedEvents, double(clock.nsecsElapsed()) / 1e9, ProcessSeconds() - processStart};
}

template <typename T>
T* Find(QWidget& window, const char* name)
{
    auto* found = window.findChild<T*>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(2);
    }
    return found;
}

void SetBox(QWidget& window, const char* name, bool on)
{
    auto* box = Find<QCheckBox>(window, name);
    if (box->isChecked() != on)
        box->click();
}

void Click(QWidget* button)
{
    const QPointF centre = QRectF(button->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(button, new QMouseEvent(type, centre, button->mapToGlobal(centre), Qt::LeftButton,
                                                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                            Qt::NoModifier));
    }
}

// Times the screen's frames: each tick of the frame clock, in which the views that changed take
// their new state and the window paints them and flushes them to the screen.
class FrameTimingApplication : public QApplication {
public:
    using QApplication::QApplication;
    int frames = 0;
    double frameSeconds = 0;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::Timer || receiver->objectName() != QLatin1String("frameClock"))
            return QApplication::notify(receiver, event);
        const double start = ThreadSeconds();
        const bool handled = QApplication::notify(receiver, event);
        frameSeconds += ThreadSeconds() - start;
        ++frames;
        return handled;
    }
};

int RunCase(const Case& c, int argc, char** argv)
{
    if (!std::getenv("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    FrameTimingApplication application(argc, argv);
    // The window starts as on the first day, whatever the user's settings.
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    TfrmREzazavMain window;
    window.show();
    // The window settles on the screen, without a busy loop that a profile would count.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();

    Find<QSpinBox>(window, "spnGridSize")->setValue(c.n);
    Find<QRadioButton>(window, c.queens ? "radQueens" : "radRooks")->click();
    SetBox(window, "chkAnimatePlacements", c.animate);
    SetBox(window, "chkShowTextMessages", c.text);
    SetBox(window, "chkShowSearchMap", c.searchMap);
    SetBox(window, "chkShowAttacks", c.attacks);
    Find<QSlider>(window, "barDelay")->setValue(Find<QSlider>(window, "barDelay")->maximum());
    if (c.searchCode) {
        window.findChild<QAction*>(QStringLiteral("actShowSearchCode"))->trigger();
        QCoreApplication::processEvents();
    }
    if (c.solutionList) {
        SetBox(window, "chkSizeWindowToBoard", false);
        window.resize(1200, 900);
        QCoreApplication::processEvents();
    }
    if (c.projector) {
        SetBox(window, "chkSizeWindowToBoard", false);
        window.showMaximized();
        // Until the window manager has maximised it.
        QElapsedTimer waited;
        waited.start();
        while (window.width() < window.screen()->availableGeometry().width() * 9 / 10 && waited.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QEventLoop settleMaximised;
        QTimer::singleShot(300, &settleMaximised, &QEventLoop::quit);
        settleMaximised.exec();
        if (window.screen()->size() != QSize(1920, 1080) || !window.isMaximized())
            std::fprintf(stderr, "%s: the window is %d x %d on a screen of %d x %d, not maximised on 1920 x 1080\n",
                         c.name, window.width(), window.height(), window.screen()->size().width(),
                         window.screen()->size().height());
    }

    QElapsedTimer clock;
    qint64 stopPosted = -1, stopHandled = -1;
    auto* stop = Find<QToolButton>(window, "btnStop");
    auto* statusBar = Find<TPanelStatusBar>(window, "barStatus");
    QObject::connect(stop, &QToolButton::clicked, [&] {
        if (statusBar->PanelText(0) == QStringLiteral(" Ready."))
            stopHandled = clock.nsecsElapsed();
    });
    std::thread user;
    const QPoint stopCentre = stop->mapToGlobal(stop->rect().center());
    if (c.xStop) {
        // Sent on a connection of its own, one second after the clock starts (just before Play).
        user = std::thread([&] {
            WindowSystemInput hand;
            if (!hand.Usable())
                return;
            std::this_thread::sleep_for(std::chrono::seconds(1));
            hand.Click(stopCentre.x(), stopCentre.y());
            stopPosted = clock.nsecsElapsed();
        });
    } else if (c.injectStop) {
        QTimer::singleShot(1000, [&] {
            stopPosted = clock.nsecsElapsed();
            Click(stop);
        });
    }

    // A case that times a whole run runs it five times, each right after the engine alone, so
    // that the two of a round meet the same load of a busy machine; the round of the median
    // processor-time ratio counts.
    struct Round {
        double seconds, processSeconds;
        BareSearch bare;
        int passes, paints;
        int frames;
        double frameSeconds;  // the processor time of the frames
        double Ratio() const { return processSeconds / bare.processSeconds; }
    };
    // What a run paints: the passes that paint the window's changed widgets and flush them to the
    // screen, and the widgets painted.
    struct PaintCounter : QObject {
        int passes = 0, paints = 0;
        PaintCounter() { qApp->installEventFilter(this); }
        ~PaintCounter() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            else if (event->type() == QEvent::UpdateRequest && object->isWidgetType() &&
                     static_cast<QWidget*>(object)->isWindow())
                ++passes;
            return false;
        }
    };
    std::vector<Round> rounds;
    const bool timed = !c.injectStop && !c.copyLog && !c.lookBack && !c.solutionList;
    for (int round = 0; round < (timed ? 5 : 1); ++round) {
        const BareSearch bare = c.injectStop ? BareSearch{} : SearchAlone(c.n, c.queens);
        const PaintCounter painted;
        const int framesBefore = application.frames;
        const double frameSecondsBefore = application.frameSeconds;
        const double processStart = ProcessSeconds();
        clock.start();
        Find<QToolButton>(window, "btnPlay")->click();
        rounds.push_back({double(clock.nsecsElapsed()) / 1e9, ProcessSeconds() - processStart, bare, painted.passes,
                          painted.paints, application.frames - framesBefore,
                          application.frameSeconds - frameSecondsBefore});
    }
    std::sort(rounds.begin(), rounds.end(), [](const Round& a, const Round& b) { return a.Ratio() < b.Ratio(); });
    const Round& median = rounds[rounds.size() / 2];
    const double seconds = median.seconds;
    const double processSeconds = median.processSeconds;
    const BareSearch& bare = median.bare;
    if (user.joinable())
        user.join();

    auto* logView = Find<TLogView>(window, "mmoInfo");
    if (c.copyLog) {
        logView->SelectAll();
        logView->Copy();
    }
    std::vector<double> lookBackMilliseconds;
    if (c.lookBack) {
        std::mt19937_64 random(2026);
        std::uniform_int_distribution<std::size_t> anyLine(0, logView->Lines().Count() - 1);
        for (int i = 0; i < 1000; ++i) {
            const std::size_t line = anyLine(random);
            QElapsedTimer lookBack;
            lookBack.start();
            logView->SetCurrentLine(line);
            lookBackMilliseconds.push_back(double(lookBack.nsecsElapsed()) / 1e6);
            QCoreApplication::processEvents();
        }
        std::sort(lookBackMilliseconds.begin(), lookBackMilliseconds.end());
    }
    double tabMilliseconds = 0;
    std::vector<double> pageMilliseconds;
    int listRows = 0;
    if (c.solutionList) {
        auto* list = Find<QListView>(window, "lstSolutions");
        listRows = list->model()->rowCount();
        QElapsedTimer paged;
        paged.start();
        Find<QTabWidget>(window, "tabInfo")->setCurrentWidget(Find<QWidget>(window, "tabSolutions"));
        list->repaint();
        tabMilliseconds = double(paged.nsecsElapsed()) / 1e6;
        const QModelIndex last = list->model()->index(listRows - 1, 0);
        while (list->currentIndex() != last) {
            paged.start();
            QKeyEvent pageDown(keyPressEvent, Qt::Key_PageDown, Qt::NoModifier);
            QCoreApplication::sendEvent(list, &pageDown);
            list->viewport()->repaint();
            pageMilliseconds.push_back(double(paged.nsecsElapsed()) / 1e6);
            QCoreApplication::processEvents();
        }
        std::sort(pageMilliseconds.begin(), pageMilliseconds.end());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const LogLines& log = logView->Lines();

    std::printf("%-14s %9.3f s", c.name, seconds);
    if (!c.injectStop) {
        std::printf(" %12.0f events/s  engine alone %7.3f s  ratio %5.2f  processor time ratio %5.2f",
                    double(bare.events) / seconds, bare.seconds, seconds / bare.seconds,
                    processSeconds / bare.processSeconds);
    }
    if (!c.injectStop)
        std::printf("  %5.0f paint passes/s %6.0f widgets painted/s %5.2f ms a frame (%4.1f %% of the run)",
                    median.passes / seconds, median.paints / seconds,
                    median.frames > 0 ? median.frameSeconds / median.frames * 1e3 : 0.0,
                    100.0 * median.frameSeconds / processSeconds);
    std::printf(" %8.1f MB peak", double(usage.ru_maxrss) / 1024.0);
    if (log.Count() > 0)
        std::printf(" %10zu lines %6.1f B/line%s", log.Count(), double(log.BytesUsed()) / double(log.Count()),
                    log.Full() ? " (log full)" : "");
    if (c.injectStop)
        std::printf("   Stop handled after %.2f ms", stopHandled < 0 ? -1.0 : double(stopHandled - stopPosted) / 1e6);
    if (!lookBackMilliseconds.empty())
        std::printf("   line's step shown in %.3f ms (median), %.3f ms (worst of 1000)",
                    lookBackMilliseconds[lookBackMilliseconds.size() / 2], lookBackMilliseconds.back());
    if (!pageMilliseconds.empty())
        std::printf("   %d rows; tab shown in %.2f ms, %zu pages of them in %.3f ms (median), %.3f ms (worst)", listRows,
                    tabMilliseconds, pageMilliseconds.size(), pageMilliseconds[pageMilliseconds.size() / 2],
                    pageMilliseconds.back());
    std::printf("   %s\n", qPrintable(window.findChild<QSystemTrayIcon*>("TrayIcon")->toolTip()));
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // As users run it: on an X server, with a window manager, on a screen of a projector's size.
    // Without a display of the caller's, on one of its own; --offscreen runs on Qt's offscreen
    // platform, where painting costs almost nothing.
    bool offscreen = false;
    for (int i = 1; i < argc; ++i)
        offscreen |= std::strcmp(argv[i], "--offscreen") == 0;
    if (offscreen) {
        unsetenv("DISPLAY");
    } else if (!std::getenv("DISPLAY")) {
        std::vector<char*> withX{const_cast<char*>(TARNWICK_RUN_WITH_X), const_cast<char*>("--wm"),
                                 const_cast<char*>("--screen"), const_cast<char*>("1920x1080")};
        for (int i = 0; i < argc; ++i)
            withX.push_back(argv[i]);
        withX.push_back(nullptr);
        execv(withX[0], withX.data());
        std::perror(TARNWICK_RUN_WITH_X);
        return 2;
    }
    std::vector<const Case*> chosen;
    for (int i = 1; i < argc; ++i) {
        for (const Case& c : cases)
            if (std::strcmp(argv[i], c.name) == 0)
                chosen.push_back(&c);
    }
    if (chosen.empty())
        for (const Case& c : cases)
            chosen.push_back(&c);

    std::printf("display: %s\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "offscreen");
    std::fflush(stdout);
    int failures = 0;
    for (const Case* c : chosen) {
        const pid_t child = fork();
        if (child == 0) {
            int childArgc = 1;
            const int result = RunCase(*c, childArgc, argv);
            std::fflush(stdout);
            std::_Exit(result);
        }
        int status = 0;
        waitpid(child, &status, 0);
        failures += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
