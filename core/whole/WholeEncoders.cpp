// Whole numbers go through the 32-bit reader whatever their width.
#include "core/whole/WholeEncoders.h"

#include <array>
#include <cassert>

#include "core/Errors.h"
#include "core/LittleEndian.h"
#include "core/whole/WholeNumber.h"

namespace bajty {

bool IsTrueText(std::u16string_view text) {
    bool isTrue = false;
    for (const auto candidate : kTrueTexts) isTrue = isTrue || text == candidate;
    return isTrue;
}

void EncodeBoolean(std::u16string_view text, std::uint8_t* bytes) { bytes[0] = IsTrueText(text) ? 1 : 0; }

void EncodeWholeNumber(TVariableKind kind, std::u16string_view text, std::uint8_t* bytes) {
    const std::int32_t value = ReadWholeNumber(text);
    // Sign extension to 64 bits serves every width: narrower kinds keep the low bytes.
    const auto extended = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    assert(KindFacts(kind).Family == TKindFamily::WholeNumber);
    StoreLittleEndian(extended, KindFacts(kind).StorageSize, bytes);
}

std::u16string EncodeChar16(std::u16string_view text, std::uint8_t* bytes) {
    if (text.empty()) throw EConvertError(u"'' is not a valid character");
    const char16_t unit = text.front();
    StoreLittleEndian(unit, 2, bytes);
    return std::u16string(1, unit);
}

}  // namespace bajty
