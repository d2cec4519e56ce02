// Bytes as a person writes them, for going from bytes back to a value: the bytes of a variable
// in address order, and one byte as a row of the display shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/TypeNames.h"

namespace bajty {

// The bytes in address order in one of three forms: blank-separated pairs of hex digits
// ("00 00 C0 3F"), the form of the display's hex column ("$0 $0 $C0 $3F"; a byte there may have
// one digit) or one run of hex digits, two a byte ("0000C03F"). Digits in either case; blanks
// (U+0020) around the text are ignored. Raises EConvertError saying in Czech what is wrong.
// The language of the refusals: Czech for a person, English for the batch's answers to scripts.
enum class TByteTextLanguage { Czech, English };

std::vector<std::uint8_t> ReadByteText(std::u16string_view text, TByteTextLanguage language = TByteTextLanguage::Czech);

// Whether the bytes are what a variable of the type holds: exactly its StorageSize bytes (2 for
// Char, whose display shows only the first); for ShortString the length byte, at least as many
// character bytes as it counts and at most StorageSize bytes in all. Raises EConvertError naming
// the type and what is wrong.
void CheckStoredBytes(const TTypeFacts& type, std::span<const std::uint8_t> bytes,
                      TByteTextLanguage language = TByteTextLanguage::Czech);

// One byte as the bits column shows it: one to eight binary digits, the most significant first.
std::optional<std::uint8_t> ReadBitsOfByte(std::u16string_view text);
// One byte as the hex column shows it: one or two hex digits, "$" before them or not.
// Both take blanks (U+0020) around the digits.
std::optional<std::uint8_t> ReadHexOfByte(std::u16string_view text);

}  // namespace bajty
