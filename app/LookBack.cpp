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
    shownStep = record.StepOfLine(line);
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

void TLookBack::ShowMapNode(TVisualBoard* board, const SearchTree::Path& node)
{
    const SearchMap* map = record.Map();
    const auto summary = map->Tree().Summarize(node);
    if (summary && MoveLogTo(summary->firstStep))
        return;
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

std::optional<StepHistory::Position> TLookBack::ShowStep(TVisualBoard* board, std::uint64_t step)
{
    auto position = record.History().At(step, record.Steps());
    if (!position)
        return std::nullopt;
    const int n = record.BoardSize();
    ShowRecordStep(board, step, position->columns,
                   MarksOf(n, position->event, position->i1, position->i2, position->i3, position->i4),
                   StepShownText(step, record.Steps()));
    return position;
}

void TLookBack::ShowSolution(TVisualBoard* board, std::size_t index)
{
    const SolutionList& list = record.SolutionsKept();
    const QString notice = SolutionShownText(index + 1);
    ShowRecordStep(board, list.Step(index), list.Columns(index), {}, notice);
    // Said also where the log's line shows it.
    if (active)
        statusBar.ShowNotice(notice);
}

void TLookBack::ShowRecordStep(TVisualBoard* board, std::uint64_t step, const std::vector<std::int32_t>& columns,
                               BoardMarks marks, const QString& notice)
{
    // The log shows its line's step when it can replay it.
    if (MoveLogTo(step) && ShownStep() == step)
        return;
    ShowPosition(board, CellsOf(record.BoardSize(), columns.data(), columns.size()).data(), marks, notice);
    if (active)
        shownStep = step;
}

bool TLookBack::MoveLogTo(std::uint64_t step)
{
    const auto line = record.LoggedLine(step);
    if (!line || *line >= log.Lines().Count())
        return false;
    log.SetCurrentLine(*line);
    log.ShowLine(*line);
    return true;
}

BoardMarks TLookBack::MarksOf(int n, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                              std::int32_t i4)
{
    if (event == SolverEvent::Collision)
        return CollisionMarks(n, i1, i2, i3, i4);
    if (event == SolverEvent::Backtrack) {
        const PlacedPiece lifted = PiecePlacedBy(event, i1, i2, n);
        return LiftedMark(n, lifted.row, lifted.column);
    }
    return {};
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
