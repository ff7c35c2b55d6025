#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The texts that show a run's counts, exact for any count a search can reach: 13 rooks alone have
// 6,227,020,800 solutions, and a long run logs billions of lines.

// "Solutions found: 92", as the solutions panel shows it.
QString SolutionsFoundText(std::int64_t solutions);
// The notification icon's hint while a search runs, and once it is complete.
QString WorkingHint(std::int64_t solutions);
QString DoneHint(std::int64_t solutions);
// Why the run is held when it pauses after a solution: "Paused at solution 5".
QString PausedAtSolutionText(std::int64_t solution);
// The status bar's notice while the board shows the step of a past line: line is 0-based.
QString LookBackText(std::size_t line, std::size_t lineCount);
