#pragma once

#include "FixedPieces.h"
#include "GameBoard.h"

#include <cstdint>
#include <optional>

// A learner predicts the search's next step before it is shown: where it tries next, or, before
// a backtrack, which row it goes back to; the answer is judged in the search's own terms.
namespace Prediction {

// What is asked before a step.
enum class Ask : std::uint8_t {
    Square,  // before an Accepted or a Collision: the square the search tries next
    Row,     // before a Backtrack: the row the search goes back to
};

// Why the step comes where it does; BackPastSetRows the last.
enum class Reason : std::uint8_t {
    FirstSquare,    // the search starts in the first row, at its first column
    NewRow,         // a safe piece: the next row starts at its first column
    NextColumn,     // a collision: the next column of the same row
    MovedOn,        // back in a row: its piece moves on to the next column
    AfterSolution,  // a solution: the last row's piece moves on to the next column
    RowAbove,       // no column left: back to the row above
    PastSetRows,    // a safe piece, or the start: the rows set by hand passed, the next row the
                    // search fills starts at its first column
    BackPastSetRows,  // no column left: back past the rows set by hand to the row the search fills
};

// A question and its answer, rows and columns from 0: the square of the step to come, or for a
// Row question its row (the column -1) and the row left without a column.
struct Question {
    Ask ask = Ask::Square;
    Reason reason = Reason::FirstSquare;
    std::int32_t row = 0;
    std::int32_t column = -1;
    std::int32_t emptied = -1;
    bool operator==(const Question&) const = default;
};

// The question before the step of `event` (i1, i2 as the engine sends them), the step before it
// of the kind `previous` (none before the first), in a search from the pieces `fixed`. None for an
// event that is no step.
std::optional<Question> Before(std::optional<SolverEvent> previous, SolverEvent event, std::int32_t i1,
                               std::int32_t i2, const FixedPieces& fixed = {});

// Whether the square (row, column) answers `question`: for a Row question, any square of its row.
bool IsRight(const Question& question, std::int32_t row, std::int32_t column);

// A learner's answer to a question, judged.
struct Verdict {
    Question question;
    std::int32_t row = 0;  // the square chosen
    std::int32_t column = 0;
    bool right = false;
    bool operator==(const Verdict&) const = default;
};

// The questions of a run so far, and how many were answered right.
struct Score {
    std::int64_t asked = 0;
    std::int64_t right = 0;
    bool operator==(const Score&) const = default;
};

}  // namespace Prediction
