// Going straight to a step of a held or stopped run: Go to Step (Ctrl+G) by its number, and the
// keys of the next and the previous solution and backtrack among the steps made.
#include "LogView.h"
#include "RunDriver.h"
#include "StatusBar.h"
#include "StepJumps.h"
#include "TestMain.h"
#include "WindowTest.h"

#include "GameBoard.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

// Every step of a search, as the engine made it: its event, and the board it showed in the form
// TestStepJumps::Board() writes, read from the engine's own cells.
struct EngineStep {
    SolverEvent event;
    QString board;
};

std::vector<EngineStep> EngineSteps(int n, bool queens)
{
    static std::vector<EngineStep>* steps = nullptr;
    static int size = 0;
    std::vector<EngineStep> made;
    steps = &made;
    size = n;
    GameBoard(n, [](const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                    std::int32_t i4) -> std::int32_t {
        if (event == SolverEvent::QueryStop || event == SolverEvent::NoMoreSolutions)
            return 0;
        QString board;
        for (int row = 0; row < size; ++row) {
            const auto* rowCells = cells + row * size;
            const auto piece = std::find(rowCells, rowCells + size, 1);
            board += piece == rowCells + size ? QString(u'-') : QString::number(piece - rowCells, 36);
        }
        if (event == SolverEvent::Collision)
            board += QString(" x%1,%2 a%3,%4").arg(i1).arg(i2).arg(i3).arg(i4);
        if (event == SolverEvent::Backtrack)
            board += QString(" l%1,%2").arg(i1 + 1).arg(size - 1);
        steps->push_back({event, board});
        return 0;
    }).Solve(queens);
    steps = nullptr;
    return made;
}

// The steps of `event`, in order.
std::vector<std::uint64_t> StepsOf(const std::vector<EngineStep>& steps, SolverEvent event)
{
    std::vector<std::uint64_t> found;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (steps[step].event == event)
            found.push_back(step);
    }
    return found;
}

}  // namespace

class TestStepJumps : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void goToStep_data();
    void goToStep();
    void typedSteps_data();
    void typedSteps();
    void typedInTheLanguage_data();
    void typedInTheLanguage();
    void nextAndPrevious_data();
    void nextAndPrevious();
    void notWhilePlaying();
    void keysOfTheirOwn();

private:
    // The board: the column of each row's piece in base 36 ('-' for none), then the marks of a
    // collision (x, the piece attacked; a, its attacker) or of a backtrack (l, the piece lifted),
    // each as row,column.
    QString Board() const;
    QString Notice() const
    {
        const auto* bar = Find<TPanelStatusBar>("barStatus");
        return bar->Notice().isEmpty() ? bar->LookBack() : bar->Notice();
    }
    std::size_t CursorLine() const { return Find<TLogView>("mmoInfo")->Cursor().line; }
    QAction* Action(const char* name) const { return Find<QAction>(name); }
    // Presses the action's key in the window, as the user does.
    void Press(const char* name)
    {
        const QKeySequence key = Action(name)->shortcut();
        QTest::keyClick(window.get(), key[0].key(), key[0].keyboardModifiers());
    }
    // Has `act` done with Go to Step's dialog once it is open.
    void WhenAsked(std::function<void(QDialog&)> act)
    {
        QTimer::singleShot(0, window.get(), [this, act = std::move(act)] {
            if (auto* dialog = window->findChild<QDialog*>("dlgGoToStep"); dialog && dialog->isVisible())
                act(*dialog);
        });
    }
    // Types `text` into the dialog's box in place of what it holds, and presses Enter.
    static void Answer(QDialog& dialog, const QString& text)
    {
        auto* box = FindControl<QLineEdit>(dialog, "edtStepNumber");
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Goes to step `step` (from 1) through Ctrl+G and the dialog; what the box held at first.
    QString GoTo(std::uint64_t step)
    {
        QString offered = "(no dialog)";
        WhenAsked([&](QDialog& dialog) {
            offered = FindControl<QLineEdit>(dialog, "edtStepNumber")->text();
            Answer(dialog, QString::number(step));
        });
        Press("actGoToStep");
        // The window is active again once the dialog is gone, where a window manager makes it so.
        window->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window.get());
        return offered;
    }
};

void TestStepJumps::init()
{
    QVERIFY(OpenWindow());
}

void TestStepJumps::cleanup()
{
    CloseWindow();
}

QString TestStepJumps::Board() const
{
    const TVisualBoard* view = BoardOf(*window);
    const int n = view->RowCount();
    QString board;
    for (int row = 0; row < n; ++row) {
        QChar column = u'-';
        for (int c = 0; c < n; ++c) {
            if (!view->SquareName(row, c).contains("empty"))
                column = QString::number(c, 36)[0];
        }
        board += column;
    }
    const BoardMarks marks = view->ShownMarks();
    const auto place = [n](int index) { return QString("%1,%2").arg(index / n).arg(index % n); };
    if (marks.attacked >= 0)
        board += " x" + place(marks.attacked);
    if (marks.attacker >= 0)
        board += " a" + place(marks.attacker);
    if (marks.lifted >= 0)
        board += " l" + place(marks.lifted);
    return board;
}

void TestStepJumps::goToStep_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("messages");
    QTest::addColumn<bool>("held");  // at the third solution, else stopped at the end
    QTest::addColumn<qulonglong>("step");
    // Eight queens' first solution is step 982.
    QTest::newRow("first solution, logged") << 8 << true << false << 982ull;
    QTest::newRow("first solution, not logged") << 8 << false << false << 982ull;
    QTest::newRow("first solution, held at the third") << 8 << true << true << 982ull;
    QTest::newRow("a collision, held at the third") << 8 << false << true << 7ull;
    // Ten queens make 383,689 steps, more than the run keeps: step 5 is walked again.
    QTest::newRow("older than the steps kept, logged") << 10 << true << false << 5ull;
    QTest::newRow("older than the steps kept, not logged") << 10 << false << false << 5ull;
}

void TestStepJumps::goToStep()
{
    // Ctrl+G offers the step the board shows, in the program's numbers, and shows the step typed
    // as Step back would: its board and marks, its line under the log's cursor where it was
    // logged, the status bar naming it, and a solution's row of the list current.
    QFETCH(int, n);
    QFETCH(bool, messages);
    QFETCH(bool, held);
    QFETCH(qulonglong, step);
    const std::vector<EngineStep> steps = EngineSteps(n, true);
    const std::vector<std::uint64_t> solutions = StepsOf(steps, SolverEvent::Solution);
    SetSize(n);
    SetOption("chkShowTextMessages", messages);
    SetOption("chkAnimatePlacements", false);
    SetOption("chkPauseAfterSolution", held);
    TSearchRun& run = RunOf(*window);
    QString offered, board, notice;
    std::optional<std::size_t> line;
    int row = -1;
    const auto goTo = [&] {
        offered = GoTo(step);
        board = Board();
        notice = Notice();
        line = messages ? std::optional(CursorLine()) : std::nullopt;
        row = Find<QListView>("lstSolutions")->currentIndex().row();
    };
    bool wentTo = false;
    Driver driver([&] {
        if (!held || run.State() != PlayState::Paused)
            return true;
        if (run.Record().Solutions() < 3) {
            Post(window.get(), [this] { Play(); });
            return true;
        }
        goTo();
        wentTo = true;
        Click("btnStop");
        return false;
    });
    Play();
    const QLocale english(QLocale::English);
    if (held) {
        QVERIFY(wentTo);
        // Held at the third solution, the board showed it, with the steps made up to it.
        QCOMPARE(offered, english.toString(qulonglong(solutions[2] + 1)));
        QCOMPARE(notice, QString("Showing step %1 of %2").arg(step).arg(english.toString(qulonglong(solutions[2] + 1))));
    } else {
        goTo();
        // Stopped at the end, the board showed the last solution.
        QCOMPARE(offered, english.toString(qulonglong(solutions.back() + 1)));
        QCOMPARE(notice, QString("Showing step %1 of %2").arg(step).arg(english.toString(qulonglong(steps.size()))));
    }
    QCOMPARE(board, steps[step - 1].board);
    QCOMPARE(line, messages ? std::optional<std::size_t>(step - 1) : std::nullopt);
    if (step == solutions[0] + 1)
        QCOMPARE(row, 0);
}

void TestStepJumps::typedSteps_data()
{
    // Typed into the dialog of a stopped run of 6 queens, 1,046 steps: a step goes, anything else
    // is refused in words and stays in the box.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qulonglong>("step");  // 0: refused
    QTest::addColumn<QString>("refusal");
    QTest::newRow("the first") << "1" << 1ull << QString();
    QTest::newRow("the last") << "1046" << 1046ull << QString();
    QTest::newRow("spaces around") << " 12 " << 12ull << QString();
    QTest::newRow("none") << "0" << 0ull << "There is no step 0: type a number from 1 to 1,046.";
    QTest::newRow("grouped") << "1,000" << 1000ull << QString();
    QTest::newRow("after the last") << "1047" << 0ull << "There is no step 1,047: type a number from 1 to 1,046.";
    QTest::newRow("below") << "-3" << 0ull << "There is no step -3: type a number from 1 to 1,046.";
    QTest::newRow("more than any run")
            << "123456789012345678901234" << 0ull
            << "There is no step 123456789012345678901234: type a number from 1 to 1,046.";
    QTest::newRow("a word") << "five" << 0ull << "Type a step number from 1 to 1,046.";
    QTest::newRow("a fraction") << "2.5" << 0ull << "Type a step number from 1 to 1,046.";
    QTest::newRow("empty") << "" << 0ull << "Type a step number from 1 to 1,046.";
}

void TestStepJumps::typedSteps()
{
    QFETCH(QString, typed);
    QFETCH(qulonglong, step);
    QFETCH(QString, refusal);
    const std::vector<EngineStep> steps = EngineSteps(6, true);
    QCOMPARE(steps.size(), std::size_t(1046));
    SetSize(6);
    Play();
    const QString before = Board();
    QString refused, kept, after;
    bool open = false;
    WhenAsked([&](QDialog& dialog) {
        Answer(dialog, typed);
        open = dialog.isVisible();
        const auto* shown = FindControl<QLabel>(dialog, "lblStepRefused");
        refused = shown->isVisible() ? shown->text() : QString();
        kept = FindControl<QLineEdit>(dialog, "edtStepNumber")->text();
        after = Board();
        if (open)
            dialog.reject();
    });
    Press("actGoToStep");
    QCOMPARE(refused, refusal);
    QCOMPARE(open, step == 0);
    if (step == 0) {
        QCOMPARE(kept, typed);
        QCOMPARE(after, before);
        QCOMPARE(Board(), before);
    } else {
        QCOMPARE(Board(), steps[step - 1].board);
        QCOMPARE(Notice(), QString("Showing step %1 of 1,046").arg(QLocale(QLocale::English).toString(step)));
    }
}

void TestStepJumps::typedInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qulonglong>("step");  // 0: refused
    QTest::newRow("English groups") << "en_US" << "15,720" << 15720ull;
    QTest::newRow("German groups") << "de_DE" << "15.720" << 15720ull;
    QTest::newRow("a German decimal") << "de_DE" << "15,720" << 0ull;
    QTest::newRow("French groups, typed with a space") << "fr_FR" << "15 720" << 15720ull;
    QTest::newRow("French groups, as written") << "fr_FR" << QLocale(QLocale::French).toString(15720) << 15720ull;
    QTest::newRow("plain digits") << "es_ES" << "15720" << 15720ull;
}

void TestStepJumps::typedInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(qulonglong, step);
    QLocale::setDefault(QLocale(language));
    const TypedStep read = ReadTypedStep(typed, 15720);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(read.step.value_or(0), step);
    QCOMPARE(read.refusal.isEmpty(), step != 0);
}

void TestStepJumps::nextAndPrevious_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("held");  // at the second solution, else stopped at the end
    QTest::addColumn<qulonglong>("from");  // Go to Step first, from 1; 0: from the step shown
    QTest::addColumn<QString>("end");
    QTest::newRow("next solution, stopped") << "actNextSolution" << false << 300ull << "There is no solution after this step";
    QTest::newRow("previous solution, stopped at the last")
            << "actPreviousSolution" << false << 0ull << "There is no solution before this step";
    QTest::newRow("next backtrack, stopped") << "actNextBacktrack" << false << 300ull << "There is no backtrack after this step";
    QTest::newRow("previous backtrack, stopped")
            << "actPreviousBacktrack" << false << 300ull << "There is no backtrack before this step";
    // Held at a solution, the steps made end there: the search goes no further.
    QTest::newRow("next solution, held") << "actNextSolution" << true << 0ull << "There is no solution after this step";
    QTest::newRow("previous solution, held") << "actPreviousSolution" << true << 0ull << "There is no solution before this step";
    QTest::newRow("next backtrack, held") << "actNextBacktrack" << true << 400ull << "There is no backtrack after this step";
    QTest::newRow("previous backtrack, held") << "actPreviousBacktrack" << true << 0ull << "There is no backtrack before this step";
}

void TestStepJumps::nextAndPrevious()
{
    // From the step shown, each press shows the next (or the previous) step of its kind among the
    // steps made, the log's cursor on its line, until there is none; that press changes nothing
    // and says why.
    QFETCH(QString, key);
    QFETCH(bool, held);
    QFETCH(qulonglong, from);
    QFETCH(QString, end);
    const std::vector<EngineStep> steps = EngineSteps(6, true);
    const bool forward = key.startsWith("actNext");
    const SolverEvent event = key.endsWith("Solution") ? SolverEvent::Solution : SolverEvent::Backtrack;
    SetSize(6);
    SetOption("chkShowTextMessages", true);
    SetOption("chkPauseAfterSolution", held);
    TSearchRun& run = RunOf(*window);
    std::vector<std::uint64_t> landed, lines;
    QStringList boards;
    QString said, first, last;
    std::uint64_t made = 0, start = 0;
    const auto press = [&] {
        made = run.Record().Steps();
        if (from > 0)
            GoTo(from);
        first = Board();
        // The step the board shows: the one gone to, the solution held at, the last solution.
        start = from > 0 ? from - 1 : StepsOf(std::vector(steps.begin(), steps.begin() + made), SolverEvent::Solution).back();
        for (int press = 0; press < 200; ++press) {
            const std::optional<std::uint64_t> before = run.Account().step;
            Press(key.toLatin1().constData());
            if (run.Account().step == before) {
                said = Notice();
                last = Board();
                return;
            }
            landed.push_back(*run.Account().step);
            lines.push_back(CursorLine());
            boards << Board();
        }
    };
    bool pressed = false;
    Driver driver([&] {
        if (!held || run.State() != PlayState::Paused)
            return true;
        if (run.Record().Solutions() < 2) {
            Post(window.get(), [this] { Play(); });
            return true;
        }
        press();
        pressed = true;
        Click("btnStop");
        return false;
    });
    Play();
    if (held)
        QVERIFY(pressed);
    else
        press();

    std::vector<std::uint64_t> expected;
    for (const std::uint64_t step : StepsOf(std::vector(steps.begin(), steps.begin() + made), event)) {
        if (forward ? step > start : step < start)
            expected.push_back(step);
    }
    if (!forward)
        std::reverse(expected.begin(), expected.end());
    QCOMPARE(landed, expected);
    QCOMPARE(lines, expected);
    QStringList expectedBoards;
    for (const std::uint64_t step : expected)
        expectedBoards << steps[step].board;
    QCOMPARE(boards, expectedBoards);
    QCOMPARE(said, end);
    QCOMPARE(last, expectedBoards.isEmpty() ? first : expectedBoards.back());
}

void TestStepJumps::notWhilePlaying()
{
    // With no run on the board the actions are disabled; while a run plays, their keys show no
    // dialog and no other step, and say that the run is to be paused.
    const char* const names[] = {"actGoToStep", "actNextSolution", "actPreviousSolution", "actNextBacktrack",
                                 "actPreviousBacktrack"};
    for (const char* name : names)
        QVERIFY2(!Action(name)->isEnabled(), name);
    SetSize(8);
    TSearchRun& run = RunOf(*window);
    std::map<QString, QString> said;
    bool asked = false;
    Driver driver([&] {
        if (run.Record().Steps() < 50)
            return true;
        for (const char* name : names) {
            WhenAsked([&](QDialog& dialog) {
                asked = true;
                dialog.reject();
            });
            Press(name);
            said[name] = run.Account().board == RunAccount::Board::PastStep ? QString("shown") : Notice();
            if (run.State() != PlayState::Playing)
                said[name] += " (no longer playing)";
        }
        Click("btnStop");
        return false;
    });
    Play();
    QVERIFY(!asked);
    for (const char* name : names)
        QCOMPARE(said[name], QString("Pause the run to go to a step"));
    // A new board holds no run.
    SetSize(5);
    for (const char* name : names)
        QVERIFY2(!Action(name)->isEnabled(), name);
}

void TestStepJumps::keysOfTheirOwn()
{
    // Each key of the window does one thing: no action's or shortcut's key is another's; the keys
    // of going to a step are on the board's menu.
    std::map<QKeySequence, QString> owners;
    QStringList twice;
    const auto own = [&](const QKeySequence& key, const QString& name) {
        if (key.isEmpty())
            return;
        if (const auto [at, added] = owners.emplace(key, name); !added)
            twice << key.toString() + ": " + at->second + ", " + name;
    };
    for (const QAction* action : window->actions()) {
        for (const QKeySequence& key : action->shortcuts())
            own(key, action->objectName());
    }
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        if (shortcut->parent() == window.get())
            own(shortcut->key(), "shortcut");
    }
    QCOMPARE(twice, QStringList());
    QCOMPARE(owners[QKeySequence(Qt::CTRL | Qt::Key_G)], QString("actGoToStep"));
    for (const char* name : {"actNextSolution", "actPreviousSolution", "actNextBacktrack", "actPreviousBacktrack"})
        QVERIFY2(owners.count(Action(name)->shortcut()) && owners[Action(name)->shortcut()] == name, name);
    // All five are on the board's menu too.
    for (const char* name : {"actGoToStep", "actNextSolution", "actPreviousSolution", "actNextBacktrack",
                             "actPreviousBacktrack"})
        QVERIFY2(BoardOf(*window)->actions().contains(Action(name)), name);
}

TARNWICK_TEST_MAIN(TestStepJumps)
#include "tst_stepjumps.moc"
