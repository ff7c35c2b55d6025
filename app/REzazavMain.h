#pragma once

#include "ui_REzazavMain.h"

#include <QMainWindow>
#include <QSystemTrayIcon>

#include <cstdint>
#include <memory>

class GameBoard;
class TVisualBoard;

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
    // Sizes the client area so that an n x n board of 40-pixel squares fits beside the message
    // pane at its current width.
    void FitWindowToBoard();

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
    void FormCreate();
    void FormClose();
    void ConnectHandlers();
    void LayOutBeforeFirstShow();
    void SetUpRunButtons();
    void SetUpTrayIcon();
    void LoadPictures();

    void chkShowTextMessagesClick();
    void chkPauseAfterSolutionClick();
    void chkAnimatePlacementsClick();
    void chkSizeWindowToBoardClick();
    void chkSingleStepClick();
    void radQueensClick();
    void radRooksClick();
    void radQueensToggled(bool selected);
    void radRooksToggled(bool selected);
    void btnStopClick();
    void btnPauseClick();
    void btnPlayClick();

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
    QSystemTrayIcon* TrayIcon = nullptr;
    bool shownBefore = false;
};
