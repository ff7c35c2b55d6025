#include "SearchRun.h"

#include "RunTexts.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <utility>

QString StateText(PlayState state)
{
    switch (state) {
    case PlayState::Paused:
        return TSearchRun::tr("Paused...");
    case PlayState::Playing:
        return TSearchRun::tr("Playing...");
    case PlayState::Stopped:
        break;
    }
    return TSearchRun::tr("Ready.");
}

namespace {

// The search map's pixels a band: more than the map is wide on any screen today, so that the view
// only ever sums them.
constexpr std::int32_t searchMapWidth = 4096;

// The run that the search's callback reaches: the one whose search is on the stack (one at a time,
// since a Play while a search unwinds waits for it to return), else the one made last.
TSearchRun* callbackRun = nullptr;

// Marks a run's search as being on the call stack for as long as it is, also when it throws.
class SearchOnStack {
public:
    SearchOnStack(TSearchRun& run, bool& flag) : flag(flag), outer(std::exchange(callbackRun, &run))
    {
        flag = true;
    }
    ~SearchOnStack()
    {
        flag = false;
        callbackRun = outer;
    }
    SearchOnStack(const SearchOnStack&) = delete;
    SearchOnStack& operator=(const SearchOnStack&) = delete;

private:
    bool& flag;
    TSearchRun* outer;
};

std::int64_t SteadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
}

}  // namespace

bool InputPacer::ClockDue()
{
    return std::chrono::steady_clock::now() - lastInput >= inputInterval;
}

void InputPacer::Process()
{
    // As QCoreApplication::processEvents(), but telling whether anything was handled.
    inputFound = QThread::currentThread()->eventDispatcher()->processEvents(QEventLoop::AllEvents);
    eventsSinceInput = 0;
    lastInput = std::chrono::steady_clock::now();
}

TSearchRun::TSearchRun(QWidget& window)
    : QObject(&window),
      delayWait([this](std::chrono::milliseconds delay) { WaitForDelay(delay); }),
      clock(&SteadyMilliseconds),
      frame(window, [this] { Frame(); })
{
    setObjectName(QStringLiteral("searchRun"));
    callbackRun = this;
    stopRequested = 0;
}

TSearchRun::~TSearchRun()
{
    if (callbackRun == this)
        callbackRun = nullptr;
}

void TSearchRun::SetPlayState(PlayState state)
{
    playState = state;
    if (state != PlayState::Paused)
        heldAtSolution.reset();
    if (state == PlayState::Playing)
        steppedToLine.reset();
    // A hold ends once the run leaves Paused; a step's delay once it leaves Playing.
    ReleaseHold();
    emit stateChanged(state);
    Publish();
}

void TSearchRun::SetOption(bool RunOptions::*field, bool on)
{
    options.*field = on;
    // Turned off, the question asked is let go: the run stays held on the step before it.
    if (field == &RunOptions::predict && !on && question) {
        question.reset();
        ReleaseHold();
    }
    for (std::size_t option = 0; option < std::size(optionTable); ++option) {
        const OptionEntry& entry = optionTable[option];
        if (entry.field != field)
            continue;
        if (entry.effects & OptionEffect::LogResumes && on)
            lookBack.StepsMissed();
        if (entry.effects & OptionEffect::MapsTheRun && on)
            MapShown();
        if (entry.effects & OptionEffect::Pace)
            PaceChanged();
        emit optionChanged(option);
    }
    Publish();
}

void TSearchRun::SetQueensMode(bool queens)
{
    if (queensMode == queens)
        return;
    queensMode = queens;
    emit pieceKindChanged(queens);
    Publish();
}

bool TSearchRun::SetBoardSize(int n)
{
    // The box also reports its value when it has not changed (Enter in its edit).
    if (n == boardSize && boardBuilt)
        return false;
    boardSize = n;
    setUp = {};
    BuildBoard();
    return true;
}

void TSearchRun::ClearBoard()
{
    // What the views showed of the run belongs to the old board, the step buttons included, which
    // follow the stop. The record stays: a search that unwinds still counts into it, and the
    // status bar keeps its count.
    boardHoldsRun = false;
    StopRun();
    emit mapChanged(nullptr);
    shownProgress = 0.0;
    boardShows = RunAccount::Board::Empty;
    boardPosition.reset();
    steppedToLine.reset();
    ForgetPredictions();
    hint = -1;
}

void TSearchRun::BuildBoard()
{
    ClearBoard();
    boardBuilt = true;
    emit boardRebuilt(boardSize);
    Publish();
}

void TSearchRun::SetUpBoard(FixedPieces pieces)
{
    pieces.columns.resize(pieces.Any() ? std::size_t(boardSize) : 0, -1);
    ClearBoard();
    setUp = std::move(pieces);
    settingUp = true;
    Publish();
}

void TSearchRun::EndSetUp()
{
    ClearBoard();
    setUp = {};
    settingUp = false;
    Publish();
}

void TSearchRun::ShowHint(std::int32_t square)
{
    hint = square;
    Publish();
}

void TSearchRun::SearchQuietly(bool firstOnly)
{
    quietNext = true;
    firstOnlyNext = firstOnly;
    StopRun();
    StartWhenFree();
}

void TSearchRun::StartOrResume()
{
    if (playState == PlayState::Playing)
        return;
    if (playState == PlayState::Paused) {
        EndLookBack();
        SetPlayState(PlayState::Playing);
        AnnouncePlaying();
        // Summaries come every few seconds of playing, not at once after a long hold.
        summarySaid = clock();
        return;
    }
    // Pieces set that attack each other leave nothing to search.
    if (!AttackingPairs(boardSize, queensMode, setUp).empty()) {
        emit setUpAttacks();
        return;
    }
    quietNext = false;
    StartWhenFree();
}

void TSearchRun::StartWhenFree()
{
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

void TSearchRun::AnnouncePlaying()
{
    // A step held next, or one that plays slowly, says itself at once; a quiet search is told of by
    // whoever asked for it.
    if (QAccessible::isActive() && !options.singleStep && !SpeaksSteps() && !quiet)
        emit said(SpokenText(StateText(PlayState::Playing)), Said::Run);
}

void TSearchRun::StartRun()
{
    quiet = std::exchange(quietNext, false);
    firstOnly = std::exchange(firstOnlyNext, false);
    // A quiet run's board goes on showing the pieces set, as it is.
    if (quiet)
        ClearBoard();
    else
        BuildBoard();
    stopRequested = 0;
    stepOnce = false;
    logLines.Clear();
    emit logCleared();
    // The log of a search from pieces set by hand starts with them.
    if (setUp.Any() && options.showTextMessages && !quiet)
        logLines.Append(PiecesSetText(setUp, boardSize).toStdString());
    SetPlayState(PlayState::Playing);
    AnnouncePlaying();
    // Only a run that starts with its map shown is mapped: the map costs as much as the rest
    // of a run that draws and logs nothing. The view draws the new record's map before the old
    // record goes.
    RunRecord fresh(boardSize, queensMode, options.showSearchMap && !quiet, searchMapWidth, setUp);
    emit mapChanged(fresh.Map());
    record = std::move(fresh);
    shownSteps = 0;
    shownSolutions = 0;
    logDepth = -1;
    runQueens = queensMode;
    boardHoldsRun = true;
    boardShows = quiet ? RunAccount::Board::SetUp : RunAccount::Board::Empty;
    lookBack.Clear(boardSize, setUp);
    for (std::int32_t row = 0; row < boardSize; ++row)
        logColumns[std::size_t(row)] = std::max(setUp.ColumnOf(row), 0);
    fullSpeed = false;
    plainEnd = plainGranted = 0;
    inputPacer.Reset();
    runStart = clock();
    heldTime = 0;
    heldSince.reset();
    endSeconds.reset();
    stepsInAll = 0.0;
    summarySaid = runStart;
    stepCost.reset();
    delayed = 0;
    RestartPace();
    gameBoard.reset();
    gameBoard = std::make_unique<GameBoard>(boardSize, &SolverEventHandler);
    gameBoard->FixPieces(setUp);
    // The run's counts from its first frame on.
    Publish();
    {
        const SearchOnStack onStack(*this, searchRunning);
        frame.Request();
        const auto stopProgress = qScopeGuard([this] { frame.Cancel(); });
        gameBoard->Solve(runQueens);
        CatchUp();
    }
    if (!restartPending)
        emit searchReturned();
}

void TSearchRun::MapShown()
{
    if (boardHoldsRun && !quiet && !record.Map() && record.MapByReplay(searchMapWidth))
        emit mapChanged(record.Map());
}

void TSearchRun::ShowProgress()
{
    // Read while the search runs; the bar keeps what it showed last once the search has
    // returned, after a Stop as after the end.
    if (!gameBoard || !gameBoard->Cells() || !boardHoldsRun || record.Complete())
        return;
    if (stepsInAll == 0.0 || clock() - estimated >= 1000)
        EstimateProgress();
    // The share grows with the steps between two estimates; never all before the end.
    shownProgress = stepsInAll > 0 ? std::min(double(record.Steps()) / stepsInAll, 0.999) : 0.0;
    // A screen reader hears how far a run is that plays too fast to say its steps, now and then.
    if (playState == PlayState::Playing && !SpeaksSteps() && clock() - summarySaid >= summaryInterval) {
        summarySaid = clock();
        if (QAccessible::isActive())
            emit said(RunSummaryText(record.Solutions(), shownProgress), Said::Run);
    }
}

void TSearchRun::EstimateProgress()
{
    estimated = clock();
    const std::uint64_t steps = record.Steps();
    // Estimated by random walks, and counted exactly where that takes a moment (a million steps
    // left take a millisecond); an estimate is averaged with the one before, both of the same
    // whole.
    double left = record.StepsLeft(64, steps);
    const bool exact = left < 2e6;
    if (exact)
        left = record.StepsLeft(0, steps);
    const double inAll = double(steps) + left;
    stepsInAll = exact || stepsInAll == 0.0 ? inAll : (stepsInAll + inAll) / 2;

    // The pace from half a second of running at least: the first moments of a run, its first
    // paint among them, tell little.
    const double seconds = RunSeconds();
    if (steps == paceSteps || seconds - paceSeconds < 0.5)
        return;
    const double cost =
            std::max(0.0, (seconds - paceSeconds - double(delayed - paceDelayed) / 1000.0) / double(steps - paceSteps));
    stepCost = stepCost ? (*stepCost + 3 * cost) / 4 : cost;
    RestartPace();
}

void TSearchRun::RestartPace()
{
    paceSteps = record.Steps();
    paceSeconds = RunSeconds();
    paceDelayed = delayed;
}

std::optional<double> TSearchRun::SecondsLeft() const
{
    if (stepsInAll == 0.0)
        return std::nullopt;
    // Every step of the search is drawn while animated, and waits for the delay.
    const double delay = options.animatePlacements && !quiet ? stepDelay / 1000.0 : 0.0;
    if (!stepCost && delay == 0.0)
        return std::nullopt;
    return std::max(0.0, stepsInAll - double(record.Steps())) * (stepCost.value_or(0.0) + delay);
}

void TSearchRun::SetDelay(int milliseconds)
{
    stepDelay = milliseconds;
    PaceChanged();
}

void TSearchRun::PaceChanged()
{
    RestartPace();
    if (searchRunning && boardHoldsRun && !stopRequested)
        Publish();
}

double TSearchRun::RunSeconds() const
{
    if (endSeconds)
        return *endSeconds;
    const std::int64_t now = clock();
    const std::int64_t held = heldTime + (heldSince ? now - *heldSince : 0);
    return double(now - runStart - held) / 1000.0;
}

void TSearchRun::EndTime()
{
    if (!endSeconds)
        endSeconds = RunSeconds();
}

void TSearchRun::PauseRun()
{
    // The run holds once the event being handled is done with: a step's delay ends now.
    if (playState == PlayState::Playing)
        SetPlayState(PlayState::Paused);
}

void TSearchRun::StopRun()
{
    lookBack.End();
    restartPending = false;
    // A stopped search has no time left.
    if (searchRunning && !stopRequested)
        EndTime();
    stopRequested = 1;
    SetPlayState(PlayState::Stopped);
}

void TSearchRun::Stop()
{
    const bool running = playState != PlayState::Stopped;
    StopRun();
    if (running && QAccessible::isActive())
        emit said(StoppedText(record.Solutions()), Said::Run);
}

void TSearchRun::Close()
{
    closing = true;
    stopRequested = 1;
    ReleaseHold();
}

void TSearchRun::AnnounceStep(const Step& step)
{
    if (!QAccessible::isActive())
        return;
    emit said(WithVerdict(HeldStepText(step.event, step.i1, step.i2, step.i3, step.i4, record.Solutions())),
              Said::HeldStep);
}

void TSearchRun::WaitWhilePaused(bool atSolution, bool told)
{
    if (atSolution)
        heldAtSolution = record.Solutions();
    if (playState != PlayState::Paused)
        SetPlayState(PlayState::Paused);
    stepHeld = true;
    PaintNow();
    if (!told)
        AnnounceStep(heldStep);
    Hold([this] { return playState == PlayState::Paused && !stopRequested; });
}

void TSearchRun::Hold(const std::function<bool()>& holding)
{
    // The progress cannot change while held: its timer would only wake the window.
    frame.Cancel();
    QEventLoop hold;
    QEventLoop* const outerHold = std::exchange(holdLoop, &hold);
    heldSince = clock();
    const auto restore = qScopeGuard([this, outerHold] {
        heldTime += clock() - *heldSince;
        heldSince.reset();
        holdLoop = outerHold;
        if (searchRunning && !stopRequested)
            frame.Request();
    });
    // Waits for input and answers it at once; ReleaseHold ends the wait. An application that is
    // quitting runs no event loop: the run stops rather than spin.
    while (holding()) {
        if (hold.exec() < 0)
            StopRun();
    }
}

bool TSearchRun::AskBefore(SolverEvent event, std::int32_t i1, std::int32_t i2)
{
    CatchUp();
    const std::optional<SolverEvent> last =
            record.Steps() > 0 ? std::optional(record.History().Recent(record.Steps() - 1).event) : std::nullopt;
    question = Prediction::Before(last, event, i1, i2, record.Fixed());
    if (!question)
        return true;
    if (playState == PlayState::Playing)
        SetPlayState(PlayState::Paused);
    PaintNow();
    if (QAccessible::isActive())
        emit said(WithVerdict(QuestionText(*question, boardSize)), Said::Run);
    // An answer lets the run play on; Play goes on without one, and a held run stays held.
    Hold([this] { return question && playState == PlayState::Paused && !stopRequested; });
    question.reset();
    return !stopRequested;
}

bool TSearchRun::Answer(int row, int column)
{
    if (!question || playState != PlayState::Paused)
        return false;
    const bool right = Prediction::IsRight(*question, row, column);
    verdict = Prediction::Verdict{*question, row, column, right};
    ++score.asked;
    score.right += right;
    unsaidVerdict = VerdictText(*verdict);
    question.reset();
    EndLookBack();
    SetPlayState(PlayState::Playing);
    Publish();
    return true;
}

QString TSearchRun::WithVerdict(const QString& text)
{
    const QString verdictText = std::exchange(unsaidVerdict, QString());
    return verdictText.isEmpty() ? text : verdictText + u' ' + text;
}

void TSearchRun::ForgetPredictions()
{
    question.reset();
    verdict.reset();
    score = {};
    unsaidVerdict.clear();
}

void TSearchRun::ReleaseHold()
{
    if (holdLoop)
        holdLoop->quit();
}

void TSearchRun::CatchUp()
{
    record.SyncMap();
    const std::uint64_t steps = record.Steps();
    if (shownSteps == steps)
        return;
    const std::uint64_t first = std::exchange(shownSteps, steps);
    // The options are those of all these steps: they change only while the window takes input.
    if (options.showTextMessages && !quiet)
        LogSteps(first, steps);
    const std::int32_t depth = record.LastDepth();
    std::copy_n(record.Path(), std::max(depth + 1, 0), logColumns.begin());
    logDepth = depth;
    if (!boardHoldsRun || quiet)
        return;
    if (options.animatePlacements)
        ShowStep(steps - 1);
    else if (std::exchange(shownSolutions, record.Solutions()) != record.Solutions()) {
        ShowLastSolution();
    }
}

void TSearchRun::LogSteps(std::uint64_t first, std::uint64_t last)
{
    if (record.Fixed().Any()) {
        LogStepsPastFixedRows(first, last);
        return;
    }
    const std::size_t firstLine = logLines.Count();
    std::uint64_t logged = 0;
    const StepHistory& history = record.History();
    for (std::uint64_t step = first; step < last; ++step, ++logged) {
        const StepHistory::Added added = history.Recent(step);
        if (!LogLine(added.event, added.i1, added.i2, added.i3, added.i4))
            break;
    }
    record.StepsLogged(first, firstLine, std::size_t(logged));
}

void TSearchRun::LogStepsPastFixedRows(std::uint64_t first, std::uint64_t last)
{
    // The steps are logged on consecutive lines between the lines of the fixed rows.
    std::uint64_t stretch = first;
    std::size_t stretchLine = logLines.Count();
    const auto passed = [&](const QString& text, std::uint64_t next) {
        record.StepsLogged(stretch, stretchLine, std::size_t(next - stretch));
        const bool taken = logLines.Append(text.toStdString());
        stretch = next;
        stretchLine = logLines.Count();
        return taken;
    };
    const StepHistory& history = record.History();
    std::uint64_t step = first;
    for (; step < last; ++step) {
        const StepHistory::Added added = history.Recent(step);
        if (const QString text = FixedRowsBefore(added); !text.isEmpty() && !passed(text, step))
            break;
        if (!LogLine(added.event, added.i1, added.i2, added.i3, added.i4))
            break;
        if (const QString text = FixedRowsAfter(added); !text.isEmpty() && !passed(text, step + 1)) {
            ++step;
            break;
        }
    }
    record.StepsLogged(stretch, stretchLine, std::size_t(step - stretch));
}

QString TSearchRun::FixedRowsBefore(const StepHistory::Added& added) const
{
    // The rows between the board's lowest piece and the step's own row are fixed ones.
    const std::int32_t n = record.BoardSize();
    const bool solution = added.event == SolverEvent::Solution;
    if (added.event != SolverEvent::Accepted && added.event != SolverEvent::Collision && !solution)
        return {};
    const std::int32_t row = solution ? n : added.i1;
    if (row <= logDepth + 1)
        return {};
    if (solution)
        return FixedRowsToSolutionText(logDepth + 1, row - 1);
    return logDepth < 0 ? FixedRowsAtTopText(row) : FixedRowsDownText(logDepth + 1, row - 1);
}

QString TSearchRun::FixedRowsAfter(const StepHistory::Added& added) const
{
    // A row's end goes back to the row above it; where that is fixed, on up to the nearest row the
    // search fills.
    if (added.event != SolverEvent::Backtrack || !record.Fixed().Holds(added.i1))
        return {};
    const std::int32_t to = record.Fixed().FreeRowAtOrAbove(added.i1);
    return FixedRowsUpText(to + 1, added.i1, to);
}

bool TSearchRun::LogLine(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                         std::int32_t i4)
{
    // Only a collision has a fourth value, its attacker's column.
    i4 &= -std::int32_t(event == SolverEvent::Collision);
    PlacedPiece placed = PiecePlacedBy(event, i1, i2, record.BoardSize());
    // A search from fixed pieces ends in the first row it fills.
    if (event == SolverEvent::NoMoreSolutions && record.Fixed().Any()) {
        const std::int32_t first = record.Fixed().FreeRowAtOrBelow(0, record.BoardSize());
        placed = first < record.BoardSize() ? PlacedPiece{first, record.BoardSize() - 1} : PlacedPiece{};
    }
    if (placed.row >= 0) {
        logColumns[std::size_t(placed.row)] = placed.column;
        logDepth = placed.row;
    }
    const std::size_t line = logLines.Count();
    if (!logLines.AppendEvent(event, i1, i2, i3, i4))
        return false;
    lookBack.LineAdded(line, logColumns.data(), logDepth);
    return true;
}

bool TSearchRun::FullSpeedNow() const
{
    return playState == PlayState::Playing && !stopRequested && !stepOnce && !inputPacer.InputFound() &&
           (quiet || (!options.singleStep && !options.predict && (stepDelay == 0 || !options.animatePlacements)));
}

void TSearchRun::Frame()
{
    ShowProgress();
    Publish();
    frame.Request();
}

void TSearchRun::Publish(bool paintNow)
{
    CatchUp();
    RunAccount next;
    next.state = playState;
    next.runStarted = gameBoard != nullptr;
    next.runOnBoard = boardHoldsRun;
    next.boardSize = boardSize;
    next.paintNow = paintNow || playState != PlayState::Playing;
    next.queens = boardHoldsRun ? runQueens : queensMode;
    next.fixed = boardHoldsRun ? record.Fixed() : setUp;
    next.setUp = settingUp;
    if (!boardHoldsRun && settingUp)
        next.board = RunAccount::Board::SetUp;
    next.solutions = record.Solutions();
    next.distinct = record.DistinctSolutions();
    next.solutionsKept = record.SolutionsKept().Kept();
    next.steps = record.Steps();
    next.complete = record.Complete();
    next.question = question;
    next.verdict = verdict;
    next.score = score;
    if (boardHoldsRun) {
        ShownCounts(next);
        next.countsDue =
                playState != PlayState::Playing || !countsShown.isValid() || countsShown.elapsed() >= liveCountsPacing;
        if (next.countsDue)
            countsShown.start();
        next.progress = shownProgress;
        next.seconds = RunSeconds();
        next.secondsLeft = endSeconds ? std::nullopt : SecondsLeft();
        next.heldAtSolution = heldAtSolution;
        next.position = ShownPosition();
        if (lookBack.Active()) {
            next.board = RunAccount::Board::PastStep;
            next.step = lookBack.ShownStep();
            next.solutionRow = lookBack.ShownSolution();
            next.caption = lookBack.Caption();
            next.logLine = lookBack.ShownLine();
        } else {
            next.board = boardShows;
            if (boardShows == RunAccount::Board::SetUp)
                next.position.reset();
            if (boardShows == RunAccount::Board::SearchStep) {
                next.step = boardStep;
                next.logLine = steppedToLine;
            }
            const std::int64_t solution =
                    next.position && next.position->event == SolverEvent::Solution ? next.position->solution : 0;
            // The list's row of a solution the run holds on; a playing run's list, and a finished
            // one's, are left where the user put them.
            if (boardShows == RunAccount::Board::SearchStep && solution > 0 &&
                std::uint64_t(solution) <= next.solutionsKept && playState == PlayState::Paused)
                next.solutionRow = std::size_t(solution - 1);
            if (boardShows == RunAccount::Board::LastSolution && solution > 0 &&
                std::uint64_t(solution) <= next.solutionsKept)
                next.step = record.SolutionsKept().Step(std::size_t(solution - 1));
        }
    }
    if (next.board == RunAccount::Board::SetUp)
        next.hint = hint;
    account = std::move(next);
    emit shownChanged();
}

void TSearchRun::ShownCounts(RunAccount& shown) const
{
    // The step whose counts are shown: a step looked back to, or the search's step on the board;
    // else the run's last (its last solution or nothing on the board, and the log's last line,
    // which shows the end).
    const auto past = lookBack.ShownPosition();
    const bool pastStep = lookBack.Active() && !(past && past->event == SolverEvent::NoMoreSolutions);
    std::optional<std::uint64_t> step;
    if (pastStep)
        step = lookBack.ShownStep();
    else if (!lookBack.Active() && boardShows == RunAccount::Board::SearchStep)
        step = boardStep;
    else if (record.Steps() > 0)
        step = record.Steps() - 1;
    const std::optional<StepTally> counts = step ? record.CountsAt(*step) : std::nullopt;
    shown.counts = counts.value_or(record.Counts());
    // A run with no step yet has its counts, all none.
    shown.countsAtShownStep = counts.has_value() || (!pastStep && record.Steps() == 0);
}

void TSearchRun::FinishRun()
{
    CatchUp();
    if (options.showTextMessages && !quiet)
        LogLine(SolverEvent::NoMoreSolutions, 0, 0, 0, 0);
    record.Finished();
    EndTime();
    stopRequested = 0;
    if (boardHoldsRun) {
        shownProgress = 1.0;
        if (!quiet)
            ShowLastSolution();
    }
    SetPlayState(PlayState::Stopped);
    emit runEnded();
    if (QAccessible::isActive() && !quiet)
        emit said(WithVerdict(EndOfSearchText(record.Solutions(), record.BoardSize(), record.Fixed().Any())), Said::Run);
}

void TSearchRun::ShowLastSolution()
{
    const std::vector<std::int32_t>& last = record.LastSolution();
    if (last.empty() && !record.Complete())
        return;
    EndLookBack();
    boardShows = last.empty() ? RunAccount::Board::Empty : RunAccount::Board::LastSolution;
    boardPosition = last.empty() ? std::nullopt
                                 : std::optional(StepHistory::Position::OfSolution(last, record.Solutions()));
    steppedToLine.reset();
}

void TSearchRun::ShowStep(std::uint64_t step)
{
    EndLookBack();
    boardShows = RunAccount::Board::SearchStep;
    boardStep = step;
    boardPosition = record.PositionAt(step);
    steppedToLine.reset();
}

void TSearchRun::ProcessInput()
{
    CatchUp();
    inputPacer.Process();
}

void TSearchRun::WaitForDelay(std::chrono::milliseconds delay)
{
    QEventLoop wait;
    QTimer::singleShot(delay, &wait, &QEventLoop::quit);
    QEventLoop* const outerHold = std::exchange(holdLoop, &wait);
    const auto restore = qScopeGuard([this, outerHold] { holdLoop = outerHold; });
    if (playState == PlayState::Playing && !stopRequested)
        wait.exec();
}

void TSearchRun::WaitForDrawnStep()
{
    // A step asked for with Step forward holds at once; one predicted stays on the board while
    // the next question is asked.
    if (!options.animatePlacements || stepDelay == 0 || stepOnce || options.predict || quiet)
        return;
    // At full speed the board is painted once a screen frame; a step that is held on the screen
    // is painted before it is held.
    stepHeld = true;
    PaintNow();
    // A step that holds says itself.
    if (SpeaksSteps() && playState == PlayState::Playing && !options.singleStep)
        AnnounceStep(heldStep);
    delayed += stepDelay;
    delayWait(std::chrono::milliseconds(stepDelay));
}

void TSearchRun::ShowLogLine(std::size_t line)
{
    // Only a step that stays on the board can be looked back from.
    if (playState == PlayState::Playing || !boardHoldsRun)
        return;
    // The line the board shows already: the log's cursor has followed it there.
    if (account.logLine == line || !lookBack.ShowLine(line))
        return;
    Publish();
}

bool TSearchRun::Steppable() const
{
    return playState != PlayState::Playing && record.Steps() > 0 && boardHoldsRun;
}

std::uint64_t TSearchRun::ShownStep() const
{
    return lookBack.ShownStep().value_or(record.Steps() - 1);
}

std::optional<StepHistory::Position> TSearchRun::ShownPosition() const
{
    if (!boardHoldsRun)
        return std::nullopt;
    if (lookBack.Active())
        return lookBack.ShownPosition();
    return boardPosition;
}

TSearchRun::StepLimit TSearchRun::StepBackLimit() const
{
    if (!Steppable())
        return playState == PlayState::Playing && boardHoldsRun ? StepLimit::Playing : StepLimit::NoRun;
    return ShownStep() == 0 ? StepLimit::First : StepLimit::None;
}

TSearchRun::StepLimit TSearchRun::StepForwardLimit() const
{
    if (!Steppable())
        return playState == PlayState::Playing && boardHoldsRun ? StepLimit::Playing : StepLimit::NoRun;
    if (ShownStep() + 1 < record.Steps())
        return StepLimit::None;
    return playState == PlayState::Paused && searchRunning && !stopRequested ? StepLimit::None : StepLimit::Last;
}

void TSearchRun::StepBack()
{
    if (CanStepBack())
        ShowRecordedStep(ShownStep() - 1);
}

void TSearchRun::StepForward()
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
    SetPlayState(PlayState::Playing);
}

void TSearchRun::ShowRecordedStep(std::uint64_t step)
{
    const auto position = lookBack.ShowStep(step);
    if (!position)
        return;
    LookedBackTo([&] {
        return HeldStepText(position->event, position->i1, position->i2, position->i3, position->i4,
                            position->solution);
    });
}

TSearchRun::StepLimit TSearchRun::GoToStepLimit() const
{
    if (!Steppable())
        return playState == PlayState::Playing && boardHoldsRun ? StepLimit::Playing : StepLimit::NoRun;
    return StepLimit::None;
}

TSearchRun::StepLimit TSearchRun::GoToStep(std::uint64_t step)
{
    if (const StepLimit limit = GoToStepLimit(); limit != StepLimit::None)
        return limit;
    const auto position = record.PositionAtAnyStep(step);
    if (!position)
        return StepLimit::Last;
    lookBack.ShowStepAt(step, *position);
    LookedBackTo([&] {
        return StepGoneToText(step, record.Steps(),
                              HeldStepText(position->event, position->i1, position->i2, position->i3, position->i4,
                                           position->solution));
    });
    return StepLimit::None;
}

std::uint64_t TSearchRun::GoneFrom() const
{
    if (lookBack.Active())
        return lookBack.ShownStep().value_or(record.Steps());
    switch (boardShows) {
    case RunAccount::Board::SearchStep:
        return boardStep;
    case RunAccount::Board::LastSolution:
        return record.PreviousStepOf(SolverEvent::Solution, record.Steps()).value_or(record.Steps());
    case RunAccount::Board::Empty:
    case RunAccount::Board::PastStep:
    case RunAccount::Board::SetUp:
        break;
    }
    return record.Steps();
}

TSearchRun::StepLimit TSearchRun::GoToNext(SolverEvent event, bool forward)
{
    if (const StepLimit limit = GoToStepLimit(); limit != StepLimit::None)
        return limit;
    const std::uint64_t from = GoneFrom();
    const auto step = forward ? record.NextStepOf(event, from) : record.PreviousStepOf(event, from);
    if (!step)
        return forward ? StepLimit::Last : StepLimit::First;
    return GoToStep(*step);
}

void TSearchRun::ShowSolution(std::size_t index)
{
    if (!Steppable() || index >= record.SolutionsKept().Kept())
        return;
    lookBack.ShowSolution(index);
    LookedBackTo([index] { return SolutionShownText(index + 1); });
}

void TSearchRun::LookedBackTo(const std::function<QString()>& spoken)
{
    Publish();
    if (QAccessible::isActive())
        emit said(spoken(), Said::ShownStep);
}

void TSearchRun::ShowSteppedTo()
{
    // The hold that follows says the step. A playing run's board is its own: where the step was
    // drawn, the log's cursor alone follows.
    const std::uint64_t step = record.Steps() - 1;
    if (options.animatePlacements)
        steppedToLine = lookBack.LineOf(step);
    else
        lookBack.ShowStep(step);
}

void TSearchRun::EndLookBack()
{
    if (!lookBack.Active())
        return;
    lookBack.End();
    Publish();
}

bool TSearchRun::ShowMapNode(const SearchTree::Path& node)
{
    if (playState == PlayState::Playing || node.empty() || !record.Map() || !boardHoldsRun)
        return false;
    lookBack.ShowMapNode(node);
    Publish();
    return true;
}

void TSearchRun::PaintNow()
{
    ShowProgress();
    Publish(true);
}

std::int32_t TSearchRun::ShowEvent(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                                   std::int32_t i4)
{
    const bool step = event <= SolverEvent::Backtrack;
    const bool solution = event == SolverEvent::Solution;
    // The steps granted to HandleEvent that it did not take: a solution came first.
    const std::uint64_t plainLeft = plainEnd - std::min(plainEnd, record.Steps());
    // The learner says first where the step goes; a stop meanwhile leaves it untaken.
    if (step && !fullSpeed && options.predict && boardHoldsRun && !stopRequested && !AskBefore(event, i1, i2))
        return 0;
    if (step) {
        record.Step(event, i1, i2, i3, i4);
    } else if (solution) {
        record.Solution();
        // Found: the search stops at its next poll.
        if (firstOnly) {
            StopRun();
            GoOn();
            return 0;
        }
    }
    if (fullSpeed && (step || (solution && (quiet || !options.pauseAfterSolution)))) {
        // The views catch up before the window takes input, and often enough that the record's
        // history still holds every step they have not shown.
        const auto events = unsigned(std::exchange(plainGranted, 0) - plainLeft + 1);
        if (!inputPacer.NotYet(events) &&
            (inputPacer.Due(true) || record.Steps() - shownSteps >= StepHistory::stride / 2)) {
            heldStep = {event, i1, i2, i3, i4};
            HoldAndTakeInput(false);
            stepHeld = false;
        }
        GoOn();
        return 0;
    }
    if (event > SolverEvent::NoMoreSolutions) {
        // A code the search does not send: the log says so, in its place among the steps.
        CatchUp();
        if (options.showTextMessages)
            LogLine(event, i1, i2, i3, i4);
        return 0;
    }

    // A Pause clicked while the step is drawn and waits holds on this event.
    heldStep = {event, i1, i2, i3, i4};
    if (event == SolverEvent::NoMoreSolutions) {
        FinishRun();
    } else {
        CatchUp();
        if (step)
            WaitForDrawnStep();
    }

    // Whether the run may hold on this event: then, as after a drawn step, the input is handled
    // after it whatever the pace.
    const bool playing = playState == PlayState::Playing;
    const bool holdAtSolution = playing && solution && options.pauseAfterSolution && !quiet;
    const bool singleStep = options.singleStep && !quiet;
    const bool noHold = playing && !stepHeld && !holdAtSolution && !singleStep;
    if (solution && playing && !holdAtSolution && !singleStep && SpeaksSteps()) {
        // A solution waits no delay that would have painted it: what the code adds to it is of
        // the account made now.
        Publish();
        AnnounceStep(heldStep);
    }
    stepHeld = false;
    if (inputPacer.Due(noHold))
        HoldAndTakeInput(holdAtSolution);
    GoOn();
    return 0;
}

void TSearchRun::GoOn()
{
    fullSpeed = FullSpeedNow();
    plainGranted = fullSpeed ? std::min<std::uint64_t>(inputPacer.Ahead(), record.PlainStepsAhead()) : 0;
    plainEnd = record.Steps() + plainGranted;
}

void TSearchRun::HoldAndTakeInput(bool atSolution)
{
    // Step forward asked for this event, not for one that a hold here is let go on to.
    const bool stepAskedFor = std::exchange(stepOnce, false);
    // `atSolution` comes only with a playing run: a solution waits no delay that a Pause could end.
    if (atSolution)
        WaitWhilePaused(true);
    if (((options.singleStep && !quiet) || stepAskedFor) && playState == PlayState::Playing) {
        if (stepAskedFor)
            ShowSteppedTo();
        // A single step's hold on the solution held at just before says it no more.
        WaitWhilePaused(false, atSolution);
    }
    ProcessInput();
    // A Pause taken while the step waited for its delay, or among the input, holds on the step
    // the board shows, until Play, a step or a stop; a hold may take more input that pauses again.
    while (playState == PlayState::Paused && !stopRequested) {
        WaitWhilePaused();
        ProcessInput();
    }
}

std::int32_t SolverEventHandler(const std::uint8_t*, SolverEvent event, std::int32_t i1, std::int32_t i2,
                                std::int32_t i3, std::int32_t i4)
{
    // Half of all events are polls: answered here, at the cost of a load.
    if (event == SolverEvent::QueryStop)
        return TSearchRun::stopRequested;
    // The views draw the board from the steps the record keeps, not from the engine's cells.
    return callbackRun ? callbackRun->HandleEvent(event, i1, i2, i3, i4) : 0;
}
