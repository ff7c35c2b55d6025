#pragma once

#include "FrameTimer.h"
#include "GameBoard.h"
#include "RunControl.h"
#include "Settings.h"
#include "VisualBoard.h"

#include <QMainWindow>
#include <QSystemTrayIcon>

#include <cstdint>
#include <memory>
#include <optional>


enum class PlayState : std::int8_t { Stopped = 0, Paused = 1, Playing = 2 };

class QLabel;
class TfrmREzazavMain;
class TTilePictures;
namespace Ui {
class TfrmREzazavMain;
}

// The one main window. Its constructor sets it before anything else, so that code that is given
// no window (the search's callback) reaches it from the first event on.
extern TfrmREzazavMain* frmREzazavMain;
// Asks a running search to end: 0 no, 1 yes. Raised by StopRun and by closing the window,
// cleared when a run starts afresh and when a search completes.
extern std::int32_t stopRequested;
// The state panel's text: "Ready.", "Paused...", "Playing...".
QString StateText(PlayState state);
// The width a label's, check box's or radio button's text takes, with the box before it; a size
// hint adds room for a focus frame. 0 for other controls.
int ShownTextWidth(const QWidget& control);

// The main window: the controls, the options that mirror the check boxes, the piece kind, the
// run state, the status bar and the notification-area icon.
class TfrmREzazavMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmREzazavMain(QWidget* parent = nullptr);
    ~TfrmREzazavMain() override;

    // panelIndex is 0, 1 or 2.
    void SetStatusText(int panelIndex, const QString& text);
    PlayState State() const { return playState; }
    // Sets the run state; status panel 0 and the run buttons show it.
    void SetPlayState(PlayState state);
    // Asks a running search to stop and enters Stopped; does not wait for the search.
    void StopRun();
    // The options of the check boxes, each as its box shows it.
    struct Options {
        bool showTextMessages = false;
        bool pauseAfterSolution = false;
        bool animatePlacements = true;
        bool sizeWindowToBoard = true;
        bool singleStep = false;
        bool showSearchMap = false;
    };
    const Options& RunOptions() const { return options; }
    // Shows the options in their boxes; each box that changes runs its handler.
    void SyncOptionBoxes();
    // The piece kind chosen: queens, or rooks; the next search's.
    bool QueensMode() const { return queensMode; }
    // The board view; null until the first is built.
    TVisualBoard* Board() const { return visualBoard; }

    // Builds a new, empty board view for the size in the size box, in place of the old one, and
    // stops the run.
    void BuildBoardView();
    // Hands the queen or rook pictures, as queensMode says, to the board view.
    void AssignPiecePictures();
    // The board, just built, is to show a search of the kind queensMode says, until it is built
    // anew: a kind chosen meanwhile counts from the next search.
    void BoardTakesTheRun() { boardRunKind = queensMode; }
    // Says what the board shows once its search has ended ("Showing solution 92, the last"),
    // until the board is built anew.
    void ShowEndCaption(const QString& text);
    // Sizes the client area so that the n x n board fits beside the message pane at its current
    // width: of 40-pixel squares, or of the largest smaller squares with which the window fits
    // in its screen's free area; then moves the window onto that area where it must.
    void FitWindowToBoard();

    // Shows how many solutions the run has found, how many of those are distinct, and how many
    // the solutions list keeps.
    void ShowSolutionCounts(std::int64_t solutions, std::int64_t distinct, std::size_t kept);

    // The step buttons can be used while the run is held or stopped, within the steps kept.
    void ShowStepButtons();

    // The run control: Play, Pause and Stop, and the search's events.
    TRunControl& RunControl() { return *runControl; }
    // True while a search is on the call stack, also while it unwinds after a stop.
    bool SearchRunning() const { return runControl->SearchRunning(); }
    // The window is being closed: no new search is to start.
    bool Closing() const { return closing; }
    // The notification icon's hint; the icon shows it from the next screen frame on.
    const QString& TrayHint() const { return trayHint; }
    void SetTrayHint(const QString& text);
    // Paints the board, the log, the status bar and the hint as they are now, rather than at
    // the next screen frame.
    void PaintNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    // The settings kept from the last time, each where it belongs; the size box's in FormCreate,
    // the options pane's width in LayOutBeforeFirstShow.
    void RestoreSettings();
    // Keeps the settings as they are now: the size, the piece kind, the options and the speed.
    // The window's place and the options pane's width are kept as the window closes.
    void KeepSettings();
    void KeepWindowPlace();
    void ConnectHandlers();
    void LayOutBeforeFirstShow();
    void SetUpRunButtons();
    // The run buttons show the run's state, its own button alone pressed; none is pressed at
    // start, until one has been clicked.
    void ShowStateOnRunButtons();
    void SetUpTrayIcon();
    void SetUpMapLegend();
    void SetUpSolutionCount();
    // Gives the board view the tile pictures at `size`, the piece kind's included.
    void GiveBoardPictures(int size);
    // The client area that fits an n x n board of squares of `square` pixels.
    QSize BoardClientSize(int n, int square) const;
    QSize AroundTheBoard() const;
    int LeftPaneHeight() const;
    // The square size for a fitted window of an n x n board on its screen.
    int FittedTileSize(int n) const;
    // Maximised or full screen: the window's size is not ours to choose.
    bool SizedByTheDesktop() const;
    // Whether the board takes the largest squares that fit its pane: when the window is not
    // fitted to the board, or cannot be (maximised, full screen).
    bool BoardFillsPane() const;
    // The largest square size with which an n x n board, and the map when shown, fit the pane.
    int PaneTileSize(int n) const;
    // Gives the board the squares of PaneTileSize where it fills the pane.
    void FillPaneWithBoard();
    // Gives the board, which there is, squares of `square` pixels, if it has others.
    void RetileBoard(int square);
    QMargins FrameMargins() const;
    void ResizeOnScreen(QSize size);
    void FollowScreen();
    void ScreenChanged();

    void SizeBoxChanged();
    // A typed size was put back: says the sizes there are.
    void SizeRefused();
    // The status bar's remark: the end caption, and the kind the next search will have where it
    // differs from the board's.
    void ShowRemark();
    void SplitterDragEnded();
    void DescribeDelay();
    void chkShowTextMessagesClick();
    void chkPauseAfterSolutionClick();
    void chkAnimatePlacementsClick();
    void chkSizeWindowToBoardClick();
    void chkSingleStepClick();
    void chkShowSearchMapClick();
    // The search map's height for an n x n board: a few pixels a band, and no more than a
    // quarter of the screen; 0 while the map is hidden.
    int SearchMapHeight(int n) const;
    // The room the map takes under an n x n board in a pane `width` wide: its height and its
    // legend's.
    int MapRoom(int n, int width) const;
    void ShowMapNode(const SearchTree::Path& node);
    void radQueensClick();
    void radRooksClick();
    void SetPieceKind(bool queens);
    void radQueensToggled(bool selected);
    void radRooksToggled(bool selected);
    void btnStopClick();
    void btnPauseClick();
    void btnPlayClick();
    void btnStepBackClick();
    void btnStepForwardClick();

    void LogCursorMoved(std::size_t line);
    // Says in the status bar what Save Log As wrote.
    void LogSaved(std::size_t lines, const QString& path);
    // Shows `text` as the status bar's notice for noticeTime, and has a screen reader say it.
    void SayForAWhile(const QString& text);
    static constexpr int noticeTime = 8000;  // ms
    void InfoTabChosen();
    // The log's or the solutions' tab, whichever has `key` as its mnemonic, is shown and its page
    // takes the focus; whether one has it.
    bool InfoTabKey(const QKeySequence& key);
    void FocusInfoPage();
    // Enter or a double click on a row of the solutions list.
    void SolutionChosen(const QModelIndex& index);
    void ShowTrayHint();

    void TrayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void HideToTray();
    void RestoreFromTray();

    // The controls of the layout file. Held through a pointer so that the form's generated code
    // is compiled here alone, not in every program that includes this header.
    std::unique_ptr<Ui::TfrmREzazavMain> ui;
    std::unique_ptr<TTilePictures> tilePictures;
    Options options;
    bool queensMode = true;
    PlayState playState = PlayState::Stopped;
    TVisualBoard* visualBoard = nullptr;  // owned by pnlBoard; null until the first board
    QLabel* mapLegend = nullptr;          // under the map, while it is shown
    QLabel* distinctCount = nullptr;      // beside the log's and the solutions' tabs
    QMetaObject::Connection screenConnection;
    QMetaObject::Connection focusConnection;  // keeps the run buttons Tab stops
    QSystemTrayIcon* TrayIcon = nullptr;
    bool shownBefore = false;
    TSettings settings;
    bool placeRestored = false;  // the window's kept place and size were taken
    std::optional<bool> boardRunKind;  // queens: true; the kind of the search on the board, if any
    QString endCaption;
    bool closing = false;
    QString trayHint;
    TFrameTimer trayHintFrame{*this, [this] { ShowTrayHint(); }};
    TRunControl* runControl = nullptr;  // a child of the window
};
