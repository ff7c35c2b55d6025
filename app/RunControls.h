#pragma once

#include "RunOptions.h"

#include <QObject>

#include <cstddef>

class QWidget;
class TSearchRun;
namespace Ui {
class TfrmREzazavMain;
}

// The options pane's controls, wired to the run: the run buttons and their keys, the step
// buttons, the size box, the speed slider and its words, the option boxes and the piece kind.
// A click or a key tells the run; the controls show what the run says back.
class TRunControls : public QObject {
    Q_OBJECT

public:
    TRunControls(QWidget& window, Ui::TfrmREzazavMain& ui, TSearchRun& run);

    // Shows the run's options in their boxes; each box that changes runs its handler.
    void SyncOptionBoxes();

private:
    // Shows option optionTable[option] in its box.
    void ShowOption(std::size_t option);
    void SetUpRunButtons();
    // The run buttons show the run's state, its own button alone pressed; none is pressed at
    // start, until one has been clicked.
    void ShowStateOnRunButtons();
    // The step buttons can be used while the run is held or stopped, within the steps kept;
    // where they cannot, their tooltips and descriptions say why.
    void ShowStepButtons();
    void btnStopClick();
    void btnPauseClick();
    void btnPlayClick();
    void btnStepBackClick();
    void btnStepForwardClick();
    void radQueensClick();
    void radRooksClick();
    // A box of optionTable was clicked.
    void OptionBoxClicked(const OptionEntry& option, bool on);
    // The size box's value: a new size stops the run and shows the empty board of that size.
    void edtGridSizeChange();
    // A typed size was put back: says the sizes there are.
    void SizeRefused();
    // The delay in words, under the slider and to a screen reader.
    void DescribeDelay();

    QWidget& window;
    Ui::TfrmREzazavMain& ui;
    TSearchRun& run;
    QString stepBackTip, stepForwardTip;  // the buttons' own tooltips, with their keys
};
