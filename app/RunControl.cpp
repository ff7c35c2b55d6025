#include "RunControl.h"

#include "LogView.h"
#include "REzazavMain.h"
#include "RunTexts.h"
#include "SearchMapView.h"
#include "StatusBar.h"
#include "Symmetry.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QThread>

#include <thread>
#include <utility>

namespace {

// The search map's pixels a band: more than the map is wide on any screen today, so that the view
// only ever sums them.
constexpr std::int32_t searchMapWidth = 4096;

// The cells of an n x n board holding the pieces of `rows` rows from the top, a piece a row at
// the column `columns` gives.
std::vector<std::uint8_t> CellsOf(int n, const std::int32_t* columns, std::size_t rows)
{
    std::vector<std::uint8_t> cells(std::size_t(n) * std::size_t(n), 0);
    for (std::size_t row = 0; row < rows; ++row)
        cells[row * std::size_t(n) + std::size_t(columns[row])] = 1;
    return cells;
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
      lookBack(*controls.log, *controls.statusBar),
      delayWait([](std::chrono::milliseconds delay) { std::this_thread::sleep_for(delay); }),
      searchMap(std::make_unique<SearchMap>(1, 1, true)),
      countFrame(window, [this] { ShowCountNow(); })
{
    const auto readDelay = [this] { stepDelay = this->controls.delay->maximum() - this->controls.delay->value(); };
    readDelay();
    connect(controls.delay, &QAbstractSlider::valueChanged, this, readDelay);
    connect(controls.delay, &QAbstractSlider::rangeChanged, this, readDelay);
    progressTimer.setInterval(1000 / 60);
    progressTimer.callOnTimeout(this, &TRunControl::ShowProgress);
}

void TRunControl::StartOrResume()
{
    if (window.playState == PlayState::Playing)
        return;
    if (window.playState == PlayState::Paused) {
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

void TRunControl::Stopped()
{
    EndLookBack();
    restartPending = false;
}

void TRunControl::StartRun()
{
    window.edtGridSizeChange();
    window.BoardTakesTheRun();
    stopRequested = 0;
    window.solutionCount = 0;
    distinctSolutions = 0;
    countFrame.Cancel();
    controls.log->Clear();
    window.SetPlayState(PlayState::Playing);
    lastSolution.clear();
    const int n = controls.size->value();
    // The view draws the new map before the old one goes.
    auto map = std::make_unique<SearchMap>(n, searchMapWidth, window.queensMode);
    controls.searchMap->SetMap(map.get());
    searchMap = std::move(map);
    loggedSteps.clear();
    ShowCountNow();
    lookBack.Clear(n);
    inputPacer.Reset();
    shownProgress = 0.0;
    controls.statusBar->SetProgress(0.0);
    window.gameBoard.reset();
    window.gameBoard = std::make_unique<GameBoard>(n, &SolverEventHandler);
    const SearchOnStack onStack(searchRunning);
    progressTimer.start();
    controls.log->SetFollowingNewest(true);
    const auto stopProgress = qScopeGuard([this] {
        progressTimer.stop();
        controls.log->SetFollowingNewest(false);
    });
    window.gameBoard->Solve(window.queensMode);
}

void TRunControl::ShowProgress()
{
    // Read from the engine's board while its search runs; the bar keeps what it showed last
    // once the search has returned, after a Stop as after the end.
    const GameBoard* engine = window.gameBoard.get();
    if (!engine || !engine->Cells())
        return;
    const double progress = engine->Progress();
    if (progress > shownProgress) {
        shownProgress = progress;
        controls.statusBar->SetProgress(progress);
    }
    controls.searchMap->Refresh();
}

void TRunControl::PauseRun()
{
    if (window.playState != PlayState::Playing)
        return;
    WaitWhilePaused();
}

void TRunControl::HoldAtSolution()
{
    if (window.playState != PlayState::Playing)
        return;
    controls.statusBar->ShowHoldReason(PausedAtSolutionText(window.solutionCount));
    const auto released = qScopeGuard([this] { controls.statusBar->ShowHoldReason({}); });
    PauseRun();
}

void TRunControl::AnnounceHeldStep()
{
    if (!QAccessible::isActive())
        return;
    const auto& [event, i1, i2, i3, i4] = currentEvent;
    const QString step = HeldStepText(event, i1, i2, i3, i4, window.solutionCount);
    const QString square = window.visualBoard ? window.visualBoard->TakeCursorSquareChange() : QString();
    controls.statusBar->Announce(square.isEmpty() ? step : WithSquareText(step, square));
}

void TRunControl::AnnounceStop()
{
    if (QAccessible::isActive())
        controls.statusBar->Announce(StoppedText(window.solutionCount));
}

void TRunControl::WaitWhilePaused()
{
    window.SetPlayState(PlayState::Paused);
    stepHeld = true;
    window.PaintNow();
    AnnounceHeldStep();
    // Nothing changes the engine's cells while the run is held, but a handler may rebuild the
    // board: it keeps its own copy of them.
    if (window.visualBoard)
        window.visualBoard->KeepLentCells();
    // The progress cannot change while held: its timer would only wake the window.
    progressTimer.stop();
    QEventLoop hold;
    QEventLoop* const outerHold = std::exchange(holdLoop, &hold);
    const auto restore = qScopeGuard([this, outerHold] {
        holdLoop = outerHold;
        if (searchRunning && !stopRequested)
            progressTimer.start();
    });
    // Waits for input and answers it at once; ReleaseHold ends the wait. An application that is
    // quitting runs no event loop: the run stops rather than spin.
    while (window.playState == PlayState::Paused && !stopRequested) {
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
    if (!window.showTextMessages)
        return;
    const std::size_t line = controls.log->Lines().Count();
    controls.log->AppendEvent(event, i1, i2, i3, i4);
    if (controls.log->Lines().Count() == line)
        return;
    lookBack.LineAdded(line, cells);
    // The map has yet to count this event: its step is the map's count so far.
    if (event != SolverEvent::NoMoreSolutions)
        StepLogged(searchMap->Tree().Steps(), line);
}

void TRunControl::StepLogged(std::uint64_t step, std::size_t line)
{
    if (!loggedSteps.empty()) {
        LoggedSteps& last = loggedSteps.back();
        if (last.firstStep + last.count == step && last.firstLine + last.count == line) {
            ++last.count;
            return;
        }
    }
    loggedSteps.push_back({step, line, 1});
}

std::optional<std::size_t> TRunControl::LoggedLine(std::uint64_t step) const
{
    auto after = std::upper_bound(loggedSteps.begin(), loggedSteps.end(), step,
                                  [](std::uint64_t s, const LoggedSteps& run) { return s < run.firstStep; });
    if (after == loggedSteps.begin())
        return std::nullopt;
    const LoggedSteps& run = *std::prev(after);
    if (step - run.firstStep >= run.count)
        return std::nullopt;
    return run.firstLine + std::size_t(step - run.firstStep);
}

void TRunControl::CountSolution()
{
    ++window.solutionCount;
    // Solutions arrive in the order of their column sequences: a class's first is its least.
    const bool distinct = IsLeastOfItsImages(searchMap->Path(), searchMap->BoardSize());
    distinctSolutions += distinct;
    searchMap->Solution(distinct);
    lastSolution.assign(searchMap->Path(), searchMap->Path() + searchMap->BoardSize());
    countFrame.Request();
}

void TRunControl::ShowCount()
{
    if (countFrame.Cancel())
        ShowCountNow();
}

void TRunControl::ShowCountNow()
{
    window.SetStatusText(1, SolutionsFoundText(window.solutionCount));
    controls.statusBar->SetPanelToolTip(1, DistinctSolutionsText(window.solutionCount, distinctSolutions));
    window.SetTrayHint(WorkingHint(window.solutionCount));
}

void TRunControl::FinishRun()
{
    ShowCount();
    stopRequested = 0;
    window.SetPlayState(PlayState::Stopped);
    window.SetTrayHint(DoneHint(window.solutionCount));
    shownProgress = 1.0;
    controls.statusBar->SetProgress(1.0);
    ShowLastSolution();
    AnnounceHeldStep();
}

void TRunControl::ShowLastSolution()
{
    if (lastSolution.empty())
        return;
    ShowStep(CellsOf(int(lastSolution.size()), lastSolution.data(), lastSolution.size()).data());
    window.ShowEndCaption(LastSolutionText(window.solutionCount));
}

void TRunControl::ShowStep(const std::uint8_t* cells, BoardMarks marks, bool lend)
{
    // A search that is unwinding after a size change still sends its last Solution, with the
    // cells of the old size. The view draws them at the next frame; a step that stays on the
    // screen is painted by PaintNow before it stays.
    EndLookBack();
    TVisualBoard* board = window.visualBoard;
    if (!board || !window.gameBoard || board->RowCount() != window.gameBoard->BoardSize())
        return;
    if (lend)
        board->LendCells(cells, marks);
    else
        board->TakeCells(cells, marks);
}

void TRunControl::ProcessInput()
{
    if (window.visualBoard)
        window.visualBoard->KeepLentCells();
    inputPacer.Process();
}

void TRunControl::DrawStep(const std::uint8_t* cells, BoardMarks marks, bool lend)
{
    if (!window.animatePlacements)
        return;
    ShowStep(cells, marks, lend);
    if (stepDelay != 0) {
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
    if (window.playState != PlayState::Playing)
        lookBack.Show(window.visualBoard, line);
}

void TRunControl::EndLookBack()
{
    lookBack.End(window.visualBoard);
}

void TRunControl::ShowMapNode(const SearchTree::Path& node)
{
    if (window.playState == PlayState::Playing || node.empty())
        return;
    if (QAccessible::isActive())
        controls.statusBar->Announce(controls.searchMap->SpokenNodeText(node));
    const auto summary = searchMap->Tree().Summarize(node);
    if (const auto line = summary ? LoggedLine(summary->firstStep) : std::nullopt;
        line && *line < controls.log->Lines().Count()) {
        controls.log->SetCurrentLine(*line);
        controls.log->ShowLine(*line);
        return;
    }
    const int n = searchMap->BoardSize();
    const std::vector<std::uint8_t> cells = CellsOf(n, node.data(), node.size());
    // A node cut off shows the marks of its collision.
    const auto row = std::int32_t(node.size()) - 1;
    const std::int32_t attacker = searchMap->Tree().AttackerRow(node);
    const BoardMarks marks = attacker < 0 ? BoardMarks{}
                                          : TLookBack::CollisionMarks(n, row, node.back(), attacker, node[std::size_t(attacker)]);
    lookBack.ShowPosition(window.visualBoard, cells.data(), marks, MapNodeText(TSearchMapView::PathText(node)));
}

std::int32_t TRunControl::HandleEvent(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                                      std::int32_t i3, std::int32_t i4)
{
    if (event == SolverEvent::QueryStop)
        return stopRequested;

    // Only where the run may hold on this event, so that an event at full speed stores nothing.
    const auto mayHold = [&] { currentEvent = {event, i1, i2, i3, i4}; };
    try {
        // The log keeps the event, and makes its line's text when the line is shown.
        LogEvent(cells, event, i1, i2, i3, i4);
        // While animating, every event but the end draws a step: one of these is followed by
        // another drawn step, or by this event's own input handling, before the engine changes
        // its cells, so the board may draw them from the engine's own. A Backtrack to row 0 may
        // be followed by the end, which keeps the step before it on the board.
        switch (event) {
        case SolverEvent::Collision:
            searchMap->Collision(i1, i2);
            // The piece just placed and the piece that attacks it are drawn marked.
            DrawStep(cells, TLookBack::CollisionMarks(window.gameBoard ? window.gameBoard->BoardSize() : 0, i1, i2, i3, i4),
                     true);
            break;
        case SolverEvent::Accepted:
            searchMap->Accepted(i1, i2);
            DrawStep(cells, {}, true);
            break;
        case SolverEvent::Backtrack: {
            // The exhausted row still holds its piece in its last column: drawn as being lifted,
            // so that no step looks like an illegal position.
            searchMap->Backtrack(i1);
            const int n = window.gameBoard ? window.gameBoard->BoardSize() : 0;
            DrawStep(cells, TLookBack::LiftedMark(n, i1 + 1, n - 1), i1 > 0);
            break;
        }
        case SolverEvent::Solution:
            CountSolution();
            ShowStep(cells);
            if (window.pauseAfterSolution) {
                mayHold();
                HoldAtSolution();
            }
            break;
        case SolverEvent::NoMoreSolutions:
            searchMap->Finished();
            mayHold();
            FinishRun();
            break;
        default:
            break;
        }

        if (window.singleStep && window.playState == PlayState::Playing) {
            mayHold();
            PauseRun();
        }
        const bool fullSpeed = window.playState == PlayState::Playing && !stepHeld;
        stepHeld = false;
        if (inputPacer.Due(fullSpeed)) {
            mayHold();  // a click on Pause
            ProcessInput();
        }
    } catch (...) {
        // The engine's cells are gone once the exception has left the search.
        if (window.visualBoard)
            window.visualBoard->KeepLentCells();
        throw;
    }
    return 0;
}

std::int32_t SolverEventHandler(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                                std::int32_t i3, std::int32_t i4)
{
    // Half of all events are polls: answered here, at the cost of a load.
    if (event == SolverEvent::QueryStop)
        return stopRequested;
    return frmREzazavMain->RunControl().HandleEvent(cells, event, i1, i2, i3, i4);
}
