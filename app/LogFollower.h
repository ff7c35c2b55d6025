#pragma once

#include <QObject>

class TLogView;
class TSearchRun;

// The log follows the run: it shows the run's lines, those of each account of the run at the next
// frame, or at once where the account stays on the screen; its cursor goes to the line of the
// step the board shows where the account names one, marked where that step is looked back to;
// while a search runs, a reader's cursor on the newest line follows the newest line; and while
// the run plays, its scroll bars are told to assistive technology at a pace. A line the user puts
// the cursor on is shown on the board.
class TLogFollower : public QObject {
    Q_OBJECT

public:
    // The log and `run` outlive the follower.
    TLogFollower(TLogView& log, TSearchRun& run);

private:
    void ShowAccount();

    TLogView& log;
    TSearchRun& run;
};
