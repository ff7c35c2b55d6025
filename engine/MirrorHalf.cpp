/*
 * Runs SearchRows with a rule that narrows the columns of the first row, and on an odd board
 * sometimes the second, and that sends the mirrored board after a solution.
 */
#include "MirrorHalf.h"

#include "Attacks.h"
#include "RowSearch.h"

#include <algorithm>
#include <cstddef>
#include <vector>

void MirrorHalf::Run(EngineBoard& board) const
{
    struct Rule {
        EngineBoard& board;
        std::vector<std::uint8_t> mirrored;  // the board of a MirrorSolution

        // For n = 5, row 0 gets the mask 0b111, columns 0 to 2; with its piece in column 2, row 1
        // gets 0b11, columns 0 and 1.
        std::uint32_t Columns(std::int32_t row) const
        {
            const std::int32_t n = board.Size();
            const auto firstColumns = [](std::int32_t count) { return (std::uint32_t{1} << count) - 1; };
            if (row == 0)
                return firstColumns((n + 1) / 2);
            if (row == 1 && n % 2 == 1 && board.ColumnOf(0) == n / 2)
                return firstColumns(n / 2);
            return board.FullRow();
        }
        std::int32_t Attacker(std::int32_t row, std::int32_t column) const
        {
            return Attacks::NearestAbove(board.Columns(), row, column, board.Queens());
        }
        bool Cut(std::int32_t, std::int32_t) const { return false; }
        void Solved()
        {
            const std::int32_t n = board.Size();
            if (n == 1)
                return;
            // The buffer is reused from one solution to the next, so the last one's pieces must go
            // first.
            std::fill(mirrored.begin(), mirrored.end(), 0);
            for (std::int32_t row = 0; row < n; ++row)
                mirrored[std::size_t(row * n + n - 1 - board.ColumnOf(row))] = 1;
            board.SendMirrorSolution(mirrored.data());
        }
    };
    Rule rule{board, std::vector<std::uint8_t>(std::size_t(board.Size()) * std::size_t(board.Size()))};
    SearchRows(board, rule, 0);
}
