#include "Prediction.h"

namespace Prediction {

std::optional<Question> Before(std::optional<SolverEvent> previous, SolverEvent event, std::int32_t i1,
                               std::int32_t i2, const FixedPieces& fixed)
{
    switch (event) {
    case SolverEvent::Backtrack: {
        // The step names the row above the one left without a column; the search goes on in the
        // nearest row above that it fills.
        const std::int32_t row = fixed.FreeRowAtOrAbove(i1);
        return Question{Ask::Row, row == i1 ? Reason::RowAbove : Reason::BackPastSetRows, row, -1, i1 + 1};
    }
    case SolverEvent::Accepted:
    case SolverEvent::Collision: {
        Reason reason = Reason::FirstSquare;
        if (i2 == 0 && fixed.Holds(i1 - 1))
            reason = Reason::PastSetRows;
        else if (previous && i2 == 0)
            reason = Reason::NewRow;
        else if (previous == SolverEvent::Collision)
            reason = Reason::NextColumn;
        else if (previous == SolverEvent::Backtrack)
            reason = Reason::MovedOn;
        else if (previous == SolverEvent::Solution)
            reason = Reason::AfterSolution;
        return Question{Ask::Square, reason, i1, i2};
    }
    default:
        return std::nullopt;
    }
}

bool IsRight(const Question& question, std::int32_t row, std::int32_t column)
{
    return row == question.row && (question.ask == Ask::Row || column == question.column);
}

}  // namespace Prediction
