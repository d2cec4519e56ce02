// The kinds of variable that can be shown, and what each kind is: one table that the
// catalogue, the encoders, the analysis, the tooltips, the terminal front end and the
// tests read.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/real/RealFormats.h"

namespace bajty {

// The fifteen kinds of variable that can be shown, each with a byte layout of its own.
enum TVariableKind {
    vkBoolean,
    vkInt8,
    vkInt16,
    vkInt32,
    vkInt64,
    vkFloat32,
    vkFloat48,
    vkFloat64,
    vkFloat80,
    vkRounded64,
    vkScaled64,
    vkChar16,
    vkAnsiRef,
    vkWideRef,
    vkShortText,
};

inline constexpr int KindCount = vkShortText + 1;

// The families whose encoders write the kinds.
enum class TKindFamily { TruthValue, WholeNumber, RealNumber, Character, Text };

struct TKindFacts {
    TVariableKind Kind;
    std::string_view Name;  // as the code spells it: "vkInt32"
    TKindFamily Family;
    std::uint32_t StorageSize;  // the bytes of the variable
    // Whether the value carries a sign: two's complement for the integers, a sign bit for the
    // binary reals.
    bool Signed;
    // The binary real layout, for vkFloat32, vkFloat48, vkFloat64 and vkFloat80; else none.
    const TRealFormat* RealFormat;
    std::u16string_view LayoutName;  // in Czech: "reálné číslo, IEEE 754 binary32", …

    constexpr std::uint32_t WidthBits() const { return 8 * StorageSize; }
};

// A reference holds one 32-bit address.
inline constexpr std::uint32_t kReferenceSize = 4;

// In the order of TVariableKind.
inline constexpr std::array<TKindFacts, KindCount> kKindTable = {{
    {vkBoolean, "vkBoolean", TKindFamily::TruthValue, 1, false, nullptr, u"logická hodnota"},
    {vkInt8, "vkInt8", TKindFamily::WholeNumber, 1, true, nullptr, u"celé číslo, 8 bitů"},
    {vkInt16, "vkInt16", TKindFamily::WholeNumber, 2, true, nullptr, u"celé číslo, 16 bitů"},
    {vkInt32, "vkInt32", TKindFamily::WholeNumber, 4, true, nullptr, u"celé číslo, 32 bitů"},
    {vkInt64, "vkInt64", TKindFamily::WholeNumber, 8, true, nullptr, u"celé číslo, 64 bitů"},
    {vkFloat32, "vkFloat32", TKindFamily::RealNumber, 4, true, &kBinary32, u"reálné číslo, IEEE 754 binary32"},
    {vkFloat48, "vkFloat48", TKindFamily::RealNumber, 6, true, &kReal48,
     u"reálné číslo, starší 6bajtový formát, ne IEEE 754"},
    {vkFloat64, "vkFloat64", TKindFamily::RealNumber, 8, true, &kBinary64, u"reálné číslo, IEEE 754 binary64"},
    {vkFloat80, "vkFloat80", TKindFamily::RealNumber, 10, true, &kExtended80, u"reálné číslo, 80bitový formát x87"},
    {vkRounded64, "vkRounded64", TKindFamily::RealNumber, 8, true, nullptr,
     u"reálné číslo zaokrouhlené na celé, 64bitové celé číslo se znaménkem"},
    {vkScaled64, "vkScaled64", TKindFamily::RealNumber, 8, true, nullptr,
     u"pevná řádová čárka, 64bitové celé číslo = hodnota × 10000"},
    {vkChar16, "vkChar16", TKindFamily::Character, 2, false, nullptr, u"znak, kódová jednotka UTF-16"},
    {vkAnsiRef, "vkAnsiRef", TKindFamily::Text, kReferenceSize, false, nullptr,
     u"odkaz na řetězec v kódové stránce systému"},
    {vkWideRef, "vkWideRef", TKindFamily::Text, kReferenceSize, false, nullptr, u"odkaz na řetězec UTF-16"},
    {vkShortText, "vkShortText", TKindFamily::Text, 256, false, nullptr, u"řetězec s bajtem délky"},
}};

constexpr bool KindTableInKindOrder() {
    for (int i = 0; i < KindCount; ++i)
        if (kKindTable[static_cast<std::size_t>(i)].Kind != i) return false;
    return true;
}
static_assert(KindTableInKindOrder(), "kKindTable must list every kind once, in the order of TVariableKind");
static_assert(kKindTable[vkFloat80].StorageSize == kExtended80.Size &&
              kKindTable[vkFloat48].StorageSize == kReal48.Size &&
              kKindTable[vkFloat64].StorageSize == kBinary64.Size &&
              kKindTable[vkFloat32].StorageSize == kBinary32.Size);

constexpr const TKindFacts& KindFacts(TVariableKind kind) { return kKindTable[static_cast<std::size_t>(kind)]; }

// vkAnsiRef and vkWideRef: a reference to a heap string.
constexpr bool IsReferenceKind(TVariableKind kind) { return kind == vkAnsiRef || kind == vkWideRef; }

// The kind's name as the code spells it ("vkInt32"), for tests and diagnostics; the Czech texts
// name the type the list position stands for (TypeCatalogue.h).
constexpr std::string_view KindName(TVariableKind kind) { return KindFacts(kind).Name; }

}  // namespace bajty
