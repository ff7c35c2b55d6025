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
    Begin(board);
    log.SetCurrentLineMarked(true);
    board->ShowCells(step.cells.data());
    const int n = timeline.BoardSize();
    board->ShowMarks(step.liftedRow >= 0 ? LiftedMark(n, step.liftedRow, step.liftedColumn)
                                         : CollisionMarks(n, step.attackedRow, step.attackedColumn, step.attackerRow,
                                                          step.attackerColumn));
    board->Flush();
    statusBar.ShowNotice(LookBackText(line, log.Lines().Count()));
}

void TLookBack::ShowPosition(TVisualBoard* board, const std::uint8_t* cells, BoardMarks marks, const QString& notice)
{
    if (!board || board->RowCount() != timeline.BoardSize())
        return;
    Begin(board);
    log.SetCurrentLineMarked(false);
    board->ShowCells(cells);
    board->ShowMarks(marks);
    board->Flush();
    statusBar.ShowNotice(notice);
}

void TLookBack::Begin(TVisualBoard* board)
{
    if (active)
        return;
    liveBoard = board->Save();
    active = true;
}

void TLookBack::PutLiveStepBack(TVisualBoard* board)
{
    active = false;
    log.SetCurrentLineMarked(false);
    statusBar.ShowNotice({});
    if (board) {
        board->Restore(liveBoard);
        board->Flush();
    }
}
