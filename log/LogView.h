#pragma once

#include "FrameTimer.h"
#include "LogLines.h"
#include "ReportPace.h"
#include "ScrollScale.h"
#include "TextCommands.h"

#include <QAbstractScrollArea>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class QMenu;
struct TextCommands;

// The message pane: a read-only view of a LogLines store, for logs of hundreds of millions of
// lines: its own, or one that another owns and writes (ShowStore), which then tells the view of
// the lines it added (LinesAdded) and of a clear (StoreCleared). Lines can be selected with the
// mouse and the keyboard, copied, and saved to a file; the view follows the newest line as lines
// arrive. Appending does not paint: the scroll bars and the visible lines are brought up to date
// at most once per screen frame.
class TLogView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TLogView(QWidget* parent = nullptr);

    // Shows `store` in place of the view's own from now on, from its first line; `store` outlives
    // the view.
    void ShowStore(LogLines& store);
    // The store shown has lines the view has not shown yet: those it has now are shown at the
    // next frame, with no line that comes after this call.
    void LinesAdded() { LinesAppended(knownLines); }
    // The store shown was cleared: the view shows it empty at once.
    void StoreCleared();

    // utf8Line holds no line break. To the store shown.
    void Append(std::string_view utf8Line);
    void Append(const char* utf8Line) { Append(std::string_view(utf8Line)); }
    void Append(const QString& line);
    // The line of a search event; see LogLines::AppendEvent.
    void AppendEvent(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4);
    // Clears the store shown.
    void Clear();
    // Shows the lines appended since the last repaint now, rather than at the next frame.
    void Flush();

    const LogLines& Lines() const { return *lines; }
    // The lines a paint draws now, the first and one past the last: from the top line, those
    // there at the last frame. Lines appended since wait for the next frame, so that the log
    // shows what the board shows whenever the window paints.
    std::pair<std::size_t, std::size_t> PaintedLines() const;
    // The height at which the view shows `count` whole lines, with its frame and scroll bar.
    int HeightForLines(int count) const;
    // Fixes the store's memory budget, in bytes, in place of the one taken from the machine.
    void SetMemoryBudget(std::size_t bytes) { lines->SetBudget(bytes); }

    void SelectAll();
    QString SelectedText() const;
    // Puts the selected text on the clipboard, one line per line, or says in a message box why it
    // cannot; does nothing without a selection.
    void Copy();
    // As Copy, returning the message instead of showing it: empty on success. A selection whose
    // text would not fit in the memory left (MemoryLeft(), or what SetMemoryLeft fixed) is not
    // copied, and the clipboard keeps what it held.
    QString CopyToClipboard() const;
    // Fixes what counts as the memory left for a copy, in bytes, in place of the machine's.
    void SetMemoryLeft(std::size_t bytes) { fixedMemoryLeft = bytes; }

    // Asks for a file name and saves the log, or the selection when there is one, reporting a
    // failure in a message box. The dialog opens in the folder `startFolder` gives as it opens
    // (SetStartFolder), and tells the folder the user chose (FolderChosen).
    void SaveLogAs();
    // Where Save Log As opens; without one, or where it gives an empty folder, in the documents
    // folder.
    void SetStartFolder(FolderSource folder) { startFolder = std::move(folder); }
    // Writes the log, or the selection when there is one, to `path` as UTF-8 text, each line
    // ending in a line break. The file is replaced only when all of it has been written: a failure
    // or a cancel leaves any existing file as it was. A long save shows a progress dialog whose
    // Cancel ends it. Returns an empty string on success, else the message to show the user.
    QString SaveLog(const QString& path);

    // Moves the cursor to the start of `line` (< Lines().Count()), as a click there would.
    void SetCurrentLine(std::size_t line);
    // Shows the line that holds the cursor plainly highlighted, as the line whose step the
    // board shows.
    void SetCurrentLineMarked(bool marked);
    // While a run goes on, the log follows it for a reader: the focus that arrives by the
    // keyboard puts the cursor at the start of the newest line, and while it has the focus a
    // cursor on the newest line stays on the newest line as lines come, from frame to frame; not
    // while the board shows the step of the cursor's line (SetCurrentLineMarked). Neither moves
    // the board back to a past step (no CursorMoved); only the focus's arrival tells assistive
    // technology.
    void SetFollowingNewest(bool following) { followingNewest = following; }
    // Paced, the scroll bars follow the lines that come at most once a second: each of their
    // moves is told to assistive technology. The lines are painted at every frame all the same.
    void SetPacedReports(bool paced) { scrollBarPace.SetPaced(paced); }

    // The view's context menu (Copy, Select All, Save Log As), owned by the caller.
    std::unique_ptr<QMenu> CreateContextMenu();
    // Those commands, as they can act now; also on their keys.
    TextCommands Commands();

    // A place between two characters: line index, and column in UTF-16 units of that line.
    struct Position {
        std::size_t line = 0;
        qsizetype column = 0;
        auto operator<=>(const Position&) const = default;
    };
    Position Cursor() const { return cursor; }
    // Where the selection started; equal to Cursor() when nothing is selected.
    Position Anchor() const { return anchor; }
    // Selects from `anchor` to `cursor`, each within the log, as a drag from one to the other.
    void Select(Position anchor, Position cursor);
    // The place nearest to `point`, in the viewport's coordinates.
    Position PositionAt(QPoint point) const;
    // The box of the character after `place` in the viewport's coordinates, where it is shown.
    QRect CharacterRect(Position place) const;
    // Scrolls so that `line` is shown, moving nothing else.
    void ShowLine(std::size_t line);

signals:
    // The cursor moved (keys, mouse, Select All, SetCurrentLine), to `line` or within it.
    void CursorMoved(std::size_t line);
    // Save Log As wrote `lines` lines to the file `path`.
    void Saved(std::size_t lines, const QString& path);
    // The user chose a file in `folder` in Save Log As, whether or not it was then written.
    void FolderChosen(const QString& folder);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:

    void LinesAppended(std::size_t countBefore);
    // The lines of the store the view was told of, which it shows from the next frame on; a
    // store that another writes may hold more.
    std::size_t KnownLines() const { return std::min(knownLines, lines->Count()); }
    void Refresh();
    void UpdateMetrics();
    void UpdateScrollBars();
    int VisibleLineCount() const;
    // Shows the log from line `top` down, as far as the lines reach.
    void SetTopLine(std::size_t top);
    std::size_t MaxTopLine() const;
    QString LineText(std::size_t index) const;
    Position EndOfLine(std::size_t line) const;
    void MoveCursor(Position to, bool extendSelection);
    void EnsureCursorVisible();
    // Tells assistive technology, if any listens, where the cursor and the selection are now.
    void ReportCursor();
    // Puts the cursor, with nothing selected, at the start of the newest line, if it is not there.
    void CursorToNewest();
    bool HasSelection() const { return anchor != cursor; }
    // Calls write(std::string_view) with the UTF-8 text from `from` to `to`, in pieces, with a
    // line break between two lines and, when `endLines` is set, after the last one too.
    template <typename Write>
    void ForEachPiece(Position from, Position to, bool endLines, Write&& write) const;
    // What Copy and Save take: the selection, or for Save without one, the whole log.
    std::pair<Position, Position> SelectedRange() const;

    static constexpr int textMargin = 2;

    // Draws a line with its baseline's start at `at`, as the painter's drawText does, pixel for
    // pixel, in the log's font of fixed pitch (which neither kerns nor joins letters): a line of
    // printable ASCII from the font's glyphs and advances, looked up once a font, with no layout;
    // any other line by drawText. A playing run shows new lines at every frame, and laying them
    // out (itemizing and shaping) took more than a third of the log's paint.
    class LineGlyphs {
    public:
        void Draw(QPainter& painter, QPointF at, const QString& line);

    private:
        bool looked = false;  // up for `font`
        QFont font;
        QRawFont rawFont;
        std::array<quint32, 128> glyphs{};  // by character; 0: none in the font
        std::array<QPointF, 128> advances{};
        std::vector<quint32> lineGlyphs;
        std::vector<QPointF> linePositions;
    };

    LogLines ownLines;
    LogLines* lines = &ownLines;  // the store shown
    Position anchor;  // where the selection started; equal to cursor when nothing is selected
    Position cursor;
    bool linesAdded = false;
    std::size_t knownLines = 0;
    std::size_t refreshedLines = 0;  // the lines known at the last refresh
    // Counts the Clear() calls, so that a save that lets the window run can tell that the lines
    // it was writing are gone.
    std::size_t clears = 0;
    bool saveCancelled = false;  // the last SaveLog ended by the user's Cancel
    bool currentLineMarked = false;
    bool followingNewest = false;
    bool cursorOnNewest = true;  // the cursor, with nothing selected, was put on the newest line
    std::size_t fixedMemoryLeft = 0;  // 0: the machine's
    FolderSource startFolder;
    TFrameTimer refreshFrame{*this, [this] { Refresh(); }};
    TReportPace scrollBarPace{[this] { UpdateScrollBars(); }};
    // The first line shown. The vertical scroll bar follows it through scrollScale, since a log
    // can have more lines than the bar has values.
    std::size_t topLine = 0;
    ScrollScale scrollScale;
    bool settingScrollBar = false;
    int lineHeight = 1;
    int charWidth = 1;
    LineGlyphs lineGlyphs;
};
