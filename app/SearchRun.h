#pragma once

#include "FrameTimer.h"
#include "GameBoard.h"
#include "LogLines.h"
#include "LookBack.h"
#include "RunAccount.h"
#include "RunOptions.h"
#include "RunRecord.h"
#include "SearchTree.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QEventLoop;
class QWidget;

// The state panel's text: "Ready.", "Paused...", "Playing...".
QString StateText(PlayState state);

// The callback of every search: hands each event to the run whose search is on the stack, else to
// the run made last. Answers QueryStop with the runs' stop request.
std::int32_t SolverEventHandler(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                                std::int32_t i3, std::int32_t i4);

// Lets the window handle its pending input after each event of a search. At full speed (playing,
// with no delay or pause in this event) only once about a millisecond has passed since it last
// did, unless that time it found something to handle: input comes in bursts (a drag, keys held
// down), and the first event of a run follows a click. Otherwise after every event.
class InputPacer {
public:
    // The next event handles pending input whatever the speed.
    void Reset() { inputFound = true; }
    // The last pass handled something: the next event is to take input again.
    bool InputFound() const { return inputFound; }
    // Counts `events` taken at full speed: whether the clock need not be read (Due) yet. It is
    // read once every clockStride events (some tens of microseconds of search, well within
    // inputInterval), so that an event costs a fraction of a nanosecond for the pacing: a read
    // of the clock costs some fifty nanoseconds on a virtual machine.
    bool NotYet(unsigned events)
    {
        eventsSinceInput += events;
        if (eventsSinceInput < clockStride)
            return true;
        eventsSinceInput = 0;
        return false;
    }
    // How many events NotYet would let by now, the one after them not.
    unsigned Ahead() const { return clockStride - 1 - eventsSinceInput; }
    // Whether the event that has just been handled is to be followed by Process(); at full speed
    // asked only at the events NotYet did not let by.
    bool Due(bool fullSpeed)
    {
        if (!fullSpeed || inputFound)
            return true;
        return ClockDue();
    }
    void Process();

private:
    // Whether inputInterval has passed since the last pass.
    [[gnu::noinline]] bool ClockDue();

    static constexpr unsigned clockStride = 1024;
    static constexpr auto inputInterval = std::chrono::milliseconds(1);

    bool inputFound = false;  // the last pass handled something
    unsigned eventsSinceInput = 0;
    std::chrono::steady_clock::time_point lastInput;
};

// A run of the search and everything it owns: the play state, the stop request, the options the
// run reads, the piece kind, board size and pieces set by hand of the next run, the engine, the
// run's record (its steps, solutions and map), its log's lines and the look-back. Each changes in
// one place here, and the views learn of it through the signals below: the step the board shows,
// the counts and the progress through one account of what the run shows (Account). The run knows
// no view.
//
// Everything runs on the window's thread: the search runs inside StartOrResume and keeps the
// window alive by handling pending input after every event, so any handler of the window may
// run between two events. A run holds (Pause, single step, a solution) in one place, waiting on
// events.
class TSearchRun : public QObject {
    Q_OBJECT

public:
    // A child of `window`, whose screen's frames it publishes at.
    explicit TSearchRun(QWidget& window);
    ~TSearchRun() override;

    PlayState State() const { return playState; }
    // Whether a search, running or to run, is asked to stop: raised by a stop, a new board and
    // closing, cleared when a run starts afresh and when a search completes.
    bool StopRequested() const { return stopRequested != 0; }
    // True while a search is on the call stack, also while it unwinds after a stop.
    bool SearchRunning() const { return searchRunning; }
    // The engine of the current or the last run; null before the first.
    const GameBoard* Engine() const { return gameBoard.get(); }
    // What the current or the last run has left; an empty record before the first.
    const RunRecord& Record() const { return record; }
    // What the run shows, as it was last published (shownChanged): every view shows this.
    const RunAccount& Account() const { return account; }
    // Whether the board shows the current or the last run: from its start until the board is
    // built anew for another size. Until then, the views show the run's solutions, map, progress
    // and steps; after it, none of them.
    bool BoardHoldsRun() const { return boardHoldsRun; }
    // The kind of the run on the board (queens: true), while the board holds it.
    std::optional<bool> BoardRunKind() const
    {
        return boardHoldsRun ? std::optional<bool>(runQueens) : std::nullopt;
    }
    // The log's lines: a line for each step and solution of the run while text messages are on,
    // written by the run as the account that shows them is made, and cleared as a run starts
    // (logCleared). Its view shows them, and may add lines of its own after them.
    LogLines& Log() { return logLines; }

    const RunOptions& Options() const { return options; }
    // Sets an option of optionTable, also to the value it has; a run that goes on reads it from
    // its next event.
    void SetOption(bool RunOptions::*field, bool on);
    // The piece kind of the next run: queens or rooks. The pieces of a run on the board keep
    // their kind's pictures until the board is built anew.
    bool QueensMode() const { return queensMode; }
    void SetQueensMode(bool queens);
    // The size of the next run's board, 1 to RunRecord::maxBoardSize; a new size stops the run
    // and builds an empty board of it. Whether it did.
    int BoardSize() const { return boardSize; }
    bool SetBoardSize(int n);
    // The delay of a drawn step, in ms; from the next drawn step on, and the time left is told at
    // the new pace at once.
    void SetDelay(int milliseconds);

    // Stops the run and builds an empty board of BoardSize(): the one way a board is built.
    void BuildBoard();
    // The pieces set by hand for the next run, which it keeps where they stand (GameBoard::
    // FixPieces); none for an ordinary run. A new board size takes them off.
    const FixedPieces& BoardSetUp() const { return setUp; }
    // Stops the run; the board, of the same size and not built anew, is set up by hand from now on
    // and shows `pieces` set and no run. Until EndSetUp, which takes the pieces off.
    void SetUpBoard(FixedPieces pieces);
    void EndSetUp();
    bool SettingUp() const { return settingUp; }
    // Marks `square` of the board set up as a hint (-1: none), until the pieces set or the board
    // change.
    void ShowHint(std::int32_t square);
    // Searches from the pieces set as a run of its own, whose record, solutions and counts the
    // views show as any run's, the board showing the pieces set all the while: at full speed,
    // none of its steps drawn, logged, mapped or held on. With `firstOnly`, it stops at its first
    // solution. Starts as Play does, once a search still unwinding has returned (searchReturned).
    void SearchQuietly(bool firstOnly);
    // Whether the run on the board, or the last, was searched quietly.
    bool Quiet() const { return quiet; }
    // A run happens inside StartOrResume: it returns when the search has ended.
    // Starts a run when Stopped, resumes when Paused, does nothing when Playing.
    void StartOrResume();
    // Holds a playing run after the event being handled, until Play, a step or a stop.
    void PauseRun();
    // Asks a running search to stop and enters Stopped; does not wait for the search.
    void StopRun();
    // The user's Stop: StopRun, and a screen reader hears what the run found.
    void Stop();
    // The window is closing: the search stops at its next poll, and the state stays.
    void Close();

    // While the run is held or stopped, StepBack shows the step before the one the board shows,
    // through its log line where it was logged; StepForward the one after it, and from the
    // search's own step it lets a held search take one more step and hold again. Play goes on
    // from the search's own step.
    void StepBack();
    void StepForward();
    // Why Step back or Step forward does nothing now: no run on the board, the run plays, the step
    // shown is the run's first or last.
    enum class StepLimit : std::int8_t { None, NoRun, Playing, First, Last };
    StepLimit StepBackLimit() const;
    StepLimit StepForwardLimit() const;
    bool CanStepBack() const { return StepBackLimit() == StepLimit::None; }
    bool CanStepForward() const { return StepForwardLimit() == StepLimit::None; }
    // Why Go to step does nothing now: no run on the board, or the run plays.
    StepLimit GoToStepLimit() const;
    // While the run is held or stopped, shows step `step` (from 0) of the steps made, as Step back
    // shows one, also a step older than the record's history keeps, walked again from the search's
    // milestone before it; the status bar names the step. None where it did, else why not (Last:
    // no such step).
    StepLimit GoToStep(std::uint64_t step);
    // While the run is held or stopped, shows the first step after the one the board shows whose
    // event is `event` (Solution or Backtrack), among the steps made (`forward`), or the last before
    // it, as GoToStep does; the search goes no further. None where it did, else why not (First:
    // there is none before it, Last: none after it).
    StepLimit GoToNext(SolverEvent event, bool forward);
    // While the run is held or stopped, shows solution `index` (from 0) of the record's list,
    // through its log line where it was logged; the step buttons go on from it.
    void ShowSolution(std::size_t index);
    // While the run is held or stopped, shows the step of the log's line `line`, until the run
    // goes on.
    void ShowLogLine(std::size_t line);
    // While the run is held or stopped, shows the first step of the node of the search map:
    // through the log's line when that step was logged, else the node's position. Whether it
    // did.
    bool ShowMapNode(const SearchTree::Path& node);

    // While the run holds on a question (the option predict): the learner's answer, the square
    // chosen, rows and columns from 0. The answer is judged, the step shown and the run goes on.
    // Whether a question took it.
    bool Answer(int row, int column);

    // Publishes the account as it is now, for the views to paint at once rather than at the next
    // screen frame (RunAccount::paintNow).
    void PaintNow();
    // The time the current or last search has run, its holds left out, in seconds.
    double RunSeconds() const;

    // Handles one event of the running search but a QueryStop poll, which SolverEventHandler
    // answers itself. At full speed a step that is only recorded returns at once, and the rest
    // goes on in ShowEvent as a jump rather than a call.
    std::int32_t HandleEvent(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4)
    {
        if (event <= SolverEvent::Backtrack && record.Steps() < plainEnd) {
            record.PlainStep(event, i1, i2, i3, i4);
            return 0;
        }
        return ShowEvent(event, i1, i2, i3, i4);
    }

    // How a drawn step waits for its delay; tests replace it to see the delays asked for. The
    // window handles its input meanwhile: Pause, Stop or closing the window end the wait.
    using DelayWait = std::function<void(std::chrono::milliseconds)>;
    void SetDelayWait(DelayWait wait) { delayWait = std::move(wait); }
    // The clock of the run's time, in ms from any start; tests drive their own.
    using Clock = std::function<std::int64_t()>;
    void SetClock(Clock clock) { this->clock = std::move(clock); }

signals:
    void stateChanged(PlayState state);
    // Account() is new: once a screen frame while the run plays, and at every hold, step,
    // look-back, end, stop and new board, after the board has been given what it shows.
    void shownChanged();
    // The search has found all its solutions.
    void runEnded();
    // The board is to be built anew, empty, of n x n squares, its pieces of the kind of the next
    // run; the account that follows shows it.
    void boardRebuilt(int n);
    // The log's lines were cleared: a run starts.
    void logCleared();
    // The map of the run on the board is `map`, the record's and kept alive by it until the
    // next mapChanged; null: no map (a run that is not mapped, or a new board).
    void mapChanged(const SearchMap* map);
    // The piece kind of the next run changed.
    void pieceKindChanged(bool queens);
    // A screen reader, where one listens, is to say `text`, of what `about` says.
    void said(const QString& text, Said about);
    // The search of a run has returned, complete or stopped, and no other is to start in its place.
    void searchReturned();
    // Play was asked for with pieces set that attack each other: there is nothing to search.
    void setUpAttacks();
    // Option optionTable[option] was set, through SetOption.
    void optionChanged(std::size_t option);

private:
    friend std::int32_t SolverEventHandler(const std::uint8_t*, SolverEvent, std::int32_t, std::int32_t,
                                           std::int32_t, std::int32_t);
    // Asks the search on the stack to end: 0 no, 1 yes. One for all runs, so that a poll, half of
    // all events, costs a load; a new run starts with none.
    static inline std::int32_t stopRequested = 0;

    // An event of the search as the engine sent it.
    struct Step {
        SolverEvent event = SolverEvent::NoMoreSolutions;
        std::int32_t i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    };

    // Sets the run state; the one place it changes.
    void SetPlayState(PlayState state);
    // All HandleEvent does for an event but a plain step at full speed: the record's step or
    // solution, the views' catching up, the solutions' texts, the end, the delays and the holds.
    // Out of line, like everything a step of a run at full speed passes by.
    [[gnu::noinline]] std::int32_t ShowEvent(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                                             std::int32_t i4);
    void StartRun();
    // The one place where a run holds, on heldStep: at a solution when asked to, in single
    // steps, after a step asked for with Step forward, and after input that paused the run.
    [[gnu::noinline]] void HoldAndTakeInput(bool atSolution);
    // Holds the run on heldStep until Play, a step or a stop releases it; `atSolution` says
    // why in the status bar; `told`: a screen reader has heard the step already.
    void WaitWhilePaused(bool atSolution = false, bool told = false);
    // Waits for input and answers it while `holding` says so, the run's time standing.
    void Hold(const std::function<bool()>& holding);
    // Before a step of the search that the learner predicts: asks, and holds until the answer,
    // Play, the option turned off or a stop. Whether the run goes on: not stopped.
    bool AskBefore(SolverEvent event, std::int32_t i1, std::int32_t i2);
    // `text` for a screen reader, after the verdict of the last answer where that is not said yet.
    QString WithVerdict(const QString& text);
    // No question, verdict or score: a new run or board.
    void ForgetPredictions();
    // Ends the innermost wait of the run (a hold, a step's delay).
    void ReleaseHold();
    // Tells a screen reader, if one listens, of the step the run holds on.
    void AnnounceStep(const Step& step);
    // Whether a screen reader hears each step of a playing run: drawn at a pace a person follows.
    // Faster, it hears a summary every summaryInterval.
    bool SpeaksSteps() const { return options.animatePlacements && stepDelay >= 500 && !quiet; }
    // Tells a screen reader that the run plays, when Play starts or resumes it and nothing else
    // would be heard: a run too fast to say its steps says only a summary every few seconds.
    void AnnouncePlaying();
    static constexpr std::int64_t summaryInterval = 5000;  // ms
    // What the run shows catches up with the steps the record has: the log's lines get theirs
    // (a line keeps its event, and its text is made when it is shown), the map its steps, and the
    // board's step becomes the last one (drawn) or the last solution (not drawn). At every event
    // that is not taken at full speed, and before the window takes input, paints or holds, so
    // that the steps a fast run takes between two passes of the window cost a loop rather than a
    // call each; the views take it from the account published next.
    void CatchUp();
    // Appends the lines of steps [first, last) of the record to the log.
    [[gnu::noinline]] void LogSteps(std::uint64_t first, std::uint64_t last);
    // The same for a search from fixed pieces: with a line of their own where the search passes
    // their rows, going down to the next row it fills (or to a solution) and going back up.
    void LogStepsPastFixedRows(std::uint64_t first, std::uint64_t last);
    // The line that says which fixed rows the search passes before the step `added` of the
    // record, or after it; empty where it passes none.
    QString FixedRowsBefore(const StepHistory::Added& added) const;
    QString FixedRowsAfter(const StepHistory::Added& added) const;
    // Appends the line of one event to the log and notes it in the look-back's timeline, with the
    // board's position (logColumns, logDepth), which follows the event. Whether the log took it.
    bool LogLine(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4);
    // Whether the next events are taken at full speed: the run plays, draws no step that waits,
    // holds at none, and the window found no input at its last pass. Holds until the window next
    // takes input or the run next holds, where it is asked again.
    bool FullSpeedNow() const;
    // After an event that ShowEvent took: fullSpeed asked again, and the plain steps granted.
    void GoOn();
    // Makes the account of what the run shows now and tells the views (shownChanged), what it
    // shows caught up first; `paintNow`: for the views to paint at once (RunAccount::paintNow).
    void Publish(bool paintNow = false);
    // A screen frame of a search that runs and is not held: the views catch up, the progress is
    // worked out, and the account published.
    void Frame();
    // The counts of the account `shown`: those of the steps up to the one the board shows, where
    // the record counts them (RunAccount::counts).
    void ShownCounts(RunAccount& shown) const;
    // The step the board shows, from what it was last given: a looked-back one, else the
    // search's step or solution drawn last; none before the first, or once the record keeps it
    // no more.
    std::optional<StepHistory::Position> ShownPosition() const;
    // Ends a complete search.
    [[gnu::noinline]] void FinishRun();
    // What BuildBoard does but build the board: the run stops, and the board holds no run.
    void ClearBoard();
    // Starts a run when no search is on the stack, else once it has returned.
    void StartWhenFree();
    // At the end of a complete search, the board shows its last solution, plain, rather than
    // the last step's lifted piece; a search that found none leaves the board empty, so that no
    // piece of its last step seems to stand on it.
    void ShowLastSolution();
    // A drawn step waits for its delay, painted and said first; one asked for with Step forward
    // holds at once instead.
    void WaitForDrawnStep();
    // The board shows the search's step `step` from now on, where it holds the run.
    void ShowStep(std::uint64_t step);
    // Lets the window handle its pending input, the views caught up first.
    void ProcessInput();
    // Handles input for `delay`, or until a stop or a pause ends the wait.
    void WaitForDelay(std::chrono::milliseconds delay);
    // Whether the steps of the record can be shown on the board: the run is held or stopped,
    // and the board holds it.
    bool Steppable() const;
    // The step the board shows: a looked-back step where it is known, else the search's last.
    std::uint64_t ShownStep() const;
    // Shows step `step` of the record: through its line, if the log holds it, else from the
    // record's history.
    void ShowRecordedStep(std::uint64_t step);
    // The step the next and the previous solution and backtrack go from: the step the board
    // shows, its solution's where it shows the last one plain; Steps() where it shows no step of
    // the record (an empty board, the log's line after the last step), as if after the last.
    std::uint64_t GoneFrom() const;
    // After the board shows a past step of the record: the views follow, and a screen reader
    // hears `spoken`.
    void LookedBackTo(const std::function<QString()>& spoken);
    // The log's cursor follows to a step that Step forward let the search take, and the board
    // where the step was not drawn.
    void ShowSteppedTo();
    void EndLookBack();
    // The map was turned on: a run that was not mapped gets its map now, when it is short
    // enough to be run again (RunRecord::MapByReplay) in a moment.
    void MapShown();
    // Works out how much of the running search is done; a screen reader hears a summary now and
    // then.
    void ShowProgress();
    // The search has ended, stopped or complete: its time stands from now on.
    void EndTime();
    // Estimates again the steps the search still takes, and the time a step takes at the pace
    // of the last estimate.
    void EstimateProgress();
    // The time the search has left at the pace it goes now; none before the pace is known.
    std::optional<double> SecondsLeft() const;
    // The pace is measured afresh from now on.
    void RestartPace();
    // The speed or what a step shows changed: the time left is told at the new pace at once.
    void PaceChanged();

    RunOptions options;
    std::optional<Prediction::Question> question;  // asked, not answered yet
    std::optional<Prediction::Verdict> verdict;    // of the last answer
    Prediction::Score score;
    QString unsaidVerdict;  // the last verdict, until a screen reader hears it
    bool queensMode = true;
    FixedPieces setUp;   // for the next run
    bool settingUp = false;
    std::int32_t hint = -1;
    bool quiet = false;  // the run on the board, or the last, searched quietly
    bool firstOnly = false;  // it stops at its first solution
    // SearchQuietly asked for the run that starts next.
    bool quietNext = false;
    bool firstOnlyNext = false;
    bool runQueens = true;  // the kind of the run on the board
    int boardSize = 8;
    int stepDelay = 0;  // ms
    PlayState playState = PlayState::Stopped;
    bool closing = false;  // no search is to start
    bool boardHoldsRun = false;
    bool boardBuilt = false;  // a board was built
    LogLines logLines;
    TLookBack lookBack{logLines, record};
    InputPacer inputPacer;
    DelayWait delayWait;
    Clock clock;
    std::unique_ptr<GameBoard> gameBoard;
    RunRecord record;  // held in place: an event reaches it in one step
    // The events are taken at full speed: a step is recorded, and the views catch up later.
    bool fullSpeed = false;
    // At full speed, the steps that HandleEvent only records: up to the record's step plainEnd,
    // as many as neither the record nor the input's pace needs to see (GoOn), and how many were
    // granted. An end rather than a count down: a step then loads and stores no count but the
    // record's own.
    std::uint64_t plainEnd = 0;
    std::uint64_t plainGranted = 0;
    // The steps and solutions of the record that the views have caught up with (CatchUp).
    std::uint64_t shownSteps = 0;
    std::int64_t shownSolutions = 0;
    // The board's position at the log's last line, for the lines after it: each row's column,
    // rows 0 to logDepth.
    std::array<std::int32_t, RunRecord::maxBoardSize> logColumns{};
    std::int32_t logDepth = -1;
    QEventLoop* holdLoop = nullptr;  // the innermost wait of the run, while there is one
    bool searchRunning = false;
    bool restartPending = false;  // Play was pressed while a stopped search was still unwinding
    bool stepHeld = false;        // the current event waited for the speed delay or held
    bool stepOnce = false;        // Step forward let a held search go on: the next event holds
    // The event a hold holds on: set by ShowEvent before it draws, and at full speed only where
    // the window takes input, so that an event at full speed stores nothing.
    Step heldStep;
    double shownProgress = 0.0;
    // The steps of the whole search, as last estimated; 0 before the first estimate.
    double stepsInAll = 0.0;
    std::int64_t estimated = 0;  // ms of `clock`, when stepsInAll was last estimated
    // The pace: the time a step takes besides its delay, in seconds, from the steps, the run's
    // time and the delays asked for since the last estimate.
    std::optional<double> stepCost;
    std::uint64_t paceSteps = 0;
    double paceSeconds = 0.0;
    std::int64_t delayed = 0;  // ms of delay asked for by the drawn steps of the run
    std::int64_t paceDelayed = 0;
    std::int64_t runStart = 0;  // ms of `clock`
    std::int64_t heldTime = 0;  // ms
    std::optional<std::int64_t> heldSince;
    std::int64_t summarySaid = 0;   // ms of `clock`, when a screen reader last heard a summary
    // The seconds the search ran, once it has ended.
    std::optional<double> endSeconds;
    // What the board shows of the run's search (a look-back aside): the step drawn last, or the
    // last solution; the step, and its position.
    RunAccount::Board boardShows = RunAccount::Board::Empty;
    std::uint64_t boardStep = 0;
    std::optional<StepHistory::Position> boardPosition;
    // The log's line of the step that Step forward took, while the board shows it: the log's
    // cursor goes to it.
    std::optional<std::size_t> steppedToLine;
    // The solution the run holds at after it (pause after each solution), until it leaves Paused.
    std::optional<std::int64_t> heldAtSolution;
    RunAccount account;
    QElapsedTimer countsShown;  // since the paced counts were last due (RunAccount::countsDue)
    TFrameTimer frame;  // while a search runs and is not held, every screen frame
};
