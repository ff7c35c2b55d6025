#include "LogLines.h"

#include "MemoryBudget.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <new>

namespace {

// UTF-16 units of valid UTF-8: one for each character, two for those of four bytes.
std::size_t Utf16Length(const std::uint8_t* text, std::size_t bytes)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        units += (text[i] & 0xC0) != 0x80 ? 1 + (text[i] >= 0xF0) : 0;
    return units;
}

std::size_t Utf16Length(std::string_view text)
{
    return Utf16Length(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace

struct LogLines::Wording {
    explicit Wording(const LogWords& words);

    LogWords text;
    // In UTF-16 units.
    std::size_t collision, with, accepted, backtrack, solution, noMore, unknown, full;
    // A collision's and an accepted piece's line without their numbers: the words, the squares'
    // text around the numbers, and the accepted line's full stop.
    std::size_t collisionLine, acceptedLine;
    // The solution line as a screen reader says it: its word, then spaces to the line's length.
    std::string spokenSolution;
};

LogLines::Wording::Wording(const LogWords& words)
    : text(words),
      collision(Utf16Length(words.collision)),
      with(Utf16Length(words.with)),
      accepted(Utf16Length(words.accepted)),
      backtrack(Utf16Length(words.backtrack)),
      solution(Utf16Length(words.solution)),
      noMore(Utf16Length(words.noMore)),
      unknown(Utf16Length(words.unknown)),
      full(Utf16Length(words.full))
{
    const std::size_t place =
            Utf16Length(words.placeBefore) + Utf16Length(words.placeBetween) + Utf16Length(words.placeAfter);
    collisionLine = collision + with + 2 * place;
    acceptedLine = accepted + place + 1;
    std::string_view word = words.solution;
    const auto first = word.find_first_not_of("* ");
    word = first == word.npos ? std::string_view() : word.substr(first, word.find_last_not_of("* ") + 1 - first);
    spokenSolution = word;
    spokenSolution.append(solution - std::min(solution, Utf16Length(word)), ' ');
}

namespace {

// The words of stores made from now on.
std::shared_ptr<const LogLines::Wording>& CurrentWording()
{
    static std::shared_ptr<const LogLines::Wording> wording =
            std::make_shared<const LogLines::Wording>(LogLines::LogWords());
    return wording;
}

void AppendNumber(std::string& out, long long value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Rows and columns are 0-based; the lines show them 1-based, widened so that no value overflows.
void AppendPlace(const LogLines::LogWords& words, std::string& out, long long row, long long column)
{
    out += words.placeBefore;
    AppendNumber(out, row + 1);
    out += words.placeBetween;
    AppendNumber(out, column + 1);
    out += words.placeAfter;
}

void AppendEventText(const LogLines::Wording& words, std::string& out, SolverEvent event, long long i1, long long i2,
                     long long i3, long long i4)
{
    switch (event) {
    case SolverEvent::Collision:
        out += words.text.collision;
        AppendPlace(words.text, out, i1, i2);
        out += words.text.with;
        AppendPlace(words.text, out, i3, i4);
        break;
    case SolverEvent::Accepted:
        out += words.text.accepted;
        AppendPlace(words.text, out, i1, i2);
        out += '.';
        break;
    case SolverEvent::Backtrack:
        // The row the search returns to, as sent.
        out += words.text.backtrack;
        AppendNumber(out, i1);
        break;
    case SolverEvent::Solution:
        out += words.text.solution;
        break;
    case SolverEvent::NoMoreSolutions:
        out += words.text.noMore;
        break;
    default:
        out += words.text.unknown;
        break;
    }
}

std::size_t NumberLength(long long value)
{
    char digits[24];
    return std::size_t(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
}

// The length of the text AppendEventText writes, for any code and value. AppendEvent counts the
// lines of its small records itself, for values known to fit: a run appends millions of lines a
// second, and this general count made a logged run of nine rooks about 8 % slower.
std::size_t EventTextLength(const LogLines::Wording& words, SolverEvent event, long long i1, long long i2, long long i3,
                            long long i4)
{
    switch (event) {
    case SolverEvent::Collision:
        return words.collisionLine + NumberLength(i1 + 1) + NumberLength(i2 + 1) + NumberLength(i3 + 1) +
               NumberLength(i4 + 1);
    case SolverEvent::Accepted:
        return words.acceptedLine + NumberLength(i1 + 1) + NumberLength(i2 + 1);
    case SolverEvent::Backtrack:
        return words.backtrack + NumberLength(i1);
    case SolverEvent::Solution:
        return words.solution;
    case SolverEvent::NoMoreSolutions:
        return words.noMore;
    default:
        return words.unknown;
    }
}

// Digits of 1 + value for 0 <= value < 16384.
std::size_t Digits(std::uint32_t value)
{
    return 1 + (value >= 9) + (value >= 99) + (value >= 999) + (value >= 9999);
}

}  // namespace

LogLines::LogLines() : words(CurrentWording()), budget(MemoryBudget())
{
}

void LogLines::SetWords(const LogWords& words)
{
    CurrentWording() = std::make_shared<const Wording>(words);
}

const LogLines::LogWords& LogLines::Words()
{
    return CurrentWording()->text;
}

std::string LogLines::EventText(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4)
{
    std::string text;
    AppendEventText(*CurrentWording(), text, event, i1, i2, i3, i4);
    return text;
}

void LogLines::MakeSpoken(std::string& line)
{
    const Wording& words = *CurrentWording();
    const std::string& collision = words.text.collision;
    if (line.starts_with(collision)) {
        if (const auto stop = collision.rfind('.'); stop != collision.npos)
            line[stop] = ':';
    } else if (line == words.text.solution) {
        line = words.spokenSolution;
    }
}

namespace {

// Where a field of a small record comes from: one of the event's integers, or its code.
enum Source : std::uint8_t { I1, I2, I3, I4, Code };

struct Field {
    Source source;
    std::uint8_t bits;
};

// A small record: `bytes` bytes, big-endian, holding its kind in the top 3 bits and then its
// fields, the last one in the lowest bits; the bits between the kind and the fields are 0. An
// event whose values do not all fit its fields takes an EventRecord instead.
struct Layout {
    SolverEvent code;  // what the record decodes to; UnknownRecord reads it from its field
    std::uint8_t bytes;
    std::uint8_t fieldCount;
    Field fields[4];
};

// Indexed by the record's kind.
constexpr Layout layouts[] = {
    {SolverEvent::Collision, 3, 4, {{I1, 6}, {I2, 5}, {I3, 5}, {I4, 5}}},  // row 64, columns 32
    {SolverEvent::Accepted, 2, 2, {{I1, 6}, {I2, 7}}},
    {SolverEvent::Backtrack, 1, 1, {{I1, 5}}},
    {SolverEvent::Solution, 1, 0, {}},
    {SolverEvent::NoMoreSolutions, 1, 0, {}},
    {SolverEvent::QueryStop, 2, 1, {{Code, 8}}},  // any code the program does not know
};

constexpr unsigned kindBits = 3;
// Small records are copied into the store as words of this many bytes (see LogLines::Add).
constexpr std::size_t smallCopy = 4;

constexpr bool LayoutsFit()
{
    for (const Layout& layout : layouts) {
        unsigned bits = kindBits;
        for (unsigned i = 0; i < layout.fieldCount; ++i)
            bits += layout.fields[i].bits;
        if (bits > 8u * layout.bytes || layout.bytes > smallCopy)
            return false;
    }
    return true;
}
static_assert(LayoutsFit(), "every small record holds its kind and fields");

// The layouts of the steps, which AppendEvent also packs by hand.
constexpr bool StepLayoutIs(unsigned kind, std::initializer_list<Field> fields, unsigned bytes)
{
    const Layout& layout = layouts[kind];
    if (layout.fieldCount != fields.size() || unsigned(layout.code) != kind || layout.bytes != bytes)
        return false;
    unsigned i = 0;
    for (const Field field : fields) {
        if (layout.fields[i].source != field.source || layout.fields[i].bits != field.bits)
            return false;
        ++i;
    }
    return true;
}
static_assert(StepLayoutIs(0, {{I1, 6}, {I2, 5}, {I3, 5}, {I4, 5}}, 3) && StepLayoutIs(1, {{I1, 6}, {I2, 7}}, 2) &&
                      StepLayoutIs(2, {{I1, 5}}, 1),
              "AppendEvent packs the steps' records as their layouts have them");

// The layout an event is written in, when its values fit.
constexpr unsigned SmallKind(SolverEvent event)
{
    switch (event) {
    case SolverEvent::Collision:
    case SolverEvent::Accepted:
    case SolverEvent::Backtrack:
    case SolverEvent::Solution:
    case SolverEvent::NoMoreSolutions:
        return unsigned(event);
    default:
        return 5;
    }
}

// The value each field takes from the event; `fits` is false when one does not fit.
inline std::uint32_t PackFields(const Layout& layout, const std::int64_t (&values)[5], bool& fits)
{
    std::uint32_t packed = 0;
    fits = true;
    for (unsigned i = 0; i < layout.fieldCount; ++i) {
        const Field field = layout.fields[i];
        const std::int64_t value = values[field.source];
        fits = fits && value >= 0 && value < (std::int64_t{1} << field.bits);
        packed = packed << field.bits | std::uint32_t(value);
    }
    return packed;
}

// Writes the record of `kind`, `packed` holding its fields, into `record`.
inline void WriteSmall(std::uint8_t* record, unsigned kind, std::uint32_t packed)
{
    const unsigned bytes = layouts[kind].bytes;
    std::uint32_t value = std::uint32_t(kind) << (8 * bytes - kindBits) | packed;
    for (unsigned i = bytes; i-- > 0; value >>= 8)
        record[i] = std::uint8_t(value);
}

// Writes the record of kind K when the event's values fit its fields; a fast run writes one an
// event, and with K known the layout's loops unroll.
template <unsigned K>
inline bool EncodeSmall(const std::int64_t (&values)[5], std::uint8_t* record)
{
    bool fits = false;
    const std::uint32_t packed = PackFields(layouts[K], values, fits);
    if (fits)
        WriteSmall(record, K, packed);
    return fits;
}

std::uint32_t Get32(const std::uint8_t* at)
{
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

constexpr std::size_t eventRecordBytes = 18;

}  // namespace

std::size_t LogLines::RecordBytes(const Byte* record)
{
    const unsigned kind = record[0] >> kindShift;
    if (kind < SmallKinds)
        return layouts[kind].bytes;
    return kind == EventRecord ? eventRecordBytes : 5 + Get32(record + 1);
}

LogLines::Entry LogLines::Decode(const Byte* record)
{
    const unsigned kind = record[0] >> kindShift;
    if (kind == EventRecord)
        return Entry{true, SolverEvent(std::int8_t(record[1])),
                     {std::int32_t(Get32(record + 2)), std::int32_t(Get32(record + 6)), std::int32_t(Get32(record + 10)),
                      std::int32_t(Get32(record + 14))}};
    if (kind >= SmallKinds)
        return Entry{};
    const Layout& layout = layouts[kind];
    std::uint32_t value = 0;
    for (unsigned i = 0; i < layout.bytes; ++i)
        value = value << 8 | record[i];
    Entry entry{true, layout.code, {}};
    for (unsigned i = layout.fieldCount; i-- > 0; value >>= layout.fields[i].bits) {
        const Field field = layout.fields[i];
        const std::uint32_t bits = value & ((1u << field.bits) - 1);
        if (field.source == Code)
            entry.code = SolverEvent(std::int8_t(bits));
        else
            entry.values[field.source] = std::int32_t(bits);
    }
    return entry;
}

void LogLines::AppendText(const Wording& words, const Byte* record, std::string& out)
{
    if (record[0] >> kindShift == TextRecord) {
        out.append(reinterpret_cast<const char*>(record + 5), Get32(record + 1));
        return;
    }
    const Entry entry = Decode(record);
    AppendEventText(words, out, entry.code, entry.values[0], entry.values[1], entry.values[2], entry.values[3]);
}

std::size_t LogLines::TextLength(const Wording& words, const Byte* record)
{
    if (record[0] >> kindShift == TextRecord)
        return Utf16Length(record + 5, Get32(record + 1));
    const Entry entry = Decode(record);
    return EventTextLength(words, entry.code, entry.values[0], entry.values[1], entry.values[2], entry.values[3]);
}

std::size_t LogLines::LineLength(std::size_t index) const
{
    std::size_t length = 0;
    ForEachRecord(index, index + 1, [&](const Byte* record) { length = TextLength(*words, record); });
    return length;
}

std::uint64_t LogLines::CharacterOffset(std::size_t line) const
{
    line = std::min(line, count);
    if (line == count)
        return characters;
    const std::size_t block = line / textStride;
    std::uint64_t offset = lineStarts[block];
    ForEachRecord(block * textStride, line, [&](const Byte* record) { offset += TextLength(*words, record) + 1; });
    return offset;
}

std::size_t LogLines::LineAtCharacter(std::uint64_t offset) const
{
    const auto after = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
    const std::size_t block = std::size_t(after - lineStarts.begin()) - 1;
    std::size_t line = block * textStride;
    std::uint64_t start = lineStarts[block];
    const std::size_t last = std::min(count, line + textStride);
    // The first line whose text and line break reach past `offset`.
    bool found = false;
    ForEachRecord(line, last, [&](const Byte* record) {
        if (found)
            return;
        start += TextLength(*words, record) + 1;
        if (start > offset)
            found = true;
        else
            ++line;
    });
    return std::min(line, count - 1);
}

std::size_t LogLines::EventRecordBytes(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                                       std::int32_t i4)
{
    const std::int64_t values[] = {i1, i2, i3, i4, std::uint8_t(event)};
    const unsigned kind = SmallKind(event);
    bool fits = false;
    PackFields(layouts[kind], values, fits);
    return fits ? layouts[kind].bytes : eventRecordBytes;
}

bool LogLines::AppendEvent(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4)
{
    // Nearly every line of a run: a step of a board of fewer than 32 rows. Its record and its
    // length are worked out for all three kinds and the step's chosen through masks (all ones
    // for its kind), with no branch on the kind: the kinds follow one another as the search
    // goes, which no branch predictor follows.
    if (std::uint8_t(event) <= std::uint8_t(SolverEvent::Backtrack) &&
        (std::uint32_t(i1) | std::uint32_t(i2) | std::uint32_t(i3) | std::uint32_t(i4)) < 32) {
        const auto collision = 0u - std::uint32_t(event == SolverEvent::Collision);
        const auto accepted = 0u - std::uint32_t(event == SolverEvent::Accepted);
        const auto backtrack = 0u - std::uint32_t(event == SolverEvent::Backtrack);
        const auto r = std::uint32_t(i1), c = std::uint32_t(i2), ar = std::uint32_t(i3), ac = std::uint32_t(i4);
        // The record's fields as its layout has them (see `layouts`), its kind in its top bits,
        // in the high bytes of a word.
        const std::uint32_t record = (collision & (std::uint32_t(CollisionRecord) << 21 | r << 15 | c << 10 | ar << 5 | ac) << 8) |
                                     (accepted & (std::uint32_t(AcceptedRecord) << 13 | r << 7 | c) << 16) |
                                     (backtrack & (std::uint32_t(BacktrackRecord) << 5 | r) << 24);
        // Digits of 1 + a row or column, below 32; a Backtrack's row is written as sent.
        const std::uint32_t d1 = 1 + (r >= 9), d2 = 1 + (c >= 9);
        const std::uint32_t length =
                (collision & std::uint32_t(words->collisionLine + d1 + d2 + 2 + (ar >= 9) + (ac >= 9))) |
                (accepted & std::uint32_t(words->acceptedLine + d1 + d2)) |
                (backtrack & std::uint32_t(words->backtrack + 1 + (r >= 10)));
        // Big-endian, as every small record is stored.
        const std::uint32_t word = __builtin_bswap32(record);
        Byte bytes[smallCopy];
        std::memcpy(bytes, &word, sizeof word);
        return Add(bytes, std::size_t(3) - std::size_t(event), length);
    }
    const std::int64_t values[] = {i1, i2, i3, i4, std::uint8_t(event)};
    Byte record[eventRecordBytes];
    // Each small record with the length of its line's text, counted without making the text.
    switch (event) {
    case SolverEvent::Collision:
        if (EncodeSmall<CollisionRecord>(values, record))
            return Add(record, layouts[CollisionRecord].bytes,
                       words->collisionLine + Digits(i1) + Digits(i2) + Digits(i3) + Digits(i4));
        break;
    case SolverEvent::Accepted:
        if (EncodeSmall<AcceptedRecord>(values, record))
            return Add(record, layouts[AcceptedRecord].bytes, words->acceptedLine + Digits(i1) + Digits(i2));
        break;
    case SolverEvent::Backtrack:
        // The row is printed as sent, 0-based.
        if (EncodeSmall<BacktrackRecord>(values, record))
            return Add(record, layouts[BacktrackRecord].bytes, words->backtrack + (i1 == 0 ? 1 : Digits(i1 - 1)));
        break;
    case SolverEvent::Solution:
        EncodeSmall<SolutionRecord>(values, record);
        return Add(record, layouts[SolutionRecord].bytes, words->solution);
    case SolverEvent::NoMoreSolutions:
        EncodeSmall<NoMoreRecord>(values, record);
        return Add(record, layouts[NoMoreRecord].bytes, words->noMore);
    default:
        EncodeSmall<UnknownRecord>(values, record);
        return Add(record, layouts[UnknownRecord].bytes, words->unknown);
    }
    record[0] = Byte(EventRecord << kindShift);
    record[1] = std::uint8_t(event);
    const std::int32_t integers[] = {i1, i2, i3, i4};
    std::memcpy(record + 2, integers, sizeof integers);
    return Add(record, sizeof record, EventTextLength(*words, event, i1, i2, i3, i4));
}

bool LogLines::Append(std::string_view line)
{
    line = line.substr(0, maxTextLength - 5);
    Byte* record = NewRecord(5 + line.size(), Utf16Length(line));
    if (!record)
        return false;
    WriteText(record, line);
    return true;
}

bool LogLines::Add(const Byte* record, std::size_t bytes, std::size_t textUnits)
{
    // Nearly every line: room in the current chunk, and no index entry due (so the store holds
    // lines, and a chunk).
    // A small record is copied as one word: a copy of a length known here is a single move, and
    // the bytes past the record are overwritten by the next.
    if (count % indexStride != 0 && !full && chunkCapacity.back() - chunkUsed.back() >= std::max(bytes, smallCopy)) {
        Byte* place = chunks.back().get() + chunkUsed.back();
        if (bytes <= smallCopy)
            std::memcpy(place, record, smallCopy);
        else
            std::memcpy(place, record, bytes);
        chunkUsed.back() += bytes;
        longest = std::max(longest, textUnits);
        characters += textUnits + 1;
        ++count;
        return true;
    }
    Byte* place = NewRecord(bytes, textUnits);
    if (!place)
        return false;
    std::copy_n(record, bytes, place);
    return true;
}

// Room for the next line's record of `bytes` bytes; null when the store is or has just become
// full.
LogLines::Byte* LogLines::NewRecord(std::size_t bytes, std::size_t textUnits)
{
    if (full)
        return nullptr;
    if (Byte* place = Reserve(bytes, true)) {
        longest = std::max(longest, textUnits);
        characters += textUnits + 1;
        ++count;
        return place;
    }
    // The notice may take the store a little past its budget: a few bytes of their own. Where
    // memory has run out before the budget, even those may not be had.
    full = true;
    if (Byte* notice = Reserve(5 + words->text.full.size(), false)) {
        WriteText(notice, words->text.full);
        longest = std::max(longest, words->full);
        characters += words->full + 1;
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

void LogLines::FreeChunk::operator()(Byte* chunk) const
{
    if (huge)
        ::operator delete[](chunk, std::align_val_t{hugeChunkBytes});
    else
        delete[] chunk;
}

// Throws std::bad_alloc when memory runs out.
LogLines::Chunk LogLines::AllocateChunk(std::size_t bytes)
{
    if (bytes != hugeChunkBytes)
        return Chunk(new Byte[bytes]);
    auto* chunk = static_cast<Byte*>(::operator new[](bytes, std::align_val_t{hugeChunkBytes}));
    // Only a wish: where the system has no huge pages to give, the chunk has small ones.
    madvise(chunk, bytes, MADV_HUGEPAGE);
    return Chunk(chunk, FreeChunk{true});
}

// Room for a record of `bytes` bytes, its line indexed when it starts a stride. Within the
// budget: null when it would take the store past it. Otherwise any new chunk is only as large
// as the record. Null too when memory runs out: the log ends, the run does not.
LogLines::Byte* LogLines::Reserve(std::size_t bytes, bool withinBudget)
{
    const bool newChunk = chunks.empty() || chunkCapacity.back() - chunkUsed.back() < bytes;
    const bool newIndexBlock = count % indexStride == 0 && index.size() == index.capacity();
    const bool newTextBlock = count % textStride == 0 && lineStarts.size() == lineStarts.capacity();
    // As large as what the store holds already, and smaller again as it nears its budget.
    const std::size_t room = budget > bytesUsed ? budget - bytesUsed : 0;
    const std::size_t nextChunk = std::clamp(std::bit_floor(std::min(bytesUsed, room)), chunkBytes, hugeChunkBytes);
    const std::size_t capacity = withinBudget ? std::max(nextChunk, bytes) : bytes;
    const std::size_t indexCapacity = withinBudget ? 2 * std::max<std::size_t>(index.capacity(), 32) : index.capacity() + 1;
    const std::size_t growth = (newChunk ? capacity : 0) + (newIndexBlock ? (indexCapacity - index.capacity()) * sizeof(Place) : 0);
    if (withinBudget && bytesUsed + growth > budget)
        return nullptr;
    try {
        if (newIndexBlock)
            index.reserve(indexCapacity);
        if (newTextBlock)
            lineStarts.reserve(2 * std::max<std::size_t>(lineStarts.capacity(), 16));
        if (newChunk) {
            Chunk chunk = AllocateChunk(capacity);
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
    if (count % textStride == 0)
        lineStarts.push_back(characters);
    chunkUsed.back() += bytes;
    return chunks.back().get() + offset;
}

void LogLines::Clear()
{
    // Swapped out, so that the memory is given back rather than kept for the next run.
    std::vector<Chunk>().swap(chunks);
    std::vector<std::size_t>().swap(chunkUsed);
    std::vector<std::size_t>().swap(chunkCapacity);
    std::vector<Place>().swap(index);
    std::vector<std::uint64_t>().swap(lineStarts);
    count = 0;
    characters = 0;
    longest = 0;
    bytesUsed = 0;
    full = false;
    words = CurrentWording();
    if (!budgetFixed)
        budget = MemoryBudget();
}

void LogLines::SetBudget(std::size_t bytes)
{
    budget = bytes;
    budgetFixed = true;
}

std::string LogLines::Line(std::size_t index) const
{
    std::string text;
    ForEachRecord(index, index + 1, [&](const Byte* record) { AppendText(*words, record, text); });
    return text;
}
