// Code page conversion on ICU's converters, with our own replacement of missing characters and Windows' bytes
// where ICU's table for a page differs.
#include "platform/rtl/CodePageConversion.h"

#include <unicode/normalizer2.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <atomic>
#include <bitset>
#include <cassert>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/Errors.h"
#include "platform/rtl/WindowsByteMappings.h"

namespace bajty::rtl {

namespace {

struct TConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using TConverter = std::unique_ptr<UConverter, TConverterCloser>;

struct TFreer {
    void operator()(void* memory) const { std::free(memory); }
};

}  // namespace

struct TCodePageTables {
    std::string ConverterName;
    bool SingleByte = true;
    std::int8_t MaxBytesPerUnit = 1;
    // What the code page holds both ways; ICU's one-way fallbacks are not in it, so that
    // every other character goes through our replacement rule.
    icu::UnicodeSet RoundTrip;
    // The bytes that Windows maps otherwise than the converter's table, both ways; RoundTrip holds
    // Windows' characters for them, not the converter's.
    std::vector<TByteMapping> WindowsMappings;
    std::bitset<256> WindowsMapped;
    const icu::Normalizer2* Decomposition = nullptr;
    // Opened once; ICU's converters keep state, so one call at a time.
    std::mutex ConverterLock;
    TConverter Converter;
    // Each character converts on its own, whatever stands around it (no shift states, no
    // mappings of several characters at once): then the bytes of each code unit are kept in
    // UnitBytes once they are first asked for.
    bool ByCharacter = false;
    std::unique_ptr<std::uint32_t[], TFreer> UnitBytes;
};

namespace {

constexpr UChar32 kDefaultCharacter = u'?';
// ICU counts in 32-bit lengths; a text this long could not be stored below 4 GiB anyway.
constexpr std::size_t kLongestText = 0x10000000;
// A UnitBytes entry: 0 while not asked for, else the number of bytes plus one in the top byte
// and the bytes themselves, the first lowest, below it. A code unit of more than three bytes
// has kLongEntry and is converted each time.
constexpr std::uint32_t kNotYetAsked = 0;
constexpr std::uint32_t kLongEntry = 0xFF000000;
constexpr std::size_t kEntryBytes = 3;
constexpr std::size_t kUnitCount = 0x10000;
// Room for the bytes of one character in any code page.
constexpr std::size_t kCharacterRoom = 16;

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

bool ConvertsByCharacter(UConverter* converter, const icu::UnicodeSet& roundTrip) {
    switch (ucnv_getType(converter)) {
    case UCNV_SBCS:
    case UCNV_DBCS:
    case UCNV_MBCS:
    case UCNV_LATIN_1:
    case UCNV_US_ASCII:
    case UCNV_UTF8:
        // A string in the set is a mapping of several characters at once.
        return !roundTrip.hasStrings();
    default:
        return false;
    }
}

bool IsC1Control(unsigned char byte) { return byte >= 0x80 && byte <= 0x9F; }

// An undefined byte of 80 to 9F in a single-byte code page stands for the control character of
// its number, as Windows maps the gaps of 1250 and 1252; anything else undecodable becomes U+FFFD.
UChar UndecodableUnit(bool singleByte, const char* codeUnits, std::int32_t length) {
    const auto first = static_cast<unsigned char>(codeUnits[0]);
    return singleByte && length == 1 && IsC1Control(first) ? UChar{first} : UChar{0xFFFD};
}

void ReplaceUndecodable(const void* context, UConverterToUnicodeArgs* args, const char* codeUnits, std::int32_t length,
                        UConverterCallbackReason reason, UErrorCode* error) {
    if (reason > UCNV_IRREGULAR) return;
    const UChar unit = UndecodableUnit(*static_cast<const bool*>(context), codeUnits, length);
    *error = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &unit, 1, 0, error);
}

// ICU's reading of bytes on their own, written at out (room for two units a byte); the converter
// must not be in use elsewhere.
std::size_t DecodeByConverter(UConverter* converter, std::string_view bytes, char16_t* out) {
    if (bytes.empty()) return 0;
    UErrorCode error = U_ZERO_ERROR;
    const std::int32_t length = ucnv_toUChars(converter, out, static_cast<std::int32_t>(2 * bytes.size()), bytes.data(),
                                              static_cast<std::int32_t>(bytes.size()), &error);
    assert(U_SUCCESS(error));
    return U_SUCCESS(error) ? static_cast<std::size_t>(length) : 0;
}

// The character a byte of WindowsMappings reads as.
char16_t WindowsUnit(const TCodePageTables& tables, char byte) {
    for (const TByteMapping& mapping : tables.WindowsMappings) {
        if (mapping.Byte != static_cast<unsigned char>(byte)) continue;
        return mapping.Unit != kNoCharacter ? mapping.Unit : UndecodableUnit(tables.SingleByte, &byte, 1);
    }
    assert(false);
    return 0xFFFD;
}

// The byte Windows writes a character as where the converter's table differs.
std::optional<char> WindowsByte(const TCodePageTables& tables, UChar32 c) {
    for (const TByteMapping& mapping : tables.WindowsMappings)
        if (mapping.Unit != kNoCharacter && mapping.Unit == c) return static_cast<char>(mapping.Byte);
    return std::nullopt;
}

// Puts Windows' mapping of the code page's bytes in place of the converter's where they differ:
// the converter's character for such a byte is no longer one the code page has, Windows' is.
void TakeWindowsMappings(TCodePageTables& tables, std::uint32_t codePage) {
    tables.WindowsMappings = WindowsByteMappings(codePage);
    for (const TByteMapping& mapping : tables.WindowsMappings) {
        const char byte = static_cast<char>(mapping.Byte);
        char16_t units[2];
        if (DecodeByConverter(tables.Converter.get(), std::string_view(&byte, 1), units) == 1)
            tables.RoundTrip.remove(units[0]);
        tables.WindowsMapped.set(mapping.Byte);
    }
    for (const TByteMapping& mapping : tables.WindowsMappings)
        if (mapping.Unit != kNoCharacter) tables.RoundTrip.add(mapping.Unit);
}

std::shared_ptr<TCodePageTables> BuildTables(std::uint32_t codePage) {
    const auto name = FindConverterName(codePage);
    if (!name) {
        std::string message = "no converter for code page ";
        throw std::invalid_argument(message.append(std::to_string(codePage)));
    }
    auto tables = std::make_shared<TCodePageTables>();
    tables->ConverterName = *name;
    tables->Converter = OpenConverter(*name);
    UConverter* converter = tables->Converter.get();
    tables->MaxBytesPerUnit = ucnv_getMaxCharSize(converter);
    tables->SingleByte = tables->MaxBytesPerUnit == 1;
    UErrorCode error = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter, ReplaceUndecodable, &tables->SingleByte, nullptr, nullptr, &error);
    ucnv_getUnicodeSet(converter, tables->RoundTrip.toUSet(), UCNV_ROUNDTRIP_SET, &error);
    tables->RoundTrip.remove(0xD800, 0xDFFF);
    TakeWindowsMappings(*tables, codePage);
    tables->RoundTrip.freeze();
    tables->Decomposition = icu::Normalizer2::getNFDInstance(error);
    if (U_FAILURE(error)) throw std::runtime_error("ICU's decomposition data is missing");
    tables->ByCharacter = ConvertsByCharacter(converter, tables->RoundTrip);
    // Windows' bytes are put in character by character; no code page with them converts otherwise.
    assert(tables->ByCharacter || tables->WindowsMappings.empty());
    if (tables->ByCharacter) {
        // Zero pages from the system: only the entries asked for are ever touched.
        tables->UnitBytes.reset(static_cast<std::uint32_t*>(std::calloc(kUnitCount, sizeof(std::uint32_t))));
        if (!tables->UnitBytes) throw std::bad_alloc();
    }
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

void AppendUnits(std::u16string& out, UChar32 c) {
    if (U_IS_BMP(c)) {
        out += static_cast<char16_t>(c);
    } else {
        out += static_cast<char16_t>(U16_LEAD(c));
        out += static_cast<char16_t>(U16_TRAIL(c));
    }
}

std::u16string Representable(std::u16string_view text, const TCodePageTables& tables) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        UChar32 c;
        U16_NEXT(text.data(), i, text.size(), c);
        AppendUnits(out, StandIn(c, tables));
    }
    return out;
}

// The whole conversion of units that the code page has, by the converter: every unit is one the
// code page has, so it cannot fail. Writes at most `room` bytes (none with room 0) and returns
// the conversion's length.
std::size_t ConvertRepresentable(TCodePageTables& tables, std::u16string_view units, char* out, std::size_t room) {
    if (units.empty()) return 0;
    const std::lock_guard lock(tables.ConverterLock);
    UErrorCode error = U_ZERO_ERROR;
    const std::int32_t length = ucnv_fromUChars(tables.Converter.get(), out, static_cast<std::int32_t>(room),
                                                units.data(), static_cast<std::int32_t>(units.size()), &error);
    assert(U_SUCCESS(error) || error == U_BUFFER_OVERFLOW_ERROR);
    return U_SUCCESS(error) || error == U_BUFFER_OVERFLOW_ERROR ? static_cast<std::size_t>(length) : 0;
}

// The bytes of one character on its own; out has kCharacterRoom bytes.
std::size_t CharacterBytes(TCodePageTables& tables, UChar32 c, char* out) {
    const UChar32 standIn = StandIn(c, tables);
    if (const std::optional<char> byte = WindowsByte(tables, standIn)) {
        *out = *byte;
        return 1;
    }
    std::u16string units;
    AppendUnits(units, standIn);
    return ConvertRepresentable(tables, units, out, kCharacterRoom);
}

std::uint32_t MakeEntry(const char* bytes, std::size_t count) {
    if (count > kEntryBytes) return kLongEntry;
    std::uint32_t entry = static_cast<std::uint32_t>(count + 1) << 24;
    for (std::size_t i = 0; i < count; ++i) entry |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return entry;
}

// Filled the first time the unit is asked for; two threads that ask at once find the same bytes.
[[gnu::noinline]] std::uint32_t FillUnitEntry(TCodePageTables& tables, char16_t unit) {
    char bytes[kCharacterRoom];
    const std::uint32_t entry = MakeEntry(bytes, CharacterBytes(tables, unit, bytes));
    std::atomic_ref<std::uint32_t>(tables.UnitBytes[unit]).store(entry, std::memory_order_relaxed);
    return entry;
}

inline std::uint32_t UnitEntry(TCodePageTables& tables, char16_t unit) {
    const std::uint32_t entry = std::atomic_ref<std::uint32_t>(tables.UnitBytes[unit]).load(std::memory_order_relaxed);
    return entry != kNotYetAsked ? entry : FillUnitEntry(tables, unit);
}

// Hands the bytes of each character of the text in turn to put: put(entry) for a code unit whose
// bytes the table holds, put(bytes, count) for any other character.
template <typename TPutEntry, typename TPutBytes>
void EachCharacterBytes(TCodePageTables& tables, std::u16string_view text, TPutEntry putEntry, TPutBytes putBytes) {
    for (std::size_t i = 0; i < text.size();) {
        const char16_t unit = text[i];
        if (!U16_IS_SURROGATE(unit)) {
            const std::uint32_t entry = UnitEntry(tables, unit);
            if (entry != kLongEntry) {
                putEntry(entry);
                ++i;
                continue;
            }
        }
        UChar32 c;
        U16_NEXT(text.data(), i, text.size(), c);
        char bytes[kCharacterRoom];
        putBytes(bytes, CharacterBytes(tables, c, bytes));
    }
}

std::size_t EntryCount(std::uint32_t entry) { return (entry >> 24) - 1; }

// In a single-byte code page every character becomes one byte, its stand-in included.
std::size_t CharacterCount(std::u16string_view text) {
    std::size_t pairs = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (U16_IS_LEAD(text[i]) && U16_IS_TRAIL(text[i + 1])) {
            ++pairs;
            ++i;
        }
    }
    return text.size() - pairs;
}

}  // namespace

bool CodePageAvailable(std::uint32_t codePage) { return FindConverterName(codePage).has_value(); }

TCodePageConversion::TCodePageConversion(std::uint32_t codePage)
    : codePage_(codePage), tables_(BuildTables(codePage)) {}

std::size_t TCodePageConversion::ConvertedSize(std::u16string_view text) const {
    if (!tables_->ByCharacter) {
        // Beyond what ICU can count, and what any heap string can hold.
        if (text.size() > kLongestText) return std::numeric_limits<std::size_t>::max();
        return ConvertRepresentable(*tables_, Representable(text, *tables_), nullptr, 0);
    }
    if (tables_->SingleByte) return CharacterCount(text);
    std::size_t size = 0;
    EachCharacterBytes(
        *tables_, text, [&size](std::uint32_t entry) { size += EntryCount(entry); },
        [&size](const char*, std::size_t count) { size += count; });
    return size;
}

void TCodePageConversion::ConvertInto(std::u16string_view text, char* out) const {
    if (!tables_->ByCharacter) {
        const std::u16string units = Representable(text, *tables_);
        ConvertRepresentable(*tables_, units, out, ConvertRepresentable(*tables_, units, nullptr, 0));
        return;
    }
    if (tables_->SingleByte) {
        // One byte for each character: the low byte of its entry.
        for (std::size_t i = 0; i < text.size();) {
            const char16_t unit = text[i];
            if (!U16_IS_SURROGATE(unit)) {
                *out++ = static_cast<char>(UnitEntry(*tables_, unit));
                ++i;
                continue;
            }
            UChar32 c;
            U16_NEXT(text.data(), i, text.size(), c);
            char bytes[kCharacterRoom];
            *out++ = CharacterBytes(*tables_, c, bytes) == 1 ? bytes[0] : static_cast<char>(kDefaultCharacter);
        }
        return;
    }
    EachCharacterBytes(
        *tables_, text,
        [&out](std::uint32_t entry) {
            for (std::size_t i = 0, count = EntryCount(entry); i < count; ++i, entry >>= 8)
                *out++ = static_cast<char>(entry);
        },
        [&out](const char* bytes, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) *out++ = bytes[i];
        });
}

std::string TCodePageConversion::FromUnicode(std::u16string_view text) const {
    if (text.size() > kLongestText) throw EOutOfMemory();
    std::string out(ConvertedSize(text), '\0');
    ConvertInto(text, out.data());
    return out;
}

std::u16string TCodePageConversion::ToUnicode(std::string_view bytes) const {
    if (bytes.size() > kLongestText) throw EOutOfMemory();
    if (bytes.empty()) return {};
    // No byte gives more than two units (a supplementary character), so the room is a bound.
    std::u16string out(bytes.size() * 2, u'\0');
    const std::lock_guard lock(tables_->ConverterLock);
    UConverter* converter = tables_->Converter.get();
    if (tables_->WindowsMappings.empty()) {
        out.resize(DecodeByConverter(converter, bytes, out.data()));
        return out;
    }
    // A byte that Windows maps otherwise is a character of its own: the converter reads the bytes
    // between such bytes.
    std::size_t length = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!tables_->WindowsMapped.test(static_cast<unsigned char>(bytes[i]))) continue;
        length += DecodeByConverter(converter, bytes.substr(start, i - start), out.data() + length);
        out[length++] = WindowsUnit(*tables_, bytes[i]);
        start = i + 1;
    }
    length += DecodeByConverter(converter, bytes.substr(start), out.data() + length);
    out.resize(length);
    return out;
}

}  // namespace bajty::rtl
