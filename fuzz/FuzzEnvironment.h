// The environment a fuzz target hands the engine: a test heap sized to the input, a code page
// and a decimal separator chosen by the input's first bytes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/Storage.h"
#include "fuzz/FuzzInput.h"
#include "platform/rtl/CodePageConversion.h"
#include "tests/support/TestHeap.h"

namespace bajty::fuzz {

inline constexpr std::array<std::uint32_t, 8> kCodePages = {1250, 1252, 1251, 1253, 932, 936, 949, 950};

// One conversion per code page, made on first use: making them is dearer than one run.
inline const rtl::TCodePageConversion& ConversionFor(std::uint8_t choice) {
    static std::array<std::unique_ptr<rtl::TCodePageConversion>, kCodePages.size()> conversions;
    auto& conversion = conversions[choice % kCodePages.size()];
    if (!conversion) conversion = std::make_unique<rtl::TCodePageConversion>(kCodePages[choice % kCodePages.size()]);
    return *conversion;
}

// The comma or the point when the byte is one of them, else mostly one of the two, now and then
// the Arabic decimal separator or any code unit at all (given by the next two bytes).
inline char16_t SeparatorFrom(TFuzzInput& input) {
    const std::uint8_t choice = input.Byte();
    if (choice == ',' || choice == '.') return choice;
    switch (choice % 8) {
    case 0:
    case 1:
    case 2:
        return u',';
    case 3:
    case 4:
    case 5:
        return u'.';
    case 6:
        return u'\u066B';
    default: {
        const std::uint8_t high = input.Byte();
        return static_cast<char16_t>(high << 8 | input.Byte());
    }
    }
}

// Room for every heap string one display of text can need, in any code page.
inline std::size_t HeapCapacityFor(std::size_t textUnits) { return 1024 + 8 * textUnits; }

}  // namespace bajty::fuzz
