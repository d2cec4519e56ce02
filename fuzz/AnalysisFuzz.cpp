// Fuzz target: any bit pattern of the four binary real layouts through the analysis.
// A finite value lies strictly between its neighbours, is its own nearest value, and its
// exact decimal text reads back as the same number; the text that the decoding finds for the
// bytes stores them again through the real encoder.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/analysis/AnalysisFamilies.h"
#include "core/analysis/ExactDecimal.h"
#include "core/analysis/ReadBack.h"
#include "core/analysis/RealLayouts.h"
#include "core/real/RealEncoders.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

constexpr std::array<bajty::TVariableKind, 4> kKinds = {bajty::vkFloat32, bajty::vkFloat48, bajty::vkFloat64,
                                                        bajty::vkFloat80};

void CheckValue(const bajty::TRealFormat& layout, const bajty::analysis::TRealFields& f) {
    using namespace bajty::analysis;
    if (f.Class != TRealClass::Normal && f.Class != TRealClass::Denormal && f.Class != TRealClass::Zero) return;
    if (const auto smaller = NextSmaller(layout, f)) Check(*smaller < f.Value);
    if (const auto larger = NextLarger(layout, f)) Check(*larger > f.Value);
    const auto nearest = NearestInLayout(layout, f.Value);
    Check(nearest && *nearest == f.Value);
    const auto read = ReadTypedDecimal(ExactDecimalText(f.Value, u',', 20000), u',');
    Check(read && read->Value() == f.Value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const bajty::TVariableKind kind = kKinds[data[0] % kKinds.size()];
    const auto& layout = bajty::analysis::RealLayoutOf(kind);
    std::array<std::uint8_t, 10> bytes{};
    std::copy_n(data + 1, std::min<std::size_t>(size - 1, layout.Size), bytes.begin());
    CheckValue(layout, bajty::analysis::DecodeReal(layout, bytes.data()));
    if (const auto text = bajty::analysis::ShortestReadBackText(kind, bytes.data(), u',')) {
        std::array<std::uint8_t, 10> stored{};
        bajty::EncodeRealValue(kind, *text, u',', stored.data());
        Check(std::equal(stored.begin(), stored.begin() + layout.Size, bytes.begin()));
    }
    // The whole analysis must hold for any pattern too, whatever text came with it.
    const auto type = bajty::TypeAt(bajty::FirstPositionOf(kind));
    (void)bajty::analysis::AnalyseBinaryReal(*type, u"0,1", bytes.data(), u',', bytes.data());
    return 0;
}
