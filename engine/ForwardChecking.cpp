#include "ForwardChecking.h"

#include "Attacks.h"
#include "RowSearch.h"

void ForwardChecking::Run(EngineBoard& board) const
{
    struct Rule {
        EngineBoard& board;
        std::uint32_t Columns(std::int32_t) const { return board.FullRow(); }
        std::int32_t Attacker(std::int32_t row, std::int32_t column) const
        {
            return Attacks::NearestAbove(board.Columns(), row, column, board.Queens());
        }
        // The rows below, from the nearest, with the piece of `row` down: the first whose every
        // square a piece attacks cuts the piece off.
        bool Cut(std::int32_t row, std::int32_t column) const
        {
            const std::uint32_t full = board.FullRow();
            RowAttacks attacks = RowAttacks::OnRow(board, row + 1);
            for (std::int32_t below = row + 1; below < board.Size(); ++below, attacks = attacks.Down(full)) {
                if (attacks.Attacked() == full) {
                    board.Send(SolverEvent::Cut, row, column, below);
                    return true;
                }
            }
            return false;
        }
        void Solved() const {}
    };
    Rule rule{board};
    SearchRows(board, rule, 0);
}
