#pragma once

#include "FrameTimer.h"
#include "GameBoard.h"
#include "LookBack.h"
#include "RunRecord.h"
#include "SearchTree.h"
#include "VisualBoard.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class QListView;
class QSlider;
class QSpinBox;
class TfrmREzazavMain;
class TLogView;
class TPanelStatusBar;
class TSearchMapView;
class TSolutionListModel;

// The callback of every search the window runs: hands each event to the run control of the one
// main window. Answers QueryStop with stopRequested.
std::int32_t SolverEventHandler(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                                std::int32_t i3, std::int32_t i4);

// The delays in ms that the speed slider's positions give a drawn step, from its left end to its
// right end, which is no delay: finer where they are short, where a small change shows.
inline constexpr std::array<int, 24> speedDelays{3000, 2000, 1500, 1000, 700, 500, 350, 250, 200, 150, 100, 70,
                                                 50,   35,   25,   20,   15,  10,  7,   5,   3,   2,   1,   0};

// Lets the window handle its pending input after each event of a search. At full speed (playing,
// with no delay or pause in this event) only once about a millisecond has passed since it last
// did, unless that time it found something to handle: input comes in bursts (a drag, keys held
// down), and the first event of a run follows a click. Otherwise after every event.
class InputPacer {
public:
    // The next event handles pending input whatever the speed.
    void Reset() { inputFound = true; }
    // Whether the event that has just been handled is to be followed by Process().
    bool Due(bool fullSpeed)
    {
        if (!fullSpeed || inputFound)
            return true;
        return ++eventsSinceInput >= clockStride && ClockDue();
    }
    void Process();

private:
    // Whether inputInterval has passed since the last pass; starts the count of events anew.
    [[gnu::noinline]] bool ClockDue();

    // At full speed the clock is read once every clockStride events (a few microseconds of
    // search), so that an event costs a fraction of a nanosecond for it.
    static constexpr unsigned clockStride = 128;
    static constexpr auto inputInterval = std::chrono::milliseconds(1);

    bool inputFound = false;  // the last pass handled something
    unsigned eventsSinceInput = 0;
    std::chrono::steady_clock::time_point lastInput;
};

// Runs the searches of the main window: Play, Pause and Stop, and the callback's work of turning
// each event into a log line, a drawn step, the run's record, delays and holds. Everything runs
// on the window's thread: the search runs inside StartOrResume and keeps the window alive by
// handling pending input after every event, so any handler of the window may run between two
// events.
class TRunControl : public QObject {
    Q_OBJECT

public:
    // The controls a run drives.
    struct Controls {
        TLogView* log;
        TPanelStatusBar* statusBar;
        QSlider* delay;  // its positions are those of speedDelays; the run control sets its range
        QSpinBox* size;
        TSearchMapView* searchMap;
        QListView* solutions;  // the run control gives it its rows
    };
    TRunControl(TfrmREzazavMain& window, Controls controls);

    // A run happens inside StartOrResume: it returns when the search has ended.
    // Starts a run when Stopped, resumes when Paused, does nothing when Playing.
    void StartOrResume();
    // Pauses a playing run until Play resumes it or a stop is requested.
    void PauseRun();
    // A stop was requested: the look-back ends, and no run is to follow the one that unwinds.
    void CancelRestart();
    // Tells a screen reader, if one listens, that the user stopped the run, and its count.
    void AnnounceStop();
    // True while a search is on the call stack, also while it unwinds after a stop.
    bool SearchRunning() const { return searchRunning; }
    // The run state left Paused or a stop was requested: a held run stops waiting and looks.
    void ReleaseHold();

    // The engine of the current or the last run; null before the first.
    const GameBoard* Engine() const { return gameBoard.get(); }
    // What the current or the last run has left; an empty record before the first.
    const RunRecord& Record() const { return record; }

    // The map was turned on: a run that was not mapped gets its map now, when it is short
    // enough to be run again (RunRecord::MapByReplay) in a moment.
    void MapShown();
    // Text messages were turned on again: the lines logged from now on follow a gap.
    void TextMessagesTurnedOn() { lookBack.StepsMissed(); }
    // While the run is paused or stopped, shows on the board the step of the log's line `line`,
    // until EndLookBack shows the live step again.
    void LogCursorMoved(std::size_t line);
    void EndLookBack();
    // While the run is paused or stopped, shows on the board the first step of the node of the
    // search map: through the log's line when that step was logged, else the node's position.
    void ShowMapNode(const SearchTree::Path& node);

    // While the run is held or stopped, StepBack shows the step before the one the board shows,
    // through its log line where it was logged; StepForward the one after it, and from the
    // search's own step it lets a held search take one more step and hold again. Play goes on
    // from the search's own step.
    void StepBack();
    void StepForward();
    bool CanStepBack() const;
    bool CanStepForward() const;
    // While the run is held or stopped, shows on the board solution `index` (from 0) of the
    // record's list, through its log line where it was logged; the step buttons go on from it.
    // While it plays, says that the run must be paused for it.
    void ShowSolution(std::size_t index);

    // Shows in the status bar how much of the running search is done, if more than before.
    void ShowProgress();
    // Shows the count of solutions in the status bar and the notification hint. A fast run finds
    // hundreds of thousands a second: each only counts, and the texts follow once a frame.
    void ShowCount();

    // Handles one event of the running search but a QueryStop poll, which SolverEventHandler
    // answers itself.
    std::int32_t HandleEvent(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                             std::int32_t i3, std::int32_t i4);

    // How a drawn step waits for its delay; tests replace it to see the delays asked for. The
    // window handles its input meanwhile: Pause, Stop or closing the window end the wait.
    using DelayWait = std::function<void(std::chrono::milliseconds)>;
    void SetDelayWait(DelayWait wait) { delayWait = std::move(wait); }

private:
    // An event of the search as the engine sent it.
    struct Step {
        SolverEvent event = SolverEvent::NoMoreSolutions;
        std::int32_t i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    };

    // All HandleEvent does for an event once the record has it: the log, the board, the
    // solutions' texts, the end and the holds. Out of line, like everything a step of a run that
    // shows nothing passes by.
    [[gnu::noinline]] std::int32_t ShowEvent(const std::uint8_t* cells, SolverEvent event, std::int32_t i1,
                                             std::int32_t i2, std::int32_t i3, std::int32_t i4);
    void StartRun();
    // Holds the run on heldStep until Play, a step or a stop releases it; `atSolution` says
    // why in the status bar.
    void WaitWhilePaused(bool atSolution = false);
    // Tells a screen reader, if one listens, of the step the run holds on.
    void AnnounceStep(const Step& step);
    // Appends the line of an event to the log; the log keeps the event and makes the line's
    // text when it shows it.
    [[gnu::noinline]] void LogEvent(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                                    std::int32_t i3, std::int32_t i4);
    void ShowCountNow();
    // Ends a complete search.
    [[gnu::noinline]] void FinishRun();
    // At the end of a complete search, the board shows its last solution, plain, rather than
    // the last step's lifted piece, and says so.
    void ShowLastSolution();
    // Draws the step of an Accepted, Collision or Backtrack event, when animating.
    [[gnu::noinline]] void DrawEvent(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2,
                                     std::int32_t i3, std::int32_t i4);
    // Holds the run on heldStep where it is to hold, then handles the pending input.
    [[gnu::noinline]] void HoldAndTakeInput(bool atSolution);
    // Shows one step of the search on the board, with the marks of a collision, and waits for
    // the animation delay.
    void DrawStep(const std::uint8_t* cells, BoardMarks marks = {}, bool lend = false);
    // Draws cells of the running search, unless the board has been rebuilt for another size.
    // `lend`: the next event draws a step too, so the board need not copy these cells.
    void ShowStep(const std::uint8_t* cells, BoardMarks marks = {}, bool lend = false);
    // Lets the window handle its pending input; the board first copies any cells lent to it.
    void ProcessInput();
    // Whether the steps of the record can be shown on the board: the run is held or stopped,
    // and the board is of its size.
    bool Steppable() const;
    // The step the board shows: a looked-back step where it is known, else the search's last.
    std::uint64_t ShownStep() const;
    // Shows step `step` of the record: through its line, if the log holds it, else from the
    // record's history.
    void ShowRecordedStep(std::uint64_t step);
    // After the board shows a past step of the record: the map outlines `node`, the step's pieces
    // from the top row; a screen reader hears `spoken`; the step buttons follow.
    void LookedBackTo(const std::vector<std::int32_t>& node, const std::function<QString()>& spoken);
    // The log's cursor, and the board where the step was not drawn, follow to a step that Step
    // forward let the search take.
    void ShowSteppedTo();
    // Handles input for `delay`, or until a stop or a resumed pause releases the hold.
    void WaitForDelay(std::chrono::milliseconds delay);
    // The time the search has run, its holds left out, for the progress's details.
    double RunSeconds() const;
    void ShowProgressDetails(bool finished);

    TfrmREzazavMain& window;
    Controls controls;
    TLookBack lookBack;
    InputPacer inputPacer;
    DelayWait delayWait;
    std::unique_ptr<GameBoard> gameBoard;
    RunRecord record;  // held in place: an event reaches it in one step
    QEventLoop* holdLoop = nullptr;  // the innermost wait of a held run, while there is one
    bool searchRunning = false;
    bool restartPending = false;  // Play was pressed while a stopped search was still unwinding
    bool stepHeld = false;        // the current event waited for the speed delay or paused
    bool stepOnce = false;        // Step forward let a held search go on: the next event holds
    // The event a hold holds on, also one that a click on Pause asks for: set by ShowEvent before
    // it draws, and by the quiet path only where it takes input, so that an event at full speed
    // stores nothing.
    Step heldStep;
    int stepDelay = 0;            // in ms, as the delay slider says: read when it changes
    double shownProgress = 0.0;
    QElapsedTimer runClock;
    std::int64_t heldTime = 0;  // ms
    QElapsedTimer detailsClock;  // since the details were last shown
    QTimer progressTimer;  // while a search runs, once a screen frame
    TFrameTimer countFrame;
    TSolutionListModel* solutionRows;  // a child
};
