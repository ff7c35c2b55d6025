#include "LookBack.h"

#include "RunTexts.h"
#include "SearchMapView.h"

bool TLookBack::ShowLine(std::size_t line)
{
    auto position = timeline.StepOf(log, line);
    if (!position)
        return false;
    active = true;
    shownStep = record.StepOfLine(line);
    shownPosition = shownStep ? record.PositionAt(*shownStep) : std::nullopt;
    // A line older than the steps the record keeps: the timeline has its step.
    if (!shownPosition)
        shownPosition = std::move(position);
    shownLine = line;
    shownSolution.reset();
    caption = LookBackText(line, log.Count());
    return true;
}

void TLookBack::ShowPosition(const StepHistory::Position& position, const QString& caption)
{
    active = true;
    shownStep.reset();
    shownPosition = position;
    shownLine.reset();
    shownSolution.reset();
    this->caption = caption;
}

void TLookBack::ShowMapNode(const SearchTree::Path& node)
{
    const SearchMap* map = record.Map();
    // The node's first step placed its piece, safe or attacked.
    StepHistory::Position position;
    position.columns = node;
    position.i1 = std::int32_t(node.size()) - 1;
    position.i2 = node.back();
    const std::int32_t attacker = map->Tree().AttackerRow(node);
    if (attacker >= 0) {
        // A fixed piece below the node may attack it too.
        position.event = SolverEvent::Collision;
        position.i3 = attacker;
        position.i4 = std::size_t(attacker) < node.size() ? node[std::size_t(attacker)] : map->Tree().FixedColumn(attacker);
    }
    const auto summary = map->Tree().Summarize(node);
    // A fixed piece's node has no step of its own: the board stands as at the step that reached
    // it, the piece accepted above it (none for the fixed rows at the top).
    std::optional<std::uint64_t> step;
    if (summary && !map->Tree().FixedRow(position.i1))
        step = summary->firstStep;
    else if (summary && summary->firstStep > 0)
        step = summary->firstStep - 1;
    if (step) {
        if (const auto line = LineOf(*step); line && ShowLine(*line))
            return;
    }
    ShowPosition(position, MapNodeText(TSearchMapView::PathText(node)));
    if (step)
        shownStep = step;
}

std::optional<StepHistory::Position> TLookBack::ShowStep(std::uint64_t step)
{
    auto position = record.PositionAtAnyStep(step);
    if (!position)
        return std::nullopt;
    ShowRecordStep(step, *position, StepShownText(step, record.Steps()));
    return position;
}

void TLookBack::ShowStepAt(std::uint64_t step, const StepHistory::Position& position)
{
    const QString shown = StepShownText(step, record.Steps());
    ShowRecordStep(step, position, shown);
    // Also where the log's line shows it.
    caption = shown;
    const bool listed = position.event == SolverEvent::Solution && position.solution > 0 &&
                        std::uint64_t(position.solution) <= record.SolutionsKept().Kept();
    shownSolution = listed ? std::optional(std::size_t(position.solution - 1)) : std::nullopt;
}

void TLookBack::ShowSolution(std::size_t index)
{
    const SolutionList& list = record.SolutionsKept();
    const QString shown = SolutionShownText(index + 1);
    ShowRecordStep(list.Step(index), StepHistory::Position::OfSolution(list.Columns(index), std::int64_t(index) + 1),
                   shown);
    // Said also where the log's line shows it.
    caption = shown;
    shownSolution = index;
}

void TLookBack::ShowRecordStep(std::uint64_t step, const StepHistory::Position& position, const QString& caption)
{
    // The log shows its line's step when it can replay it.
    const auto line = LineOf(step);
    if (!(line && ShowLine(*line) && shownStep == step))
        ShowPosition(position, caption);
    shownStep = step;
    shownPosition = position;
}

std::optional<std::size_t> TLookBack::LineOf(std::uint64_t step) const
{
    const auto line = record.LoggedLine(step);
    if (!line || *line >= log.Count())
        return std::nullopt;
    return line;
}
