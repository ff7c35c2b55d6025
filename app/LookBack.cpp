#include "LookBack.h"

#include "LogView.h"
#include "RunTexts.h"
#include "StatusBar.h"

void TLookBack::Show(TVisualBoard* board, std::size_t line)
{
    if (!board || board->RowCount() != timeline.BoardSize())
        return;
    LogTimeline::Step step;
    if (!timeline.StepOf(log.Lines(), line, step))
        return;
    if (!active) {
        liveBoard = board->Save();
        active = true;
        log.SetCurrentLineMarked(true);
    }
    board->ShowCells(step.cells.data());
    board->ShowMarks(CollisionMarks(timeline.BoardSize(), step.attackedRow, step.attackedColumn, step.attackerRow,
                                    step.attackerColumn));
    board->Flush();
    statusBar.ShowNotice(LookBackText(line, log.Lines().Count()));
}

void TLookBack::End(TVisualBoard* board)
{
    if (!active)
        return;
    active = false;
    log.SetCurrentLineMarked(false);
    statusBar.ShowNotice({});
    if (board) {
        board->Restore(liveBoard);
        board->Flush();
    }
}

BoardMarks TLookBack::CollisionMarks(int n, std::int32_t row, std::int32_t column, std::int32_t attackerRow,
                                     std::int32_t attackerColumn)
{
    const auto index = [n](std::int32_t r, std::int32_t c) { return r >= 0 && r < n && c >= 0 && c < n ? r * n + c : -1; };
    return {index(row, column), index(attackerRow, attackerColumn)};
}
