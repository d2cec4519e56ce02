// Fuzz target: any description, text and bytes through the described formats. A description is
// refused or describes 2 to 64 bits; a stored pattern lies within the width and is the nearest
// value (a float) or the number itself (a whole number); every pattern's exact value stores the
// same pattern again, and its analysis is made without a fault.
// Input: the description, LF, the text, LF, then up to 8 bytes of a pattern.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Errors.h"
#include "core/Text.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/RealLayouts.h"
#include "core/formats/FormatAnalysis.h"
#include "core/formats/FormatExact.h"
#include "core/formats/FormatValues.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace bajty;
using namespace bajty::formats;
using fuzz::Require;

std::string_view TakeLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return line;
}

// No value of the format lies nearer the number than the stored one.
void CheckNearest(const TNumberFormat& format, std::uint64_t pattern, const analysis::TTypedDecimal& typed) {
    const auto value = PatternValue(format, pattern);
    if (!value) {
        Require(format.IsFloat && abs(typed.Magnitude) > analysis::LargestFinite(format.Real),
                "only overflow stores an infinity");
        return;
    }
    if (!format.IsFloat) {
        Require(*value == typed.Value(), "a whole number is stored as itself");
        return;
    }
    const std::vector<std::uint8_t> bytes = PatternBytes(format, pattern);
    const analysis::TRealFields fields = analysis::DecodeReal(format.Real, bytes.data());
    const mpq_class distance = abs(*value - typed.Value());
    for (const auto& neighbour :
         {analysis::NextSmaller(format.Real, fields), analysis::NextLarger(format.Real, fields)})
        if (neighbour) Require(abs(*neighbour - typed.Value()) >= distance, "a float is stored as the nearest value");
}

void CheckPattern(const TNumberFormat& format, std::uint64_t pattern) {
    formats::AnalyseFormat(format, pattern, std::nullopt, u',');
    if (!PatternValue(format, pattern) || IsNegativeZero(format, pattern) || sgn(*PatternValue(format, pattern)) == 0)
        return;
    PatternValueText(format, pattern, u',');
    const std::u16string text = analysis::ExactDecimalText(*PatternValue(format, pattern), u',', 100000);
    Require(StoreText(format, text, u',') == pattern, "the exact value stores its pattern again", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const auto description = Utf8ToUtf16(TakeLine(rest));
    const auto text = Utf8ToUtf16(TakeLine(rest));
    if (!description || !text) return 0;
    TNumberFormat format;
    try {
        format = ParseNumberFormat(*description);
    } catch (const EConvertError&) {
        return 0;
    }
    Require(format.Bits >= 2 && format.Bits <= 64 && format.Size() <= 8, "a format has 2 to 64 bits", *description);
    try {
        const std::uint64_t pattern = StoreText(format, *text, u',');
        Require((pattern & ~format.Mask()) == 0, "a stored pattern lies within the width", *text);
        CheckNearest(format, pattern, *analysis::ReadTypedDecimal(*text, u','));
        formats::AnalyseFormat(format, pattern, *text, u',');
    } catch (const EConvertError&) {}
    std::uint64_t pattern = 0;
    for (std::size_t i = 0; i < rest.size() && i < 8; ++i)
        pattern |= std::uint64_t{static_cast<std::uint8_t>(rest[i])} << (8 * i);
    CheckPattern(format, pattern & format.Mask());
    return 0;
}
