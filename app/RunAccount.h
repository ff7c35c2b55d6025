#pragma once

#include "FixedPieces.h"
#include "Prediction.h"
#include "StepTally.h"
#include "StepHistory.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

enum class PlayState : std::int8_t { Stopped = 0, Paused = 1, Playing = 2 };

// What changes at every frame of a playing run (the progress's details, the steps' counts) is
// shown a few times a second at most, as often as its words can be read (RunAccount::countsDue):
// in ms.
constexpr qint64 liveCountsPacing = 250;

// What a text the run has a screen reader say is about.
enum class Said : std::int8_t {
    Run,        // the run: its state, its counts, its end
    HeldStep,   // the search's step that the board shows as the run holds or draws it
    ShownStep,  // a step looked back to
};

// What the run shows at one moment, the one account that every view shows: the step on the
// board, the counts, the progress. The run makes it anew once a screen frame while it plays, and
// at every hold, step, look-back, end, stop and new board (TSearchRun::shownChanged); a view
// reads it there and keeps no copy of the run's state of its own, so the views agree.
struct RunAccount {
    // What the board shows.
    enum class Board : std::int8_t {
        Empty,         // no step: a new board, a run with none drawn yet, or a search without solution
        SearchStep,    // the search's own step, as the run plays or holds
        LastSolution,  // the run's last solution: the steps are not drawn, or the search has ended
        PastStep,      // a step looked back to: a log line, a solution of the list, a map node
        SetUp,         // the pieces set by hand for the next search, as they stand, with no step
    };
    Board board = Board::Empty;
    PlayState state = PlayState::Stopped;
    bool runStarted = false;  // a run has started since the program did
    // A run is on the board: from the first frame of its start until the board is built anew.
    // Before the first run and after a new board, the counts are those of no run.
    bool runOnBoard = false;
    bool queens = true;  // the kind of the pieces on the board
    std::int32_t boardSize = 0;
    // The step the board shows: its place in the run's record, where it has one, and the step
    // with its pieces, where it is known.
    std::optional<std::uint64_t> step;
    std::optional<StepHistory::Position> position;
    // The pieces fixed on the board: those of the run on it, or the pieces set by hand for the next
    // search while no run is on it. The board shows each of them at every step, the position's
    // pieces and theirs together.
    FixedPieces fixed;
    // On a board set up by hand: an empty square whose piece leads to a solution; -1 for none.
    std::int32_t hint = -1;
    // The board is set up by hand: the pieces set, and any run from them.
    bool setUp = false;
    // The row of the solutions list (from 0) whose solution the board shows, where it is one the
    // list keeps; and the solution a run holds at after it (pause after each solution).
    std::optional<std::size_t> solutionRow;
    std::optional<std::int64_t> heldAtSolution;
    // What the status bar says of a step looked back to ("Showing line 4 of 77"); else empty.
    QString caption;
    // The log's line of the step the board shows, where the log's cursor is to stand: a step
    // looked back to through the log, or one that Step forward took.
    std::optional<std::size_t> logLine;
    // The account stays on the screen for a while (a drawn step's delay, a hold, a look-back, a
    // run that does not play): the views paint it at once, rather than at the next frame.
    bool paintNow = false;

    // The counts of the run, all taken at the same moment: distinct <= solutions.
    std::int64_t solutions = 0;
    std::int64_t distinct = 0;
    std::size_t solutionsKept = 0;
    std::uint64_t steps = 0;
    bool complete = false;  // the search has found all its solutions
    // The run's steps by kind and row up to the step the board shows, that step among them: a
    // step looked back to, or the search's own as it plays or holds; where the board shows the
    // run's last solution or nothing (its steps not drawn, the end), every step so far. For a
    // step older than the record counts (RunRecord::CountsAt), or a past position of no known
    // step, the run's counts so far, and countsAtShownStep false. None while no run is on the
    // board.
    StepTally counts;
    bool countsAtShownStep = true;
    // The counts that change at every frame of a playing run (the steps' counts, the progress's
    // details) are shown anew at this account: all of them together, so that they agree with each
    // other, a few times a second (liveCountsPacing) while the run plays; always while it does
    // not.
    bool countsDue = true;

    // The progress: the share of the search done (0 to 1), the seconds it has run (its holds
    // left out), and the seconds it has left at its pace, where known.
    double progress = 0.0;
    double seconds = 0.0;
    std::optional<double> secondsLeft;

    // While the learner predicts: the question the run holds on, the last answer judged, and the
    // run's score.
    std::optional<Prediction::Question> question;
    std::optional<Prediction::Verdict> verdict;
    Prediction::Score score;
};
