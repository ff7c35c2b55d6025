#include "BoardSetUp.h"

#include "BoardArea.h"
#include "CountText.h"
#include "ErrorReport.h"
#include "RunTexts.h"
#include "SearchRun.h"
#include "StatusBar.h"
#include "VisualBoard.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// A note that wraps to the pane's width and is two lines high at least, so that the board does not
// move as a note of one line follows one of two; it asks for no width of its own.
class TNote : public QLabel {
public:
    int heightForWidth(int width) const override
    {
        const QMargins margins = contentsMargins();
        return std::max(QLabel::heightForWidth(width), 2 * fontMetrics().lineSpacing() + margins.top() + margins.bottom());
    }
    QSize sizeHint() const override { return {minimumSizeHint().width(), heightForWidth(width())}; }
};

QString Place(std::int32_t row, std::int32_t column)
{
    return PlaceText(row + 1, column + 1);
}

// "3", "3 and 5", "3, 5 and 7": rows counted from 1.
QString RowsText(const std::vector<std::int32_t>& rows)
{
    QString text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString row = QString::number(rows[i] + 1);
        if (i == 0)
            text = row;
        else if (i + 1 < rows.size())
            text = TBoardSetUp::tr("%1, %2", "rows of the board").arg(text, row);
        else
            text = TBoardSetUp::tr("%1 and %2", "rows of the board").arg(text, row);
    }
    return text;
}

}  // namespace

TBoardSetUp::TBoardSetUp(QWidget& window, TSearchRun& run, TBoardArea& area, TPanelStatusBar& statusBar)
    : QObject(&window),
      run(run),
      area(area),
      statusBar(statusBar),
      setUp(new QAction(tr("Set Up by Hand"), this)),
      complete(new QAction(tr("Can This Be Completed?"), this)),
      hint(new QAction(tr("Hint"), this)),
      verdict(new TNote)
{
    setObjectName(QStringLiteral("boardSetUp"));
    setUp->setObjectName(QStringLiteral("actSetUp"));
    setUp->setCheckable(true);
    setUp->setShortcut(Qt::Key_F2);
    complete->setObjectName(QStringLiteral("actComplete"));
    complete->setShortcut(Qt::Key_F3);
    hint->setObjectName(QStringLiteral("actHint"));
    hint->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    menuActions << separator << setUp << complete << hint;
    for (QAction* action : {setUp, complete, hint})
        window.addAction(action);
    complete->setEnabled(false);
    hint->setEnabled(false);

    verdict->setObjectName(QStringLiteral("lblVerdict"));
    verdict->setContentsMargins(4, 2, 4, 2);
    verdict->setTextFormat(Qt::PlainText);
    verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verdict->setWordWrap(true);
    // As wide as the pane, whatever its text.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    verdict->setSizePolicy(policy);
    verdict->hide();
    area.PlaceUnderBoard(*verdict);

    connect(setUp, &QAction::toggled, this, Guarded(this, &TBoardSetUp::Turn));
    connect(complete, &QAction::triggered, this, Guarded(this, &TBoardSetUp::AskCompletion));
    connect(hint, &QAction::triggered, this, Guarded(this, &TBoardSetUp::AskHint));
    connect(&area, &TBoardArea::boardBuilt, this, &TBoardSetUp::BoardBuilt);
    connect(&run, &TSearchRun::searchReturned, this, Guarded(this, &TBoardSetUp::SearchReturned));
    connect(&run, &TSearchRun::pieceKindChanged, this, Guarded(this, &TBoardSetUp::PieceKindChanged));
    // Play searches from the pieces set, in place of any question's search: the label says so,
    // the status bar and a screen reader the rest.
    connect(&run, &TSearchRun::stateChanged, this, [this](PlayState state) {
        if (Active() && state == PlayState::Playing && !this->run.Quiet()) {
            asked = Question::None;
            ShowVerdict(tr("Play searches the rows left, the pieces set kept where they stand."));
        }
    });
    connect(&run, &TSearchRun::setUpAttacks, this, [this] {
        //: Said when Play is asked for with pieces set by hand that attack each other; %1 names them.
        Tell(tr("No solution as set: %1").arg(AttacksText()));
    });
    BoardBuilt();
}

bool TBoardSetUp::Active() const
{
    return run.SettingUp();
}

bool TBoardSetUp::Queens() const
{
    return run.QueensMode();
}

FixedPieces TBoardSetUp::Pieces() const
{
    FixedPieces pieces = run.BoardSetUp();
    pieces.columns.resize(std::size_t(run.BoardSize()), -1);
    return pieces;
}

QString TBoardSetUp::HowText()
{
    return tr("Set up by hand: click a square, or press Space on the square under the cursor, to set a piece there "
              "or lift it, a piece a row. Then ask Can This Be Completed? (F3), a Hint (Shift+F3), or Play (F5).");
}

void TBoardSetUp::BoardBuilt()
{
    TVisualBoard* board = area.Board();
    if (!board)
        return;
    connect(board, &TVisualBoard::squareChosen, this, Guarded(this, &TBoardSetUp::SquareChosen));
    // A new size has taken the pieces set off, and the answers of the old.
    if (std::exchange(boardSize, board->RowCount()) != board->RowCount() && Active()) {
        asked = Question::None;
        Tell(HowText());
    }
}

void TBoardSetUp::Turn(bool on)
{
    asked = Question::None;
    complete->setEnabled(on);
    hint->setEnabled(on);
    // Either way the board is empty: turned on, for the pieces to be set; turned off, for an
    // ordinary search.
    if (on)
        run.SetUpBoard({});
    else
        run.EndSetUp();
    verdict->setVisible(on);
    if (on) {
        Tell(HowText());
    } else {
        statusBar.Announce(tr("Set up by hand: off"));
    }
}

void TBoardSetUp::SquareChosen(int row, int column)
{
    // While a search from the pieces is predicted, the squares chosen answer its questions.
    if (!Active() || (run.Options().predict && run.State() != PlayState::Stopped && !run.Quiet()))
        return;
    asked = Question::None;
    FixedPieces pieces = Pieces();
    const std::int32_t before = pieces.columns[std::size_t(row)];
    const bool queens = Queens();
    QString change;
    if (before == column) {
        pieces.columns[std::size_t(row)] = -1;
        change = queens ? tr("Queen lifted from %1.").arg(Place(row, column))
                        : tr("Rook lifted from %1.").arg(Place(row, column));
    } else if (before >= 0) {
        pieces.columns[std::size_t(row)] = column;
        change = queens ? tr("Queen moved from %1 to %2.").arg(Place(row, before), Place(row, column))
                        : tr("Rook moved from %1 to %2.").arg(Place(row, before), Place(row, column));
    } else {
        pieces.columns[std::size_t(row)] = column;
        change = queens ? tr("Queen set at %1.").arg(Place(row, column)) : tr("Rook set at %1.").arg(Place(row, column));
    }
    run.SetUpBoard(std::move(pieces));
    const QString attacks = AttacksText();
    Tell(attacks.isEmpty() ? change : change + u' ' + attacks, true);
}

QString TBoardSetUp::AttacksText() const
{
    const std::vector<AttackingPair> pairs = AttackingPairs(run.BoardSize(), Queens(), Pieces());
    QStringList named;
    for (const AttackingPair& pair : pairs) {
        //: Two squares whose pieces attack each other: "2,3 and 1,2".
        named << tr("%1 and %2", "squares").arg(Place(pair.row, pair.column), Place(pair.attackerRow, pair.attackerColumn));
    }
    if (named.isEmpty())
        return {};
    //: The pairs of pieces set by hand that attack each other, "2,3 and 1,2; 4,1 and 1,1".
    return tr("Attacking each other: %1.").arg(named.join(QStringLiteral("; ")));
}

QString TBoardSetUp::BlockedText() const
{
    const std::vector<std::int32_t> rows = BlockedRows(run.BoardSize(), Queens(), Pieces());
    if (rows.empty())
        return {};
    //: A row of the board (or rows: "3 and 5") in which the pieces set attack every square.
    return tr("row(s) %1 have no free square left", nullptr, int(rows.size())).arg(RowsText(rows));
}

void TBoardSetUp::AskCompletion()
{
    if (!Active())
        return;
    const FixedPieces pieces = Pieces();
    if (const QString attacks = AttacksText(); !attacks.isEmpty()) {
        //: The answer to Can This Be Completed? for pieces set that attack each other.
        Tell(tr("No: the pieces set attack each other. %1").arg(attacks));
        return;
    }
    if (const QString blocked = BlockedText(); !blocked.isEmpty()) {
        //: The answer to Can This Be Completed?; %1: "row 3 has no free square left".
        Tell(tr("No: %1.").arg(blocked));
        return;
    }
    asked = Question::Completion;
    askedOf = pieces;
    Tell(tr("Searching for the solutions that complete the board..."));
    run.SearchQuietly(false);
}

void TBoardSetUp::AskHint()
{
    if (!Active())
        return;
    const FixedPieces pieces = Pieces();
    const std::int32_t n = run.BoardSize();
    const std::int32_t row = pieces.FreeRowAtOrBelow(0, n);
    if (row >= n) {
        Tell(tr("No hint: every row holds a piece."));
        return;
    }
    if (const QString attacks = AttacksText(); !attacks.isEmpty()) {
        Tell(tr("No hint: the pieces set attack each other. %1").arg(attacks));
        return;
    }
    if (const QString blocked = BlockedText(); !blocked.isEmpty()) {
        //: %1: a row counted from 1; %2: "row 5 has no free square left".
        Tell(tr("No square of row %1 leads to a solution: %2.").arg(row + 1).arg(blocked));
        return;
    }
    // The answer of a quiet run of these pieces on the board: its first solution.
    const RunRecord& record = run.Record();
    if (run.Account().runOnBoard && run.Quiet() && record.Fixed() == pieces &&
        (record.SolutionsKept().Kept() > 0 || record.Complete())) {
        asked = Question::Hint;
        askedOf = pieces;
        SearchReturned();
        return;
    }
    asked = Question::Hint;
    askedOf = pieces;
    Tell(tr("Looking for a square of row %1 that leads to a solution...").arg(row + 1));
    run.SearchQuietly(true);
}

void TBoardSetUp::SearchReturned()
{
    const RunRecord& record = run.Record();
    if (asked == Question::None || !run.Quiet() || record.Fixed() != askedOf)
        return;
    const Question question = std::exchange(asked, Question::None);
    const std::int32_t n = record.BoardSize();
    const std::int64_t solutions = record.Solutions();
    const bool done = record.Complete();
    const bool queens = record.Queens();
    const std::int32_t firstRow = askedOf.FreeRowAtOrBelow(0, n);
    if (question == Question::Hint) {
        if (record.SolutionsKept().Kept() > 0) {
            const std::int32_t column = record.SolutionsKept().Columns(0)[std::size_t(firstRow)];
            run.ShowHint(SquareIndex(n, firstRow, column));
            Tell(queens ? tr("Hint: a queen at %1 leads to a solution.").arg(Place(firstRow, column))
                        : tr("Hint: a rook at %1 leads to a solution.").arg(Place(firstRow, column)),
                 true);
        } else if (done) {
            //: %1: a row counted from 1.
            Tell(tr("No hint: no square of row %1 leads to a solution; every way on fails.").arg(firstRow + 1));
        } else {
            Tell(tr("No hint yet: the search was stopped before it found a solution."));
        }
        return;
    }
    if (done && firstRow >= n && solutions > 0) {
        Tell(tr("Yes: the pieces set are a solution."));
    } else if (done && solutions == 1) {
        QStringList pieces;
        const std::vector<std::int32_t> columns = record.SolutionsKept().Columns(0);
        for (std::int32_t row = 0; row < n; ++row) {
            if (!askedOf.Holds(row))
                pieces << Place(row, columns[std::size_t(row)]);
        }
        //: %1: the pieces that complete the board, "2,4 3,1 4,3".
        Tell(tr("Yes: one solution completes the board: %1.").arg(pieces.join(u' ')));
    } else if (done && solutions > 1) {
        //: The answer to Can This Be Completed?, the solutions listed under the Solutions tab.
        Tell(tr("Yes: %1 solutions complete the board, listed under Solutions.", nullptr, PluralCount(std::uint64_t(solutions)))
                     .arg(CountText(solutions)));
    } else if (done) {
        //: The answer to Can This Be Completed? where the search found no solution.
        Tell(tr("No: every way on fails; the search tried each square of the rows left, and no solution completes "
                "the board."));
    } else if (solutions > 0) {
        Tell(tr("Yes: at least %1 solution(s) complete the board; the search was stopped before it was done.", nullptr,
                PluralCount(std::uint64_t(solutions)))
                     .arg(CountText(solutions)));
    } else {
        Tell(tr("Not known yet: the search was stopped before it found a solution."));
    }
}

void TBoardSetUp::PieceKindChanged()
{
    // A search drawn on the board goes on with its kind, the other from the next.
    if (!Active() || (run.Account().runOnBoard && !run.Quiet()))
        return;
    // The pieces stand as they were, of the other kind: the answers of the old are gone.
    asked = Question::None;
    run.SetUpBoard(Pieces());
    const QString attacks = AttacksText();
    Tell(attacks.isEmpty() ? (Queens() ? tr("The pieces set are queens.") : tr("The pieces set are rooks."))
                           : attacks);
}

void TBoardSetUp::ShowVerdict(const QString& text)
{
    verdict->setText(text);
    verdict->setToolTip(text);
    area.ViewHeightChanged();
}

void TBoardSetUp::Tell(const QString& text, bool withSquare)
{
    ShowVerdict(text);
    const QString square = withSquare ? area.TakeCursorSquareChange() : QString();
    statusBar.Announce(square.isEmpty() ? text : WithSquareText(text, square));
}
