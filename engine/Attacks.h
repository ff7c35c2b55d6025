#pragma once

#include <cstdint>

// The lines along which the pieces on a board attack, as a learner is shown them: a rook along
// its column and its row, a queen along both diagonals too, each line up to the first piece on
// it, which is attacked and stands in the way of the squares beyond.
namespace Attacks {

// Calls visit(square) for each square reached from `from` along the attack lines of the kind on a
// board of `rows` x `columns`, each line up to its first piece, that piece included. `pieces`: a
// cell a square, row-major, non-zero a piece; squares as row * columns + column. From a piece: the squares it
// attacks. From any square: the pieces among those reached are the ones that attack it, as the
// lines run both ways.
template <typename Visit>
void WalkLines(const std::uint8_t* pieces, std::int32_t rows, std::int32_t columns, bool queens, std::int32_t from,
               Visit&& visit)
{
    // Along the column and the row first, then the diagonals.
    static constexpr std::int32_t steps[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    const std::int32_t row = from / columns, column = from % columns;
    for (int line = 0; line < (queens ? 8 : 4); ++line) {
        const std::int32_t down = steps[line][0], right = steps[line][1];
        for (std::int32_t r = row + down, c = column + right; r >= 0 && r < rows && c >= 0 && c < columns;
             r += down, c += right) {
            visit(r * columns + c);
            if (pieces[r * columns + c] != 0)
                break;
        }
    }
}

// The row of the nearest piece above row `row` that attacks the square (row, column), where each
// row above holds one piece, in the column `columns` gives: the attacker GameBoard names at a
// Collision. -1 for none.
inline std::int32_t NearestAbove(const std::int32_t* columns, std::int32_t row, std::int32_t column, bool queens)
{
    for (std::int32_t up = row - 1; up >= 0; --up) {
        const std::int32_t across = columns[up] - column;
        if (across == 0 || (queens && (across == row - up || across == up - row)))
            return up;
    }
    return -1;
}

}  // namespace Attacks
