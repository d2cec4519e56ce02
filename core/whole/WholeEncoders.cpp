// Whole numbers go through the 32-bit reader whatever their width.
#include "core/whole/WholeEncoders.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "core/LittleEndian.h"
#include "core/whole/WholeNumber.h"

namespace bajty {
namespace {

template <typename TChar>
bool IsTrue(std::basic_string_view<TChar> text) {
    // The sizes must be compared first: std::equal reads as many units from the candidate as the
    // text has. Comparing unit by unit lets ASCII bytes match the UTF-16 constants. "True " with a
    // trailing blank and "tRUE" both fail.
    const auto same = [text](std::u16string_view candidate) {
        return text.size() == candidate.size() && std::equal(text.begin(), text.end(), candidate.begin());
    };
    return std::any_of(kTrueTexts.begin(), kTrueTexts.end(), same);
}

template <typename TText>
TOutcome StoreWhole(TVariableKind kind, TText text, std::uint8_t* bytes) {
    // Reading comes before any write, so a refused text leaves the bytes as they were.
    const TResult<std::int32_t> value = TryReadWholeNumber(text);
    if (!value) return value.Failure();
    // Sign extension to 64 bits serves every width: narrower kinds keep the low bytes.
    const auto extended = static_cast<std::uint64_t>(static_cast<std::int64_t>(*value));
    assert(KindFacts(kind).Family == TKindFamily::WholeNumber);
    // Each width with a count of its own, so that the store is one write.
    switch (KindFacts(kind).StorageSize) {
    case 1:
        StoreLittleEndian(extended, 1, bytes);
        break;
    case 2:
        StoreLittleEndian(extended, 2, bytes);
        break;
    case 4:
        StoreLittleEndian(extended, 4, bytes);
        break;
    // Every size other than 1, 2 and 4 writes eight bytes, so the buffer must have room for them.
    default:
        StoreLittleEndian(extended, 8, bytes);
    }
    return Done;
}

template <typename TChar>
TResult<char16_t> StoreFirstUnit(std::basic_string_view<TChar> text, std::uint8_t* bytes) {
    if (text.empty()) return TFailure::NotACharacter;
    // Of a surrogate pair only the first half is stored. For the byte version the text must really
    // be ASCII: where char is signed, a byte above 7F would widen to FFxx.
    const auto unit = static_cast<char16_t>(text.front());
    StoreLittleEndian(unit, 2, bytes);
    return unit;
}

}  // namespace

bool IsTrueText(std::u16string_view text) { return IsTrue(text); }

void EncodeBoolean(std::u16string_view text, std::uint8_t* bytes) { bytes[0] = IsTrue(text) ? 1 : 0; }
void EncodeBoolean(std::string_view asciiText, std::uint8_t* bytes) { bytes[0] = IsTrue(asciiText) ? 1 : 0; }

TOutcome EncodeWholeNumber(TVariableKind kind, std::u16string_view text, std::uint8_t* bytes) {
    return StoreWhole(kind, text, bytes);
}
TOutcome EncodeWholeNumber(TVariableKind kind, std::string_view asciiText, std::uint8_t* bytes) {
    return StoreWhole(kind, asciiText, bytes);
}

TResult<char16_t> EncodeChar16(std::u16string_view text, std::uint8_t* bytes) { return StoreFirstUnit(text, bytes); }
TResult<char16_t> EncodeChar16(std::string_view asciiText, std::uint8_t* bytes) {
    return StoreFirstUnit(asciiText, bytes);
}

}  // namespace bajty
