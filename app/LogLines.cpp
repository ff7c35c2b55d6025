/*
 * Each line's bytes are copied once into the last chunk, and a reference of chunk, offset and
 * length goes into a fixed-size block; lookups follow that reference. The outer vectors may grow,
 * but the chunks and blocks they point to stay put, so a view from Line survives later appends.
 */
#include "LogLines.h"

#include <algorithm>
#include <cstring>
#include <limits>

void LogLines::Append(std::string_view line)
{
    // A line longer than 4 GiB cannot be referenced; it would not be readable in the view anyway.
    line = line.substr(0, std::numeric_limits<std::uint32_t>::max());
    // The empty test comes first because back() needs an element. With 65,530 of 65,536 bytes
    // used, a 10-byte line opens a new chunk and the last 6 bytes stay unused.
    if (chunks.empty() || chunkSizes.back() - usedInLastChunk < line.size()) {
        // A line never straddles two chunks; an overlong one gets a chunk of its own size.
        const std::size_t size = std::max(chunkSize, line.size());
        chunks.push_back(std::make_unique_for_overwrite<char[]>(size));
        chunkSizes.push_back(size);
        usedInLastChunk = 0;
    }
    std::memcpy(chunks.back().get() + usedInLastChunk, line.data(), line.size());
    if (count % refsPerBlock == 0)
        refBlocks.push_back(std::make_unique_for_overwrite<LineRef[]>(refsPerBlock));
    refBlocks.back()[count % refsPerBlock] = {static_cast<std::uint32_t>(chunks.size() - 1),
                                              static_cast<std::uint32_t>(usedInLastChunk),
                                              static_cast<std::uint32_t>(line.size())};
    ++count;
    usedInLastChunk += line.size();
    longest = std::max(longest, line.size());
}

void LogLines::Clear()
{
    // clear() alone would keep the vectors' capacity, which BytesUsed counts.
    chunks.clear();
    chunks.shrink_to_fit();
    chunkSizes.clear();
    chunkSizes.shrink_to_fit();
    usedInLastChunk = 0;
    refBlocks.clear();
    refBlocks.shrink_to_fit();
    count = 0;
    longest = 0;
}

std::string_view LogLines::Line(std::size_t index) const
{
    const LineRef& ref = refBlocks[index / refsPerBlock][index % refsPerBlock];
    return {chunks[ref.chunk].get() + ref.offset, ref.length};
}

std::size_t LogLines::BytesUsed() const
{
    std::size_t bytes = chunks.capacity() * sizeof(chunks[0]) + chunkSizes.capacity() * sizeof(chunkSizes[0])
            + refBlocks.capacity() * sizeof(refBlocks[0]) + refBlocks.size() * refsPerBlock * sizeof(LineRef);
    for (std::size_t size : chunkSizes)
        bytes += size;
    return bytes;
}
