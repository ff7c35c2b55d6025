/*
 * Ties each strategy to its name and its engine. Make builds the chosen engine inside a variant,
 * and the remaining methods pass each call to whichever engine it holds through std::visit, so the
 * engines need matching methods but no common base class.
 */
#include "Strategy.h"

namespace {

// Indexed by Strategy's value, so the order must follow the enum. A name left out would compile as
// an empty string.
constexpr std::array<std::string_view, allStrategies.size()> names = {"plain", "forward-checking", "safe-squares",
                                                                     "mirror-half", "min-conflicts"};

}  // namespace

std::string_view StrategyName(Strategy strategy)
{
    return names[std::size_t(strategy)];
}

std::optional<Strategy> StrategyNamed(std::string_view name)
{
    for (const Strategy strategy : allStrategies) {
        if (StrategyName(strategy) == name)
            return strategy;
    }
    return std::nullopt;
}

bool FindsEverySolution(Strategy strategy)
{
    return strategy != Strategy::MinConflicts;
}

StrategyEngine::StrategyEngine(Strategy strategy, std::int32_t boardSize, SolverCallback eventCallback)
    : engine(Make(strategy, boardSize, eventCallback))
{
}

// Each case must build the alternative at its enum value's position, because Kind reads the
// strategy back from the variant's index. The engine is constructed in place and returned without
// a move.
StrategyEngine::Engine StrategyEngine::Make(Strategy strategy, std::int32_t boardSize, SolverCallback eventCallback)
{
    switch (strategy) {
    // Shares the return after the switch, which also catches values outside the enum.
    case Strategy::Plain:
        break;
    case Strategy::ForwardChecking:
        return Engine(std::in_place_type<ForwardCheckingBoard>, boardSize, eventCallback);
    case Strategy::SafeSquares:
        return Engine(std::in_place_type<SafeSquaresBoard>, boardSize, eventCallback);
    case Strategy::MirrorHalf:
        return Engine(std::in_place_type<MirrorHalfBoard>, boardSize, eventCallback);
    case Strategy::MinConflicts:
        return Engine(std::in_place_type<MinConflictsBoard>, boardSize, eventCallback);
    }
    return Engine(std::in_place_type<GameBoard>, boardSize, eventCallback);
}

std::int64_t StrategyEngine::Solve(bool queensMode)
{
    // std::visit needs the same return type from every engine's Solve.
    return std::visit([&](auto& strategyEngine) { return strategyEngine.Solve(queensMode); }, engine);
}

std::int32_t StrategyEngine::BoardSize() const
{
    return std::visit([](const auto& strategyEngine) { return strategyEngine.BoardSize(); }, engine);
}

std::int64_t StrategyEngine::SolutionsFound() const
{
    return std::visit([](const auto& strategyEngine) { return strategyEngine.SolutionsFound(); }, engine);
}

const std::uint8_t* StrategyEngine::Cells() const
{
    return std::visit([](const auto& strategyEngine) { return strategyEngine.Cells(); }, engine);
}
