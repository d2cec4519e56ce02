// The described formats on the terminal: the rows of a real block, as for a list position, each
// row naming its byte when the byte order is asked for, and the analysis of the format.
#include "cli/FormatOutput.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cli/AnalysisOutput.h"
#include "cli/ByteOrderRows.h"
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

// The displays of the pattern in the order or orders asked for.
std::string Displays(const TNumberFormat& format, std::uint64_t pattern, TByteOrder order, bool named,
                     const TEncodingEnvironment& env) {
    // The pattern is turned into bytes afresh for each order, so both displays show the same
    // value. A line break goes in only from the second display on, which leaves a single order
    // without a leading blank line.
    std::string out;
    for (const TByteOrder one : DisplayOrders(order)) {
        if (!out.empty()) out += "\n";
        out += OrderedRows(InByteOrder(formats::PatternBytes(format, pattern), one), one, named, env);
    }
    return out;
}

// "  Co obsahují zobrazené bajty:" and a line a byte, in the address order of each display.
std::string ByteFields(const TNumberFormat& format, TByteOrder order) {
    // The descriptions are indexed by significance, lowest byte first, while the printed number is
    // the address offset.
    const std::vector<std::u16string> fields = formats::FormatByteFields(format);
    std::string out;
    for (const TByteOrder one : DisplayOrders(order)) {
        // The order is named in the heading only when both are listed. FormatDecodedFormat passes
        // one order at a time and so gets the plain heading.
        out += order == TByteOrder::Both
                   ? "  Co obsahují zobrazené bajty (" +
                         std::string(one == TByteOrder::Big ? "big-endian" : "little-endian") + "):\n"
                   : "  Co obsahují zobrazené bajty:\n";
        for (std::uint32_t i = 0; i < format.Size(); ++i) {
            // In big-endian order the highest byte lies at the lowest address. For a format of 4
            // bytes, byte 0 takes fields[3] and byte 3 takes fields[0]; in little-endian order
            // byte 0 takes fields[0].
            const std::uint32_t significance = one == TByteOrder::Big ? format.Size() - 1 - i : i;
            out += "    bajt " + std::to_string(i) + ": " + Utf16ToUtf8(fields[significance]) + "\n";
        }
    }
    return out;
}

std::string Explanation(const TNumberFormat& format, std::uint64_t pattern, std::u16string heading,
                        std::optional<std::u16string_view> text, TByteOrder order, char16_t separator) {
    // The analysis depends on the pattern and the text, not on the byte order, so it is made once
    // even for both orders. Only the list of bytes after it follows the order.
    const TValueAnalysis analysis = formats::AnalyseFormat(format, pattern, text, separator);
    return Utf16ToUtf8(heading) + "\n" + FormatAnalysisLines(analysis.Lines) + ByteFields(format, order);
}

}  // namespace

std::string FormatStoredInFormat(std::u16string_view description, std::u16string_view text, bool explain,
                                 TByteOrder order, const TEncodingEnvironment& env) {
    const TNumberFormat format = formats::ParseNumberFormat(description);
    const std::uint64_t pattern = formats::StoreText(format, text, env.DecimalSeparator);
    // Rows name their bytes as soon as big-endian is involved, alone or beside little-endian; a
    // plain little-endian display stays unlabelled.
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
    // Holds the latest refusal while both orders are tried. It is thrown at the end if no order
    // could be analysed; otherwise its line in the output is enough.
    std::optional<EConvertError> refused;
    for (const TByteOrder one : DisplayOrders(order)) {
        const char16_t* orderName = one == TByteOrder::Big ? u" v pořadí big-endian" : u"";
        std::uint64_t pattern = 0;
        try {
            // The bytes as given lie at the addresses; a big-endian reading takes the first as the highest.
            pattern = formats::PatternOfBytes(format, InByteOrder(given, one));
        } catch (const EConvertError& error) {
            // Of both orders the one whose bytes are the format's is still shown.
            if (order != TByteOrder::Both) throw;
            refused = error;
            // The refusal takes the place of this order's display and analysis, and the loop goes
            // on with the next order.
            out += (out.empty() ? "" : "\n") +
                   Utf16ToUtf8(u"Bajty" + std::u16string(orderName) + u": " + error.Message()) + "\n";
            continue;
        }
        if (!out.empty()) out += "\n";
        // The given bytes are shown as typed, since they are already in address order; only the
        // pattern was read from turned bytes. For a format of 16 bits, 12 34 means $1234 read as
        // big-endian and $3412 read as little-endian.
        out += OrderedRows(given, one, order != TByteOrder::Little, env) + "\n";
        // The word "Rozbor:" also marks success: the check after the loop searches the output for
        // it to tell whether an order was accepted. A change of this heading has to be made there
        // too.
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
    // The width is checked before any row is built, because each further bit doubles the listing.
    if (format.Bits > kMaxListedBits)
        throw EConvertError(u"--range vypíše jen formát, který má nejvýše " + analysis::Bits(kMaxListedBits) + u", " +
                            format.Name + u" jich má " + analysis::DecimalUnsigned(format.Bits));
    // With at most 8 bits the shift stays far below the width of the 64-bit one. A format of 4
    // bits gives 16 patterns, 0 to 15.
    const std::uint64_t count = std::uint64_t{1} << format.Bits;
    std::vector<std::vector<std::u16string>> rows;
    rows.push_back({format.IsFloat ? u"Bity (znaménko | exponent | mantisa)" : u"Bity", u"Šestnáctkově", u"Hodnota"});
    // Rows go by the pattern as an unsigned number, not by value. In a float of 8 bits the
    // patterns from $80 up have the sign bit set, so they form the second half of the table.
    for (std::uint64_t p = 0; p < count; ++p)
        rows.push_back({formats::PatternBitsText(format, p), analysis::HexNumber(p),
                        formats::PatternValueText(format, p, separator)});
    return Utf16ToUtf8(u"Všechny hodnoty formátu " + formats::FormatLine(format) + u", " +
                       analysis::DecimalUnsigned(count) + u" vzorů bitů:") +
           "\n" + FormatTable(rows);
}

}  // namespace bajty::cli
