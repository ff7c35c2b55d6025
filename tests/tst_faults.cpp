// Faults where they can happen: memory running out for the search's cells, for the board view
// and its tiles, and for the log inside the search's callback. The first are reported in the
// error box; the log instead ends with a notice while the run goes on. Either way the window goes
// on working, and nothing leaks (see the asan preset).
#include "LogView.h"
#include "REzazavMain.h"
#include "TestMain.h"
#include "WindowTest.h"
#include "VisualBoard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <new>

// This program's allocation functions can be told to fail once, for the next allocation of a
// given size, as they would when memory runs out.
namespace {
std::size_t failingScalarSize = 0;
std::size_t failingArraySize = 0;

void* Allocate(std::size_t size, std::size_t& failingSize)
{
    if (failingSize != 0 && size == failingSize) {
        failingSize = 0;
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size, failingScalarSize); }
void* operator new[](std::size_t size) { return Allocate(size, failingArraySize); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

class TestFaults : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void logRunsOutOfMemory();
    void logReachesItsBudget();
    void cellsCannotBeAllocated();
    void boardViewCannotBeBuilt_data();
    void boardViewCannotBeBuilt();
    void boardViewLostDuringARun();

private:
    // After the fault: Stop, then a complete run of 4 queens.
    void ExpectWorkingWindow();

    std::unique_ptr<CollectedErrors> errors;
};

void TestFaults::init()
{
    errors = std::make_unique<CollectedErrors>();
    QVERIFY(OpenWindow());
    Find<QSpinBox>("spnGridSize")->setValue(4);
}

void TestFaults::cleanup()
{
    failingScalarSize = failingArraySize = 0;
    CloseWindow();
    errors.reset();
}

void TestFaults::ExpectWorkingWindow()
{
    Find<QToolButton>("btnStop")->click();
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
    Find<QSpinBox>("spnGridSize")->setValue(4);
    Play();
    QCOMPARE(TrayHintOf(*window), QStringLiteral("(Done) Solutions found: 2"));
    QCOMPARE(BoardOf(*window)->RowCount(), 4);
}

void TestFaults::logRunsOutOfMemory()
{
    // The log's first block of records cannot be had, inside the search's callback. This once
    // ended the run with an error box (and, with memory truly gone, the box could not be built).
    Find<QCheckBox>("chkShowTextMessages")->setChecked(true);
    failingArraySize = std::size_t{1} << 18;
    Play();
    QCOMPARE(errors->messages, QStringList());
    QCOMPARE(TrayHintOf(*window), QStringLiteral("(Done) Solutions found: 2"));
    const LogLines& log = Find<TLogView>("mmoInfo")->Lines();
    QCOMPARE(log.Count(), std::size_t(1));
    QCOMPARE(log.Line(0), LogLines::Words().full);
    ExpectWorkingWindow();
    QCOMPARE(log.Count(), std::size_t(77));
}

void TestFaults::logReachesItsBudget()
{
    // 8 rooks log 663,849 lines, some 2.6 MB of records: a budget of 1 MB fills in mid-run.
    auto* logView = Find<TLogView>("mmoInfo");
    logView->SetMemoryBudget(1 << 20);
    Find<QSpinBox>("spnGridSize")->setValue(8);
    Find<QAbstractButton>("radRooks")->click();
    Find<QCheckBox>("chkShowTextMessages")->setChecked(true);
    const LogLines& log = logView->Lines();
    int stage = 0;
    QTimer driver;
    driver.callOnTimeout([&] {
        if (stage == 0 && log.Full()) {
            // The window still answers clicks: Pause, then Play.
            QTimer::singleShot(0, Find<QToolButton>("btnPause"), &QToolButton::click);
            ++stage;
        } else if (stage == 1 && RunOf(*window).State() == PlayState::Paused) {
            Find<QToolButton>("btnPlay")->click();
            ++stage;
        }
    });
    driver.start(0);
    Play();
    driver.stop();
    QCOMPARE(stage, 2);
    QCOMPARE(errors->messages, QStringList());
    QCOMPARE(RunOf(*window).Record().Solutions(), 40320);
    QCOMPARE(TrayHintOf(*window), QStringLiteral("(Done) Solutions found: 40320"));
    QVERIFY(log.BytesUsed() <= (1 << 20) + 64);
    QCOMPARE(log.Line(log.Count() - 1), LogLines::Words().full);
    for (std::size_t i = 0; i + 1 < log.Count(); ++i)
        QVERIFY(log.Line(i) != LogLines::Words().full);
}

void TestFaults::cellsCannotBeAllocated()
{
    Find<QSpinBox>("spnGridSize")->setValue(7);
    failingArraySize = 7 * 7;
    Play();
    QCOMPARE(errors->messages, QStringList({"std::bad_alloc"}));
    QCOMPARE(RunOf(*window).Record().Solutions(), 0);
    QCOMPARE(RunOf(*window).State(), PlayState::Playing);
    ExpectWorkingWindow();
}

void TestFaults::boardViewCannotBeBuilt_data()
{
    QTest::addColumn<bool>("tile");
    QTest::newRow("the view") << false;
    QTest::newRow("a tile") << true;
}

void TestFaults::boardViewCannotBeBuilt()
{
    QFETCH(bool, tile);
    failingScalarSize = tile ? sizeof(TTile) : sizeof(TVisualBoard);
    Find<QSpinBox>("spnGridSize")->setValue(5);
    QCOMPARE(errors->messages, QStringList({"std::bad_alloc"}));
    QCOMPARE(BoardOf(*window), nullptr);  // never the view that was destroyed

    // Without a view, what would draw on it does without.
    Find<QAbstractButton>("radRooks")->click();
    Find<QAbstractButton>("radQueens")->click();
    Find<QCheckBox>("chkSizeWindowToBoard")->setChecked(false);
    Find<QCheckBox>("chkSizeWindowToBoard")->setChecked(true);
    ExpectWorkingWindow();
}

void TestFaults::boardViewLostDuringARun()
{
    // Single-stepping to just before a Solution, the size changes and the new view cannot be
    // built: the late Solution finds no view to draw on.
    Find<QCheckBox>("chkShowTextMessages")->setChecked(true);
    Find<QCheckBox>("chkSingleStep")->setChecked(true);
    const auto* log = Find<TLogView>("mmoInfo");
    bool resized = false;
    QTimer driver;
    driver.callOnTimeout([&] {
        if (RunOf(*window).State() != PlayState::Paused || resized)
            return;
        const std::string last = log->Lines().Line(log->Lines().Count() - 1);
        if (last.starts_with("Accepted at 4,")) {
            failingScalarSize = sizeof(TVisualBoard);
            Find<QSpinBox>("spnGridSize")->setValue(5);
            resized = true;
        } else {
            Play();
        }
    });
    driver.start(0);
    Play();
    driver.stop();
    QVERIFY(resized);
    QCOMPARE(errors->messages, QStringList({"std::bad_alloc"}));
    QCOMPARE(BoardOf(*window), nullptr);
    QCOMPARE(RunOf(*window).Record().Solutions(), 1);
    Find<QCheckBox>("chkSingleStep")->setChecked(false);
    ExpectWorkingWindow();
}

TARNWICK_TEST_MAIN(TestFaults)
#include "tst_faults.moc"
