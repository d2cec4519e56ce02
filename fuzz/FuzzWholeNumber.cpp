// ReadWholeNumber against a second reading of the same rules, written as plainly as possible:
// strip the form piece by piece, drop leading zeros, then judge the value by its digit count
// and by 64-bit arithmetic, with no accumulation limits at all.
#include <cstdint>
#include <optional>
#include <string>

#include "core/Errors.h"
#include "core/Text.h"
#include "core/whole/WholeNumber.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"

namespace {

using bajty::fuzz::Require;

// Each input is decoded to one text and read twice, by SimpleReading and by ReadWholeNumber, with
// an empty optional standing for a refusal on either side. The two must agree on acceptance first
// and on the value second. An ASCII text is then read once more from its bytes and held against
// the engine's first answer.
bool IsDecimalDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsHexDigit(char16_t c) { return IsDecimalDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// Expects a character that passed IsHexDigit. Setting bit 20 (hex) folds the case: 'F' (46)
// becomes 'f' (66), giving 5 + 10 = 15.
std::uint64_t HexValue(char16_t c) {
    if (IsDecimalDigit(c)) return c - u'0';
    return (c | 0x20) - u'a' + 10;
}

// The order is fixed: spaces, one sign, one prefix, digits. " -$0A" loses the space, the sign and
// the "$", then the zero, and gives -10.
std::optional<std::int32_t> SimpleReading(std::u16string text) {
    while (!text.empty() && text.front() == u' ') text.erase(0, 1);
    bool negative = false;
    if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text.erase(0, 1);
    }
    bool hex = false;
    if (text.starts_with(u"0x") || text.starts_with(u"0X")) {
        hex = true;
        text.erase(0, 2);
    } else if (text.starts_with(u"$") || text.starts_with(u"x") || text.starts_with(u"X")) {
        hex = true;
        text.erase(0, 1);
    }
    // Refuses texts with nothing after the form, such as "+", "$" or only spaces.
    if (text.empty()) return std::nullopt;
    for (const char16_t c : text)
        if (!(hex ? IsHexDigit(c) : IsDecimalDigit(c))) return std::nullopt;
    while (text.size() > 1 && text.front() == u'0') text.erase(0, 1);
    // Leading zeros no longer count here. At most 9999999999 or FFFFFFFF (hex) remains, so the
    // 64-bit sum below cannot overflow.
    if (text.size() > (hex ? 8u : 10u)) return std::nullopt;
    std::uint64_t value = 0;
    for (const char16_t c : text) value = value * (hex ? 16 : 10) + HexValue(c);
    if (hex) {
        // Hex is a 32-bit pattern, not a range-checked value: "$FFFFFFFF" gives -1 and
        // "-$FFFFFFFF" wraps to 1.
        const auto pattern = static_cast<std::uint32_t>(negative ? 0 - value : value);
        return static_cast<std::int32_t>(pattern);
    }
    // Negating in 64 bits before the range test lets "-2147483648" through while "2147483648" is
    // refused.
    const std::int64_t signedValue = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    if (signedValue < INT32_MIN || signedValue > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(signedValue);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bajty::fuzz::TFuzzInput input(data, size);
    const std::u16string text = input.RestAsText();
    const std::optional<std::int32_t> expected = SimpleReading(text);
    std::optional<std::int32_t> read;
    // Only EConvertError counts as a refusal and leaves the optional empty; any other exception
    // escapes and ends the run.
    try {
        read = bajty::ReadWholeNumber(text);
    } catch (const bajty::EConvertError& error) {
        Require(error.Message() == u"''" + text + u"'' is not a valid integer value",
                "the whole-number message quotes the text", text);
    }
    if (expected && !read) bajty::fuzz::Violated("ReadWholeNumber refused a text the simple reading accepts", text);
    if (!expected && read) bajty::fuzz::Violated("ReadWholeNumber accepted a text the simple reading refuses", text);
    Require(read == expected, "ReadWholeNumber and the simple reading give different values", text);
    // The batch reads an ASCII text from its bytes.
    const std::string bytes = bajty::Utf16ToUtf8(text);
    if (bajty::IsAscii(bytes)) {
        const bajty::TResult<std::int32_t> fromBytes = bajty::TryReadWholeNumber(std::string_view(bytes));
        Require(fromBytes ? read == *fromBytes : !read, "the bytes of an ASCII text read otherwise", text);
    }
    return 0;
}
