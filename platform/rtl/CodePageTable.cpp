// The tables of a code page asked of its conversion, and their file.
#include "platform/rtl/CodePageTable.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bajty::rtl {
namespace {

constexpr std::string_view kMagic = "BJCP";
// ReadCodePageTable accepts this number alone, so a change to the layout that WriteCodePageTable
// produces needs a new one, or older files would be read wrongly.
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kUnitCount = 0x10000;
constexpr std::size_t kByteCount = 256;
// A byte that follows any byte as a character of its own in every tabled page, and is a trail
// byte after every lead byte: after it, a pair's reading is known to have ended.
constexpr char kPlainByte = 'A';

// A character's bytes as a table entry; nothing for more than two, or two without a lead byte.
std::optional<std::uint16_t> EntryOf(std::string_view bytes) {
    if (bytes.size() == 1) return static_cast<unsigned char>(bytes[0]);
    // A two-byte entry has to exceed $FF, since its size is the only sign that it holds two bytes:
    // 81 40 becomes $8140, while 00 41 would look like the single byte 41.
    if (bytes.size() != 2 || static_cast<unsigned char>(bytes[0]) < 0x80) return std::nullopt;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]));
}

std::optional<TDecodedBytes> DecodedOf(std::u16string_view units, std::uint8_t consumed) {
    if (units.size() > 2) return std::nullopt;
    TDecodedBytes decoded;
    // Units beyond Count stay zero, so equal readings compare equal and write the same bytes to
    // the file.
    decoded.Count = static_cast<std::uint8_t>(units.size());
    decoded.Consumed = consumed;
    std::copy(units.begin(), units.end(), decoded.Units);
    return decoded;
}

// A byte and the next: both read together when the text after them starts afresh; else the
// first alone (an illegal lead byte), and its trail read again as the start of what follows.
std::optional<TDecodedBytes> PairOf(const TAnsiConversion& conversion, char first, char second) {
    // With 42 43 the text read is "BCA": without its last unit that is two units from two bytes.
    // In page 932, 82 A0 gives one unit from two bytes.
    const std::u16string read = conversion.ToUnicode(std::string{first, second, kPlainByte});
    if (!read.empty() && read.back() == kPlainByte)
        return DecodedOf(std::u16string_view(read).substr(0, read.size() - 1), 2);
    // The second byte took the plain byte as its trail. In page 932, 42 81 41 reads as "B、" and 81
    // 41 alone as "、"; taking that ending away leaves "B", one unit from one byte.
    const std::u16string rest = conversion.ToUnicode(std::string{second, kPlainByte});
    // If the second byte reads differently after the first than on its own, no entry can express
    // the pair, and the whole table is given up.
    if (read.size() < rest.size() || read.compare(read.size() - rest.size(), rest.size(), rest) != 0)
        return std::nullopt;
    return DecodedOf(std::u16string_view(read).substr(0, read.size() - rest.size()), 1);
}

bool AddEncoding(TCodePageTable& table, const TAnsiConversion& conversion) {
    table.UnitBytes.resize(kUnitCount);
    for (std::size_t unit = 0; unit < kUnitCount; ++unit) {
        const auto entry = EntryOf(conversion.FromUnicode(std::u16string(1, static_cast<char16_t>(unit))));
        if (!entry) return false;
        table.UnitBytes[unit] = *entry;
        // One unit that needs two bytes makes the page double-byte; AddDecoding and the file's
        // layout both depend on this flag.
        table.DoubleByte = table.DoubleByte || *entry > 0xFF;
    }
    for (std::uint32_t c = 0x10000; c <= 0x10FFFF; ++c) {
        // $D7C0 is $D800 less $10000 >> 10, which saves subtracting $10000 first: $1F600 gives
        // $D7C0 + $7D = $D83D and $DC00 | $200 = $DE00.
        const char16_t pair[] = {static_cast<char16_t>(0xD7C0 + (c >> 10)),
                                 static_cast<char16_t>(0xDC00 | (c & 0x3FF))};
        const std::string bytes = conversion.FromUnicode(std::u16string_view(pair, 2));
        // A code point absent from the list therefore means "?". The loop's rising order keeps the
        // list sorted, as ReadCodePageTable demands.
        if (bytes == "?") continue;
        const auto entry = EntryOf(bytes);
        if (!entry) return false;
        table.Supplementary.emplace_back(c, *entry);
    }
    return true;
}

bool AddDecoding(TCodePageTable& table, const TAnsiConversion& conversion) {
    for (std::size_t byte = 0; byte < kByteCount; ++byte) {
        // The byte is converted with nothing after it, so a lead byte gets the reading of a text
        // cut off there.
        const auto single = DecodedOf(conversion.ToUnicode(std::string(1, static_cast<char>(byte))), 1);
        if (!single) return false;
        table.Single.push_back(*single);
    }
    if (!table.DoubleByte) return true;
    for (std::size_t first = 0; first < kByteCount; ++first) {
        for (std::size_t second = 0; second < kByteCount; ++second) {
            const auto pair = PairOf(conversion, static_cast<char>(first), static_cast<char>(second));
            if (!pair) return false;
            // The order of the loops fixes the place of a pair at first * 256 + second: 82 A0 is
            // entry $82A0.
            table.Pairs.push_back(*pair);
        }
    }
    return true;
}

// The lowest byte goes first: $8140 in two bytes is written as 40 81.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
}

void PutDecoded(std::string& out, const TDecodedBytes& decoded) {
    Put(out, decoded.Count, 1);
    Put(out, decoded.Consumed, 1);
    Put(out, decoded.Units[0], 2);
    Put(out, decoded.Units[1], 2);
}

// Reads little-endian numbers from the front of the bytes; once they run short, every read fails.
class TReader {
public:
    explicit TReader(std::string_view bytes) : bytes_(bytes) {}
    std::optional<std::uint32_t> Take(int count) {
        if (bytes_.size() < static_cast<std::size_t>(count)) return std::nullopt;
        std::uint32_t value = 0;
        // The cast to unsigned char keeps bytes from 80 up from being sign-extended into the
        // higher bits of the value.
        for (int i = 0; i < count; ++i) value |= std::uint32_t{static_cast<unsigned char>(bytes_[i])} << (8 * i);
        bytes_.remove_prefix(static_cast<std::size_t>(count));
        return value;
    }
    bool TakeDecoded(std::vector<TDecodedBytes>& into, std::size_t count) {
        into.resize(count);
        for (TDecodedBytes& decoded : into) {
            const auto units = Take(1), consumed = Take(1), first = Take(2), second = Take(2);
            // Checking the last read covers all four: a failed Take removes nothing, and no later
            // read asks for fewer bytes. Count must fit the two Units, and Consumed is never zero,
            // so stepping by it always advances.
            if (!second || *units > 2 || *consumed < 1 || *consumed > 2) return false;
            decoded = {static_cast<std::uint8_t>(*units),
                       static_cast<std::uint8_t>(*consumed),
                       {static_cast<char16_t>(*first), static_cast<char16_t>(*second)}};
        }
        return true;
    }
    bool AtEnd() const { return bytes_.empty(); }

private:
    std::string_view bytes_;
};

}  // namespace

std::optional<TCodePageTable> MakeCodePageTable(const TAnsiConversion& conversion) {
    TCodePageTable table;
    table.CodePage = conversion.CodePage();
    // The encoding comes first because it sets DoubleByte, which decides whether AddDecoding asks
    // for pairs.
    if (!AddEncoding(table, conversion) || !AddDecoding(table, conversion)) return std::nullopt;
    return table;
}

std::string WriteCodePageTable(const TCodePageTable& table) {
    std::string out(kMagic);
    Put(out, kVersion, 4);
    Put(out, table.CodePage, 4);
    Put(out, table.DoubleByte ? 1 : 0, 1);
    // Only the supplementary list carries its length. UnitBytes, Single and Pairs are read back at
    // fixed sizes, so the table must be complete: 65536 units, 256 bytes and, when DoubleByte is
    // set, 65536 pairs.
    for (const std::uint16_t entry : table.UnitBytes) Put(out, entry, 2);
    Put(out, static_cast<std::uint32_t>(table.Supplementary.size()), 4);
    for (const auto& [c, entry] : table.Supplementary) {
        Put(out, c, 4);
        Put(out, entry, 2);
    }
    for (const TDecodedBytes& decoded : table.Single) PutDecoded(out, decoded);
    for (const TDecodedBytes& decoded : table.Pairs) PutDecoded(out, decoded);
    return out;
}

std::optional<TCodePageTable> ReadCodePageTable(std::string_view bytes) {
    // For input shorter than the mark, substr gives what there is, which compares unequal, so the
    // substr below cannot go out of range.
    if (bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    TReader reader(bytes.substr(kMagic.size()));
    const auto version = reader.Take(4), codePage = reader.Take(4), doubleByte = reader.Take(1);
    if (!doubleByte || *version != kVersion || *doubleByte > 1) return std::nullopt;
    TCodePageTable table;
    table.CodePage = *codePage;
    table.DoubleByte = *doubleByte == 1;
    table.UnitBytes.resize(kUnitCount);
    for (std::uint16_t& entry : table.UnitBytes) {
        const auto value = reader.Take(2);
        if (!value) return std::nullopt;
        entry = static_cast<std::uint16_t>(*value);
    }
    const auto supplementary = reader.Take(4);
    // There are $100000 code points from $10000 to $10FFFF, so a larger count is refused before
    // anything is appended.
    if (!supplementary || *supplementary > 0x100000) return std::nullopt;
    for (std::uint32_t i = 0; i < *supplementary; ++i) {
        const auto c = reader.Take(4), entry = reader.Take(2);
        if (!entry) return std::nullopt;
        table.Supplementary.emplace_back(*c, static_cast<std::uint16_t>(*entry));
    }
    if (!std::is_sorted(table.Supplementary.begin(), table.Supplementary.end())) return std::nullopt;
    if (!reader.TakeDecoded(table.Single, kByteCount)) return std::nullopt;
    // A single-byte page keeps Pairs empty, just as AddDecoding leaves it, so a table read back
    // equals the one written.
    if (table.DoubleByte && !reader.TakeDecoded(table.Pairs, kByteCount * kByteCount)) return std::nullopt;
    if (!reader.AtEnd()) return std::nullopt;
    return table;
}

std::string CodePageTableFileName(std::uint32_t codePage) { return "code-page-" + std::to_string(codePage) + ".bin"; }

std::optional<TCodePageTable> ReadCodePageTableFile(const std::string& folder, std::uint32_t codePage) {
    std::ifstream in(folder + "/" + CodePageTableFileName(codePage), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // This catches a file that could not be opened; an empty one passes here and is refused for
    // lacking the mark.
    if (!in) return std::nullopt;
    const auto table = ReadCodePageTable(bytes.str());
    // The number inside the file must match the one in its name, so a renamed file is not taken
    // for another page.
    if (!table || table->CodePage != codePage) return std::nullopt;
    return table;
}

}  // namespace bajty::rtl
