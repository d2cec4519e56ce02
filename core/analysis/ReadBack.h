// The way back from the bytes of a real kind to a text: the shortest text that the program's
// own reader, and the kind's store after it, turn into exactly these bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/VariableKinds.h"

namespace bajty::analysis {

// The longest digit string tried. The reader rounds after every digit beyond the 19th and after
// every power of ten, so a value that no text of this many significant digits reaches is one
// that the reader cannot make at all.
inline constexpr unsigned kReadBackMaxDigits = 40;

// The text with the fewest significant digits, of those the nearest to the stored value, that
// the reader and the kind's store turn into exactly these bytes; written with the separator
// as a person would type it (1,5; -0; 1E-45; 3,4028235E38). Every text it returns has been
// read back through the reader and the store and compared byte for byte.
// Nothing when no text of up to kReadBackMaxDigits digits does, which includes the infinities
// and NaNs, the 80-bit encodings the unit never makes and a 6-byte real of exponent 0 whose
// other bits are not all zero. kind is one of the six real kinds; bytes are its StorageSize bytes.
std::optional<std::u16string> ShortestReadBackText(TVariableKind kind, const std::uint8_t* bytes, char16_t separator);

}  // namespace bajty::analysis
