/*
 * Holds one table of code lines for each strategy but the plain one. Code picks the table, and
 * LineOf searches it for the line that a kind of step lights.
 */
#include "StrategyCode.h"

#include <algorithm>

namespace StrategyCode {

namespace {

// Lines given no step hold an empty optional, which equals no event, so LineOf can't return them.
constexpr CodeLine forwardChecking[] = {
        {Line::Search},
        {Line::ForEachColumn},
        {Line::Place, SolverEvent::Accepted},
        {Line::IfAttacked, SolverEvent::Collision},
        {Line::IfRowBelowBlocked, SolverEvent::Cut},
        {Line::Solution, SolverEvent::Solution},
        {Line::Recurse},
        {Line::BackUp, SolverEvent::Backtrack},
        {Line::AttackRule},
};
// Has no Collision line, as only free columns are tried; LineOf gives none for that event here.
constexpr CodeLine safeSquares[] = {
        {Line::Search},
        {Line::FreeColumns},
        {Line::ForEachFreeColumn},
        {Line::Place, SolverEvent::Accepted},
        {Line::Solution, SolverEvent::Solution},
        {Line::Recurse},
        {Line::BackUpFree, SolverEvent::Backtrack},
        {Line::AttackRule},
};
constexpr CodeLine mirrorHalf[] = {
        {Line::Search},
        {Line::ForEachColumn},
        {Line::LeftHalfOnly},
        {Line::Place, SolverEvent::Accepted},
        {Line::IfAttacked, SolverEvent::Collision},
        {Line::Solution, SolverEvent::Solution},
        {Line::MirrorImage, SolverEvent::MirrorSolution},
        {Line::Recurse},
        {Line::BackUp, SolverEvent::Backtrack},
        {Line::AttackRule},
};
constexpr CodeLine minConflicts[] = {
        {Line::ForEachDeal},
        {Line::Deal, SolverEvent::Restart},
        {Line::ForEachMove},
        {Line::NoneAttacked, SolverEvent::Solution},
        {Line::MoveMostAttacked, SolverEvent::Move},
        {Line::GiveUp, SolverEvent::GaveUp},
        {Line::AttackRule},
};

}  // namespace

// The span views a constant table that lasts as long as the program, so callers may keep it.
std::span<const CodeLine> Code(Strategy strategy)
{
    switch (strategy) {
    case Strategy::Plain:
        break;
    case Strategy::ForwardChecking:
        return forwardChecking;
    case Strategy::SafeSquares:
        return safeSquares;
    case Strategy::MirrorHalf:
        return mirrorHalf;
    case Strategy::MinConflicts:
        return minConflicts;
    }
    // Reached for the plain search; the empty span makes LineOf return none as well.
    return {};
}

std::optional<Line> LineOf(Strategy strategy, SolverEvent event)
{
    const std::span<const CodeLine> code = Code(strategy);
    // The first match wins, so a step kind should stand once in a table. Cut gives
    // IfRowBelowBlocked for forward checking and none for mirror half.
    const auto lit = std::find_if(code.begin(), code.end(), [&](const CodeLine& line) { return line.step == event; });
    if (lit == code.end())
        return std::nullopt;
    return lit->line;
}

}  // namespace StrategyCode
