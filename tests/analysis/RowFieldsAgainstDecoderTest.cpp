// The row tooltips against the decoder: flipping each bit of each real layout changes exactly
// the field that the tooltip of its byte names there, with as many bits as it says.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/Text.h"
#include "core/analysis/RealLayouts.h"
#include "core/analysis/RowFieldNames.h"

namespace bajty::analysis {
namespace {

enum class TField { Sign, Exponent, IntegerBit, Fraction };

// The fields, from the byte's top bit down, with the number of bits of each: from the decoder.
std::vector<std::pair<TField, unsigned>> DecodedFields(TVariableKind kind, std::uint32_t offset,
                                                       std::array<std::uint8_t, 10> bytes) {
    const TRealFormat& layout = RealLayoutOf(kind);
    std::vector<std::pair<TField, unsigned>> fields;
    for (int bit = 7; bit >= 0; --bit) {
        const TRealFields before = DecodeReal(layout, bytes.data());
        bytes[offset] ^= static_cast<std::uint8_t>(1u << bit);
        const TRealFields after = DecodeReal(layout, bytes.data());
        bytes[offset] ^= static_cast<std::uint8_t>(1u << bit);
        std::vector<TField> changed;
        if (before.Negative != after.Negative) changed.push_back(TField::Sign);
        if (before.StoredExponent != after.StoredExponent) changed.push_back(TField::Exponent);
        // Where the integer bit is implied it follows the exponent; only a stored one is a field.
        if (layout.ExplicitIntegerBit() && before.IntegerBit != after.IntegerBit) changed.push_back(TField::IntegerBit);
        if (before.Fraction != after.Fraction) changed.push_back(TField::Fraction);
        EXPECT_EQ(changed.size(), 1u) << "bit " << bit << " must belong to exactly one field";
        if (changed.size() != 1) continue;
        if (!fields.empty() && fields.back().first == changed[0])
            ++fields.back().second;
        else
            fields.push_back({changed[0], 1});
    }
    return fields;
}

TField FieldNamed(const std::string& part) {
    if (part.find("znaménk") != std::string::npos) return TField::Sign;
    if (part.find("jednič") != std::string::npos) return TField::IntegerBit;
    if (part.find("exponent") != std::string::npos) return TField::Exponent;
    EXPECT_NE(part.find("mantis"), std::string::npos) << "no field named in \"" << part << "\"";
    return TField::Fraction;
}

// The whole numbers written in a text, in their order.
std::vector<unsigned> NumbersIn(const std::string& text) {
    std::vector<unsigned> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        unsigned number = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) number = number * 10 + (text[i] - '0');
        numbers.push_back(number);
    }
    return numbers;
}

// The bits a part of the tooltip speaks of: "horních 7 bitů", "bity 8 až 15", "nejnižší bit"; a
// field named whole ("znaménkový bit") gets the bits given.
unsigned BitsNamed(const std::string& part, unsigned whole) {
    const std::vector<unsigned> numbers = NumbersIn(part);
    if (part.rfind("bity ", 0) == 0 && numbers.size() == 2) return numbers[1] - numbers[0] + 1;
    if (numbers.size() == 1) return numbers[0];
    if (part.find(" bit ") != std::string::npos) return 1;
    return whole;
}

// The fields the tooltip names, in its order: "bajt 2: nejnižší bit exponentu a horních 7 bitů mantisy".
std::vector<std::pair<TField, unsigned>> NamedFields(TVariableKind kind, std::uint32_t offset,
                                                     const std::vector<std::pair<TField, unsigned>>& decoded) {
    std::string text = Utf16ToUtf8(RowFieldNames(FirstPositionOf(kind), offset));
    text = text.substr(text.find(": ") + 2);
    std::vector<std::pair<TField, unsigned>> fields;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = std::min(text.find(", ", start), text.find(" a ", start));
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const TField field = FieldNamed(part);
        unsigned whole = 0;
        for (const auto& [decodedField, bits] : decoded)
            if (decodedField == field) whole = bits;
        fields.push_back({field, BitsNamed(part, whole)});
        if (end == std::string::npos) break;
        start = end + (text.compare(end, 3, " a ") == 0 ? 3 : 2);
    }
    return fields;
}

TEST(RowFieldsAgainstDecoder, EveryBitOfEveryRealLayoutIsWhereItsTooltipSays) {
    std::array<std::uint8_t, 10> zeros{};
    std::array<std::uint8_t, 10> pattern{};
    pattern.fill(0x5A);
    for (const TVariableKind kind : {vkFloat32, vkFloat48, vkFloat64, vkFloat80}) {
        for (std::uint32_t offset = 0; offset < KindFacts(kind).StorageSize; ++offset) {
            for (const auto& bytes : {zeros, pattern}) {
                SCOPED_TRACE(std::string(KindName(kind)) + " byte " + std::to_string(offset) + ": " +
                             Utf16ToUtf8(RowFieldNames(FirstPositionOf(kind), offset)));
                const auto decoded = DecodedFields(kind, offset, bytes);
                EXPECT_EQ(NamedFields(kind, offset, decoded), decoded);
            }
        }
    }
}

}  // namespace
}  // namespace bajty::analysis
