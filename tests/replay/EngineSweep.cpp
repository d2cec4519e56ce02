// The engine sweep's texts and the outcome of each line.
#include "tests/replay/EngineSweep.h"

#include <span>

#include "core/Errors.h"
#include "core/HexDigits.h"
#include "core/ShowVariable.h"
#include "core/TypeNames.h"
#include "core/analysis/Decoding.h"
#include "core/analysis/RefusalMeaning.h"
#include "core/analysis/ValueAnalysis.h"
#include "tests/support/TestHeap.h"

namespace bajty::testing {
namespace {

// EngineSweepHeader writes this and EngineSweepOfHeader demands it exactly, so a table with any
// other prefix is turned away.
constexpr std::string_view kHeaderPrefix = "bajty engine sweep v1 seed ";
constexpr std::uint32_t kCodePages[] = {1250, 1252, 1251, 932};

// SplitMix64: a portable stream of numbers from the seed and the index.
class TDraws {
public:
    // Neighbouring indexes start from states only one apart; the mixing in Next is what makes
    // their texts differ.
    TDraws(std::uint64_t seed, std::uint64_t index) : state_(seed * 0x9E3779B97F4A7C15u + index) {}
    // Unsigned arithmetic wraps modulo 2^64 by the language's rules, so every machine draws the
    // same numbers. Changing a constant changes the texts, and tables already written no longer
    // replay.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1; n must not be zero. Each call uses up one number, so adding, dropping or
    // reordering calls changes everything drawn after it.
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(Next() % n); }

private:
    std::uint64_t state_;
};

void AppendDigits(std::u16string& out, TDraws& draws, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) out += static_cast<char16_t>(u'0' + draws.Below(10));
}

std::u16string WholeText(TDraws& draws) {
    std::u16string out = draws.Below(3) == 0 ? u"-" : u"";
    // One to twenty digits, leading zeros included, so some numbers pass the 19 digits of the
    // largest signed 64-bit value.
    AppendDigits(out, draws, 1 + draws.Below(20));
    return out;
}

std::u16string HexText(TDraws& draws) {
    std::u16string out = u"$";
    // The count is drawn once, before the digits. Seventeen digits are one more than a 64-bit
    // value can hold.
    for (std::uint32_t i = 0, count = 1 + draws.Below(17); i < count; ++i)
        out += static_cast<char16_t>(HexDigit<char>(static_cast<std::uint8_t>(draws.Below(16))));
    return out;
}

// About three texts in four get a separator, and one in twenty of those a point instead of the
// comma. The fraction may have no digits, so "12," can occur, and an exponent can reach 9999
// either way.
std::u16string RealText(TDraws& draws) {
    std::u16string out = draws.Below(3) == 0 ? u"-" : u"";
    AppendDigits(out, draws, 1 + draws.Below(12));
    if (draws.Below(4) != 0) {
        out += draws.Below(20) == 0 ? u'.' : u',';
        AppendDigits(out, draws, draws.Below(25));
    }
    if (draws.Below(3) == 0) {
        out += draws.Below(2) == 0 ? u"E" : u"e-";
        AppendDigits(out, draws, 1 + draws.Below(4));
    }
    return out;
}

// Letters of several scripts, controls, a character beyond the BMP and lone surrogates.
std::u16string StringText(TDraws& draws, std::uint32_t longest) {
    static constexpr std::u16string_view kUnits =
        u"aZ09 ,.-$čřžŠÁéőÿ€ßпЖαΩ日本ｱ\u0000\t\u0081\u00A0\u2028\uFFFD\U0001F600\xD800\xDC00";
    std::u16string out;
    // The bound is longest + 1 because Below leaves its bound out: lengths run from 0 to longest,
    // and the text may be empty.
    for (std::uint32_t i = 0, count = draws.Below(longest + 1); i < count; ++i)
        out += kUnits[draws.Below(static_cast<std::uint32_t>(kUnits.size()))];
    return out;
}

std::u16string EdgeText(TDraws& draws) {
    // Mostly values at or just past a limit: 2147483648 is one above the largest signed 32-bit
    // integer, and 922337203685477,5808 is one ten-thousandth above the largest Currency. Others
    // try spaces, signs, a bare "$" and a lone surrogate.
    static constexpr std::u16string_view kEdges[] = {u"",
                                                     u" 1",
                                                     u"1 ",
                                                     u"+5",
                                                     u"--1",
                                                     u"1E5000",
                                                     u"NaN",
                                                     u"INF",
                                                     u"true",
                                                     u"False",
                                                     u"0",
                                                     u"-0",
                                                     u"1E-4950",
                                                     u"$",
                                                     u"$-1",
                                                     u"2147483648",
                                                     u"-2147483649",
                                                     u"9223372036854775807",
                                                     u"922337203685477,5808",
                                                     u"1,18973149535723176505E4932",
                                                     u"3,4028235E38",
                                                     u"0,1",
                                                     u"$80000000",
                                                     u"a",
                                                     u"ab",
                                                     u"\xD83D"};
    // The bound follows the array's size, so adding an entry changes which edge text existing
    // lines pick.
    return std::u16string(kEdges[draws.Below(static_cast<std::uint32_t>(std::size(kEdges)))]);
}

std::u16string TextOf(TDraws& draws) {
    // The family is drawn first and its text from the same stream afterwards. Reals hold two of
    // the seven cases and so come up twice as often as whole numbers.
    switch (draws.Below(7)) {
    case 0:
        return WholeText(draws);
    case 1:
        return HexText(draws);
    case 2:
    case 3:
        return RealText(draws);
    case 4:
        return StringText(draws, 12);
    // Longer than the 255 characters that a ShortString's length byte can count.
    case 5:
        return StringText(draws, 300);
    default:
        return EdgeText(draws);
    }
}

// FNV-1a over the code units of every text of the outcome.
class TDigest {
public:
    // Each text closed by a line break, so that no two lists of texts run together alike.
    void Add(std::u16string_view text) {
        for (const char16_t unit : text) AddUnit(unit);
        AddUnit(u'\n');
    }
    void Add(const std::vector<TAnalysisLine>& lines) {
        for (const TAnalysisLine& line : lines) {
            Add(line.Label);
            Add(line.Value);
        }
    }
    std::string Text() const {
        std::string out;
        // Sixteen digits, highest first, with leading zeros kept. HexDigit is handed a whole byte
        // and uses its low four bits.
        for (int shift = 60; shift >= 0; shift -= 4) out += HexDigit<char>(static_cast<std::uint8_t>(value_ >> shift));
        return out;
    }

private:
    void AddUnit(char16_t unit) {
        // The low byte goes first by shifting, not by reading memory, so the digest doesn't depend
        // on the machine's byte order: č, U+010D, adds 0D and then 01.
        for (const unsigned byte : {unsigned{unit} & 0xFFu, unsigned{unit} >> 8}) {
            value_ ^= byte;
            value_ *= 0x100000001B3u;
        }
    }

    std::uint64_t value_ = 0xCBF29CE484222325u;
};

// Gives the rows' bytes in hex, a space and the digest. The order of the Add calls is part of the
// digest, so moving one changes every line that shows a value.
std::string Shown(const TMemoryView& view, const TTypeFacts& type, const std::u16string& text, TTestHeap& heap,
                  const TAnsiConversion& ansi, const TEncodingEnvironment& env) {
    std::string out;
    TDigest digest;
    digest.Add(view.PointerLine.View());
    for (const TMemoryRow& row : view.Rows) {
        out += HexDigit<char>(static_cast<std::uint8_t>(row.Value >> 4));
        out += HexDigit<char>(static_cast<std::uint8_t>(row.Value & 0xF));
        digest.Add(row.AddressText.View());
        digest.Add(row.BitsText.View());
        digest.Add(row.HexText.View());
    }
    if (view.CharEcho) digest.Add(*view.CharEcho);
    // Points into the heap's own memory, so this has to run before EngineSweepLine releases the
    // heap to its mark.
    const std::uint8_t* stored = heap.Resolve(view.BlockAddress);
    digest.Add(AnalyseValue(type.Position, text, stored, env).Lines);
    const TDecodedValue decoded = DecodeStoredBytes(
        type, std::span<const std::uint8_t>(stored, KindFacts(type.Kind).StorageSize), env.DecimalSeparator, ansi);
    digest.Add(decoded.Lines);
    // A missing text still adds an entry, "-", to the digest.
    digest.Add(decoded.ReadBackText.value_or(u"-"));
    digest.Add(decoded.Unreachable);
    return out + " " + digest.Text();
}

}  // namespace

std::u16string EngineSweepText(std::uint64_t seed, std::uint64_t index) {
    TDraws draws(seed, index);
    return TextOf(draws);
}

std::uint32_t EngineSweepCodePage(std::uint64_t index) {
    return kCodePages[(index / CataloguePositionCount) % std::size(kCodePages)];
}

std::string EngineSweepLine(std::uint64_t seed, std::uint64_t index, const TAnsiConversion& ansi) {
    const auto position = static_cast<std::int32_t>(index % CataloguePositionCount);
    std::string out =
        std::to_string(index) + "\t" + std::to_string(position) + "\t" + std::to_string(ansi.CodePage()) + "\t";
    const auto type = TypeAt(position);
    if (!type) return out + "no type";
    const std::u16string text = EngineSweepText(seed, index);
    // One heap serves all calls. Each line starts from the same mark, so the addresses in its
    // digest don't depend on which lines ran before, and a shard that skips lines still gets the
    // same results.
    static TTestHeap heap(0x00400000, std::size_t{1} << 20);
    const THeapMark mark = heap.Mark();
    const TEncodingEnvironment env{heap, ansi, u','};
    try {
        const auto view = ShowVariable(position, text, env);
        // Shown builds its whole text before anything is appended, so an Exception from within it
        // leaves no half outcome in front of "refused".
        out += Shown(*view, *type, text, heap, ansi, env);
    } catch (const Exception& error) {
        TDigest digest;
        digest.Add(error.Message());
        digest.Add(RefusalMeaning(*type, error, u','));
        out += "refused " + digest.Text();
    }
    // Reached after a shown value and after a refusal alike, so neither moves the next line's
    // addresses.
    heap.ReleaseTo(mark);
    return out;
}

std::string EngineSweepHeader(std::uint64_t seed, std::uint64_t count) {
    return std::string(kHeaderPrefix) + std::to_string(seed) + " count " + std::to_string(count);
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> EngineSweepOfHeader(std::string_view header) {
    // substr cuts a header shorter than the prefix without throwing, and the comparison then
    // fails.
    if (header.substr(0, kHeaderPrefix.size()) != kHeaderPrefix) return std::nullopt;
    const std::string rest(header.substr(kHeaderPrefix.size()));
    const auto split = rest.find(" count ");
    if (split == std::string::npos) return std::nullopt;
    // Seven is the length of " count ". From "7 count 100" come the seed 7 and the count 100.
    return std::pair{std::stoull(rest.substr(0, split)), std::stoull(rest.substr(split + 7))};
}

}  // namespace bajty::testing
