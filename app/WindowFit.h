#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

class QDockWidget;
class QMainWindow;
class QScrollArea;
class QSplitter;
class QWidget;
class TBoardArea;
class TPanelStatusBar;
class TSearchRun;

// Fits the window to its board: with "Size window to board", the client area takes the board of
// the run's size at 40-pixel squares, or at the largest smaller squares with which the window
// fits its screen's free area, and the window moves onto that area where it must; otherwise, or
// where the desktop sizes the window (maximised, full screen), the board takes the largest
// squares that fit its pane. Follows the window's screen.
class TWindowFit : public QObject {
    Q_OBJECT

public:
    // What stands around the board: the options pane, the bar between the panes, the status bar.
    struct Around {
        QWidget& leftPane;
        QScrollArea& options;  // in the options pane, over the log: scrolls where it cannot be whole
        QWidget& log;  // the options pane's width is the log's
        QSplitter& splitter;
        TPanelStatusBar& statusBar;
    };
    TWindowFit(QMainWindow& window, TBoardArea& area, Around around, const TSearchRun& run);
    // A pane beside the board, which a fitted window makes room for while it is shown.
    void SetBeside(QDockWidget* pane) { beside = pane; }

    // With "Size window to board" and a window the desktop does not size: sizes the client area
    // so that the n x n board fits beside the options pane at its current width, n the run's
    // size; else fills the pane. The map takes its height for n either way.
    void FitWindowToBoard();
    // Gives the board the squares of the pane where it fills it.
    void FillPaneWithBoard();
    // The squares of a new n x n board.
    int TileSizeFor(int n) const;
    // Maximised or full screen: the window's size is not ours to choose.
    bool SizedByTheDesktop() const;
    // A window of the size kept from the last time grows to what its controls and a board of
    // the smallest squares need.
    void GrowToTheControls();
    // The window is shown: from now on it follows its screen.
    void FollowScreen();

private:
    void WatchScreen();
    bool BoardFillsPane() const;
    // Where the board's pane cannot hold an n x n board at the smallest squares, the pane beside
    // it gives it room, as far as its own controls let it.
    void MakeRoomForBoard(int n);
    // The client area that fits an n x n board of squares of `square` pixels.
    QSize BoardClientSize(int n, int square) const;
    // The client area besides the board.
    QSize AroundTheBoard() const;
    // The options pane's height with every option whole and the log's least height.
    int LeftPaneHeight() const;
    // The squares the board keeps: the pane's, where the board fills it; else the fitted ones,
    // where the pane holds them.
    int KeptTileSize(int n) const;
    int FittedTileSize(int n) const;
    QMargins FrameMargins() const;
    // Gives the client area `size`, moving the window when it must so that all of it with its
    // frame lies in the screen's free area; `withinScreen`, no larger than that area.
    void ResizeOnScreen(QSize size, bool withinScreen);
    void ScreenChanged();

    QMainWindow& window;
    TBoardArea& area;
    Around around;
    QDockWidget* beside = nullptr;
    const TSearchRun& run;
    QMetaObject::Connection screenConnection;
};
