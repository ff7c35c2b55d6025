#include "RunDriver.h"
#include "SearchRun.h"
#include "TestMain.h"
#include "VisualBoard.h"
#include "WindowTest.h"

#include <QAction>
#include <QLabel>

#include <optional>
#include <vector>

namespace {

// The first steps of a search, as the engine sends them: the square of an Accepted or a
// Collision, the row returned to of a Backtrack (column -1).
struct EngineStep {
    SolverEvent event;
    int row, column;
};
std::vector<EngineStep>* engineSteps = nullptr;

std::int32_t RecordStep(const std::uint8_t*, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t, std::int32_t)
{
    if (event <= SolverEvent::Backtrack)
        engineSteps->push_back({event, i1, event == SolverEvent::Backtrack ? -1 : i2});
    return 0;
}

std::vector<EngineStep> StepsOf(int n, bool queens = true, const FixedPieces& fixed = {})
{
    std::vector<EngineStep> steps;
    engineSteps = &steps;
    GameBoard engine(n, &RecordStep);
    engine.FixPieces(fixed);
    engine.Solve(queens);
    engineSteps = nullptr;
    return steps;
}

}  // namespace

class TestPrediction : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { CloseWindow(); }
    void fourQueensPredicted_data();
    void fourQueensPredicted();
    void endsWithTheRun();
    void rowByItsNumber_data();
    void rowByItsNumber();
    void questionsOfASearchFromPiecesSet_data();
    void questionsOfASearchFromPiecesSet();
};

void TestPrediction::fourQueensPredicted_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("by mouse") << false;
    QTest::newRow("by keys") << true;
}

void TestPrediction::fourQueensPredicted()
{
    // Predicting, 4 queens hold before each of their first ten steps, the board on the step
    // before, and ask where the search tries next (which row it goes back to, before a
    // backtrack); answers, right and wrong in turn, by a click or the board's cursor and Space,
    // show the step with its verdict, and the score counts the right ones.
    QFETCH(bool, byKeys);
    SetSize(4);
    window->findChild<QAction*>("actPredict")->trigger();
    QVERIFY(RunOf(*window).Options().predict);
    const std::vector<EngineStep> steps = StepsOf(4);
    TSearchRun& run = RunOf(*window);
    struct Seen {
        std::uint64_t stepsShown;
        Prediction::Question question;
        QString label;
    };
    std::vector<Seen> seen;
    std::vector<Prediction::Verdict> verdicts;
    std::vector<QString> verdictTexts;
    Driver driver([&] {
        const RunAccount& shown = run.Account();
        if (!verdicts.empty() && shown.verdict && verdicts.back() == *shown.verdict && verdictTexts.size() < verdicts.size())
            verdictTexts.push_back(Find("pnlPrediction")->findChild<QLabel*>("lblVerdict")->text());
        if (!shown.question)
            return true;
        if (seen.size() == 10) {
            Post(window.get(), [this] { Click("btnStop"); });
            return false;
        }
        const Prediction::Question asked = *shown.question;
        seen.push_back({shown.steps, asked, Find<QLabel>("lblQuestion")->text()});
        // Right at every other question; else the next square of the row, or another row.
        const bool right = seen.size() % 2 == 1;
        const bool square = asked.ask == Prediction::Ask::Square;
        const int row = right || square ? asked.row : (asked.row + 1) % 4;
        const int column = square ? (right ? asked.column : (asked.column + 1) % 4) : 0;
        verdicts.push_back({asked, row, column, right});
        TVisualBoard* board = BoardOf(*window);
        if (byKeys) {
            board->setFocus();
            board->SetCursor(row, column);
            QTest::keyClick(board, Qt::Key_Space);
        } else {
            QTest::mouseClick(board->Tile(row, column), Qt::LeftButton);
        }
        return true;
    });
    Click("btnPlay");
    QCOMPARE(seen.size(), std::size_t(10));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const QByteArray where = QByteArray::number(qulonglong(i));
        // The question before step i, with the steps before it shown.
        QVERIFY2(seen[i].stepsShown == i, where);
        const EngineStep& step = steps[i];
        QVERIFY2(seen[i].question.ask == (step.event == SolverEvent::Backtrack ? Prediction::Ask::Row : Prediction::Ask::Square), where);
        QVERIFY2(seen[i].question.row == step.row && seen[i].question.column == step.column, where);
        QVERIFY2(!seen[i].label.isEmpty(), where);
    }
    // The reasons of the first steps: the start, a new row, the next column after a collision.
    QCOMPARE(seen[0].question.reason, Prediction::Reason::FirstSquare);
    QCOMPARE(seen[1].question.reason, Prediction::Reason::NewRow);
    QCOMPARE(seen[2].question.reason, Prediction::Reason::NextColumn);
    QCOMPARE(seen[8].question.ask, Prediction::Ask::Row);  // Backtracking to row 1
    QCOMPARE(seen[9].question.reason, Prediction::Reason::MovedOn);
    QCOMPARE(run.Account().score, (Prediction::Score{10, 5}));
    QCOMPARE(Find<QLabel>("lblScore")->text(), QStringLiteral("5 of 10 right"));
    QCOMPARE(verdictTexts.size(), std::size_t(10));
    QCOMPARE(verdictTexts[0], QStringLiteral("Right, 1,1: the search starts in the first row, at its first column."));
    QCOMPARE(verdictTexts[1], QStringLiteral("Not quite: after a safe piece, the next row starts at its first column, so "
                                             "2,1 comes next, not 2,2."));
}

void TestPrediction::endsWithTheRun()
{
    // Turned off while asked, the run holds on the step before, as a pause would, and asks no
    // more; Stop ends the run with its score; a new board forgets it.
    SetSize(4);
    auto* predict = window->findChild<QAction*>("actPredict");
    predict->trigger();
    TSearchRun& run = RunOf(*window);
    int asked = 0;
    std::optional<std::uint64_t> heldAt;
    bool askedAfterOff = false;
    Driver driver([&] {
        if (!run.Options().predict) {
            askedAfterOff |= run.Account().question.has_value();
            // Held on the step asked for, which the search has taken.
            if (run.State() != PlayState::Paused || run.Account().steps < 2)
                return true;
            heldAt = run.Account().steps;
            Post(window.get(), [this] { Click("btnStop"); });
            return false;
        }
        if (!run.Account().question)
            return true;
        if (++asked == 1)
            run.Answer(0, 0);
        else
            Post(window.get(), [predict] { predict->trigger(); });
        return true;
    });
    Click("btnPlay");
    QVERIFY(!askedAfterOff);
    QCOMPARE(heldAt, std::optional<std::uint64_t>(2));  // the question's step taken, held on
    QVERIFY(!Find("pnlPrediction")->isVisible());
    QCOMPARE(run.State(), PlayState::Stopped);
    QCOMPARE(run.Account().score, (Prediction::Score{1, 1}));
    SetSize(5);
    QCOMPARE(run.Account().score, Prediction::Score{});
    QVERIFY(!run.Account().verdict);
}

void TestPrediction::rowByItsNumber_data()
{
    QTest::addColumn<int>("typed");  // the row's number typed, 0 for the right one
    QTest::addColumn<bool>("right");
    QTest::newRow("the row above") << 0 << true;
    QTest::newRow("another row") << 3 << false;
}

void TestPrediction::rowByItsNumber()
{
    // A backtrack's row is also answered by its number typed on the board; the squares before it
    // are answered right.
    QFETCH(int, typed);
    QFETCH(bool, right);
    SetSize(4);
    window->findChild<QAction*>("actPredict")->trigger();
    TSearchRun& run = RunOf(*window);
    std::optional<Prediction::Verdict> rowVerdict;
    int keys = 0;
    Driver driver([&] {
        const RunAccount& shown = run.Account();
        if (shown.verdict && shown.verdict->question.ask == Prediction::Ask::Row) {
            rowVerdict = shown.verdict;
            Post(window.get(), [this] { Click("btnStop"); });
            return false;
        }
        if (!shown.question)
            return true;
        const Prediction::Question asked = *shown.question;
        if (asked.ask == Prediction::Ask::Square) {
            run.Answer(asked.row, asked.column);
            return true;
        }
        if (++keys > 3) {  // the number not taken
            Post(window.get(), [this] { Click("btnStop"); });
            return false;
        }
        TVisualBoard* board = BoardOf(*window);
        board->setFocus();
        QTest::keyClick(board, Qt::Key(Qt::Key_0 + (typed > 0 ? typed : asked.row + 1)));
        return true;
    });
    Click("btnPlay");
    QVERIFY(rowVerdict);
    QCOMPARE(rowVerdict->right, right);
    QCOMPARE(rowVerdict->row, typed > 0 ? typed - 1 : rowVerdict->question.row);
}

void TestPrediction::questionsOfASearchFromPiecesSet_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<QString>("fixed");  // a character a row: its piece's column, '.' none
    QTest::newRow("6 queens, the top row set") << 6 << true << "1.....";
    QTest::newRow("7 queens, every second row set") << 7 << true << ".1.4.0.";
    QTest::newRow("5 rooks, the middle row set") << 5 << false << "..2..";
}

void TestPrediction::questionsOfASearchFromPiecesSet()
{
    // In a search from pieces set by hand, each question expects where the search goes next: the
    // square it tries, or before a backtrack the row it moves on in (past the rows set), which
    // the verdict's reason says it passed; the row left without a column is the one named.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(QString, fixed);
    FixedPieces pieces;
    for (const QChar row : fixed)
        pieces.columns.push_back(row == u'.' ? -1 : row.digitValue());
    const std::vector<EngineStep> steps = StepsOf(n, queens, pieces);
    std::optional<SolverEvent> previous;
    int passed = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const EngineStep& step = steps[i];
        const QByteArray where = "step " + QByteArray::number(qulonglong(i));
        const auto asked = Prediction::Before(previous, step.event, step.row, step.column, pieces);
        QVERIFY2(asked, where);
        if (step.event == SolverEvent::Backtrack) {
            QCOMPARE(asked->ask, Prediction::Ask::Row);
            QCOMPARE(asked->emptied, step.row + 1);
            QVERIFY2((asked->reason == Prediction::Reason::BackPastSetRows) == pieces.Holds(step.row), where);
            if (i + 1 < steps.size()) {
                // The next step is in that row, or leaves it without a column too.
                const EngineStep& next = steps[i + 1];
                QCOMPARE(asked->row, next.event == SolverEvent::Backtrack ? next.row + 1 : next.row);
                QVERIFY2(Prediction::IsRight(*asked, asked->row, 0), where);
            }
        } else {
            QCOMPARE(asked->ask, Prediction::Ask::Square);
            QCOMPARE(asked->row, step.row);
            QCOMPARE(asked->column, step.column);
            QVERIFY2((asked->reason == Prediction::Reason::PastSetRows) == (step.column == 0 && pieces.Holds(step.row - 1)),
                     where);
        }
        passed += asked->reason == Prediction::Reason::PastSetRows || asked->reason == Prediction::Reason::BackPastSetRows;
        previous = step.event;
    }
    QVERIFY(passed > 0);
}

TARNWICK_TEST_MAIN(TestPrediction)
#include "tst_prediction.moc"
