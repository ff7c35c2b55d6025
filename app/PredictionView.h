#pragma once

#include <QList>
#include <QObject>

class QAction;
class QLabel;
class QMainWindow;
class QScrollArea;
class QWidget;
class TBoardArea;
class TPanelStatusBar;
class TSearchRun;

// The learner's predictions, under the board: Predict (F4, also on the board's menu) sets the
// run's option predict, under which the run holds before each new step and asks where it goes
// (lblQuestion); a square chosen on the board (a click, or Space or Enter on the board's cursor)
// answers, or for the row a backtrack goes back to, its number typed on the board, and the answer's verdict (lblVerdict) and the run's score (lblScore) follow, all from
// the run's account. Shown while the option is on; the status bar says when it is turned on or
// off.
class TPredictionView : public QObject {
    Q_OBJECT

public:
    // `window`, `area`, `run` and `statusBar` outlive the view.
    TPredictionView(QMainWindow& window, TBoardArea& area, TSearchRun& run, TPanelStatusBar& statusBar);

    // Predict, for the board's menu: a separator first.
    const QList<QAction*>& MenuActions() const { return menuActions; }

protected:
    // The digits of a row's number typed on the board answer a question of a row: at once where no
    // longer number is a row of the board, else at Enter.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowAccount();
    // The panel's height for the pane's width: every text whole, and no lower than the longest
    // question, verdict and score take, so that the board does not jump from one to the next; but
    // no more than a third of the pane (a large text in a narrow pane), where the texts scroll.
    void FitHeight();
    void FollowBoard();

    TBoardArea& area;
    TSearchRun& run;
    QScrollArea* panel;
    QLabel* question;
    QLabel* verdict;
    QLabel* score;
    QList<QAction*> menuActions;
    int typedRow = 0;  // the digits typed so far of a row's number; 0: none
};
