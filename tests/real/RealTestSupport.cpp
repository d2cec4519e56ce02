// The shared helpers of the real-number tests.
#include "tests/real/RealTestSupport.h"

#include <array>

#include "core/Errors.h"
#include "core/real/RealEncoders.h"

namespace bajty::testing {

// Runs the encoder on a 16-byte block filled with a known byte and turns the result into text,
// either the stored bytes in hex or the error's name. Other exceptions pass through to the caller.
std::string EncodeAsText(TVariableKind kind, std::u16string_view text, char16_t separator) {
    constexpr std::uint8_t kFill = 0xA5;
    std::array<std::uint8_t, 16> block;
    block.fill(kFill);
    const std::size_t size = KindFacts(kind).StorageSize;
    std::string outcome;
    bool failed = true;
    try {
        EncodeRealValue(kind, text, separator, block.data());
        outcome = HexBytes(block.data(), size);
        failed = false;
    } catch (const EConvertError&) {
        outcome = "EConvertError";
    } catch (const EOverflow&) {
        outcome = "EOverflow";
    } catch (const EInvalidOp&) {
        outcome = "EInvalidOp";
    }
    // After an error the check starts at byte 0, after a success at the kind's size, so a size of
    // 4 leaves bytes 4 to 15 to compare.
    for (std::size_t i = failed ? 0 : size; i < block.size(); ++i)
        if (block[i] != kFill) return outcome + " (and wrote byte " + std::to_string(i) + ")";
    return outcome;
}

std::string Float80Hex(TFloat80 value) {
    const auto bytes = Float80Bytes(value);
    return HexBytes(bytes.data(), bytes.size());
}

}  // namespace bajty::testing
