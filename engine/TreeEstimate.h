#pragma once

#include "FixedPieces.h"
#include "GameBoard.h"

#include <cstdint>
#include <vector>

// How many steps a search still has to take, as RunRecord counts them (Accepted, Collision,
// Backtrack and Solution events), from a step it has taken to its end: from the subtrees of the
// search tree that are still ahead of that step, each sized by random probes (Knuth's estimate:
// walk one random path down, multiplying the choices met on the way), or counted exactly.
//
// The step: its event as GameBoard sent it, with its row `i1` (a Backtrack's, the row it goes
// back to) and `columns`, the column of each row's piece from the top row down to that row at
// least (a Collision's own column included). A Solution is the step after its last Accepted.
// `probes`: the random walks a subtree is sized with; 0 counts every subtree exactly, which only
// a small board allows. The same `seed` gives the same estimate. With `fixed`, of a search from
// those pieces (GameBoard::FixPieces), whose rows hold no loop of their own.
double RemainingSteps(std::int32_t boardSize, bool queens, SolverEvent event, std::int32_t i1,
                      const std::vector<std::int32_t>& columns, unsigned probes, std::uint64_t seed,
                      const FixedPieces& fixed = {});

// The steps of a whole search of an n x n board, from `fixed` pieces, counted exactly by a search
// of its own: for small boards and tests.
std::uint64_t StepsOfSearch(std::int32_t boardSize, bool queens, const FixedPieces& fixed = {});
