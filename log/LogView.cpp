/*
 * Shows a LogLines store as a scrolling text pane with a caret and a selection, and copies or
 * saves its text. Text is fetched from the store when rows are painted or a range is written, so
 * the view holds no second copy of the log. Appending notes the new count and requests a frame;
 * Refresh then moves the view to the newest lines and repaints. Key and mouse moves go through
 * MoveCursor, which keeps anchor, caret, scroll position and accessibility clients in step.
 * Columns count UTF-16 units, and the geometry takes charWidth pixels for each.
 */
#include "LogView.h"

#include "MemoryBudget.h"
#include "TextCommands.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QProgressDialog>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScrollBar>

#include <algorithm>
#include <limits>

TLogView::TLogView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    UpdateMetrics();
}

void TLogView::Append(std::string_view utf8Line)
{
    const std::size_t before = lines->Count();
    lines->Append(utf8Line);
    LinesAppended(before);
}

void TLogView::AppendEvent(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4)
{
    const std::size_t before = lines->Count();
    lines->AppendEvent(event, i1, i2, i3, i4);
    LinesAppended(before);
}

// A full store takes no more lines, but the one that fills it adds its notice.
void TLogView::LinesAppended(std::size_t countBefore)
{
    if (lines->Count() != countBefore) {
        knownLines = lines->Count();
        linesAdded = true;
        refreshFrame.Request();
    }
}

void TLogView::Append(const QString& line)
{
    const QByteArray utf8 = line.toUtf8();
    Append(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

// The view keeps the address and no copy, so the store has to live as long as it is shown.
// StoreCleared comes first because the caret, the anchor and the counts still refer to the store
// shown before.
void TLogView::ShowStore(LogLines& store)
{
    lines = &store;
    StoreCleared();
    LinesAdded();
}

void TLogView::Clear()
{
    lines->Clear();
    StoreCleared();
}

void TLogView::StoreCleared()
{
    // SaveLog compares this number with the one at its start. A count of lines would not do, as a
    // log can be cleared and filled again to the same length.
    ++clears;
    anchor = cursor = {};
    cursorOnNewest = true;
    linesAdded = false;
    knownLines = refreshedLines = 0;
    refreshFrame.Cancel();
    UpdateScrollBars();
    viewport()->update();
}

void TLogView::Refresh()
{
    if (linesAdded) {
        linesAdded = false;
        // Followed once a frame, not at every line.
        if (followingNewest && cursorOnNewest && !currentLineMarked && hasFocus())
            CursorToNewest();
        topLine = MaxTopLine();
    }
    // While topLine is below this count PaintedLines stops at it, so a repaint between two frames,
    // for a moved caret say, shows no lines that came since.
    refreshedLines = KnownLines();
    scrollBarPace.Request();
    viewport()->update();
}

// Moves the caret and drops the selection, but does not scroll: Refresh sets topLine itself, and
// focusInEvent calls EnsureCursorVisible after it.
void TLogView::CursorToNewest()
{
    if (KnownLines() == 0)
        return;
    anchor = cursor = Position{KnownLines() - 1, 0};
    cursorOnNewest = true;
}

// Brings the screen up to date at once when a frame is pending. Cancel tells whether one was, and
// repaint paints before it returns, where update would wait for the event loop.
void TLogView::Flush()
{
    if (!refreshFrame.Cancel())
        return;
    Refresh();
    viewport()->repaint();
}

void TLogView::UpdateMetrics()
{
    const QFontMetrics metrics(font());
    // At least 1, since lineHeight and charWidth are divisors in VisibleLineCount and PositionAt.
    // The width of 0 is taken for every column by the caret, the selection and hit testing, so the
    // font has to be of fixed pitch.
    lineHeight = std::max(1, metrics.lineSpacing());
    charWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char('0')));
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(charWidth);
    UpdateScrollBars();
}

int TLogView::HeightForLines(int count) const
{
    return 2 * frameWidth() + count * lineHeight + horizontalScrollBar()->sizeHint().height();
}

int TLogView::VisibleLineCount() const
{
    return std::max(1, viewport()->height() / lineHeight);
}

std::size_t TLogView::MaxTopLine() const
{
    const auto visible = std::size_t(VisibleLineCount());
    return KnownLines() > visible ? KnownLines() - visible : 0;
}

void TLogView::SetTopLine(std::size_t top)
{
    topLine = std::min(top, MaxTopLine());
    // The bar follows with its range, at once or, paced, within a second.
    scrollBarPace.Request();
    viewport()->update();
}

void TLogView::scrollContentsBy(int, int)
{
    // The user moved the bar: the line it now stands for. Exact wherever the bar has a value
    // for every line.
    if (settingScrollBar)
        return;
    topLine = scrollScale.TopLine(verticalScrollBar()->value());
    viewport()->update();
}

void TLogView::UpdateScrollBars()
{
    const std::size_t limit = std::numeric_limits<int>::max();
    scrollScale = ScrollScale(MaxTopLine());
    // Changing the range or the value makes Qt call scrollContentsBy. The flag stops that call
    // from working topLine out of the bar again, which would lose the exact line where one bar
    // value stands for several lines.
    settingScrollBar = true;
    verticalScrollBar()->setRange(0, scrollScale.BarMaximum());
    verticalScrollBar()->setPageStep(VisibleLineCount());
    // The bar follows the lines shown; the view repaints only if that moves them.
    const std::size_t shownTop = std::exchange(topLine, std::min(topLine, MaxTopLine()));
    verticalScrollBar()->setValue(scrollScale.BarValue(topLine));
    settingScrollBar = false;
    if (topLine != shownTop)
        viewport()->update();

    // Worked out in 64 bits, with the length held to 33,554,431 units, so that the product with a
    // charWidth of up to 64 still fits an int.
    const qint64 textWidth = qint64(std::min(lines->LongestLine(), limit / 64)) * charWidth + 2 * textMargin;
    horizontalScrollBar()->setRange(0, int(std::max<qint64>(0, textWidth - viewport()->width())));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

QString TLogView::LineText(std::size_t index) const
{
    const std::string line = lines->Line(index);
    return QString::fromUtf8(line.data(), qsizetype(line.size()));
}

std::pair<std::size_t, std::size_t> TLogView::PaintedLines() const
{
    // With the part of a line that the bottom edge cuts. A top line that the user scrolled to
    // past those of the last frame shows the lines that are there.
    const std::size_t shown = topLine < refreshedLines ? std::min(lines->Count(), refreshedLines) : lines->Count();
    return {topLine, std::max(topLine, std::min(shown, topLine + std::size_t(VisibleLineCount()) + 1))};
}

// Draws a line of printable ASCII as one glyph run from a table made for the font, and hands any
// other line to drawText, which can shape text and take glyphs from other fonts. The point is the
// left end of the baseline in both cases.
void TLogView::LineGlyphs::Draw(QPainter& painter, QPointF at, const QString& line)
{
    if (!looked || painter.font() != font) {
        looked = true;
        font = painter.font();
        rawFont = QRawFont::fromFont(font);
        glyphs.fill(0);
        advances.fill({});
        // Codes 32 to 126. Glyph 0 stands for a character the font lacks, so a failed lookup is
        // stored as 0 too, and a line that holds the character goes to drawText.
        for (char16_t c = u' '; c < 127; ++c) {
            const QChar character(c);
            int count = 1;
            if (rawFont.glyphIndexesForChars(&character, 1, &glyphs[c], &count) && count == 1 && glyphs[c] != 0)
                rawFont.advancesForGlyphIndexes(&glyphs[c], &advances[c], 1);
            else
                glyphs[c] = 0;
        }
    }
    const auto length = std::size_t(line.size());
    if (length == 0)
        return;
    lineGlyphs.resize(length);
    linePositions.resize(length);
    QPointF pen;
    for (std::size_t i = 0; i < length; ++i) {
        const char16_t c = line[qsizetype(i)].unicode();
        if (c >= glyphs.size() || glyphs[c] == 0) {
            painter.drawText(at, line);
            return;
        }
        lineGlyphs[i] = glyphs[c];
        linePositions[i] = pen;
        pen += advances[c];
    }
    QGlyphRun run;
    run.setRawFont(rawFont);
    // The run refers to the two vectors without copying them, so they must stay as they are until
    // drawGlyphRun has returned.
    run.setRawData(lineGlyphs.data(), linePositions.data(), int(length));
    painter.drawGlyphRun(at, run);
}

void TLogView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    painter.setFont(font());

    const auto [selectionStart, selectionEnd] = std::minmax(anchor, cursor);
    const auto [first, last] = PaintedLines();
    const int left = textMargin - horizontalScrollBar()->value();
    const int ascent = painter.fontMetrics().ascent();

    std::size_t index = first;
    lines->ForEachLine(first, last, [&](std::string_view line) {
        const int top = int(index - first) * lineHeight;
        const QString text = QString::fromUtf8(line.data(), qsizetype(line.size()));
        if (currentLineMarked && index == cursor.line) {
            // The whole width of the line, and a bar at its left edge.
            QColor tint = palette().color(QPalette::Highlight);
            tint.setAlpha(70);
            painter.fillRect(0, top, viewport()->width(), lineHeight, tint);
            painter.fillRect(0, top, textMargin, lineHeight, palette().color(QPalette::Highlight));
        }
        painter.setPen(palette().color(QPalette::Text));
        lineGlyphs.Draw(painter, QPointF(left, top + ascent), text);

        if (HasSelection() && selectionStart.line <= index && index <= selectionEnd.line) {
            const qsizetype from = index == selectionStart.line ? selectionStart.column : 0;
            // A selection that runs on past this line takes its line break along: show one blank.
            const qsizetype to = index == selectionEnd.line ? selectionEnd.column : text.size() + 1;
            // A selection from column 3 of a line of 10 units into the next line has to = 11, so 8
            // cells are marked: 7 of text and the blank. The whole line is drawn again, clipped to
            // them, so its glyphs stay in place.
            const QRect marked(left + int(from) * charWidth, top, int(to - from) * charWidth, lineHeight);
            painter.fillRect(marked, palette().highlight());
            painter.save();
            painter.setClipRect(marked);
            painter.setPen(palette().color(QPalette::HighlightedText));
            lineGlyphs.Draw(painter, QPointF(left, top + ascent), text);
            painter.restore();
        }
        ++index;
    });
    // The caret, where the keys act, and a frame round the lines: while the view has the focus,
    // also in an empty log, so that the focus is seen at a glance.
    if (hasFocus()) {
        const QRect caret = CharacterRect(cursor);
        if (!caret.isNull())
            painter.fillRect(caret.x(), caret.y(), std::max(1, charWidth / 6), caret.height(), palette().color(QPalette::Text));
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
    }
}

void TLogView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TLogView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        UpdateMetrics();
}

TLogView::Position TLogView::PositionAt(QPoint point) const
{
    if (lines->Count() == 0)
        return {};
    // Above or below the view while dragging: the line just outside, so that the view scrolls.
    const int rowsDown = point.y() >= 0 ? point.y() / lineHeight : (point.y() - lineHeight + 1) / lineHeight;
    const std::size_t line = rowsDown < 0 ? topLine - std::min(topLine, std::size_t(-qint64(rowsDown)))
                                          : std::min(topLine + std::size_t(rowsDown), lines->Count() - 1);
    const int x = point.x() + horizontalScrollBar()->value() - textMargin;
    // Half a character is added to take the nearer gap between two characters: with charWidth 8, x
    // = 11 gives column 1 and x = 12 column 2. A point beyond the text gives its nearer end.
    const qsizetype column = std::max(0, (x + charWidth / 2) / charWidth);
    return {line, std::min(column, LineText(line).size())};
}

// LineText needs a line that exists, so an empty log is answered here with column 0; SelectedRange
// and keyPressEvent rely on that.
TLogView::Position TLogView::EndOfLine(std::size_t line) const
{
    return {line, lines->Count() == 0 ? 0 : LineText(line).size()};
}

void TLogView::MoveCursor(Position to, bool extendSelection)
{
    cursor = to;
    if (!extendSelection)
        anchor = to;
    // True for a plain caret on the last line, or in an empty log. Refresh can then take the caret
    // along as lines arrive; a selection or a caret further up stays put.
    cursorOnNewest = anchor == cursor && cursor.line + 1 >= lines->Count();
    EnsureCursorVisible();
    viewport()->update();
    ReportCursor();
    if (lines->Count() > 0)
        emit CursorMoved(cursor.line);
}

void TLogView::Select(Position from, Position to)
{
    anchor = from;
    MoveCursor(to, true);
}

void TLogView::ReportCursor()
{
    // Finding the offset can scan up to 4095 records, so the work is left out while no assistive
    // technology is listening.
    if (!QAccessible::isActive())
        return;
    const std::uint64_t offset = lines->CharacterOffset(cursor.line) + std::uint64_t(cursor.column);
    QAccessibleTextCursorEvent moved(this, int(std::min<std::uint64_t>(offset, std::numeric_limits<int>::max())));
    QAccessible::updateAccessibility(&moved);
    // The selection may have changed with the cursor: a client asks for it anew.
    QAccessibleTextSelectionEvent selection(this, -1, -1);
    QAccessible::updateAccessibility(&selection);
}

QRect TLogView::CharacterRect(Position place) const
{
    if (place.line < topLine || place.line >= topLine + std::size_t(VisibleLineCount()) + 1)
        return {};
    const int left = textMargin - horizontalScrollBar()->value();
    return {left + int(place.column) * charWidth, int(place.line - topLine) * lineHeight, charWidth, lineHeight};
}

void TLogView::ShowLine(std::size_t line)
{
    const std::size_t visible = std::size_t(VisibleLineCount());
    if (line < topLine)
        SetTopLine(line);
    else if (line >= topLine + visible)
        SetTopLine(line - visible + 1);
}

void TLogView::focusInEvent(QFocusEvent* event)
{
    // Before the focus is told to assistive technology, so that a screen reader reads the newest line.
    const Qt::FocusReason reason = event->reason();
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (followingNewest && !currentLineMarked && byKeyboard) {
        CursorToNewest();
        EnsureCursorVisible();
    }
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TLogView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void TLogView::SetCurrentLine(std::size_t line)
{
    MoveCursor({std::min(line, lines->Count() == 0 ? 0 : lines->Count() - 1), 0}, false);
}

// While the mark is on, Refresh and focusInEvent leave the caret where it is, so new lines do not
// carry the mark away.
void TLogView::SetCurrentLineMarked(bool marked)
{
    if (currentLineMarked == marked)
        return;
    currentLineMarked = marked;
    viewport()->update();
}

void TLogView::EnsureCursorVisible()
{
    ShowLine(cursor.line);

    const int x = int(cursor.column) * charWidth;
    QScrollBar* horizontal = horizontalScrollBar();
    if (x < horizontal->value())
        horizontal->setValue(x);
    else if (x + charWidth > horizontal->value() + viewport()->width() - 2 * textMargin)
        horizontal->setValue(x + charWidth - viewport()->width() + 2 * textMargin);
}

void TLogView::SelectAll()
{
    if (lines->Count() == 0)
        return;
    anchor = {};
    cursor = EndOfLine(lines->Count() - 1);
    cursorOnNewest = false;  // a selection stays as it was made
    viewport()->update();
    emit CursorMoved(cursor.line);
}

// Hands the text between two positions to `write` in order. The first and last lines are converted
// to UTF-16 to be cut at their columns; those between pass through as the store's UTF-8. `from`
// must not come after `to`, and a piece is to be used before `write` returns. With `endLines` a
// break follows the last line too, so that saved batches join up.
template <typename Write>
void TLogView::ForEachPiece(Position from, Position to, bool endLines, Write&& write) const
{
    std::size_t index = from.line;
    lines->ForEachLine(from.line, to.line + 1, [&](std::string_view line) {
        if (index == from.line || index == to.line) {
            // Columns count UTF-16 units.
            const QString text = QString::fromUtf8(line.data(), qsizetype(line.size()));
            const qsizetype start = index == from.line ? from.column : 0;
            const qsizetype end = index == to.line ? to.column : text.size();
            const QByteArray part = text.mid(start, end - start).toUtf8();
            write(std::string_view(part.constData(), std::size_t(part.size())));
        } else {
            write(line);
        }
        if (index != to.line || endLines)
            write(std::string_view("\n"));
        ++index;
    });
}

// Without a selection the range is the whole log, which is how saving covers everything. Callers
// for which no selection means no text test HasSelection first.
std::pair<TLogView::Position, TLogView::Position> TLogView::SelectedRange() const
{
    if (HasSelection())
        return std::minmax(anchor, cursor);
    return {Position{}, EndOfLine(lines->Count() == 0 ? 0 : lines->Count() - 1)};
}

QString TLogView::SelectedText() const
{
    if (!HasSelection())
        return {};
    QByteArray text;
    const auto [start, end] = SelectedRange();
    ForEachPiece(start, end, false, [&text](std::string_view piece) { text.append(piece.data(), qsizetype(piece.size())); });
    return QString::fromUtf8(text);
}

void TLogView::Copy()
{
    const QString message = CopyToClipboard();
    if (!message.isEmpty())
        QMessageBox::warning(this, tr("Copy"), message);
}

QString TLogView::CopyToClipboard() const
{
    if (!HasSelection())
        return {};
    // The text is held once, as UTF-8 in a buffer of its final size: a log of millions of lines
    // makes hundreds of megabytes of it, and a full log more than the machine has. A program
    // that pastes it may have it converted to UTF-16 too: three times its size in all.
    const auto [start, end] = SelectedRange();
    std::size_t size = 0;
    ForEachPiece(start, end, false, [&size](std::string_view piece) { size += piece.size(); });
    const std::size_t left = fixedMemoryLeft != 0 ? fixedMemoryLeft : MemoryLeft();
    constexpr std::size_t copies = 3;
    // The memory left is divided, as size times 3 could overflow. With 300 MB left, a selection of
    // more than 100 MB is refused.
    if (size > left / copies || size > std::size_t(std::numeric_limits<qsizetype>::max())) {
        const QLocale locale;
        return tr("The selection is %1 of text, more than can be copied with the memory left (%2). "
                  "Select fewer lines, or save the log to a file with Save Log As... (Ctrl+S).")
                .arg(locale.formattedDataSize(qint64(std::min<std::size_t>(size, INT64_MAX))),
                     locale.formattedDataSize(qint64(std::min<std::size_t>(left, INT64_MAX))));
    }
    QByteArray text;
    text.reserve(qsizetype(size));
    ForEachPiece(start, end, false, [&text](std::string_view piece) { text.append(piece.data(), qsizetype(piece.size())); });
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("text/plain"), text);
    // The clipboard takes ownership of the data, hence release.
    QGuiApplication::clipboard()->setMimeData(data.release());
    return {};
}

void TLogView::SaveLogAs()
{
    if (lines->Count() == 0)
        return;
    const auto [start, end] = SelectedRange();
    //: The name offered for a saved log, without its ending; lower case, no spaces.
    const QString name = tr("tarnwick-log");
    const QString path = SaveTextFileAs(*this, tr("Save Log As"), name, startFolder ? startFolder() : QString(),
                                        [this](const QString& file) { return SaveLog(file); }, saveCancelled);
    if (path.isEmpty())
        return;
    emit FolderChosen(QFileInfo(path).absolutePath());
    emit Saved(end.line - start.line + 1, path);
}

QString TLogView::SaveLog(const QString& path)
{
    saveCancelled = false;
    if (lines->Count() == 0)
        return {};
    const auto [start, end] = SelectedRange();
    // Between two batches a long save lets the window run, and in that time the log may be
    // cleared under it.
    const std::size_t clearsAtStart = clears;
    const auto write = [&, start = start, end = end](std::size_t first, std::size_t last, std::string& buffer) {
        first += start.line;
        last += start.line - 1;
        ForEachPiece(Position{first, first == start.line ? start.column : 0}, last == end.line ? end : EndOfLine(last),
                     true, [&buffer](std::string_view piece) { buffer += piece; });
    };
    const auto cleared = [&] {
        return clears != clearsAtStart ? tr("The log was cleared while it was being saved to %1; no file was written.")
                                       : QString();
    };
    return WriteTextFile(*this, path, end.line - start.line + 1,
                         {tr("The log could not be saved to %1: %2"), tr("Saving the log to %1..."),
                          tr("Saving the log to %1 was cancelled; no file was written.")},
                         write, cleared, saveCancelled);
}

void TLogView::keyPressEvent(QKeyEvent* event)
{
    if (TextCommandKey(*event, Commands()))
        return;

    const std::size_t lastLine = lines->Count() == 0 ? 0 : lines->Count() - 1;
    const std::size_t page = std::size_t(VisibleLineCount());
    // Keeps the column where the line is long enough and takes its end otherwise. The former
    // column is not remembered: from column 30 through a line of 10 units, the caret goes on at
    // column 10.
    const auto lineAt = [&](std::size_t line) {
        return Position{line, std::min(cursor.column, EndOfLine(line).column)};
    };
    // Every target is worked out before a key is compared, so each must also hold for an empty
    // log: lines stay between 0 and lastLine, and EndOfLine gives column 0.
    const struct {
        QKeySequence::StandardKey move, select;
        Position to;
    } moves[] = {
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
         cursor.column > 0 ? Position{cursor.line, cursor.column - 1}
                           : (cursor.line > 0 ? EndOfLine(cursor.line - 1) : cursor)},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar,
         cursor.column < EndOfLine(cursor.line).column ? Position{cursor.line, cursor.column + 1}
                                                       : (cursor.line < lastLine ? Position{cursor.line + 1, 0} : cursor)},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, lineAt(cursor.line > 0 ? cursor.line - 1 : 0)},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, lineAt(std::min(cursor.line + 1, lastLine))},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, lineAt(cursor.line > page ? cursor.line - page : 0)},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, lineAt(std::min(cursor.line + page, lastLine))},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Position{cursor.line, 0}},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, EndOfLine(cursor.line)},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Position{}},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, EndOfLine(lastLine)},
    };
    for (const auto& move : moves) {
        if (event->matches(move.move) || event->matches(move.select)) {
            MoveCursor(move.to, event->matches(move.select));
            return;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TLogView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        MoveCursor(PositionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

// The anchor stays as the press left it. A pointer above or below the view gives a line outside
// it, which MoveCursor scrolls into sight.
void TLogView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        MoveCursor(PositionAt(event->position().toPoint()), true);
}

// Made afresh for each use, as the flags give the selection and the line count of the moment. The
// functions hold `this`, so the result must not outlive the view.
TextCommands TLogView::Commands()
{
    return {[this] { Copy(); },
            [this] { SelectAll(); },
            [this] { SaveLogAs(); },
            HasSelection(),
            lines->Count() > 0,
            lines->Count() > 0,
            tr("Save Log &As..."),
            QStringLiteral("actionSaveLogAs")};
}

std::unique_ptr<QMenu> TLogView::CreateContextMenu()
{
    return TextCommandsMenu(*this, Commands());
}

void TLogView::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu lives to the end of this statement, and exec does not return until it is closed.
    CreateContextMenu()->exec(event->globalPos());
}
