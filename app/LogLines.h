#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// An append-only store of text lines, compact enough for the millions of lines of a long run:
// the text sits in large chunks and each line costs its bytes plus a 12-byte reference.
// Appending is O(1) and never moves what is stored; Line(i) is O(1).
class LogLines {
public:
    void Append(std::string_view line);
    void Clear();

    std::size_t Count() const { return count; }
    // 0 <= index < Count(); valid until the next Clear().
    std::string_view Line(std::size_t index) const;
    // Length in bytes of the longest line stored.
    std::size_t LongestLine() const { return longest; }
    // Heap memory held for the lines, in bytes.
    std::size_t BytesUsed() const;

private:
    static constexpr std::size_t chunkSize = std::size_t{1} << 16;
    static constexpr std::size_t refsPerBlock = 4096;

    struct LineRef {
        std::uint32_t chunk;
        std::uint32_t offset;
        std::uint32_t length;
    };

    std::vector<std::unique_ptr<char[]>> chunks;
    std::vector<std::size_t> chunkSizes;
    std::size_t usedInLastChunk = 0;
    std::vector<std::unique_ptr<LineRef[]>> refBlocks;
    std::size_t count = 0;
    std::size_t longest = 0;
};
