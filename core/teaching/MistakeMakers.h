// The functions that make each mistake of the table on the right bytes: the bytes the mistake
// gives, or nothing where it does not apply to the kind or the value.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/real/RealFormats.h"
#include "core/teaching/Mistakes.h"

namespace bajty::teaching::make {

using TApply = std::function<std::optional<TBytes>(const TBytes&, const TMistakeContext&)>;
inline constexpr std::uint32_t kUtf8CodePage = 65001;

// --- the numeric kinds (NumberMistakes.cpp) ---

// --- byte order ---
std::optional<TBytes> Reversed(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> HexDigitsFromTheLeft(const TBytes& right, const TMistakeContext& context);

// --- whole numbers ---
std::optional<TBytes> SignAndMagnitude(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> OnesComplement(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> NotCutToWidth(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> DecimalDigitsAsHex(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> MinusLeftOut(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> SignBitLeftOut(const TBytes& right, const TMistakeContext& context);
// In the given count of bytes, or with 0 in the fewest that hold the number.
TApply SignNotExtendedFrom(std::size_t count);

// --- Currency ---
std::optional<TBytes> CurrencyNotScaled(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> CurrencyNotScaledCut(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> CurrencySeparatorLeftOut(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> HalfAwayFromZero(const TBytes& right, const TMistakeContext& context);

// --- another type ---

// The text stored as the other kind stores it, for the types named (as the type list names
// them): a pupil who takes Real for Real48 or Comp for Double.
TApply StoredAs(TVariableKind other, std::vector<std::u16string_view> types);

// --- binary reals ---
std::optional<TBytes> WithoutBias(const TBytes& right, const TMistakeContext& context);
TApply WithBiasOf(const TRealFormat& other);
std::optional<TBytes> PointBeforeTheOne(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> HiddenOneStored(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> ExplicitOneLeftOut(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> Truncated(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> HalfTowardZero(const TBytes& right, const TMistakeContext& context);

// --- Boolean, Char and the strings (TextMistakes.cpp) ---

// --- the bytes of a UTF-16 code unit ---
std::optional<TBytes> Utf16Swapped(const TBytes& right, const TMistakeContext& context);

// --- texts ---
std::optional<TBytes> LengthByteLeftOut(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> ZeroAfterShortText(const TBytes& right, const TMistakeContext& context, bool counted);
std::optional<TBytes> ShortTextAsCString(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> HeaderLeftOut(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> ZeroInLength(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> ZeroLeftOut(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> LengthInBytes(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> LengthInCharacters(const TBytes& right, const TMistakeContext& context);
// The text as the other reference kind stores it: UnicodeString's bytes for AnsiString, or
// AnsiString's, in the system's code page, for UnicodeString.
TApply StringStoredAs(TVariableKind other);
TApply InCodePage(std::uint32_t codePage);

// --- Char and Boolean ---
std::optional<TBytes> CharAsOneByte(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> CharInSystemCodePage(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> CharInUtf8(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> TrueAsAllOnes(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> DigitAsNumber(const TBytes& right, const TMistakeContext& context);
std::optional<TBytes> EmptyWithHeader(const TBytes& right, const TMistakeContext& context);

}  // namespace bajty::teaching::make
