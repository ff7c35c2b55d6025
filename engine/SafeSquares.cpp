/*
 * Hands SearchRows a rule whose column mask already leaves out attacked squares, so Attacker has
 * none to report.
 */
#include "SafeSquares.h"

#include "RowSearch.h"

void SafeSquares::Run(EngineBoard& board) const
{
    struct Rule {
        EngineBoard& board;
        std::uint32_t Columns(std::int32_t row) const
        {
            // The complement also sets bits beyond the last column; FullRow() masks them off.
            return ~RowAttacks::OnRow(board, row).Attacked() & board.FullRow();
        }
        // Only free squares are tried.
        std::int32_t Attacker(std::int32_t, std::int32_t) const { return -1; }
        bool Cut(std::int32_t, std::int32_t) const { return false; }
        void Solved() const {}
    };
    Rule rule{board};
    SearchRows(board, rule, 0);
}
