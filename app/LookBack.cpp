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
        position.event = SolverEvent::Collision;
        position.i3 = attacker;
        position.i4 = node[std::size_t(attacker)];
    }
    const auto summary = map->Tree().Summarize(node);
    if (summary) {
        if (const auto line = LineOf(summary->firstStep); line && ShowLine(*line))
            return;
    }
    ShowPosition(position, MapNodeText(TSearchMapView::PathText(node)));
    if (summary)
        shownStep = summary->firstStep;
}

std::optional<StepHistory::Position> TLookBack::ShowStep(std::uint64_t step)
{
    auto position = record.History().At(step, record.Steps());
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
