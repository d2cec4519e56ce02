// What the tests of the text kinds share: a display on a test heap with a given conversion,
// and the check of a length-prefixed text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/LittleEndian.h"
#include "core/ShowVariable.h"
#include "tests/support/HexBytes.h"
#include "tests/support/TestHeap.h"

namespace bajty::testing {

inline constexpr std::int32_t kAnsiRefPosition = 20;
inline constexpr std::int32_t kWideRefPosition = 21;
inline constexpr std::int32_t kShortTextPosition = 22;
inline constexpr std::uint8_t kFill = 0xCC;  // what a block of the test heap holds before it is written

inline std::string Repeat(const std::string& hex, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += (i == 0 ? "" : " ") + hex;
    return out;
}

inline std::u16string Repeat(std::u16string_view unit, std::size_t times) {
    std::u16string out;
    for (std::size_t i = 0; i < times; ++i) out += unit;
    return out;
}

struct ShortTextCase {
    const char* Name;
    std::u16string Text;
    std::string Kept;  // bytes 1 to n, in hex
};

class StringKindsFixture : public ::testing::Test {
protected:
    explicit StringKindsFixture(std::unique_ptr<TAnsiConversion> conversion) : conversion_(std::move(conversion)) {}

    TMemoryView Show(std::int32_t position, std::u16string_view text) {
        const TEncodingEnvironment env{heap_, *conversion_, u','};
        return *ShowVariable(position, text, env);
    }
    const std::uint8_t* BlockOf(const TMemoryView& view) const { return heap_.Resolve(view.BlockAddress); }

    void CheckShortText(const ShortTextCase& c) {
        SCOPED_TRACE(c.Name);
        const TMemoryView view = Show(kShortTextPosition, c.Text);
        const std::uint8_t* block = BlockOf(view);
        const std::size_t n = c.Kept.empty() ? 0 : (c.Kept.size() + 1) / 3;
        EXPECT_EQ(block[0], n);
        EXPECT_EQ(HexBytes(block + 1, n), c.Kept);
        // Nothing is written past byte n: the rest still holds what the block held.
        EXPECT_EQ(HexBytes(block + 1 + n, 255 - n), Repeat("CC", 255 - n));
        ASSERT_EQ(view.Rows.size(), 10u);
        EXPECT_FALSE(view.CharEcho);
    }

    TTestHeap heap_{0x02A3B4C0, 1 << 20, kFill};
    std::unique_ptr<TAnsiConversion> conversion_;
};

}  // namespace bajty::testing
