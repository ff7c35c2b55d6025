#include "SearchCodeView.h"

#include "RunTexts.h"
#include "SearchRun.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using SearchCode::Level;
using SearchCode::Line;

TSearchCodeView::TSearchCodeView(QWidget* parent)
    : QWidget(parent), caption(new QLabel(this)), code(new QPlainTextEdit(this)), calls(new QListWidget(this))
{
    caption->setObjectName(QStringLiteral("lblSearchCodeShows"));
    caption->hide();
    setObjectName(QStringLiteral("pnlSearchCode"));
    code->setObjectName(QStringLiteral("txtSearchCode"));
    code->setReadOnly(true);
    // A cursor that the keys move and a screen reader follows, in text that cannot be changed.
    code->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Narrower than its lines (a large text on a small screen), the code wraps them rather than
    // hide their ends.
    code->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    code->setWordWrapMode(QTextOption::WordWrap);
    code->setAccessibleName(tr("Search code"));
    calls->setObjectName(QStringLiteral("lstCallStack"));
    calls->setAccessibleName(tr("Call stack"));
    calls->setSelectionMode(QAbstractItemView::SingleSelection);
    // Its calls wrapped as the code is, at the pane's width.
    calls->setWordWrap(true);
    calls->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    calls->setResizeMode(QListView::Adjust);
    calls->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(code, 3);
    layout->addWidget(calls, 2);
    setFocusProxy(code);
    SetPieces(true);
}

QString TSearchCodeView::LineText(Line line, bool queens, bool fixed)
{
    switch (line) {
    case Line::Search:
        return tr("search(row):");
    case Line::SetRow:
        return tr("  if the row holds a piece set by hand: search(row + 1), and the row is done");
    case Line::ForEachColumn:
        return tr("  for each column of the row, left to right:");
    case Line::Place:
        return queens ? tr("    place a queen on the square") : tr("    place a rook on the square");
    case Line::IfAttacked:
        return fixed ? tr("    if a piece above, or one set below, attacks it: lift it, try the next column")
                     : tr("    if a piece above attacks it: lift it, try the next column");
    case Line::Solution:
        return fixed ? tr("    if no row below is left to fill: every row holds a piece, a solution")
                     : tr("    if this is the last row: every row holds a piece, a solution");
    case Line::Recurse:
        return tr("    else: search(row + 1)");
    case Line::BackUp:
        return tr("  no column left: back to the row above");
    case Line::AttackRule:
        return queens ? tr("(a queen attacks along its column and both diagonals)")
                      : tr("(a rook attacks along its column)");
    case Line::Count:
        break;
    }
    return {};
}

QString TSearchCodeView::LevelText(const Level& level)
{
    if (level.column < 0)
        return tr("row %1").arg(level.row + 1);
    if (level.fixed)
        return tr("row %1: column %2, set by hand").arg(level.row + 1).arg(level.column + 1);
    if (level.placed)
        return tr("row %1: column %2").arg(level.row + 1).arg(level.column + 1);
    return tr("row %1: trying column %2").arg(level.row + 1).arg(level.column + 1);
}

void TSearchCodeView::SetPieces(bool queens, bool fixed)
{
    if (this->queens == queens && fixedCode == fixed && !code->document()->isEmpty())
        return;
    this->queens = queens;
    fixedCode = fixed;
    QStringList lines;
    for (int line = 0; line < int(Line::Count); ++line) {
        if (!Shows(Line(line)))
            continue;
        if (Line(line) == Line::AttackRule)
            lines << QString();
        lines << LineText(Line(line), queens, fixed);
    }
    code->setPlainText(lines.join(u'\n'));
    FitWidthToLines();
    // The same lines lit in the new text, the cursor where it was.
    const std::optional<Line> shown = std::exchange(lit, std::nullopt);
    const std::vector<Line> path = std::exchange(litPath, {});
    const std::optional<Line> cursorWasOn = std::exchange(cursorLine, std::nullopt);
    Light(shown, path, false);
    if (cursorWasOn)
        Light(shown, path, true);
}

QTextCursor TSearchCodeView::LineStart(Line line) const
{
    // The line's block, among the lines shown: the attack rule follows an empty line.
    int block = line == Line::AttackRule ? 1 : 0;
    for (int before = 0; before < int(line); ++before)
        block += Shows(Line(before));
    return QTextCursor(code->document()->findBlockByNumber(block));
}

void TSearchCodeView::Light(std::optional<Line> line, const std::vector<Line>& path, bool moveCursor)
{
    if (line != lit || path != litPath) {
        lit = line;
        litPath = path;
        QList<QTextEdit::ExtraSelection> selections;
        // The way there in the highlight's colour, faint, under the text's own colour.
        QColor faint = palette().color(QPalette::Highlight);
        faint.setAlphaF(0.22f);
        for (const Line passed : path) {
            QTextEdit::ExtraSelection selection;
            selection.cursor = LineStart(passed);
            selection.format.setBackground(faint);
            selection.format.setProperty(QTextFormat::FullWidthSelection, true);
            selections << selection;
        }
        if (line) {
            QTextEdit::ExtraSelection selection;
            selection.cursor = LineStart(*line);
            selection.format.setBackground(palette().color(QPalette::Highlight));
            selection.format.setForeground(palette().color(QPalette::HighlightedText));
            selection.format.setProperty(QTextFormat::FullWidthSelection, true);
            selections << selection;
            // In sight, also where the cursor stays elsewhere.
            const QRect shown = code->cursorRect(selection.cursor);
            if (!code->viewport()->rect().contains(shown))
                code->verticalScrollBar()->setValue(code->verticalScrollBar()->value() + shown.center().y() -
                                                    code->viewport()->height() / 2);
        }
        code->setExtraSelections(selections);
    }
    if (!moveCursor || cursorLine == lit)
        return;
    // The cursor on the line, where the keys and a screen reader find it.
    cursorLine = lit;
    code->setAccessibleDescription(lit ? LineSentence(*lit) : QString());
    if (lit) {
        code->setTextCursor(LineStart(*lit));
        code->ensureCursorVisible();
    }
}

void TSearchCodeView::FitWidthToLines()
{
    // Every line whole, at the view's font.
    int widest = 0;
    for (QTextBlock block = code->document()->begin(); block.isValid(); block = block.next())
        widest = std::max(widest, code->fontMetrics().horizontalAdvance(block.text()));
    const int frame = code->frameWidth() * 2 + int(code->document()->documentMargin() * 2);
    linesWidth = widest + frame + code->verticalScrollBar()->sizeHint().width() + 2;
    updateGeometry();
}

QSize TSearchCodeView::sizeHint() const
{
    return {std::max(linesWidth, QWidget::sizeHint().width()), QWidget::sizeHint().height()};
}

void TSearchCodeView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The minimum width was measured with the old font.
    if (event->type() == QEvent::FontChange)
        FitWidthToLines();
}

QString TSearchCodeView::CurrentLineText() const
{
    return lit ? LineText(*lit, queens, fixedCode).trimmed() : QString();
}

QString TSearchCodeView::LineSentence(Line line) const
{
    return tr("Current line: %1").arg(LineText(line, queens, fixedCode).trimmed());
}

QString TSearchCodeView::FocusedText(const std::optional<StepHistory::Position>& position, int boardSize,
                                     bool queens, const FixedPieces& fixed) const
{
    if (!position)
        return {};
    if (code->hasFocus()) {
        const std::optional<Line> line = SearchCode::LineOf(position->event);
        return line ? tr("Current line: %1").arg(LineText(*line, queens, fixed.Any()).trimmed()) : QString();
    }
    if (calls->hasFocus()) {
        const std::vector<Level> levels = SearchCode::Stack(*position, boardSize, fixed.Any() ? &fixed : nullptr);
        return levels.empty() ? QString() : tr("Current call: %1").arg(LevelText(levels.back()));
    }
    return {};
}

QString TSearchCodeView::WithFocusedText(const QString& text) const
{
    const RunAccount* account = run ? &run->Account() : nullptr;
    const QString detail = account && account->runOnBoard
                                   ? FocusedText(account->position, account->boardSize, account->queens, account->fixed)
                                   : QString();
    if (detail.isEmpty())
        return text;
    // Two sentences.
    return text + (text.endsWith(u'.') ? u" "_qs : u". "_qs) + detail;
}

void TSearchCodeView::Show(const std::optional<StepHistory::Position>& position, int boardSize, bool playing,
                           const FixedPieces& fixed)
{
    const FixedPieces* const pieces = fixed.Any() ? &fixed : nullptr;
    const std::optional<Line> line = position ? SearchCode::LineOf(position->event) : std::nullopt;
    const std::vector<Level> levels =
            position ? SearchCode::Stack(*position, boardSize, pieces) : std::vector<Level>();
    Light(line, position ? SearchCode::PathTo(*position, pieces) : std::vector<Line>(), !playing);
    if (levels == shownLevels)
        return;
    // Row by row, only those that changed, so that a playing run redraws little.
    QFont plain = calls->font();
    QFont bold = plain;
    bold.setBold(true);
    for (std::size_t row = 0; row < levels.size(); ++row) {
        const QString text = LevelText(levels[row]);
        QListWidgetItem* item = calls->item(int(row));
        if (!item) {
            item = new QListWidgetItem(text, calls);
        } else if (item->text() != text) {
            item->setText(text);
        }
        // The current call, the deepest, in bold on the highlight's colours.
        const bool current = row + 1 == levels.size();
        if (item->font() != (current ? bold : plain)) {
            item->setFont(current ? bold : plain);
            item->setBackground(current ? palette().brush(QPalette::Highlight) : QBrush());
            item->setForeground(current ? palette().brush(QPalette::HighlightedText) : QBrush());
        }
    }
    while (calls->count() > int(levels.size()))
        delete calls->takeItem(calls->count() - 1);
    shownLevels = levels;
    if (calls->count() > 0) {
        // A list's current row is told to a screen reader as if the list had the focus, at every
        // step: it follows the deepest call only while the list has the focus.
        if (calls->hasFocus())
            MakeDeepestCurrent();
        calls->scrollToItem(calls->item(calls->count() - 1));
    }
}

void TSearchCodeView::Follow(const TSearchRun& run)
{
    this->run = &run;
    connect(&run, &TSearchRun::shownChanged, this, &TSearchCodeView::ShowAccount);
    connect(&run, &TSearchRun::stateChanged, this, &TSearchCodeView::ShowAccount);
    ShowAccount();
}

void TSearchCodeView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ShowAccount();
}

void TSearchCodeView::ShowAccount()
{
    // Hidden, it costs nothing.
    if (!run || !isVisible())
        return;
    const RunAccount& account = run->Account();
    SetPieces(account.queens, account.fixed.Any());
    Show(account.position, account.boardSize, run->State() == PlayState::Playing, account.fixed);
    // Where the board shows a solution while the search goes on, the code and the calls are that
    // solution's, not the search's step.
    const bool solutionShown = account.board == RunAccount::Board::LastSolution && !account.complete &&
                               account.position && account.position->solution > 0;
    const QString text = solutionShown ? SolutionShownText(std::size_t(account.position->solution)) : QString();
    if (caption->text() != text) {
        caption->setText(text);
        caption->setVisible(!text.isEmpty());
    }
}

void TSearchCodeView::MakeDeepestCurrent()
{
    // ClearAndSelect drops the row selected before, so the selection moves along instead of
    // growing.
    if (calls->count() > 0)
        calls->setCurrentRow(calls->count() - 1, QItemSelectionModel::ClearAndSelect);
}

bool TSearchCodeView::eventFilter(QObject* watched, QEvent* event)
{
    // The keys start from the deepest call; without the focus, nothing is selected.
    if (watched == calls && event->type() == QEvent::FocusIn) {
        // Once the list is told to have the focus, so that its current row is read with it.
        QTimer::singleShot(0, this, [this] {
            // The filter runs before the list handles the event, and the timer fires after that;
            // by then the focus may have moved on, hence the second check.
            if (calls->hasFocus())
                MakeDeepestCurrent();
        });
    }
    if (watched == calls && event->type() == QEvent::FocusOut)
        calls->clearSelection();
    // The focus events are only watched: the base class's answer lets the list handle them as
    // well.
    return QWidget::eventFilter(watched, event);
}
