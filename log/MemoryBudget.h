#pragma once

#include <cstddef>

// How many bytes the log may hold: a quarter of what is left to the process under the tightest
// of the machine's physical memory, its address-space and data limits (RLIMIT_AS, RLIMIT_DATA)
// and its control group's memory.max, so that the rest stays for the window, the board and a
// copy of part of the log. Read afresh at every call.
std::size_t MemoryBudget();
