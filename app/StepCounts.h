#pragma once

#include "ReportPace.h"
#include "RunAccount.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;
class TBoardArea;
class TFittedLabel;
class TPlacementChart;
class TSearchRun;

// The counts of the run's steps under the board, from the run's account (RunAccount::counts): the
// pieces placed, the collisions, the backtracks and the solutions up to the step the board shows
// (lblStepCounts), and beside them a chart of the pieces placed in each row (chtRowPlacements),
// whose numbers the label's tooltip and both views' descriptions give. Shown while a run is on
// the board; the board built anew clears them. While the run plays they change a few times a
// second, as the run says (RunAccount::countsDue), and assistive technology hears of them once a
// second at most.
class TStepCounts : public QObject {
    Q_OBJECT

public:
    // Under the board of `area`; `run` outlives the counts.
    TStepCounts(TBoardArea& area, const TSearchRun& run);

private:
    void ShowAccount();
    void Show(const RunAccount& account);
    // Shows or hides the counts: at once where they come, and where they go once the accounts of
    // the moment are all made, so that a run started again on its board, whose board is built
    // before the run is on it, keeps them in place and the window its size.
    void Place(bool shown);
    // What assistive technology is told: the counts as the label's name, the rows as both
    // views' description.
    void ReportCounts();

    const TSearchRun& run;
    QWidget* strip;  // the chart and the label, in the board's pane
    TPlacementChart* chart;
    TFittedLabel* label;
    QString rowsText;       // the placements in each row, for the descriptions
    QTimer hideLater;  // runs while the counts are to go
    TReportPace report{[this] { ReportCounts(); }};
};
