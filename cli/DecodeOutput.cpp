// The decoding of given bytes laid out for a terminal, and the batch's answer line.
#include "cli/DecodeOutput.h"

#include <algorithm>
#include <vector>

#include "cli/AnalysisOutput.h"
#include "cli/Batch.h"
#include "cli/Display.h"
#include "cli/TextTable.h"
#include "core/ByteText.h"
#include "core/Errors.h"
#include "core/ShowBytes.h"
#include "core/Text.h"
#include "core/TypeCatalogue.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/Decoding.h"

namespace bajty::cli {
namespace {

// Byte, Word and Cardinal: the unsigned types of the whole-number widths.
TWholeReading ReadingAt(std::int32_t position) {
    return position == 7 || position == 8 || position == 9 ? TWholeReading::Unsigned : TWholeReading::Signed;
}

TDecodedValue Decode(TVariableKind kind, const std::vector<std::uint8_t>& bytes, const TEncodingEnvironment& env,
                     TWholeReading reading, TDecodeDetail detail = TDecodeDetail::Full) {
    return DecodeStoredBytes(kind, bytes, env.DecimalSeparator, env.Ansi, reading, detail);
}

bool HasControlCharacter(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; });
}

// The text that stores the bytes as the terminal shows it: numbers as they are typed, characters
// and texts in quotation marks, an invisible character by its code.
std::u16string ShownText(const TDecodedValue& d) {
    const std::u16string& text = *d.ReadBackText;
    if (d.Kind == vkChar16 && HasControlCharacter(text)) return analysis::CodeUnitName(text[0]);
    if (d.Kind == vkChar16 || KindFacts(d.Kind).Family == TKindFamily::Text) {
        if (text.empty()) return u"prázdný text";
        return analysis::Quoted(analysis::VisibleText(text));
    }
    return text;
}

std::u16string Heading(std::int32_t position, TVariableKind kind, const std::vector<std::uint8_t>& bytes) {
    return u"Bajty " + analysis::WindowBytes(bytes.data(), bytes.size()) + u" jako " + analysis::Widen(KindName(kind)) +
           u" (" + std::u16string(KindFacts(kind).LayoutName) + u", " + analysis::Bytes(KindFacts(kind).StorageSize) +
           u"), pozice " + analysis::Decimal(position);
}

// The lines of the decoding; the analysis's own class line is said once, at the top. The exact
// value of a number that no text gives is among the analysis's lines.
std::vector<TAnalysisLine> LinesOf(const TDecodedValue& d) {
    std::vector<TAnalysisLine> lines = {{u"Hodnota", d.Value},
                                        {u"Třída", d.ClassName},
                                        {u"Text, který uloží tytéž bajty", d.ReadBackText ? ShownText(d) : u"žádný"}};
    if (!d.ReadBackText) lines.push_back({u"Proč žádný", d.Unreachable});
    for (const TAnalysisLine& line : d.Lines)
        if (line.Label != u"Třída") lines.push_back(line);
    return lines;
}

// The kinds whose bytes these can be: those of exactly this size, and the length-prefixed text
// when the length byte agrees with them.
std::vector<TVariableKind> KindsFilledBy(const std::vector<std::uint8_t>& bytes) {
    std::vector<TVariableKind> kinds;
    for (int i = 0; i < KindCount; ++i) {
        const auto kind = static_cast<TVariableKind>(i);
        try {
            CheckStoredBytes(kind, bytes);
            kinds.push_back(kind);
        } catch (const EConvertError&) {}
    }
    return kinds;
}

// "1, 2, 4, 6, 8 or 10": the sizes of the kinds of one size.
std::u16string FixedSizes() {
    std::vector<std::uint32_t> sizes;
    for (const TKindFacts& facts : kKindTable)
        if (facts.Kind != vkShortText) sizes.push_back(facts.StorageSize);
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    std::u16string out;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        out += (i == 0 ? u"" : i + 1 == sizes.size() ? u" or " : u", ") + analysis::DecimalUnsigned(sizes[i]);
    return out;
}

// The batch's word for the bytes: the text, else the class; a text that could not stand on
// one line is named by its class too.
std::string BatchAnswerOf(const TDecodedValue& d) {
    if (d.ReadBackText && !HasControlCharacter(*d.ReadBackText)) return Utf16ToUtf8(*d.ReadBackText);
    if (d.ReadBackText)
        return d.Class == TDecodedClass::Value ? "control character" : std::string(DecodedClassToken(d));
    if (d.Class == TDecodedClass::Value) return "unreachable";
    return std::string(DecodedClassToken(d));
}

void AnswerDecoding(std::int32_t position, std::u16string_view bytesText, const TEncodingEnvironment& env,
                    std::string& out) {
    const auto kind = CatalogueEntryAt(position).Kind;
    if (!kind) {
        out += "none";
        return;
    }
    const std::vector<std::uint8_t> bytes = ReadByteText(bytesText);
    CheckStoredBytes(*kind, bytes);
    out += BatchAnswerOf(Decode(*kind, bytes, env, ReadingAt(position), TDecodeDetail::ClassAndText));
}

}  // namespace

std::string FormatDecoding(std::int32_t position, std::u16string_view bytesText, const TEncodingEnvironment& env) {
    const auto kind = CatalogueEntryAt(position).Kind;
    if (!kind) return FormatCatalogue();
    const std::vector<std::uint8_t> bytes = ReadByteText(bytesText);
    const auto view = ShowStoredBytes(position, bytes, env.Heap);
    const TDecodedValue d = Decode(*kind, bytes, env, ReadingAt(position));
    return FormatDisplay(*view) + "\n" + Utf16ToUtf8(Heading(position, *kind, bytes)) + "\n" +
           FormatAnalysisLines(LinesOf(d)) + FormatRowFields(*kind, *view);
}

std::string FormatDecodedAllKinds(std::u16string_view bytesText, const TEncodingEnvironment& env) {
    const std::vector<std::uint8_t> bytes = ReadByteText(bytesText);
    const std::vector<TVariableKind> kinds = KindsFilledBy(bytes);
    if (kinds.empty())
        throw EConvertError(analysis::Widen(std::to_string(bytes.size())) +
                            u" bytes are no kind's bytes: the kinds take " + FixedSizes() +
                            u" bytes, the length-prefixed text its length byte and at least that many characters");
    std::vector<std::vector<std::u16string>> rows = {
        {u"Druh", u"Formát", u"Hodnota", u"Třída", u"Text, který uloží tytéž bajty"}};
    for (const TVariableKind kind : kinds) {
        const TDecodedValue d = Decode(kind, bytes, env, TWholeReading::Signed);
        std::u16string value = d.Value;
        // Both readings of a whole number whose top bit is set.
        if (KindFacts(kind).Family == TKindFamily::WholeNumber && d.Negative)
            value += u" (bez znaménka " + Decode(kind, bytes, env, TWholeReading::Unsigned).Value + u")";
        rows.push_back({analysis::Widen(KindName(kind)), std::u16string(KindFacts(kind).LayoutName), value, d.ClassName,
                        d.ReadBackText ? ShownText(d) : u"žádný"});
    }
    return "Bajty " + Utf16ToUtf8(analysis::WindowBytes(bytes.data(), bytes.size())) +
           " ve všech druzích proměnných, jejichž bajty to mohou být (desetinný oddělovač " +
           Utf16ToUtf8(analysis::Quoted(std::u16string(1, env.DecimalSeparator))) + "):\n" + FormatTable(rows);
}

void AnswerDecodeLine(std::string_view line, const TEncodingEnvironment& env, std::string& out) {
    AnswerRequestLine(line, env, out, {"bytes", AnswerDecoding});
}

}  // namespace bajty::cli
