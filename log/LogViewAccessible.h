#pragma once

#include <QAccessibleWidget>

class TLogView;

// The log as assistive technology reads it: a read-only multi-line text whose characters are the
// lines', one line break between two lines, with the view's cursor as the caret and its
// selection. The text of a range is made when it is asked for; the offsets come from the store's
// own index, built only when something asks (LogLines::CharacterOffset). Offsets are ints: a log
// of more than 2^31 characters shows its first 2^31 - 1. A text asked for is cut at maxText
// characters, so that no client can take the program's memory with one call.
class TLogViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    static constexpr int maxText = 1 << 20;

    explicit TLogViewAccessible(TLogView* view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    struct Place;
    TLogView* View() const;
    Place PlaceAt(int offset) const;
    int OffsetOf(std::size_t line, qsizetype column) const;
};

// For QAccessible::installFactory: the log view's interface.
QAccessibleInterface* LogViewAccessibleFactory(const QString& className, QObject* object);
