// The described formats on the terminal: the rows of a real block, as for a list position, each
// row naming its byte when the byte order is asked for, and the analysis of the format.
#include "cli/FormatOutput.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cli/AnalysisOutput.h"
#include "cli/Display.h"
#include "cli/TextTable.h"
#include "core/ByteText.h"
#include "core/Errors.h"
#include "core/MemoryView.h"
#include "core/Text.h"
#include "core/analysis/CzechText.h"
#include "core/formats/FormatAnalysis.h"
#include "core/formats/FormatValues.h"

namespace bajty::cli {
namespace {

using formats::TNumberFormat;

// The widest format --range lists: 256 lines.
constexpr unsigned kMaxListedBits = 8;

// The byte of the value a row holds, counted from the lowest: "nejnižší bajt", "bity 8 až 15".
std::u16string ByteName(std::uint32_t significance, std::uint32_t size) {
    if (size == 1) return u"jediný bajt";
    if (significance == 0) return u"nejnižší bajt";
    if (significance + 1 == size) return u"nejvyšší bajt";
    return u"bity " + analysis::DecimalUnsigned(8 * significance) + u" až " +
           analysis::DecimalUnsigned(8 * significance + 7);
}

std::u16string OrderHeading(TByteOrder order) {
    return order == TByteOrder::Big ? u"Pořadí bajtů big-endian: nejvyšší bajt na nejnižší adrese"
                                    : u"Pořadí bajtů little-endian: nejnižší bajt na nejnižší adrese (jako x86)";
}

// The little-endian bytes in the order's address order: reversed for big-endian.
std::vector<std::uint8_t> InOrder(std::vector<std::uint8_t> bytes, TByteOrder order) {
    if (order == TByteOrder::Big) std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

// One display: a fresh block holding the bytes, its pointer line and rows; where the order was
// asked for, a heading and each row's byte of the value.
std::string Rows(const std::vector<std::uint8_t>& bytes, TByteOrder order, bool named,
                 const TEncodingEnvironment& env) {
    const auto size = static_cast<std::uint32_t>(bytes.size());
    const TStorageBlock block = env.Heap.ObtainBlock(size);
    std::copy(bytes.begin(), bytes.end(), block.Bytes);
    const TMemoryView view = BuildMemoryView(block, size);
    if (!named) return FormatDisplay(view);
    std::string out = Utf16ToUtf8(OrderHeading(order)) + "\n" + Utf16ToUtf8(view.PointerLine) + "\n";
    for (const TMemoryRow& row : view.Rows) {
        const std::uint32_t significance = order == TByteOrder::Big ? size - 1 - row.Offset : row.Offset;
        std::string hex = Utf16ToUtf8(row.HexText);
        hex.resize(5, ' ');  // "  $3E": the names in one column
        out += Utf16ToUtf8(row.AddressText) + " " + Utf16ToUtf8(row.BitsText) + hex + "  " +
               Utf16ToUtf8(ByteName(significance, size)) + "\n";
    }
    return out;
}

std::vector<TByteOrder> Orders(TByteOrder order) {
    if (order == TByteOrder::Both) return {TByteOrder::Little, TByteOrder::Big};
    return {order};
}

// The displays of the pattern in the order or orders asked for.
std::string Displays(const TNumberFormat& format, std::uint64_t pattern, TByteOrder order, bool named,
                     const TEncodingEnvironment& env) {
    std::string out;
    for (const TByteOrder one : Orders(order)) {
        if (!out.empty()) out += "\n";
        out += Rows(InOrder(formats::PatternBytes(format, pattern), one), one, named, env);
    }
    return out;
}

// "  Co obsahují zobrazené bajty:" and a line a byte, in the address order of each display.
std::string ByteFields(const TNumberFormat& format, TByteOrder order) {
    const std::vector<std::u16string> fields = formats::FormatByteFields(format);
    std::string out;
    for (const TByteOrder one : Orders(order)) {
        out += order == TByteOrder::Both
                   ? "  Co obsahují zobrazené bajty (" +
                         std::string(one == TByteOrder::Big ? "big-endian" : "little-endian") + "):\n"
                   : "  Co obsahují zobrazené bajty:\n";
        for (std::uint32_t i = 0; i < format.Size(); ++i) {
            const std::uint32_t significance = one == TByteOrder::Big ? format.Size() - 1 - i : i;
            out += "    bajt " + std::to_string(i) + ": " + Utf16ToUtf8(fields[significance]) + "\n";
        }
    }
    return out;
}

std::string Explanation(const TNumberFormat& format, std::uint64_t pattern, std::u16string heading,
                        std::optional<std::u16string_view> text, TByteOrder order, char16_t separator) {
    const TValueAnalysis analysis = formats::AnalyseFormat(format, pattern, text, separator);
    return Utf16ToUtf8(heading) + "\n" + FormatAnalysisLines(analysis.Lines) + ByteFields(format, order);
}

}  // namespace

std::string FormatStoredInFormat(std::u16string_view description, std::u16string_view text, bool explain,
                                 TByteOrder order, const TEncodingEnvironment& env) {
    const TNumberFormat format = formats::ParseNumberFormat(description);
    const std::uint64_t pattern = formats::StoreText(format, text, env.DecimalSeparator);
    std::string out = Displays(format, pattern, order, order != TByteOrder::Little, env);
    if (!explain) return out;
    const std::u16string heading = u"Rozbor: formát " + format.Name + u", " +
                                   (text.empty() ? u"prázdný text" : u"zadaný text " + analysis::Quoted(text));
    return out + "\n" + Explanation(format, pattern, heading, text, order, env.DecimalSeparator);
}

std::string FormatDecodedFormat(std::u16string_view description, std::u16string_view bytesText, TByteOrder order,
                                const TEncodingEnvironment& env) {
    const TNumberFormat format = formats::ParseNumberFormat(description);
    const std::vector<std::uint8_t> given = ReadByteText(bytesText);
    std::string out;
    std::optional<EConvertError> refused;
    for (const TByteOrder one : Orders(order)) {
        const char16_t* orderName = one == TByteOrder::Big ? u" v pořadí big-endian" : u"";
        std::uint64_t pattern = 0;
        try {
            // The bytes as given lie at the addresses; a big-endian reading takes the first as the highest.
            pattern = formats::PatternOfBytes(format, InOrder(given, one));
        } catch (const EConvertError& error) {
            // Of both orders the one whose bytes are the format's is still shown.
            if (order != TByteOrder::Both) throw;
            refused = error;
            out += (out.empty() ? "" : "\n") +
                   Utf16ToUtf8(u"Bajty" + std::u16string(orderName) + u": " + error.Message()) + "\n";
            continue;
        }
        if (!out.empty()) out += "\n";
        out += Rows(given, one, order != TByteOrder::Little, env) + "\n";
        out += Utf16ToUtf8(u"Rozbor: formát " + format.Name + u", zadané bajty " +
                           analysis::HexBytes(given.data(), given.size()) + orderName) +
               "\n";
        out += "  Hodnota: " + Utf16ToUtf8(formats::PatternValueText(format, pattern, env.DecimalSeparator)) + "\n";
        out += FormatAnalysisLines(formats::AnalyseFormat(format, pattern, std::nullopt, env.DecimalSeparator).Lines) +
               ByteFields(format, one);
    }
    // Neither order gives the format's bytes.
    if (refused && out.find("Rozbor:") == std::string::npos) throw *refused;
    return out;
}

std::string FormatRangeListing(std::u16string_view description, char16_t separator) {
    const TNumberFormat format = formats::ParseNumberFormat(description);
    if (format.Bits > kMaxListedBits)
        throw EConvertError(u"--range vypíše jen formát o nejvýše " + analysis::Bits(kMaxListedBits) + u", " +
                            format.Name + u" jich má " + analysis::DecimalUnsigned(format.Bits));
    const std::uint64_t count = std::uint64_t{1} << format.Bits;
    std::vector<std::vector<std::u16string>> rows;
    rows.push_back({format.IsFloat ? u"Bity (znaménko | exponent | mantisa)" : u"Bity", u"Šestnáctkově", u"Hodnota"});
    for (std::uint64_t p = 0; p < count; ++p)
        rows.push_back({formats::PatternBitsText(format, p), analysis::HexNumber(p),
                        formats::PatternValueText(format, p, separator)});
    return Utf16ToUtf8(u"Všechny hodnoty formátu " + formats::FormatLine(format) + u", " +
                       analysis::DecimalUnsigned(count) + u" vzorů bitů:") +
           "\n" + FormatTable(rows);
}

}  // namespace bajty::cli
