#pragma once

#include "ReportPace.h"
#include "Settings.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

class QCheckBox;
class QLabel;
class QTabWidget;
class TPanelStatusBar;
class TSearchRun;
class TSolutionListModel;
class TSolutionListView;

// What the window says of the run's counts and of the step the board shows, each from the run's
// account (TSearchRun::Account): the solutions panel and its tooltip, the distinct count beside
// the log's and the solutions' tabs with the solutions list's Distinct Solutions Only box before
// it, the solutions list's rows, description, current row and the note under it, the progress
// with its details and the time left, and the status bar's caption of a step looked back to, of
// a hold at a solution, of the end of a search (its last solution, or that there is none) and of
// the kind the next search will have. The Distinct Solutions Only box is kept with the settings.
class TCountsDisplay : public QObject {
    Q_OBJECT

public:
    // What it writes: the status bar, the tabs of the log and the solutions (the distinct count
    // stands beside them), the solutions list and the note under it.
    struct Views {
        TPanelStatusBar& statusBar;
        QTabWidget& infoTabs;
        TSolutionListView& solutions;
        QLabel& solutionsKept;
    };
    // The views and `run` outlive the display.
    TCountsDisplay(QObject* parent, Views views, const TSearchRun& run);

    // Shows how many solutions the run on the board has found, how many of those are distinct,
    // and how many the solutions list keeps.
    void ShowSolutionCounts(std::int64_t solutions, std::int64_t distinct, std::size_t kept);
    // The distinct count sized for the window's text as it is now.
    void FitToTextSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowAccount();
    // The Distinct Solutions Only box is shown with the solutions list.
    void ShowDistinctOnlyBox();
    void ShowProgress();
    // The kind of the next search changed: a remark says which, while the board shows a run of
    // the other.
    void PieceKindChanged(bool queens);
    // The end caption, and the kind the next search will have where it differs from the board's.
    void ShowRemark();
    // Widens the distinct count's label for its text, where the text took another shape.
    void FitDistinctCount();
    // What the distinct count and the solutions list tell assistive technology of the counts.
    void ReportCounts();

    Views views;
    const TSearchRun& run;
    TSettings settings;
    TSolutionListModel* rows;     // the solutions list's
    QLabel* distinctCount;        // beside the log's and the solutions' tabs
    QCheckBox* distinctOnly;      // before the count, while the solutions' tab is shown
    QString distinctShape;        // the text the label's width was last measured for, its digits 0
    QString endCaption;           // the board shows the end of a complete search: its last solution, or none
    // The solution whose row was last made current from the account.
    std::optional<std::size_t> shownRow;
    // Paced while the run plays.
    TReportPace countsReport{[this] { ReportCounts(); }};
};
