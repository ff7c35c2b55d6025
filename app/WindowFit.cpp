#include "WindowFit.h"

#include "BoardArea.h"
#include "ErrorReport.h"
#include "SearchRun.h"
#include "StatusBar.h"
#include "VisualBoard.h"

#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QSplitter>
#include <QWindow>

#include <algorithm>

TWindowFit::TWindowFit(QMainWindow& window, TBoardArea& area, Around around, const TSearchRun& run)
    : QObject(&window), window(window), area(area), around(around), run(run)
{
    area.SetTileSizeFor([this](int n) { return TileSizeFor(n); });
    connect(&area, &TBoardArea::resized, this, &TWindowFit::FillPaneWithBoard);
    // A taller map takes its room from the board's squares, or a fitted window grows for it.
    connect(&area, &TBoardArea::mapHeightChanged, this, Guarded(this, &TWindowFit::FitWindowToBoard));
    connect(&area, &TBoardArea::roomUnderBoardChanged, this, Guarded(this, &TWindowFit::FitWindowToBoard));
}

void TWindowFit::FitWindowToBoard()
{
    const int n = run.BoardSize();
    area.ShowMap(run.Options().showSearchMap, n);
    area.SetNumbersBeside(BoardFillsPane());
    if (!run.Options().sizeWindowToBoard || SizedByTheDesktop()) {
        // The window keeps the size it has; the board takes what room there is.
        MakeRoomForBoard(n);
        FillPaneWithBoard();
        return;
    }
    const int square = FittedTileSize(n);
    // The screen has changed under a board: the same board, with squares of the new size.
    if (area.Board() && area.Board()->RowCount() == n)
        area.Retile(square);
    ResizeOnScreen(BoardClientSize(n, square), true);
    MakeRoomForBoard(n);
}

void TWindowFit::MakeRoomForBoard(int n)
{
    const int wanting = area.BoardSide(n, TBoardArea::smallestSquare) - area.Width();
    if (wanting <= 0 || !beside || !beside->isVisible())
        return;
    const int given = std::clamp(beside->width() - beside->minimumSizeHint().width(), 0, wanting);
    if (given > 0) {
        window.resizeDocks({beside}, {beside->width() - given}, Qt::Horizontal);
        window.layout()->activate();
    }
}

bool TWindowFit::SizedByTheDesktop() const
{
    return window.isMaximized() || window.isFullScreen();
}

bool TWindowFit::BoardFillsPane() const
{
    return !run.Options().sizeWindowToBoard || SizedByTheDesktop();
}

int TWindowFit::TileSizeFor(int n) const
{
    return BoardFillsPane() ? area.PaneTileSize(n) : FittedTileSize(n);
}

void TWindowFit::FillPaneWithBoard()
{
    // A board that fills its pane has the room for its numbers beside it, where the pieces leave
    // them whole; a fitted one, its squares' size as the pictures have it.
    area.SetNumbersBeside(BoardFillsPane());
    if (area.Board())
        area.Retile(KeptTileSize(area.Board()->RowCount()));
}

int TWindowFit::KeptTileSize(int n) const
{
    const int pane = area.PaneTileSize(n);
    // A fitted window that its screen cannot hold whole (large text, the search code shown)
    // has a pane smaller than the board it was fitted to: the board takes the pane's squares.
    return BoardFillsPane() ? pane : std::min(pane, FittedTileSize(n));
}

QSize TWindowFit::BoardClientSize(int n, int square) const
{
    const QSize aside = AroundTheBoard();
    // No narrower than the status bar needs to show the search's progress.
    const int side = area.BoardSide(n, square);
    const int width = std::max(side + aside.width(), around.statusBar.WidthForProgress());
    // Every option whole, and the log or the solutions with room for two lines under their tabs:
    // a small board's window is no lower.
    return {width, std::max(side + area.RoomUnderBoard(n, square, width - aside.width()), LeftPaneHeight()) + aside.height()};
}

int TWindowFit::LeftPaneHeight() const
{
    return around.leftPane.layout()->minimumSize().height() - around.options.minimumSizeHint().height() +
           around.options.sizeHint().height();
}

QSize TWindowFit::AroundTheBoard() const
{
    // The pane, and the bar between it and the board.
    const int besideWidth = beside && beside->isVisible()
                                    ? beside->width() +
                                              window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window)
                                    : 0;
    return {around.log.width() + around.splitter.handleWidth() + 3 + besideWidth, around.statusBar.height() + 2};
}

int TWindowFit::FittedTileSize(int n) const
{
    const int natural = area.NaturalTileSize();
    const QScreen* display = window.screen();
    if (!display)
        return natural;
    const QMargins frame = FrameMargins();
    const QSize room = display->availableGeometry().size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize fixed = AroundTheBoard();
    // The legends under the board take the lines of the pane's width, which follows the squares:
    // first as at full squares, then at the squares that leave room for them, until their lines
    // fit. The map, a quarter of the board high, is lower at smaller squares: then larger ones
    // while they fit.
    const auto mapRoom = [&](int square) {
        return area.RoomUnderBoard(n, square, std::max(area.BoardSide(n, square), around.statusBar.WidthForProgress() - fixed.width()));
    };
    int square = natural;
    int map = mapRoom(natural);
    for (int pass = 0; pass < 3; ++pass) {
        square = std::clamp(std::min(room.width() - fixed.width(), room.height() - fixed.height() - map) / std::max(1, n),
                            TBoardArea::smallestSquare, natural);
        const int needed = mapRoom(square);
        if (needed <= map)
            break;
        map = needed;
    }
    const auto fits = [&](int square) {
        const int side = area.BoardSide(n, square);
        return side <= room.width() - fixed.width() && side + mapRoom(square) <= room.height() - fixed.height();
    };
    // The band of the numbers, where the squares are too small to hold them, takes its room
    // from the squares.
    while (square > TBoardArea::smallestSquare && !fits(square))
        --square;
    while (square < natural && fits(square + 1))
        ++square;
    return square;
}

// The frame is known once the window manager has framed the window; before the window is first
// shown it counts as none, and the window then starts at a size that fits anyway. Asked of the
// platform window, which follows the window manager's changes, not of the frame the widget
// remembers from its last move.
QMargins TWindowFit::FrameMargins() const
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// Size and place go to the window manager in one request: a resize and a move sent one after the
// other may be placed against each other.
void TWindowFit::ResizeOnScreen(QSize size, bool withinScreen)
{
    const QScreen* display = window.screen();
    if (!display || !window.isVisible() || SizedByTheDesktop()) {
        window.resize(size);
        return;
    }
    const QMargins margins = FrameMargins();
    const QRect free = display->availableGeometry();
    // A fitted window no larger than the screen's free area: the board takes the squares of its
    // pane, and the options scroll.
    if (withinScreen)
        size = size.boundedTo(free.marginsRemoved(margins).size());
    QRect frame = QRect(window.geometry().topLeft(), size).marginsAdded(margins);
    frame.moveLeft(std::max(free.left(), std::min(frame.left(), free.right() + 1 - frame.width())));
    frame.moveTop(std::max(free.top(), std::min(frame.top(), free.bottom() + 1 - frame.height())));
    window.setGeometry(frame.marginsRemoved(margins));
}

void TWindowFit::GrowToTheControls()
{
    if (!SizedByTheDesktop())
        ResizeOnScreen(window.size().expandedTo(BoardClientSize(run.BoardSize(), TBoardArea::smallestSquare)), false);
}

// A fitted window follows its screen: to another one, or as the screen's free area changes.
void TWindowFit::FollowScreen()
{
    connect(window.windowHandle(), &QWindow::screenChanged, this, Guarded(this, &TWindowFit::ScreenChanged));
    WatchScreen();
}

void TWindowFit::WatchScreen()
{
    disconnect(screenConnection);
    if (QScreen* display = window.screen())
        screenConnection = connect(display, &QScreen::availableGeometryChanged, this,
                                   Guarded(this, &TWindowFit::ScreenChanged));
}

void TWindowFit::ScreenChanged()
{
    WatchScreen();
    if (run.Options().sizeWindowToBoard)
        FitWindowToBoard();
}
