// Truth values, characters and texts by hand: each character's code in the code page or in
// UTF-16, the length byte or the heap string's header, and the bytes.
#include <algorithm>
#include <cstring>

#include "core/LittleEndian.h"
#include "core/analysis/CzechText.h"
#include "core/steps/StepFamilies.h"
#include "core/strings/StringEncoders.h"
#include "core/whole/WholeEncoders.h"

namespace bajty::steps {
namespace {

using analysis::DecimalUnsigned;
using analysis::HexNumber;

// One character of the text: one code unit, or a surrogate pair as a whole.
struct TCharacter {
    // A view into the caller's text, which must outlive the characters.
    std::u16string_view Units;
    // The code point of a pair, or the unit's own value, also for a surrogate that stands alone.
    char32_t Code;
};

std::vector<TCharacter> CharactersOf(std::u16string_view text) {
    std::vector<TCharacter> characters;
    for (std::size_t i = 0; i < text.size();) {
        const char16_t first = text[i];
        // The bound is tested before the next unit is read, so a high surrogate at the end of the
        // text counts as a character of its own.
        const bool pair =
            first >= 0xD800 && first <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        // Each half carries ten bits: D83D DE00 gives 10000 + F400 + 200 = 1F600, all hexadecimal.
        const char32_t code =
            pair ? 0x10000 + ((char32_t{first} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00) : char32_t{first};
        characters.push_back({text.substr(i, pair ? 2 : 1), code});
        i += pair ? 2 : 1;
    }
    return characters;
}

// One line a character, at most kShownRepeatedLines of them, then the count of the rest.
template <typename TLine>
void WriteCharacterLines(TStepWriter& writer, const std::vector<TCharacter>& characters, TLine line) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Twenty characters give 16 lines and a note of 4 more; exactly 16 give no note, because
        // the loop ends first.
        if (i == kShownRepeatedLines) {
            writer.Calculation(u"… (dalších " + DecimalUnsigned(characters.size() - i) + u" znaků stejně)");
            return;
        }
        writer.Calculation(line(characters[i]));
    }
}

std::u16string UnitsText(std::u16string_view units) {
    std::u16string text;
    for (const char16_t unit : units) text += (text.empty() ? u"" : u" ") + HexNumber(unit);
    return text;
}

// Takes the bytes from StoreUnits, the function that also fills the heap string's elements, so the
// line for a character agrees with the bytes built later.
std::u16string UnitBytes(std::u16string_view units) {
    std::vector<std::uint8_t> bytes(2 * units.size());
    StoreUnits(units, bytes.data());
    return ByteList(bytes.data(), bytes.size());
}

// The bytes are viewed as unsigned, so a code above 127 is not taken for a negative char.
std::u16string AnsiBytes(const std::string& bytes) {
    return ByteList(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::u16string SomeBytes(const std::vector<std::uint8_t>& bytes) { return ShownBytes(bytes.data(), bytes.size()); }

// The result is a single byte, so there is no byte order to explain and the step with the bytes in
// memory is left out.
void BooleanSteps(THandProcedure& procedure, std::u16string_view text, const std::uint8_t* stored) {
    TStepWriter writer(procedure.Lines);
    const bool truth = IsTrueText(text);
    writer.Step(u"Boolean uloží 1 jen pro texty TRUE, True, true a 1 (přesně tak, bez mezer); každý jiný text dá 0");
    writer.Step(u"Text " + analysis::Quoted(analysis::VisibleText(text)) +
                (truth ? u" mezi nimi je: True = $1" : u" mezi nimi není: False = $0"));
    procedure.PaperBytes = {static_cast<std::uint8_t>(truth ? 1 : 0)};
    WriteComparison(writer, procedure, stored, 1);
}

// The text must not be empty, because its first unit is taken without a test. Of a surrogate pair
// only the first half is kept, so the two bytes then hold a lone surrogate.
void CharSteps(THandProcedure& procedure, std::u16string_view text, const std::uint8_t* stored) {
    TStepWriter writer(procedure.Lines);
    const char16_t unit = text.front();
    writer.Step(u"Char uloží jen první kódovou jednotku UTF-16 textu: " + analysis::NamedCharacter(unit) + u" = " +
                HexNumber(unit) + u" (" + DecimalUnsigned(unit) + u")");
    procedure.PaperBytes.assign(2, 0);
    StoreLittleEndian(unit, 2, procedure.PaperBytes.data());
    WriteBytesInMemory(writer, procedure.PaperBytes);
    WriteComparison(writer, procedure, stored, 2);
}

// The heap string as the procedure builds it: header, elements, terminating zero.
std::vector<std::uint8_t> HeapStringOf(const std::vector<std::uint8_t>& elements, std::uint32_t elementSize) {
    // The header's length counts elements, not bytes: 6 bytes of size 2 give 3.
    const std::size_t count = elements.size() / elementSize;
    // The zero fill also supplies the terminating zero, since only the header and the elements are
    // written over it.
    std::vector<std::uint8_t> bytes(HeapStringBytes(count, elementSize), 0);
    WriteHeapStringHeader({elementSize, static_cast<std::uint32_t>(count)}, bytes.data());
    if (!elements.empty()) std::memcpy(bytes.data() + THeapStringHeader::Size, elements.data(), elements.size());
    return bytes;
}

// Here stored is the variable itself, four bytes holding an address. A non-empty text is therefore
// compared with the heap string found through that address, while an empty one is compared with
// the variable's own bytes.
void ReferenceSteps(THandProcedure& procedure, const TTypeFacts& type, std::u16string_view text,
                    const std::uint8_t* stored, const TEncodingEnvironment& env) {
    TStepWriter writer(procedure.Lines);
    const bool wide = type.Kind == vkWideRef;
    const std::u16string name(type.Name);
    const std::uint32_t address = LoadLittleEndian32(stored);
    std::vector<std::uint8_t> elements;
    const std::vector<TCharacter> characters = CharactersOf(text);
    if (wide) {
        writer.Step(u"Každý znak zapíšeme v UTF-16 (kódové jednotky po 2 bajtech, v pořadí little-endian):");
        WriteCharacterLines(writer, characters, [](const TCharacter& c) {
            return analysis::NamedCharacter(c.Code) + u" = " + UnitsText(c.Units) + u" → bajty " + UnitBytes(c.Units);
        });
        // StoreUnits writes through the pointer, so the vector must have its full size first.
        elements.resize(2 * text.size());
        StoreUnits(text, elements.data());
    } else {
        writer.Step(u"Každý znak převedeme na jeho kód v kódové stránce " + DecimalUnsigned(env.Ansi.CodePage()) +
                    u":");
        WriteCharacterLines(writer, characters, [&env](const TCharacter& c) {
            return analysis::NamedCharacter(c.Code) + u" → " + AnsiBytes(env.Ansi.FromUnicode(c.Units));
        });
        // Converts one character at a time, a surrogate pair as a whole, just as the lines above
        // do, so the elements are the bytes those lines show. The lines stop after
        // kShownRepeatedLines, but this loop takes the whole text.
        for (const TCharacter& c : characters) {
            const std::string bytes = env.Ansi.FromUnicode(c.Units);
            elements.insert(elements.end(), bytes.begin(), bytes.end());
        }
    }
    // Must come before the heap is used, because a nil reference has no string to resolve. It
    // tests the converted elements, not the typed text.
    if (elements.empty()) {
        writer.Step(u"Prázdný text se na haldu neukládá: odkaz je nulový (nil), 4 bajty $0");
        procedure.PaperBytes.assign(kReferenceSize, 0);
        WriteComparison(writer, procedure, stored, kReferenceSize);
        return;
    }
    const std::uint32_t elementSize = wide ? 2 : 1;
    // In the wide kind a surrogate pair counts as two; in the other kind the count is in bytes of
    // the code page, which need not equal the number of characters.
    const std::size_t count = elements.size() / elementSize;
    procedure.PaperBytes = HeapStringOf(elements, elementSize);
    // The header is quoted from the bytes just built: the first four hold the element size and the
    // next four the length. Two wide units give $2 $0 $0 $0 for both.
    writer.Step(u"Řetězec na haldě: hlavička řetězce (velikost znaku " + DecimalUnsigned(elementSize) + u" = " +
                ByteList(procedure.PaperBytes.data(), 4) + u", délka " +
                (wide ? analysis::Counted(count, u"kódová jednotka", u"kódové jednotky", u"kódových jednotek")
                      : analysis::Bytes(count)) +
                u" = " + ByteList(procedure.PaperBytes.data() + 4, 4) + u"), znaky a ukončovací nula " +
                (wide ? std::u16string(u"$0 $0") : std::u16string(u"$0")));
    writer.More(u"Bajty řetězce od hlavičky: " + SomeBytes(procedure.PaperBytes));
    // The address can't be worked out on paper, so it is shown from the stored variable and is not
    // part of PaperBytes.
    writer.Step(u"Proměnná " + name + u" drží jen odkaz, adresu prvního znaku " + analysis::AddressText(address) +
                u"; v paměti v pořadí little-endian: " + ByteList(stored, kReferenceSize));
    // The reference points at the first character and the header lies just before it, so stepping
    // back by the header's size reaches the start of the string, where PaperBytes starts too.
    const std::uint8_t* heapString = env.Heap.Resolve(address) - THeapStringHeader::Size;
    // The size comes from the stored string's own length, not from the paper count, so a string of
    // another length is listed whole and reported as different.
    WriteComparison(writer, procedure, heapString, HeapStringBytes(env.Heap.StringHeader(address).Length, elementSize));
}

// Two limits apply in order: the text is cut to kShortTextMaxUnits units before the conversion,
// and the result to kShortTextMaxBytes bytes after it.
void ShortTextSteps(THandProcedure& procedure, std::u16string_view text, const std::uint8_t* stored,
                    const TEncodingEnvironment& env) {
    TStepWriter writer(procedure.Lines);
    // The cut counts code units and may fall inside a surrogate pair; the first half then becomes
    // a character of its own.
    const std::u16string_view taken = text.substr(0, std::min(text.size(), kShortTextMaxUnits));
    const std::vector<TCharacter> characters = CharactersOf(taken);
    writer.Step(u"Každý znak převedeme na jeho kód v kódové stránce " + DecimalUnsigned(env.Ansi.CodePage()) + u":");
    WriteCharacterLines(writer, characters, [&env](const TCharacter& c) {
        return analysis::NamedCharacter(c.Code) + u" → " + AnsiBytes(env.Ansi.FromUnicode(c.Units));
    });
    std::string bytes;
    for (const TCharacter& c : characters) bytes += env.Ansi.FromUnicode(c.Units);
    if (taken.size() < text.size())
        writer.More(u"ShortString vezme nejvýše " + DecimalUnsigned(kShortTextMaxUnits) + u" kódových jednotek textu");
    // Tested apart from the units, because a code page may give more than one byte for a unit. The
    // resize must come before the length byte is written, so that the byte counts what is kept.
    if (bytes.size() > kShortTextMaxBytes) {
        writer.More(u"Za bajtem délky je místo jen pro " + analysis::Bytes(kShortTextMaxBytes) + u", zbytek se zahodí");
        bytes.resize(kShortTextMaxBytes);
    }
    procedure.PaperBytes.assign(1, static_cast<std::uint8_t>(bytes.size()));
    procedure.PaperBytes.insert(procedure.PaperBytes.end(), bytes.begin(), bytes.end());
    writer.Step(u"Bajt 0 je bajt délky, " + analysis::Bytes(bytes.size()) + u" = " + HexNumber(bytes.size()) +
                u", za ním jsou znaky: " + SomeBytes(procedure.PaperBytes));
    // Only the length byte and the characters it counts are compared, so whatever lies behind them
    // in the variable has no effect: a stored length of 3 compares 4 bytes.
    WriteComparison(writer, procedure, stored, std::size_t{1} + stored[0]);
}

}  // namespace

// The kinds named here keep their bytes in the variable itself; the default takes the reference
// kinds, which ReferenceSteps splits again by vkWideRef.
void TextSteps(THandProcedure& procedure, const TTypeFacts& type, std::u16string_view text, const std::uint8_t* stored,
               const TEncodingEnvironment& env) {
    switch (type.Kind) {
    case vkBoolean:
        return BooleanSteps(procedure, text, stored);
    case vkChar16:
        return CharSteps(procedure, text, stored);
    case vkShortText:
        return ShortTextSteps(procedure, text, stored, env);
    default:
        return ReferenceSteps(procedure, type, text, stored, env);
    }
}

}  // namespace bajty::steps
