// Code page conversion on ICU's converters, with our own replacement of missing characters.
#include "platform/rtl/CodePageConversion.h"

#include <unicode/normalizer2.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <cassert>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/Errors.h"

namespace bajty::rtl {

struct TCodePageTables {
    std::string ConverterName;
    bool SingleByte = true;
    std::int8_t MaxBytesPerUnit = 1;
    // What the code page holds both ways; ICU's one-way fallbacks are not in it, so that
    // every other character goes through our replacement rule.
    icu::UnicodeSet RoundTrip;
    const icu::Normalizer2* Decomposition = nullptr;
};

namespace {

constexpr UChar32 kDefaultCharacter = u'?';
// ICU counts in 32-bit lengths; a text this long could not be stored below 4 GiB anyway.
constexpr std::size_t kLongestText = 0x10000000;

struct TConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using TConverter = std::unique_ptr<UConverter, TConverterCloser>;

TConverter OpenConverter(const std::string& name) {
    UErrorCode error = U_ZERO_ERROR;
    TConverter converter(ucnv_open(name.c_str(), &error));
    if (U_FAILURE(error)) return nullptr;
    return converter;
}

// ICU knows most Windows code pages as windows-N; the ISO pages 28591 to 28605 by their ISO names.
std::vector<std::string> ConverterNamesFor(std::uint32_t codePage) {
    const std::string number = std::to_string(codePage);
    std::vector<std::string> names = {"windows-" + number, "cp" + number, "ibm-" + number};
    if (codePage >= 28591 && codePage <= 28605)
        names.insert(names.begin(), "iso-8859-" + std::to_string(codePage - 28590));
    return names;
}

// A code page stands for 8-bit text only if every unit of text can become whole bytes.
std::optional<std::string> FindConverterName(std::uint32_t codePage) {
    for (const std::string& name : ConverterNamesFor(codePage)) {
        const TConverter converter = OpenConverter(name);
        if (converter && ucnv_getMinCharSize(converter.get()) == 1) return name;
    }
    return std::nullopt;
}

std::shared_ptr<const TCodePageTables> BuildTables(std::uint32_t codePage) {
    const auto name = FindConverterName(codePage);
    if (!name) throw std::invalid_argument("no converter for code page " + std::to_string(codePage));
    auto tables = std::make_shared<TCodePageTables>();
    tables->ConverterName = *name;
    const TConverter converter = OpenConverter(*name);
    tables->MaxBytesPerUnit = ucnv_getMaxCharSize(converter.get());
    tables->SingleByte = tables->MaxBytesPerUnit == 1;
    UErrorCode error = U_ZERO_ERROR;
    ucnv_getUnicodeSet(converter.get(), tables->RoundTrip.toUSet(), UCNV_ROUNDTRIP_SET, &error);
    tables->RoundTrip.remove(0xD800, 0xDFFF);
    tables->RoundTrip.freeze();
    tables->Decomposition = icu::Normalizer2::getNFDInstance(error);
    if (U_FAILURE(error)) throw std::runtime_error("ICU's decomposition data is missing");
    return tables;
}

// The character that stands for c: c itself, else the first character of its canonical
// decomposition when the code page has that, else the default character.
UChar32 StandIn(UChar32 c, const TCodePageTables& tables) {
    if (U_IS_SURROGATE(c)) return kDefaultCharacter;
    if (tables.RoundTrip.contains(c)) return c;
    icu::UnicodeString decomposed;
    if (!tables.Decomposition->getDecomposition(c, decomposed) || decomposed.isEmpty()) return kDefaultCharacter;
    const UChar32 first = decomposed.char32At(0);
    return tables.RoundTrip.contains(first) ? first : kDefaultCharacter;
}

std::u16string Representable(std::u16string_view text, const TCodePageTables& tables) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        UChar32 c;
        U16_NEXT(text.data(), i, text.size(), c);
        const UChar32 standIn = StandIn(c, tables);
        if (U_IS_BMP(standIn)) {
            out += static_cast<char16_t>(standIn);
        } else {
            out += static_cast<char16_t>(U16_LEAD(standIn));
            out += static_cast<char16_t>(U16_TRAIL(standIn));
        }
    }
    return out;
}

bool IsC1Control(unsigned char byte) { return byte >= 0x80 && byte <= 0x9F; }

// An undefined byte of 80 to 9F in a single-byte code page stands for the control character of
// its number, as Windows maps the gaps of 1250 and 1252; anything else undecodable becomes U+FFFD.
void ReplaceUndecodable(const void* context, UConverterToUnicodeArgs* args, const char* codeUnits, std::int32_t length,
                        UConverterCallbackReason reason, UErrorCode* error) {
    if (reason > UCNV_IRREGULAR) return;
    const bool singleByte = *static_cast<const bool*>(context);
    const auto first = static_cast<unsigned char>(codeUnits[0]);
    const UChar unit = singleByte && length == 1 && IsC1Control(first) ? UChar{first} : UChar{0xFFFD};
    *error = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &unit, 1, 0, error);
}

}  // namespace

bool CodePageAvailable(std::uint32_t codePage) { return FindConverterName(codePage).has_value(); }

TCodePageConversion::TCodePageConversion(std::uint32_t codePage)
    : codePage_(codePage), tables_(BuildTables(codePage)) {}

std::string TCodePageConversion::FromUnicode(std::u16string_view text) const {
    if (text.size() > kLongestText) throw EOutOfMemory();
    const std::u16string units = Representable(text, *tables_);
    if (units.empty()) return {};
    const TConverter converter = OpenConverter(tables_->ConverterName);
    // Every unit is one the code page has, so the conversion cannot fail. The room suffices but
    // for the shift sequences of a stateful code page, which a second pass then fits.
    std::string out(units.size() * static_cast<std::size_t>(tables_->MaxBytesPerUnit), '\0');
    UErrorCode error = U_ZERO_ERROR;
    std::int32_t length = ucnv_fromUChars(converter.get(), out.data(), static_cast<std::int32_t>(out.size()),
                                          units.data(), static_cast<std::int32_t>(units.size()), &error);
    if (error == U_BUFFER_OVERFLOW_ERROR) {
        out.resize(static_cast<std::size_t>(length));
        error = U_ZERO_ERROR;
        length = ucnv_fromUChars(converter.get(), out.data(), length, units.data(),
                                 static_cast<std::int32_t>(units.size()), &error);
    }
    assert(U_SUCCESS(error));
    out.resize(U_SUCCESS(error) ? static_cast<std::size_t>(length) : 0);
    return out;
}

std::u16string TCodePageConversion::ToUnicode(std::string_view bytes) const {
    if (bytes.size() > kLongestText) throw EOutOfMemory();
    if (bytes.empty()) return {};
    const TConverter converter = OpenConverter(tables_->ConverterName);
    UErrorCode error = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter.get(), ReplaceUndecodable, &tables_->SingleByte, nullptr, nullptr, &error);
    // No byte gives more than two units (a supplementary character), so the room is a bound.
    std::u16string out(bytes.size() * 2, u'\0');
    const std::int32_t length = ucnv_toUChars(converter.get(), out.data(), static_cast<std::int32_t>(out.size()),
                                              bytes.data(), static_cast<std::int32_t>(bytes.size()), &error);
    assert(U_SUCCESS(error));
    out.resize(U_SUCCESS(error) ? static_cast<std::size_t>(length) : 0);
    return out;
}

}  // namespace bajty::rtl
