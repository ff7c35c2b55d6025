// Run control: Play, Pause and Stop, and the callback that turns the search's events into log
// lines, drawing, counts and pauses. Everything runs on the window's thread: the search runs
// inside the Play handler and keeps the window alive by processing pending input after every
// event, so any handler of the window may run between two events.
#include "REzazavMain.h"

#include "VisualBoard.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>

#include <chrono>
#include <thread>

namespace {

const QString solutionsFoundText = QStringLiteral("Solutions found: ");
const QString workingHint = QStringLiteral("(Working) ");
const QString doneHint = QStringLiteral("(Done) Solutions found: ");
const QString lookBackText = QStringLiteral("Showing line %1 of %2");

constexpr auto pausePoll = std::chrono::milliseconds(10);
// At full speed pending input is handled when this much time has passed since the last time;
// the clock is read once every clockStride events, so that an event costs about a nanosecond
// for it.
constexpr auto inputInterval = std::chrono::milliseconds(1);
constexpr unsigned clockStride = 16;

void ProcessPendingMessages()
{
    QCoreApplication::processEvents();
}

// Marks a search as being on the call stack for as long as it is, also when it throws.
class SearchOnStack {
public:
    explicit SearchOnStack(bool& flag) : flag(flag) { flag = true; }
    ~SearchOnStack() { flag = false; }
    SearchOnStack(const SearchOnStack&) = delete;
    SearchOnStack& operator=(const SearchOnStack&) = delete;

private:
    bool& flag;
};

}  // namespace

void TfrmREzazavMain::btnPlayClick()
{
    StartOrResume();
}

void TfrmREzazavMain::btnPauseClick()
{
    PauseRun();
}

void TfrmREzazavMain::btnStopClick()
{
    StopRun();
}

void TfrmREzazavMain::StartOrResume()
{
    if (playState == PlayState::Playing)
        return;
    if (playState == PlayState::Paused) {
        EndLookBack();
        SetPlayState(PlayState::Playing);
        return;
    }
    if (searchRunning) {
        // A finished or stopped search is still below us on the stack, using its engine and
        // yet to see its stop. The fresh run starts as soon as that search has returned.
        restartPending = true;
        return;
    }
    do {
        restartPending = false;
        StartRun();
    } while (restartPending && !closing);
    PaintNow();
}

void TfrmREzazavMain::StartRun()
{
    edtGridSizeChange();
    stopRequested = 0;
    solutionCount = 0;
    SetStatusText(1, solutionsFoundText + u'0');
    ui.mmoInfo->Clear();
    SetPlayState(PlayState::Playing);
    SetTrayHint(workingHint + solutionsFoundText + u'0');
    logTimeline.Clear(ui.spnGridSize->value());
    inputFound = true;
    shownProgress = 0.0;
    ui.barStatus->SetProgress(0.0);
    gameBoard.reset();
    gameBoard = std::make_unique<GameBoard>(ui.spnGridSize->value(), &SolverEventHandler);
    const SearchOnStack onStack(searchRunning);
    progressTimer.start();
    const auto stopProgress = qScopeGuard([this] { progressTimer.stop(); });
    gameBoard->Solve(queensMode);
}

void TfrmREzazavMain::ShowProgress()
{
    // Read from the engine's board while its search runs; the bar keeps what it showed last
    // once the search has returned, after a Stop as after the end.
    if (!gameBoard || !gameBoard->Cells())
        return;
    const double progress = gameBoard->Progress();
    if (progress > shownProgress) {
        shownProgress = progress;
        ui.barStatus->SetProgress(progress);
    }
}

void TfrmREzazavMain::PauseRun()
{
    if (playState != PlayState::Playing)
        return;
    ui.btnPause->setChecked(true);
    WaitWhilePaused();
}

void TfrmREzazavMain::WaitWhilePaused()
{
    SetPlayState(PlayState::Paused);
    stepHeld = true;
    PaintNow();
    while (playState == PlayState::Paused) {
        ProcessPendingMessages();
        std::this_thread::sleep_for(pausePoll);
        if (stopRequested)
            return;  // the state stays as the stop left it: Stopped, or Paused after a close
    }
    SetPlayState(PlayState::Playing);
}

void TfrmREzazavMain::LogEvent(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                               std::int32_t i3, std::int32_t i4)
{
    if (!showTextMessages)
        return;
    const std::size_t line = ui.mmoInfo->Lines().Count();
    ui.mmoInfo->AppendEvent(event, i1, i2, i3, i4);
    if (ui.mmoInfo->Lines().Count() != line)
        logTimeline.LineAdded(line, cells);
}

void TfrmREzazavMain::CountSolution()
{
    ++solutionCount;
    const QString text = solutionsFoundText + QString::number(solutionCount);
    SetStatusText(1, text);
    SetTrayHint(workingHint + text);
}

void TfrmREzazavMain::FinishRun()
{
    stopRequested = 0;
    SetPlayState(PlayState::Stopped);
    ui.btnStop->setChecked(true);
    SetTrayHint(doneHint + QString::number(solutionCount));
    shownProgress = 1.0;
    ui.barStatus->SetProgress(1.0);
}

void TfrmREzazavMain::ShowStep(const std::uint8_t* cells, BoardMarks marks)
{
    // A search that is unwinding after a size change still sends its last Solution, with the
    // cells of the old size. The view draws them at the next frame; a step that stays on the
    // screen is painted by PaintNow before it stays.
    EndLookBack();
    if (visualBoard && gameBoard && visualBoard->RowCount() == gameBoard->BoardSize())
        visualBoard->TakeCells(cells, marks);
}

BoardMarks TfrmREzazavMain::CollisionMarks(int n, std::int32_t row, std::int32_t column, std::int32_t attackerRow,
                                           std::int32_t attackerColumn)
{
    const auto index = [n](std::int32_t r, std::int32_t c) { return r >= 0 && r < n && c >= 0 && c < n ? r * n + c : -1; };
    return {index(row, column), index(attackerRow, attackerColumn)};
}

void TfrmREzazavMain::LogCursorMoved(std::size_t line)
{
    // Only a step that stays on the board can be looked back from.
    if (playState == PlayState::Playing || !visualBoard || visualBoard->RowCount() != logTimeline.BoardSize())
        return;
    LogTimeline::Step step;
    if (!logTimeline.StepOf(ui.mmoInfo->Lines(), line, step))
        return;
    if (!lookingBack) {
        liveBoard = visualBoard->Save();
        lookingBack = true;
        ui.mmoInfo->SetCurrentLineMarked(true);
    }
    visualBoard->ShowCells(step.cells.data());
    visualBoard->ShowMarks(CollisionMarks(logTimeline.BoardSize(), step.attackedRow, step.attackedColumn,
                                          step.attackerRow, step.attackerColumn));
    visualBoard->Flush();
    ui.barStatus->ShowNotice(lookBackText.arg(line + 1).arg(ui.mmoInfo->Lines().Count()));
}

void TfrmREzazavMain::EndLookBack()
{
    if (!lookingBack)
        return;
    lookingBack = false;
    ui.mmoInfo->SetCurrentLineMarked(false);
    ui.barStatus->ShowNotice({});
    if (visualBoard) {
        visualBoard->Restore(liveBoard);
        visualBoard->Flush();
    }
}

void TfrmREzazavMain::ProcessInputAfterEvent()
{
    using Clock = std::chrono::steady_clock;
    const bool fullSpeed = playState == PlayState::Playing && !stepHeld;
    stepHeld = false;
    if (fullSpeed && !inputFound) {
        if (++eventsSinceInput < clockStride)
            return;
        eventsSinceInput = 0;
        if (Clock::now() - lastInput < inputInterval)
            return;
    }
    // The same as ProcessPendingMessages, but telling whether anything was handled.
    inputFound = QThread::currentThread()->eventDispatcher()->processEvents(QEventLoop::AllEvents);
    eventsSinceInput = 0;
    lastInput = Clock::now();
}

void TfrmREzazavMain::PaintNow()
{
    ShowProgress();
    if (visualBoard)
        visualBoard->Flush();
    ui.mmoInfo->Flush();
    ui.barStatus->Flush();
    ShowTrayHint();
}

void TfrmREzazavMain::SetTrayHint(const QString& text)
{
    // Handing the icon a new hint costs about as much as painting; a fast run changes it
    // thousands of times a second, so the icon takes it at the next screen frame.
    trayHint = text;
    trayHintFrame.Request();
}

void TfrmREzazavMain::ShowTrayHint()
{
    trayHintFrame.Cancel();
    if (TrayIcon->toolTip() != trayHint)
        TrayIcon->setToolTip(trayHint);
}

void DrawStep(const std::uint8_t* cells, BoardMarks marks)
{
    TfrmREzazavMain& window = *frmREzazavMain;
    if (!window.animatePlacements)
        return;
    window.ShowStep(cells, marks);
    const int delay = window.ui.barDelay->maximum() - window.ui.barDelay->value();
    if (delay != 0) {
        // At full speed the board is painted once a screen frame; a step that is held on the
        // screen is painted before it is held.
        window.stepHeld = true;
        window.PaintNow();
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    }
}

std::int32_t SolverEventHandler(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                                std::int32_t i3, std::int32_t i4)
{
    if (event == SolverEvent::QueryStop)
        return stopRequested;

    TfrmREzazavMain& window = *frmREzazavMain;
    // The log keeps the event, and makes its line's text when the line is shown.
    window.LogEvent(cells, event, i1, i2, i3, i4);
    switch (event) {
    case SolverEvent::Collision:
        // The piece just placed and the piece that attacks it are drawn marked.
        DrawStep(cells, TfrmREzazavMain::CollisionMarks(window.gameBoard ? window.gameBoard->BoardSize() : 0, i1, i2, i3, i4));
        break;
    case SolverEvent::Accepted:
    case SolverEvent::Backtrack:
        DrawStep(cells);
        break;
    case SolverEvent::Solution:
        window.CountSolution();
        window.ShowStep(cells);
        if (window.pauseAfterSolution)
            window.PauseRun();
        break;
    case SolverEvent::NoMoreSolutions:
        window.FinishRun();
        break;
    default:
        break;
    }

    if (window.singleStep && window.playState == PlayState::Playing)
        window.PauseRun();
    window.ProcessInputAfterEvent();
    return 0;
}
