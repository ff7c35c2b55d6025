#pragma once

#include "FrameTimer.h"
#include "GameBoard.h"
#include "LogTimeline.h"
#include "VisualBoard.h"
#include "ui_REzazavMain.h"

#include <QMainWindow>
#include <QSystemTrayIcon>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>


enum class PlayState : std::int8_t { Stopped = 0, Paused = 1, Playing = 2 };

class TfrmREzazavMain;

// The one main window. Its constructor sets it before anything else, so that code that is given
// no window (the search's callback) reaches it from the first event on.
extern TfrmREzazavMain* frmREzazavMain;
// Asks a running search to end: 0 no, 1 yes. Raised by StopRun and by closing the window,
// cleared when a run starts afresh and when a search completes.
extern std::int32_t stopRequested;
// Indexed by PlayState.
extern const QString stateTexts[3];
extern const QString versionText;

// The callback of every search the window runs: logs, draws, counts and pauses for each event,
// then lets the window handle its pending input, so that every handler of the window can run
// between two events. Answers QueryStop with stopRequested.
std::int32_t SolverEventHandler(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                                std::int32_t i3, std::int32_t i4);
// Shows one step of the search on the board, with the marks of a collision, and waits for the
// animation delay, when animating.
void DrawStep(const std::uint8_t* cells, BoardMarks marks = {});

// The main window: the controls, the option flags that mirror the check boxes, the run state,
// the status bar and the notification-area icon.
class TfrmREzazavMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmREzazavMain(QWidget* parent = nullptr);
    ~TfrmREzazavMain() override;

    // panelIndex is 0, 1 or 2.
    void SetStatusText(int panelIndex, const QString& text);
    // The only way playState changes, so that status panel 0 always shows it.
    void SetPlayState(PlayState state);
    // Asks a running search to stop and enters Stopped; does not wait for the search.
    void StopRun();
    // Shows the five option flags in their boxes; each box that changes runs its handler.
    void SyncOptionBoxes();

    // Builds a new, empty board view for the size in the size box, in place of the old one.
    void edtGridSizeChange();
    // Hands the queen or rook pictures, as queensMode says, to the board view.
    void AssignPiecePictures();
    // Sizes the client area so that the n x n board fits beside the message pane at its current
    // width: of 40-pixel squares, or of the largest smaller squares with which the window fits
    // in its screen's free area; then moves the window onto that area where it must.
    void FitWindowToBoard();

    // Run control. A run happens inside StartOrResume: it returns when the search has ended.
    // Starts a run when Stopped, resumes when Paused, does nothing when Playing.
    void StartOrResume();
    // Pauses a playing run until Play resumes it or a stop is requested.
    void PauseRun();
    void WaitWhilePaused();
    // Appends the line of an event to the message pane when text messages are on; the pane keeps
    // the event and makes the line's text when it shows it.
    void LogEvent(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                  std::int32_t i4);
    void CountSolution();
    // Ends a complete search.
    void FinishRun();
    // True while a search is on the call stack, also while it unwinds after a stop.
    bool SearchRunning() const { return searchRunning; }
    // The notification icon's hint; the icon shows it from the next screen frame on.
    const QString& TrayHint() const { return trayHint; }

    std::int32_t solutionCount = 0;
    std::unique_ptr<GameBoard> gameBoard;  // the engine of the current or the last run
    bool queensMode = true;
    TVisualBoard* visualBoard = nullptr;   // owned by pnlBoard; null until the first board
    bool showTextMessages = false;
    bool pauseAfterSolution = false;
    bool animatePlacements = true;
    bool sizeWindowToBoard = true;
    bool singleStep = false;
    PlayState playState = PlayState::Stopped;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend std::int32_t SolverEventHandler(const std::uint8_t*, SolverEvent, std::int32_t, std::int32_t,
                                           std::int32_t, std::int32_t);
    friend void DrawStep(const std::uint8_t* cells, BoardMarks marks);

    void FormCreate();
    void FormClose();
    void ConnectHandlers();
    void LayOutBeforeFirstShow();
    void SetUpRunButtons();
    void SetUpTrayIcon();
    // The board's tile pictures, as boardPictures holds them.
    enum TilePicture { LightSquare, DarkSquare, QueenOnLight, QueenOnDark, RookOnLight, RookOnDark, TilePictureCount };

    void LoadPictures();
    int NaturalTileSize() const;
    // The holders of the tile pictures, in the order of TilePicture.
    std::array<QPixmap*, TilePictureCount> TileHolders();
    void SizeBoardPictures(int size);
    // Gives the board view the tile pictures at `size`, the piece kind's included.
    void GiveBoardPictures(int size);
    // The client area that fits an n x n board of squares of `square` pixels.
    QSize BoardClientSize(int n, int square) const;
    // The square size for a fitted window of an n x n board on its screen.
    int FittedTileSize(int n) const;
    QMargins FrameMargins() const;
    void ResizeOnScreen(QSize size);
    void FollowScreen();
    void ScreenChanged();

    void chkShowTextMessagesClick();
    void chkPauseAfterSolutionClick();
    void chkAnimatePlacementsClick();
    void chkSizeWindowToBoardClick();
    void chkSingleStepClick();
    void radQueensClick();
    void radRooksClick();
    void SetPieceKind(bool queens);
    void radQueensToggled(bool selected);
    void radRooksToggled(bool selected);
    void btnStopClick();
    void btnPauseClick();
    void btnPlayClick();

    void StartRun();
    // Draws cells of the running search, unless the board has been rebuilt for another size.
    void ShowStep(const std::uint8_t* cells, BoardMarks marks = {});
    // The marks of a collision on an n x n board; none for a square off the board.
    static BoardMarks CollisionMarks(int n, std::int32_t row, std::int32_t column, std::int32_t attackerRow,
                                     std::int32_t attackerColumn);
    // While the run is paused or stopped, shows on the board the step of the log's line
    // `line`, until EndLookBack shows the live step again.
    void LogCursorMoved(std::size_t line);
    void EndLookBack();
    // The last of an event's steps: lets the window handle its pending input. At full speed
    // (playing, with no delay or pause in this event) only once about a millisecond has passed
    // since it last did, unless that time it found something to handle: input comes in bursts
    // (a drag, keys held down), and the first event of a run follows a click. Otherwise always.
    void ProcessInputAfterEvent();
    void SetTrayHint(const QString& text);
    // Shows in the status bar how much of the running search is done, if more than before.
    void ShowProgress();
    // Paints the board, the log, the status bar and the hint as they are now, rather than at
    // the next screen frame.
    void PaintNow();
    void ShowTrayHint();

    void TrayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void HideToTray();
    void RestoreFromTray();

    Ui::TfrmREzazavMain ui;
    // The pictures the board view draws with; the wood square's width is the tile size.
    QPixmap imgWhiteSquare2;
    QPixmap imgBlackSquare2;
    QPixmap imgWhiteQueenOnWhite2;
    QPixmap imgWhiteQueenOnBlack2;
    QPixmap imgWhiteRookOnWhite2;
    QPixmap imgWhiteRookOnBlack2;
    QPixmap imgBlackSquare;
    // The six tile pictures the board is drawn with now, at boardPictureSize.
    std::array<QPixmap, TilePictureCount> boardPictures;
    int boardPictureSize = 0;
    QMetaObject::Connection screenConnection;
    QSystemTrayIcon* TrayIcon = nullptr;
    bool shownBefore = false;
    bool searchRunning = false;
    bool restartPending = false;  // Play was pressed while a stopped search was still unwinding
    bool closing = false;
    bool stepHeld = false;  // the current event waited for the speed delay or paused
    bool inputFound = false;  // the last pass of ProcessInputAfterEvent handled something
    unsigned eventsSinceInput = 0;
    std::chrono::steady_clock::time_point lastInput;
    QString trayHint;
    TFrameTimer trayHintFrame{*this, [this] { ShowTrayHint(); }};
    LogTimeline logTimeline;  // the board at every line of the log
    bool lookingBack = false;
    TVisualBoard::Snapshot liveBoard;  // the live step, while the board shows a past one
    double shownProgress = 0.0;
    QTimer progressTimer;  // while a search runs, once a screen frame
};
