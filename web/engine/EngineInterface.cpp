// The engine's interface for JavaScript: C functions that take UTF-8 texts and answer JSON, one
// call for each thing the web page asks. The module keeps one low-address heap, whose blocks stay
// as the window's do, and the code pages' tables the page has loaded.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "core/ByteText.h"
#include "core/Errors.h"
#include "core/ShowVariable.h"
#include "core/Text.h"
#include "core/TypeNames.h"
#include "core/WindowFacts.h"
#include "core/analysis/ByteEditLines.h"
#include "core/analysis/Decoding.h"
#include "core/analysis/RefusalMeaning.h"
#include "core/analysis/RowFieldNames.h"
#include "core/analysis/ValueAnalysis.h"
#include "core/teaching/AnswerCheck.h"
#include "core/teaching/CheckText.h"
#include "platform/rtl/LowHeap.h"
#include "platform/rtl/TableConversion.h"
#include "web/engine/JsonWriter.h"

namespace bajty::web {
namespace {

struct TEngine {
    rtl::TLowHeap Heap;
    std::map<std::uint32_t, rtl::TTableConversion> CodePages;
    std::uint32_t CodePage = 0;
    char16_t Separator = u',';
    std::string Answer;

    const TAnsiConversion& Ansi() const { return CodePages.at(CodePage); }
    TEncodingEnvironment Environment() { return {Heap, Ansi(), Separator}; }
};

TEngine& Engine() {
    static TEngine engine;
    return engine;
}

const char* Answer(const TJsonWriter& json) {
    Engine().Answer = json.Json();
    return Engine().Answer.c_str();
}

std::u16string Typed(const char* utf8) { return Utf8ToUtf16(utf8 ? utf8 : "").value_or(u"\uFFFD"); }

void Bytes(TJsonWriter& json, std::span<const std::uint8_t> bytes) {
    json.Open('[');
    for (const std::uint8_t b : bytes) json.Number(b);
    json.Close(']');
}

void Lines(TJsonWriter& json, const std::vector<TAnalysisLine>& lines) {
    json.Open('[');
    for (const TAnalysisLine& line : lines)
        json.Open('{').Key("label").Text(line.Label).Key("value").Text(line.Value).Close('}');
    json.Close(']');
}

void Refusal(TJsonWriter& json, const TTypeFacts& type, const Exception& error) {
    json.Key("error").Text(error.Message()).Key("report").Text(ExceptionReportText(error.Message()));
    json.Key("meaning").Text(RefusalMeaning(type, error, Engine().Separator));
    json.Key("analysis").Text(RefusalAnalysisLine(type, error, Engine().Separator));
}

// The display: pointer line, rows (each with its tooltip) and the echo of a character.
void View(TJsonWriter& json, std::int32_t position, const TMemoryView& view) {
    json.Key("address").Number(view.BlockAddress).Key("pointer").Text(view.PointerLine.View()).Key("rows").Open('[');
    for (const TMemoryRow& row : view.Rows) {
        json.Open('{').Key("offset").Number(row.Offset).Key("address").Text(row.AddressText.View());
        json.Key("bits").Text(row.BitsText.View()).Key("hex").Text(row.HexText.View()).Key("value").Number(row.Value);
        json.Key("tooltip").Text(RowFieldNames(position, row.Offset)).Close('}');
    }
    json.Close(']').Key("echo");
    view.CharEcho ? json.Text(*view.CharEcho) : json.Null();
}

void Decoded(TJsonWriter& json, const TDecodedValue& decoded) {
    json.Key("class").Text(decoded.ClassName).Key("value").Text(decoded.Value).Key("exact").Text(decoded.ExactValue);
    json.Key("readBack");
    decoded.ReadBackText ? json.Text(*decoded.ReadBackText) : json.Null();
    json.Key("unreachable").Text(decoded.Unreachable).Key("lines");
    Lines(json, DecodedLines(decoded));
}

std::span<const std::uint8_t> Stored(std::int32_t position, std::uint32_t address) {
    return {Engine().Heap.Resolve(address), KindFacts(TypeAt(position)->Kind).StorageSize};
}

bool HasType(std::int32_t position) {
    return position >= 0 && position < CataloguePositionCount && TypeAt(position).has_value();
}

const char* NoType() {
    return Answer(TJsonWriter().Open('{').Key("error").Text(u"no type at this position").Close('}'));
}

}  // namespace
}  // namespace bajty::web

using namespace bajty;
using namespace bajty::web;

extern "C" {

// A code page's tables (the bytes of its file); its number, or 0 for bytes that are no tables.
// The first loaded is the one in use.
std::uint32_t bajty_load_code_page(const std::uint8_t* bytes, std::uint32_t size) {
    auto table = rtl::ReadCodePageTable(std::string_view(reinterpret_cast<const char*>(bytes), size));
    if (!table) return 0;
    const std::uint32_t codePage = table->CodePage;
    Engine().CodePages.insert_or_assign(codePage,
                                        rtl::TTableConversion(std::make_shared<const rtl::TCodePageTable>(*table)));
    if (Engine().CodePage == 0) Engine().CodePage = codePage;
    return codePage;
}

// 1 when the code page's tables are loaded and now in use.
int bajty_use_code_page(std::uint32_t codePage) {
    if (!Engine().CodePages.contains(codePage)) return 0;
    Engine().CodePage = codePage;
    return 1;
}

// 1 when the decimal separator is one a page offers (',' or '.') and now in use.
int bajty_use_separator(std::uint32_t separator) {
    if (separator != u',' && separator != u'.') return 0;
    Engine().Separator = static_cast<char16_t>(separator);
    return 1;
}

// [{position, name (null for the list's headings), size, rows, reference, helpFile}]
const char* bajty_types() {
    TJsonWriter json;
    json.Open('[');
    for (const TCatalogueEntry& entry : TypeCatalogue) {
        json.Open('{').Key("position").Number(entry.Position).Key("name");
        const auto type = TypeAt(entry.Position);
        type ? json.Text(type->Name) : json.Null();
        json.Key("size").Number(entry.StorageSize).Key("rows").Number(entry.RowCount);
        json.Key("reference").Truth(entry.ReferenceVariable).Key("helpFile").Text(entry.HelpFile).Close('}');
    }
    return Answer(json.Close(']'));
}

// The display of the text stored at the position: {address, pointer, rows, echo} or {error, meaning}.
const char* bajty_show(std::int32_t position, const char* text) {
    if (!HasType(position)) return NoType();
    TJsonWriter json;
    json.Open('{');
    try {
        View(json, position, *ShowVariable(position, Typed(text), Engine().Environment()));
    } catch (const Exception& error) {
        Refusal(json, *TypeAt(position), error);
    }
    return Answer(json.Close('}'));
}

// A byte of a shown block changed, as a pupil changes a row: the rows again and the decoding.
const char* bajty_write_byte(std::int32_t position, std::uint32_t address, std::uint32_t offset, std::uint32_t value) {
    if (!HasType(position) || offset >= CatalogueEntryAt(position).BlockSize || value > 0xFF) return NoType();
    Engine().Heap.Writable(address)[offset] = static_cast<std::uint8_t>(value);
    TJsonWriter json;
    json.Open('{').Key("bytes");
    Bytes(json, Stored(position, address));
    Decoded(json, DecodeStoredBytes(*TypeAt(position), Stored(position, address), Engine().Separator, Engine().Ansi()));
    return Answer(json.Close('}'));
}

// A text typed into a shown row's bits column (bits = 1) or hex column, as the window takes it:
// {written, bits, hex, line}: whether it was a byte, the row's byte as it now stands, and the
// panel's line on what the bytes now mean or on what a byte looks like.
const char* bajty_edit_byte(std::int32_t position, std::uint32_t address, std::uint32_t row, int bits,
                            const char* text) {
    if (!HasType(position) || row >= CatalogueEntryAt(position).RowCount) return NoType();
    TEngine& engine = Engine();
    std::uint8_t& byte = engine.Heap.Writable(address)[row];
    const std::u16string typed = Typed(text);
    const auto value = bits ? ReadBitsOfByte(typed) : ReadHexOfByte(typed);
    if (value) byte = *value;
    TJsonWriter json;
    json.Open('{').Key("written").Truth(value.has_value()).Key("bits").Text(BitsText(byte).View());
    json.Key("hex").Text(HexText(byte).View()).Key("line");
    json.Text(
        value ? analysis::ByteMeaningLine(position, engine.Heap.Resolve(address), row, engine.Separator, engine.Ansi())
              : analysis::NotAByteLine(typed, byte));
    return Answer(json.Close('}'));
}

// The tooltip of a row.
const char* bajty_row_tooltip(std::int32_t position, std::uint32_t offset) {
    if (!HasType(position)) return NoType();
    return Answer(TJsonWriter().Text(RowFieldNames(position, offset)));
}

// The analysis of the text as the block at address (shown for it) holds it: {lines, stored, exact}.
const char* bajty_analysis(std::int32_t position, const char* text, std::uint32_t address) {
    if (!HasType(position)) return NoType();
    TJsonWriter json;
    json.Open('{');
    try {
        const TValueAnalysis a =
            AnalyseValue(position, Typed(text), Engine().Heap.Resolve(address), Engine().Environment());
        json.Key("lines");
        Lines(json, a.Lines);
        json.Key("stored").Text(a.StoredValue).Key("exact");
        a.Exact ? json.Truth(*a.Exact) : json.Null();
    } catch (const Exception& error) {
        Refusal(json, *TypeAt(position), error);
    }
    return Answer(json.Close('}'));
}

// What bytes typed in hex ("41 9C") are as the position's type: {class, value, exact, readBack, …}.
const char* bajty_decode(std::int32_t position, const char* hexBytes) {
    if (!HasType(position)) return NoType();
    TJsonWriter json;
    json.Open('{');
    try {
        const std::vector<std::uint8_t> bytes = ReadByteText(Typed(hexBytes));
        CheckStoredBytes(*TypeAt(position), bytes);
        Decoded(json, DecodeStoredBytes(*TypeAt(position), bytes, Engine().Separator, Engine().Ansi()));
    } catch (const Exception& error) {
        json.Key("error").Text(error.Message());
    }
    return Answer(json.Close('}'));
}

// What bytes typed in hex are as every type they can be:
// {types: [{name, size, value, class, readBack}]} or {error}.
const char* bajty_decode_all(const char* hexBytes) {
    TJsonWriter json;
    json.Open('{');
    try {
        const std::vector<std::uint8_t> bytes = ReadByteText(Typed(hexBytes));
        const std::vector<TTypeFacts> types = TypesFilledBy(bytes);
        json.Key("types").Open('[');
        for (const TTypeFacts& type : types) {
            const TDecodedValue decoded = DecodeStoredBytes(type, bytes, Engine().Separator, Engine().Ansi());
            json.Open('{').Key("name").Text(type.Name).Key("size").Number(KindFacts(type.Kind).StorageSize);
            json.Key("value").Text(decoded.Value).Key("class").Text(decoded.ClassName);
            json.Key("readBack").Text(ShownReadBackText(decoded)).Close('}');
        }
        json.Close(']');
    } catch (const Exception& error) {
        json.Key("error").Text(error.Message());
    }
    return Answer(json.Close('}'));
}

// A pupil's bytes for the text against the right ones: {right, given, isRight, mistakes, wrongFields,
// text}, the text as bajty-cli --check prints it.
const char* bajty_check(std::int32_t position, const char* text, const char* givenHex) {
    if (!HasType(position)) return NoType();
    TEngine& engine = Engine();
    const THeapMark mark = engine.Heap.Mark();
    TJsonWriter json;
    json.Open('{');
    try {
        const std::u16string typed = Typed(text);
        const auto view = ShowVariable(position, typed, engine.Environment());
        const TVariableKind kind = TypeAt(position)->Kind;
        const auto right = teaching::AnswerBytes(kind, engine.Heap.Resolve(view->BlockAddress), engine.Heap);
        const teaching::TMistakeContext context{*TypeAt(position), typed, Engine().Separator, engine.CodePage,
                                                [&engine](std::uint32_t codePage) -> const TAnsiConversion* {
                                                    const auto found = engine.CodePages.find(codePage);
                                                    return found == engine.CodePages.end() ? nullptr : &found->second;
                                                }};
        const auto check = teaching::CheckAnswer(right, ReadByteText(Typed(givenHex)), context);
        json.Key("right");
        Bytes(json, check.Right);
        json.Key("given");
        Bytes(json, check.Given);
        json.Key("isRight").Truth(check.IsRight()).Key("mistakes").Open('[');
        for (const teaching::TMistake* mistake : check.Diagnosis)
            json.Open('{').Key("name").Text(mistake->Name).Key("explanation").Text(mistake->Explanation).Close('}');
        json.Close(']').Key("wrongFields").Open('[');
        for (const std::u16string& field : teaching::WrongFields(check, position)) json.Text(field);
        json.Close(']');
        json.Key("text").Text(teaching::CheckText(position, typed, check));
    } catch (const Exception& error) {
        Refusal(json, *TypeAt(position), error);
    }
    engine.Heap.ReleaseTo(mark);
    return Answer(json.Close('}'));
}

// The text stored as every type of the list: [{position, name, bytes, stored} or {…, error, meaning}].
const char* bajty_all_kinds(const char* text) {
    TEngine& engine = Engine();
    const std::u16string typed = Typed(text);
    TJsonWriter json;
    json.Open('[');
    for (std::int32_t position = 0; position < CataloguePositionCount; ++position) {
        const auto type = TypeAt(position);
        if (!type) continue;
        const THeapMark mark = engine.Heap.Mark();
        json.Open('{').Key("position").Number(position).Key("name").Text(type->Name);
        try {
            const auto view = ShowVariable(position, typed, engine.Environment());
            json.Key("bytes");
            Bytes(json, Stored(position, view->BlockAddress));
            json.Key("stored").Text(
                AnalyseValue(position, typed, engine.Heap.Resolve(view->BlockAddress), engine.Environment())
                    .StoredValue);
        } catch (const Exception& error) {
            Refusal(json, *type, error);
        }
        json.Close('}');
        engine.Heap.ReleaseTo(mark);
    }
    return Answer(json.Close(']'));
}

// The window's fixed texts and its edits' lengths, for a page that looks like it.
const char* bajty_window() {
    TJsonWriter json;
    json.Open('{').Key("caption").Text(WindowCaption).Key("typeListPrompt").Text(TypeListPrompt);
    json.Key("typeListLabel").Text(TypeListLabel).Key("valueLabel").Text(ValueLabel);
    json.Key("memoryHeading").Text(MemoryHeading).Key("addressHeading").Text(AddressHeading);
    json.Key("bitsHeading").Text(BitsHeading).Key("hexHeading").Text(HexHeading);
    json.Key("pointerCaption").Text(PointerCaption).Key("banner").Text(BannerText);
    json.Key("rowEditMaxLength").Number(RowEditMaxLength).Key("valueEditMaxLength").Number(ValueEditMaxLength);
    return Answer(json.Close('}'));
}

// The messages of the refusals: [{before, quotesText, after}], the text typed going between.
const char* bajty_error_texts() {
    TJsonWriter json;
    json.Open('[');
    for (const TFailure failure : {TFailure::NotAnInteger, TFailure::NotAReal, TFailure::NotACharacter,
                                   TFailure::Overflow, TFailure::InvalidOp, TFailure::OutOfMemory}) {
        const TFailureMessage message = FailureMessage(failure);
        json.Open('{').Key("before").Text(message.Before).Key("quotesText").Truth(message.QuotesText);
        json.Key("after").Text(message.After).Close('}');
    }
    return Answer(json.Close(']'));
}

}  // extern "C"
