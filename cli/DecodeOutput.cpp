// The decoding of given bytes laid out for a terminal, and the batch's answer line.
#include "cli/DecodeOutput.h"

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
#include "core/TypeNames.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/Decoding.h"

namespace bajty::cli {
namespace {

// Reads a text of bytes, decodes it as a stored value and lays the result out in one of three
// ways. FormatDecoding shows one type with its display and analysis, FormatDecodedAllTypes makes a
// table with a row for each type the bytes can fill, and AnswerDecodeLine gives a batch request
// its short answer by passing AnswerDecoding on as the handler. They all decode through this
// method, so the separator and the code page come from the same environment. Only the batch asks
// for less than the full detail.
TDecodedValue Decode(const TTypeFacts& type, const std::vector<std::uint8_t>& bytes, const TEncodingEnvironment& env,
                     TDecodeDetail detail = TDecodeDetail::Full) {
    return DecodeStoredBytes(type, bytes, env.DecimalSeparator, env.Ansi, detail);
}

// U+2028 and U+2029 count as well: they lie outside the control ranges but end a line, and a batch
// answer has to stay on one.
bool HasControlCharacter(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; });
}

std::u16string Heading(const TTypeFacts& type, const std::vector<std::uint8_t>& bytes) {
    return u"Rozbor: " + std::u16string(type.Name) + u", zadané bajty " +
           analysis::HexBytes(bytes.data(), bytes.size());
}

// The batch's word for the bytes: the text, else the class; a text that could not stand on
// one line is named by its class too.
std::string BatchAnswerOf(const TDecodedValue& d) {
    // The text goes out as it is only if it cannot break the line. A plain value whose text is a
    // line feed gives "control character", and a plain value with no text at all gives
    // "unreachable"; other classes answer with their own token.
    if (d.ReadBackText && !HasControlCharacter(*d.ReadBackText)) return Utf16ToUtf8(*d.ReadBackText);
    if (d.ReadBackText)
        return d.Class == TDecodedClass::Value ? "control character" : std::string(DecodedClassToken(d));
    if (d.Class == TDecodedClass::Value) return "unreachable";
    return std::string(DecodedClassToken(d));
}

void AnswerDecoding(std::int32_t position, std::u16string_view bytesText, const TEncodingEnvironment& env,
                    std::string& out) {
    // The position is looked at before the bytes, so a position without a type answers "none" even
    // when the byte text is malformed.
    const auto type = TypeAt(position);
    if (!type) {
        out += "none";
        return;
    }
    // The batch's answers and refusals are English, for the scripts that read them.
    const std::vector<std::uint8_t> bytes = ReadByteText(bytesText, TByteTextLanguage::English);
    CheckStoredBytes(*type, bytes, TByteTextLanguage::English);
    // Appended only once reading, checking and decoding are done, so an exception from any of them
    // leaves out without half an answer.
    out += BatchAnswerOf(Decode(*type, bytes, env, TDecodeDetail::ClassAndText));
}

}  // namespace

std::string FormatDecoding(std::int32_t position, std::u16string_view bytesText, const TEncodingEnvironment& env,
                           std::u16string_view bigEndianText) {
    const auto type = TypeAt(position);
    if (!type) return FormatCatalogue(position);
    const std::vector<std::uint8_t> bytes = ReadByteText(bytesText);
    const auto view = ShowStoredBytes(position, bytes, env.Heap);
    const TDecodedValue d = Decode(*type, bytes, env);
    // The bytes decoded are always those of bytesText. If 3F C0 00 00 was given as big-endian,
    // bytesText holds 00 00 C0 3F: the rows start with 00, while the heading is read from the
    // other text and starts with 3F.
    const std::u16string heading = bigEndianText.empty()
                                       ? Heading(*type, bytes)
                                       : Heading(*type, ReadByteText(bigEndianText)) + u" v pořadí big-endian";
    return FormatDisplay(*view) + "\n" + Utf16ToUtf8(heading) + "\n" + FormatAnalysisLines(DecodedLines(d)) +
           FormatRowFields(position, *view);
}

std::string FormatDecodedLines(const TDecodedValue& decoded) { return FormatAnalysisLines(DecodedLines(decoded)); }

std::string FormatDecodedAllTypes(std::u16string_view bytesText, const TEncodingEnvironment& env) {
    const std::vector<std::uint8_t> bytes = ReadByteText(bytesText);
    const std::vector<TTypeFacts> types = TypesFilledBy(bytes);
    // The first row holds the column headings, so each row added below must keep the same four
    // columns in this order.
    std::vector<std::vector<std::u16string>> rows = {
        {u"Typ", u"Hodnota", u"Druh hodnoty", u"Text, který uloží tytéž bajty"}};
    for (const TTypeFacts& type : types) {
        const TDecodedValue d = Decode(type, bytes, env);
        rows.push_back(
            {std::u16string(type.Name) + u" (" + analysis::DecimalUnsigned(KindFacts(type.Kind).StorageSize) + u" B)",
             d.Value, d.ClassName, ShownReadBackText(d)});
    }
    // The separator and the code page are named because the same bytes can give other texts under
    // other settings.
    return "Bajty " + Utf16ToUtf8(analysis::HexBytes(bytes.data(), bytes.size())) +
           " ve všech typech, jejichž bajty to mohou být (desetinný oddělovač " +
           Utf16ToUtf8(analysis::Quoted(std::u16string(1, env.DecimalSeparator))) + ", kódová stránka " +
           std::to_string(env.Ansi.CodePage()) + "):\n" + FormatTable(rows);
}

void AnswerDecodeLine(std::string_view line, const TEncodingEnvironment& env, std::string& out) {
    AnswerRequestLine(line, env, out, {"bytes", AnswerDecoding});
}

}  // namespace bajty::cli
