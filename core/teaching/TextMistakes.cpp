// The mistakes of Boolean, Char and the strings, each a function from the right bytes to the
// bytes it gives.
#include <algorithm>

#include "core/Text.h"
#include "core/strings/StringEncoders.h"
#include "core/teaching/MistakeMakers.h"

namespace bajty::teaching::make {

// --- the bytes of a UTF-16 code unit ---

std::optional<TBytes> Utf16Swapped(const TBytes& right, const TMistakeContext& context) {
    std::size_t first = 0;
    std::size_t end = right.size();
    // The header's fields stay as they are; the swap begins at the characters. An empty
    // UnicodeString has no header in its bytes, fails this size test and ends at the return below.
    if (context.Type.Kind == vkWideRef && right.size() > THeapStringHeader::Size) {
        first = THeapStringHeader::Size;
    } else if (context.Type.Kind != vkChar16) {
        return std::nullopt;
    }
    TBytes out = right;
    // A 41 00 becomes 00 41. The terminating zero is swapped along with the characters, which
    // changes nothing, as both its bytes are zero.
    for (std::size_t i = first; i + 1 < end; i += 2) std::swap(out[i], out[i + 1]);
    return out;
}

// --- texts ---

std::optional<TBytes> LengthByteLeftOut(const TBytes& right, const TMistakeContext& context) {
    // With the length byte alone, as the empty text has it, nothing would remain to show as an
    // answer.
    if (context.Type.Kind != vkShortText || right.size() < 2) return std::nullopt;
    return TBytes(right.begin() + 1, right.end());
}

// With `counted` the length byte includes the added zero: AB, stored as 02 41 42, becomes 03 41 42
// 00, and without it 02 41 42 00.
std::optional<TBytes> ZeroAfterShortText(const TBytes& right, const TMistakeContext& context, bool counted) {
    // A text of the greatest length leaves the length byte no room to count one more. The test
    // reads right[0], so a ShortString's bytes must hold at least the length byte.
    if (context.Type.Kind != vkShortText || (counted && right[0] == kShortTextMaxBytes)) return std::nullopt;
    TBytes out = right;
    if (counted) ++out[0];
    out.push_back(0);
    return out;
}

// The characters as C has them: no length byte, a zero after them.
std::optional<TBytes> ShortTextAsCString(const TBytes& right, const TMistakeContext& context) {
    if (context.Type.Kind != vkShortText) return std::nullopt;
    TBytes out(right.begin() + 1, right.end());
    out.push_back(0);
    return out;
}

namespace {

// Tells a string block from the bare reference that stands for the empty text, going by size
// alone. The functions that read or cut a header call this first; without it they would run past
// the end of those few bytes.
bool IsHeapString(const TBytes& right, const TMistakeContext& context) {
    return IsReferenceKind(context.Type.Kind) && right.size() > THeapStringHeader::Size;
}

}  // namespace

std::optional<TBytes> HeaderLeftOut(const TBytes& right, const TMistakeContext& context) {
    if (!IsHeapString(right, context)) return std::nullopt;
    // What remains is the characters and their terminating zero.
    return TBytes(right.begin() + THeapStringHeader::Size, right.end());
}

std::optional<TBytes> ZeroInLength(const TBytes& right, const TMistakeContext& context) {
    if (!IsHeapString(right, context)) return std::nullopt;
    THeapStringHeader header = ReadHeapStringHeader(right.data());
    // AB gets length 3 in place of 2. The block's size and its other bytes stay right, so the
    // header is the one place where the answer differs.
    ++header.Length;
    TBytes out = right;
    WriteHeapStringHeader(header, out.data());
    return out;
}

std::optional<TBytes> ZeroLeftOut(const TBytes& right, const TMistakeContext& context) {
    if (!IsHeapString(right, context)) return std::nullopt;
    // The width of the terminating zero comes from the header: one byte for AnsiString, two for
    // UnicodeString. The length field is left alone, since it does not count the zero.
    const std::uint32_t elementSize = ReadHeapStringHeader(right.data()).ElementSize;
    return TBytes(right.begin(), right.end() - elementSize);
}

// UnicodeString's length counted in bytes, two for each code unit.
std::optional<TBytes> LengthInBytes(const TBytes& right, const TMistakeContext& context) {
    if (context.Type.Kind != vkWideRef || !IsHeapString(right, context)) return std::nullopt;
    THeapStringHeader header = ReadHeapStringHeader(right.data());
    // AB has two code units of two bytes, so its length becomes 4.
    header.Length *= header.ElementSize;
    TBytes out = right;
    WriteHeapStringHeader(header, out.data());
    return out;
}

// UnicodeString's length counted in characters: a surrogate pair counted once.
std::optional<TBytes> LengthInCharacters(const TBytes& right, const TMistakeContext& context) {
    if (context.Type.Kind != vkWideRef || !IsHeapString(right, context)) return std::nullopt;
    // Each surrogate pair has one low half, so counting these counts the pairs. A letter followed
    // by one pair has 3 units and gets length 2. The count comes from context.Text, which must
    // therefore be the text that `right` was made from.
    const auto lowHalves = std::count_if(context.Text.begin(), context.Text.end(),
                                         [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; });
    // Without a pair both ways of counting agree, and the result would be the right answer.
    if (lowHalves == 0) return std::nullopt;
    THeapStringHeader header = ReadHeapStringHeader(right.data());
    header.Length -= static_cast<std::uint32_t>(lowHalves);
    TBytes out = right;
    WriteHeapStringHeader(header, out.data());
    return out;
}

namespace {

TBytes HeapStringOf(std::string_view bytes) {
    // HeapStringBytes leaves room for the terminating zero, and the block starts zero-filled, so
    // the zero is in place before the characters are copied.
    TBytes out(HeapStringBytes(bytes.size(), 1), 0);
    WriteHeapStringHeader({1, static_cast<std::uint32_t>(bytes.size())}, out.data());
    std::copy(bytes.begin(), bytes.end(), out.begin() + THeapStringHeader::Size);
    return out;
}

TBytes WideHeapStringOf(std::u16string_view units) {
    TBytes out(HeapStringBytes(units.size(), 2), 0);
    WriteHeapStringHeader({2, static_cast<std::uint32_t>(units.size())}, out.data());
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The low byte goes first, whatever the byte order of the machine: U+017E is written as 7E
        // 01.
        out[THeapStringHeader::Size + 2 * i] = static_cast<std::uint8_t>(units[i] & 0xFF);
        out[THeapStringHeader::Size + 2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
    }
    return out;
}

}  // namespace

// The right bytes are ignored and a new block is built from the text as the other string type
// would hold it. `other` is captured by value because the returned function outlives this call.
TApply StringStoredAs(TVariableKind other) {
    return [other](const TBytes&, const TMistakeContext& context) -> std::optional<TBytes> {
        // An empty text has no block to build, and storing it as its own type would give the right
        // answer.
        if (context.Text.empty() || !IsReferenceKind(context.Type.Kind) || context.Type.Kind == other)
            return std::nullopt;
        // UTF-16 needs no code page, so this comes before the tests for a conversion.
        if (other == vkWideRef) return WideHeapStringOf(context.Text);
        if (!context.CodePageConversion) return std::nullopt;
        const TAnsiConversion* conversion = context.CodePageConversion(context.CodePage);
        if (conversion == nullptr) return std::nullopt;
        // HeapStringOf takes a view, which stays valid because the converted text lives until the
        // end of this statement.
        return HeapStringOf(conversion->FromUnicode(context.Text));
    };
}

TApply InCodePage(std::uint32_t codePage) {
    return [codePage](const TBytes&, const TMistakeContext& context) -> std::optional<TBytes> {
        if (context.Type.Kind != vkShortText && context.Type.Kind != vkAnsiRef) return std::nullopt;
        // In the code page already in force the result would be no mistake.
        if (context.CodePage == codePage || context.Text.empty() || !context.CodePageConversion) return std::nullopt;
        const TAnsiConversion* conversion = context.CodePageConversion(codePage);
        if (conversion == nullptr) return std::nullopt;
        if (context.Type.Kind == vkAnsiRef) return HeapStringOf(conversion->FromUnicode(context.Text));
        // A ShortString may not hold the whole converted text; ConvertShortText fills the buffer
        // and tells how many bytes it kept.
        std::uint8_t kept[kShortTextMaxBytes];
        const std::size_t keptBytes = ConvertShortText(context.Text, *conversion, kept).KeptBytes;
        // Each byte is first filled with the count, then the characters overwrite all but the
        // first. Three characters start as 03 03 03 03 and leave 03 as the length byte.
        TBytes out(keptBytes + 1, static_cast<std::uint8_t>(keptBytes));
        std::copy(kept, kept + keptBytes, out.begin() + 1);
        return out;
    };
}

// --- Char and Boolean ---

namespace {

// Puts the unit together from its bytes, low byte first: 7E 01 gives U+017E.
char16_t CodeUnitOf(const TBytes& right) { return static_cast<char16_t>(right[0] | right[1] << 8); }

}  // namespace

std::optional<TBytes> CharAsOneByte(const TBytes& right, const TMistakeContext& context) {
    if (context.Type.Kind != vkChar16) return std::nullopt;
    // The high byte is dropped whatever it holds: A gives 41, and U+017E gives 7E.
    return TBytes{right[0]};
}

// The character's byte in the code page AnsiString uses, and a zero after it.
std::optional<TBytes> CharInSystemCodePage(const TBytes& right, const TMistakeContext& context) {
    // UTF-8 is left to CharInUtf8, which needs no conversion from the context.
    if (context.Type.Kind != vkChar16 || context.CodePage == kUtf8CodePage || !context.CodePageConversion)
        return std::nullopt;
    const std::u16string character(1, CodeUnitOf(right));
    const TAnsiConversion* conversion = context.CodePageConversion(context.CodePage);
    // Below 0x80 the byte and the added zero would be the right bytes again: A gives 41 00.
    if (character[0] < 0x80 || conversion == nullptr) return std::nullopt;
    const std::string bytes = conversion->FromUnicode(character);
    // FromUnicode can put another character in place of a missing one, so the way back is what
    // shows whether the byte stands for this character.
    if (conversion->ToUnicode(bytes) != character) return std::nullopt;  // the code page lacks it
    TBytes out(bytes.begin(), bytes.end());
    // A character that takes two bytes in its code page already fills the width of a Char.
    if (out.size() == 1) out.push_back(0);
    return out;
}

std::optional<TBytes> CharInUtf8(const TBytes& right, const TMistakeContext& context) {
    if (context.Type.Kind != vkChar16) return std::nullopt;
    const char16_t unit = CodeUnitOf(right);
    // Below 0x80 the UTF-8 form is one byte, the same that CharAsOneByte gives.
    if (unit < 0x80 || (unit >= 0xD800 && unit <= 0xDFFF)) return std::nullopt;  // a lone half has no UTF-8
    // The result need not be as wide as a Char: U+017E gives C5 BE, and U+20AC gives the three
    // bytes E2 82 AC.
    const std::string bytes = Utf16ToUtf8(std::u16string(1, unit));
    return TBytes(bytes.begin(), bytes.end());
}

// A digit's value where its character's code belongs: 7 as $7 $0.
std::optional<TBytes> DigitAsNumber(const TBytes& right, const TMistakeContext& context) {
    if (context.Type.Kind != vkChar16) return std::nullopt;
    const char16_t unit = CodeUnitOf(right);
    if (unit < u'0' || unit > u'9') return std::nullopt;
    return TBytes{static_cast<std::uint8_t>(unit - u'0'), 0};
}

// The empty text written as a heap string without characters: its header and a terminating zero.
std::optional<TBytes> EmptyWithHeader(const TBytes& right, const TMistakeContext& context) {
    // A size of exactly one reference marks the empty text; a longer answer already has its
    // header.
    if (!IsReferenceKind(context.Type.Kind) || right.size() != kReferenceSize) return std::nullopt;
    // Sets both the header's field and the width of the zero: two zero bytes for UnicodeString,
    // one for AnsiString.
    const std::uint32_t elementSize = context.Type.Kind == vkWideRef ? 2 : 1;
    TBytes out(HeapStringBytes(0, elementSize), 0);
    WriteHeapStringHeader({elementSize, 0}, out.data());
    return out;
}

std::optional<TBytes> TrueAsAllOnes(const TBytes& right, const TMistakeContext& context) {
    // False is left out: the mistake concerns True, whose right answer is the single byte 1.
    if (context.Type.Kind != vkBoolean || right != TBytes{1}) return std::nullopt;
    return TBytes{0xFF};
}

}  // namespace bajty::teaching::make
