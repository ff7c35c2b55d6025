#include "LookBack.h"

#include "LogView.h"
#include "RunTexts.h"
#include "SearchMapView.h"
#include "StatusBar.h"

void TLookBack::Show(TVisualBoard* board, std::size_t line)
{
    if (!board || board->RowCount() != timeline.BoardSize())
        return;
    LogTimeline::Step step;
    if (!timeline.StepOf(log.Lines(), line, step))
        return;
    Begin(board);
    shownStep.reset();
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
    shownStep.reset();
    log.SetCurrentLineMarked(false);
    board->ShowCells(cells);
    board->ShowMarks(marks);
    board->Flush();
    statusBar.ShowNotice(notice);
}

void TLookBack::ShowMapNode(TVisualBoard* board, const RunRecord& record, const SearchTree::Path& node)
{
    const SearchMap* map = record.Map();
    const auto summary = map->Tree().Summarize(node);
    if (const auto line = summary ? record.LoggedLine(summary->firstStep) : std::nullopt;
        line && *line < log.Lines().Count()) {
        log.SetCurrentLine(*line);
        log.ShowLine(*line);
        return;
    }
    const int n = map->BoardSize();
    const std::vector<std::uint8_t> cells = CellsOf(n, node.data(), node.size());
    const auto row = std::int32_t(node.size()) - 1;
    const std::int32_t attacker = map->Tree().AttackerRow(node);
    const BoardMarks marks = attacker < 0 ? BoardMarks{}
                                          : CollisionMarks(n, row, node.back(), attacker, node[std::size_t(attacker)]);
    ShowPosition(board, cells.data(), marks, MapNodeText(TSearchMapView::PathText(node)));
    if (summary)
        shownStep = summary->firstStep;
}

std::vector<std::uint8_t> TLookBack::CellsOf(int n, const std::int32_t* columns, std::size_t rows)
{
    std::vector<std::uint8_t> cells(std::size_t(n) * std::size_t(n), 0);
    for (std::size_t row = 0; row < rows; ++row)
        cells[row * std::size_t(n) + std::size_t(columns[row])] = 1;
    return cells;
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
