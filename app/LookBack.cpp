#include "LookBack.h"

#include "LogView.h"
#include "RunTexts.h"
#include "SearchMapView.h"

void TLookBack::Show(TVisualBoard* board, std::size_t line)
{
    if (!board || board->RowCount() != timeline.BoardSize())
        return;
    LogTimeline::Step step;
    if (!timeline.StepOf(log.Lines(), line, step))
        return;
    Begin(board);
    shownStep = record.StepOfLine(line);
    shownPosition = shownStep ? record.PositionAt(*shownStep) : std::nullopt;
    // A line older than the steps the record keeps: the timeline has its step.
    if (!shownPosition)
        shownPosition = std::move(step.position);
    shownSolution.reset();
    log.SetCurrentLineMarked(true);
    board->ShowCells(step.cells.data());
    board->ShowMarks(step.marks);
    board->Flush();
    caption = LookBackText(line, log.Lines().Count());
}

void TLookBack::ShowPosition(TVisualBoard* board, const std::uint8_t* cells, BoardMarks marks, const QString& caption)
{
    if (!board || board->RowCount() != timeline.BoardSize())
        return;
    Begin(board);
    shownStep.reset();
    shownPosition.reset();
    shownSolution.reset();
    log.SetCurrentLineMarked(false);
    board->ShowCells(cells);
    board->ShowMarks(marks);
    board->Flush();
    this->caption = caption;
}

void TLookBack::ShowMapNode(TVisualBoard* board, const SearchTree::Path& node)
{
    const SearchMap* map = record.Map();
    // The node's first step placed its piece, safe or attacked.
    StepHistory::Position position;
    position.columns = node;
    position.i1 = std::int32_t(node.size()) - 1;
    position.i2 = node.back();
    const std::int32_t attacker = map->Tree().AttackerRow(node);
    if (attacker >= 0) {
        position.event = SolverEvent::Collision;
        position.i3 = attacker;
        position.i4 = node[std::size_t(attacker)];
    }
    const auto summary = map->Tree().Summarize(node);
    if (summary && MoveLogTo(summary->firstStep)) {
        if (active && !shownPosition)
            shownPosition = position;
        return;
    }
    const int n = map->BoardSize();
    const std::vector<std::uint8_t> cells = CellsOfColumns(n, node.data(), node.size());
    ShowPosition(board, cells.data(), MarksOfStep(n, position.event, position.i1, position.i2, position.i3, position.i4),
                 MapNodeText(TSearchMapView::PathText(node)));
    if (summary)
        shownStep = summary->firstStep;
    if (active)
        shownPosition = position;
}

std::optional<StepHistory::Position> TLookBack::ShowStep(TVisualBoard* board, std::uint64_t step)
{
    auto position = record.History().At(step, record.Steps());
    if (!position)
        return std::nullopt;
    const int n = record.BoardSize();
    ShowRecordStep(board, step, *position,
                   MarksOfStep(n, position->event, position->i1, position->i2, position->i3, position->i4),
                   StepShownText(step, record.Steps()));
    return position;
}

void TLookBack::ShowSolution(TVisualBoard* board, std::size_t index)
{
    const SolutionList& list = record.SolutionsKept();
    const QString shown = SolutionShownText(index + 1);
    ShowRecordStep(board, list.Step(index),
                   StepHistory::Position::OfSolution(list.Columns(index), std::int64_t(index) + 1), {}, shown);
    // Said also where the log's line shows it.
    if (active) {
        caption = shown;
        shownSolution = index;
    }
}

void TLookBack::ShowRecordStep(TVisualBoard* board, std::uint64_t step, const StepHistory::Position& position,
                               BoardMarks marks, const QString& caption)
{
    // The log shows its line's step when it can replay it.
    if (!(MoveLogTo(step) && ShownStep() == step)) {
        const std::vector<std::int32_t>& columns = position.columns;
        ShowPosition(board, CellsOfColumns(record.BoardSize(), columns.data(), columns.size()).data(), marks, caption);
    }
    if (active) {
        shownStep = step;
        shownPosition = position;
    }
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
    caption.clear();
    if (board) {
        board->Restore(liveBoard);
        board->Flush();
    }
}
