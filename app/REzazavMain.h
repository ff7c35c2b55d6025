#pragma once

#include "SearchRun.h"
#include "Settings.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>

#include <cstddef>
#include <memory>
#include <vector>

class QAction;
class QModelIndex;
class TBoardArea;
class TBoardPictureActions;
class TCountsDisplay;
class TfrmREzazavMain;
class THandbook;
class TRunControls;
class TSearchCodePane;
class TZoomedLayout;
class TTrayIcon;
class TWindowFit;
namespace Ui {
class TfrmREzazavMain;
}

// The one main window. Its constructor sets it before anything else.
extern TfrmREzazavMain* frmREzazavMain;
// The width a label's, check box's or radio button's text takes, with the box before it; a size
// hint adds room for a focus frame. 0 for other controls.
int ShownTextWidth(const QWidget& control);

// The main window: builds the controls and the run, connects the views to the run's signals,
// fits itself to the board and keeps the settings. The run owns what a run is; the window only
// arranges.
class TfrmREzazavMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmREzazavMain(QWidget* parent = nullptr);
    ~TfrmREzazavMain() override;

    // panelIndex is 0, 1 or 2.
    void SetStatusText(int panelIndex, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void LayOutBeforeFirstShow();
    // What follows the text's size: the fixed sizes made for the texts, the options' places.
    void FitToTextSize();
    // The window's text at the zoom's size: the controls and the status bar grow with it, and
    // the window refits.
    void ApplyZoom();
    // The state panel, what a screen reader is told and the window's size follow the run; the
    // run follows the solutions list.
    void FollowRun();
    // The settings kept from the last time, each where it belongs; the options pane's width in
    // LayOutBeforeFirstShow.
    void RestoreSettings();
    // Keeps the settings as they are now: the size, the piece kind, the options and the speed.
    // The window's place and the options pane's width are kept as the window closes.
    void KeepSettings();
    void KeepWindowPlace();

    void BoardRebuilt();
    void OptionChanged(std::size_t option);
    void SplitterDragEnded();
    // Says in the status bar what Save Log As wrote.
    void LogSaved(std::size_t lines, const QString& path);
    void InfoTabChosen();
    // The log's or the solutions' tab, whichever has `key` as its mnemonic, is shown and its page
    // takes the focus; whether one has it.
    bool InfoTabKey(const QKeySequence& key);
    void FocusInfoPage();
    // Enter or a double click on a row of the solutions list.
    void SolutionChosen(const QModelIndex& index);
    // F1's handbook and the About box, also on the board's menu.
    void MakeHelpActions();
    void ShowHandbook();
    QFont HandbookFont() const;

    // The controls of the layout file. Held through a pointer so that the form's generated code
    // is compiled here alone, not in every program that includes this header.
    std::unique_ptr<Ui::TfrmREzazavMain> ui;
    TBoardArea* boardArea = nullptr;  // children of the window, each made once in the constructor
    TSearchRun* run = nullptr;
    TWindowFit* fit = nullptr;
    TTrayIcon* tray = nullptr;
    TRunControls* controls = nullptr;
    TCountsDisplay* counts = nullptr;
    TSearchCodePane* codePane = nullptr;
    TBoardPictureActions* pictures = nullptr;
    TZoomedLayout* zoomLayout = nullptr;
    // The zoom's keys and the help, each group after a separator on the board's menu.
    QList<QAction*> boardMenuTail;
    THandbook* handbook = nullptr;  // made on the first F1
    // The options pane's width as at the first text size: as laid out at the start, then as
    // dragged; a zoom scales it.
    double optionsAtFirstSize = 0;
    TSettings settings;
    bool placeRestored = false;  // the window's kept place and size were taken
    bool shownBefore = false;
};
