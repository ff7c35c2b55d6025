#pragma once

#include "FrameTimer.h"
#include "LogLines.h"

#include <QAbstractScrollArea>

#include <compare>
#include <memory>
#include <string_view>

class QMenu;

// The message pane: a read-only view of a LogLines store, for logs of millions of lines.
// Lines can be selected with the mouse and the keyboard and copied; the view follows the newest
// line as lines arrive. Appending does not paint: the scroll bars and the visible lines are
// brought up to date at most once per screen frame.
class TLogView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TLogView(QWidget* parent = nullptr);

    // utf8Line holds no line break.
    void Append(std::string_view utf8Line);
    void Append(const char* utf8Line) { Append(std::string_view(utf8Line)); }
    void Append(const QString& line);
    void Clear();
    // Shows the lines appended since the last repaint now, rather than at the next frame.
    void Flush();

    const LogLines& Lines() const { return lines; }

    void SelectAll();
    QString SelectedText() const;
    // Puts the selected text on the clipboard, one line per line; does nothing without a selection.
    void Copy() const;

    // The view's context menu (Copy, Select All), owned by the caller.
    std::unique_ptr<QMenu> CreateContextMenu();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // A place between two characters: line index, and column in UTF-16 units of that line.
    struct Position {
        std::size_t line = 0;
        qsizetype column = 0;
        auto operator<=>(const Position&) const = default;
    };

    void Refresh();
    void UpdateMetrics();
    void UpdateScrollBars();
    int VisibleLineCount() const;
    QString LineText(std::size_t index) const;
    Position PositionAt(QPoint point) const;
    Position EndOfLine(std::size_t line) const;
    void MoveCursor(Position to, bool extendSelection);
    void EnsureCursorVisible();
    bool HasSelection() const { return anchor != cursor; }

    static constexpr int textMargin = 2;

    LogLines lines;
    Position anchor;  // where the selection started; equal to cursor when nothing is selected
    Position cursor;
    bool linesAdded = false;
    TFrameTimer refreshFrame{*this, [this] { Refresh(); }};
    int lineHeight = 1;
    int charWidth = 1;
};
