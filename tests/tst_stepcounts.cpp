// The counts of the run's steps under the board: the pieces placed, the collisions, the
// backtracks and the solutions up to the step the board shows, and the chart of the pieces placed
// in each row, against the search's own events counted here.
#include "FittedLabel.h"
#include "LogView.h"
#include "PlacementChart.h"
#include "REzazavMain.h"
#include "RunDriver.h"
#include "TestMain.h"
#include "WindowTest.h"

#include "GameBoard.h"

#include <QAccessible>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QSpinBox>

#include <cstdint>
#include <numeric>
#include <vector>

namespace {

// The steps of a search up to a step, counted by kind, the placements by row.
struct Counted {
    std::vector<std::uint64_t> placed;  // by row
    std::uint64_t collisions = 0;
    std::uint64_t backtracks = 0;
    std::uint64_t solutions = 0;
    std::uint64_t steps = 0;  // Accepted, Collision, Backtrack and Solution events counted
};

Counted* counting = nullptr;
std::uint64_t countUpTo = 0;

std::int32_t CountEvent(const std::uint8_t*, SolverEvent event, std::int32_t i1, std::int32_t, std::int32_t,
                        std::int32_t)
{
    if (event == SolverEvent::QueryStop)
        return counting->steps > countUpTo;
    if (event > SolverEvent::Solution || counting->steps > countUpTo)
        return 0;
    ++counting->steps;
    if (event == SolverEvent::Accepted)
        ++counting->placed[std::size_t(i1)];
    counting->collisions += event == SolverEvent::Collision;
    counting->backtracks += event == SolverEvent::Backtrack;
    counting->solutions += event == SolverEvent::Solution;
    return 0;
}

// The steps 0 to `step` of the search of n queens or rooks, that step among them, counted from
// the engine's events; all of them where the search has fewer.
Counted CountSteps(int n, bool queens, std::uint64_t step = ~std::uint64_t{0} - 1)
{
    Counted counted;
    counted.placed.assign(std::size_t(n), 0);
    counting = &counted;
    countUpTo = step;
    GameBoard(n, &CountEvent).Solve(queens);
    counting = nullptr;
    return counted;
}

QString English(std::uint64_t count)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(qulonglong(count));
}

// The label's text for these counts, in English.
QString CountsText(const Counted& counted)
{
    const std::uint64_t placed = std::accumulate(counted.placed.begin(), counted.placed.end(), std::uint64_t{0});
    return QString("Placed %1 · collisions %2 ·\nbacktracks %3 · solutions %4")
            .arg(English(placed), English(counted.collisions), English(counted.backtracks), English(counted.solutions));
}

// What a screen reader is given of the rows: "row 1: 8 placements, row 2: 42".
QString RowsText(const Counted& counted)
{
    QStringList rows;
    for (std::size_t row = 0; row < counted.placed.size(); ++row) {
        const std::uint64_t placed = counted.placed[row];
        rows << (row == 0 ? QString("row 1: %1 placement%2").arg(English(placed), placed == 1 ? "" : "s")
                          : QString("row %1: %2").arg(row + 1).arg(English(placed)));
    }
    return rows.join(", ");
}

// Counts the events of a type that an object receives, while it lives.
class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type) : type(type) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == type;
        return false;
    }
    int count = 0;

private:
    QEvent::Type type;
};

}  // namespace

class TestStepCounts : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void countsAtTheEnd_data();
    void countsAtTheEnd();
    void countsOfTheStepShown();
    void countsOfAStepNoLongerKept();
    void shownWhileARunIsOnTheBoard();
    void pacedWhilePlaying();
    void chartOnLightAndDark_data();
    void chartOnLightAndDark();

private:
    TFittedLabel* Label() const { return Find<TFittedLabel>("lblStepCounts"); }
    TPlacementChart* Chart() const { return Find<TPlacementChart>("chtRowPlacements"); }
    // The label, its name and description and the chart show these counts of the run's steps.
    void ShowsCounts(const Counted& counted) const
    {
        QCOMPARE(Label()->text(), CountsText(counted));
        QCOMPARE(Label()->accessibleName(), CountsText(counted).replace(u'\n', u' '));
        QCOMPARE(Label()->accessibleDescription(), RowsText(counted));
        QCOMPARE(Chart()->accessibleDescription(), RowsText(counted));
        QCOMPARE(Chart()->Placements(), counted.placed);
    }
};

void TestStepCounts::init()
{
    QVERIFY(OpenWindow());
}

void TestStepCounts::cleanup()
{
    CloseWindow();
}

void TestStepCounts::countsAtTheEnd_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<bool>("drawn");  // Animate placements
    QTest::newRow("8 queens") << 8 << true << true;
    QTest::newRow("8 queens, steps not drawn") << 8 << true << false;
    QTest::newRow("1 queen") << 1 << true << true;
    QTest::newRow("2 queens, no solution") << 2 << true << true;
    QTest::newRow("3 queens, no solution") << 3 << true << true;
    QTest::newRow("6 rooks") << 6 << false << true;
}

void TestStepCounts::countsAtTheEnd()
{
    // At the end of a complete search, the counts of all its steps, whatever the board shows (its
    // last solution, or nothing); the tooltip gives each row's placements.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(bool, drawn);
    SetSize(n);
    Click(queens ? "radQueens" : "radRooks");
    SetOption("chkAnimatePlacements", drawn);
    SetOption("chkShowTextMessages", true);
    Play();
    QVERIFY(RunOf(*window).Record().Complete());
    const Counted counted = CountSteps(n, queens);
    ShowsCounts(counted);
    // The log's last line shows the end, after every step; its first line the first step.
    RunOf(*window).ShowLogLine(Find<TLogView>("mmoInfo")->Lines().Count() - 1);
    QCOMPARE(RunOf(*window).Account().board, RunAccount::Board::PastStep);
    ShowsCounts(counted);
    RunOf(*window).ShowLogLine(0);
    ShowsCounts(CountSteps(n, queens, 0));
    Click("btnStop");
    ShowsCounts(counted);
    if (n == 8 && queens)
        QCOMPARE(Label()->text(), QString("Placed 2,056 · collisions 13,664 ·\nbacktracks 1,964 · solutions 92"));
    QTRY_VERIFY(Label()->isVisible());
    QVERIFY(Label()->toolTip().contains("Pieces placed in each row, the width of the search tree at each depth:\n" +
                                        RowsText(counted).left(40)));
    QCOMPARE(QAccessible::queryAccessibleInterface(Chart())->role(), QAccessible::Chart);
    QCOMPARE(QAccessible::queryAccessibleInterface(Chart())->text(QAccessible::Name), QString("Placements in each row"));
}

void TestStepCounts::countsOfTheStepShown()
{
    // Held at a solution, stepped back and forward, looked back to a line of the log and to a
    // solution of the list, the counts are those of the step the board shows; Play goes on
    // from the search's own.
    constexpr int n = 6;
    SetSize(n);
    SetOption("chkShowTextMessages", true);
    SetOption("chkPauseAfterSolution", true);
    TSearchRun& run = RunOf(*window);
    const auto shownStep = [&run] { return run.Account().step.value_or(~std::uint64_t{0}); };
    QStringList wrong;
    const auto check = [&](const char* what) {
        const Counted counted = CountSteps(n, true, shownStep());
        if (shownStep() >= run.Record().Steps() || Label()->text() != CountsText(counted) ||
            Chart()->Placements() != counted.placed)
            wrong << QString("%1 at step %2: %3").arg(what).arg(shownStep()).arg(Label()->text());
    };
    int holds = 0;
    Driver driver([&] {
        if (run.State() != PlayState::Paused)
            return true;
        check("held at a solution");
        run.StepBack();
        check("a step back");
        run.StepBack();
        check("two steps back");
        run.StepForward();
        check("a step forward");
        if (++holds == 2) {
            run.ShowLogLine(5);
            check("line 6 of the log");
            run.ShowSolution(0);
            check("the first solution");
            Click("btnStop");
            return false;
        }
        Post(window.get(), [this] { Click("btnPlay"); });
        return true;
    });
    Play();
    QCOMPARE(holds, 2);
    QCOMPARE(wrong, QStringList());
}

void TestStepCounts::countsOfAStepNoLongerKept()
{
    // 10 queens take more steps than the run keeps: its first solution, shown from the list, is
    // older than the counts the run can give, and the label gives those of its last step, saying
    // so; a step back from the end is counted again.
    constexpr int n = 10;
    SetSize(n);
    SetOption("chkAnimatePlacements", false);
    Play();
    const TSearchRun& run = RunOf(*window);
    QVERIFY(run.Record().History().First(run.Record().Steps()) > run.Record().SolutionsKept().Step(0));
    RunOf(*window).ShowSolution(0);
    const Counted all = CountSteps(n, true);
    QCOMPARE(Label()->text(), "At step " + English(all.steps) + ", the last: " +
                                      CountsText(all).replace(QLatin1String("Placed"), QLatin1String("placed")));
    QVERIFY(Label()->toolTip().contains(
            "The step shown is older than the steps the run keeps counts for: these are the counts at its last step"));
    QCOMPARE(Chart()->Placements(), all.placed);
    RunOf(*window).StepForward();
    RunOf(*window).StepBack();
    QCOMPARE(Label()->text(), "At step " + English(all.steps) + ", the last: " +
                                      CountsText(all).replace(QLatin1String("Placed"), QLatin1String("placed")));
    RunOf(*window).ShowLogLine(0);  // no log: nothing changes
    Click("btnStop");
    RunOf(*window).StepBack();
    ShowsCounts(CountSteps(n, true, all.steps - 2));
}

void TestStepCounts::shownWhileARunIsOnTheBoard()
{
    // The counts stand under the board from a run's start until the board is built anew, which
    // clears them: the first window keeps its size, a run started again on its board keeps the
    // counts and the window as they are, and a fitted window makes room for them.
    const QWidget* strip = Find("pnlStepCounts");
    QVERIFY(!strip->isVisible());
    QCOMPARE(window->size(), QSize(556, 341));
    Play();
    QTRY_VERIFY(strip->isVisible());
    const TVisualBoard* board = BoardOf(*window);
    QCOMPARE(strip->geometry().top(), board->geometry().bottom() + 1);
    QTRY_COMPARE(window->size(), QSize(556, 341 + strip->height()));
    QVERIFY(strip->height() >= 2 * Label()->fontMetrics().height());
    const QSize withCounts = window->size();
    EventCounter hidden(Find("pnlStepCounts"), QEvent::HideToParent);
    EventCounter resized(window.get(), QEvent::Resize);
    Play();
    QCOMPARE(hidden.count, 0);
    QCOMPARE(resized.count, 0);
    QVERIFY(strip->isVisible());
    QCOMPARE(window->size(), withCounts);
    SetSize(7);
    QTRY_VERIFY(!strip->isVisible());
    QCOMPARE(Label()->text(), CountsText(Counted{std::vector<std::uint64_t>(7, 0)}));
    QCOMPARE(Chart()->Placements(), std::vector<std::uint64_t>());
    SetSize(8);
    QTRY_COMPARE(window->size(), QSize(556, 341));
}

void TestStepCounts::pacedWhilePlaying()
{
    // A run that plays shows new counts a few times a second at most, together with the
    // progress's details, whose steps they add up to; stopped, the counts of its last step at
    // once.
    constexpr int n = 12;
    SetSize(n);
    SetOption("chkAnimatePlacements", false);
    QElapsedTimer playing;
    int changes = 0;
    qint64 played = 0;
    QString last;
    QString disagreed;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Playing)
            return true;
        if (!playing.isValid())
            playing.start();
        if (Label()->text() != last) {
            last = Label()->text();
            ++changes;
            // "Placed 2,056 · collisions 13,664 ·\nbacktracks 1,964 · solutions 92", and "17,776
            // steps in ..."
            qulonglong counted = 0;
            static const QRegularExpression number(QStringLiteral("[0-9][0-9,]*"));
            for (const QRegularExpressionMatch& match : number.globalMatch(last))
                counted += match.captured().remove(u',').toULongLong();
            const QString details = Find<QWidget>("barProgress")->toolTip();
            const QRegularExpressionMatch steps = number.match(details);
            if (!steps.hasMatch() || steps.captured().remove(u',').toULongLong() != counted)
                disagreed = last + QStringLiteral(" / ") + details;
        }
        if (playing.elapsed() < 1500)
            return true;
        played = playing.elapsed();
        Click("btnStop");
        return false;
    });
    Play();
    QVERIFY2(changes <= played / 250 + 2, qPrintable(QString("%1 changes in %2 ms").arg(changes).arg(played)));
    QVERIFY2(changes > 1 && disagreed.isEmpty(), qPrintable(disagreed));
    ShowsCounts(CountSteps(n, true, RunOf(*window).Record().Steps() - 1));
}

void TestStepCounts::chartOnLightAndDark_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("dark") << QColor(0x20, 0x20, 0x20) << QColor(0xf0, 0xf0, 0xf0);
}

void TestStepCounts::chartOnLightAndDark()
{
    // Its bars in the palette's text colour on its window colour: the tallest, row 5's of 8
    // queens, from the base line to near the top; row 1's, of 8 placements, a pixel at least.
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    Play();
    TPlacementChart* chart = Chart();
    QPalette palette = chart->palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    chart->setPalette(palette);
    const QImage shown = chart->grab().toImage();
    const auto barHeight = [&](int row) {
        const int x = chart->BarSpan(row).first;
        int height = 0;
        for (int y = 0; y < shown.height(); ++y)
            height += shown.pixelColor(x, y) == text;
        return height;
    };
    QVERIFY2(barHeight(4) >= shown.height() - 2, qPrintable(QString::number(barHeight(4))));
    QVERIFY(barHeight(0) >= 2 && barHeight(0) < barHeight(1));
    QCOMPARE(shown.pixelColor(chart->BarSpan(0).first, 0), window);
    QCOMPARE(shown.pixelColor(chart->BarSpan(7).second, shown.height() / 2), window);
}

TARNWICK_TEST_MAIN(TestStepCounts)
#include "tst_stepcounts.moc"
