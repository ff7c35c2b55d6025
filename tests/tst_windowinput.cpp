// Input that reaches a full-speed run through the X server, as a user's clicks and keys do,
// after a stretch with none: Stop, Pause and closing the window take effect at once. The other
// tests drive the window from a timer that is always due, so that every pass of the run's input
// handling finds something; here the passes find nothing for a second before the click comes.
#include "LogView.h"
#include "REzazavMain.h"
#include "TestMain.h"
#include "WindowTest.h"

#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <atomic>
#include <thread>

#include "WindowSystemInput.h"

namespace {

using Clock = WindowSystemInput::Clock;

constexpr auto quietStretch = std::chrono::milliseconds(1000);
// Far above what it takes (about a millisecond), far below a search left running: what the
// program answers within is measured by bench/run_benchmark, not here.
constexpr auto answeredWithin = std::chrono::milliseconds(500);
// A click that is never handled leaves the search running for minutes; after this long the test
// stops it itself.
constexpr auto givenUpAfter = std::chrono::seconds(5);

// Closing the window is seen as its close event.
class CloseWatch : public QObject {
public:
    std::atomic<Clock::rep> at{0};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && at == 0)
            at = Clock::now().time_since_epoch().count();
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

class TestWindowInput : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void answeredAfterAQuietStretch_data();
    void answeredAfterAQuietStretch();

private:
    QPoint CentreOf(const char* name) const
    {
        const QWidget* control = Find(name);
        return control->mapToGlobal(control->rect().center());
    }
};

void TestWindowInput::init()
{
    QVERIFY(OpenWindow());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // A search of over a minute, animated and logged, at full speed.
    SetSize(13);
    Find<QRadioButton>("radQueens")->setChecked(true);
    SetOption("chkAnimatePlacements", true);
    SetOption("chkShowTextMessages", true);
    Find<QSlider>("barDelay")->setValue(Find<QSlider>("barDelay")->maximum());
    // Let the window manager finish with the window, so that no input of its own is pending.
    QTest::qWait(300);
}

void TestWindowInput::cleanup()
{
    CloseWindow();
}

void TestWindowInput::answeredAfterAQuietStretch_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Stop") << "Stop";
    QTest::newRow("Pause") << "Pause";
    QTest::newRow("close") << "close";
}

void TestWindowInput::answeredAfterAQuietStretch()
{
    QFETCH(QString, action);
    WindowSystemInput input;
    if (!input.Usable())
        QSKIP("no X server with the XTest extension");

    // Pressing the button is where the run sees the click; Pause then holds the run before
    // the click's own handlers return.
    std::atomic<Clock::rep> handledAt{0};
    const auto handled = [&handledAt] {
        Clock::rep none = 0;
        handledAt.compare_exchange_strong(none, Clock::now().time_since_epoch().count());
    };
    connect(Find<QToolButton>("btnStop"), &QToolButton::pressed, this, handled);
    connect(Find<QToolButton>("btnPause"), &QToolButton::pressed, this, handled);
    CloseWatch closeWatch;
    window->installEventFilter(&closeWatch);
    const QPoint stop = CentreOf("btnStop");
    const QPoint pause = CentreOf("btnPause");

    std::atomic<Clock::rep> sentAt{0};
    std::thread user([&] {
        WindowSystemInput hand;
        std::this_thread::sleep_for(quietStretch);
        const Clock::time_point sent = action == "Stop"    ? hand.Click(stop.x(), stop.y())
                                       : action == "Pause" ? hand.Click(pause.x(), pause.y())
                                                           : hand.AltF4();
        sentAt = sent.time_since_epoch().count();
        const auto answered = [&] { return handledAt != 0 || closeWatch.at != 0; };
        while (!answered() && Clock::now() - sent < givenUpAfter)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The run never looked at its input, and would run on: the test ends here.
        if (!answered())
            qFatal("the input was not handled while the search ran");
        if (action == "Pause") {
            // A paused run handles input every 10 ms; Stop ends it.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            hand.Click(stop.x(), stop.y());
        }
    });
    Play();
    user.join();

    QVERIFY(sentAt != 0);
    const Clock::rep answeredAt = action == "close" ? closeWatch.at.load() : handledAt.load();
    const auto latency = Clock::duration(answeredAt - sentAt);
    QVERIFY2(latency < answeredWithin,
             qPrintable(QString("answered after %1 ms").arg(std::chrono::duration<double, std::milli>(latency).count())));
    // The quiet stretch was a search at full speed, not one waiting.
    QVERIFY(Find<TLogView>("mmoInfo")->Lines().Count() > 10'000);
    QCOMPARE(window->isVisible(), action != "close");
    QVERIFY(!RunOf(*window).SearchRunning());
}

TARNWICK_TEST_MAIN(TestWindowInput)
#include "tst_windowinput.moc"
