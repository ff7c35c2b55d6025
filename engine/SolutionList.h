#pragma once

#include "FixedPieces.h"
#include "Symmetry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The solutions of a run as found, kept to be listed and shown again: each one's pieces (the
// column of each row's, a byte each) and the run's step that found it. Keeps the first ones, as
// many as `budget` bytes hold; a solution costs a store of its row and its step. Kept in blocks
// of a fixed size, so that a growing list takes no more than it holds and is never copied.
class SolutionList {
public:
    static constexpr std::size_t defaultBudget = std::size_t{32} << 20;

    // A list of no run, that keeps nothing.
    SolutionList() = default;
    // boardSize from 1 to 255; `fixed`: the pieces the search kept where they stand, which every
    // solution holds, and whose classes hold only the images that hold them too.
    explicit SolutionList(std::int32_t boardSize, std::size_t budget = defaultBudget, FixedPieces fixed = {});

    // The next solution found: `columns` holds boardSize columns, and follows the solution added
    // before it in the order of column sequences, as the search finds them.
    void Add(const std::int32_t* columns, std::uint64_t step)
    {
        if (kept < maxKept)
            Keep(columns, step);
    }

    // How many solutions are kept: the first ones added.
    std::size_t Kept() const { return kept; }
    // How many the budget holds.
    std::size_t MaxKept() const { return maxKept; }
    std::int32_t BoardSize() const { return boardSize; }
    // Of a kept solution, index < Kept(): the step that found it, and the column of each row's
    // piece.
    std::uint64_t Step(std::size_t index) const { return blocks[index / blockRows].steps[index % blockRows]; }
    std::vector<std::int32_t> Columns(std::size_t index) const;
    // Whether a solution of the search, `columns` a row each, is the first of its class that the
    // search finds: no image of it that holds the fixed pieces comes before it.
    bool FirstOfItsClass(const std::int32_t* columns) const
    {
        return anyFixed ? IsLeastOfItsImages(columns, boardSize, fixed) : IsLeastOfItsImages(columns, boardSize);
    }
    const FixedPieces& Fixed() const { return fixed; }
    // The index of the first solution of the class of solution `index`, the solutions that are
    // rotations or reflections of one another: `index` itself when no earlier one is its image.
    std::size_t FirstOfClass(std::size_t index) const;
    // The symmetry that makes solution `index` of the first of its class: None for a first.
    Symmetry SymmetryFromFirst(std::size_t index) const;

private:
    static constexpr std::size_t blockRows = 4096;
    struct Block {
        std::unique_ptr<std::uint8_t[]> rows;    // blockRows rows of boardSize bytes
        std::unique_ptr<std::uint64_t[]> steps;  // blockRows steps
    };

    void Keep(const std::int32_t* columns, std::uint64_t step);
    const std::uint8_t* Row(std::size_t index) const
    {
        return blocks[index / blockRows].rows.get() + index % blockRows * std::size_t(boardSize);
    }

    std::int32_t boardSize = 0;
    std::size_t maxKept = 0;
    std::size_t kept = 0;
    std::vector<Block> blocks;
    FixedPieces fixed;
    bool anyFixed = false;
};
