#include "LogLines.h"

#include "MemoryBudget.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <new>

namespace {

constexpr std::string_view collisionText = "Collision. ";
constexpr std::string_view withText = " with ";
constexpr std::string_view acceptedText = "Accepted at ";
constexpr std::string_view backtrackText = "Backtracking to row ";
constexpr std::string_view solutionText = "******* Solution *******";
constexpr std::string_view noMoreText = "No more solutions.";
constexpr std::string_view unknownText = "Unknown message.";

void AppendNumber(std::string& out, long long value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Rows and columns are 0-based; the lines show them 1-based, widened so that no value overflows.
void AppendPlace(std::string& out, long long row, long long column)
{
    AppendNumber(out, row + 1);
    out += ',';
    AppendNumber(out, column + 1);
}

void AppendEventText(std::string& out, SolverEvent event, long long i1, long long i2, long long i3, long long i4)
{
    switch (event) {
    case SolverEvent::Collision:
        out += collisionText;
        AppendPlace(out, i1, i2);
        out += withText;
        AppendPlace(out, i3, i4);
        break;
    case SolverEvent::Accepted:
        out += acceptedText;
        AppendPlace(out, i1, i2);
        out += '.';
        break;
    case SolverEvent::Backtrack:
        // The row the search returns to, as sent.
        out += backtrackText;
        AppendNumber(out, i1);
        break;
    case SolverEvent::Solution:
        out += solutionText;
        break;
    case SolverEvent::NoMoreSolutions:
        out += noMoreText;
        break;
    default:
        out += unknownText;
        break;
    }
}

// Digits of 1 + value for 0 <= value < 16384.
std::size_t Digits(std::uint32_t value)
{
    return 1 + (value >= 9) + (value >= 99) + (value >= 999) + (value >= 9999);
}

}  // namespace

LogLines::LogLines() : budget(MemoryBudget())
{
}

std::string LogLines::EventText(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4)
{
    std::string text;
    AppendEventText(text, event, i1, i2, i3, i4);
    return text;
}

namespace {

// The small records: `bytes` bytes holding `value` big-endian.
void Pack(std::uint8_t* record, std::size_t bytes, std::uint32_t value)
{
    for (std::size_t i = bytes; i-- > 0; value >>= 8)
        record[i] = std::uint8_t(value);
}

std::uint32_t Unpack(const std::uint8_t* record, std::size_t bytes)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        value = value << 8 | record[i];
    return value;
}

std::uint32_t Get32(const std::uint8_t* at)
{
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

}  // namespace

std::size_t LogLines::RecordBytes(const Byte* record)
{
    switch (record[0] >> kindShift) {
    case CollisionRecord:
        return 3;
    case AcceptedRecord:
    case UnknownRecord:
        return 2;
    case EventRecord:
        return 18;
    case TextRecord:
        return 5 + Get32(record + 1);
    default:
        return 1;
    }
}

LogLines::Entry LogLines::Decode(const Byte* record)
{
    const auto event = [](SolverEvent code, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4) {
        return Entry{true, code, {i1, i2, i3, i4}};
    };
    switch (record[0] >> kindShift) {
    case CollisionRecord: {
        const std::uint32_t value = Unpack(record, 3);
        return event(SolverEvent::Collision, std::int32_t(value >> 15 & 63), std::int32_t(value >> 10 & 31),
                     std::int32_t(value >> 5 & 31), std::int32_t(value & 31));
    }
    case AcceptedRecord: {
        const std::uint32_t value = Unpack(record, 2);
        return event(SolverEvent::Accepted, std::int32_t(value >> 7 & 63), std::int32_t(value & 127), 0, 0);
    }
    case BacktrackRecord:
        return event(SolverEvent::Backtrack, record[0] & 31, 0, 0, 0);
    case SolutionRecord:
        return event(SolverEvent::Solution, 0, 0, 0, 0);
    case NoMoreRecord:
        return event(SolverEvent::NoMoreSolutions, 0, 0, 0, 0);
    case UnknownRecord:
        return event(SolverEvent(std::int8_t(record[1])), 0, 0, 0, 0);
    case EventRecord:
        return event(SolverEvent(std::int8_t(record[1])), std::int32_t(Get32(record + 2)), std::int32_t(Get32(record + 6)),
                     std::int32_t(Get32(record + 10)), std::int32_t(Get32(record + 14)));
    default:
        return Entry{};
    }
}

void LogLines::AppendText(const Byte* record, std::string& out)
{
    if (record[0] >> kindShift == TextRecord) {
        out.append(reinterpret_cast<const char*>(record + 5), Get32(record + 1));
        return;
    }
    const Entry entry = Decode(record);
    AppendEventText(out, entry.code, entry.values[0], entry.values[1], entry.values[2], entry.values[3]);
}

bool LogLines::AppendEvent(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4)
{
    const auto fits = [](std::int32_t value, std::int32_t limit) { return value >= 0 && value < limit; };
    const auto kind = [](Kind k, unsigned bits) { return std::uint32_t(k) << bits; };
    Byte record[18];
    std::size_t bytes = 0;
    std::size_t length = 0;
    switch (event) {
    case SolverEvent::Collision:
        if (fits(i1, 64) && fits(i2, 32) && fits(i3, 32) && fits(i4, 32)) {
            bytes = 3;
            Pack(record, bytes, kind(CollisionRecord, 21) | std::uint32_t(i1) << 15 | std::uint32_t(i2) << 10
                                        | std::uint32_t(i3) << 5 | std::uint32_t(i4));
            length = collisionText.size() + withText.size() + 2 + Digits(i1) + Digits(i2) + Digits(i3) + Digits(i4);
        }
        break;
    case SolverEvent::Accepted:
        if (fits(i1, 64) && fits(i2, 128)) {
            bytes = 2;
            Pack(record, bytes, kind(AcceptedRecord, 13) | std::uint32_t(i1) << 7 | std::uint32_t(i2));
            length = acceptedText.size() + 2 + Digits(i1) + Digits(i2);
        }
        break;
    case SolverEvent::Backtrack:
        if (fits(i1, 32)) {
            bytes = 1;
            Pack(record, bytes, kind(BacktrackRecord, 5) | std::uint32_t(i1));
            length = backtrackText.size() + (i1 == 0 ? 1 : Digits(i1 - 1));
        }
        break;
    case SolverEvent::Solution:
        bytes = 1;
        Pack(record, bytes, kind(SolutionRecord, 5));
        length = solutionText.size();
        break;
    case SolverEvent::NoMoreSolutions:
        bytes = 1;
        Pack(record, bytes, kind(NoMoreRecord, 5));
        length = noMoreText.size();
        break;
    default:
        bytes = 2;
        Pack(record, bytes, kind(UnknownRecord, 13) | std::uint8_t(event));
        length = unknownText.size();
        break;
    }
    if (bytes != 0)
        return Add(record, bytes, length);

    record[0] = Byte(EventRecord << kindShift);
    record[1] = std::uint8_t(event);
    const std::int32_t values[] = {i1, i2, i3, i4};
    std::memcpy(record + 2, values, sizeof values);
    return Add(record, sizeof record, EventText(event, i1, i2, i3, i4).size());
}

bool LogLines::Append(std::string_view line)
{
    line = line.substr(0, maxTextLength - 5);
    Byte* record = NewRecord(5 + line.size(), line.size());
    if (!record)
        return false;
    WriteText(record, line);
    return true;
}

bool LogLines::Add(const Byte* record, std::size_t bytes, std::size_t textLength)
{
    Byte* place = NewRecord(bytes, textLength);
    if (!place)
        return false;
    std::copy_n(record, bytes, place);
    return true;
}

// Room for the next line's record of `bytes` bytes; null when the store is or has just become
// full.
LogLines::Byte* LogLines::NewRecord(std::size_t bytes, std::size_t textLength)
{
    if (full)
        return nullptr;
    if (Byte* place = Reserve(bytes, true)) {
        longest = std::max(longest, textLength);
        ++count;
        return place;
    }
    // The notice may take the store a little past its budget: a few bytes of their own. Where
    // memory has run out before the budget, even those may not be had.
    full = true;
    if (Byte* notice = Reserve(5 + FullNotice.size(), false)) {
        WriteText(notice, FullNotice);
        longest = std::max(longest, FullNotice.size());
        ++count;
    }
    return nullptr;
}

void LogLines::WriteText(Byte* record, std::string_view text)
{
    record[0] = Byte(TextRecord << kindShift);
    const auto length = std::uint32_t(text.size());
    std::memcpy(record + 1, &length, sizeof length);
    std::memcpy(record + 5, text.data(), text.size());
}

// Room for a record of `bytes` bytes, its line indexed when it starts a stride. Within the
// budget: null when it would take the store past it. Otherwise any new chunk is only as large
// as the record. Null too when memory runs out: the log ends, the run does not.
LogLines::Byte* LogLines::Reserve(std::size_t bytes, bool withinBudget)
{
    const bool newChunk = chunks.empty() || chunkCapacity.back() - chunkUsed.back() < bytes;
    const bool newIndexBlock = count % indexStride == 0 && index.size() == index.capacity();
    const std::size_t capacity = withinBudget ? std::max(chunkBytes, bytes) : bytes;
    const std::size_t indexCapacity = withinBudget ? 2 * std::max<std::size_t>(index.capacity(), 32) : index.capacity() + 1;
    const std::size_t growth = (newChunk ? capacity : 0) + (newIndexBlock ? (indexCapacity - index.capacity()) * sizeof(Place) : 0);
    if (withinBudget && bytesUsed + growth > budget)
        return nullptr;
    try {
        if (newIndexBlock)
            index.reserve(indexCapacity);
        if (newChunk) {
            auto chunk = std::make_unique_for_overwrite<Byte[]>(capacity);
            chunkUsed.reserve(chunks.size() + 1);
            chunkCapacity.reserve(chunks.size() + 1);
            chunks.push_back(std::move(chunk));
            chunkUsed.push_back(0);
            chunkCapacity.push_back(capacity);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    bytesUsed += growth;
    const auto chunk = std::uint32_t(chunks.size() - 1);
    const auto offset = std::uint32_t(chunkUsed.back());
    if (count % indexStride == 0)
        index.push_back({chunk, offset});
    chunkUsed.back() += bytes;
    return chunks.back().get() + offset;
}

void LogLines::Clear()
{
    // Swapped out, so that the memory is given back rather than kept for the next run.
    std::vector<std::unique_ptr<Byte[]>>().swap(chunks);
    std::vector<std::size_t>().swap(chunkUsed);
    std::vector<std::size_t>().swap(chunkCapacity);
    std::vector<Place>().swap(index);
    count = 0;
    longest = 0;
    bytesUsed = 0;
    full = false;
    if (!budgetFixed)
        budget = MemoryBudget();
}

void LogLines::SetBudget(std::size_t bytes)
{
    budget = bytes;
    budgetFixed = true;
}

std::string_view LogLines::Line(std::size_t index) const
{
    ForEachLine(index, index + 1, [this](std::string_view line) { lineText = line; });
    return lineText;
}
