/*
 * Wires the log view and the search run together in both directions: the run's signals clear,
 * refresh and pace the log, and a cursor move in the log calls back into the run.
 */
#include "LogFollower.h"

#include "ErrorReport.h"
#include "LogView.h"
#include "SearchRun.h"

TLogFollower::TLogFollower(TLogView& log, TSearchRun& run) : QObject(&log), log(log), run(run)
{
    log.ShowStore(run.Log());
    connect(&run, &TSearchRun::logCleared, &log, &TLogView::StoreCleared);
    connect(&run, &TSearchRun::shownChanged, this, &TLogFollower::ShowAccount);
    connect(&run, &TSearchRun::stateChanged, &log,
            [&log](PlayState state) { log.SetPacedReports(state == PlayState::Playing); });
    connect(&log, &TLogView::CursorMoved, &run, Guarded(&run, &TSearchRun::ShowLogLine));
}

void TLogFollower::ShowAccount()
{
    const RunAccount& shown = run.Account();
    log.LinesAdded();
    log.SetFollowingNewest(shown.state != PlayState::Stopped);
    // The run takes the line the cursor comes to as the one the board shows already.
    if (shown.logLine && *shown.logLine < log.Lines().Count() && log.Cursor().line != *shown.logLine)
        log.SetCurrentLine(*shown.logLine);
    // The mark needs both a past step on the board and a line for it; without a line it is taken
    // off, though the cursor stays.
    log.SetCurrentLineMarked(shown.board == RunAccount::Board::PastStep && shown.logLine);
    if (shown.paintNow)
        log.Flush();
}
