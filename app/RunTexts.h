#pragma once

#include "FixedPieces.h"
#include "GameBoard.h"
#include "Prediction.h"
#include "StepTally.h"
#include "Symmetry.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The texts that show a run's counts, exact for any count a search can reach: 13 rooks alone have
// 6,227,020,800 solutions, and a long run logs billions of lines.

// "Solutions found: 92", as the solutions panel shows it.
QString SolutionsFoundText(std::int64_t solutions);
// The solutions panel's tooltip: "92 solutions, 12 distinct up to rotation and reflection".
QString DistinctSolutionsText(std::int64_t solutions, std::int64_t distinct);
// A row of the solutions list whole, as its tooltip, a screen reader and a copy have it: "Solution
// 4: 1,1 2,7 3,5 4,8 5,2 6,4 7,6 8,3", each piece's row and column from 1; for an image of an
// earlier solution, what makes it of that one after it: " (image of solution 1, mirrored on
// 1,1–8,8)". `number` and `firstOfClass` count from 1; `symmetry` is None for a first of its class.
QString SolutionRowText(std::size_t number, const std::vector<std::int32_t>& columns, std::size_t firstOfClass,
                        Symmetry symmetry);
// The parts of a row as the list shows it, on two lines beside its number: the pieces ("1,1 2,7
// 3,5 4,8 5,2 6,4 7,6 8,3"), and for an image the solution it is an image of and how ("image of
// 1, mirrored on 1,1–8,8"), shorter than in the row's whole text, so that a row of eight queens
// reads whole in the first window's pane.
QString SolutionPiecesText(const std::vector<std::int32_t>& columns);
QString SolutionImageText(std::size_t firstOfClass, Symmetry symmetry, int n);
// How `symmetry`, not None, makes a solution of another on a board of n: "turned a quarter right",
// "mirrored on 1,8–8,1".
QString SymmetryText(Symmetry symmetry, int n);
// The name a saved solutions list is offered under, without its ending: "8-queens-solutions", or
// "8-queens-distinct-solutions"; in the window's language.
QString SolutionListName(int n, bool queens, bool distinctOnly);
// What Save List As wrote: "Saved 92 solutions to 8-queens-solutions.txt".
QString SavedSolutionsText(std::size_t solutions, const QString& fileName);
// Beside the solutions' tab: "12 distinct".
QString DistinctCountText(std::int64_t distinct);
// The solutions list's description: the count and the distinct count, and how many the list
// keeps where it cannot keep them all.
QString SolutionListText(std::int64_t solutions, std::int64_t distinct, std::size_t kept);
// Under the solutions list where it cannot keep them all: "The list keeps the first 1,864,135".
QString KeptSolutionsText(std::size_t kept);
// The notice while the board shows a solution of the list: "Showing solution 4".
QString SolutionShownText(std::size_t number);
// Said where a solution of the list is to be shown while the run plays.
QString PauseToShowSolutionText();
// The notification icon's hint while a search runs, and once it is complete.
QString WorkingHint(std::int64_t solutions);
QString DoneHint(std::int64_t solutions);
// A shown text as a screen reader is to say it: trimmed, and without a closing "...", which it
// reads as "dot dot dot": " Playing..." is said "Playing".
QString SpokenText(const QString& shown);
// Why the run is held when it pauses after a solution: "Paused at solution 5".
QString PausedAtSolutionText(std::int64_t solution);
// The name a picture of the board is offered under, without its ending: "8-queens-solution-14"
// for solution 14 of the run, "8-queens" for any other position; in the window's language.
QString BoardPictureName(int n, bool queens, std::optional<std::size_t> solution);
// Said at a new text size: "Text size 125%".
QString TextSizeText(int percent);
// Said once the board is on the clipboard, and once it is saved under `fileName`.
QString BoardCopiedText();
QString BoardSavedText(const QString& fileName);
// The status bar's notice while the board shows the step of a past line: line is 0-based.
QString LookBackText(std::size_t line, std::size_t lineCount);
// How much of the search is done, as a per cent: one decimal below 10%, so that a long search is
// seen to move ("0.4%", "37%").
QString PercentText(double share);
// A span of time in words: "5 seconds", "2 minutes", "3 hours", "4 days", "3 weeks", "5 months",
// "3 years".
QString DurationText(double seconds);
// The time a search may still take, in words: "about 40 seconds left"; "" where it is not known.
QString TimeLeftText(std::optional<double> secondsLeft);
// Said beside the progress of a complete search: "done in 3 seconds".
QString FinishedInText(double seconds);
// The progress bar's details: "12,345 steps in 3 seconds, 4.2% of the search tree; about 40
// seconds left".
QString ProgressDetailsText(std::uint64_t steps, double seconds, double share, std::optional<double> secondsLeft);
// The notice while the board shows a past step that the log does not: step is 0-based.
QString StepShownText(std::uint64_t step, std::uint64_t stepCount);
// What a screen reader is told of a step gone to by its number or as the next or the previous
// solution or backtrack: "Step 982 of 15,720. Solution 1"; step is 0-based, `what` is
// HeldStepText's.
QString StepGoneToText(std::uint64_t step, std::uint64_t stepCount, const QString& what);
// The status bar's notice while the board shows a node of the search map whose step the log does
// not hold: "Showing 1,1 / 2,4 / 3,2, not in the log".
QString MapNodeText(const QString& path);
// The delay of a drawn step in words, for the speed slider: "no delay", "1 millisecond",
// "a tenth of a second".
QString DelayText(int milliseconds);
// The question before a step, on an n x n board: "Where does the search try next? Click a square,
// or press Space on it.", before a backtrack "Row 3 has no column left. Which row does the search
// go back to? ..."
QString QuestionText(const Prediction::Question& question, int n);
// What an answer was worth, and why, in the search's terms: "Right, 2,1: a new row starts at its
// first column." or "Not quite: a new row starts at its first column, so 2,1 comes next, not 2,3."
QString VerdictText(const Prediction::Verdict& verdict);
// "3 of 4 right".
QString ScoreText(const Prediction::Score& score);
// What a screen reader is told of the step a run holds on: the step's log line as a screen reader
// reads the log ("Collision: 2,1 with 1,1"), but for a solution its number ("Solution 5").
QString HeldStepText(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4,
                     std::int64_t solution);
// What a screen reader is told when a run is stopped: "Stopped, solutions found: 2".
QString StoppedText(std::int64_t solutions);
// Said at the end of a complete search of an n x n board: "No more solutions. 92 solutions
// found.", or for one that found none, "Search complete: 3 queens have no solution."; one
// `fromSetUp` pieces set by hand that found none, that none completes them.
QString EndOfSearchText(std::int64_t solutions, int n, bool fromSetUp = false);
// What the status bar says once the search of n queens has found that they have no solution:
// "3 queens have no solution". Only queens can: n rooks have n! solutions. For a search `fromSetUp`
// pieces set by hand, that no solution completes them.
QString NoSolutionText(int n, bool fromSetUp = false);
// Said now and then while a run plays too fast to say its steps: "Solutions found: 40, 12%".
QString RunSummaryText(std::int64_t solutions, double share);
// A step told with what it did to the square under the board's cursor: "Accepted at 2,3, now
// Row 2, column 3: queen".
QString WithSquareText(const QString& step, const QString& square);
// The board's size as a screen reader is told it when it changes: "Board 4 by 4".
QString BoardSizeText(int n);
// Why a typed board size was put back: "Board size is 1 to 20".
QString BoardSizeRangeText(int smallest, int largest);
// What Save Log As wrote: "Saved 10,960,000 lines to queens.txt", the count as the locale writes it.
QString SavedLogText(std::size_t lines, const QString& fileName);
// The kind chosen during a search, which counts from the next: "Rooks from the next search", or
// after another remark "rooks from the next search".
QString NextPieceKindText(bool queens, bool afterRemark = false);
// What the board shows once its search has ended: "Showing solution 92, the last".
QString LastSolutionText(std::int64_t solution);
// Two remarks in one: "Showing solution 92, the last; rooks from the next search"; either alone
// where the other is empty. The second is written as it goes after another.
QString JoinedRemarks(const QString& first, const QString& second);
// The counts of a run's steps up to the step the board shows, on two lines: "Placed 2,056 ·
// collisions 13,664 ·", "backtracks 1,964 · solutions 92".
QString StepCountsText(std::uint64_t placed, std::uint64_t collisions, std::uint64_t backtracks, std::int64_t solutions);
QString StepCountsText(const StepTally& counts);
// The same where the step shown is older than the run counts: the counts at the run's last step,
// which says so ("At step 17,776, the last: placed 2,056 · ..."); `why` what the tooltip adds.
QString LastStepCountsText(const StepTally& counts);
QString LastStepCountsWhy();
// The pieces placed in each of the n rows, for a screen reader: "row 1: 8 placements, row 2: 42,
// row 3: 140"; `rowsALine` > 0 puts a line break after every that many rows, for a tooltip.
QString RowPlacementsText(const StepTally& counts, int n, int rowsALine = 0);
// What the chart of the placements in each row is, for a screen reader, and the tooltip's words
// before the rows.
QString RowPlacementsName();
QString RowPlacementsIntro();

// The log of a search from pieces set by hand on an n x n board, rows from 0: its first line,
// which names them ("Pieces set by hand: 1,2 3,4. The search fills the other rows."), and the
// lines where the search passes their rows: rows 0 to row - 1 at the top, where the search starts
// in `row`; rows first to last on its way down to the next, or to a solution; rows first to last
// on its way back up, to row `to`.
QString PiecesSetText(const FixedPieces& pieces, int n);
QString FixedRowsAtTopText(int row);
QString FixedRowsDownText(int first, int last);
QString FixedRowsToSolutionText(int first, int last);
QString FixedRowsUpText(int first, int last, int to);
