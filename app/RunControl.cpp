#include "RunControl.h"

#include "LogView.h"
#include "REzazavMain.h"
#include "RunTexts.h"
#include "SearchMapView.h"
#include "SolutionListModel.h"
#include "StatusBar.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QEventLoop>
#include <QListView>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QThread>
#include <QTimer>

#include <utility>

namespace {

// The search map's pixels a band: more than the map is wide on any screen today, so that the view
// only ever sums them.
constexpr std::int32_t searchMapWidth = 4096;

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

bool InputPacer::ClockDue()
{
    eventsSinceInput = 0;
    return std::chrono::steady_clock::now() - lastInput >= inputInterval;
}

void InputPacer::Process()
{
    // As QCoreApplication::processEvents(), but telling whether anything was handled.
    inputFound = QThread::currentThread()->eventDispatcher()->processEvents(QEventLoop::AllEvents);
    eventsSinceInput = 0;
    lastInput = std::chrono::steady_clock::now();
}

TRunControl::TRunControl(TfrmREzazavMain& window, Controls controls)
    : QObject(&window),
      window(window),
      controls(controls),
      lookBack(*controls.log, *controls.statusBar, record),
      delayWait([this](std::chrono::milliseconds delay) { WaitForDelay(delay); }),
      countFrame(window, [this] { ShowCountNow(); }),
      solutionRows(new TSolutionListModel(record, this))
{
    controls.solutions->setModel(solutionRows);
    const auto readDelay = [this] { stepDelay = speedDelays[std::size_t(this->controls.delay->value())]; };
    // The slider starts at its right end: no delay.
    controls.delay->setRange(0, int(speedDelays.size()) - 1);
    controls.delay->setValue(controls.delay->maximum());
    readDelay();
    connect(controls.delay, &QAbstractSlider::valueChanged, this, readDelay);
    progressTimer.setInterval(1000 / 60);
    progressTimer.callOnTimeout(this, &TRunControl::ShowProgress);
}

void TRunControl::StartOrResume()
{
    if (window.State() == PlayState::Playing)
        return;
    if (window.State() == PlayState::Paused) {
        EndLookBack();
        window.SetPlayState(PlayState::Playing);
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
    } while (restartPending && !window.Closing());
    window.PaintNow();
}

void TRunControl::CancelRestart()
{
    EndLookBack();
    restartPending = false;
}

void TRunControl::StartRun()
{
    window.BuildBoardView();
    window.BoardTakesTheRun();
    stopRequested = 0;
    stepOnce = false;
    countFrame.Cancel();
    controls.log->Clear();
    window.SetPlayState(PlayState::Playing);
    const int n = controls.size->value();
    // Only a run that starts with its map shown is mapped: the map costs as much as the rest
    // of a run that draws and logs nothing. The view draws the new record's map before the old
    // record goes.
    RunRecord fresh(n, window.QueensMode(), window.RunOptions().showSearchMap, searchMapWidth);
    controls.searchMap->SetMap(fresh.Map());
    record = std::move(fresh);
    solutionRows->Restart();
    ShowCountNow();
    lookBack.Clear(n);
    inputPacer.Reset();
    shownProgress = 0.0;
    controls.statusBar->SetProgress(0.0);
    runClock.start();
    heldTime = 0;
    ShowProgressDetails(false);
    gameBoard.reset();
    gameBoard = std::make_unique<GameBoard>(n, &SolverEventHandler);
    const SearchOnStack onStack(searchRunning);
    progressTimer.start();
    controls.log->SetFollowingNewest(true);
    const auto stopProgress = qScopeGuard([this] {
        progressTimer.stop();
        controls.log->SetFollowingNewest(false);
    });
    gameBoard->Solve(window.QueensMode());
}

void TRunControl::MapShown()
{
    if (!record.Map() && record.MapByReplay(searchMapWidth))
        controls.searchMap->SetMap(record.Map());
}

void TRunControl::ShowProgress()
{
    // Read from the engine's board while its search runs; the bar keeps what it showed last
    // once the search has returned, after a Stop as after the end.
    if (!gameBoard || !gameBoard->Cells())
        return;
    const double progress = gameBoard->Progress();
    if (progress > shownProgress) {
        shownProgress = progress;
        controls.statusBar->SetProgress(progress);
    }
    // A few times a second: the words change slower than the eye reads them.
    if (detailsClock.hasExpired(250))
        ShowProgressDetails(false);
    controls.searchMap->Refresh();
}

double TRunControl::RunSeconds() const
{
    return runClock.isValid() ? double(runClock.elapsed() - heldTime) / 1000.0 : 0.0;
}

void TRunControl::ShowProgressDetails(bool finished)
{
    detailsClock.start();
    controls.statusBar->SetProgressDetails(ProgressDetailsText(record.Steps(), RunSeconds(), shownProgress, finished));
}

void TRunControl::PauseRun()
{
    if (window.State() != PlayState::Playing)
        return;
    WaitWhilePaused();
    // A step that waited for its delay when paused has been seen long enough: the run goes on.
    ReleaseHold();
}

void TRunControl::AnnounceStep(const Step& step)
{
    if (!QAccessible::isActive())
        return;
    const QString text = HeldStepText(step.event, step.i1, step.i2, step.i3, step.i4, record.Solutions());
    TVisualBoard* board = window.Board();
    const QString square = board ? board->TakeCursorSquareChange() : QString();
    controls.statusBar->Announce(square.isEmpty() ? text : WithSquareText(text, square));
}

void TRunControl::AnnounceStop()
{
    if (QAccessible::isActive())
        controls.statusBar->Announce(StoppedText(record.Solutions()));
}

void TRunControl::WaitWhilePaused(bool atSolution)
{
    if (atSolution)
        controls.statusBar->ShowHoldReason(PausedAtSolutionText(record.Solutions()));
    const auto reasonGone = qScopeGuard([this, atSolution] {
        if (atSolution)
            controls.statusBar->ShowHoldReason({});
    });
    window.SetPlayState(PlayState::Paused);
    stepHeld = true;
    window.PaintNow();
    AnnounceStep(heldStep);
    // Nothing changes the engine's cells while the run is held, but a handler may rebuild the
    // board: it keeps its own copy of them.
    if (TVisualBoard* board = window.Board())
        board->KeepLentCells();
    // The progress cannot change while held: its timer would only wake the window.
    progressTimer.stop();
    QEventLoop hold;
    QEventLoop* const outerHold = std::exchange(holdLoop, &hold);
    QElapsedTimer heldFor;
    heldFor.start();
    const auto restore = qScopeGuard([this, outerHold, heldFor] {
        heldTime += heldFor.elapsed();
        holdLoop = outerHold;
        if (searchRunning && !stopRequested)
            progressTimer.start();
    });
    // Waits for input and answers it at once; ReleaseHold ends the wait. An application that is
    // quitting runs no event loop: the run stops rather than spin.
    while (window.State() == PlayState::Paused && !stopRequested) {
        if (hold.exec() < 0)
            window.StopRun();
    }
    if (stopRequested)
        return;  // the state stays as the stop left it: Stopped, or Paused after a close
    window.SetPlayState(PlayState::Playing);
}

void TRunControl::ReleaseHold()
{
    if (holdLoop)
        holdLoop->quit();
}

void TRunControl::LogEvent(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                           std::int32_t i3, std::int32_t i4)
{
    const std::size_t line = controls.log->Lines().Count();
    controls.log->AppendEvent(event, i1, i2, i3, i4);
    if (controls.log->Lines().Count() == line)
        return;
    lookBack.LineAdded(line, cells);
    // The record has counted this event: it is the last step.
    if (event != SolverEvent::NoMoreSolutions)
        record.StepLogged(record.Steps() - 1, line);
}

void TRunControl::ShowCount()
{
    if (countFrame.Cancel())
        ShowCountNow();
}

void TRunControl::ShowCountNow()
{
    const std::int64_t solutions = record.Solutions();
    window.SetStatusText(1, SolutionsFoundText(solutions));
    controls.statusBar->SetPanelToolTip(1, DistinctSolutionsText(solutions, record.DistinctSolutions()));
    window.SetTrayHint(WorkingHint(solutions));
    solutionRows->Update();
    window.ShowSolutionCounts(solutions, record.DistinctSolutions(), record.SolutionsKept().Kept());
}

void TRunControl::FinishRun()
{
    record.Finished();
    ShowCount();
    stopRequested = 0;
    window.SetPlayState(PlayState::Stopped);
    window.SetTrayHint(DoneHint(record.Solutions()));
    shownProgress = 1.0;
    controls.statusBar->SetProgress(1.0);
    ShowProgressDetails(true);
    ShowLastSolution();
    AnnounceStep({SolverEvent::NoMoreSolutions});
}

void TRunControl::ShowLastSolution()
{
    const std::vector<std::int32_t>& last = record.LastSolution();
    if (last.empty())
        return;
    ShowStep(TLookBack::CellsOf(int(last.size()), last.data(), last.size()).data());
    window.ShowEndCaption(LastSolutionText(record.Solutions()));
}

void TRunControl::ShowStep(const std::uint8_t* cells, BoardMarks marks, bool lend)
{
    // A search that is unwinding after a size change still sends its last Solution, with the
    // cells of the old size. The view draws them at the next frame; a step that stays on the
    // screen is painted by PaintNow before it stays.
    EndLookBack();
    TVisualBoard* board = window.Board();
    if (!board || !gameBoard || board->RowCount() != gameBoard->BoardSize())
        return;
    if (lend)
        board->LendCells(cells, marks);
    else
        board->TakeCells(cells, marks);
}

void TRunControl::ProcessInput()
{
    if (TVisualBoard* board = window.Board())
        board->KeepLentCells();
    inputPacer.Process();
}

void TRunControl::WaitForDelay(std::chrono::milliseconds delay)
{
    // A handler may rebuild the board meanwhile: it keeps its own copy of the cells.
    if (TVisualBoard* board = window.Board())
        board->KeepLentCells();
    QEventLoop wait;
    QTimer::singleShot(delay, &wait, &QEventLoop::quit);
    QEventLoop* const outerHold = std::exchange(holdLoop, &wait);
    const auto restore = qScopeGuard([this, outerHold] { holdLoop = outerHold; });
    // A Pause meanwhile holds inside this wait, and ends it once resumed.
    if (window.State() == PlayState::Playing && !stopRequested)
        wait.exec();
}

void TRunControl::DrawStep(const std::uint8_t* cells, BoardMarks marks, bool lend)
{
    ShowStep(cells, marks, lend);
    // A step asked for with Step forward holds at once.
    if (stepDelay != 0 && !stepOnce) {
        // At full speed the board is painted once a screen frame; a step that is held on the
        // screen is painted before it is held.
        stepHeld = true;
        window.PaintNow();
        delayWait(std::chrono::milliseconds(stepDelay));
    }
}

void TRunControl::LogCursorMoved(std::size_t line)
{
    // Only a step that stays on the board can be looked back from.
    if (window.State() == PlayState::Playing)
        return;
    lookBack.Show(window.Board(), line);
    window.ShowStepButtons();
}

bool TRunControl::Steppable() const
{
    const TVisualBoard* board = window.Board();
    return window.State() != PlayState::Playing && record.Steps() > 0 && board &&
           board->RowCount() == record.BoardSize();
}

std::uint64_t TRunControl::ShownStep() const
{
    return lookBack.ShownStep().value_or(record.Steps() - 1);
}

bool TRunControl::CanStepBack() const
{
    return Steppable() && ShownStep() > record.History().First(record.Steps());
}

bool TRunControl::CanStepForward() const
{
    if (!Steppable())
        return false;
    // A solution shown from the list may be older than the steps kept.
    const std::uint64_t next = ShownStep() + 1;
    if (next < record.Steps())
        return next >= record.History().First(record.Steps());
    return window.State() == PlayState::Paused && searchRunning && !stopRequested;
}

void TRunControl::StepBack()
{
    if (CanStepBack())
        ShowRecordedStep(ShownStep() - 1);
}

void TRunControl::StepForward()
{
    if (!CanStepForward())
        return;
    if (ShownStep() + 1 < record.Steps()) {
        ShowRecordedStep(ShownStep() + 1);
        return;
    }
    // The search takes its next step, and holds on it.
    stepOnce = true;
    EndLookBack();
    window.SetPlayState(PlayState::Playing);
}

void TRunControl::ShowRecordedStep(std::uint64_t step)
{
    const auto position = lookBack.ShowStep(window.Board(), step);
    if (!position)
        return;
    LookedBackTo(position->columns, [&] {
        return HeldStepText(position->event, position->i1, position->i2, position->i3, position->i4,
                            position->solution);
    });
}

void TRunControl::ShowSolution(std::size_t index)
{
    if (!Steppable() || index >= record.SolutionsKept().Kept())
        return;
    lookBack.ShowSolution(window.Board(), index);
    LookedBackTo(record.SolutionsKept().Columns(index), [index] { return SolutionShownText(index + 1); });
}

void TRunControl::LookedBackTo(const std::vector<std::int32_t>& node, const std::function<QString()>& spoken)
{
    // The map outlines the step's node: the pieces down to the one the step placed or lifts.
    if (record.Map() && !node.empty())
        controls.searchMap->ShowNode(node);
    if (QAccessible::isActive())
        controls.statusBar->Announce(spoken());
    window.ShowStepButtons();
}

void TRunControl::ShowSteppedTo()
{
    // The hold that follows says the step. A playing run's board is its own: where the step was
    // drawn, the log's cursor alone follows.
    const std::uint64_t step = record.Steps() - 1;
    if (window.RunOptions().animatePlacements)
        lookBack.MoveLogTo(step);
    else
        lookBack.ShowStep(window.Board(), step);
}

void TRunControl::EndLookBack()
{
    if (!lookBack.Active())
        return;
    lookBack.End(window.Board());
    window.ShowStepButtons();
}

void TRunControl::ShowMapNode(const SearchTree::Path& node)
{
    if (window.State() == PlayState::Playing || node.empty() || !record.Map())
        return;
    if (QAccessible::isActive())
        controls.statusBar->Announce(controls.searchMap->SpokenNodeText(node));
    lookBack.ShowMapNode(window.Board(), node);
}

std::int32_t TRunControl::HandleEvent(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                                      std::int32_t i3, std::int32_t i4)
{
    // The record counts each event first (a step here, a solution in ShowEvent). A step of a run
    // that shows nothing, playing at full speed, ends here after a few tests: what ShowEvent does
    // for it comes to the same.
    if (event <= SolverEvent::Backtrack) {
        record.Step(event, i1, i2, i3);
        const TfrmREzazavMain::Options& options = window.RunOptions();
        if (!options.showTextMessages && !options.animatePlacements && !options.singleStep && !stepHeld &&
            window.State() == PlayState::Playing) {
            if (inputPacer.Due(true)) {
                heldStep = {event, i1, i2, i3, i4};
                HoldAndTakeInput(false);
            }
            return 0;
        }
    }
    return ShowEvent(cells, event, i1, i2, i3, i4);
}

std::int32_t TRunControl::ShowEvent(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                                    std::int32_t i3, std::int32_t i4)
{
    try {
        const bool solution = event == SolverEvent::Solution;
        if (solution)
            record.Solution();
        // A Pause clicked while the step is drawn and waits holds on this event.
        heldStep = {event, i1, i2, i3, i4};
        const TfrmREzazavMain::Options& options = window.RunOptions();
        // The log keeps the event, and makes its line's text when the line is shown.
        if (options.showTextMessages)
            LogEvent(cells, event, i1, i2, i3, i4);
        if (event <= SolverEvent::Backtrack) {
            if (options.animatePlacements)
                DrawEvent(cells, event, i1, i2, i3, i4);
        } else if (solution) {
            // Its texts follow once a frame.
            countFrame.Request();
            ShowStep(cells);
        } else if (event == SolverEvent::NoMoreSolutions) {
            FinishRun();
        } else {
            return 0;
        }

        // Whether the run may hold on this event: then, as after a drawn step, the input is
        // handled after it whatever the pace.
        const bool playing = window.State() == PlayState::Playing;
        const bool holdAtSolution = playing && solution && options.pauseAfterSolution;
        const bool fullSpeed = playing && !stepHeld && !holdAtSolution && !options.singleStep;
        stepHeld = false;
        if (inputPacer.Due(fullSpeed))
            HoldAndTakeInput(holdAtSolution);
    } catch (...) {
        // The engine's cells are gone once the exception has left the search.
        if (TVisualBoard* board = window.Board())
            board->KeepLentCells();
        throw;
    }
    return 0;
}

void TRunControl::DrawEvent(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                            std::int32_t i3, std::int32_t i4)
{
    // Each of these steps is followed by another drawn step, or by this event's own input
    // handling, before the engine changes its cells, so the board may draw them from the
    // engine's own. A Backtrack to row 0 may be followed by the end, which keeps the step before
    // it on the board.
    const int n = gameBoard ? gameBoard->BoardSize() : 0;
    const bool lend = event != SolverEvent::Backtrack || i1 > 0;
    DrawStep(cells, TLookBack::MarksOf(n, event, i1, i2, i3, i4), lend);
}

void TRunControl::HoldAndTakeInput(bool atSolution)
{
    // The one place where a run holds: at a solution, then (also after that hold) in single
    // steps, and on a click on Pause among the input. Each holds on heldStep.
    // Step forward asked for this event, not for one that a hold here is let go on to.
    const bool stepAskedFor = std::exchange(stepOnce, false);
    if (atSolution)
        WaitWhilePaused(true);
    if ((window.RunOptions().singleStep || stepAskedFor) && window.State() == PlayState::Playing) {
        if (stepAskedFor)
            ShowSteppedTo();
        WaitWhilePaused();
    }
    ProcessInput();
}

std::int32_t SolverEventHandler(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                                std::int32_t i3, std::int32_t i4)
{
    // Half of all events are polls: answered here, at the cost of a load.
    if (event == SolverEvent::QueryStop)
        return stopRequested;
    return frmREzazavMain->RunControl().HandleEvent(cells, event, i1, i2, i3, i4);
}
