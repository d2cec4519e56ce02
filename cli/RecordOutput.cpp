// The record's display for a terminal, built from the layout and the block that holds it.
#include "cli/RecordOutput.h"

#include "cli/AnalysisOutput.h"
#include "cli/DecodeOutput.h"
#include "cli/Display.h"
#include "core/ByteText.h"
#include "core/Errors.h"
#include "core/MemoryView.h"
#include "core/Text.h"
#include "core/TypeNames.h"
#include "core/analysis/CzechText.h"
#include "core/analysis/ValueAnalysis.h"
#include "core/records/RecordParser.h"
#include "core/records/RecordTexts.h"
#include "core/records/RecordValues.h"

namespace bajty::cli {
namespace {

using namespace records;

std::string Line(const std::u16string& text) { return Utf16ToUtf8(text) + "\n"; }

// The pointer line, then "address bits  $hex  owner" per byte of the record.
std::string Rows(const TRecordLayout& layout, const TStorageBlock& block) {
    std::u16string out = std::u16string(PointerLinePrefix) + std::u16string(AddressText(block.Address)) + u"\n";
    // Runs over the whole size, padding included, so each byte of the record gets a row and
    // ByteLabel says whose it is.
    for (std::uint32_t offset = 0; offset < layout.Size; ++offset) {
        const std::uint8_t value = block.Bytes[offset];
        std::u16string hex(HexText(value));
        // Brings the hex text to five characters, so that the owners start in the same column on
        // every row.
        hex.resize(5, u' ');
        out += std::u16string(AddressText(block.Address + offset)) + u" " + std::u16string(BitsText(value)) + hex +
               u"  " + ByteLabel(layout, offset) + u"\n";
    }
    return Utf16ToUtf8(out);
}

// The heap string each reference field points at, as the single variable's display shows it.
std::string ReferencedStrings(const TRecordLayout& layout, const TStorageBlock& block, const THeap& heap) {
    std::string out;
    for (const TLaidField& field : layout.Fields) {
        if (!IsReferenceKind(field.Type->Kind())) continue;
        TMemoryView view;
        // The field's own address stands in for a block address, so the function written for a
        // single variable reads the reference stored in this field.
        view.BlockAddress = block.Address + field.Offset;
        // "Řetězec pole t na adrese …", "Nulový odkaz (nil) v poli t, řetězec nevznikl".
        std::string line = FormatReferencedString(field.Type->Kind(), view, heap);
        const std::string path = Utf16ToUtf8(field.Path);
        const std::string_view string = "Řetězec";
        // The field's name is worked into a finished sentence, so this depends on the wording of
        // FormatReferencedString. Positions are in UTF-8 bytes: "Řetězec" has 7 letters but 9
        // bytes, and the name goes in at 9. Any other sentence must contain a comma, because
        // insert throws for a position that was not found.
        if (line.rfind(string, 0) == 0)
            line.insert(string.size(), " pole " + path);
        else
            line.insert(line.find(','), " v poli " + path);
        out += line;
    }
    return out;
}

std::string Summary(const TRecordLayout& layout, const TRecordDeclaration& declaration) {
    std::string out = "\nPole záznamu:\n";
    for (const std::u16string& line : FieldLines(layout, declaration.Notation)) out += "  " + Line(line);
    for (const std::u16string& line : SizeLines(layout, declaration)) out += Line(line);
    return out;
}

// "Rozbor pole c (char, uložené jako ShortInt)": the field, and the type of the list whose
// analysis follows where its name differs.
std::u16string FieldHeading(const TLaidField& field, std::u16string_view as) {
    const std::u16string name = FieldTypeName(*field.Type);
    // The type's position must be in the list, as the entry is read without a test. When both
    // names agree, as for a Double, the brackets hold that one name.
    const std::u16string_view listed = TypeAt(field.Type->Position)->Name;
    return u"\nRozbor pole " + field.Path + u" (" + name +
           (name == listed ? u"" : u", " + std::u16string(as) + u" jako " + std::u16string(listed)) + u")";
}

// Each field with a value, analysed as --explain analyses one variable of its type.
std::string Explanations(const TRecordLayout& layout, const std::vector<std::u16string>& values,
                         const TStorageBlock& block, const TEncodingEnvironment& env) {
    std::string out;
    for (std::size_t i = 0; i < layout.Fields.size(); ++i) {
        const TLaidField& field = layout.Fields[i];
        const std::u16string heading = FieldHeading(field, u"uložené");
        // Values pair with fields by index, an array giving one field an element. The list may be
        // shorter than the fields, so the length is tested before the value is read. With "1;;5"
        // the second field gets this line.
        if (i >= values.size() || values[i].empty()) {
            out += Line(heading + u": bez hodnoty, všechny bajty pole jsou $0");
            continue;
        }
        out += Line(heading + u", zadaný text " + analysis::Quoted(values[i]));
        // The analysis gets the field's bytes inside the record's block, so it describes what was
        // really stored there.
        out +=
            FormatAnalysisLines(AnalyseValue(field.Type->Position, values[i], block.Bytes + field.Offset, env).Lines);
    }
    return out;
}

// Each field's bytes read back as --decode reads one variable's.
std::string Decodings(const TRecordLayout& layout, const TStorageBlock& block, const TEncodingEnvironment& env) {
    std::string out;
    for (const TLaidField& field : layout.Fields) {
        // A view into the block, not a copy, cut to the size of the value so that padding after
        // the field is not decoded.
        const std::span<const std::uint8_t> bytes(block.Bytes + field.Offset, field.Type->ValueSize());
        out += Line(FieldHeading(field, u"čtené") + (bytes.size() == 1 ? u", bajt " : u", bajty ") +
                    analysis::HexBytes(bytes.data(), bytes.size()));
        out +=
            FormatDecodedLines(DecodeStoredBytes(*TypeAt(field.Type->Position), bytes, env.DecimalSeparator, env.Ansi));
    }
    return out;
}

// Each refusal leaves standard output empty and gives status 1, so a script never finds half a
// record there.
TRecordAnswer Refused(std::u16string message) { return {1, {}, "bajty-cli: " + Utf16ToUtf8(message) + "\n"}; }

// An encoder's refusal as the single variable reports it, then which field it belongs to.
TRecordAnswer RefusedValue(const TLaidField& field, TFailure failure, const std::u16string& text) {
    // The first line is the report a single variable would give; the second adds the field's path
    // and type, which that report does not know.
    const std::u16string report = ExceptionReportText(FailureText(failure, text));
    return {1,
            {},
            Utf16ToUtf8(report) + "\n" +
                Utf16ToUtf8(u"bajty-cli: hodnotu " + analysis::Quoted(text) + u" pole " + field.Path + u" (" +
                            FieldTypeName(*field.Type) + u") program odmítl, záznam se neuložil") +
                "\n"};
}

TRecordAnswer AnswerDecodedRecord(const TRecordDeclaration& declaration, const TRecordLayout& layout,
                                  std::u16string_view bytesText, const TEncodingEnvironment& env) {
    std::vector<std::uint8_t> bytes;
    // The exception for unreadable bytes is turned into an answer here, so the caller gets it in
    // the same form as the refusals of the parser and the store.
    try {
        bytes = ReadByteText(bytesText);
    } catch (const EConvertError& error) {
        return Refused(error.Message());
    }
    const TStoredRecord stored = StoreRecordBytes(layout, bytes, env.Heap);
    if (!stored.Refusal.empty()) return Refused(stored.Refusal);
    if (stored.Failure) return {1, {}, "Out of memory.\n"};
    // Unlike AnswerRecord this lists no referenced strings: the bytes of a reference field were
    // typed by the user and do not come from a string stored for it.
    return {0, Rows(layout, stored.Block) + Summary(layout, declaration) + Decodings(layout, stored.Block, env), {}};
}

}  // namespace

TRecordAnswer AnswerRecord(const TRecordOptions& options, const TEncodingEnvironment& env) {
    const TParsedDeclaration parsed = ParseDeclaration(options.Declaration);
    // An empty Declaration means that the parser refused it and that Refusal holds the message.
    // The layout needs a parsed declaration, so this test has to come first.
    if (!parsed.Declaration) return Refused(parsed.Refusal);
    const TRecordLayout layout = LayOut(*parsed.Declaration);
    if (options.Decode) return AnswerDecodedRecord(*parsed.Declaration, layout, options.Values, env);
    const std::vector<std::u16string> values = SplitValues(options.Values);
    const TStoredRecord stored = StoreRecord(layout, values, env);
    // The three outcomes are told apart in this order: a refusal of the values as a whole, memory
    // running out with no field to blame, then the failure of one field. The last reads Failure
    // and the field's value without a test, so a FailedField must come with both.
    if (!stored.Refusal.empty()) return Refused(stored.Refusal);
    if (stored.Failure == TFailure::OutOfMemory && !stored.FailedField) return {1, {}, "Out of memory.\n"};
    if (stored.FailedField)
        return RefusedValue(layout.Fields[*stored.FailedField], *stored.Failure, values[*stored.FailedField]);
    std::string out = Rows(layout, stored.Block) + ReferencedStrings(layout, stored.Block, env.Heap) +
                      Summary(layout, *parsed.Declaration);
    if (options.Explain) out += Explanations(layout, values, stored.Block, env);
    return {0, std::move(out), {}};
}

}  // namespace bajty::cli
