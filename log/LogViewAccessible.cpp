/*
 * Answers assistive technology's questions about the log by translating between its flat int
 * offsets and the view's line and column places. Incoming offsets pass through PlaceAt, outgoing
 * places through OffsetOf, and the text in between is built from the store's lines on request. The
 * adapter keeps no state of its own: cursor, selection and lines are read from the view at each
 * call, and changes to the selection go back through TLogView::Select. The queries for the unit
 * before or after an offset are built on textAtOffset, whose -1 offsets mean that there is no such
 * unit.
 */
#include "LogViewAccessible.h"

#include "CountText.h"
#include "LogView.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

namespace {

constexpr std::uint64_t maxOffset = std::numeric_limits<int>::max();

}  // namespace

// The default value, the start of the log, is also what PlaceAt gives for an empty log.
struct TLogViewAccessible::Place {
    std::size_t line = 0;
    qsizetype column = 0;  // up to the line's length: its line break
};

TLogViewAccessible::TLogViewAccessible(TLogView* view) : QAccessibleWidget(view, QAccessible::EditableText)
{
}

TLogView* TLogViewAccessible::View() const
{
    // The constructor takes nothing but a TLogView, so the unchecked cast names the right type.
    return static_cast<TLogView*>(widget());
}

void* TLogViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: with two base classes the text interface lies at another address than the
    // object, and a void pointer cannot be adjusted later.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TLogViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    state.focusable = true;
    return state;
}

QString TLogViewAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description) {
        const LogLines& lines = View()->Lines();
        if (lines.Count() == 0)
            return TLogView::tr("No lines");
        return TLogView::tr("%1 line(s); the cursor is on line %2", nullptr, PluralCount(lines.Count()))
                .arg(CountText(std::int64_t(lines.Count())), CountText(std::int64_t(View()->Cursor().line + 1)));
    }
    return QAccessibleWidget::text(t);
}

TLogViewAccessible::Place TLogViewAccessible::PlaceAt(int offset) const
{
    const LogLines& lines = View()->Lines();
    if (lines.Count() == 0 || offset <= 0)
        return {};
    const std::size_t line = lines.LineAtCharacter(std::uint64_t(offset));
    const std::uint64_t column = std::uint64_t(offset) - lines.CharacterOffset(line);
    return {line, qsizetype(std::min<std::uint64_t>(column, lines.LineLength(line)))};
}

int TLogViewAccessible::OffsetOf(std::size_t line, qsizetype column) const
{
    // Added in 64 bits and only then cut, so a place too far for an int gives the largest offset
    // instead of a wrapped, negative one.
    const std::uint64_t offset = View()->Lines().CharacterOffset(line) + std::uint64_t(column);
    return int(std::min(offset, maxOffset));
}

int TLogViewAccessible::characterCount() const
{
    return int(std::min(View()->Lines().CharacterCount(), maxOffset));
}

int TLogViewAccessible::cursorPosition() const
{
    const TLogView::Position cursor = View()->Cursor();
    return OffsetOf(cursor.line, cursor.column);
}

void TLogViewAccessible::setCursorPosition(int position)
{
    const Place place = PlaceAt(position);
    // Equal ends move the cursor and drop any selection.
    View()->Select({place.line, place.column}, {place.line, place.column});
}

int TLogViewAccessible::selectionCount() const
{
    return View()->Anchor() != View()->Cursor() ? 1 : 0;
}

void TLogViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    // Named copies are needed here, since minmax returns references and would leave them dangling
    // on temporaries. Sorting puts a selection dragged backwards, with its cursor before its
    // anchor, into text order.
    const TLogView::Position anchor = View()->Anchor(), cursor = View()->Cursor();
    const auto [from, to] = std::minmax(anchor, cursor);
    *startOffset = OffsetOf(from.line, from.column);
    *endOffset = OffsetOf(to.line, to.column);
}

// The view has one selection: a new one takes the place of the old.
void TLogViewAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TLogViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const Place from = PlaceAt(startOffset), to = PlaceAt(endOffset);
    // The end offset becomes the cursor, so a start greater than the end makes a backward
    // selection.
    View()->Select({from.line, from.column}, {to.line, to.column});
}

void TLogViewAccessible::removeSelection(int selectionIndex)
{
    // Collapses the selection onto the cursor, which stays where it is.
    if (selectionIndex == 0)
        View()->Select(View()->Cursor(), View()->Cursor());
}

QString TLogViewAccessible::text(int startOffset, int endOffset) const
{
    const LogLines& lines = View()->Lines();
    const int count = characterCount();
    startOffset = std::clamp(startOffset, 0, count);
    // A negative end means the end of the text; an end before the start gives an empty range.
    endOffset = std::clamp(endOffset < 0 ? count : endOffset, startOffset, count);
    // Widened to 64 bits because a start near the int maximum plus maxText would overflow.
    endOffset = int(std::min<qint64>(endOffset, qint64(startOffset) + maxText));
    if (startOffset == endOffset)
        return {};
    const Place from = PlaceAt(startOffset), to = PlaceAt(endOffset);
    QString text;
    text.reserve(endOffset - startOffset);
    std::size_t line = from.line;
    std::string spoken;
    lines.ForEachLine(from.line, to.line + 1, [&](std::string_view utf8) {
        spoken.assign(utf8);
        // Works on a copy, as the store's bytes are only viewed. The columns found by PlaceAt are
        // applied to the changed text, so they must mean the same places in it.
        LogLines::MakeSpoken(spoken);
        const QString whole = QString::fromStdString(spoken);
        const qsizetype first = line == from.line ? from.column : 0;
        const qsizetype end = line == to.line ? to.column : whole.size();
        // A negative length would make mid take all the rest of the line, hence the lower bound of
        // 0.
        text += QStringView(whole).mid(first, std::max<qsizetype>(0, end - first));
        if (line != to.line)
            text += u'\n';
        ++line;
    });
    return text;
}

namespace {

// The unit of text holding `column` of `text`, a line, as [start, end) within it.
std::pair<qsizetype, qsizetype> UnitInLine(const QString& text, qsizetype column, QAccessible::TextBoundaryType boundary)
{
    if (boundary == QAccessible::CharBoundary)
        return {column, column + 1};
    // Every boundary type left is treated as a line; the extra 1 takes in its line break.
    if (boundary != QAccessible::WordBoundary)
        return {0, text.size() + 1};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    finder.setPosition(column);
    // In "ab cd", column 4 is inside a word, so the start goes back to 3 and the end forward to 5.
    // toPreviousBoundary moves the finder, so the position is set again before looking for the
    // end. At column 5 no boundary follows, and the unit is the line break, 5 to 6.
    const qsizetype start = finder.isAtBoundary() ? column : finder.toPreviousBoundary();
    finder.setPosition(column);
    const qsizetype end = finder.toNextBoundary();
    return {std::max<qsizetype>(0, start), end < 0 ? text.size() + 1 : end};
}

}  // namespace

QString TLogViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    const int count = characterCount();
    *startOffset = *endOffset = -1;
    // An offset equal to the count is accepted: the caret can stand after the last character.
    if (offset < 0 || offset > count || View()->Lines().Count() == 0)
        return {};
    if (boundaryType == QAccessible::NoBoundary) {
        *startOffset = 0;
        *endOffset = count;
        return text(0, count);
    }
    // Sentences and paragraphs are lines, each with its line break.
    const Place place = PlaceAt(std::min(offset, count));
    std::string spoken = View()->Lines().Line(place.line);
    LogLines::MakeSpoken(spoken);
    const QString line = QString::fromStdString(spoken);
    const auto [start, end] = UnitInLine(line, place.column, boundaryType);
    // UnitInLine counts a line break after every line, but the last line has none, so the end is
    // cut at the count.
    const int lineStart = OffsetOf(place.line, 0);
    *startOffset = lineStart + int(start);
    *endOffset = std::min(count, lineStart + int(end));
    return text(*startOffset, *endOffset);
}

QString TLogViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const
{
    int start = 0, end = 0;
    textAtOffset(offset, boundaryType, &start, &end);
    *startOffset = *endOffset = -1;
    // Covers both a failed lookup, -1, and a unit that starts the text. Otherwise the character
    // just before the unit lies in the one wanted.
    if (start <= 0)
        return {};
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString TLogViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const
{
    int start = 0, end = 0;
    textAtOffset(offset, boundaryType, &start, &end);
    *startOffset = *endOffset = -1;
    // The end is exclusive, so it is already the first offset of the next unit, unless the text
    // stops there.
    if (end < 0 || end >= characterCount())
        return {};
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

QRect TLogViewAccessible::characterRect(int offset) const
{
    const Place place = PlaceAt(offset);
    const QRect box = View()->CharacterRect({place.line, place.column});
    // Returned as null, since mapping it would give a place on the screen to a character that has
    // no box.
    if (box.isNull())
        return {};
    return {View()->viewport()->mapToGlobal(box.topLeft()), box.size()};
}

int TLogViewAccessible::offsetAtPoint(const QPoint& point) const
{
    const TLogView::Position place = View()->PositionAt(View()->viewport()->mapFromGlobal(point));
    return OffsetOf(place.line, place.column);
}

void TLogViewAccessible::scrollToSubstring(int startIndex, int)
{
    // Only the start counts; the cursor and the selection stay as they are.
    View()->ShowLine(PlaceAt(startIndex).line);
}

// The log's text is plain: one run without attributes.
QString TLogViewAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QAccessibleInterface* LogViewAccessibleFactory(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<TLogView*>(object))
        return new TLogViewAccessible(view);
    // Null tells Qt that this factory does not handle the object, so it can try others.
    return nullptr;
}
