#pragma once

#include <cstddef>

// How many bytes the process may still take: the least of the machine's physical memory and what
// is left under its address-space and data limits (RLIMIT_AS, RLIMIT_DATA) and its control
// group's memory.max. Read afresh at every call.
std::size_t MemoryLeft();

// How many bytes the log may hold: a quarter of MemoryLeft(), so that the rest stays for the
// window and the board, and for copying part of the log; a copy that would not fit in what is
// left then is refused (TLogView::CopyToClipboard). Read afresh at every call.
std::size_t MemoryBudget();
