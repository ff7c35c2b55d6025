#pragma once

#include "GameBoard.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The message pane's store: an append-only list of lines for the hundreds of millions of lines
// of a long run. A line of the search is kept as the event the search reported, in a record of
// one to three bytes for every value a board of up to 32 rows can send, and its text is made
// only when it is read; any other line is kept as its text. Line(i) is O(1) plus a scan of at
// most indexStride - 1 records.
//
// The store keeps to a memory budget. When the next line would take it past the budget it takes
// no more lines; its last line then says so (LogWords::full), once, and Append and AppendEvent
// return false until Clear().
class LogLines {
public:
    static constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

    // The words of the lines a store makes, UTF-8: English unless SetWords() gave others. The
    // solution line is the word between stars, and the collision's word ends in a full stop where
    // a screen reader is given a colon (MakeSpoken). A square is written placeBefore, its row,
    // placeBetween, its column, placeAfter: "7,2" in English, "(7, 2)" where "7,2" is a decimal.
    struct LogWords {
        std::string collision = "Collision. ";
        std::string with = " with ";
        std::string accepted = "Accepted at ";
        std::string backtrack = "Backtracking to row ";
        std::string solution = "******* Solution *******";
        std::string noMore = "No more solutions.";
        std::string unknown = "Unknown message.";
        std::string full = "Log full: later steps are not shown.";
        std::string placeBefore;
        std::string placeBetween = ",";
        std::string placeAfter;
    };
    // The words of every store made or cleared from now on, and of EventText and MakeSpoken; a
    // store keeps the words it had for the lines it holds. Not to be called while another thread
    // uses a store.
    static void SetWords(const LogWords& words);
    static const LogWords& Words();
    // The words with what follows from them: their lengths in UTF-16 units, and the spoken
    // solution line.
    struct Wording;

    // The budget is the one MemoryBudget() gives at construction and at every Clear(), unless
    // SetBudget() has fixed it.
    LogLines();

    // Returns false when the line was not taken, the store being full.
    bool Append(std::string_view line);
    // The line of a search event, as the run writes it; any code and any values.
    bool AppendEvent(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4);
    void Clear();

    std::size_t Count() const { return count; }
    // 0 <= index < Count(); the line's text, UTF-8, with no line break, made on the call.
    std::string Line(std::size_t index) const;
    // Calls visit(std::string_view text) with each line from `first` up to but not including
    // `last` in order, each text valid only during its call; faster than Line() for a range.
    template <typename Visit>
    void ForEachLine(std::size_t first, std::size_t last, Visit&& visit) const;

    // What a line holds: the event it was written for, or (event false) a text of its own.
    struct Entry {
        bool event = false;
        SolverEvent code = SolverEvent::Collision;
        std::int32_t values[4] = {};
    };
    // Calls visit(const Entry&) with each line from `first` up to but not including `last`.
    template <typename Visit>
    void ForEachEntry(std::size_t first, std::size_t last, Visit&& visit) const;

    // Offsets in the log's text, as a text view counts them: UTF-16 units, with one line break
    // between two lines. The store counts the characters as lines come and keeps the offset of
    // every textStride-th line; it makes no text for them. Text lines are taken to be valid UTF-8.
    // The offset of the start of `line`, 0 <= line <= Count(): O(1) plus a scan of at most
    // textStride - 1 records.
    std::uint64_t CharacterOffset(std::size_t line) const;
    // The line that holds `offset`, in its text or as the line break after it; the last line
    // for an offset past the end. Count() > 0. O(log Count()) plus a scan as above.
    std::size_t LineAtCharacter(std::uint64_t offset) const;
    // The length of the whole text, without a line break after the last line.
    std::uint64_t CharacterCount() const { return count == 0 ? 0 : characters - 1; }
    // The length of the line's text in UTF-16 units; 0 <= index < Count().
    std::size_t LineLength(std::size_t index) const;

    // Length in UTF-16 units of the longest line stored.
    std::size_t LongestLine() const { return longest; }
    // Heap memory held for the lines, in bytes.
    std::size_t BytesUsed() const { return bytesUsed; }
    bool Full() const { return full; }

    // Fixes the budget in bytes, also across Clear(); unlimited turns the limit off.
    void SetBudget(std::size_t bytes);
    std::size_t Budget() const { return budget; }

    // The bytes the record of a search event takes.
    static std::size_t EventRecordBytes(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                                        std::int32_t i4);
    // The text of the line of a search event, the same for every code and value.
    static std::string EventText(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4);
    // Makes a line what a screen reader is to say, keeping its length so that offsets into the
    // log still hold: the full stop after "Collision" becomes a colon (speech ends an utterance
    // at a full stop followed by a space), the solution line the word "Solution" and spaces,
    // where speech would count the stars.
    static void MakeSpoken(std::string& line);

private:
    using Byte = std::uint8_t;
    // A record starts with a byte whose top 3 bits are its kind. The small records (the first
    // six kinds) are described by the table of their layouts in LogLines.cpp, from which their
    // sizes, encoding and decoding all follow.
    enum Kind : Byte {
        CollisionRecord = 0,
        AcceptedRecord = 1,
        BacktrackRecord = 2,
        SolutionRecord = 3,
        NoMoreRecord = 4,
        UnknownRecord = 5,
        EventRecord = 6,  // 18 bytes: the code, then the four integers as sent
        TextRecord = 7,   // 5 bytes and the text: its length in 4 bytes, then its bytes
        SmallKinds = 6,
    };
    struct Place {
        std::uint32_t chunk;
        std::uint32_t offset;
    };
    static constexpr unsigned kindShift = 5;
    static constexpr std::size_t maxTextLength = std::numeric_limits<std::uint32_t>::max();
    // Chunks grow with the store, from chunkBytes to hugeChunkBytes, the size of a huge page:
    // a long run's log then takes a page fault every 2 MB rather than every 4 KB.
    static constexpr std::size_t chunkBytes = std::size_t{1} << 18;
    static constexpr std::size_t hugeChunkBytes = std::size_t{1} << 21;
    struct FreeChunk {
        bool huge = false;  // allocated aligned to its size
        void operator()(Byte* chunk) const;
    };
    using Chunk = std::unique_ptr<Byte[], FreeChunk>;
    static Chunk AllocateChunk(std::size_t bytes);
    static constexpr std::size_t indexStride = 64;
    static constexpr std::size_t textStride = 4096;

    static std::size_t RecordBytes(const Byte* record);
    // Calls visit(const Byte* record) with the record of each line from `first` up to but not
    // including `last`.
    template <typename Visit>
    void ForEachRecord(std::size_t first, std::size_t last, Visit&& visit) const;
    static Entry Decode(const Byte* record);
    // The length of the record's line in UTF-16 units.
    static std::size_t TextLength(const Wording& words, const Byte* record);

    // Appends the text of the record at `record` to `out`.
    static void AppendText(const Wording& words, const Byte* record, std::string& out);
    static void WriteText(Byte* record, std::string_view text);
    // textUnits: the length of the line's text in UTF-16 units.
    bool Add(const Byte* record, std::size_t bytes, std::size_t textUnits);
    Byte* NewRecord(std::size_t bytes, std::size_t textUnits);
    Byte* Reserve(std::size_t bytes, bool withinBudget);

    std::shared_ptr<const Wording> words;  // those of the lines held
    std::vector<Chunk> chunks;
    std::vector<std::size_t> chunkUsed;  // bytes used in each chunk
    std::vector<std::size_t> chunkCapacity;
    std::vector<Place> index;            // the place of every indexStride-th line
    std::vector<std::uint64_t> lineStarts;  // the character offset of every textStride-th line
    std::uint64_t characters = 0;           // the offset at which the next line would start
    std::size_t count = 0;
    std::size_t longest = 0;
    std::size_t bytesUsed = 0;
    std::size_t budget = unlimited;
    bool budgetFixed = false;
    bool full = false;
};

template <typename Visit>
void LogLines::ForEachRecord(std::size_t first, std::size_t last, Visit&& visit) const
{
    if (first >= last)
        return;
    Place place = index[first / indexStride];
    for (std::size_t line = first - first % indexStride; line < last; ++line) {
        while (place.offset == chunkUsed[place.chunk])
            place = {place.chunk + 1, 0};
        const Byte* record = chunks[place.chunk].get() + place.offset;
        if (line >= first)
            visit(record);
        place.offset += std::uint32_t(RecordBytes(record));
    }
}

template <typename Visit>
void LogLines::ForEachLine(std::size_t first, std::size_t last, Visit&& visit) const
{
    std::string text;
    ForEachRecord(first, last, [&](const Byte* record) {
        text.clear();
        AppendText(*words, record, text);
        visit(std::string_view(text));
    });
}

template <typename Visit>
void LogLines::ForEachEntry(std::size_t first, std::size_t last, Visit&& visit) const
{
    ForEachRecord(first, last, [&](const Byte* record) { visit(Decode(record)); });
}
