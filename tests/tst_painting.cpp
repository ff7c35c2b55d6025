// At full speed the board and the log are painted once a screen frame; a step that is held on
// the screen, by a delay or a pause, must be painted before it is held.
#include "LogView.h"
#include "REzazavMain.h"
#include "SearchMap.h"
#include "SearchMapView.h"
#include "Settings.h"
#include "TestMain.h"
#include "WindowTest.h"
#include "VisualBoard.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

// Remembers, for every tile, the picture it held when it was last painted, and for the log
// view how many lines it held then.
class PaintRecorder : public QObject {
public:
    PaintRecorder() { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }

    bool BoardShowsItsPictures(const TVisualBoard& board) const
    {
        for (const TTile* tile : board.findChildren<TTile*>()) {
            const auto painted = paintedPicture.find(tile);
            if (painted == paintedPicture.end() || painted->second != tile->Picture().cacheKey())
                return false;
        }
        return true;
    }

    bool LogShowsItsLines(const TLogView& log) const
    {
        const auto painted = paintedLines.find(log.viewport());
        return log.Lines().Count() == 0 || (painted != paintedLines.end() && painted->second == log.Lines().Count());
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            if (auto* tile = qobject_cast<TTile*>(object))
                paintedPicture[tile] = tile->Picture().cacheKey();
            else if (auto* log = qobject_cast<TLogView*>(object->parent()); log && object == log->viewport())
                paintedLines[object] = log->Lines().Count();
        }
        return false;
    }

private:
    std::map<const QObject*, qint64> paintedPicture;
    std::map<const QObject*, std::size_t> paintedLines;
};

// 9 rooks, drawn and logged at full speed: a search of 6.6 million steps, that plays for more
// than a second.
void SetUpNineRooksLogged(TfrmREzazavMain& window)
{
    window.findChild<QSpinBox*>("spnGridSize")->setValue(9);
    window.findChild<QRadioButton*>("radRooks")->click();
    window.findChild<QCheckBox*>("chkShowTextMessages")->setChecked(true);
    window.findChild<QSlider*>("barDelay")->setValue(window.findChild<QSlider*>("barDelay")->maximum());
}

// Feeds a search's events to a map.
SearchMap* fedMap = nullptr;
std::function<void(SolverEvent)> afterEvent;

std::int32_t FeedMap(const std::uint8_t*, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t, std::int32_t)
{
    if (event == SolverEvent::QueryStop)
        return 0;
    fedMap->Take(event, i1, i2, true);
    afterEvent(event);
    return 0;
}

// Counts the map view's paints and how many of them covered less than a quarter of its width.
class MapPaints : public QObject {
public:
    explicit MapPaints(QWidget& view) : view(view) { view.installEventFilter(this); }
    int paints = 0, narrow = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            narrow += static_cast<QPaintEvent*>(event)->rect().width() < view.width() / 4;
        }
        return false;
    }

private:
    QWidget& view;
};

}  // namespace

class TestPainting : public QObject {
    Q_OBJECT

private slots:
    void heldStepsArePainted_data();
    void heldStepsArePainted();
    void followsTheDesktopPalette();
    void onlyWhatChangesIsPainted();
    void boardAndLogShowTheSameStep();
    void mapRepaintsWhatChanged();
};

void TestPainting::heldStepsArePainted_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("singleStep");
    QTest::newRow("delay of 1 ms") << 22 << false;
    QTest::newRow("single step") << 23 << true;
}

void TestPainting::heldStepsArePainted()
{
    QFETCH(int, speed);
    QFETCH(bool, singleStep);
    TSettings::Reset();
    TfrmREzazavMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QSpinBox*>("spnGridSize")->setValue(4);
    window.findChild<QSlider*>("barDelay")->setValue(speed);
    window.findChild<QCheckBox*>("chkShowTextMessages")->setChecked(true);
    window.findChild<QCheckBox*>("chkSingleStep")->setChecked(singleStep);
    const auto* log = window.findChild<TLogView*>("mmoInfo");

    PaintRecorder recorder;
    int steps = 0, unpainted = 0;
    QTimer driver;  // fires after every step of the run, and in every pass of a pause
    driver.callOnTimeout([&] {
        if (singleStep && RunOf(window).State() != PlayState::Paused)
            return;
        // A step that ends the run, or one after a solution, is not held by the delay.
        const bool held = singleStep || log->Lines().Count() < 2
                || (log->Lines().Line(log->Lines().Count() - 1).starts_with("Co")
                    || log->Lines().Line(log->Lines().Count() - 1).starts_with("Ac")
                    || log->Lines().Line(log->Lines().Count() - 1).starts_with("Ba"));
        if (held && RunOf(window).SearchRunning()) {
            ++steps;
            unpainted += !recorder.BoardShowsItsPictures(*BoardOf(window)) || !recorder.LogShowsItsLines(*log);
        }
        if (singleStep)
            window.findChild<QToolButton*>("btnPlay")->click();
    });
    driver.start(0);
    QTest::mouseClick(window.findChild<QToolButton*>("btnPlay"), Qt::LeftButton);

    QCOMPARE(TrayHintOf(window), QStringLiteral("(Done) Solutions found: 2"));
    QVERIFY(steps >= 70);
    QCOMPARE(unpainted, 0);
}

void TestPainting::followsTheDesktopPalette()
{
    // A dark theme, as the desktop hands it to the program: the log, its caret and the panels
    // take its colours; the board keeps its marble.
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(32, 32, 32));
    dark.setColor(QPalette::WindowText, QColor(224, 224, 224));
    dark.setColor(QPalette::Base, QColor(16, 16, 16));
    dark.setColor(QPalette::Text, QColor(240, 240, 240));
    dark.setColor(QPalette::Button, QColor(48, 48, 48));
    dark.setColor(QPalette::ButtonText, QColor(224, 224, 224));
    dark.setColor(QPalette::Highlight, QColor(48, 96, 192));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(dark);

    TSettings::Reset();
    TfrmREzazavMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* log = FindControl<TLogView>(window, "mmoInfo");
    for (const char* line : {"Accepted at 1,1.", "Collision. 2,1 with 1,1", "Accepted at 2,3."})
        log->Append(line);
    log->Flush();
    log->setFocus();
    // Pixels of the ink's lightness or more: light text on the dark ground, smoothed or not.
    const auto count = [](const QImage& image, const QColor& ink) {
        int found = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found += image.pixelColor(x, y).lightness() >= ink.lightness() - 40;
        return found;
    };
    const QImage shown = log->viewport()->grab().toImage();
    // Inside the focus frame: the ground.
    QCOMPARE(shown.pixelColor(shown.width() - 6, shown.height() - 6), dark.color(QPalette::Base));
    QVERIFY(count(shown, dark.color(QPalette::Text)) > 50);  // the lines

    const QImage state = FindControl<QWidget>(window, "barStatusPanel0")->grab().toImage();
    QCOMPARE(state.pixelColor(state.width() - 4, state.height() / 2), dark.color(QPalette::Window));
    QVERIFY(count(state, dark.color(QPalette::WindowText)) > 5);  // "Ready."

    TTile* tile = BoardOf(window)->Tile(1, 1);
    QCOMPARE(tile->grab().toImage().pixelColor(20, 20), tile->Picture().toImage().pixelColor(20, 20));
}

void TestPainting::onlyWhatChangesIsPainted()
{
    // A run at full speed, drawn and logged, changes the board's squares, the log's lines, the
    // counts and the progress every frame: those are painted, but not what stays the same around
    // them, which a count's new digits or a label that lets its parent show through would repaint
    // every frame too (on a real screen each costs a flush to the X server).
    TSettings::Reset();
    TfrmREzazavMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SetUpNineRooksLogged(window);

    std::map<QString, int> painted;  // by class and object name
    struct Counter : QObject {
        std::map<QString, int>& painted;
        bool on = false;
        int passes = 0;
        explicit Counter(std::map<QString, int>& painted) : painted(painted) { qApp->installEventFilter(this); }
        ~Counter() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (on && event->type() == QEvent::Paint)
                ++painted[QString::fromLatin1(object->metaObject()->className()) + u' ' + object->objectName()];
            // A pass that paints the window's changed widgets and flushes them to the screen.
            if (on && event->type() == QEvent::UpdateRequest && object->isWidgetType()
                && static_cast<QWidget*>(object)->isWindow())
                ++passes;
            return false;
        }
    } counter(painted);
    QElapsedTimer playing;
    QTimer driver;
    driver.callOnTimeout([&] {
        if (RunOf(window).State() != PlayState::Playing)
            return;
        if (!counter.on) {
            counter.on = true;
            playing.start();
        } else if (playing.elapsed() > 1000) {
            counter.on = false;
            driver.stop();
            window.findChild<QToolButton*>("btnStop")->click();
        }
    });
    driver.start(0);
    QTest::mouseClick(window.findChild<QToolButton*>("btnPlay"), Qt::LeftButton);
    // What changes: the squares, the log's lines, its scroll bar once a second, the progress, the
    // counts. All else a few times at most, as the log's scroll bars move once a second.
    const QStringList changing{"TTile ", "QWidget qt_scrollarea_viewport", "QScrollBar ", "TProgressBar barProgress",
                               "TFittedLabel barStatusPanel1", "QLabel lblDistinct", "TFittedLabel lblStepCounts",
                               "TPlacementChart chtRowPlacements"};
    QVERIFY(painted["TTile "] > 100);
    // All that changes is painted at the same frame, in one pass and one flush: the board, the
    // log, the counts and the progress do not each wake at a time of their own (the screen's 60
    // frames a second, and a few passes of a step held on the screen).
    QVERIFY2(counter.passes <= 80, qPrintable(QStringLiteral("%1 paint passes in a second").arg(counter.passes)));
    for (const auto& [name, count] : painted) {
        if (!changing.contains(name))
            QVERIFY2(count <= 5, qPrintable(QStringLiteral("%1 painted %2 times in a second").arg(name).arg(count)));
    }
}

void TestPainting::boardAndLogShowTheSameStep()
{
    // At full speed every frame shows one step: the collision in the log's last line painted is
    // the one marked on the board painted with it. Painted in a later pass than its frame, or in
    // a pass of its own, the log would show lines that the search added after the board took its
    // step.
    TSettings::Reset();
    TfrmREzazavMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SetUpNineRooksLogged(window);
    const auto* log = window.findChild<TLogView*>("mmoInfo");

    struct Checker : QObject {
        const TfrmREzazavMain& window;
        const TLogView& log;
        int compared = 0, differed = 0;
        Checker(const TfrmREzazavMain& window, const TLogView& log) : window(window), log(log)
        {
            qApp->installEventFilter(this);
        }
        ~Checker() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (event->type() != QEvent::Paint || object != log.viewport() || RunOf(window).State() != PlayState::Playing)
                return false;
            const auto [first, end] = log.PaintedLines();
            if (first == end)
                return false;
            const std::string last = log.Lines().Line(end - 1);
            int row = 0, column = 0, attackerRow = 0, attackerColumn = 0;
            if (std::sscanf(last.c_str(), "Collision. %d,%d with %d,%d", &row, &column, &attackerRow, &attackerColumn) == 4) {
                const TVisualBoard& board = *BoardOf(window);
                ++compared;
                differed += board.ShownMarks().attacked != (row - 1) * board.ColCount() + column - 1;
            }
            return false;
        }
    } checker(window, *log);
    QTimer stopper;
    stopper.callOnTimeout([&] { window.findChild<QToolButton*>("btnStop")->click(); });
    stopper.start(1000);
    QTest::mouseClick(window.findChild<QToolButton*>("btnPlay"), Qt::LeftButton);
    QVERIFY(checker.compared > 10);
    QCOMPARE(checker.differed, 0);
}

void TestPainting::mapRepaintsWhatChanged()
{
    // While a search runs, each screen frame repaints only the stretch of the map that its steps
    // changed, a few columns; and what the screen shows is at every frame what the whole map
    // painted afresh shows: at single steps too, where a solution changes nothing but the count
    // of its own node.
    SearchMap map(8, 4096, true);
    TSearchMapView view;
    view.resize(400, 120);
    // Without the focus frame, which a view painted apart would lack.
    view.setFocusPolicy(Qt::NoFocus);
    view.SetMap(&map);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const MapPaints paints(view);
    int events = 0, frames = 0;
    fedMap = &map;
    afterEvent = [&](SolverEvent event) {
        // A frame every 97 events, then each of the last 2,000 (an 8-queen search takes 15,720);
        // a comparison every 20 frames, at each solution and at the end.
        if (++events % 97 != 0 && events < 13720 && !map.Tree().Done())
            return;
        view.Flush();
        if (++frames % 20 != 0 && event != SolverEvent::Solution && !map.Tree().Done())
            return;
        TSearchMapView fresh;
        fresh.resize(view.size());
        fresh.SetMap(&map);
        const QImage screen = view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(screen.size(), whole.size());
        if (screen != whole)
            QFAIL(qPrintable(QStringLiteral("frame %1, step %2: the screen differs from the whole map").arg(frames).arg(events)));
    };
    GameBoard(8, &FeedMap).Solve(true);
    QVERIFY(map.Tree().Done());
    QVERIFY2(paints.narrow > paints.paints * 3 / 4, qPrintable(QStringLiteral("%1 of %2 paints narrow").arg(paints.narrow).arg(paints.paints)));
}

TARNWICK_TEST_MAIN(TestPainting)
#include "tst_painting.moc"
