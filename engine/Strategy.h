#pragma once

#include "ForwardChecking.h"
#include "GameBoard.h"
#include "MinConflicts.h"
#include "MirrorHalf.h"
#include "SafeSquares.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

// The ways of searching the board that a run can take, each an engine of its own that reports its
// steps through a SolverCallback. Plain, GameBoard's, is the default; the others add step kinds
// of their own (SolverEvent) where the plain search has none.
enum class Strategy : std::uint8_t { Plain, ForwardChecking, SafeSquares, MirrorHalf, MinConflicts };

inline constexpr std::array<Strategy, 5> allStrategies = {Strategy::Plain, Strategy::ForwardChecking,
                                                          Strategy::SafeSquares, Strategy::MirrorHalf,
                                                          Strategy::MinConflicts};

// The strategy's name as the settings keep it: "plain", "forward-checking", "safe-squares",
// "mirror-half", "min-conflicts".
std::string_view StrategyName(Strategy strategy);
// The strategy of that name; none for any other text.
std::optional<Strategy> StrategyNamed(std::string_view name);
// Whether the strategy's search finds every solution (all but min-conflicts, which finds one).
bool FindsEverySolution(Strategy strategy);

// An engine of any strategy, chosen when it is made, with GameBoard's shape.
class StrategyEngine {
public:
    // boardSize from 1 to 26 (StepHistory::maxBoardSize). Sends nothing and allocates no board.
    StrategyEngine(Strategy strategy, std::int32_t boardSize, SolverCallback eventCallback);

    Strategy Kind() const { return Strategy(engine.index()); }
    // The strategy's search, as its engine's header tells it; returns the solutions sent.
    std::int64_t Solve(bool queensMode);
    std::int32_t BoardSize() const;
    std::int64_t SolutionsFound() const;
    // The board of the running search; null outside Solve.
    const std::uint8_t* Cells() const;
    // The plain search's engine, for the pieces it keeps (GameBoard::FixPieces); null for the
    // other strategies, which search an empty board.
    GameBoard* Plain() { return std::get_if<GameBoard>(&engine); }

private:
    // In the order of Strategy's values.
    using Engine = std::variant<GameBoard, ForwardCheckingBoard, SafeSquaresBoard, MirrorHalfBoard, MinConflictsBoard>;
    static Engine Make(Strategy strategy, std::int32_t boardSize, SolverCallback eventCallback);

    Engine engine;
};
